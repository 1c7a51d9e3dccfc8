// The VIP window: layout, panels, level tabs, the header and the VIP buff countdown.
#include "gameui/VIPZORUI/VIPZORUI.h"

#include <ctime>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ShopCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/Util.h"
#include "game/Actor/Hero.h"
#include "gameui/Shop/Shop.h"

namespace {

constexpr const char* kLayout = "vipui.ui";
constexpr const char* kBlueDiamondLayout = "vipui_LZ.ui";
constexpr int kCellSize = 65;
constexpr int kTextHours = 115, kTextMinutes = 116, kTextSeconds = 1678, kTextHint = 2142;
constexpr int kTextWelfareTab = 3018, kTextPrivilegeTab = 3019;
const char* const kPrivilegeWidgets[] = {"NameGrid12", "NameGrid11", "arrow161", "TargetLock1",
                                         "TargetLock2"};

long systemClock() {
    return static_cast<long>(std::time(nullptr));
}
// Points at the system clock until setClock replaces it; the buff countdown takes its time from
// here alone.
VIPZORUI::Clock g_clock = &systemClock;

// The hero's shown VIP level: the no-VIP value counts as 0.
int shownLevel(int level) {
    // Without this mapping the no-VIP value would end up in the picture name and the star count of
    // the header.
    return level == VIPZORUI::kNoVip ? 0 : level;
}

}  // namespace

// Null brings back the system clock, so g_clock can be called without a test.
void VIPZORUI::setClock(Clock clock) {
    g_clock = clock ? clock : &systemClock;
}

UI* VIPZORUI::widget(const char* name) const {
    return panelroot::child(m_root, name);
}

// Asks the open/close handler, not the widget's own visibility. Without a root, or without a
// record for it, the window counts as closed.
bool VIPZORUI::isShown() const {
    const UIHandleData* d = m_root ? CMainUIOpenCloseHandle::instance()->getUIHandleData(m_root) : nullptr;
    return d && d->m_bOpen;
}

