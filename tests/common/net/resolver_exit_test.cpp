// Quitting never waits for a name look-up that hangs: the system resolver is replaced in this
// program by one that holds names under "stuck." until the test lets them go.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netdb.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "common/Net/NetConnector.h"

namespace {

std::mutex g_mutex;
std::condition_variable g_changed;
bool g_release = false;
int g_held = 0;      // look-ups waiting now
int g_finished = 0;  // held look-ups that have returned

using GetAddrInfo = int (*)(const char*, const char*, const addrinfo*, addrinfo**);

}  // namespace

extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** res) {
    if (node && std::strncmp(node, "stuck.", 6) == 0) {
        std::unique_lock<std::mutex> lock(g_mutex);
        ++g_held;
        g_changed.notify_all();
        g_changed.wait(lock, [] { return g_release; });
        --g_held;
        ++g_finished;
        g_changed.notify_all();
        return EAI_NONAME;
    }
    static const auto real = reinterpret_cast<GetAddrInfo>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return real(node, service, hints, res);
}

TEST(ResolverExit, AConnectorWhoseLookUpHangsGoesAtOnce) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_release = false;
        g_finished = 0;
    }
    auto connector = std::make_unique<NetConnector>();
    connector->start("stuck.example", 7000, 10000);
    {
        std::unique_lock<std::mutex> lock(g_mutex);
        ASSERT_TRUE(g_changed.wait_for(lock, std::chrono::seconds(5), [] { return g_held == 1; }));
    }
    EXPECT_EQ(connector->poll(), NetConnector::Step::resolving);

    // The system answers after two seconds at the latest: a connector that waited for it
    // would take that long to go.
    std::thread system([] {
        std::unique_lock<std::mutex> lock(g_mutex);
        g_changed.wait_for(lock, std::chrono::seconds(2), [] { return g_release; });
        g_release = true;
        g_changed.notify_all();
    });
    const auto before = std::chrono::steady_clock::now();
    connector.reset();
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_LT(took, std::chrono::seconds(1));
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_release = true;
        g_changed.notify_all();
    }
    system.join();

    // The look-up left behind still ends cleanly.
    std::unique_lock<std::mutex> lock(g_mutex);
    EXPECT_TRUE(g_changed.wait_for(lock, std::chrono::seconds(5), [] { return g_finished == 1; }));
}

TEST(ResolverExit, AnIdleWorkerIsJoinedAndANameStillResolves) {
    NetConnector connector;
    connector.start("localhost", 7000, 5000);
    NetConnector::Step step = NetConnector::Step::resolving;
    for (int i = 0; i < 500 && step == NetConnector::Step::resolving; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        step = connector.poll();
    }
    EXPECT_NE(step, NetConnector::Step::resolving);
    in_addr address{};
    EXPECT_EQ(connector.lastResolution("localhost", &address), 1);
}
