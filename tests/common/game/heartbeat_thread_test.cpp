// The background heartbeat thread: one thread per background period, woken at once on stop.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "common/HeartBeatThread.h"
#include "support/WaitFor.h"

namespace {
std::atomic<int> g_beats{0};
void countBeat() {
    g_beats.fetch_add(1);
}

using testsupport::waitFor;
}  // namespace

TEST(HeartBeatThread, BeatsAtOnceThenStopsWithoutWaitingOutTheInterval) {
    g_beats = 0;
    CHeartBeatThread hb(&countBeat, std::chrono::hours(1));
    hb.start();
    EXPECT_TRUE(hb.running());
    ASSERT_TRUE(waitFor([] { return g_beats.load() == 1; }));
    auto t0 = std::chrono::steady_clock::now();
    hb.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
    EXPECT_FALSE(hb.running());
    EXPECT_EQ(g_beats.load(), 1);
}

TEST(HeartBeatThread, RepeatsOnItsIntervalAndAStartWhileRunningAddsNoThread) {
    g_beats = 0;
    CHeartBeatThread hb(&countBeat, std::chrono::milliseconds(5));
    hb.start();
    hb.start();  // second background entry in the same period
    ASSERT_TRUE(waitFor([] { return g_beats.load() >= 4; }));
    hb.stop();
    int after = g_beats.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(g_beats.load(), after);  // nothing beats after stop
    EXPECT_EQ(hb.beatCount(), static_cast<unsigned>(after));
}

TEST(HeartBeatThread, RestartsAfterStopAndTheDestructorJoins) {
    g_beats = 0;
    {
        CHeartBeatThread hb(&countBeat, std::chrono::hours(1));
        for (int period = 1; period <= 3; ++period) {
            hb.start();
            ASSERT_TRUE(waitFor([period] { return g_beats.load() == period; }));
            hb.stop();
        }
        hb.start();
        ASSERT_TRUE(waitFor([] { return g_beats.load() == 4; }));
        // Left running: the destructor must wake and join it.
    }
    EXPECT_EQ(g_beats.load(), 4);
    CHeartBeatThread idle(&countBeat);
    idle.stop();  // stop without start is harmless
    EXPECT_FALSE(idle.running());
}
