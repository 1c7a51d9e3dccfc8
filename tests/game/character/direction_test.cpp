/*
 * Checks how SET_DIR_BY_TWOPOINT turns the step between two points into one of four facings,
 * written to its last argument. One test sends angles through a helper that builds the end point;
 * the other passes tiny steps directly, because there the facing held before the call matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/Actor/Actor.h"
#include "game/Actor/MotionModule.h"

// The facing of a step at an angle (degrees from the +x axis, y up).
static int facingAt(double degrees, float length = 100.f) {
    const double r = degrees * M_PI / 180.0;
    int dir = 0;
    SET_DIR_BY_TWOPOINT(eng::Point(500, 500),
                        eng::Point(500 + length * static_cast<float>(std::cos(r)),
                                   500 + length * static_cast<float>(std::sin(r))),
                        dir);
    return dir;
}

TEST(Direction, SidewaysWinsUpToAboutFortyEightDegrees) {
    // |dx| >= 0.9 |dy| faces left or right: the border is atan(1 / 0.9), 48.01 degrees.
    struct Case {
        double degrees;
        int dir;
    } cases[] = {
        {0, eDirection_Right},    {30, eDirection_Right},    {43, eDirection_Right},   {45, eDirection_Right},
        {47.9, eDirection_Right}, {48.2, eDirection_Up},     {90, eDirection_Up},      {135, eDirection_Left},
        {180, eDirection_Left},   {-45, eDirection_Right},   {-48.2, eDirection_Down}, {-90, eDirection_Down},
        {-132, eDirection_Left},  {-131.5, eDirection_Down},
    };
    // At 47.9 degrees, 0.670 >= 0.9 * 0.742 = 0.668 gives right; at 48.2, 0.667 < 0.9 * 0.745 =
    // 0.671 gives up.
    for (const Case& c : cases) EXPECT_EQ(facingAt(c.degrees), c.dir) << c.degrees;
}

TEST(Direction, ANearZeroStepKeepsTheFacing) {
    int dir = eDirection_Down;
    // Both differences are zero, which would satisfy the sideways rule, yet the facing must stay
    // down.
    SET_DIR_BY_TWOPOINT(eng::Point(10, 10), eng::Point(10, 10), dir);
    EXPECT_EQ(dir, eDirection_Down);
    SET_DIR_BY_TWOPOINT(eng::Point(0, 0), eng::Point(1e-8f, -1e-8f), dir);
    EXPECT_EQ(dir, eDirection_Down);
    SET_DIR_BY_TWOPOINT(eng::Point(0, 0), eng::Point(0, 1e-6f), dir);  // above the threshold
    EXPECT_EQ(dir, eDirection_Up);
}
