// The connection against servers that misbehave: connects that are never answered, floods,
// frames cut short or dripped, silence, and a wait that never ends. The frame loop must never
// block, and every wait must end.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/Net/Net.h"
#include "protocol/LS2User.h"
#include "protocol/Protocol.h"
#include "protocol/ProtocolSupport.h"
#include "support/NetTestServer.h"

// Own names: the folder's sources are compiled together.
namespace common_net_misbehaving_server_test {

using testsupport::BlackHoleListener;
using testsupport::NetTestServer;
using testsupport::setLoginAddress;
using Clock = std::chrono::steady_clock;

namespace {

std::vector<std::string> g_notices;  // every notice handled, in order
int g_handled = 0;                   // every message handled (malformed ones not)
int g_recvErrors = 0;

bool g_skipOnNotice = false;  // a notice's handler asks for a frame skip, as a map change does

void observe(int id, const void* record) {
    if (!record) return;
    ++g_handled;
    if (id == pk::msgid::GS2U_GuildAfficheChanged) {
        g_notices.emplace_back(static_cast<const pk::GS2U_GuildAfficheChanged*>(record)->notice);
        if (g_skipOnNotice) g_Net.skipOneFrame();
    }
}

std::string notice(const std::string& text, int seq = 0) {
    pk::GS2U_GuildAfficheChanged m;
    m.notice = text;
    return NetTestServer::frameOf(m, seq);
}

long long msSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

class MisbehavingServer : public ::testing::Test {
protected:
    void SetUp() override {
        g_notices.clear();
        g_handled = 0;
        g_recvErrors = 0;
        g_skipOnNotice = false;
        Net::setLimitsForTests(NetLimits{});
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
        Net::setLimitsForTests(NetLimits{});
    }
    static void setLimits(const std::function<void(NetLimits&)>& change) {
        NetLimits limits;
        change(limits);
        Net::setLimitsForTests(limits);
    }

