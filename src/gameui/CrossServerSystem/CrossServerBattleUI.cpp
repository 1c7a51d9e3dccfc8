/*
 * Runs the cross-server battlefield window. The buttons send requests or open other views, and the
 * server's answers arrive in updateBattleInfo and updateMatchState, which store the new state and
 * then call updateUI to redraw. The open switch, the match state and the rank together decide
 * which pages and buttons are visible, so they must be set before that call. While a match is
 * being sought, update counts the seconds on the match page. The image pack is held from init or
 * opening until the window is hidden or torn down.
 */
#include "gameui/CrossServerSystem/CrossServerBattleUI.h"

#include <ctime>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/ActiVariant.h"
#include "common/CText.h"
#include "common/CrossServerCfg.h"
#include "common/Session/Session.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/CrossServerSystem/CrossServerPanels.h"
#include "gameui/HelpDesc.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Shop/Shop.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

namespace {

using panelroot::child;

constexpr const char* kPack = "Origin/wen/smtbmap.wen";

using panelroot::setShown;

// Compares before writing, so the frequent redraws do not set a text that is already there.
void text(UI* parent, const char* name, const std::string& s) {
    if (UI* w = child(parent, name); w && w->getText() != s) w->setText(s);
}

// Page 1 is requested when the window opens, pages 2 and 3 by the buttons of the two rankings.
void sendUiRequest(int kind) {
    pk::U2GS_MatchCrossUI ask;
    ask.page = kind;
    ask.Send();
}

// The same message serves both to start matching and to enter a battle that was found.
void sendMatch() {
    pk::U2GS_MatchCrossWar ask;
    ask.Send();
}

void onBattleMatch(UI*, void*) {
    sendMatch();
}

// Only asks to leave. The match state stays at 1 and the timer runs on until the server's next
// match state arrives.
void MsgStopMatch(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_LeaveMatchCrossWar ask;
    ask.Send();
}

void onStopMatch(UI*, void*) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3277), MessageBoxUI::kYesNo, &MsgStopMatch,
                               nullptr, nullptr, 34);
}

void onEnterBattle(UI*, void*) {
    sendMatch();
    CCrossServerBattleUI::instance()->show(false);
}

// Yes takes the same path as button_34. After No the state is still 2, so that button remains as a
// second way in.
void MsgEnterBattle(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) onEnterBattle(nullptr, nullptr);
}

void onShowShop(UI*, void*) {
    CShop::instance()->ShowShopUI(true);
    CShop::instance()->SwichTabelPage(ShopTagPagType_CrossServer);
}

// Kind 1 is the daily reward and kind 2 the weekly one. The buttons do not change here but at the
// next updateUI, which reads the claim flags again.
void sendAward(int kind) {
    pk::U2GS_GetCrossAward ask;
    ask.awardType = kind;
    ask.Send();
}

void onAwardWeekly(UI*, void*) {
    sendAward(2);
}

void onAwardDaily(UI*, void*) {
    sendAward(1);
}

void onDanGrade(UI*, void*) {
    sendUiRequest(2);
    CCrossServerRankUI::instance()->show(true, 1);
}

void onTopGrade(UI*, void*) {
    sendUiRequest(3);
    CCrossServerRankUI::instance()->show(true, 0);
}

void onCloseCrossServerBattleUI(UI*, void*) {
    CCrossServerBattleUI::instance()->show(false);
}

// Previews another grade's rewards without touching m_grade; the next updateBattleInfo returns the
// list to the hero's own grade.
void onShowAward(UI*, void* data) {
    CCrossServerBattleUI::instance()->showDanAward(panelroot::dataInt(data));
}

using panelroot::bindTouch;

int serverHour() {
    const time_t now = static_cast<time_t>(Session::get().serverTime());
    tm local{};
    localtime_r(&now, &local);
    return local.tm_hour;
}

}  // namespace

// The height is what showDanAward stacks the rows by. It is taken from the inner panel when there
// is one, otherwise from the whole layout.
void CDanAwardItem::init() {
    m_root = ::getUI("KFZC_MainList3.ui");
    if (!m_root) return;
    UI* panel = child(m_root, "panel_21");
    m_height = panel ? panel->getHeight() : m_root->getHeight();
}

