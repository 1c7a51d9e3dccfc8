/*
 * Builds the settings panel and turns taps and slider moves into writes to GameSettings. load
 * creates the root once and binds the tabs; updateBasePanel builds a page the first time it is
 * asked for, redraws it and shows the page that m_iCurPanel names. Handlers are free functions
 * that read an index from the tapped widget's tag and go back through the singleton. Edits reach
 * GameSettings at once, and the save button sends them, while closing by another way goes back to
 * the latest settings. The current page must be set before updateBasePanel runs.
 */
#include "gameui/SystemSetUI.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UISlider.h"
#include "common/CText.h"
#include "common/ClientSetup.h"
#include "common/JavaCalls.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

constexpr int kNoLimitText = 813;
constexpr const char* kLanguageFile = "ChooseLanguage2.ui";

using panelroot::layoutExists;

GameSettings* settings() {
    return GameSettings::instance();
}

// A null widget gives -1, which the range checks in clickAFunSet and clickAShieldSet reject.
int tagOf(UI* ui) {
    return ui ? ui->getTag() : -1;
}

// The tag is the handler's only argument here, since the user data is null: a setting index, a
// page number or a restoreDefault choice. A null widget is skipped, so a layout may lack a button
// without stopping the rest of the build.
void bindClick(UI* ui, UIEventFun fn, int tag, UIMusicEffect_Type sound) {
    if (!ui) return;
    ui->setTag(tag);
    ui->setEvent(TEventType_TouchEnded, fn, nullptr);
    ui->setUIEffectType(sound);
    ui->setPlayEffect(true);
}

// 100 is the top of the limit slider and means no limit, so it shows a text; 40 shows as "40".
std::string limitText(int limit) {
    return limit == 100 ? CText::GetText(kNoLimitText) : std::to_string(limit);
}

// The owner receives the slider's events in HandleSliderEvent, which tells the three sliders apart
// by pointer.
UISlider* makeSlider(CSystemSetUI* owner) {
    return UISlider::createSlider("Slot1.png", "HpNow.png", "Bar11.png", eng::Size(194, 25),
                                  eng::Size(180, 12), owner);
}

// Sliders run from 0 to 1 while the settings hold 0 to 100, so readers multiply by 100 and writers
// divide by it.
void placeSlider(UISlider* slider) {
    if (!slider) return;
    slider->setMinimumValue(0.f);
    slider->setMaximumValue(1.f);
}

// Names and tags are paired by index, and a tag is the page number the tab opens. Page 4 has no
// entry because load hides its button. A new tab needs an entry in both arrays and a higher bound
// in the two loops that count to 5.
const char* kTabs[] = {"setting", "Disable", "Disable2", "setting_fz", "setting_gj"};
constexpr int kTabTags[] = {1, 2, 3, 5, 6};

}  // namespace

// The subscription goes first, so a change raised while the settings are being cleared cannot
// redraw widgets that are going away. The widget pointers are only forgotten here, not deleted.
void CSystemSetUI::Uninitialize() {
    m_models.clear();
    settings()->Uninitialize();
    m_pFunPage = m_pShieldPage = m_pWeiBoPage = m_pAccountPage = nullptr;
    m_pBgSlider = m_pEffectSlider = m_pLimitSlider = nullptr;
    m_pLimitLabel = m_pLanguagePanel = nullptr;
}

// ---- the panel ----

UI* CSystemSetUI::getPage(int page) const {
    // Null means either a page that has not been built yet or a number outside 1 to 4.
    // updateBasePanel relies on the first case to build on demand.
    switch (page) {
        case SetPanel_Function:
            return m_pFunPage;
        case SetPanel_Shield:
            return m_pShieldPage;
        case SetPanel_Account:
            return m_pAccountPage;
        case SetPanel_WeiBo:
            return m_pWeiBoPage;
        default:
            return nullptr;
    }
}

