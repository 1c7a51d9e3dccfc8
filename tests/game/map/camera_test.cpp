/*
 * Checks how the camera turns a target into the lower-left corner of its view, the point that
 * getCurPos returns. Where a test moves the camera, it sets the mode, position or zoom it needs,
 * gives a target, calls update with a frame time and the map's bounds, and compares the new
 * position. The expected numbers take half the screen, 480 by 320 at zoom 1, from the target and
 * then apply the limits of the mode under test.
 */
#include "game/Map/Camera.h"

#include <gtest/gtest.h>

#include "WorldFixture.h"

namespace {

// A 16 x 8 tile map (4096 x 2048 pixels) viewed through a 960 x 640 window.
constexpr CameraBounds kBig{0, 4096, 0, 2048};

using CameraTest = WorldTest;

}  // namespace

// The arguments are the value, the lower limit and the upper limit. The limits cross when a map is
// smaller than the screen, as with 512 - 960 = -448; the lower limit then wins for 50 and for -500
// alike. The 50.5 case shows that an integer limit does not truncate the value.
TEST(CheckSetPos, LowerBoundWinsWhenBoundsCross) {
    EXPECT_EQ(CHECK_SET_POS(-5.f, 0, 100.f), 0.f);
    EXPECT_EQ(CHECK_SET_POS(150.f, 0, 100.f), 100.f);
    EXPECT_EQ(CHECK_SET_POS(50.5f, 0, 100.f), 50.5f);
    EXPECT_EQ(CHECK_SET_POS(50.f, 0, -448.f), 0.f);
    EXPECT_EQ(CHECK_SET_POS(-500.f, 0, -448.f), 0.f);
}

