// The main menu (table "menu") and its unlocking by level, quest and VIP level.
#include <cstdio>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/Net/Net.h"
#include "common/Session/SceneCommands.h"
#include "common/Session/Session.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "game/Actor/Hero.h"
#include "game/Task/TaskMgr.h"
#include "gameui/AcupointUI.h"
#include "gameui/Alchemy.h"
#include "gameui/CompoundUI.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/NewShortcutPage.h"
#include "gameui/OnlineSurveyUI/OnlineSurveyUI.h"
#include "gameui/TopUi/TopUi.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/ZORLevelPrompt.h"
#include "graphics/Animation.h"
#include "protocol/player.h"

namespace {

// A plain function, so that isMenuActivated can hand it to CMenuCfg as the quest test.
bool taskDone(int id) {
    return CTaskMgr::instance()->getTaskIsDone(id);
}

// The button of an entry: a child of one of the two group containers tagged with its id.
UI* menuButton(UI* down, UI* left, int buttonID) {
    // Id 0 stands for an entry without a button, and is also what the highlight methods pass when
    // no entry is marked.
    if (buttonID == 0) return nullptr;
    for (UI* node : {down, left}) {
        if (!node) continue;
        if (auto* b = dynamic_cast<UI*>(node->getChildByTag(buttonID))) return b;
    }
    return nullptr;
}

void onUnlockAnimClicked(UI*, void*) {
    gMainUI.showMenuAnim(false);
}

// The name is also the key by which showMenuAnim finds a running highlight, to hide it or to avoid
// adding a second one to the same button.
constexpr char kUnlockAnimName[] = "MenuUnlockAnimation";

}  // namespace

// On Yes the sound stops and the waiting screen opens before the scene is sent back to the login;
// the socket is closed last.
void OnQuitGameBtnUP(enMSG result, void*, void*) {
    if (result != enMSG_Yes) return;
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->stopBackgroundMusic(false);
    audio->stopAllEffects();
    CWaitingUI::instance()->Open();
    if (SceneCommands* scene = Session::get().scene()) scene->returnToLogin();
    g_Net.closeSocket();
}

// Only reads the table. The first unlocking pass needs the hero, so the flag leaves it to
// updateMenuAnim, which runs it once the HUD is initialised and a hero exists.
void CGameMainUI::mainMenuInit() {
    CMenuCfg::read(m_MenuData);
    m_bMenuPassPending = true;
}

void CGameMainUI::mainMenuUI() {
    UIManager* ui = UIManager::Instance();
    for (const char* name : {"MenuUI3.ui", "MenuUI2.ui"}) {
        if (!ui->findUI(name)) ui->loadUI(name, false, 0);
    }
}

void CGameMainUI::freeMenuData() {
    m_bMenuPassPending = false;
    m_MenuData.clear();
    m_ActivatedMenu.clear();
    // Only the pointer is dropped here; the widget was added to a menu button, which is its
    // parent.
    m_pFocusAnim = nullptr;
}

bool CGameMainUI::isMenuActivated(const MenuData& entry, int level) const {
    CHero* hero = currentHero();
    // Without a hero the VIP level counts as 99.
    const int vip = hero ? hero->getVIPLevel() : 99;
    return CMenuCfg::isActivated(entry, level, vip, &taskDone);
}

// Rebuilds the activated list from nothing: old buttons are cleared first, then entries are copied
// in table order and the buttons shown.
void CGameMainUI::findActivatedMenu() {
    CHero* hero = currentHero();
    if (!hero) return;
    // Lowered only after the hero test, so a call without a hero leaves the pass pending.
    m_bMenuPassPending = false;
    m_ActivatedMenu.clear();
    clearGongNengBtn();
    for (const MenuData& m : m_MenuData) {
        if (isMenuActivated(m, hero->getLevel())) m_ActivatedMenu.push_back(m);
    }
    showActivatedMenu();
}

// Counts first and rebuilds only when the number of unlocked entries differs from the current
// list. The same number counts as no change, and then the buttons and the copies stay untouched.
void CGameMainUI::findZorActivatedMenu(int level) {
    size_t count = 0;
    for (const MenuData& m : m_MenuData) count += isMenuActivated(m, level) ? 1 : 0;
    if (count == m_ActivatedMenu.size()) return;
    m_ActivatedMenu.clear();
    clearGongNengBtn();
    for (const MenuData& m : m_MenuData) {
        if (isMenuActivated(m, level)) m_ActivatedMenu.push_back(m);
    }
    showActivatedMenu();
}

