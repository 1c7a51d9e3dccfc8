// The quick team of the team-dungeon page: applying, cancelling, the server's answers and the
// three-minute wait with its keep-waiting question.
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/GetEquipWayUI.h"
#include "gameui/HotActiveTip/HotActiveTip.h"
#include "protocol/team.h"

namespace {

constexpr const char* kBase = "Daily_Base.ui";

constexpr auto tip = &showTextTip;

UI* base() {
    return UIManager::Instance()->findUI(kBase);
}

// The map is remembered at once, before the server answers, because the countdown line and the
// keep-waiting question both take the dungeon's name from it.
void apply(int mapId) {
    pk::U2GS_applyForFastTeam req;
    req.mapDataId = mapId;
    req.Send();
    if (CDailyUI* daily = CDailyUI::existing()) daily->setQuickTeamMap(mapId);
}

// Only sends the request. The waiting flag and the buttons change when the server confirms in
// cancelQuickTeamResult.
void cancel() {
    pk::U2GS_cancelFastTeam req;
    req.Send();
}

// The tip of each application result; 0: none.
int applyText(int code) {
    static constexpr int kTexts[][2] = {{1, 2287},   {2, 2288},   {4, 2289},  {5, 2290},  {6, 2291},
                                        {14, 2424},  {-1, 2420},  {-4, 2421}, {-5, 2422}, {-8, 2423},
                                        {-15, 2425}, {-20, 2426}, {10, 2293}, {11, 2295}};
    for (const auto& row : kTexts)
        if (row[0] == code) return row[1];
    return 0;
}

}  // namespace

// Uses the same refusal check as entering alone, so a dungeon that cannot be entered cannot be
// queued for either. The tips and the equipment guide close only after the request is sent.
void CDailyUI::onQuickJoinTeam(UI*, void*) {
    CHero* hero = currentHero();
    CDailyUI* daily = CDailyUI::existing();
    const MapSettingData* row =
        daily ? MapSettingCfg::instance()->getMapSettingCfgData(daily->getSelectedCopyMap()) : nullptr;
    if (!hero || !row) return;
    if (dungeonEntryRefused(*row, hero)) return;
    apply(row->id);
    OnEquipTipsCloseUp(nullptr, nullptr);
    if (CGetEquipWayUI* way = CGetEquipWayUI::existing()) way->close();
}

void CDailyUI::onCancelJoinTeam(UI*, void*) {
    cancel();
}

// Sets the flags before the page is checked, so the state is right even when the window is closed
// or on another page. Only the buttons and the new tips entry depend on the team page.
void CDailyUI::setIsInQuickTeam(bool flag) {
    CHotActiveTip* tips = CHotActiveTip::instance();
    tips->clearQuackTeam();
    m_isInQuickTeam = flag;
    // A new wait may ask its question once; an ended wait counts as already asked.
    m_quickTeamPrompted = !flag;
    UI* root = base();
    if (!root || getCurPanel() != PANEL_TEAM_DUNGEON) return;
    if (UI* b = root->findUI("Team")) b->setVisible(!flag);
    if (UI* b = root->findUI("Cancel")) b->setVisible(flag);
    // The tips list carries the wait only when it starts or ends on the team page.
    tips->setQuackTeam(flag);
}

void CDailyUI::quickTeamResult(const pk::GS2U_applyForFastTeamResult* msg) {
    if (!msg) return;
    // 10 starts a wait with a full countdown and 11 ends it. Other codes leave the wait as it is
    // and only show their tip.
    if (msg->result == 10) {
        m_quickTeamCountdown = kQuickTeamSeconds;
        setIsInQuickTeam(true);
    } else if (msg->result == 11) {
        setIsInQuickTeam(false);
    }
    if (const int text = applyText(msg->result)) tip(text);
}

void CDailyUI::cancelQuickTeamResult(const pk::GS2U_cancelFastTeamResult* msg) {
    // 7 is the one result that ends the wait; with others the flag, the countdown and the buttons
    // stay.
    if (!msg || msg->result != 7) return;
    setIsInQuickTeam(false);
    tip(2292);
}

// Moves through three states: counting down, asking once when time is up, then idle until a new
// result comes. It must be called regularly with the seconds passed, as check_notify does.
void CDailyUI::updateQuickTeam(float dt) {
    UI* root = base();
    UI* line = panelroot::child(root, "null1");
    if (m_quickTeamCountdown > 0.f && m_isInQuickTeam) {
        m_quickTeamCountdown -= dt;
        const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(m_quickTeamMap);
        if (line && row) {
            // The last step can take the countdown below zero, so it is held at 0 for display.
            // 125.7 seconds become 125 and are shown as 2 and 5.
            const int whole = m_quickTeamCountdown > 0.f ? static_cast<int>(m_quickTeamCountdown) : 0;
            line->setText(
                SafeFormat(CText::GetText(2294).c_str(), row->name.c_str(), whole / 60, whole % 60));
        }
        return;
    }
    if (line) line->setText("");
    // Reached when the countdown is used up or no wait runs. The prompted flag is set before the
    // box opens, so later calls do not open it again. The wait itself stays on until the server
    // ends it.
    if (!m_isInQuickTeam || m_quickTeamPrompted) return;
    m_quickTeamCountdown = 0.f;
    m_quickTeamPrompted = true;
    if (const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(m_quickTeamMap))
        MessageBoxUI::UIMessageBox(CText::GetText(36),
                                   SafeFormat(CText::GetText(2419).c_str(), row->name.c_str()),
                                   MessageBoxUI::kYesNo, &CDailyUI::MsgBoxContinueTeam, nullptr,
                                   panelroot::intData(m_quickTeamMap), 34);
}

// Yes leaves the old queue before applying again, in that order, so the cancel cannot remove the
// new application. No only leaves; another answer sends nothing and the wait goes on.
void CDailyUI::MsgBoxContinueTeam(enMSG answer, void*, void* map) {
    if (answer == enMSG_Yes) {
        cancel();
        apply(panelroot::dataInt(map));
    } else if (answer == enMSG_No) {
        cancel();
    }
}

// Clears the local state only: no request is sent and no button changes. With the waiting flag
// off, updateQuickTeam does not ask, although the prompted flag is false.
void CDailyUI::resetQuickTeam() {
    m_isInQuickTeam = false;
    m_quickTeamCountdown = 0.f;
    m_quickTeamPrompted = false;
    m_quickTeamMap = 0;
}

void pk::OnGS2U_applyForFastTeamResult(pk::GS2U_applyForFastTeamResult* msg) {
    CDailyUI::instance()->quickTeamResult(msg);
}

void pk::OnGS2U_cancelFastTeamResult(pk::GS2U_cancelFastTeamResult* msg) {
    CDailyUI::instance()->cancelQuickTeamResult(msg);
}
