#include <gtest/gtest.h>

#include "BaseModule/Combat/CombatFreezeModule.h"

// How many 25 ms frames a freeze holds back, the time being lowered before it is asked.
static int frozenFrames(CombatFreezeModule& f) {
    int frames = 0;
    for (int i = 0; i < 100; ++i) {
        f.update(0.025f);
        if (!f.isInCombatFreeze()) break;
        ++frames;
    }
    return frames;
}

TEST(CombatFreeze, AFreezeHoldsBackTheFramesItCovers) {
    struct Case {
        float seconds;
        int frames;
    } cases[] = {{0.06f, 2}, {0.025f, 0}, {0.11f, 4}, {0.f, 0}, {-1.f, 0}};
    for (const Case& c : cases) {
        CombatFreezeModule f;
        EXPECT_FALSE(f.isInCombatFreeze());
        f.setCombatFreeze(c.seconds);
        EXPECT_EQ(f.isInCombatFreeze(), c.seconds > 0.f) << c.seconds;
        EXPECT_EQ(frozenFrames(f), c.frames) << c.seconds;
    }
}

TEST(CombatFreeze, ANewFreezeReplacesTheRunningOne) {
    CombatFreezeModule f;
    f.setCombatFreeze(1.f);
    f.setCombatFreeze(0.03f);  // shorter: replaces, does not keep the longer
    EXPECT_EQ(frozenFrames(f), 1);
    f.setCombatFreeze(1.f);
    f.setCombatFreeze(0.f);  // 0 ends it at once
    EXPECT_FALSE(f.isInCombatFreeze());
    f.setCombatFreeze(1.f);
    f.setCombatFreeze(-0.5f);
    EXPECT_FALSE(f.isInCombatFreeze());
}
