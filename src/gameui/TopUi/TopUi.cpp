/*
 * Runs the ranking window, with one page per tab and a separate menu for a chosen player. Opening
 * it shows the waiting screen and requests the level list. A tab button goes through its own
 * callback to pressTab, which either requests that tab's list or, when the tab's flag says it is
 * loaded, redraws it without the server. updateUI then shows the page, places the selection mark
 * and ends the wait. The widget pointers are borrowed from the UI manager, so rootAlive has to
 * confirm them before they are trusted.
 */
#include "gameui/TopUi/TopUi.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/WaitingUI.h"
#include "common/base/Log.h"
#include "gameui/GameMainUI.h"
#include "gameui/ShowUI.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

constexpr const char* kRootLayout = "Ranking.ui";
constexpr const char* kMenuLayout = "Rank_Menu.ui";
constexpr const char* kRulesLayout = "Ranking_ML1.ui";

// Page layouts by tab, and the order in which they are loaded.
constexpr const char* kPageLayout[CTopUi::type_Count] = {
    "Ranking_Level.ui", "Ranking_Fighting.ui", "Ranking_Rich.ui", "Ranking_ZXT.ui",
    "Ranking_ZOR.ui",   "Ranking_mount.ui",    "Ranking_ML.ui",   "rankingfriend.ui"};
constexpr int kLoadOrder[CTopUi::type_Count] = {0, 1, 2, 6, 3, 4, 5, 7};
// Indexed by tab; the number in the name follows no tab order: tab 0 is "PageButton3".
constexpr const char* kTabButton[CTopUi::type_Count] = {"PageButton3", "PageButton1", "PageButton2",
                                                        "PageButton8", "PageButton5", "PageButton6",
                                                        "PageButton7", "PageButton10"};
// The order has to match the type_ constants, because pressTab ignores a press whose callback and
// event data name different tabs.
const UIEventFun kTabCallback[CTopUi::type_Count] = {
    &BtnOnEnterLevelTop, &BtnOnEnterFightTop, &BtnOnEnterMoneyTop, &BtnOnEnterZXTTop,
    &BtnOnEnterZORTop,   &BtnOnEnterMountTop, &BtnOnEnterMeiLiTop, &BtnOnEnterFriendTop};

using panelroot::child;

// For requests with no fields to fill in: the message type alone says which list is wanted.
template <class Msg>
void send() {
    Msg m;
    m.Send();
}

}  // namespace

// With neither layout loaded the answer is true, as there is no pointer that could be stale. If
// just the menu was loaded, the menu is asked about instead of the root.
bool CTopUi::rootAlive() {
    // The in-game teardown releases the scene's widgets; a root the UI manager no longer holds
    // means every kept pointer is gone with it.
    if (!rootUI) return rankMenuUI == nullptr || panelroot::held(rankMenuUI, kMenuLayout) != nullptr;
    return panelroot::held(rootUI, kRootLayout) != nullptr;
}

