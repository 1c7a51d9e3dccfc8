// The cross-server melee and boss messages: points, draws, the ranking and the prize go to the
// melee panels, the boss's time to its banner, and both entry answers become tips.
#include "UI/UI/MessageTips.h"
#include "gameui/CrossMelee/CrossMeleePanels.h"
#include "protocol/player.h"

namespace {
void tipOf(int result, const int (*table)[2], size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (table[i][0] == result) {
            showTextTip(table[i][1]);
            return;
        }
}
}  // namespace

void pk::OnGS2U_PlayerCrossWaterInfo(pk::GS2U_PlayerCrossWaterInfo* msg) {
    CCrossMeleeScore::instance()->updateScore(msg);
}

void pk::OnGS2U_PlayerCrossPointChanged(pk::GS2U_PlayerCrossPointChanged* msg) {
    CCrossMeleeScore::instance()->updatePlayerScore(msg);
}

void pk::OnGS2U_CrossRaffleTimes(pk::GS2U_CrossRaffleTimes* msg) {
    CCrossMeleeScore::instance()->updateMeleeScore(msg);
}

void pk::OnGS2U_CrossPointRankInfo(pk::GS2U_CrossPointRankInfo* msg) {
    CCrossMeleeRank::instance()->updateRankInfo(msg);
}

void pk::OnGS2U_CrossRaffleResult(pk::GS2U_CrossRaffleResult* msg) {
    CMeleeAwardResult::instance()->awardResultInfo(msg);
}

void pk::OnGS2U_CrossBossTime(pk::GS2U_CrossBossTime* msg) {
    CCrossBossTime::instance()->updateCrossBossTime(msg);
}

void pk::OnGS2U_enterCrossBossResulst(pk::GS2U_enterCrossBossResulst* msg) {
    static constexpr int kTips[][2] = {{-1, 3508}, {-2, 3509}, {-3, 3510}, {-4, 3511}};
    if (msg) tipOf(msg->result, kTips, 4);
}

void pk::OnGS2U_ResponseEnterMap(pk::GS2U_ResponseEnterMap* msg) {
    static constexpr int kTips[][2] = {{-1, 3538}, {-2, 3539}, {-3, 3542}, {-4, 1968}};
    if (msg) tipOf(msg->result, kTips, 4);
}
