#include "gameui/OpenServerActive.h"

#include "common/OpenServerActiveCfg.h"

// The message passes to the table by pointer: the forward header is all this file needs.
void pk::OnGS2U_OpenServiceActivites(pk::GS2U_OpenServiceActivites* msg) {
    COpenServerActiveCfg::Instance()->setServiceActivities(msg);
}

void pk::OnGS2U_RechargeRankResult(pk::GS2U_RechargeRankResult* msg) {
    if (!msg) return;
    COpenServerActiveCfg::Instance()->setRechargeRankInfo(msg);
    // The open-server event panel refreshes its ranking page here once it exists.
}
