// A connect that the system leaves unanswered (a port on 127.0.0.1 whose accept queue is full,
// so its SYNs are dropped) ends as failed once it has gone unanswered as long as a silent
// server may, on the engine clock that the test steps; and an attempt that ends unfinished lets
// its descriptor go at once, not when the system gives up.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/Net/Net.h"
#include "common/services/LogLines.h"
#include "engine/Clock.h"
#include "support/NetTestServer.h"

// Own names: the folder's sources are compiled together.
namespace common_net_connect_bound_test {

using testsupport::BlackHoleListener;
using testsupport::NetTestServer;
using testsupport::pumpUntil;

namespace {

// This process's connects to `port` on 127.0.0.1 that wait for the server's answer (SYN_SENT
// in the system's table).
int unansweredConnectsTo(int port) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);  // the heading
    int n = 0;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        const size_t colon = remote.find(':');
        if (state == "02" && colon != std::string::npos &&
            std::stoi(remote.substr(colon + 1), nullptr, 16) == port)
            ++n;
    }
    return n;
}

// Until there are `n` such connects (5 s at most).
bool unansweredConnectsBecome(int port, int n) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (unansweredConnectsTo(port) != n) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A connect beside the frames to 127.0.0.1:port, pumped to its end: its result.
bool connectBesideTheFrames(int port) {
    bool connected = false;
    g_Net.beginConnect("127.0.0.1", port, [&connected](bool ok) { connected = ok; });
    return pumpUntil([] { return !g_Net.isConnecting(); }) && connected;
}

class ConnectBound : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Clock::useManualTime(2000.0);
        g_Net.closeSocket();
    }
    void TearDown() override {
        g_Net.closeSocket();
        eng::Clock::setSource(nullptr);
    }
};

}  // namespace

// Up to the bound the attempt runs on beside the frames; at the bound, and in any later frame,
// it ends with its result false, the connection down and an error line that names the address.
TEST_F(ConnectBound, AnUnansweredConnectEndsAsFailedAtTheBound) {
    BlackHoleListener hole;
    struct Case {
        double after;  // engine seconds since the attempt began
        bool ended;
    };
    const Case cases[] = {
        {Net::kConnectSeconds - 0.025, false},
        {Net::kConnectSeconds, true},
        {Net::kConnectSeconds + 0.025, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        std::vector<bool> results;
        const std::vector<std::string> lines = logLinesOf([&] {
            g_Net.beginConnect("127.0.0.1", hole.port(), [&results](bool ok) { results.push_back(ok); });
            for (int i = 0; i < 5; ++i) g_Net.update();
            ASSERT_TRUE(g_Net.isConnecting());
            eng::Clock::advance(c.after);
            g_Net.update();
        });
        std::string said;
        for (const std::string& l : lines)
            if (l.find("no answer") != std::string::npos) said += l;
        if (!c.ended) {
            EXPECT_TRUE(g_Net.isConnecting());
            EXPECT_TRUE(results.empty());
            EXPECT_EQ(said, "");
        } else {
            EXPECT_FALSE(g_Net.isConnecting());
            EXPECT_FALSE(g_Net.IsConnected());
            EXPECT_EQ(results, std::vector<bool>{false});
            EXPECT_NE(
                said.find("connect ip:127.0.0.1 port:" + std::to_string(hole.port()) + " no answer for 45 s"),
                std::string::npos)
                << said;
        }
        g_Net.closeSocket();
    }
    // The connection works on afterwards: a server that answers is reached.
    NetTestServer server;
    EXPECT_TRUE(connectBesideTheFrames(server.port()));
    EXPECT_TRUE(g_Net.IsConnected());
    EXPECT_TRUE(server.waitForClient());
}

// A refused attempt leaves a socket on which the next connect, blocking or not, reaches the
// server at the first try.
TEST_F(ConnectBound, AConnectAfterARefusedAttemptReachesTheServer) {
    for (const bool blocking : {true, false}) {
        SCOPED_TRACE(blocking ? "blocking" : "beside the frames");
        int refusedPort = 0;
        {
            NetTestServer gone;
            refusedPort = gone.port();
        }
        ASSERT_FALSE(connectBesideTheFrames(refusedPort));
        NetTestServer server;
        EXPECT_TRUE(blocking ? g_Net.connect("127.0.0.1", server.port())
                             : connectBesideTheFrames(server.port()));
        EXPECT_TRUE(g_Net.IsConnected());
        EXPECT_TRUE(server.waitForClient());
        g_Net.closeSocket();
    }
}

// However an unfinished attempt ends (at the bound, closed, or replaced by a new one), its
// thread lets the connect go at once, not when the system gives up on it.
TEST_F(ConnectBound, AnAttemptEndedUnfinishedLetsItsConnectGoAtOnce) {
    BlackHoleListener hole;
    NetTestServer server;
    struct Case {
        const char* what;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"at the bound",
         [] {
             eng::Clock::advance(Net::kConnectSeconds);
             g_Net.update();
         }},
        {"closed", [] { g_Net.closeSocket(); }},
        {"replaced",
         [&server] {
             g_Net.beginConnect("127.0.0.1", server.port(), nullptr);
             EXPECT_TRUE(pumpUntil([] { return g_Net.IsConnected(); }));
         }},
    };
    // The queue's own fillers that the listener leaves waiting.
    const int fillers = unansweredConnectsTo(hole.port());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_Net.beginConnect("127.0.0.1", hole.port(), nullptr);
        ASSERT_TRUE(unansweredConnectsBecome(hole.port(), fillers + 1));
        g_Net.update();
        ASSERT_TRUE(g_Net.isConnecting());
        c.end();
        EXPECT_TRUE(unansweredConnectsBecome(hole.port(), fillers)) << unansweredConnectsTo(hole.port());
        g_Net.closeSocket();
    }
}

}  // namespace common_net_connect_bound_test