// Binds the whole window once and leaves it hidden. Later code tests its widget pointers because a
// layout may lack some of them, and a failed load leaves m_root null, which turns IsShowUI into a
// no-op.
void VIPZORUI::init() {
    m_initialised = true;
    m_root = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_blueDiamondPage = m_root->loadChild(kBlueDiamondLayout);
    if (m_blueDiamondPage) {
        m_blueDiamondPage->setVisible(false);
        // The button's index travels in the data pointer: 0 for button_31 and 1 for button_32.
        for (int i = 0; i < 2; ++i) {
            if (UI* b = m_blueDiamondPage->findUI(i == 0 ? "button_31" : "button_32"))
                b->setEvent(TEventType_TouchEnded, &onLanZhuanGift,
                            reinterpret_cast<void*>(static_cast<intptr_t>(i)));
        }
        panelroot::bindTouch(m_blueDiamondPage, "xfdr1", &onLanZhuanXuFei);
        panelroot::bindTouch(m_blueDiamondPage, "ktnfdr1", &onLanZhuanOpen);
    }
    m_root->setMonopolizeTouch(true);
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, true);

    m_levelTitleTexts = {2608, 2609, 2610, 2611, 2612, 2613, 2614, 2615,
                         2616, 2617, 2953, 2954, 3333, 3334, 3335};
    // Tags are levels and count from 1, array slots from 0: null101 sits in slot 0 with tag 1.
    // OnBtnLookVIPWelfsres relies on this when it subtracts 1 to find the tab to mark.
    for (int i = 0; i < kLevels; ++i) {
        m_levelTabs[i] = widget(SafeFormat("null%d", 101 + i).c_str());
        if (UI* tab = m_levelTabs[i]) {
            tab->setEvent(TEventType_TouchEnded, &OnBtnLookVIPWelfsres, nullptr);
            tab->setDown(false);
            tab->setTag(i + 1);
        }
    }
    m_pageButton1 = widget("PageButton1");
    m_pageButton2 = widget("PageButton2");
    m_blueDiamondTab = widget("lanzuan");
    // The position in this array becomes the tag, and OnBtnSelcetTag reads the tag as a panel
    // number. The order must therefore match the VIPPanel values and the same array in
    // IsLookWelfaresBtnSlectedEffectShow.
    UI* tabs[] = {m_pageButton1, m_pageButton2, m_blueDiamondTab};
    for (int p = 0; p < 3; ++p) {
        UI* tab = tabs[p];
        if (!tab) continue;
        tab->setTag(p);
        tab->setEvent(TEventType_TouchEnded, &OnBtnSelcetTag, nullptr);
        tab->setDown(false);
        // The third tab keeps the text from the layout.
        if (p < 2) tab->setText(CText::GetText(p == 0 ? kTextWelfareTab : kTextPrivilegeTab));
    }
    for (int j = 0; j < kGifts; ++j) {
        m_giftFrames[j] = widget(SafeFormat("GridBase%d", j + 1).c_str());
        UI* frame = m_giftFrames[j];
        // A layout without all six frames leaves the rest of the window unbound.
        if (!frame) return;
        frame->setEvent(TEventType_TouchBegan, &OnBtnSlelectItem, nullptr);
        UIData rec;
        rec.name = "item";
        rec.width = kCellSize;
        rec.height = kCellSize;
        rec.align = UIAlignBits(4);
        rec.image = "null";
        if (UI* cell = rec.createUI()) {
            // Centres the 65 pixel cell: a frame 75 wide gives (75 - 65) / 2 = 5 on each side. The
            // cell ignores touches so that they reach the frame's handler.
            cell->setPosition((frame->getWidth() - kCellSize) / 2.f, (frame->getHeight() - kCellSize) / 2.f);
            cell->setIgnoreTouch(true);
            frame->addChild(cell);
        }
    }
    if (UI* b = widget("button_32")) {
        b->setEvent(TEventType_TouchEnded, &BazzarRechargeBtnUP, nullptr);
        b->setVisible(true);
    }
    if (UI* b = widget("CloseButton1")) b->setEvent(TEventType_TouchBegan, &OnBtnCloseVIPUI, nullptr);
    m_claimButton = widget("button_31");
    if (m_claimButton) {
        m_claimButton->setEvent(TEventType_TouchBegan, &OnBtnSendReciveItems, nullptr);
        m_claimButton->setVisible(false);
    }
    m_claimDisabledButton = widget("button_311");
    if (m_claimDisabledButton) {
        m_claimDisabledButton->setVisible(false);
        m_claimDisabledButton->setEnable(false);
    }
    m_claimedMark = widget("title_button11");
    if (m_claimedMark) m_claimedMark->setLevel(1);
    panelroot::setShown(m_claimedMark, false);
    m_notReachedMark = widget("title_button21");
    panelroot::setShown(m_notReachedMark, false);
    m_titleCurrent = widget("NameGrid12");
    m_titleNext = widget("NameGrid11");
    m_arrow = widget("arrow161");
    m_lock1 = widget("TargetLock1");
    m_lock2 = widget("TargetLock2");
    // These five belong to the privilege panel and stay hidden until IsShowWelfaresUI(false) shows
    // them.
    for (UI* w : {m_titleCurrent, m_titleNext, m_arrow, m_lock1, m_lock2}) panelroot::setShown(w, false);
    unloadImages();
    m_buffText = widget("null22");
    if (m_buffText) {
        m_buffText->setVisible(false);
        if (UIText* text = m_buffText->getUIText()) text->setTextAlignType(1);
    }
    panelroot::setShown(widget("null14"), false);
}

// Each listed path is released once. Clearing the list makes a second call harmless, which matters
// because closing the window and unInit both end here.
void VIPZORUI::unloadImages() {
    for (const std::string& path : m_loadedImages) ImageCenter::instance()->UnLoadResource(path.c_str());
    m_loadedImages.clear();
}

