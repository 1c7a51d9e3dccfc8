// The cross-server battlefield's messages: each status goes to the panel that shows it, the
// event codes become floating tips.
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "gameui/CrossServerSystem/CrossServerBattleUI.h"
#include "gameui/CrossServerSystem/CrossServerPanels.h"
#include "protocol/player.h"

namespace {}  // namespace

// The text of a battlefield event code, 0 for a code without one.
int crossWarTipText(int result) {
    switch (result) {
        case 2:
            return 3306;
        case 1:
            return 3307;
        case 0:
            return 3308;
        case -1:
            return 3309;
        case -2:
            return 3310;
        case -3:
            return 3311;
        case -4:
            return 3312;
        case -5:
            return 3318;
        case -6:
            return 3320;
        case -7:
            return 3393;
        case -8:
            return 3394;
        case -9:
            return 2916;
        default:
            return 0;
    }
}

namespace pk {

void OnGS2U_MatchState(GS2U_MatchState* msg) {
    CCrossServerBattleUI::instance()->updateMatchState(msg);
}

void OnGS2U_CrossWarInfo(GS2U_CrossWarInfo* msg) {
    CCrossServerResult::instance()->updateResult(msg);
}

void OnGS2U_PlayerCrossRankInfo(GS2U_PlayerCrossRankInfo* msg) {
    CCrossServerBattleUI::instance()->updateBattleInfo(msg);
}

void OnGS2U_Cross10SanRank(GS2U_Cross10SanRank* msg) {
    CCrossServerRankUI::instance()->updateRankInfo(msg);
}

void OnGS2U_CrossCoutiKill(GS2U_CrossCoutiKill* msg) {
    CCrossServerKill::instance()->updateKill(msg);
}

void OnGS2U_CrossTeamMemberInfo(GS2U_CrossTeamMemberInfo* msg) {
    CCrossServerTeam::instance()->updateTeamInfo(msg);
}

void OnGS2U_CrossWarPointInfo(GS2U_CrossWarPointInfo* msg) {
    CCrossServerScore::instance()->updateScore(msg);
}

void OnGS2U_CrossWarTips(GS2U_CrossWarTips* msg) {
    if (!msg) return;
    if (const int text = crossWarTipText(msg->type)) showTextTip(text);
}

// The pool text is a format from outside: the checked formatter takes the two numbers.
void OnGS2U_CrossPointXy(GS2U_CrossPointXy* msg) {
    if (!msg) return;
    MessageTips::instance()->showMessageTips(SafeFormat(CText::GetText(3313).c_str(), msg->x, msg->y));
}

}  // namespace pk