void CGameMainUI::showActivatedMenu() {
    CHero* hero = currentHero();
    Log::GetInstance()->info_out("main menu: %zu entries at level %d", m_ActivatedMenu.size(),
                                 hero ? hero->getLevel() : 0);
    showGongNengDown();
    showGongNengLeft();
}

// The level argument only decides whether the highlights play; the marks and the unlocking use the
// hero's own level.
void CGameMainUI::showMenu(bool show, int level) {
    CHero* hero = currentHero();
    if (!hero) return;
    const int heroLevel = hero->getLevel();
    for (MenuData& m : m_MenuData) {
        // An entry with Level 30 is marked while the hero is at 30 and loses its marks on the next
        // call at 31.
        m.isNewAnim = m.isNewFocus = m.isShowing && heroLevel == m.Level;
    }
    // The activated copies carry the marks that the highlights look for.
    size_t before = m_ActivatedMenu.size();
    findZorActivatedMenu(heroLevel);
    // An equal size means the list was not rebuilt, so the copies still hold old marks and need
    // them carried over. After a rebuild they were copied along with the entries.
    if (before == m_ActivatedMenu.size()) {
        for (MenuData& a : m_ActivatedMenu) {
            for (const MenuData& m : m_MenuData) {
                if (m.buttonID == a.buttonID && m.name == a.name) {
                    a.isNewAnim = m.isNewAnim;
                    a.isNewFocus = m.isNewFocus;
                    break;
                }
            }
        }
    }
    if (level != 0) {
        // Two overloads: the first adds the looping unlock animation, the second the focus
        // animation that is removed when it ends.
        showMenuAnim(true);
        showMenuAnim();
    }
    mainMenuShow(show);
}

void CGameMainUI::activatingMenuByPlayerLevel() {
    CHero* hero = currentHero();
    if (!hero) return;
    const int level = hero->getLevel();
    if (UI* label = panelroot::child(m_pPlayerHead, "PlayerLevel")) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", level);
        label->setText(text, 0, 34);
    }
    // A locked entry reached at exactly this level replaces the activated one at its index, and
    // the level's prompt, skills and survey wait.
    for (size_t i = 0; i < m_MenuData.size(); ++i) {
        const MenuData& m = m_MenuData[i];
        // With the hero at 20, an entry matches if its Level is 20, it has no button id, and its
        // quest is either 0 or done.
        if (m.buttonID != 0 || m.Level != level || (m.mission_ID != 0 && !taskDone(m.mission_ID))) continue;
        // The index comes from the full table, while the activated list can be shorter, hence the
        // bound check.
        if (i < m_ActivatedMenu.size()) m_ActivatedMenu[i] = m;
        return;
    }
    ZORLevelPrompt::instance()->playerLevel();
    if (CNewShortcutPage* bar = CNewShortcutPage::existing()) bar->ActiveSkill();
    // Each level can open the next survey.
    OnlineSurveyUI::instance()->newSurvey();
}

// Unlike the pass by level, this accepts an entry whose Level is below the hero's, since the quest
// may be finished later. The first match ends the search, and the buttons are rebuilt at once if
// its index lies inside the activated list.
void CGameMainUI::activatingMenuByQuestID(int questId) {
    CHero* hero = currentHero();
    if (!hero) return;
    for (size_t i = 0; i < m_MenuData.size(); ++i) {
        const MenuData& m = m_MenuData[i];
        if (m.buttonID != 0 || m.mission_ID != questId || m.Level > hero->getLevel()) continue;
        if (i < m_ActivatedMenu.size()) {
            m_ActivatedMenu[i] = m;
            clearGongNengBtn();
            showActivatedMenu();
        }
        return;
    }
}

bool CGameMainUI::getMainMenuIsShow() const {
    return false;
}