// Forgets the widgets and returns the state to its starting values, without deleting any widget.
// With m_updateTimeTag off, a later update stops at its first test.
void VIPZORUI::unInit() {
    m_root = nullptr;
    m_blueDiamondPage = nullptr;
    m_pageButton1 = m_pageButton2 = m_blueDiamondTab = nullptr;
    for (UI*& t : m_levelTabs) t = nullptr;
    for (UI*& f : m_giftFrames) f = nullptr;
    m_titleCurrent = m_titleNext = m_arrow = m_lock1 = m_lock2 = nullptr;
    m_claimButton = m_claimDisabledButton = m_claimedMark = m_notReachedMark = nullptr;
    m_buffText = nullptr;
    m_initialised = false;
    m_currenctSmallPanel = 0;
    m_currenctPanel = 0;
    m_startTime = 0;
    m_vipTime = 0;
    m_updateTimeTag = false;
    m_nowLooking = 1;
    // The packs stay counted in the image centre until released.
    unloadImages();
}

void VIPZORUI::IsShowUI(bool open, int panel) {
    if (!m_root) return;
    if (!open) {
        // Closing also gives the loaded images back, so an open window and a filled image list go
        // together.
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
        unloadImages();
        return;
    }
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    m_currenctPanel = panel;
    // The panel switch has to come first: for the welfare panel it shows all four claim widgets at
    // once, so a choice among them by level only lasts if it is made afterwards.
    IsLookWelfaresBtnSlectedEffectShow(panel);
    CHero* hero = currentHero();
    const int level = hero ? hero->getVIPInfo()->level : 0;
    UpdateWelfaresUI(level);
    if (panel == VIPPanel_Welfare) SetBtnForReviceWlefaresByLevel(level);
    SetPlayerVIPInfoOnToPUI();
    // Unsigned so the least level wraps instead of overflowing; either way it marks no tab.
    SetLevelCkeckBtnsShowEffectByTag(level == 0 ? 0 : static_cast<int>(static_cast<unsigned>(level) - 1u));
}

// A panel outside 0 to 2 changes nothing, not even the marked tab.
void VIPZORUI::IsLookWelfaresBtnSlectedEffectShow(int panel) {
    if (!m_root || panel < 0 || panel > 2) return;
    UI* tabs[] = {m_pageButton1, m_pageButton2, m_blueDiamondTab};
    for (int p = 0; p < 3; ++p)
        if (tabs[p]) tabs[p]->setDown(p == panel);
    if (panel == VIPPanel_BlueDiamond) {
        IsShowWelfaresUI(false);
        panelroot::setShown(m_blueDiamondPage, true);
        for (int i = 4; i <= 13; ++i) panelroot::setShown(widget(SafeFormat("null%d", i).c_str()), false);
        // IsShowWelfaresUI(false) has just shown these five for the privilege panel; the
        // blue-diamond page needs them hidden again.
        for (UI* w : {m_titleCurrent, m_titleNext, m_arrow, m_lock1, m_lock2}) panelroot::setShown(w, false);
        panelroot::setShown(m_claimDisabledButton, false);
        return;
    }
    // Welfare and privilege share this path: the flag shows one group of widgets and hides the
    // other.
    IsShowWelfaresUI(panel == VIPPanel_Welfare);
    panelroot::setShown(m_blueDiamondPage, false);
    // The last three tabs keep what the layout shows.
    for (int i = 0; i < 12; ++i) panelroot::setShown(m_levelTabs[i], true);
}

// Swaps two groups: gift frames, captions and claim widgets follow `show`, the title, arrow and
// lock widgets follow its opposite.
void VIPZORUI::IsShowWelfaresUI(bool show) {
    if (!m_root) return;
    for (UI* f : m_giftFrames) panelroot::setShown(f, show);
    for (const char* name : {"null1", "null2", "null3", "null15", "null16", "tittle_line1"})
        panelroot::setShown(widget(name), show);
    for (UI* w : {m_claimButton, m_claimDisabledButton, m_claimedMark, m_notReachedMark})
        panelroot::setShown(w, show);
    for (UI* w : {m_titleCurrent, m_titleNext, m_arrow, m_lock1, m_lock2}) panelroot::setShown(w, !show);
    // Both lists are emptied in either case, so rows of an earlier level do not linger. Whatever
    // fills them has to run after this call.
    for (const char* name : {"null20", "null200"}) {
        if (UI* list = widget(name)) {
            list->removeAllChildrenWithCleanup(true);
            list->setVisible(false);
        }
    }
}