// No mode is set, so this is how a new camera behaves. Each axis is clamped on its own between the
// start of the bounds and their end less the screen: 4000 - 480 = 3520 is cut to 3136. In the last
// case x is 600 - 480 = 120 and is raised to 512, while y, 2000 - 320 = 1680, is kept.
TEST_F(CameraTest, FollowCentresOnTheTargetWithinTheBounds) {
    struct Case {
        const char* name;
        CameraBounds bounds;
        eng::Point target;
        eng::Point expected;
    } cases[] = {
        {"middle of the map", kBig, {2000, 1000}, {1520, 680}},
        {"near the bottom-left corner", kBig, {100, 100}, {0, 0}},
        {"near the top-right corner", kBig, {4000, 2000}, {4096 - 960, 2048 - 640}},
        {"narrower than the screen", {0, 512, 0, 2048}, {300, 1000}, {0, 680}},
        {"narrower, target right of the half screen", {0, 900, 0, 2048}, {800, 1000}, {0, 680}},
        {"lower than the screen", {0, 4096, 0, 512}, {2000, 300}, {1520, 0}},
        {"bounds not at the origin", {512, 1024, 256, 4096}, {600, 2000}, {512, 1680}},
    };
    for (const Case& c : cases) {
        CCamera cam;
        cam.setTargetPos(c.target);
        cam.update(0.025f, c.bounds);
        EXPECT_FLOAT_EQ(cam.getCurPos().x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(cam.getCurPos().y, c.expected.y) << c.name;
    }
}

TEST_F(CameraTest, FollowLeavesAnAxisWhoseTargetIsTheTruncatedCentre) {
    CCamera cam;
    cam.setCurPos(eng::Point(1000.25f, 500.25f));  // centre (1480.25, 820.25)
    cam.setTargetPos(eng::Point(1480.f, 820.f));
    cam.update(0.025f, kBig);
    EXPECT_FLOAT_EQ(cam.getCurPos().x, 1000.25f);
    EXPECT_FLOAT_EQ(cam.getCurPos().y, 500.25f);

    // Now x differs from the truncated 1480 and moves to 1480.5 - 480 = 1000.5. The target's y
    // still matches, so y stays at 500.25: the axes are decided separately.
    cam.setTargetPos(eng::Point(1480.5f, 820.f));
    cam.update(0.025f, kBig);
    EXPECT_FLOAT_EQ(cam.getCurPos().x, 1000.5f);
    EXPECT_FLOAT_EQ(cam.getCurPos().y, 500.25f);
}

// Follow mode would hold this target at (0, 0); snap mode gives 100 - 480 and 100 - 320 although
// both lie outside the bounds.
TEST_F(CameraTest, SnapCentresWithoutClamping) {
    CCamera cam;
    cam.setCameraType(CameraType_Snap);
    cam.setTargetPos(eng::Point(100, 100));
    cam.update(0.025f, kBig);
    EXPECT_FLOAT_EQ(cam.getCurPos().x, -380.f);
    EXPECT_FLOAT_EQ(cam.getCurPos().y, -220.f);
}

TEST_F(CameraTest, SmoothGlidesAtItsSpeedAndLandsOnNearTargets) {
    CCamera cam;
    cam.setCameraType(CameraType_Smooth);
    cam.setCurPos(eng::Point(1000, 1000));  // centre (1480, 1320)
    // 250 px/s for 0.1 s: 25 px along (3, 4) / 5.
    cam.setTargetPos(eng::Point(1480 + 300, 1320 + 400));
    // The offset (300, 400) is 500 pixels long, so a step of 25 moves 15 in x and 20 in y.
    cam.update(0.1f, kBig);
    EXPECT_NEAR(cam.getCurPos().x, 1015.f, 1e-3);
    EXPECT_NEAR(cam.getCurPos().y, 1020.f, 1e-3);

    // Within one step: exactly centred (no overshoot).
    cam.setCurPos(eng::Point(1000, 1000));
    // The offset (10, 5) is about 11.2 pixels long, less than the 25 of one step.
    cam.setTargetPos(eng::Point(1490, 1325));
    cam.update(0.1f, kBig);
    EXPECT_FLOAT_EQ(cam.getCurPos().x, 1010.f);
    EXPECT_FLOAT_EQ(cam.getCurPos().y, 1005.f);

    // Exactly centred: nothing changes, even outside the bounds.
    cam.setCurPos(eng::Point(-50, -50));
    cam.setTargetPos(eng::Point(430, 270));
    cam.update(0.1f, kBig);
    EXPECT_FLOAT_EQ(cam.getCurPos().x, -50.f);
    EXPECT_FLOAT_EQ(cam.getCurPos().y, -50.f);

    // A step that lands beyond the bounds is clamped.
    cam.setCurPos(eng::Point(0, 0));
    // The centre is (480, 320), so the offset is (-80, -20), within the 250 pixels of a one-second
    // step. Landing on it would put the corner at (-80, -20), which the bounds raise to (0, 0).
    cam.setTargetPos(eng::Point(400, 300));
    cam.update(1.0f, kBig);
    EXPECT_FLOAT_EQ(cam.getCurPos().x, 0.f);
    EXPECT_FLOAT_EQ(cam.getCurPos().y, 0.f);
}

TEST_F(CameraTest, FixedHoldsThePositionTakenWhenSet) {
    CCamera cam;
    cam.setCurPos(eng::Point(300, 200));
    // Entering fixed mode records the current position, so setCurPos has to come before it. A
    // later setCurPos lasts only until the next update, which restores the recorded point.
    cam.setCameraType(CameraType_Fixed);
    EXPECT_FLOAT_EQ(cam.getFixedPos().x, 300.f);
    EXPECT_FLOAT_EQ(cam.getFixedPos().y, 200.f);
    cam.setTargetPos(eng::Point(3000, 1500));
    cam.setCurPos(eng::Point(1, 1));
    cam.update(0.025f, kBig);
    EXPECT_FLOAT_EQ(cam.getCurPos().x, 300.f);
    EXPECT_FLOAT_EQ(cam.getCurPos().y, 200.f);

    // An unknown mode moves nothing.
    cam.setCameraType(7);
    cam.setCurPos(eng::Point(5, 6));
    cam.update(0.025f, kBig);
    EXPECT_FLOAT_EQ(cam.getCurPos().x, 5.f);
    EXPECT_FLOAT_EQ(cam.getCurPos().y, 6.f);
}

// Zoom divides the visible world and multiplies the speed. Touch y counts down from the top of the
// 640-pixel window, so at zoom 2 the touch (100, 600) is 10 + 100 / 2 = 60 and 20 + (640 - 600) /
// 2 = 40 in the world.
TEST_F(CameraTest, ZoomScalesScreenSizeSpeedAndTouchConversion) {
    struct Case {
        float scale;
        float screenW, screenH;
        int speed;
        eng::Point touch, world;
    } cases[] = {
        {1.0f, 960, 640, 250, {100, 600}, {110, 60}},
        {2.0f, 480, 320, 500, {100, 600}, {60, 40}},
        {0.5f, 1920, 1280, 125, {100, 600}, {210, 100}},
    };
    for (const Case& c : cases) {
        CCamera cam;
        cam.setCurPos(eng::Point(10, 20));
        cam.setScreenScale(c.scale);
        EXPECT_FLOAT_EQ(cam.getScreenSize().width, c.screenW) << c.scale;
        EXPECT_FLOAT_EQ(cam.getScreenSize().height, c.screenH) << c.scale;
        EXPECT_EQ(cam.getSpeed(), c.speed) << c.scale;
        const eng::Point w = cam.ScreenToWorldPos(c.touch);
        EXPECT_FLOAT_EQ(w.x, c.world.x) << c.scale;
        EXPECT_FLOAT_EQ(w.y, c.world.y) << c.scale;
        // The screen's bottom-left corner is the current position at any zoom.
        const eng::Point corner = cam.ScreenToWorldPos(eng::Point(0, 640));
        EXPECT_FLOAT_EQ(corner.x, 10.f) << c.scale;
        EXPECT_FLOAT_EQ(corner.y, 20.f) << c.scale;
        // The rectangle is the view widened by 256 world pixels on each side, a margin that zoom
        // does not change.
        const eng::Rect& r = cam.getCurRectInWindow();
        EXPECT_FLOAT_EQ(r.origin.x, 10.f - 256.f) << c.scale;
        EXPECT_FLOAT_EQ(r.origin.y, 20.f - 256.f) << c.scale;
        EXPECT_FLOAT_EQ(r.size.width, c.screenW + 512.f) << c.scale;
        EXPECT_FLOAT_EQ(r.size.height, c.screenH + 512.f) << c.scale;
    }
}

TEST_F(CameraTest, FollowAtZoomTwoUsesTheSmallerScreen) {
    CCamera cam;
    cam.setScreenScale(2.0f);
    cam.setTargetPos(eng::Point(2000, 1000));
    cam.update(0.025f, kBig);
    EXPECT_FLOAT_EQ(cam.getCurPos().x, 2000.f - 240.f);
    EXPECT_FLOAT_EQ(cam.getCurPos().y, 1000.f - 160.f);
    // Near the far edge the bound is the map's end less the zoomed screen.
    cam.setTargetPos(eng::Point(4090, 2040));
    // Centring would give 4090 - 240 = 3850 and 2040 - 160 = 1880, both past the limits of 3616
    // and 1728.
    cam.update(0.025f, kBig);
    EXPECT_FLOAT_EQ(cam.getCurPos().x, 4096.f - 480.f);
    EXPECT_FLOAT_EQ(cam.getCurPos().y, 2048.f - 320.f);
}