// With true, highlights the button of the first activated entry marked isNewAnim; with false,
// hides the highlight on every button of both groups.
void CGameMainUI::showMenuAnim(bool show) {
    int id = 0;
    if (show) {
        for (const MenuData& m : m_ActivatedMenu) {
            if (m.isNewAnim) {
                id = m.buttonID;
                break;
            }
        }
    }
    UI* button = menuButton(m_pGongNengDownNode, m_pGongNengLeftNode, id);
    if (!show) {
        // Hiding needs only the running unlock animations.
        for (UI* node : {m_pGongNengDownNode, m_pGongNengLeftNode}) {
            if (!node) continue;
            for (eng::Node* child : node->getChildren()) {
                if (UI* b = dynamic_cast<UI*>(child))
                    if (UI* anim = b->findUI(kUnlockAnimName)) anim->setVisible(false);
            }
        }
        return;
    }
    if (!button || button->findUI(kUnlockAnimName)) return;
    UIData record;
    record.type = UIType_Animation;
    record.name = kUnlockAnimName;
    record.align = 4;
    record.width = button->getWidth();
    record.height = button->getHeight();
    auto* anim = dynamic_cast<UIAnimation*>(record.createUI());
    if (!anim) return;
    anim->setAnimationInfo(0, static_cast<ACTORTYPE>(6), 17, 1.0f, -1, 0, 1);
    anim->setEvent(TEventType_TouchEnded, &onUnlockAnimClicked, nullptr);
    anim->setIgnoreTouch(true);
    // Without the frame box of its animation 8 the highlight stays out of the button.
    eng::Rect box;
    Animation* player = anim->getAnimation();
    if (player && player->GetAnimRect(box, 8, AnimPart_Body)) {
        anim->setPosition(0, 0);
        button->addChild(anim);
    }
    anim->setVisible(show);
}

// Plays one focus animation at a time, on the first entry marked isNewFocus. While m_pFocusAnim is
// set further calls do nothing; updateMenuAnim clears it.
void CGameMainUI::showMenuAnim() {
    int id = 0;
    for (const MenuData& m : m_ActivatedMenu) {
        if (m.isNewFocus) {
            id = m.buttonID;
            break;
        }
    }
    UI* button = menuButton(m_pGongNengDownNode, m_pGongNengLeftNode, id);
    if (!button || m_pFocusAnim) return;
    UIData record;
    record.type = UIType_Animation;
    record.name = "FocusRectAnimation";
    auto* anim = dynamic_cast<UIAnimation*>(record.createUI());
    if (!anim) return;
    m_pFocusAnim = anim;
    anim->setAnimationInfo(10, static_cast<ACTORTYPE>(23), 5, 1.0f, 1, 0, 1);
    // The middle of the button: 80 by 60 gives 40, 30.
    anim->setPosition(button->getWidth() / 2, button->getHeight() / 2);
    button->addChild(anim, 0, id);
}

// Does two jobs on each call: it runs the pending unlocking pass as soon as it can, then removes
// the focus animation once it has played out.
void CGameMainUI::updateMenuAnim(float) {
    if (m_bMenuPassPending && m_initialised && currentHero()) findActivatedMenu();
    auto* anim = dynamic_cast<UIAnimation*>(m_pFocusAnim);
    if (!anim) return;
    Animation* a = anim->getAnimation();
    // An animation without a player can't report its end, so it is removed straight away.
    if (a && !a->isEnd()) return;
    if (eng::Node* parent = anim->getParent()) parent->removeChild(anim, true);
    // Must be cleared along with the removal: the pointer would otherwise name a removed widget
    // and keep showMenuAnim from starting the next one.
    m_pFocusAnim = nullptr;
}

// An id that nobody registered is logged and otherwise ignored.
void CGameMainUI::OnBtnMenuButton(int buttonID) {
    Log::GetInstance()->info_out("main menu: entry %d", buttonID);
    // Each panel's button is a line of the world's registration table (gameui/WorldLife).
    if (const MenuButton* button = worldlife::menuButton(buttonID)) button->open();
}

void CGameMainUI::OnBtnMainUIMenuButton(UI* button, void*) {
    // The tag of a menu button is its entry's buttonID, the same value that menuButton searches
    // by.
    if (button) gMainUI.OnBtnMenuButton(button->getTag());
}

// Registers the two entries the HUD handles itself. Entry 16 only opens the question; leaving the
// game happens in OnQuitGameBtnUP after a Yes.
void CGameMainUI::addMenuButtons() {
    worldlife::addMenuButton(16, "CGameMainUI", [] {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(603), MessageBoxUI::kYesNo,
                                   &OnQuitGameBtnUP, nullptr, nullptr, 34);
    });
    worldlife::addMenuButton(17, "CGameMainUI", [] { CGameMainUI::object().disapperSheJiao(); });
}