void CSystemSetUI::load() {
    UIManager* ui = UIManager::Instance();
    // A panel that is already loaded is left alone, so calling this again neither binds the
    // buttons nor subscribes to the events twice.
    if (ui->findUI(kPanelFile) || !layoutExists(kPanelFile)) return;
    UI* root = ui->loadUI(kPanelFile, true, 0);
    if (!root) return;
    root->setMonopolizeTouch(true);
    root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, UIHandle_FromBottom, true);
    // One event redraws both pages; each update function returns at once if its page has not been
    // built.
    m_models.add(settingsEvents().changed, [] { CSystemSetUI::instance()->updateUI(); });
    bindClick(root->findUI("BtnQuit"), &OnBtnSystemSetQuit, 0, UIMusicEffect_Close);
    m_iCurPanel = SetPanel_Function;
    // The first three tabs must all exist before a tab is bound; the last two are optional and
    // skipped one by one.
    if (root->findUI("setting") && root->findUI("Disable") && root->findUI("Disable2")) {
        for (int i = 0; i < 5; ++i) {
            UI* tab = root->findUI(kTabs[i]);
            if (!tab) continue;
            bindClick(tab, &selectSetPanelType, kTabTags[i], UIMusicEffect_Button);
            tab->setDown(kTabTags[i] == m_iCurPanel);
        }
    }
    if (UI* weibo = root->findUI("weibo")) weibo->setVisible(false);
    // The skip value comes from the client setup, and it is copied in before the first page is
    // drawn so that its mark starts out right.
    settings()->setSetValueByIndex(FunSet_SkipCG, g_ClientSetup.getSkipCG());
    updateBasePanel(m_iCurPanel);
}

// The page must be 1 to 4, because it indexes kFiles as page - 1; updateBasePanel checks this. If
// the layout fails to load, the page pointer stays null and the next visit tries again. The new
// page starts hidden and is shown by the loop in updateBasePanel.
UI* CSystemSetUI::buildPage(int page, UI* holder) {
    static const char* const kFiles[] = {"Option_Setting.ui", "Option_Disable.ui", "Option_zhuxiao2.ui",
                                         "Option_weibo.ui"};
    UI* p = holder->loadChild(kFiles[page - 1]);
    if (!p) return nullptr;
    p->setPosition(std::floor(holder->getWidth() / 2.f), std::floor(holder->getHeight() / 2.f));
    p->setVisible(false);
    char name[32];
    if (page == SetPanel_Function) {
        m_pFunPage = p;
        // The number in the widget's name, the tag and the setting index are the same. The
        // selection mark ignores touches so that a tap on it reaches the button.
        for (int i = 0; i < 8; ++i) {
            std::snprintf(name, sizeof name, "FunSet%d", i);
            bindClick(p->findUI(name), &clickAFunSet, i, UIMusicEffect_Button);
            std::snprintf(name, sizeof name, "FunSetSelected%d", i);
            if (UI* mark = p->findUI(name)) mark->setIgnoreTouch(true);
        }
        // These captions are second tap targets for settings 0 to 2: Text1 acts on setting 0,
        // Text3 on setting 2.
        for (int i = 1; i <= 3; ++i) {
            std::snprintf(name, sizeof name, "Text%d", i);
            bindClick(p->findUI(name), &clickAFunSet, i - 1, UIMusicEffect_Button);
        }
        const char* labels[] = {"BgVolumeLabel", "EffectVolumeLabel"};
        UISlider** sliders[] = {&m_pBgSlider, &m_pEffectSlider};
        for (int i = 0; i < 2; ++i) {
            UISlider* s = makeSlider(this);
            placeSlider(s);
            if (!s) continue;
            if (i == 0) s->setName("bgVolumeSlider");
            if (UI* label = p->findUI(labels[i])) {
                eng::Point at = label->getPosition();
                // The slider hangs from its label: a label at y 100 with a height of 20 puts it at
                // 85.
                s->setPosition(at.x, at.y - label->getHeight() + 5.f);
            }
            p->addChild(s);
            *sliders[i] = s;
        }
        // The tag is handed to restoreDefault: 0 from this page, 1 from the shield page.
        bindClick(p->findUI("Button13"), &onBtnRestoreDefaultClick, 0, UIMusicEffect_Button);
        bindClick(p->findUI("Button11"), &onBtnSaveSetttingClick, 0, UIMusicEffect_Button);
        bindClick(p->findUI("Button12"), &onBtnCancelClick, 0, UIMusicEffect_Button);
        if (UI* lang = p->findUI("Button17")) {
            bindClick(lang, &onBtnLanguageChange, 0, UIMusicEffect_Button);
            lang->setVisible(false);
        }
    } else if (page == SetPanel_Shield) {
        m_pShieldPage = p;
        // Widget names mix two bases: Btn and Text count from 1, the ShieldSet marks from 0. The
        // button Btn3 therefore has tag 2 and goes with ShieldSetSelected2.
        for (int i = 0; i < 8; ++i) {
            std::snprintf(name, sizeof name, "Btn%d", i + 1);
            bindClick(p->findUI(name), &clickAShieldSet, i, UIMusicEffect_Button);
            const char* ignored[] = {"ShieldSet%d", "ShieldSetSelected%d"};
            for (const char* f : ignored) {
                std::snprintf(name, sizeof name, f, i);
                if (UI* w = p->findUI(name)) w->setIgnoreTouch(true);
            }
            std::snprintf(name, sizeof name, "Text%d", i + 1);
            if (UI* w = p->findUI(name)) w->setIgnoreTouch(true);
        }
        if ((m_pLimitSlider = makeSlider(this))) {
            placeSlider(m_pLimitSlider);
            if (UI* area = p->findUI("bar_area")) m_pLimitSlider->setPosition(area->getPosition());
            p->addChild(m_pLimitSlider);
        }
        if (UI* desc = p->findUI("limit_desc")) desc->setAlign(36);
        if ((m_pLimitLabel = p->findUI("limit"))) m_pLimitLabel->setAlign(33);
        bindClick(p->findUI("Button13"), &onBtnRestoreDefaultClick, 1, UIMusicEffect_Button);
        bindClick(p->findUI("Button11"), &onBtnSaveSetttingClick, 0, UIMusicEffect_Button);
        bindClick(p->findUI("Button12"), &onBtnCancelClick, 0, UIMusicEffect_Button);
    } else if (page == SetPanel_Account) {
        m_pAccountPage = p;
        if (UI* pp = p->findUI("PPButton1")) pp->setVisible(false);
        bindClick(p->findUI("Button14"), &onBtnRecharge, 0, UIMusicEffect_Button);
        bindClick(p->findUI("Button12"), &onBtnFanHui, 0, UIMusicEffect_Button);
    } else {
        m_pWeiBoPage = p;
    }
    return p;
}

