/*
 * Copies the server's sign-in rewards, four item and count pairs per day, into CSignCfg and then
 * requests the player's sign-in state.
 */
#include "gameui/DailySignUI.h"

#include <vector>

#include "common/SignCfg.h"
#include "protocol/player.h"

void pk::OnGS2U_GetSigninConfig(pk::GS2U_GetSigninConfig* msg) {
    if (!msg) return;
    // An empty configuration is passed on as an empty list, and the request still follows.
    std::vector<SignConfigEntry> entries(msg->configs.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const pk::SigninConfig& c = msg->configs[i];
        SignConfigEntry& e = entries[i];
        e.day = c.day;
        e.itemId[0] = c.itemDataId1, e.count[0] = c.count1;
        e.itemId[1] = c.itemDataId2, e.count[1] = c.count2;
        e.itemId[2] = c.itemDataId3, e.count[2] = c.count3;
        e.itemId[3] = c.itemDataId4, e.count[3] = c.count4;
    }
    CSignCfg::instance()->setSignConfig(&entries);
    pk::U2GS_GetSigninInfo().Send();
}
