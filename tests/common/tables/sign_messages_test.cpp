// The sign-in calendar over a real connection: loading the days asks the server for their item
// rewards, and the server's answer fills them and asks for the player's sign-in state.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "TableFixture.h"
#include "common/Net/Net.h"
#include "common/SignCfg.h"
#include "protocol/player.h"
#include "support/NetTestServer.h"

namespace {
class SignMessages : public TableFixture {};

// Calls g_Net.update() on the calling thread up to 500 times with a 10 ms sleep after each, so a
// condition that never comes true costs about five seconds instead of hanging. The last done()
// also counts what the final update brought in.
bool pumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
        g_Net.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}
}  // namespace

TEST_F(SignMessages, LoadAsksForRewardsAndTheAnswerFillsTheDays) {
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    // The table is written before instance() because no init() call follows. The socket is
    // connected earlier still, since loading sends the request at once.
    writeTable("sign", {"Continuous_day", "gold", "bindedGold"}, {{1, 10, 0}, {3, 20, 5}});
    CSignCfg* sign = CSignCfg::instance();
    ASSERT_TRUE(sign->isLoaded());
    ASSERT_TRUE(server.waitForFrames(1));
    EXPECT_EQ(server.frames()[0].id, pk::U2GS_GetSigninConfig::kId);

    pk::GS2U_GetSigninConfig reply;
    pk::SigninConfig day3;
    day3.day = 3;
    day3.itemDataId1 = 501, day3.count1 = 2;
    day3.itemDataId4 = 504, day3.count4 = 1;
    reply.configs.push_back(day3);
    ASSERT_TRUE(server.send(testsupport::NetTestServer::frameOf(reply)));
    // getSign takes the row number, not the day: day 3 stands in the second row, so its rewards
    // appear under 2.
    ASSERT_TRUE(pumpUntil([&] { return !sign->getSign(2)->items.empty(); }));
    const auto& items = sign->getSign(2)->items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].itemId, 501);
    EXPECT_EQ(items[1].itemId, 504);
    // Reward slots 1 and 4 were filled, so the second item sits at index 1 but keeps slot 4.
    EXPECT_EQ(items[1].slot, 4);
    EXPECT_TRUE(sign->getSign(1)->items.empty());
    ASSERT_TRUE(server.waitForFrames(2));
    EXPECT_EQ(server.frames()[1].id, pk::U2GS_GetSigninInfo::kId);

    sign->UnInit();
    g_Net.closeSocket();
}