void CTopUi::init() {
    UIManager* ui = UIManager::Instance();
    rootUI = ui->loadUIOrNull(kRootLayout, true, 0);
    if (rootUI) {
        rootUI->setVisible(false);
        rootUI->setMonopolizeTouch(true);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(rootUI, 2, true);
        if (UI* close = child(rootUI, "CloseButton1")) {
            close->setEvent(TEventType_TouchEnded, &BtnOnEnterCloseTop, nullptr);
            close->setUIEffectType(UIMusicEffect_Close);
        }
        for (int t = 0; t < type_Count; ++t) {
            tabButton[t] = child(rootUI, kTabButton[t]);
            if (!tabButton[t]) continue;
            const TEventType ev = t == type_ZXT ? TEventType_TouchBegan : TEventType_TouchEnded;
            // The tab number travels as event data and is compared in pressTab with the tab fixed
            // in the callback.
            tabButton[t]->setEvent(ev, kTabCallback[t], panelroot::intData(t));
        }
        if (tabButton[type_MeiLi]) tabButton[type_MeiLi]->setVisible(true);
        if (tabButton[type_Friend]) tabButton[type_Friend]->setVisible(false);
        for (int n = 1; n <= 3; ++n) {
            const std::string k = std::to_string(n);
            if (UI* mark = child(rootUI, ("TargetLock" + k).c_str())) {
                mark->setIgnoreTouch(true);
                mark->setVisible(false);
            }
            if (UI* place = child(rootUI, ("btn" + k).c_str())) {
                // The tag, 1 to 3, is how the shared callback can tell the three places apart.
                place->setTag(n);
                place->setEvent(TEventType_TouchBegan, &BtnOnEnterTopThree, nullptr);
            }
        }
        for (int t : kLoadOrder) {
            // Loaded in kLoadOrder but stored by tab number: tab 6 is the fourth to load and still
            // lands in m_pages[6].
            m_pages[t] = rootUI->loadChild(kPageLayout[t]);
            if (m_pages[t]) m_pages[t]->setVisible(false);
        }
        for (int t = 0; t < type_Count; ++t) {
            UI* page = m_pages[t];
            if (!page) continue;
            page->setVisible(false);
            // Null when the page has no "List" or it isn't a scroll view, so listView is tested
            // wherever it is used.
            listView[t] = dynamic_cast<UIScrollView*>(child(page, "List"));
            if (listView[t]) listView[t]->SetScrollType(4);
        }
        if (UI* rule = child(m_pages[type_MeiLi], "button31"))
            rule->setEvent(TEventType_TouchEnded, &onBtnToLookRule, nullptr);
        // Both the friend page and the root are searched for these two buttons, and whatever is
        // found starts hidden.
        for (UI* holder : {m_pages[type_Friend], rootUI}) {
            if (UI* b = child(holder, "button_31")) {
                b->setVisible(false);
                b->setEvent(TEventType_TouchEnded, &onBtnToShow, nullptr);
            }
            if (UI* b = child(holder, "button_32")) {
                b->setEvent(TEventType_TouchEnded, &onBtnInviteFriend, nullptr);
                b->setVisible(false);
            }
        }
    }
    rankMenuUI = ui->loadUIOrNull(kMenuLayout, true, 0);
    if (rankMenuUI) {
        rankMenuUI->setVisible(false);
        const std::pair<const char*, UIEventFun> actions[] = {
            {"Button18", &onRankMenuCheckPlayer},   {"Button11", &onRankMenuChatToPlayer},
            {"Button12", &onRankMenuTradeToPlayer}, {"Button13", &onRankMenuTeamToPlayer},
            {"Button14", &onRankMenuMailToPlayer},  {"Button15", &onRankMenuGiveFlowers}};
        for (const auto& [name, fn] : actions)
            if (UI* b = child(rankMenuUI, name)) b->setEvent(TEventType_TouchEnded, fn, nullptr);
    }
    // Set even if a layout could not be loaded, which is why the methods test rootUI and the page
    // pointers themselves.
    m_initialised = true;
}

// Forgets the widgets without releasing them and returns all the state to its starting values, so
// that a later init begins afresh.
void CTopUi::uninit() {
    rootUI = nullptr;
    rankMenuUI = nullptr;
    for (int t = 0; t < type_Count; ++t) {
        m_pages[t] = nullptr;
        selectUI[t] = nullptr;
        listView[t] = nullptr;
        tabButton[t] = nullptr;
    }
    levelList.clear();
    levelTopThree.clear();
    fightingList.clear();
    fightingTopThree.clear();
    moneyList.clear();
    moneyTopThree.clear();
    zxtList.clear();
    zxtTopThree.clear();
    loveList.clear();
    loveTopThree.clear();
    zorList.clear();
    zorTopThree.clear();
    mountList.clear();
    mountTopThree.clear();
    friendPoints.clear();
    // These flags must fall together with the lists. If one stayed at 1, pressTab would redraw
    // from an emptied list instead of requesting it again.
    LevelInfo = FightingInfo = MoneyInfo = ZXTInfo = MeiLiInfo = ZORInfo = MountInfo = 0;
    choseTop = 0;
    SelectedActivity = CurPanel = -1;
    selPlayerId = 0;
    selPlayerName.clear();
    m_initialised = false;
}

bool CTopUi::isShow() const {
    return rootUI && rootUI->isVisible();
}

