#include "gameui/ZORConvertShopUI.h"

#include "common/ShopCfg.h"

// The message passes to the table by pointer: the forward header is all this file needs.
void pk::OnGS2U_GatherWordStoreList(pk::GS2U_GatherWordStoreList* msg) {
    if (msg) CZORConvertShopCfg::Instance()->InitActiveConvertInfoMap(msg);
}
