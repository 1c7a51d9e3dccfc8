#include "gameui/GrowUpUI.h"

#include "common/GrowUpCfg.h"

// The message passes to the table by pointer: the forward header is all this file needs.
void pk::OnGS2U_ReturnGrowPointAward(pk::GS2U_ReturnGrowPointAward* msg) {
    if (!msg) return;
    CVitalityConvertCfg::instance()->setGrowUpItemInfo(msg);
    // The growth-path window then selects its exchange tab (or tab 0) and clears its award flag,
    // once that window exists.
}