void CDanAwardItem::setData(int index, const CrossServerAreaData* area) {
    // The index is stored even without a layout, because showDanAward later uses it to find the
    // row's data again.
    m_index = index;
    if (!m_root || !area) return;
    text(m_root, "null15", std::to_string(area->itemNum));
    text(m_root, "null17", std::to_string(area->tokenNum));
    // An interval of a single rank is shown as one number: 1 to 1 gives "1", while 4 to 10 gives
    // "4-10".
    text(m_root, "null14",
         area->Intervalsta == area->Intervalend ? SafeFormat("%d", area->Intervalsta)
                                                : SafeFormat("%d-%d", area->Intervalsta, area->Intervalend));
}

// The window owns its row objects. unInit empties the list after deleting them, so they are not
// deleted twice.
CCrossServerBattleUI::~CCrossServerBattleUI() {
    for (CDanAwardItem* row : m_rows) delete row;
}

void CCrossServerBattleUI::init() {
    // m_packHeld keeps loads and unloads of the pack paired, however often init, show and unInit
    // follow one another.
    if (!m_packHeld) ImageCenter::instance()->LoadResource(kPack);
    m_packHeld = true;
    m_root = UIManager::Instance()->loadUIOrNull("KFZC_Main.ui", true, 0);
    if (m_root) {
        m_root->setMonopolizeTouch(true);
        m_info = m_root->loadChild("KFZC_MainList1.ui");
        m_match = m_root->loadChild("KFZC_MainList2.ui");
        if (UI* help = child(m_root, "button_35")) {
            help->setTag(3261);
            help->setEvent(TEventType_TouchEnded, &SetHelpDesc, nullptr);
        }
        bindTouch(m_root, "button_32", onBattleMatch);
        bindTouch(m_root, "button_33", onStopMatch);
        bindTouch(m_root, "button_34", onEnterBattle);
        bindTouch(m_root, "LJbutton_53", onShowShop);
        bindTouch(m_root, "LJbutton_43", onAwardWeekly);
        bindTouch(m_root, "LJbutton_44", onAwardDaily);
        bindTouch(m_root, "PMbutton_51", onDanGrade);
        bindTouch(m_root, "PMbutton_52", onTopGrade);
        bindTouch(m_root, "CloseButton1", onCloseCrossServerBattleUI);
        // The grade is followed by a fixed 1 in the widget name: grade 3 is Kfzc_Dw31 and carries
        // 3 as its data.
        for (int n = 1; n <= 5; ++n)
            bindTouch(m_root, SafeFormat("Kfzc_Dw%d1", n).c_str(), onShowAward, panelroot::intData(n));
        m_list = dynamic_cast<UIScrollView*>(child(m_root, "null1"));
        if (m_list) m_list->SetScrollType(4);
        m_root->setVisible(false);
    }
    // The state is reset even when the layout failed to load, so nothing from an earlier run
    // survives.
    m_open = false;
    m_matchState = 0;
    m_matchTime = 0.f;
    m_grade = 0;
    m_rank = 0;
    m_shownSeconds = -1;
    m_initialised = true;
    // Must come after m_list is set, since the first call builds the rows. Grade 5 is only the
    // starting view; m_grade stays 0 until the hero's standing arrives.
    showDanAward(5);
}

void CCrossServerBattleUI::unInit() {
    if (m_packHeld) ImageCenter::instance()->UnLoadResource(kPack);
    m_packHeld = false;
    for (CDanAwardItem* row : m_rows) delete row;
    m_rows.clear();
    m_initialised = false;
    m_root = m_info = m_match = nullptr;
    m_list = nullptr;
}

bool CCrossServerBattleUI::isShow() const {
    return m_root && m_root->isVisible();
}

// Hiding also gives the image pack back. Opening takes it again, asks the server for the current
// standing and draws at once from the stored values, so the window is filled before the answer
// comes.
void CCrossServerBattleUI::show(bool show) {
    if (!m_root) return;
    m_root->setVisible(show);
    if (!show) {
        if (m_packHeld) ImageCenter::instance()->UnLoadResource(kPack);
        m_packHeld = false;
        return;
    }
    if (!m_packHeld) ImageCenter::instance()->LoadResource(kPack);
    m_packHeld = true;
    sendUiRequest(1);
    updateUI();
}

