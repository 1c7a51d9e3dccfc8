// The connection's share of the frame and the ends of its waits, against real servers on
// 127.0.0.1: a connect that the system leaves unanswered does not hold the frame; a flood is
// handled over several frames with nothing lost, doubled or reordered; a server that owes an
// answer and stays silent, a frame that never completes and a wait whose message never comes
// end the connection after their bounds, while a slow server that keeps sending goes on. Time is
// the engine's clock, stepped by the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "common/Net/Net.h"
#include "engine/Clock.h"
#include "protocol/LS2User.h"
#include "protocol/Protocol.h"
#include "protocol/ProtocolSupport.h"
#include "protocol/player.h"
#include "support/NetTestServer.h"

// Own names: the folder's sources are compiled together.
namespace common_net_frame_share_test {

using testsupport::BlackHoleListener;
using testsupport::NetTestServer;
using testsupport::pumpUntil;
using testsupport::setLoginAddress;

namespace {

std::vector<std::string> g_notices;  // every notice handled, in order
int g_recvErrors = 0;
double g_clockPerNotice = 0.0;  // each notice's handler takes this long on the engine clock
int g_skipAt = -1;              // the handler of this notice asks for a frame skip

int g_handled = 0;  // every message handled

void observe(int id, const void* record) {
    if (record) ++g_handled;
    if (!record || id != pk::msgid::GS2U_GuildAfficheChanged) return;
    g_notices.emplace_back(static_cast<const pk::GS2U_GuildAfficheChanged*>(record)->notice);
    if (g_clockPerNotice > 0.0) eng::Clock::advance(g_clockPerNotice);
    if (static_cast<int>(g_notices.size()) - 1 == g_skipAt) g_Net.skipOneFrame();
}

std::string notice(const std::string& text) {
    pk::GS2U_GuildAfficheChanged m;
    m.notice = text;
    return NetTestServer::frameOf(m);
}

std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i < to; ++i) out.push_back(std::to_string(i));
    return out;
}

class FrameShare : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Clock::useManualTime(1000.0);
        g_notices.clear();
        g_recvErrors = 0;
        g_clockPerNotice = 0.0;
        g_skipAt = -1;
        g_Net.closeSocket();
        g_Net.setEncryptKey("");
        g_Net.waitUntilReceived(-1);
        g_Net.clearFrameSkipCounter();
        g_Net.setSocketRecvError([] { ++g_recvErrors; });
        setLoginAddress("127.0.0.1", 1);  // the test servers are game servers unless a test says so
        pk::setReceiveObserver(&observe);
    }
    void TearDown() override {
        pk::setReceiveObserver(nullptr);
        g_Net.setSocketRecvError(nullptr);
        g_Net.closeSocket();
        g_Net.waitUntilReceived(-1);
        eng::Clock::setSource(nullptr);
    }
    // Steps the engine clock and runs one frame of the connection.
    static void frameAfter(double seconds) {
        eng::Clock::advance(seconds);
        g_Net.update();
    }
    // Frames (the clock stepped 25 ms each) until n notices are handled or 20 s have passed;
    // the number of frames it took.
    static int framesUntilNotices(size_t n) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int frames = 0;
        while (g_notices.size() < n && std::chrono::steady_clock::now() < deadline) {
            frameAfter(0.025);
            ++frames;
        }
        return frames;
    }
    // Connects to the server and has a notice handled, so the stream is known to flow.
    static void connectAndFlow(NetTestServer& server) {
        ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
        ASSERT_TRUE(server.send(notice("first")));
        ASSERT_TRUE(pumpUntil([] { return !g_notices.empty(); }));
        g_notices.clear();
    }
};

// The system gives no answer to this connect: the attempt stays under way while frames go on,
// and closing abandons it without its result ever arriving.
TEST_F(FrameShare, AConnectWithoutAnswerRunsBesideTheFramesUntilAbandoned) {
    BlackHoleListener hole;
    int done = 0;
    g_Net.beginConnect("127.0.0.1", hole.port(), [&done](bool) { ++done; });
    EXPECT_EQ(g_Net.currentPort(), hole.port());
    for (int i = 0; i < 20; ++i) frameAfter(0.025);
    EXPECT_TRUE(g_Net.isConnecting());
    EXPECT_FALSE(g_Net.IsConnected());
    g_Net.closeSocket();
    EXPECT_FALSE(g_Net.isConnecting());
    // A server that does answer, connected after the abandoned attempt.
    NetTestServer server;
    bool connected = false;
    g_Net.beginConnect("127.0.0.1", server.port(), [&](bool ok) { connected = ok; });
    ASSERT_TRUE(pumpUntil([] { return !g_Net.isConnecting(); }));
    EXPECT_TRUE(connected);
    EXPECT_TRUE(g_Net.IsConnected());
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(server.send(notice("on the new one")));
    ASSERT_TRUE(pumpUntil([] { return !g_notices.empty(); }));
}