// The argument picks the page to build and redraw, but visibility follows m_iCurPanel, so callers
// set that first or pass it in. For pages 5 and 6 the first block is skipped, the four own pages
// are hidden and the automatic-play module takes over.
void CSystemSetUI::updateBasePanel(int page) {
    UI* root = UIManager::Instance()->findUI(kPanelFile);
    UI* holder = panelroot::child(root, "SetPanel");
    if (root && holder && page >= SetPanel_Function && page <= SetPanel_WeiBo) {
        if (!getPage(page)) buildPage(page, holder);
        if (page == SetPanel_Function) {
            updateFunUI();
        } else if (page == SetPanel_Shield) {
            updateShieldUI();
        } else if (page == SetPanel_Account && m_pAccountPage) {
            for (const char* n : {"youxiguiding", "gerenxinxi", "null2", "null3"})
                if (UI* w = m_pAccountPage->findUI(n)) w->setVisible(false);
        }
    }
    for (int n = SetPanel_Function; n <= SetPanel_WeiBo; ++n)
        if (UI* p = getPage(n)) p->setVisible(m_iCurPanel == n);
    // Pages 5 and 6 are the automatic-play module's pages inside this panel.
    CGameHangUp* hangUp = CGameHangUp::GetInstance();
    const bool hangUpPage = m_iCurPanel == SetPanel_HangUpSetting || m_iCurPanel == SetPanel_HangUp;
    // The module is called when one of its pages is wanted, or when it is already set up and may
    // have a page to hide. Both calls are made each time, so switching from 5 to 6 hides one and
    // shows the other.
    if (root && (hangUpPage || hangUp->isInitialised())) {
        hangUp->ShowSheZhiUI(m_iCurPanel == SetPanel_HangUpSetting);
        hangUp->ShowGameHangUpUI(m_iCurPanel == SetPanel_HangUp);
    }
    // The selected look (the down image), not the touch's pressed flag, which the touch clears.
    if (root) {
        for (int i = 0; i < 5; ++i)
            if (UI* tab = root->findUI(kTabs[i])) tab->setDown(m_iCurPanel == kTabTags[i]);
    }
}

void CSystemSetUI::show(bool open) {
    UIManager* ui = UIManager::Instance();
    if (!ui->findUI(kPanelFile)) load();
    UI* root = ui->findUI(kPanelFile);
    if (!root) return;
    // This runs on opening and on closing alike. Unsaved edits are given up here, which is why the
    // save button sends the settings before it calls show(false).
    settings()->restoreLatestSetting();
    if (open) {
        CMainUIOpenCloseHandle::instance()->OpenUI(root);
        CGameHangUp::GetInstance()->ShowHangUpInfo();
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(root);
    }
}