    // Runs frames (1 ms apart) until pred holds or the time is up; records the slowest frame.
    bool framesUntil(const std::function<bool()>& pred, int timeoutMs = 5000) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!pred()) {
            if (Clock::now() > deadline) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void frame() {
        const int before = g_handled;
        const auto t = Clock::now();
        g_Net.update();
        m_slowest = std::max(m_slowest, msSince(t));
        m_mostInAFrame = std::max(m_mostInAFrame, g_handled - before);
    }
    long long m_slowest = 0;
    int m_mostInAFrame = 0;
};

TEST_F(MisbehavingServer, ConnectToAServerThatNeverAnswersEndsAtItsLimitWithoutSlowFrames) {
    BlackHoleListener hole;
    setLimits([](NetLimits& l) { l.connectTimeoutMs = 400; });
    int calls = 0;
    bool result = true;
    const auto start = Clock::now();
    g_Net.beginConnect("127.0.0.1", hole.port(), [&](bool ok) {
        ++calls;
        result = ok;
    });
    EXPECT_LT(msSince(start), 50);
    EXPECT_EQ(g_Net.currentPort(), hole.port());  // the address counts from the start
    EXPECT_TRUE(g_Net.isConnecting());
    ASSERT_TRUE(framesUntil([&] { return calls > 0; }));
    EXPECT_GE(msSince(start), 400);
    EXPECT_LT(msSince(start), 2000);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    EXPECT_FALSE(g_Net.IsConnected());
    EXPECT_FALSE(g_Net.isConnecting());
    EXPECT_LT(m_slowest, 50);
    EXPECT_EQ(g_recvErrors, 0);  // a failed connect is the caller's to report
}

TEST_F(MisbehavingServer, ConnectOutcomesReachTheirCallersOnTheNextFrames) {
    NetTestServer server;
    int refusedPort;
    {
        NetTestServer gone;
        refusedPort = gone.port();
    }
    struct Case {
        const char* what;
        std::string host;
        int port;
        bool connects;
    };
    const std::vector<Case> cases = {
        {"dotted address", "127.0.0.1", server.port(), true},
        {"name, resolved on the worker", "localhost", server.port(), true},
        {"refused", "127.0.0.1", refusedPort, false},
        {"name that does not resolve", "no-such-host.invalid", server.port(), false},
        {"port out of range", "127.0.0.1", 70000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_Net.closeSocket();
        int calls = 0;
        bool result = !c.connects;
        g_Net.beginConnect(c.host, c.port, [&](bool ok) {
            ++calls;
            result = ok;
        });
        EXPECT_EQ(calls, 0);  // never from inside beginConnect
        ASSERT_TRUE(framesUntil([&] { return calls > 0; }));
        EXPECT_EQ(result, c.connects);
        EXPECT_EQ(g_Net.IsConnected(), c.connects);
        EXPECT_EQ(g_Net.currentHost(), c.host);
        // The failure texts show the address the attempt found, without a second look-up.
        char shown[16] = {0};
        const bool resolvable = c.host != "no-such-host.invalid";
        EXPECT_EQ(g_Net.DnsParse(c.host.c_str(), shown), resolvable ? 1 : 0);
        if (resolvable) {
            EXPECT_STREQ(shown, "127.0.0.1");
        }
        framesUntil([] { return false; }, 30);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_LT(m_slowest, 50);
}

TEST_F(MisbehavingServer, AnAbandonedAttemptNeverCallsBackAndAJoinedOneCallsEveryone) {
    BlackHoleListener hole;
    NetTestServer server;
    int abandoned = 0;
    g_Net.beginConnect("localhost", hole.port(), [&](bool) { ++abandoned; });
    g_Net.closeSocket();  // abandons it, resolution and all
    g_Net.beginConnect("127.0.0.1", hole.port(), [&](bool) { ++abandoned; });
    std::vector<int> joined;
    g_Net.beginConnect("127.0.0.1", server.port(), [&](bool ok) { joined.push_back(ok ? 1 : 0); });
    g_Net.beginConnect("127.0.0.1", server.port(), [&](bool ok) { joined.push_back(ok ? 2 : 0); });
    ASSERT_TRUE(framesUntil([&] { return joined.size() == 2; }));
    EXPECT_EQ(joined, (std::vector<int>{1, 2}));
    ASSERT_TRUE(server.waitForClient());
    EXPECT_EQ(server.connections(), 1);
    framesUntil([] { return false; }, 50);
    EXPECT_EQ(abandoned, 0);
}

// A failed write loses its frame and only logs: the connection stays and no callback runs until
// the receive side sees the dead peer.
TEST_F(MisbehavingServer, AFailedWriteKeepsTheConnectionUntilTheReceiveSideSeesItGone) {
    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    server.dropClient();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pk::U2GS_RequestChangeGuildAffiche req;
    req.notice.assign(3000, 'm');
    for (int i = 0; i < 5; ++i) {
        req.Send();  // the first may still be taken; the peer's reset fails the next
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(g_Net.IsConnected());
    EXPECT_EQ(g_recvErrors, 0);
    ASSERT_TRUE(framesUntil([] { return g_recvErrors > 0; }, 5000));
    EXPECT_EQ(g_recvErrors, 1);
    EXPECT_FALSE(g_Net.IsConnected());
}

// A flood is handled a budget at a time: no frame handles more, nothing is lost or reordered.
TEST_F(MisbehavingServer, FloodsAreHandledABudgetAFrameInOrder) {
    const std::string malformed =
        NetTestServer::frame(pk::msgid::GS2U_GuildAfficheChanged, std::string("\x50\x00xy", 4));
    const std::string six = NetTestServer::frameOf(pk::GMRefreshAllTask{});
    struct Case {
        const char* what;
        std::function<std::string(int)> unit;
        int count;
        int expected;  // messages handled in all
    };
    const std::vector<Case> cases = {
        {"numbered notices", [](int i) { return notice(std::to_string(i), i & 15); }, 6000, 6000},
        {"wrong sequence numbers", [](int i) { return notice(std::to_string(i), (i * 7 + 3) & 15); }, 6000,
         6000},
        {"malformed bodies between them",
         [&](int i) { return i % 2 ? malformed : notice(std::to_string(i / 2)); }, 12000, 6000},
        {"six-byte frames", [&](int) { return six; }, 300000, 300000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_notices.clear();
        g_handled = 0;
        m_mostInAFrame = 0;
        // Made before connecting: under a slow build the making alone can outlast the
        // silence a game server is allowed.
        std::string flood;
        for (int i = 0; i < c.count; ++i) flood += c.unit(i);
        NetTestServer server;
        ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
        server.startWriting(flood);
        ASSERT_TRUE(framesUntil([&] { return g_handled == c.expected; }, 20000)) << g_handled;
        EXPECT_TRUE(g_Net.IsConnected());
        EXPECT_EQ(g_recvErrors, 0);
        EXPECT_LE(m_mostInAFrame, Net::limits().recvMessagesPerFrame);
        for (size_t i = 0; i < g_notices.size(); ++i) ASSERT_EQ(g_notices[i], std::to_string(i));
    }
}

TEST_F(MisbehavingServer, ByteBudgetSpreadsOneLargeFrameOverSeveralFrames) {
    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    const std::string big = notice(std::string(30000, 'b'));
    std::string burst;
    for (int i = 0; i < 40; ++i) burst += big;  // 1.2 MB
    server.startWriting(burst);
    // Once more than the byte budget waits in the socket, one frame takes at least one whole
    // message and at most its budget of what waits there.
    const size_t budget = static_cast<size_t>(Net::limits().recvBytesPerFrame);
    ASSERT_TRUE(server.waitWrittenAtLeast(std::min(burst.size(), budget + big.size())));
    g_Net.update();
    EXPECT_LE(g_handled * big.size() + g_Net.pendingBytes(), budget);
    EXPECT_GT(g_handled, 0);
    ASSERT_TRUE(framesUntil([] { return g_handled == 40; }));
    EXPECT_EQ(g_notices.back(), std::string(30000, 'b'));
}

// A frame left incomplete, a drip that never completes one, and silence end the connection
// through the receive-error callback, once the limit has passed and not before.
TEST_F(MisbehavingServer, IncompleteFramesDripsAndSilenceEndTheConnection) {
    const std::string frame = notice(std::string(2000, 'd'));
    struct Case {
        const char* what;
        std::function<void(NetTestServer&)> misbehave;
        int partialMs, silenceMs;
        int limitMs;  // the one that ends it
    };
    const std::vector<Case> cases = {
        {"frame cut short, then nothing", [&](NetTestServer& s) { s.send(frame.substr(0, 700)); }, 300, 60000,
         300},
        {"length word only", [&](NetTestServer& s) { s.send(frame.substr(0, 3)); }, 300, 60000, 300},
        {"one byte every 10 ms", [&](NetTestServer& s) { s.startWriting(frame, 1, 10); }, 400, 60000, 400},
        {"silent server", [](NetTestServer&) {}, 60000, 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_recvErrors = 0;
        g_handled = 0;
        setLimits([&](NetLimits& l) {
            l.partialFrameMs = c.partialMs;
            l.silenceMs = c.silenceMs;
        });
        NetTestServer server;
        ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
        server.send(notice("before"));
        ASSERT_TRUE(framesUntil([] { return g_handled == 1; }));
        const auto start = Clock::now();
        c.misbehave(server);
        ASSERT_TRUE(framesUntil([] { return g_recvErrors > 0; }, 5000));
        EXPECT_GE(msSince(start), c.limitMs - 20);
        EXPECT_LT(msSince(start), c.limitMs + 1500);
        EXPECT_EQ(g_recvErrors, 1);
        EXPECT_FALSE(g_Net.IsConnected());
        EXPECT_EQ(g_Net.pendingBytes(), 0u);
        EXPECT_EQ(g_handled, 1);
    }
}

// A client that itself had no frame for longer than the silence limit read nothing and sent
// no heartbeat, so the server had nothing to answer: the connection stays, and the silence
// counts again from the heartbeat of the frame that ends the stall. A heartbeat that went out
// during the stall (the background thread's) and got no answer still counts from its send.
TEST_F(MisbehavingServer, AClientsOwnStallIsNotTheServersSilence) {
    constexpr int kSilenceMs = 400, kGapMs = 200, kStallMs = 800;
    enum class Then { Stays, EndsAtOnce, EndsAtTheLimit };
    struct Case {
        const char* what;
        bool answers;         // the server answers every heartbeat
        bool beatInStall;     // a heartbeat goes out as the stall starts, as in the background
        bool beatAfterStall;  // the frame that ends the stall sends one first, as it is due
        Then then;
    };
    const std::vector<Case> cases = {
        {"stall, then the frame's heartbeat is answered", true, false, true, Then::Stays},
        {"stall with no heartbeat after it", true, false, false, Then::Stays},
        {"heartbeats answered during the stall", true, true, false, Then::Stays},
        {"a heartbeat unanswered during the stall", false, true, false, Then::EndsAtOnce},
        {"silent server after the stall", false, false, true, Then::EndsAtTheLimit},
    };
    const std::string ack = NetTestServer::frameOf(pk::GS2U_HeartBeatAck{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_recvErrors = 0;
        g_handled = 0;
        setLimits([&](NetLimits& l) {
            l.silenceMs = kSilenceMs;
            l.frameGapMs = kGapMs;
        });
        NetTestServer server;
        if (c.answers) server.replyTo(Net::kHeartBeatId, ack);
        ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
        server.send(notice("before"));
        ASSERT_TRUE(framesUntil([] { return g_handled == 1; }));  // the last byte before the stall

        pk::U2GS_HeartBeat beat;
        if (c.beatInStall) beat.Send();
        std::this_thread::sleep_for(std::chrono::milliseconds(kStallMs));  // no frame at all
        const auto resumed = Clock::now();
        if (c.beatAfterStall) beat.Send();
        frame();
        switch (c.then) {
            case Then::Stays:
                EXPECT_TRUE(g_Net.IsConnected());
                if (c.beatAfterStall || c.beatInStall) {
                    ASSERT_TRUE(framesUntil([] { return g_handled == 2; }));
                }
                framesUntil([] { return false; }, kSilenceMs / 2);
                EXPECT_TRUE(g_Net.IsConnected());
                EXPECT_EQ(g_recvErrors, 0);
                break;
            case Then::EndsAtOnce:
                EXPECT_EQ(g_recvErrors, 1);
                EXPECT_FALSE(g_Net.IsConnected());
                break;
            case Then::EndsAtTheLimit:
                EXPECT_TRUE(g_Net.IsConnected());
                ASSERT_TRUE(framesUntil([] { return g_recvErrors > 0; }));
                EXPECT_GE(msSince(resumed), kSilenceMs - 20);
                EXPECT_LT(msSince(resumed), kSilenceMs + 1500);
                EXPECT_FALSE(g_Net.IsConnected());
                break;
        }
        g_Net.closeSocket();
    }
}

// A frame dripped a byte at a time after the map change (which holds the next frames for a
// skip, or ends the wait that held every message) counts from its first byte: the drip keeps
// the silence watch quiet, and the incomplete-frame limit ends it.
TEST_F(MisbehavingServer, AFrameDrippedAfterAMapChangeEndsAtTheIncompleteFrameLimit) {
    const std::string dripped = notice(std::string(200, 'd'));
    const int awaited = pk::msgid::GS2U_GuildAfficheChanged;
    struct Case {
        const char* what;
        bool skip;  // the map change's handler asks for a frame skip
        bool wait;  // the map change is the message a wait holds everything for
    };
    for (const Case c :
         {Case{"frame skip", true, false}, Case{"end of the wait", false, true}, Case{"both", true, true}}) {
        SCOPED_TRACE(c.what);
        g_recvErrors = 0;
        g_handled = 0;
        setLimits([](NetLimits& l) {
            l.partialFrameMs = 400;
            l.silenceMs = 300;  // shorter: it must not be what ends the drip
        });
        NetTestServer server;
        ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
        if (c.wait) g_Net.waitUntilReceived(awaited);
        g_skipOnNotice = c.skip;
        server.send(notice("map change"));
        ASSERT_TRUE(framesUntil([] { return g_handled == 1; }));
        g_skipOnNotice = false;
        const auto start = Clock::now();
        server.startWriting(dripped, 1, 30);  // 6 s for the whole frame
        ASSERT_TRUE(framesUntil([] { return g_recvErrors > 0; }, 5000));
        EXPECT_GE(msSince(start), 400 - 20);
        EXPECT_LT(msSince(start), 400 + 1500);
        EXPECT_FALSE(g_Net.IsConnected());
        EXPECT_EQ(g_handled, 1);
        g_Net.waitUntilReceived(-1);
    }
}

TEST_F(MisbehavingServer, TheLoginServerMayBeSilentAndSlowCompleteFramesKeepTheConnection) {
    setLimits([](NetLimits& l) {
        l.partialFrameMs = 300;
        l.silenceMs = 300;
    });
    NetTestServer login;
    setLoginAddress("127.0.0.1", login.port());  // no heartbeat goes to the login server
    ASSERT_TRUE(g_Net.connect("127.0.0.1", login.port()));
    framesUntil([] { return false; }, 600);
    EXPECT_TRUE(g_Net.IsConnected());

    // Each frame dripped within the limit, the next one after a pause: every one counts anew.
    setLoginAddress("127.0.0.1", 1);
    NetTestServer game;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", game.port()));
    std::string frames;
    for (int i = 0; i < 4; ++i) frames += notice(std::string(20, static_cast<char>('a' + i)));
    game.startWriting(frames, 13, 40);  // about 200 ms a frame, 0.8 s in all
    ASSERT_TRUE(framesUntil([] { return g_handled == 4; }));
    EXPECT_TRUE(g_Net.IsConnected());
    EXPECT_EQ(g_recvErrors, 0);
}

// The login server may stay silent until it is asked; from a request on it owes the answer:
// silence past the limit (counted from the request, whatever frames that answer nothing come
// meanwhile), a dropped connection or an answer dripped past the incomplete-frame limit end
// the connection and say that the answer never came. One of its answers pays the debt.
TEST_F(MisbehavingServer, ALoginServerThatOwesAnAnswerMustNotFallSilent) {
    const std::string answer = NetTestServer::frameOf(pk::LS2U_GameServerList{});
    pk::LS2U_EncryptKey key;
    key.key = "k";
    std::string unasked;  // the key, the address report and a game message, a round every 50 ms
    for (int i = 0; i < 40; ++i)
        unasked += NetTestServer::frameOf(key) + NetTestServer::frameOf(pk::LS2U_ServerInfo{}) + notice("n");
    const size_t round = unasked.size() / 40;
    struct Case {
        const char* what;
        std::function<void(NetTestServer&)> misbehave;
        int partialMs, silenceMs;
        Net::Unanswered why;  // None: the connection stays
    };
    const std::vector<Case> cases = {
        {"silence", [](NetTestServer&) {}, 60000, 300, Net::Unanswered::Silent},
        {"connection dropped", [](NetTestServer& s) { s.dropClient(); }, 60000, 60000, Net::Unanswered::Lost},
        {"answer dripped", [&](NetTestServer& s) { s.startWriting(answer, 1, 100); }, 300, 60000,
         Net::Unanswered::Lost},
        {"other frames only", [&](NetTestServer& s) { s.startWriting(unasked, round, 50); }, 60000, 300,
         Net::Unanswered::Silent},
        {"answered", [&](NetTestServer& s) { s.send(answer); }, 300, 300, Net::Unanswered::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_recvErrors = 0;
        setLimits([&](NetLimits& l) {
            l.partialFrameMs = c.partialMs;
            l.silenceMs = c.silenceMs;
        });
        NetTestServer login;
        setLoginAddress("127.0.0.1", login.port());
        ASSERT_TRUE(g_Net.connect("127.0.0.1", login.port()));
        ASSERT_TRUE(login.waitForClient());
        framesUntil([] { return false; }, 400);  // unasked, the login server may be silent
        ASSERT_TRUE(g_Net.IsConnected());
        EXPECT_FALSE(g_Net.answerOwed());

        const auto start = Clock::now();
        pk::U2LS_RequestGameServerList request;
        request.Send();
        EXPECT_TRUE(g_Net.answerOwed());
        c.misbehave(login);
        if (c.why == Net::Unanswered::None) {
            framesUntil([] { return false; }, 700);
            EXPECT_TRUE(g_Net.IsConnected());
            EXPECT_FALSE(g_Net.answerOwed());
            EXPECT_EQ(g_recvErrors, 0);
            continue;
        }
        ASSERT_TRUE(framesUntil([] { return g_recvErrors > 0; }, 5000));
        EXPECT_EQ(g_Net.unanswered(), c.why);
        EXPECT_FALSE(g_Net.IsConnected());
        if (c.why == Net::Unanswered::Silent) {
            EXPECT_GE(msSince(start), c.silenceMs - 20);
        }
        g_Net.closeSocket();
        EXPECT_EQ(g_Net.unanswered(), Net::Unanswered::None);  // taken by whoever closes
    }
}

// While a message is awaited the queue holds whatever comes, however much, and replays it all
// once the awaited message arrives.
TEST_F(MisbehavingServer, TheWaitQueueHoldsEverythingUntilTheAwaitedMessage) {
    const std::string awaited = NetTestServer::frameOf(pk::U2GS_FriendBlessCnt{});
    const std::string small = NetTestServer::frameOf(pk::GMRefreshAllTask{});
    const std::string large = notice(std::string(30000, 'L'));
    struct Case {
        const char* what;
        std::string unit;
        int count;  // held before the awaited message comes
    };
    const std::vector<Case> cases = {
        {"many small messages", small, 20001},
        {"more than 8 MB", large, 8 * 1024 * 1024 / static_cast<int>(large.size()) + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_recvErrors = 0;
        g_handled = 0;
        NetTestServer server;
        ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
        g_Net.waitUntilReceived(pk::msgid::U2GS_FriendBlessCnt);
        std::string stream;
        for (int i = 0; i < c.count; ++i) stream += c.unit;
        server.startWriting(stream + awaited);
        ASSERT_TRUE(framesUntil([&] { return g_handled == c.count + 1; }, 20000)) << g_handled;
        EXPECT_TRUE(g_Net.IsConnected());
        EXPECT_FALSE(g_Net.needWait());
        EXPECT_EQ(g_recvErrors, 0);
    }
}

}  // namespace

namespace {

TEST_F(MisbehavingServer, ACompressedFrameInsideACompressedFrameArrivingInPiecesIsRefused) {
    // The outer frame comes a few bytes at a time, so its body is only whole after several reads.
    const std::string nested = NetTestServer::compressed(NetTestServer::compressed(notice("inner")));
    for (size_t piece : {size_t{1}, size_t{3}, nested.size() / 2}) {
        SCOPED_TRACE(piece);
        g_recvErrors = 0;
        g_handled = 0;
        g_notices.clear();
        NetTestServer server;
        ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
        server.send(notice("before"));
        ASSERT_TRUE(framesUntil([] { return g_handled == 1; }));
        server.startWriting(nested + notice("after"), piece, 2);
        ASSERT_TRUE(framesUntil([] { return g_recvErrors > 0; }, 5000));
        EXPECT_EQ(g_recvErrors, 1);
        EXPECT_FALSE(g_Net.IsConnected());
        EXPECT_EQ(g_notices, (std::vector<std::string>{"before"}));
        server.stopWriting();
    }
}

}  // namespace

}  // namespace common_net_misbehaving_server_test
