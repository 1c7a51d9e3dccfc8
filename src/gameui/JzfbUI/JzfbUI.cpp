/*
 * Drives the panel where the hero may rest in two daily time windows to regain energy. Building it
 * loads the hidden layout, binds the buttons and subscribes to the event that redraws the finished
 * marks; unInit ends the subscription and forgets the root. Opening it runs Update for clock,
 * windows and prices, then JzfbState for the finished marks. A rest button checks a world flag and
 * the affordability found by the last Update, then sends a request; the server's result comes back
 * as a message box.
 */
#include "gameui/JzfbUI/JzfbUI.h"

#include <ctime>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/Session/Session.h"
#include "common/StaminaCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "protocol/player.h"

namespace {

using panelroot::child;

constexpr const char* kLayout = "player_jzfb.ui";

void box(int text) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(text), MessageBoxUI::kYesOnly);
}

// Both times are seconds since midnight: 45000 gives 45000 / 3600 = 12 and 1800 / 60 = 30, printed
// as 12:30. An open window is green, a closed one red.
std::string window(int start, int end, bool open) {
    return SafeFormat(open ? "<C=0,255,0>%02d:%02d-%02d:%02d</C>" : "<C=255,0,0>%02d:%02d-%02d:%02d</C>",
                      start / 3600, start % 3600 / 60, end / 3600, end % 3600 / 60);
}
}  // namespace