// A tab outside the range gives null, and so does a page without a scroll list.
UI* CTopUi::getList(int tab) const {
    return tab >= 0 && tab < type_Count ? static_cast<UI*>(listView[tab]) : nullptr;
}

void CTopUi::show(bool open) {
    // Old selection, panel and pressed button are cleared on opening as well as on closing, so the
    // window doesn't come up with a row chosen in an earlier visit.
    setSelectedActivity(-1);
    setCurPanel(-1);
    UpdateTopBtn(-1);
    if (open) {
        // The waiting screen covers the time until the list is drawn; updateUI closes it.
        CWaitingUI::instance()->Open();
        setCurPanel(type_Level);
        if (rootUI) CMainUIOpenCloseHandle::instance()->OpenUI(rootUI);
        // Sent on every opening, even if LevelInfo says that the list is already here.
        send<pk::U2GS_LoadTopPlayerLevelList>();
        if (rootUI) rootUI->setVisible(true);
        Log::GetInstance()->info_out("ranking window opened");
        return;
    }
    if (rootUI) CMainUIOpenCloseHandle::instance()->CloseUI(rootUI);
    showRankMenu(false);
}

void CTopUi::sendTabRequest(int tab) {
    switch (tab) {
        case type_Level:
            send<pk::U2GS_LoadTopPlayerLevelList>();
            break;
        case type_Fight:
            send<pk::U2GS_LoadTopPlayerFightingCapacityList>();
            break;
        case type_Money:
            send<pk::U2GS_LoadTopPlayerMoneyList>();
            break;
        case type_ZXT:
            send<pk::U2GS_LoadTopPlayerZXTList>();
            break;
        case type_ZOR:
            send<pk::U2GS_LoadTopPetList>();
            break;
        case type_Mount:
            send<pk::U2GS_LoadTopMountList>();
            break;
        case type_MeiLi:
            send<pk::U2GS_LoadTopPlayerLoveValueList>();
            break;
        // A tab without a case, such as the friend tab, sends nothing.
        default:
            break;
    }
}

// Switches to a tab from its button. The player menu and the top-three marks are put away first,
// even if the press is then rejected.
void CTopUi::pressTab(int callbackTab, int data) {
    showRankMenu(false);
    showselectTopThreeOff();
    // type_MeiLi is the last tab accepted, so the friend tab behind it is turned away here.
    if (data != callbackTab || callbackTab < 0 || callbackTab > type_MeiLi) return;
    if (listView[callbackTab]) listView[callbackTab]->resetStartPos();
    setCurPanel(callbackTab);
    // On these tabs the row with the tab's own index counts as already selected.
    const bool ownIndex = callbackTab == type_ZOR || callbackTab == type_Mount || callbackTab == type_MeiLi;
    setSelectedActivity(ownIndex ? callbackTab : -1);
    // This list is requested on each press. The return also keeps the tab away from loaded[],
    // which has six entries for tabs 0 to 5 and none for this one.
    if (callbackTab == type_MeiLi) {
        sendTabRequest(type_MeiLi);
        return;
    }
    const int loaded[] = {LevelInfo, FightingInfo, MoneyInfo, ZXTInfo, ZORInfo, MountInfo};
    // A list that isn't loaded is just requested; the page isn't switched in this call. Only the
    // value 1 counts as loaded.
    if (loaded[callbackTab] != 1) {
        sendTabRequest(callbackTab);
        return;
    }
    switch (callbackTab) {
        case type_Level:
            updateLevel(true);
            break;
        case type_Fight:
            updateFight(true);
            break;
        case type_Money:
            updateMoney(true);
            break;
        case type_ZXT:
            updateZXT(true);
            break;
        case type_ZOR:
            updateZOR(true);
            break;
        case type_Mount:
            updateMount(true);
            break;
        default:
            break;
    }
    updateUI(callbackTab, false);
}

// The first tap on a row selects it and hides the menu; a tap on the row already selected opens
// the menu. Indices outside the pressable rows and widgets tagged -1 are ignored.
void CTopUi::pressRow(UI* widget, int index) {
    if (index < 0 || index >= kPressableRows) return;
    if (widget && widget->getTag() == -1) return;
    if (index == SelectedActivity) {
        updateUI(CurPanel, true);
        showRankMenu(true);
    } else {
        // Must come before updateUI, which places the mark by SelectedActivity.
        setSelectedActivity(index);
        updateUI(CurPanel, true);
        showRankMenu(false);
    }
    showselectTopThreeOff();
}

