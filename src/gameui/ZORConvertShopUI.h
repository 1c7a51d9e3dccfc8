#pragma once
// The exchange shop window (CZORConvertShopUI). So far only its handler of the server's
// word-collection offers (1668), kept in CZORConvertShopCfg; the window comes with its feature.

#include "protocol/player_fwd.h"

namespace pk {
void OnGS2U_GatherWordStoreList(GS2U_GatherWordStoreList* msg);
}  // namespace pk
