#include "gameui/ZORConvertShopUI.h"

#include "common/ShopCfg.h"
#include "protocol/player.h"

void pk::OnGS2U_GatherWordStoreList(pk::GS2U_GatherWordStoreList* msg) {
    if (msg) CZORConvertShopCfg::Instance()->InitActiveConvertInfoMap(msg);
}