// A refused attempt ends through update with its result, and the connection is down.
TEST_F(FrameShare, ARefusedConnectEndsInAFrameWithItsResult) {
    int port = 0;
    {
        NetTestServer gone;
        port = gone.port();
    }
    std::vector<bool> results;
    g_Net.beginConnect("127.0.0.1", port, [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(results.empty());  // never inside the call
    ASSERT_TRUE(pumpUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(g_Net.IsConnected());
    g_Net.beginConnect("127.0.0.1", 70000, [&](bool ok) { results.push_back(ok); });
    g_Net.update();
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
}

// More than a frame's share arrives at once: each frame handles a part, the rest stays for the
// next, and in the end every message has been handled once, in order, across a compressed frame
// and a frame skip asked for on the way.
TEST_F(FrameShare, AFloodIsHandledOverFramesWithNothingLostOrReordered) {
    struct Case {
        const char* what;
        double clockPerNotice;  // 0: the byte share ends the frames
        int skipAt;
    };
    const Case cases[] = {
        {"bytes", 0.0, -1},
        {"time", 0.001, -1},
        {"time, with a skip", 0.001, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_notices.clear();
        g_clockPerNotice = c.clockPerNotice;
        g_skipAt = c.skipAt;
        NetTestServer server;
        connectAndFlow(server);
        const std::string text(200, 'n');
        std::string inner;
        for (int i = 0; i < 1000; ++i) inner += notice(std::to_string(6000 + i));
        std::string flood;
        for (int i = 0; i < 6000; ++i) flood += notice(std::to_string(i) + text);
        flood += NetTestServer::compressed(inner);
        for (int i = 7000; i < 8000; ++i) flood += notice(std::to_string(i) + text);
        server.startWriting(flood);
        const int frames = framesUntilNotices(8000);
        EXPECT_GT(frames, 1);
        ASSERT_EQ(g_notices.size(), 8000u);
        for (int i = 0; i < 8000; ++i) {
            const std::string want = std::to_string(i) + (i >= 6000 && i < 7000 ? "" : text);
            ASSERT_EQ(g_notices[static_cast<size_t>(i)], want) << i;
        }
        EXPECT_EQ(g_recvErrors, 0);
        EXPECT_TRUE(g_Net.IsConnected());
        EXPECT_FALSE(g_Net.hasBacklog());
        g_Net.closeSocket();
    }
}

// While a message is awaited the share holds too: the held messages and the awaited one are
// handled in their order of arrival, the awaited one last.
TEST_F(FrameShare, TheWaitQueueKeepsItsOrderAcrossFrames) {
    g_clockPerNotice = 0.001;
    NetTestServer server;
    connectAndFlow(server);
    g_Net.waitUntilReceived(pk::msgid::U2GS_FriendBlessCnt);
    std::string stream;
    for (int i = 0; i < 3000; ++i) stream += notice(std::to_string(i));
    stream += NetTestServer::frameOf(pk::U2GS_FriendBlessCnt{});
    for (int i = 3000; i < 4000; ++i) stream += notice(std::to_string(i));
    server.startWriting(stream);
    ASSERT_TRUE(server.waitWritten());
    const int frames = framesUntilNotices(4000);
    EXPECT_GT(frames, 1);
    EXPECT_EQ(g_notices, numbers(0, 4000));
    EXPECT_FALSE(g_Net.needWait());
}

// Each wait ends at its bound, and not before: a request with no answer, a frame left
// incomplete, a wait whose message never comes (heartbeat answers do not count). Where one
// message is owed or awaited, frames of other kinds that keep coming do not hold the bound off;
// the owed message that leads to an awaited one starts its bound anew.
TEST_F(FrameShare, EachWaitEndsAtItsBound) {
    struct Later {
        double at;  // seconds of the clock after the start
        std::string frame;
    };
    struct Case {
        const char* what;
        bool loginServer;
        std::function<void(NetTestServer&)> start;
        double bound;
        bool heartBeats = false;  // a heartbeat, answered, every step of the clock
        bool sends = true;        // the client sends (the server's answers are then awaited)
        std::vector<Later> later =
            {};  // frames the server sends on the way, each read before the clock goes on
    };
    const std::string info = NetTestServer::frameOf(pk::LS2U_ServerInfo{});
    const std::string other = notice("other");
    const auto everyTwenty = [](const std::string& frame, double until) {
        std::vector<Later> out;
        for (double t = 0.0; t < until; t += 20.0) out.push_back({t, frame});
        return out;
    };
    const Case cases[] = {
        {"login request without answer", true,
         [](NetTestServer&) {
             pk::U2LS_RequestGameServerList request;
             request.Send();
         },
         Net::kAnswerSilenceSeconds},
        {"login server sends something else", true,
         [](NetTestServer&) {
             pk::U2LS_RequestGameServerList request;
             request.Send();
         },
         Net::kAnswerSilenceSeconds, false, true, everyTwenty(info, Net::kAnswerSilenceSeconds)},
        {"game request without answer", false,
         [](NetTestServer&) {
             pk::U2GS_HeartBeat beat;
             beat.Send();
         },
         Net::kAnswerSilenceSeconds},
        {"an expected message", false,
         [](NetTestServer& s) {
             g_Net.expectAnswer(pk::msgid::GS2U_UserPlayerList);
             s.send(NetTestServer::frameOf(pk::GS2U_HeartBeatAck{}));
         },
         Net::kAnswerSilenceSeconds},
        {"an expected message, other frames coming", false,
         [](NetTestServer&) { g_Net.expectAnswer(pk::msgid::GS2U_UserPlayerList); },
         Net::kAnswerSilenceSeconds, false, true, everyTwenty(other, Net::kAnswerSilenceSeconds)},
        {"frame cut short", false, [](NetTestServer& s) { s.send(notice("cut").substr(0, 5)); },
         Net::kPartialFrameSeconds, false, false},
        {"awaited message never comes", false,
         [](NetTestServer& s) {
             g_Net.waitUntilReceived(pk::msgid::U2GS_FriendBlessCnt);
             s.replyTo(pk::msgid::U2GS_HeartBeat, NetTestServer::frameOf(pk::GS2U_HeartBeatAck{}));
         },
         Net::kAwaitedMessageSeconds, true},
        {"awaited message never comes, other frames held meanwhile", false,
         [](NetTestServer&) { g_Net.waitUntilReceived(pk::msgid::U2GS_FriendBlessCnt); },
         Net::kAwaitedMessageSeconds, false, true, everyTwenty(info, Net::kAwaitedMessageSeconds)},
        {"the owed message on the way starts the awaited one's bound anew",
         false,
         [](NetTestServer&) {
             g_Net.waitUntilReceived(pk::msgid::U2GS_FriendBlessCnt);
             g_Net.expectAnswer(pk::msgid::GS2U_GuildBossUI);
         },
         40.0 + Net::kAwaitedMessageSeconds,
         false,
         true,
         {{20.0, other},
          {40.0, NetTestServer::frameOf(pk::GS2U_GuildBossUI{})},
          {60.0, other},
          {80.0, other}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_recvErrors = 0;
        NetTestServer server;
        if (c.loginServer) setLoginAddress("127.0.0.1", server.port());
        connectAndFlow(server);
        c.start(server);
        // The server has read all the client sent, and written its answers over loopback.
        if (c.sends) {
            ASSERT_TRUE(server.settle());
        }
        ASSERT_TRUE(pumpUntil([&] { return c.sends || g_Net.pendingBytes() > 0; }));
        size_t next = 0;
        double waited = 0.0;
        // Just inside the bound the connection stays; at the bound it goes.
        const double steps[] = {5.0, c.bound - 0.01};
        for (;;) {
            const double to = std::min(waited + steps[0], steps[1]);
            for (; next < c.later.size() && c.later[next].at < to; ++next) {
                const int counter = g_Net.m_nNextRecvPackCount;
                ASSERT_TRUE(server.send(c.later[next].frame));
                ASSERT_TRUE(pumpUntil([counter] { return g_Net.m_nNextRecvPackCount != counter; }));
            }
            if (c.heartBeats) {
                pk::U2GS_HeartBeat beat;
                beat.Send();
                ASSERT_TRUE(server.settle());
            }
            frameAfter(to - waited);
            waited = to;
            ASSERT_TRUE(g_Net.IsConnected()) << waited;
            if (to == steps[1]) break;
        }
        EXPECT_EQ(next, c.later.size());
        EXPECT_EQ(g_recvErrors, 0);
        frameAfter(c.bound - waited);
        EXPECT_FALSE(g_Net.IsConnected());
        EXPECT_EQ(g_recvErrors, 1);
        setLoginAddress("127.0.0.1", 1);
        g_Net.waitUntilReceived(-1);
    }
}

// A server that keeps sending, however slowly, is not cut: a frame a byte at a time, several
// frames in a row, each taking most of the partial-frame bound and all of them far more than the
// answer's bound, while a request waits.
TEST_F(FrameShare, ASlowSteadySenderIsNotCut) {
    NetTestServer server;
    connectAndFlow(server);
    pk::U2GS_HeartBeat beat;
    beat.Send();
    std::string stream;
    for (int i = 0; i < 4; ++i) stream += notice(std::string(4, static_cast<char>('a' + i)));
    const double perByte = (Net::kPartialFrameSeconds - 1.0) / 12.0;  // a 12-byte frame in under the bound
    for (size_t at = 0; at < stream.size(); ++at) {
        ASSERT_TRUE(server.send(stream.substr(at, 1)));
        const size_t handled = g_notices.size();
        const size_t pending = g_Net.pendingBytes();
        ASSERT_TRUE(pumpUntil([&] { return g_notices.size() > handled || g_Net.pendingBytes() > pending; }));
        frameAfter(perByte);
        ASSERT_TRUE(g_Net.IsConnected()) << at;
    }
    EXPECT_EQ(g_notices, (std::vector<std::string>{"aaaa", "bbbb", "cccc", "dddd"}));
    EXPECT_EQ(g_recvErrors, 0);
}

}  // namespace

}  // namespace common_net_frame_share_test
