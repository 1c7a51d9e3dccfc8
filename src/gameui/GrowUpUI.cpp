#include "gameui/GrowUpUI.h"

#include "common/GrowUpCfg.h"
#include "protocol/player.h"

void pk::OnGS2U_ReturnGrowPointAward(pk::GS2U_ReturnGrowPointAward* msg) {
    if (!msg) return;
    CVitalityConvertCfg::instance()->setGrowUpItemInfo(msg);
    // The growth-path window then selects its exchange tab (or tab 0) and clears its award flag,
    // once that window exists.
}
