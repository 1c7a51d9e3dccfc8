// The in-game state's own messages over a real connection: the heartbeat goes out without a
// sequence number, and the server's kick-out, enter-game result and heartbeat answer reach it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameHarness.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/GameState.h"
#include "common/Net/Net.h"
#include "engine/Clock.h"
#include "game/Chat/Chat.h"
#include "protocol/ProtocolSupport.h"
#include "protocol/player.h"
#include "support/NetTestServer.h"

using gametest::frames;
using gametest::startGame;

namespace {
int g_refusalsHandled = 0;

// Pumps frames until the condition holds (at most about 5 s).
template <typename F>
bool framesUntil(F done) {
    for (int i = 0; i < 500 && !done(); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}
}  // namespace

TEST(GameMessages, HeartBeatGoesOutWithoutSequenceNumber) {
    GameScene* scene = startGame();
    scene->ChangeState(GAME_STATE_LOBBY);
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    eng::Clock::useManualTime(100000.0);
    ClientToGSOnHeart();
    ClientToGSOnHeart();  // within 10 s: nothing more
    eng::Clock::setSource(nullptr);
    ASSERT_TRUE(server.waitForFrames(1));
    server.settle();
    auto sent = server.frames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, pk::U2GS_HeartBeat::kId);
    EXPECT_EQ(sent[0].seq, 0);
    EXPECT_EQ(sent[0].body, std::string(4, '\0'));
    g_Net.closeSocket();
}

TEST(GameMessages, KickOutFromTheServerAsksThenReturnsToLogin) {
    GameScene* scene = startGame();
    scene->ChangeState(GAME_STATE_GAME);
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    pk::PlayerKickOuted kick;
    kick.reason = 2;
    ASSERT_TRUE(server.send(testsupport::NetTestServer::frameOf(kick)));
    ASSERT_TRUE(framesUntil([&] { return !MessageBoxUI::getBoxs().empty(); }));
    EXPECT_FALSE(g_Net.IsConnected());
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_GAME);
    // The box's YES button.
    UI* yes = UI::node();
    yes->setUserData(MessageBoxUI::getBoxs().back());
    OnBtnYes(yes, nullptr);
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_LOGIN);
}

TEST(GameMessages, AKickOutForAnUnknownReasonOnlyClosesTheConnection) {
    GameScene* scene = startGame();
    scene->ChangeState(GAME_STATE_GAME);
    MessageBoxUI::deleteAllBox();
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    pk::PlayerKickOuted kick;
    kick.reason = 99;  // a reason the client does not know
    ASSERT_TRUE(server.send(testsupport::NetTestServer::frameOf(kick)));
    ASSERT_TRUE(framesUntil([&] { return !g_Net.IsConnected(); }));
    frames(2);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_GAME);
    scene->ChangeState(GAME_STATE_LOGIN);
}

TEST(GameMessages, FailedCharacterSelectionReturnsToLogin) {
    GameScene* scene = startGame();
    scene->ChangeState(GAME_STATE_LOBBY);
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    pk::GS2U_SelPlayerResult result;
    result.result = 3;
    ASSERT_TRUE(server.send(testsupport::NetTestServer::frameOf(result)));
    EXPECT_TRUE(framesUntil([&] { return scene->GetCurState() == GAME_STATE_LOGIN; }));
    g_Net.closeSocket();
}

// A server that answers with chat refusals faster than tips can show: every refusal is handled
// (a chat line and a tip each), the waiting tips stay at their bound with the newest kept, and
// the chat keeps its hundred lines.
TEST(GameMessages, AFloodOfChatRefusalsKeepsTheWaitingTipsAtTheirBound) {
    GameScene* scene = startGame();
    scene->ChangeState(GAME_STATE_GAME);
    MessageBoxUI::deleteAllBox();
    MessageTips::instance()->unInit();
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    constexpr int kRefusals = 5000;
    std::string flood;
    pk::Chat_Error_Result refusal;
    refusal.error = 1;
    const std::string one = testsupport::NetTestServer::frameOf(refusal);
    for (int i = 0; i < kRefusals; ++i) flood += one;
    g_refusalsHandled = 0;
    pk::setReceiveObserver([](int id, const void* record) {
        if (record && id == pk::msgid::Chat_Error_Result) ++g_refusalsHandled;
    });
    ASSERT_TRUE(server.send(flood));
    EXPECT_TRUE(framesUntil([] { return g_refusalsHandled == kRefusals; }));
    pk::setReceiveObserver(nullptr);
    EXPECT_LE(MessageTips::instance()->getPendingTexts().size(), MessageTips::kMaxPending);
    ASSERT_FALSE(MessageTips::instance()->getPendingTexts().empty());
    EXPECT_EQ(MessageTips::instance()->getPendingTexts().back(),
              "<C=255,255,255>" + CText::GetText(237) + "</C>");
    EXPECT_LE(CChat::instance()->getChatTexts().size(), 100u);
    g_Net.closeSocket();
    MessageTips::instance()->unInit();
    scene->ChangeState(GAME_STATE_LOGIN);
}
