/*
 * Routes the server's open-server event replies to the shared COpenServerActiveCfg and to the
 * COpenServerActive window. State and ranking replies are stored in the config first and the
 * window is refreshed afterwards, because it reads its rows from there. Award replies only pick a
 * tip by result code, except that a ranking award also redraws the ranking.
 */
#include <string>

#include "UI/UI/MessageTips.h"
#include "common/OpenServerActiveCfg.h"
#include "common/base/Log.h"
#include "gameui/OpenServerActive/OpenServerActive.h"
#include "protocol/player.h"

namespace {}  // namespace

void pk::OnGS2U_OpenServiceActivites(pk::GS2U_OpenServiceActivites* msg) {
    if (!msg) return;
    COpenServerActiveCfg::Instance()->setServiceActivities(msg);
}

void pk::OnGS2U_RechargeRankResult(pk::GS2U_RechargeRankResult* msg) {
    if (!msg) return;
    COpenServerActiveCfg::Instance()->setRechargeRankInfo(msg);
    COpenServerActive::instance()->UpdateRechargeRank();
}

void pk::OnGS2U_ReturnKaiFuHuoDongData(pk::GS2U_ReturnKaiFuHuoDongData* msg) {
    if (!msg) return;
    COpenServerActiveCfg::Instance()->UpdataActiveStateInfo(msg);
    COpenServerActive* window = COpenServerActive::instance();
    window->openUI();
    if (window->getisOnShow())
        Log::GetInstance()->info_out("open-server events: window shown, group %d", window->getCurrectPanel());
}

void pk::OnGS2U_ReturnKFHDAward(pk::GS2U_ReturnKFHDAward* msg) {
    if (!msg) return;
    Log::GetInstance()->info_out("open-server events: award %d answered %d", msg->activityId,
                                 static_cast<int>(msg->result));
    static const struct {
        int code;
        int text;
    } kTips[] = {{1, 1395},  {-1, 2083}, {-2, 2084}, {-3, 2085}, {-4, 2086},
                 {-5, 2117}, {-6, 2118}, {-7, 1748}, {-8, 2119}};
    // Code 1 gives text 1395 and the listed negative codes give their own texts; a code outside
    // the table shows nothing.
    for (const auto& t : kTips)
        if (t.code == msg->result) showTextTip(t.text);
}

void pk::OnGS2U_ReturnChongBangData(pk::GS2U_ReturnChongBangData* msg) {
    COpenServerActive::object().setTopThreeVec(msg);
}

void pk::OnGS2U_getRechargeRankAwardResult(pk::GS2U_getRechargeRankAwardResult* msg) {
    if (!msg) return;
    // Subtracting a negative result counts upwards from the success text: -1 gives 3517, -2 gives
    // 3518.
    showTextTip(msg->result >= 0 ? 3516 : 3516 - msg->result);
    COpenServerActive::instance()->UpdateRechargeRank();
}
