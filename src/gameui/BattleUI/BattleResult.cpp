// The camp battlefield's result list: fifty rows over the member list, sorted by the column
// the player taps, with the close and leave buttons.
#include <algorithm>
#include <vector>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/MotionModule.h"
#include "gameui/BattleUI/BattleUI.h"
#include "protocol/player.h"

namespace {

constexpr const char* kResultFile = "Rank_Battle.ui";
constexpr int kRowW = 695, kRowH = 42, kRowX = 5, kRowTop = 210, kRowStep = 45;

using panelroot::bindTouch;

// Receives the answer to the question onResultLeaveBattleBtnUP asks; anything but Yes leaves the
// battle and the list as they are.
void onLeaveAsk(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CBattleUI::instance()->leaveBattle();
}

}  // namespace

// This and the four comparisons below use a strict >, which std::list::sort needs: with >= two
// equal members would each count as ahead of the other, and ties would lose their order.
bool compare_playerID(const BattleMember& a, const BattleMember& b) {
    return a.playerId > b.playerId;
}
bool compare_Camp(const BattleMember& a, const BattleMember& b) {
    return a.camp > b.camp;
}
bool compare_Kill(const BattleMember& a, const BattleMember& b) {
    return a.kills > b.kills;
}
bool compare_beenKiil(const BattleMember& a, const BattleMember& b) {
    return a.deaths > b.deaths;
}
bool compare_Damage(const BattleMember& a, const BattleMember& b) {
    return a.damage > b.damage;
}

// Call this before touching m_rows or m_highlight. They are plain pointers to widgets under the
// root, so once the UI manager no longer holds it they would point at destroyed widgets.
UI* CBattleUI::resultRoot() {
    if (m_resultRoot && !panelroot::held(m_resultRoot, kResultFile)) {
        // The list's rows went with their root.
        m_highlight = nullptr;
        for (UI*& r : m_rows) r = nullptr;
    }
    return m_resultRoot;
}

// Null for an index outside 0..49, for a lost root and for a row whose layout did not load, so
// callers have to test the result.
UI* CBattleUI::row(int i) {
    return i >= 0 && i < kRows && resultRoot() ? m_rows[i] : nullptr;
}

UI* CBattleUI::highlight() {
    return resultRoot() ? m_highlight : nullptr;
}

// Runs from init right after m_resultRoot is loaded, hence the direct use of the pointer. Without
// a "List" widget the rows and the mark stay null, but the titles and buttons are still bound.
void CBattleUI::buildResultList() {
    m_resultRoot->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_resultRoot, 2, false);
    if (auto* list = dynamic_cast<UIScrollView*>(m_resultRoot->findUI("List"))) {
        UIData rec;
        rec.type = UIType_Plain;
        rec.name = "highlight";
        rec.width = 690;
        rec.height = 45;
        if ((m_highlight = rec.createUI())) {
            m_highlight->setSize(690, 45);
            m_highlight->setPosition(0, 0);
            // The mark is laid over a row, so it must let touches through to the row's own "check"
            // widget.
            m_highlight->setIgnoreTouch(true);
            m_highlight->setImage("TargetLock.png", false);
            m_highlight->setVisible(false);
            list->addChild(m_highlight);
        }
        list->SetScrollType(ScrollViewType_Vertical);
        for (int i = 0; i < kRows; ++i) {
            UI* r = list->loadChild("Rank_BattleList.ui");
            // The slot stays null and its place in the list stays empty; UpdateResultUI skips it.
            if (!r) continue;
            r->setSize(kRowW, kRowH);
            // Rows run downwards: row 0 sits at y 210, row 1 at 165 and row 49 at 210 - 45 * 49 =
            // -1995. A height of 42 in steps of 45 leaves a gap of 3.
            r->setPosition(kRowX, kRowTop - kRowStep * i);
            m_rows[i] = r;
        }
    }
    bindTouch(m_resultRoot, "titleName", &onNameTitleUP);
    bindTouch(m_resultRoot, "titleCamp", &onCampTitleUP);
    bindTouch(m_resultRoot, "titleSkill", &onSkillTitleUP);
    bindTouch(m_resultRoot, "titleDead", &onDeadTitleUP);
    bindTouch(m_resultRoot, "titleDamage", &onDamageTitleUP);
    bindTouch(m_resultRoot, "CloseButton1", &onResultCloseBtnUP);
    bindTouch(m_resultRoot, "Button11", &onResultLeaveBattleBtnUP);
}

void CBattleUI::OnBattleResultList(pk::BattleResultList* msg) {
    // Ends the wait that OnBattleBtnCheck opened with its request; done first, so an empty or null
    // answer ends it too.
    CWaitingUI::instance()->Close();
    // Each answer replaces the whole list. A null message therefore opens the window with no row
    // visible, and the members stand in the server's order until a title is tapped.
    members.clear();
    if (msg) {
        for (const pk::battleResult& r : msg->results) {
            BattleMember m;
            m.playerId = r.playerId;
            m.name = r.playerName;
            m.camp = r.side;
            m.kills = static_cast<int16_t>(r.kills);
            m.deaths = static_cast<int16_t>(r.deaths);
            m.damage = r.damage;
            m.extra = r.extra;
            members.push_back(m);
        }
    }
    Log::GetInstance()->info_out("camp battle result list %zu", members.size());
    UpdateResultUI();
    ShowResultUI(true);
}

