#pragma once
// The growth guide window (CGrowUpUI). So far only its handler of the server's growth-point
// exchange flags (1415), kept in CVitalityConvertCfg; the window comes with its feature.

#include "protocol/player_fwd.h"

namespace pk {
void OnGS2U_ReturnGrowPointAward(GS2U_ReturnGrowPointAward* msg);
}  // namespace pk