namespace {

// What the hero tells this panel (subscribed while it is built).
void onRestDoneChanged() {
    // The null test covers a change that arrives while there is no panel object.
    if (CJzfbUI* panel = CJzfbUI::existing()) panel->JzfbState();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CJzfbUI::init() {
    m_pRoot = UIManager::Instance()->loadUIOrNull(kLayout, false, 0);
    if (!m_pRoot) return;
    g_listening.add(heroEvents().restDoneChanged, &onRestDoneChanged);
    if (UI* b = child(m_pRoot, "btnDaJian1")) b->setEvent(TEventType_TouchEnded, &OnBtnDajian1, nullptr);
    if (UI* b = child(m_pRoot, "btnDaJian2")) b->setEvent(TEventType_TouchEnded, &OnBtnDajian2, nullptr);
    if (UI* b = child(m_pRoot, "CloseButton1")) b->setEvent(TEventType_TouchEnded, &OnBtnJzfbClose, nullptr);
    m_pRoot->setVisible(false);
    m_initialised = true;
}

void CJzfbUI::unInit() {
    // Unsubscribed first, so no hero event can reach the panel once its root is null.
    g_listening.clear();
    m_initialised = false;
    m_bShow = false;
    // The UI manager drops the panel with the in-game state.
    m_pRoot = nullptr;
}

void CJzfbUI::Show(bool show) {
    if (!m_pRoot) return;
    if (show) {
        m_pRoot->Top();
        // The contents are filled before setVisible, so a newly opened panel does not appear with
        // old values.
        Update();
        JzfbState();
        Log::GetInstance()->info_out("rest panel opened");
    }
    m_pRoot->setVisible(show);
    m_bShow = show;
}

void CJzfbUI::Update() {
    const std::time_t t = static_cast<std::time_t>(Session::get().serverTime());
    std::tm clock{};
    localtime_r(&t, &clock);
    // Seconds since midnight, the unit of the table's window times: 12:30:15 becomes 43200 + 1800
    // + 15 = 45015.
    const int now = clock.tm_hour * 3600 + clock.tm_min * 60 + clock.tm_sec;
    CHero* hero = currentHero();
    if (!hero) return;
    const JzfbData* row = CJzfbData::instance()->getJzfbData(hero->getLevel());
    if (!row) return;
    // Both ends of a window count as inside, and the first window wins if the two overlap. State 0
    // means that neither is open.
    if (row->start_time_one <= now && now <= row->over_time_one)
        m_nTimeState = 1;
    else if (row->start_time_two <= now && now <= row->over_time_two)
        m_nTimeState = 2;
    else
        m_nTimeState = 0;
    // Both prices are paid in the first window's currency.
    if (row->Buy_Type_one == 0 || row->Buy_Type_one == 1) {
        // Type 0 is paid from money and type 1 from gold. A balance that exactly equals a price is
        // enough.
        const int have = row->Buy_Type_one == 0 ? hero->getmoney() : hero->getgold();
        m_bIsGold1 = have >= row->Buy_Price_One;
        m_bIsGold2 = have >= row->Buy_Price_Two;
    }
    // The time state and the affordability flags above are worked out even without a root; only
    // the drawing needs one.
    if (!m_pRoot) return;
    panelroot::setText(m_pRoot, "curTime", SafeFormat("%02d:%02d", clock.tm_hour, clock.tm_min));
    if (UI* w = child(m_pRoot, "time1"))
        w->setText(window(row->start_time_one, row->over_time_one, m_nTimeState == 1));
    if (UI* w = child(m_pRoot, "time2"))
        w->setText(window(row->start_time_two, row->over_time_two, m_nTimeState == 2));
    if (UI* w = child(m_pRoot, "rePower1")) w->setText(row->retrieval_energy_one);
    if (UI* w = child(m_pRoot, "rePower2")) w->setText(row->retrieval_energy_two);
    if (UI* w = child(m_pRoot, "useCoin1"))
        w->setText(SafeFormat(m_bIsGold1 ? "<C=0,255,0>%d</C>" : "<C=255,0,0>%d</C>", row->Buy_Price_One));
    if (UI* w = child(m_pRoot, "useCoin2"))
        w->setText(SafeFormat(m_bIsGold2 ? "<C=0,255,0>%d</C>" : "<C=255,0,0>%d</C>", row->Buy_Price_Two));
}

void CJzfbUI::JzfbState() {
    const Variant* v = Variant::instance();
    // Cached in members, from which UpdateFinishState draws without reading the player's flags
    // again.
    m_nDone1 = v->getPlayerVariantFlag(39, 1);
    m_nDone2 = v->getPlayerVariantFlag(39, 2);
    UpdateFinishState();
}

void CJzfbUI::UpdateFinishState() {
    const int done[2] = {m_nDone1, m_nDone2};
    for (int i = 0; i < 2; ++i) {
        if (UI* mark = child(m_pRoot, SafeFormat("task_style%d", i + 1).c_str()))
            mark->setVisible(done[i] != 0);
        if (UI* button = child(m_pRoot, SafeFormat("btnDaJian%d", i + 1).c_str()))
            button->setVisible(done[i] == 0);
    }
}

bool CJzfbUI::GetIsTime() {
    m_nOpenFlag = Variant::instance()->getWorldVariantFlag(1, 10);
    return m_nOpenFlag != 0;
}

// The window index, 0 for the first and 1 for the second, goes to the server unchanged. A failed
// local check shows the same text as the matching server answer: 1478 as for result -3, 838 as for
// result -4.
void CJzfbUI::request(int which) {
    if (!GetIsTime()) return box(1478);
    if (!(which == 0 ? GetIsGold1() : GetIsGold2())) return box(838);
    pk::U2GS_JzfbDaJian out;
    out.window = which;
    out.Send();
}

void CJzfbUI::OnBtnDajian1(UI*, void*) {
    instance()->request(0);
}

void CJzfbUI::OnBtnDajian2(UI*, void*) {
    instance()->request(1);
}

void CJzfbUI::OnBtnJzfbClose(UI*, void*) {
    instance()->Show(false);
}

namespace pk {

void OnGS2U_JzfbState(GS2U_JzfbState*) {
    if (CJzfbUI* panel = CJzfbUI::existing()) panel->UpdateFinishState();
}

void OnGS2U_JzfbDaJianResult(GS2U_JzfbDaJianResult* msg) {
    CHero* hero = currentHero();
    if (!msg || !hero) return;
    Log::GetInstance()->info_out("rest result %d", msg->result);
    if (msg->result == 1 || msg->result == 2) {
        const JzfbData* row = CJzfbData::instance()->getJzfbData(hero->getLevel());
        // The amount is read from the table row of the hero's present level, and is 0 when that
        // level has no row.
        const int energy =
            row ? (msg->result == 1 ? row->retrieval_energy_one : row->retrieval_energy_two) : 0;
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(1479) + SafeFormat("%d", energy),
                                   MessageBoxUI::kYesOnly);
        return;
    }
    switch (msg->result) {
        case -3:
            return box(1478);
        case -4:
            return box(838);
        case -7:
            return box(1480);
        case -8:
            return box(1481);
        default:
            return box(1482);
    }
}

}  // namespace pk