void CCrossServerBattleUI::setIsCrossServerOpen(bool open) {
    m_open = open;
    CIconRemindPage* icons = CIconRemindPage::instance();
    // The icon is added only if it is not there yet and the player is not already looking at the
    // window.
    if (open && !icons->isHaveIcon(Icon_CrossServerBattle) && !isShow())
        icons->addIcon(Icon_CrossServerBattle, nullptr);
    updateUI();
}

void CCrossServerBattleUI::followOpenSwitch() {
    CHero* hero = currentHero();
    // At level 79 or below the switch is left as it is rather than closed, and the window's
    // instance is not touched.
    if (!hero || hero->getLevel() <= 79) return;
    instance()->setIsCrossServerOpen(Variant::instance()->getWorldVariantFlag(1, 23) != 0);
}

void CCrossServerBattleUI::updateBattleInfo(pk::GS2U_PlayerCrossRankInfo* msg) {
    if (!msg) return;
    CKuaFuZhanChangCfg* cfg = CKuaFuZhanChangCfg::instance();
    CHero* hero = currentHero();
    // Holding the top title counts as grade 5 whatever the points. Otherwise the points choose the
    // grade, and if no row matches, the previous grade is kept.
    if (hero && hero->isHaveTitle(kTopTitle)) {
        m_grade = 5;
    } else if (const KuaFuZhanChangData* row = cfg->getKuaFuDataByScore(msg->points)) {
        m_grade = row->Duan_id;
    }
    text(m_info, "JF2", std::to_string(msg->points));
    text(m_info, "PM2", std::to_string(msg->rank));
    // The grade names are consecutive texts, 3272 for grade 1 up to 3276 for grade 5; any other
    // grade leaves the label blank.
    text(m_info, "DW2", m_grade >= 1 && m_grade <= 5 ? CText::GetText(3271 + m_grade) : std::string());
    std::string next;
    // Shows the points still missing for the next grade: with 950 points and a threshold of 1200
    // it is 250, and never below 0. Grade 5 has no next grade, so its label is blank.
    if (m_grade <= 4) {
        if (const KuaFuZhanChangData* up = cfg->getKuaFuZhanChangCfgData(m_grade + 1))
            next = std::to_string(std::max(0, up->Duan_integral1 - msg->points));
    }
    text(m_info, "NextJF2", next);
    const CrossServerAreaData* area = cfg->getKuaFuAreaData(msg->area, msg->rank);
    text(m_info, "YLNum", area ? std::to_string(area->itemNum) : std::string());
    text(m_info, "baoxiangNum", area ? std::to_string(area->tokenNum) : std::string());
    showDanAward(m_grade);
    // Stored before updateUI, which offers the reward claims only from rank 1 upwards.
    m_rank = msg->rank;
    updateUI();
}

void CCrossServerBattleUI::updateMatchState(pk::GS2U_MatchState* msg) {
    if (!msg) return;
    switch (msg->state) {
        case 1:
            m_matchState = 1;
            MessageTips::instance()->showMessageTips(CText::GetText(3278));
            break;
        case 2:
            m_matchState = 2;
            MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3297), MessageBoxUI::kYesNo,
                                       &MsgEnterBattle, nullptr, nullptr, 34);
            break;
        case 0:
            m_matchState = 0;
            break;
        default:
            break;
    }
    // Every match message restarts the clock, and -1 equals no real second, so the first frame of
    // a new search writes the label.
    m_matchTime = 0.f;
    m_shownSeconds = -1;
    updateUI();
}

