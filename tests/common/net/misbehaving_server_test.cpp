// The connection against servers that misbehave: floods, frames cut short or dripped, silence,
// a dead peer and a wait that never ends. Nothing is lost, reordered or ended on a guess: within
// the bounds of its waits (frame_share_test.cpp) a connection ends only when the socket says the
// peer has gone or the stream cannot be read.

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

class MisbehavingServer : public ::testing::Test {
protected:
    void SetUp() override {
        g_notices.clear();
        g_handled = 0;
        g_recvErrors = 0;
        g_skipOnNotice = false;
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
    }
    // Runs frames (1 ms apart) until pred holds or the time is up.
    bool framesUntil(const std::function<bool()>& pred, int timeoutMs = 5000) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!pred()) {
            if (Clock::now() > deadline) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void frame() { g_Net.update(); }
};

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

// A burst is handled as it arrives, over as many frames as their share needs. Nothing is lost or
// reordered, whatever the sequence numbers or malformed bodies.
TEST_F(MisbehavingServer, AFloodIsHandledInOrder) {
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
        {"numbered notices", [](int i) { return notice(std::to_string(i), i & 15); }, 3000, 3000},
        {"wrong sequence numbers", [](int i) { return notice(std::to_string(i), (i * 7 + 3) & 15); }, 3000,
         3000},
        {"malformed bodies between them",
         [&](int i) { return i % 2 ? malformed : notice(std::to_string(i / 2)); }, 4000, 2000},
        {"six-byte frames", [&](int) { return six; }, 5000, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_notices.clear();
        g_handled = 0;
        std::string flood;
        for (int i = 0; i < c.count; ++i) flood += c.unit(i);
        NetTestServer server;
        ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
        server.startWriting(flood);
        ASSERT_TRUE(server.waitWritten());  // all of it waits in the client's socket
        ASSERT_TRUE(framesUntil([&] { return g_handled >= c.expected; }));
        EXPECT_EQ(g_handled, c.expected);
        EXPECT_TRUE(g_Net.IsConnected());
        EXPECT_EQ(g_recvErrors, 0);
        for (size_t i = 0; i < g_notices.size(); ++i) ASSERT_EQ(g_notices[i], std::to_string(i));
    }
}

// A frame cut short stays pending however long the rest takes, a drip completes its frame, and a
// silent server keeps its connection: only the socket says when a peer has gone.
TEST_F(MisbehavingServer, IncompleteFramesDripsAndSilenceKeepTheConnection) {
    const std::string frame = notice(std::string(200, 'd'));
    struct Case {
        const char* what;
        std::function<void(NetTestServer&)> misbehave;
        int handledAfter;  // once the rest has come (or at once when nothing is cut)
        size_t cut;        // bytes of the frame the server has sent
    };
    const std::vector<Case> cases = {
        {"frame cut short, the rest a while later",
         [&](NetTestServer& s) {
             s.send(frame.substr(0, 70));
             std::this_thread::sleep_for(std::chrono::milliseconds(300));
         },
         2, 70},
        {"length word only", [&](NetTestServer& s) { s.send(frame.substr(0, 3)); }, 2, 3},
        {"one byte every 2 ms", [&](NetTestServer& s) { s.startWriting(frame.substr(0, 200), 1, 2); }, 2,
         200},
        {"silent server", [](NetTestServer&) {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_recvErrors = 0;
        g_handled = 0;
        NetTestServer server;
        ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
        server.send(notice("before"));
        ASSERT_TRUE(framesUntil([] { return g_handled == 1; }));
        c.misbehave(server);
        framesUntil([] { return false; }, 700);
        EXPECT_TRUE(g_Net.IsConnected());
        EXPECT_EQ(g_recvErrors, 0);
        EXPECT_EQ(g_handled, 1);
        if (c.handledAfter == 2) {
            server.waitWritten();
            // Written is not yet read: the client holds the whole cut once its frames have read it.
            ASSERT_TRUE(framesUntil([&] { return g_Net.pendingBytes() == c.cut; }));
            server.send(frame.substr(c.cut));
            ASSERT_TRUE(framesUntil([] { return g_handled == 2; }));
            EXPECT_EQ(g_notices.back(), std::string(200, 'd'));
        }
        EXPECT_TRUE(g_Net.IsConnected());
        g_notices.clear();
    }
}

// While a message is awaited the queue holds whatever comes up to its bound, and replays it all
// once the awaited message arrives. One byte past the bound the connection is lost, once, with
// nothing replayed and the queue emptied.
TEST_F(MisbehavingServer, TheWaitQueueHoldsEverythingUpToItsBoundUntilTheAwaitedMessage) {
    const std::string awaited = NetTestServer::frameOf(pk::U2GS_FriendBlessCnt{});
    const std::string small = NetTestServer::frameOf(pk::GMRefreshAllTask{});
    const std::string large = notice(std::string(30000, 'L'));
    // Notices of 32,768 bytes (id, string length, text) that fill the bound exactly.
    const size_t textBytes = 32764;
    const std::string full = notice(std::string(textBytes, 'q'));
    ASSERT_EQ(Net::kWaitQueueBytes % (full.size() - 4), 0u);
    const int fill = static_cast<int>(Net::kWaitQueueBytes / (full.size() - 4));
    struct Case {
        const char* what;
        std::string unit;
        int count;         // held before the last message
        std::string last;  // the last message before the awaited one
        bool lost;
    };
    const std::vector<Case> cases = {
        {"many small messages", small, 20000, small, false},
        {"more than 8 MB", large, 8 * 1024 * 1024 / static_cast<int>(large.size()) + 1, large, false},
        {"the bound exactly", full, fill - 1, full, false},
        {"one byte past the bound", full, fill - 1, notice(std::string(textBytes + 1, 'q')), true},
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
        server.startWriting(stream + c.last + awaited);
        const int all = c.count + 2;
        ASSERT_TRUE(framesUntil([&] { return g_handled == all || g_recvErrors > 0; }, 20000)) << g_handled;
        EXPECT_EQ(g_Net.IsConnected(), !c.lost);
        EXPECT_EQ(g_Net.needWait(), c.lost);
        EXPECT_EQ(g_recvErrors, c.lost ? 1 : 0);
        EXPECT_EQ(g_handled, c.lost ? 0 : all);
        EXPECT_EQ(heldMessageBytes(), 0u);
        server.stopWriting();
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