void CSystemSetUI::updateUI() {
    updateFunUI();
    updateShieldUI();
}

void CSystemSetUI::updateFunUI() {
    if (!m_pFunPage) return;
    char name[32];
    for (int i = 0; i < 8; ++i) {
        std::snprintf(name, sizeof name, "FunSetSelected%d", i);
        if (UI* mark = m_pFunPage->findUI(name)) mark->setVisible(settings()->getSetValueByIndex(i) > 0);
    }
    // A stored volume of 75 puts the slider at 0.75.
    if (m_pBgSlider) m_pBgSlider->setValue(settings()->getSetValueByIndex(FunSet_BGVolume) / 100.f);
    if (m_pEffectSlider)
        m_pEffectSlider->setValue(settings()->getSetValueByIndex(FunSet_EffectVolume) / 100.f);
    UI* root = UIManager::Instance()->findUI(kPanelFile);
    // Settings events also arrive while the panel is closed, so only a visible panel is raised.
    if (root && root->isVisible()) UIManager::Instance()->topUI(root);
}

void CSystemSetUI::updateShieldUI() {
    if (!m_pShieldPage) return;
    // The stored values, as the player chose them (also on the maps that exempt every shield).
    const GameSettings* set = settings();
    char name[32];
    for (int i = 0; i < 8; ++i) {
        std::snprintf(name, sizeof name, "ShieldSetSelected%d", i);
        if (UI* mark = m_pShieldPage->findUI(name)) mark->setVisible(set->storedShieldValue(i) > 0);
    }
    if (m_pLimitSlider) m_pLimitSlider->setValue(set->storedShieldValue(ShieldSet_DisplayLimit) / 100.f);
}

// The event type is ignored, so each event writes the slider's present value straight to the
// settings. The cast relies on UISlider being the only sender; a slider that is none of the three
// is ignored.
void CSystemSetUI::HandleSliderEvent(UI* slider, SliderEventType) {
    if (!slider) return;
    auto* s = static_cast<UISlider*>(slider);
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    if (s == m_pBgSlider || s == m_pEffectSlider) {
        bool music = s == m_pBgSlider;
        // The fraction is cut, so 0.756 becomes 75. The setting, the label and the audio engine
        // all get this whole percentage, which keeps what is heard equal to what is stored.
        int v = static_cast<int>(s->getValue() * 100.f);
        settings()->setSetValueByIndex(music ? FunSet_BGVolume : FunSet_EffectVolume, v);
        if (m_pFunPage)
            if (UI* text = m_pFunPage->findUI(music ? "null1" : "null2"))
                text->setText(std::to_string(v) + "%");
        if (music)
            audio->setBackgroundMusicVolume(v / 100.f);
        else
            audio->setEffectsVolume(v / 100.f);
    } else if (s == m_pLimitSlider) {
        // Adding a half rounds to the nearest number: 0.756 becomes 76, and the slider's right end
        // gives exactly 100, the value limitText shows as no limit.
        int v = static_cast<int>(s->getValue() * 100.f + 0.5f);
        settings()->setShieldValueByIndex(ShieldSet_DisplayLimit, v);
        if (m_pLimitLabel) m_pLimitLabel->setText(limitText(v));
    }
}

void CSystemSetUI::cancel() {
    settings()->restoreLatestSetting();
    show(false);
}

// The language panel is loaded on first use, even for a close request, and then only opened and
// closed. Its handlers are bound in that first load alone.
void CSystemSetUI::showChangeLanguage(bool open) {
    UIManager* ui = UIManager::Instance();
    UI* root = ui->findUI(kLanguageFile);
    if (!root) {
        if (!layoutExists(kLanguageFile)) return;
        root = ui->loadUI(kLanguageFile, true, 0);
        if (!root) return;
        root->setVisible(false);
        root->setMonopolizeTouch(true);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(root, UIHandle_FromBottom, false);
        // The language number travels as the user data itself, not as a pointer to it: 1 here and
        // 2 for the other button. OnSystemSelectLanguageBtnUP casts it back.
        if (UI* b = root->findUI("Simplified1"))
            b->setEvent(TEventType_TouchEnded, &OnSystemSelectLanguageBtnUP,
                        reinterpret_cast<void*>(intptr_t{1}));
        if (UI* b = root->findUI("Traditional1"))
            b->setEvent(TEventType_TouchEnded, &OnSystemSelectLanguageBtnUP,
                        reinterpret_cast<void*>(intptr_t{2}));
        panelroot::bindTouch(root, "CloseButton1", &OnCloseSelectLanguageBtnUP);
    }
    m_pLanguagePanel = root;
    if (open)
        CMainUIOpenCloseHandle::instance()->OpenUI(root);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(root);
}

