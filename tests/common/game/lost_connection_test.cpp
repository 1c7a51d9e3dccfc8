// A connection lost under the running loop: the game server (a real one on 127.0.0.1) drops
// the client, the frame's network pump reports it, and the scene reacts by game state.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameHarness.h"
#include "common/GameState.h"
#include "common/Net/Net.h"
#include "support/NetTestServer.h"

using gametest::frames;
using gametest::logText;
using gametest::startGame;

namespace {

// Runs frames until the connection is gone (at most about 5 s).
bool framesUntilDisconnected() {
    for (int i = 0; i < 500 && g_Net.IsConnected(); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !g_Net.IsConnected();
}

}  // namespace

TEST(LostConnection, DroppedGameServerInTheWorldStartsTheCountdown) {
    GameScene* scene = startGame();
    scene->ChangeState(GAME_STATE_GAME);
    testsupport::NetTestServer server;
    g_Net.setSocketRecvError(&CallBackSocketRecvError);
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    // Let the countdown run a little first, so the reset to 10 shows.
    SocketErrorTick(3.0f);
    server.dropClient();
    ASSERT_TRUE(framesUntilDisconnected());
    EXPECT_NE(logText().find("]\tCallBackSocketRecvError\n"), std::string::npos);
    EXPECT_EQ(SocketErrorSecondsLeft(), 10);
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_GAME);
}

TEST(LostConnection, DroppedConnectionOutsideTheWorldOnlyClosesTheSocket) {
    GameScene* scene = startGame();
    scene->ChangeState(GAME_STATE_LOBBY);
    testsupport::NetTestServer server;
    g_Net.setSocketRecvError(&CallBackSocketRecvError);
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    SocketErrorTick(3.0f);
    server.dropClient();
    ASSERT_TRUE(framesUntilDisconnected());
    EXPECT_NE(logText().find("]\tCallBackSocketRecvError\n"), std::string::npos);
    EXPECT_EQ(SocketErrorSecondsLeft(), 7);  // no box, no countdown reset
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_LOBBY);
}