// Draws the first 50 members in list order. Further ones stay in the list undrawn, and since
// sorting covers them too, another column can bring them into view.
void CBattleUI::UpdateResultUI() {
    if (!resultRoot()) return;
    auto it = members.begin();
    for (int i = 0; i < kRows; ++i) {
        UI* r = m_rows[i];
        // Skipped before the iterator moves on, so a missing row costs no member: the next
        // existing row shows it.
        if (!r) continue;
        if (it == members.end()) {
            // Rows past the last member would otherwise keep the text of an earlier, longer list.
            r->setVisible(false);
            continue;
        }
        const BattleMember& m = *it++;
        r->setVisible(true);
        const int style = m.camp == 0 ? 14 : 13;
        // The name is text a player chose and goes inside markup, so it is escaped; a "<" in it
        // would otherwise be read as a tag.
        r->SetSubValue("PlayerName", SafeFormat("<O=%d>%s</O>", style, StringUtil::escapeRichText(m.name)));
        r->SetSubValue("Camp", SafeFormat("<O=%d>%s</O>", style, CText::GetText(m.camp == 0 ? 235 : 236)));
        r->SetSubValue("Killer", SafeFormat("<O=%d>%d</O>", style, m.kills));
        r->SetSubValue("Dead", SafeFormat("<O=%d>%d</O>", style, m.deaths));
        r->SetSubValue("DamageRe", SafeFormat("<O=%d>%d</O>", style, m.damage));
        if (UI* check = r->findUI("check")) {
            check->setParam64(m.playerId);
            // The row travels as the event's data and comes back in OnResultUIMemberCheck.
            check->setEvent(TEventType_TouchEnded, &OnResultUIMemberCheck, r);
        }
    }
}

void CBattleUI::ShowResultUI(bool show) {
    UI* root = resultRoot();
    if (!root) return;
    if (show)
        CMainUIOpenCloseHandle::instance()->OpenUI(root);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(root);
}

// Successive taps combine: sorting by damage and then by camp leaves each camp's members ordered
// by damage.
void CBattleUI::sortBy(bool (*greater)(const BattleMember&, const BattleMember&)) {
    // std::list::sort is stable: equal members keep their order.
    members.sort(greater);
    UpdateResultUI();
}

void CBattleUI::highlightRow(UI* r) {
    UI* mark = highlight();
    if (!mark || !r) return;
    mark->setVisible(true);
    mark->setPosition(r->getPosition());
}

// Tells the server, hides the list and halts the hero on the client. The battle's state is not
// changed here, and with no hero at hand only the halt is skipped.
void CBattleUI::leaveBattle() {
    pk::U2GS_LeaveBattleScene leave;
    leave.reserved = 0;
    leave.Send();
    ShowResultUI(false);
    ActorManager* actors = ActorManager::current();
    if (auto* hero = actors ? dynamic_cast<Charactor*>(actors->GetHero()) : nullptr)
        if (RoutingModule* routing = hero->GetRoutingModule()) routing->ClientStopMove();
}

void onNameTitleUP(UI*, void*) {
    CBattleUI::instance()->sortBy(&compare_playerID);
}
void onCampTitleUP(UI*, void*) {
    CBattleUI::instance()->sortBy(&compare_Camp);
}
void onSkillTitleUP(UI*, void*) {
    CBattleUI::instance()->sortBy(&compare_Kill);
}
void onDeadTitleUP(UI*, void*) {
    CBattleUI::instance()->sortBy(&compare_beenKiil);
}
void onDamageTitleUP(UI*, void*) {
    CBattleUI::instance()->sortBy(&compare_Damage);
}

// During the fight this only puts the list away; once the battle has ended, closing the list also
// means leaving.
void onResultCloseBtnUP(UI*, void*) {
    CBattleUI* ui = CBattleUI::instance();
    ui->ShowResultUI(false);
    if (ui->getState() == CBattleUI::BATTLE_STATE_END) ui->leaveBattle();
}

// After the end there is nothing left to lose, so it leaves at once; in any other state the player
// is asked first.
void onResultLeaveBattleBtnUP(UI*, void*) {
    CBattleUI* ui = CBattleUI::instance();
    if (ui->getState() == CBattleUI::BATTLE_STATE_END) {
        ui->leaveBattle();
        return;
    }
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(886), MessageBoxUI::kYesNo, &onLeaveAsk,
                               nullptr, nullptr, 34);
}

void OnResultUIMemberCheck(UI*, void* data) {
    CBattleUI::instance()->highlightRow(static_cast<UI*>(data));
}
