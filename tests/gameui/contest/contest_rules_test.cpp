// What the contest windows compute: the arrow's angle, the minutes a countdown shows and the
// event date line with its end on the 24-hour clock.

#include <gtest/gtest.h>

#include "ContestEnv.h"
#include "gameui/ChampionUI/ContestParts.h"

namespace {

// Pins down the arithmetic behind the contest windows by comparing fixed inputs with worked
// results. The angle and minute functions are called directly, while the date line runs on the
// full fixture because its weekday comes from the text pool.
TEST(ContestArrow, AnglesRunCounterClockwiseAndDueEastIsTwoPi) {
    struct Case {
        float dx, dy, angle;
    };
    // Due east gives a full turn and not 0, which is left for the case with no offset at all. (-3,
    // -3) lies half a turn plus an eighth round: 3.1416 + 0.7854 = 3.9270.
    const Case cases[] = {{10.f, 0.f, 6.2831855f}, {0.f, 10.f, 1.5707964f}, {-10.f, 0.f, 3.1415927f},
                          {0.f, -10.f, 4.712389f}, {0.f, 0.f, 0.f},         {5.f, 5.f, 0.7853982f},
                          {-3.f, -3.f, 3.9269907f}};
    for (const Case& c : cases)
        EXPECT_NEAR(contest::arrowAngle(c.dx, c.dy), c.angle, 1e-5) << c.dx << "," << c.dy;
}

TEST(ContestCountdown, MinutesShownStartAtOneAndStepEverySixtySeconds) {
    // Whole minutes plus one: 179.9 s holds two full minutes and shows 3, and even 0 s shows 1.
    EXPECT_EQ(contest::minutesShown(59.5f), 1);
    EXPECT_EQ(contest::minutesShown(60.f), 2);
    EXPECT_EQ(contest::minutesShown(0.f), 1);
    EXPECT_EQ(contest::minutesShown(179.9f), 3);
}

class ContestDateTest : public contesttest::ContestTest {};

TEST_F(ContestDateTest, EndWrapsPastMidnightAndWeekdayComesFromThePool) {
    struct Case {
        long long start;
        int minutes;
        const char* text;
    };
    // 2026-12-26 is a Saturday (text 1709 + 6).
    const Case cases[] = {{1798327800LL, 60, "12/26 23:30-0:30 T1715"},
                          {1798315800LL, 30, "12/26 20:10-20:40 T1715"},
                          {1798316400LL, 30, "12/26 20:20-20:50 T1715"},
                          {1798328700LL, 30, "12/26 23:45-0:15 T1715"},
                          {0LL, 60, "1/1 0:00-1:00 T1713"}};
    // The expected texts are in UTC. 23:45 plus 30 minutes carries through both minute and hour to
    // 0:15, and start 0 is a Thursday, so it reads text 1709 + 4 = 1713.
    for (const Case& c : cases) EXPECT_EQ(contest::eventDate(c.start, c.minutes), c.text) << c.start;
}

}  // namespace