void CCrossServerBattleUI::updateUI() {
    if (!m_root) return;
    struct Look {
        bool info, match, b31, b32, b33, b34;
    };
    // Stays null for a state outside 0 to 2, which setMatchState does not prevent. The pages and
    // buttons then keep their present look, and kLooks is not read out of bounds.
    const Look* look = nullptr;
    static constexpr Look kClosed{true, false, true, false, false, false};
    // Indexed by match state: 0 shows the info page with button_32, 1 the match page with
    // button_33, 2 the info page with button_34.
    static constexpr Look kLooks[3] = {{true, false, false, true, false, false},
                                       {false, true, false, false, true, false},
                                       {true, false, false, false, false, true}};
    if (!m_open)
        look = &kClosed;
    else if (m_matchState >= 0 && m_matchState <= 2)
        look = &kLooks[m_matchState];
    if (look) {
        if (m_info) m_info->setVisible(look->info);
        if (m_match) m_match->setVisible(look->match);
        setShown(m_root, "button_31", look->b31);
        setShown(m_root, "button_32", look->b32);
        setShown(m_root, "button_33", look->b33);
        setShown(m_root, "button_34", look->b34);
    }
    text(m_info, "null11", CText::GetText(m_open ? 3299 : 3300));
    const bool hours = isClaimHour(serverHour());
    CActiVariant& act = CActiVariant::instance();
    // A flag of 0 means the reward is not yet claimed. Each claim button has a counterpart shown
    // in its place, so one of the two is always the visible one. The hour is read only here, so
    // the buttons follow it at the next redraw.
    const bool weekly = act.getActVariantFlag(19, 14) == 0 && m_rank >= 1 && hours;
    const bool daily = act.getActVariantFlag(19, 13) == 0 && m_rank >= 1 && hours;
    setShown(m_root, "LJbutton_43", weekly);
    setShown(m_root, "LJbutton_41", !weekly);
    setShown(m_root, "LJbutton_44", daily);
    setShown(m_root, "LJbutton_42", !daily);
}

void CCrossServerBattleUI::update(float dt) {
    if (!m_open || m_matchState != 1) {
        m_matchTime = 0.f;
        return;
    }
    m_matchTime += dt;
    const int seconds = static_cast<int>(m_matchTime);
    // The label changes once a second, not every frame: 125.4 seconds is written once with 2 and
    // 5.
    if (seconds == m_shownSeconds) return;
    m_shownSeconds = seconds;
    text(m_match, "null3", SafeFormat(CText::GetText(3288).c_str(), seconds / 60, seconds % 60));
}

void CCrossServerBattleUI::showDanAward(int grade) {
    const KuaFuZhanChangData* row = CKuaFuZhanChangCfg::instance()->getKuaFuZhanChangCfgData(grade);
    // A grade without a configuration row leaves both the list and the grade mark as they were.
    if (!row) return;
    // With five rows in place only their contents are replaced, each by its stored index; any
    // other count rebuilds the list.
    if (m_rows.size() == 5) {
        for (CDanAwardItem* item : m_rows) {
            const int i = item->getIndex();
            if (i >= 0 && i < static_cast<int>(row->areas.size())) item->setData(i, &row->areas[i]);
        }
    } else if (m_list) {
        for (CDanAwardItem* item : m_rows) delete item;
        m_rows.clear();
        m_list->removeAllChildrenWithCleanup(true);
        m_list->resetStartPos();
        const int listHeight = m_list->getHeight();
        for (size_t i = 0; i < row->areas.size(); ++i) {
            auto* item = new CDanAwardItem();
            item->init();
            item->setData(static_cast<int>(i), &row->areas[i]);
            if (UI* r = item->getRoot()) {
                const int h = item->height();
                // Rows are stacked from the top edge with a gap of 2: in a list 400 high with rows
                // of 60, the first sits at 332 and the second at 270.
                r->setPosition(2, listHeight - (h + 2) * static_cast<int>(i) - h - 8);
                m_list->addChild(r);
            }
            // A row whose layout failed to load is kept too, so the number of rows still equals
            // the number of areas.
            m_rows.push_back(item);
        }
    }
    for (int n = 1; n <= 5; ++n) setShown(m_root, SafeFormat("Kfzc_Dwxz%d", n).c_str(), n == grade);
}

void CCrossServerBattleUI::listenToModels() {
    // World variable 1 holds the battlefield's switch.
    worldlife::listening().add(heroEvents().worldVariableChanged, [](int index) {
        if (index == 1) CCrossServerBattleUI::followOpenSwitch();
    });
}