void CTopUi::updateUI(int tab, bool showSelection) {
    int h = 0;
    // The height of the level list serves for all tabs; without that list it stays 0.
    if (listView[type_Level]) h = listView[type_Level]->getHeight();
    const int sel = SelectedActivity;
    UpdateTopBtn(tab);
    // Every page is hidden first, so a tab outside the range leaves none visible.
    for (UI* page : m_pages)
        if (page) page->setVisible(false);
    if (tab >= 0 && tab < type_Count) {
        if (m_pages[tab]) m_pages[tab]->setVisible(true);
        if (UI* mark = selectUI[tab]) {
            mark->setVisible(showSelection);
            // Rows are 40 high and counted from the top: with h 400 and row 2 selected, the mark
            // goes to y 400 - 48 - 80 = 272.
            mark->setPosition(20, h - 48 - 40 * sel);
        }
    }
    CWaitingUI::instance()->Close();
}

// A tab number that matches no button, such as the -1 passed by show, leaves them all released.
void CTopUi::UpdateTopBtn(int tab) {
    for (int t = 0; t < type_Count; ++t)
        if (tabButton[t]) tabButton[t]->setDown(t == tab);
}

// The rules window is loaded on first use and looked up by its layout name each time. No pointer
// to it is kept, so uninit has nothing to forget.
void CTopUi::openRules() {
    UI* rules = UIManager::Instance()->findUI(kRulesLayout);
    if (!rules) {
        rules = UIManager::Instance()->loadUIOrNull(kRulesLayout, true, 0);
        if (!rules) return;
        rules->setVisible(true);
        rules->setMonopolizeTouch(true);
        if (UI* close = child(rules, "CloseButton1"))
            close->setEvent(TEventType_TouchEnded, &onBtnCloseRuleUI, nullptr);
    }
    rules->setVisible(true);
}

void CTopUi::closeRules() {
    // Merely hidden, so the next openRules finds it again and skips the loading and wiring.
    if (UI* rules = UIManager::Instance()->findUI(kRulesLayout)) rules->setVisible(false);
}

// ---- callbacks ----

void BtnOnEnterLevelTop(UI*, void* data) {
    CTopUi::instance()->pressTab(CTopUi::type_Level, panelroot::dataInt(data));
}
void BtnOnEnterFightTop(UI*, void* data) {
    CTopUi::instance()->pressTab(CTopUi::type_Fight, panelroot::dataInt(data));
}
void BtnOnEnterMoneyTop(UI*, void* data) {
    CTopUi::instance()->pressTab(CTopUi::type_Money, panelroot::dataInt(data));
}
void BtnOnEnterZXTTop(UI*, void* data) {
    CTopUi::instance()->pressTab(CTopUi::type_ZXT, panelroot::dataInt(data));
}
void BtnOnEnterZORTop(UI*, void* data) {
    CTopUi::instance()->pressTab(CTopUi::type_ZOR, panelroot::dataInt(data));
}
void BtnOnEnterMountTop(UI*, void* data) {
    CTopUi::instance()->pressTab(CTopUi::type_Mount, panelroot::dataInt(data));
}
void BtnOnEnterMeiLiTop(UI*, void* data) {
    CTopUi::instance()->pressTab(CTopUi::type_MeiLi, panelroot::dataInt(data));
}
void BtnOnEnterShowUserInfo(UI* row, void* data) {
    // The data is the row's index in the list, while the widget is passed along for its tag, which
    // pressRow checks.
    CTopUi::instance()->pressRow(row, panelroot::dataInt(data));
}
void BtnOnEnterCloseTop(UI*, void*) {
    // Goes through show, so closing also clears the selection and hides the player menu.
    CTopUi::instance()->show(false);
}
void onBtnToLookRule(UI*, void*) {
    CTopUi::instance()->openRules();
}
void onBtnCloseRuleUI(UI*, void*) {
    CTopUi::instance()->closeRules();
}
void onBtnToShow(UI*, void*) {
    CShowUI::Instance()->ShowMainUI(true);
}
