#pragma once
// The open-server events window (COpenServerActive). So far only its message handlers: the
// server's activity values (1533) and recharge ranking (1727) go into COpenServerActiveCfg,
// which the window reads; the window itself comes with its feature.

#include "protocol/player_fwd.h"

namespace pk {
void OnGS2U_OpenServiceActivites(GS2U_OpenServiceActivites* msg);
void OnGS2U_RechargeRankResult(GS2U_RechargeRankResult* msg);
}  // namespace pk
