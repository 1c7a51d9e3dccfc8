#pragma once
// The daily sign-in page of the welfare centre (CDailySignUI). So far only its handler of the
// server's sign-in configuration (946): the rewards go into CSignCfg, then the player's sign-in
// state is asked for (947). The page comes with its feature.

#include "protocol/player_fwd.h"

namespace pk {
void OnGS2U_GetSigninConfig(GS2U_GetSigninConfig* msg);
}  // namespace pk
