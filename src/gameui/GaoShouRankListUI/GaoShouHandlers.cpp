// The master tournament's messages: the top lists, the bracket, the battle start question,
// the enrolment and map-entry results, the ready countdown and leaving the tournament.
#include "UI/UI/MessageTips.h"
#include "common/base/Log.h"
#include "gameui/GaoShouRankListUI/GaoShouDuiZhanBiaoUI.h"
#include "gameui/GaoShouRankListUI/GaoShouTopUi.h"
#include "gameui/ItemGetWayPanel.h"
#include "protocol/player.h"

namespace {}  // namespace

namespace pk {

void OnGS2U_MasterTop(GS2U_MasterTop* msg) {
    CGaoShouTopUi::instance()->OnGS2U_LoadTopGAOSHOUPlayer(msg);
}

// The message's content is not read: its arrival alone puts the question whether to enter the
// tournament map.
void OnGS2U_StartMasterBattle(GS2U_StartMasterBattle*) {
    CGaoShouDuiZhanBiaoUI::instance()->btnEnterDuiZhan();
}

void OnGS2U_MasterPlayerRelationList(GS2U_MasterPlayerRelationList* msg) {
    CGaoShouDuiZhanBiaoUI::instance()->OnGS2U_LoadGaoShouDuiZhanBiao(msg);
}

// Results -1 to -6 each have their own tip. Any other value is silent here, and no bracket state
// changes.
void OnGS2U_EnterMasterMap(GS2U_EnterMasterMap* msg) {
    if (!msg) return;
    switch (msg->result) {
        case -1:
            showTextTip(1294);
            break;
        case -2:
            showTextTip(1295);
            break;
        case -3:
            showTextTip(1296);
            break;
        case -4:
            showTextTip(1297);
            break;
        case -5:
            showTextTip(1298);
            break;
        case -6:
            showTextTip(1327);
            break;
        default:
            break;
    }
}

// Result 1 sets the enrolled flag, after which btnApplyDuiZhanMaster answers with a tip and no
// longer asks. The negative results only inform the player.
void OnGS2U_MasterErollResult(GS2U_MasterErollResult* msg) {
    if (!msg) return;
    Log::GetInstance()->info_out("Master tournament enrolment result=%d", static_cast<int>(msg->result));
    switch (msg->result) {
        case 1:
            showTextTip(887);
            CGaoShouDuiZhanBiaoUI::instance()->setIsApplySuccess(true);
            break;
        case -1:
            // The server's counterpart of the money check in answerApply: the same item panel and
            // the same tip, so the player sees one reaction whichever side finds the shortage.
            CItemGetWayPanel::instance()->show(5034, true);
            showTextTip(149);
            break;
        case -2:
            showTextTip(892);
            break;
        case -3:
            showTextTip(891);
            break;
        case -4:
            showTextTip(890);
            break;
        case -5:
            showTextTip(1291);
            break;
        case -6:
            showTextTip(1293);
            break;
        case -7:
            showTextTip(1292);
            break;
        default:
            break;
    }
}

// Each message overwrites the remaining time, so a later one corrects a countdown already running;
// 0 hides the ready panel.
void OnGS2U_MasterReadyRemainTimer(GS2U_MasterReadyRemainTimer* msg) {
    if (msg) CGaoShouDuiZhanBiaoUI::instance()->setRemainTime(msg->seconds);
}

// Only state 0 hides the battle button; any other state leaves it as it is.
void OnGS2U_LeaveMaster(GS2U_LeaveMaster* msg) {
    if (msg && msg->state == 0) CGaoShouDuiZhanBiaoUI::instance()->ShowBattleMainBtn(false);
}

}  // namespace pk
