#include "DevServerFixture.h"

namespace devtest {
namespace {

bool heartbeatAnswered(FrameClient& gs) {
    gs.send(pk::U2GS_HeartBeat{});
    pk::GS2U_HeartBeatAck ack;
    return gs.receive(ack);
}

TEST_F(DevServerTest, BadMessagesAreDroppedAndTheClientStaysConnected) {
    ASSERT_TRUE(startServer());
    testing::internal::CaptureStderr();
    std::string key;
    const auto chosen = loginRoad("dev-account", key);
    FrameClient gs(ports().game, key);
    gameLogin(gs, chosen);

    // An id no client message has, a server-to-client id, a body too short for its record.
    gs.sendRaw(testsupport::NetTestServer::frame(4000 | (4 << 12), "abc"));
    gs.sendRaw(testsupport::NetTestServer::frame(pk::msgid::GS2U_LoginResult | (5 << 12), "abcd"));
    gs.sendRaw(testsupport::NetTestServer::frame(pk::msgid::U2GS_RequestLogin | (6 << 12),
                                                 std::string("\x01\x02", 2)));
    // A list count that claims more than the body holds.
    gs.sendRaw(testsupport::NetTestServer::frame(pk::msgid::PlayerMoveTo | (7 << 12),
                                                 std::string("\x01\x00\x02\x00\xff\x7f", 6)));
    // A frame over the size limit, sent in pieces.
    const std::string big =
        testsupport::NetTestServer::frame(pk::msgid::U2GS_HeartBeat, std::string(200000, 'x'));
    for (size_t at = 0; at < big.size(); at += 7000) gs.sendRaw(big.substr(at, 7000));
    EXPECT_TRUE(heartbeatAnswered(gs));

    stopServer();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("unknown message id 4000"), std::string::npos) << log;
    EXPECT_NE(log.find("unknown message id 855"), std::string::npos);
    EXPECT_NE(log.find("message 851 (U2GS_RequestLogin) with a malformed body"), std::string::npos);
    EXPECT_NE(log.find("message 745 (PlayerMoveTo) with a malformed body"), std::string::npos);
    EXPECT_NE(log.find("frame of 200006 bytes is over the limit"), std::string::npos);
}

TEST_F(DevServerTest, ACorruptFrameClosesThatClientOnlyAndASecondClientPlays) {
    ASSERT_TRUE(startServer());
    std::string key;
    const auto chosen = loginRoad("dev-account", key);
    FrameClient first(ports().game, key);
    gameLogin(first, chosen);

    FrameClient second(ports().game, key);
    gameLogin(second, chosen);
    EXPECT_TRUE(heartbeatAnswered(second));

    // A length word below the header's size: the stream cannot be followed any further.
    std::string corrupt(6, '\0');
    corrupt[0] = 3;
    first.sendRaw(corrupt);
    EXPECT_TRUE(first.closedByServer());

    EXPECT_TRUE(heartbeatAnswered(second));
    // A client that just goes away leaves the servers running too.
    {
        FrameClient gone(ports().login);
        gone.sendRaw(testsupport::NetTestServer::frame(pk::msgid::U2LS_Login_Newvesk, "\x05"));
    }
    std::string key2;
    const auto again = loginRoad("dev-account", key2);
    EXPECT_EQ(again.errorCode, 0);
    EXPECT_TRUE(heartbeatAnswered(second));
}

}  // namespace
}  // namespace devtest