// Takes an index from 0, not a level: level 3 is index 2. An index that matches no tab leaves them
// all unmarked.
void VIPZORUI::SetLevelCkeckBtnsShowEffectByTag(int index) {
    for (int i = 0; i < kLevels; ++i)
        if (m_levelTabs[i]) m_levelTabs[i]->setDown(i == index);
}

void VIPZORUI::SetPlayerVIPInfoOnToPUI() {
    CHero* hero = currentHero();
    if (!m_root || !hero) return;
    const VIPInfo& info = *hero->getVIPInfo();
    const int shown = shownLevel(info.level);
    if (UI* image = widget("null21")) {
        image->setVisible(true);
        image->setImageByFullPath(SafeFormat("UI/LRes/vip_level%d.png", shown), false);
    }
    // Each of the ten places shows one of two widgets. At level 3, Tittle_star1 to Tittle_star3
    // show, and zor_lv-14 to zor_lv-110 fill the rest; any level above 10 shows all ten stars.
    for (int i = 0; i < 10; ++i) {
        panelroot::setShown(widget(SafeFormat("Tittle_star%d", i + 1).c_str()), i < shown);
        panelroot::setShown(widget(SafeFormat("zor_lv-1%d", i + 1).c_str()), i >= shown);
    }
    UI* bar = widget("Slot_abi1");
    if (!bar) return;
    // The bar measures progress to the next level, so level 3 reads the row of level 4. At the top
    // level there is no next row and its own is used.
    const VIPData* row =
        VIPZORCfg::Instance()->getInfoInVIPTbaleByLevel(info.level < kLevels ? info.level + 1 : info.level);
    if (!row) return;
    // An amount of 0 gives a full bar and avoids the division. Otherwise 250 of 1000 gives 0.25,
    // which shows 50 pixels of a bar 200 wide; the clamps keep the clip inside the bar.
    float ratio =
        row->ammount > 0 ? static_cast<float>(info.rechargeValue) / static_cast<float>(row->ammount) : 1.f;
    if (ratio > 1.f) ratio = 1.f;
    if (ratio < 0.f) ratio = 0.f;
    bar->SetClip(eng::Rect(0, 0, bar->getWidth() * ratio, static_cast<float>(bar->getHeight())));
    bar->setVisible(true);
    UI* numbers = widget("null18");
    if (!numbers) return;
    numbers->setVisible(true);
    numbers->setText(CUtil::bigNumberToSimple(info.rechargeValue) + "/" +
                     CUtil::bigNumberToSimple(row->ammount));
    if (UI* hint = widget("null19")) {
        // The hint needs a missing amount and a shown level below 10. At level 3 with 250 of 1000,
        // the text is given 750 and 4, so its placeholders must take the amount first and then the
        // level.
        const bool more = info.rechargeValue < row->ammount && shown < 10;
        hint->setVisible(more);
        if (more)
            hint->setText(
                SafeFormat(CText::GetText(kTextHint).c_str(), row->ammount - info.rechargeValue, shown + 1));
    }
}

// Keeps the start and the length; the widgets change only at the next tickBuff. A length of 0 or
// less makes that tick hide the countdown.
void VIPZORUI::setBuffTime(int seconds) {
    m_startTime = g_clock();
    m_vipTime = seconds;
    m_updateTimeTag = true;
}

// The frame time is not used: the countdown compares clock readings, so long or skipped frames do
// not make it drift. The call goes to the shared object, whichever instance receives it.
void VIPZORUI::update(float) {
    object().tickBuff();
}