// ---- buttons ----

void OnBtnSystemSetQuit(UI*, void*) {
    CSystemSetUI::instance()->show(false);
    CGameHangUp::GetInstance()->SendToSave();
}

void selectSetPanelType(UI* ui, void*) {
    int tag = tagOf(ui);
    CSystemSetUI* set = CSystemSetUI::instance();
    // The page is stored first because updateBasePanel reads it to decide what is visible.
    set->setCurPanelType(tag);
    set->updateBasePanel(tag);
}

void clickAFunSet(UI* ui, void*) {
    int n = tagOf(ui);
    if (n < 0 || n >= FunSet_Max) return;
    GameSettings* set = settings();
    // The three zoom presets are one choice: a tap selects one and never clears it.
    if (n >= FunSet_ZoomNormal && n <= FunSet_ZoomFar)
        for (int z = FunSet_ZoomNormal; z <= FunSet_ZoomFar; ++z) set->setSetValueByIndex(z, 0);
    // For a zoom preset the loop above has already written 0, so this reads 0 and writes 1 even if
    // the preset was on. Other settings flip: 0 becomes 1, and a nonzero value becomes 0.
    set->setSetValueByIndex(n, set->getSetValueByIndex(n) == 0 ? 1 : 0);
    CSystemSetUI::instance()->updateFunUI();
}

void clickAShieldSet(UI* ui, void*) {
    int n = tagOf(ui);
    if (n < 0 || n >= ShieldSet_Max) return;
    GameSettings* set = settings();
    set->setShieldValueByIndex(n, set->getShieldValueByIndex(n) == 0 ? 1 : 0);
    CSystemSetUI::instance()->updateShieldUI();
}

void onBtnRestoreDefaultClick(UI* ui, void*) {
    settings()->restoreDefault(tagOf(ui));
}

void onBtnSaveSetttingClick(UI*, void*) {
    // Sending must come before show(false), which restores the latest settings.
    settings()->sendSetting();
    CSystemSetUI::instance()->show(false);
}

void onBtnCancelClick(UI*, void*) {
    CSystemSetUI::instance()->cancel();
}

void onBtnLanguageChange(UI*, void*) {
    CSystemSetUI::instance()->showChangeLanguage(true);
}

void onBtnRecharge(UI*, void*) {
    MessageTips::instance()->showMessageTips(CText::GetText(2454));
    javacall::callVoid(JAVA_SITE, javacall::kThirdPartSdkClass, "doRecharge", "()V");
}

void onBtnFanHui(UI*, void*) {
    // Nothing quits here: OnQuitGameBtnUP is handed to the message box as its callback.
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(603), MessageBoxUI::kYesNo,
                               &OnQuitGameBtnUP, nullptr, nullptr, 34);
}

void OnSystemSelectLanguageBtnUP(UI*, void* data) {
    int language = static_cast<int>(reinterpret_cast<intptr_t>(data));
    g_ClientSetup.setDefaultLanguage(language);
    // The file is written after the new language is set, so the choice is in what gets saved.
    g_ClientSetup.saveToFile("ClientSetup.xml");
    MessageTips::instance()->showMessageTips(CText::GetText(language == 1 ? 1283 : 1284));
    CSystemSetUI::instance()->showChangeLanguage(false);
}

void OnCloseSelectLanguageBtnUP(UI*, void*) {
    CSystemSetUI::instance()->showChangeLanguage(false);
}

void CSystemSetUI::addMenuButtons() {
    worldlife::addMenuButton(7, "CSystemSetUI", [] {
        CSystemSetUI* settings = CSystemSetUI::instance();
        // show comes first because it may run load, which sets the current page back to the
        // function page. Choosing page 6 before it would be lost on the first opening.
        settings->show(true);
        settings->setCurPanelType(SetPanel_HangUp);
        settings->updateBasePanel(SetPanel_HangUp);
    });
    // This entry picks no page, so a panel that is already loaded opens on the page it last
    // showed.
    worldlife::addMenuButton(15, "CSystemSetUI", [] { CSystemSetUI::instance()->show(true); });
}
