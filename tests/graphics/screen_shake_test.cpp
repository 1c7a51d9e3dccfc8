/*
 * Steps the shared CShake object with chosen time spans and compares the view position and scale
 * it produces with those of a real camera. The fixture hands that camera over through a hook and
 * keeps a session hero alive, which the zoom shake needs. A shake starts only when none is
 * running, and both it and the hooks outlive a test, so the fixture stops the one and resets the
 * other. Position shakes are read from CShake itself, the zoom from the camera.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "game/Map/Camera.h"
#include "graphics/ScreenShake.h"
#include "support/SessionHero.h"

namespace {

// The hook's lambda captures nothing, so it finds the current test's camera through this pointer,
// which is null between tests.
CCamera* s_camera = nullptr;
CCamera* testCamera() {
    return s_camera;
}

class ShakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::GLView* view = eng::GLView::sharedOpenGLView();
        view->setFrameSize(960, 640);
        view->setDesignResolutionSize(960, 640, eng::ResolutionPolicy::SHOW_ALL);
        eng::Director::getInstance()->setOpenGLView(view);
        camera = new CCamera();
        camera->setCurPos(eng::Point(100, 50));
        s_camera = camera;
        hero.emplace();
        CShakeHooks hooks;
        hooks.camera = []() -> IShakeView* { return testCamera(); };
        CShake::setHooks(hooks);
        // Ends a shake left running earlier in the process; otherwise the test's own StartShake()
        // would be ignored.
        CShake::instance().StopShake();
    }
    void TearDown() override {
        // The shake stops while the hook still returns a live camera. The hooks go before the
        // camera is deleted, so CShake cannot reach a freed object.
        CShake::instance().StopShake();
        CShake::setHooks(CShakeHooks());
        s_camera = nullptr;
        delete camera;
        hero.reset();
    }
    // x offsets from the camera after each update while the shake runs.
    std::vector<float> run(float dt, int maxUpdates, int* updates) {
        std::vector<float> offsets;
        CShake& shake = CShake::instance();
        int n = 0;
        // The limit keeps a shake that never ends from hanging the test; the caller then sees the
        // wrong count in updates.
        while (shake.IsShake() && n < maxUpdates) {
            shake.Update(dt);
            ++n;
            offsets.push_back(shake.getCurPos().x - camera->getCurPos().x);
        }
        *updates = n;
        return offsets;
    }
    CCamera* camera = nullptr;
    std::optional<testsupport::SessionHero> hero;
};

}  // namespace

TEST_F(ShakeTest, HorizontalShakePushesAndRestsWithAShrinkingAmplitude) {
    CShake& shake = CShake::instance();
    shake.StartShake(eShake_Horizontal, eng::Point(0, 0));
    ASSERT_TRUE(shake.IsShake());
    EXPECT_FLOAT_EQ(shake.getCurPos().x, 100.f);
    int updates = 0;
    const std::vector<float> at30 = run(1.0f / 30, 100, &updates);
    // 1/30 s is longer than a step, so each update is one step. Pushes and rests alternate and
    // each push is 4 smaller: 14, 10, 6, 2. Four pushes with three rests between them make seven.
    EXPECT_EQ(updates, 7);
    EXPECT_EQ(at30, (std::vector<float>{14, 0, 10, 0, 6, 0, 2}));
    EXPECT_FLOAT_EQ(shake.getCurPos().y, 50.f);
    EXPECT_FALSE(shake.IsShake());
}

TEST_F(ShakeTest, AStepNeedsTwoHundredthsOfASecond) {
    CShake& shake = CShake::instance();
    shake.StartShake(eShake_Vertical, eng::Point(0, 0));
    int updates = 0;
    run(1.0f / 60, 100, &updates);
    // 1/60 s is about 0.0167, less than 0.02, so it takes two updates to make a step: 7 steps * 2
    // = 14 updates.
    EXPECT_EQ(updates, 14);

    // Time beyond the step is dropped: one long frame is one step.
    shake.StartShake(eShake_Vertical, eng::Point(0, 0));
    shake.Update(1.0f);
    EXPECT_FLOAT_EQ(shake.getCurPos().y - camera->getCurPos().y, 14.f);
    // If the long frame had left time over, this update would reach the rest step and the offset
    // would fall to 0.
    shake.Update(0.01f);
    EXPECT_FLOAT_EQ(shake.getCurPos().y - camera->getCurPos().y, 14.f);
}

TEST_F(ShakeTest, DirectionIsNormalisedAndAZeroVectorStartsNothing) {
    CShake& shake = CShake::instance();
    shake.StartShake(eShake_Direction, eng::Point(0, 0));
    EXPECT_FALSE(shake.IsShake());
    shake.StartShake(static_cast<eShakeType>(9), eng::Point(1, 0));
    EXPECT_FALSE(shake.IsShake());

    // The vector has length 5 and becomes (-0.6, 0.8), so a push of 14 moves the view by (-8.4,
    // 11.2), whatever the length passed in.
    shake.StartShake(eShake_Direction, eng::Point(-3, 4));
    ASSERT_TRUE(shake.IsShake());
    shake.Update(0.02f);
    EXPECT_NEAR(shake.getCurPos().x, 100.f - 14.f * 0.6f, 1e-4);
    EXPECT_NEAR(shake.getCurPos().y, 50.f + 14.f * 0.8f, 1e-4);
    // A shake already running ignores another start.
    shake.StartShake(eShake_Horizontal, eng::Point(0, 0));
    EXPECT_EQ(shake.getType(), eShake_Direction);
}

TEST_F(ShakeTest, PushesFollowTheCameraAsItMoves) {
    CShake& shake = CShake::instance();
    shake.StartShake(eShake_Horizontal, eng::Point(0, 0));
    // The camera moves after the start, and the push is added to its new place, 400 + 14, not to
    // the one the shake began at.
    camera->setCurPos(eng::Point(400, 300));
    shake.Update(0.02f);
    EXPECT_FLOAT_EQ(shake.getCurPos().x, 414.f);
    EXPECT_FLOAT_EQ(shake.getCurPos().y, 300.f);
}

TEST_F(ShakeTest, RandomPushesPointIntoThePositiveQuadrant) {
    CShake& shake = CShake::instance();
    shake.StartShake(eShake_Random, eng::Point(0, 0));
    int updates = 0;
    while (shake.IsShake() && updates < 20) {
        shake.Update(0.02f);
        ++updates;
        const float dx = shake.getCurPos().x - 100.f, dy = shake.getCurPos().y - 50.f;
        EXPECT_GE(dx, 0.f);
        EXPECT_GE(dy, 0.f);
        // The direction varies, so only its bounds are tested: no negative part and a length of at
        // most 14, the first push. Rest steps give (0, 0) and pass too.
        EXPECT_LE(dx * dx + dy * dy, 14.f * 14.f + 1e-3f);
    }
    EXPECT_EQ(updates, 7);
}

TEST_F(ShakeTest, ZoomPulsesTheScaleAndRestoresTheFollowMode) {
    CShake& shake = CShake::instance();
    camera->setScreenScale(1.0f);
    shake.StartShake(eShake_Zoom, eng::Point(0, 0));
    ASSERT_TRUE(shake.IsShake());
    EXPECT_EQ(camera->getCameraType(), CameraType_Fixed);
    shake.Update(0.01f);  // not due yet
    EXPECT_FLOAT_EQ(camera->getScreenScale(), 1.0f);
    std::vector<float> scales;
    for (int i = 0; i < 20 && shake.IsShake(); ++i) {
        shake.Update(0.01f);  // due from now on: one step per update
        scales.push_back(camera->getScreenScale());
    }
    EXPECT_FALSE(shake.IsShake());
    EXPECT_EQ(camera->getCameraType(), CameraType_Follow);
    // Also guards the reads of front(), back() and scales[1] below. The scale goes 1.0, 1.01, up
    // to 1.02 and back to 1.0.
    ASSERT_GE(scales.size(), 5u);
    EXPECT_FLOAT_EQ(scales.front(), 1.0f);  // the first step only enters the pulse
    float top = 0.f;
    for (float s : scales) top = s > top ? s : top;
    EXPECT_NEAR(top, 1.02f, 1e-5);
    EXPECT_NEAR(scales[1], 1.01f, 1e-5);
    EXPECT_FLOAT_EQ(scales.back(), 1.0f);
    EXPECT_LE(scales.size(), 7u);
}

TEST_F(ShakeTest, ZoomEndsAtOnceWithoutAHero) {
    CShake& shake = CShake::instance();
    camera->setScreenScale(1.5f);
    shake.StartShake(eShake_Zoom, eng::Point(0, 0));
    // The hero goes after the start but before the first step. The shake must then end without
    // touching the scale, and still put the camera back to following.
    hero.reset();
    shake.Update(0.05f);
    EXPECT_FALSE(shake.IsShake());
    EXPECT_FLOAT_EQ(camera->getScreenScale(), 1.5f);
    EXPECT_EQ(camera->getCameraType(), CameraType_Follow);
}