void VIPZORUI::tickBuff() {
    if (!m_updateTimeTag || !m_buffText) return;
    UI* frame = widget("null14");
    // With a start of 5000, a length of 100 and a clock at 5040, 60 seconds remain.
    const long remaining = m_vipTime + m_startTime - g_clock();
    if (remaining <= 0) {
        m_buffText->setVisible(false);
        // Ends the countdown, so later ticks return at the top until setBuffTime starts a new one.
        m_updateTimeTag = false;
        panelroot::setShown(frame, false);
        return;
    }
    panelroot::setShown(frame, true);
    m_buffText->setVisible(true);
    std::string text;
    // The limits are strict: 3661 seconds read as 1 hour and 1 minute, exactly 3600 as 60 minutes,
    // 90 as 1 minute and exactly 60 as 60 seconds. Minutes are rounded down.
    if (remaining > 3600)
        text = SafeFormat("<C=0,255,0>%ld%s%ld%s</C>", remaining / 3600, CText::GetText(kTextHours),
                          (remaining % 3600) / 60, CText::GetText(kTextMinutes));
    else if (remaining > 60)
        text = SafeFormat("<C=0,255,0>%ld%s</C>", remaining / 60, CText::GetText(kTextMinutes));
    else
        text = SafeFormat("<C=0,255,0>%ld%s</C>", remaining, CText::GetText(kTextSeconds));
    // The text child is rebuilt only when the shown text changes.
    if (text != m_buffText->getText()) m_buffText->setText(text);
}

// ---- callbacks ----

void OnBtnLookVIPWelfsres(UI* widget, void*) {
    VIPZORUI* w = &VIPZORUI::object();
    if (!widget || !w->getRoot()) return;
    const int level = widget->getTag();
    w->SetLevelCkeckBtnsShowEffectByTag(level - 1);
    // On the blue-diamond panel neither branch applies: the tab is marked and the level stored,
    // but no content changes.
    if (w->getcurrenctPanel() == VIPPanel_Welfare) {
        w->UpdateWelfaresUI(level);
        w->SetBtnForReviceWlefaresByLevel(level);
    } else if (w->getcurrenctPanel() == VIPPanel_Privilege) {
        w->UpdateAddDesc(level);
    }
    // Stored for OnBtnSelcetTag, so that switching between welfare and privilege keeps the chosen
    // level.
    w->setcurrenctSmallPanel(level);
}

// Switches the panel but keeps the level of the last touched tab. In each case the visibility is
// set before the content is filled, because the switch empties the lists and shows the claim
// widgets.
void OnBtnSelcetTag(UI* widget, void*) {
    VIPZORUI* w = &VIPZORUI::object();
    if (!widget || !w->getRoot()) return;
    const int panel = widget->getTag();
    const int level = w->getcurrenctSmallPanel();
    switch (panel) {
        case VIPPanel_Privilege:
            w->IsLookWelfaresBtnSlectedEffectShow(VIPPanel_Privilege);
            w->UpdateAddDesc(level);
            break;
        case VIPPanel_BlueDiamond:
            w->IsLookWelfaresBtnSlectedEffectShow(VIPPanel_BlueDiamond);
            break;
        case VIPPanel_Welfare:
            w->IsLookWelfaresBtnSlectedEffectShow(VIPPanel_Welfare);
            w->UpdateWelfaresUI(level);
            w->SetBtnForReviceWlefaresByLevel(level);
            break;
        default:
            break;
    }
    w->setcurrenctPanel(panel);
}

// The panel number goes back to 0, while the stored level is left as it is.
void OnBtnCloseVIPUI(UI*, void*) {
    VIPZORUI* w = &VIPZORUI::object();
    w->IsShowUI(false, 0);
    w->setcurrenctPanel(0);
}

// The blue-diamond page has no actions of its own.
void onLanZhuanGift(UI*, void*) {}
void onLanZhuanXuFei(UI*, void*) {}
void onLanZhuanOpen(UI*, void*) {}
