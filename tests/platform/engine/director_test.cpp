/*
 * Checks how the engine fits its design area to the frame, runs and replaces scenes, measures time
 * and passes on application events. The DirectorTest cases use the shared director and view that
 * the fixture resets, and step frames by a given time or by the manual clock. The others build
 * their own view or application, or use the clock directly. The shared objects outlive each test,
 * so handlers that refer to a test's local variables are taken off again before it ends.
 */
#include "engine/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "engine/GLView.h"
#include "engine/MatrixStack.h"
#include "engine/Scene.h"

using namespace eng;

namespace {

class DirectorTest : public EngineTest {};

TEST(DesignResolution, ShowAllScalesTheWholeDesignAreaIntoTheFrame) {
    struct Case {
        float frameW, frameH, designW, designH;
        float scale;
        Rect viewport;
    };
    // SHOW_ALL uses the smaller of the two frame-to-design ratios and centres the result. For
    // 960x640 in 1280x720 the ratios are 1.333 and 1.125, so the scale is 1.125, the picture is
    // 1080 wide and each side bar is (1280 - 1080) / 2 = 100.
    const Case cases[] = {
        // The game's choice: design height 640 with the frame's aspect ratio fills the frame exactly.
        {1280, 720, 1280.f * 640.f / 720.f, 640, 1.125f, {0, 0, 1280, 720}},
        {1024, 768, 1024, 768, 1.f, {0, 0, 1024, 768}},
        {960, 640, 960, 640, 1.f, {0, 0, 960, 640}},
        // Different aspect ratios: bars on the sides or top and bottom.
        {1280, 720, 960, 640, 1.125f, {100, 0, 1080, 720}},
        {800, 800, 960, 640, 800.f / 960.f, {0, 400 - 640 * 800.f / 960.f / 2, 800, 640 * 800.f / 960.f}},
    };
    for (const Case& c : cases) {
        GLView view;
        view.setFrameSize(c.frameW, c.frameH);
        view.setDesignResolutionSize(c.designW, c.designH, ResolutionPolicy::SHOW_ALL);
        EXPECT_FLOAT_EQ(view.getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(view.getScaleY(), c.scale);
        EXPECT_TRUE(view.getViewPortRect().origin.equals(c.viewport.origin, 1e-3f))
            << c.frameW << "x" << c.frameH;
        EXPECT_TRUE(view.getViewPortRect().size.equals(c.viewport.size, 1e-3f));
        EXPECT_EQ(view.getVisibleSize(), Size(c.designW, c.designH));
        // A design point maps to the expected pixel.
        Rect px = view.pointsToPixels(10, 20, 30, 40);
        // Points are scaled and then moved by the viewport's origin, while sizes are only scaled.
        // In the case with side bars, x is 100 + 10 * 1.125 = 111.25 and the height is 45.
        EXPECT_NEAR(px.origin.x, c.viewport.origin.x + 10 * c.scale, 1e-3);
        EXPECT_NEAR(px.size.height, 40 * c.scale, 1e-3);
    }
    GLView view;
    view.setFrameSize(1280, 720);
    view.setDesignResolutionSize(1280.f * 640.f / 720.f, 640, ResolutionPolicy::SHOW_ALL);
    EXPECT_NEAR(view.getDesignResolutionSize().width, 1137.78f, 0.01f);
    EXPECT_NEAR(view.getFrameToDesignRatioX(), 1.125f, 1e-5);
    EXPECT_NEAR(view.getFrameToDesignRatioY(), 1.125f, 1e-5);
    // Nonsense sizes leave the last good ones.
    view.setDesignResolutionSize(0, 640, ResolutionPolicy::SHOW_ALL);
    // One side that is not positive is enough to refuse the whole size, even though the other is
    // valid.
    view.setFrameSize(-1, 10);
    EXPECT_NEAR(view.getDesignResolutionSize().width, 1137.78f, 0.01f);
    EXPECT_EQ(view.getFrameSize(), Size(1280, 720));
    EXPECT_FALSE(view.isOpenGLReady());
    view.setOpenGLReady(true);
    EXPECT_TRUE(view.isOpenGLReady());
}

// Counts the calls that the director makes on a scene. Enter and exit run the base class first, so
// the scene still behaves as usual; draw only counts.
struct CountingScene : Scene {
    int draws = 0, enters = 0, exits = 0;
    std::vector<std::string>* log = nullptr;
    // The scene is returned autoreleased, so a caller that wants to look at it after the director
    // lets go has to retain it first.
    static CountingScene* make() {
        auto* s = new CountingScene();
        s->init();
        s->autorelease();
        return s;
    }
    void draw() override { ++draws; }
    void onEnter() override {
        Scene::onEnter();
        ++enters;
    }
    void onExit() override {
        Scene::onExit();
        ++exits;
    }
};

TEST_F(DirectorTest, DrawsOnlyWhenTheViewIsReadyAndTheDrawingPathRunsWithoutAContext) {
    Director* d = Director::getInstance();
    CountingScene* scene = CountingScene::make();
    d->runWithScene(scene);
    EXPECT_EQ(d->getRunningScene(), scene);
    // The first scene is entered at once, before any frame has run.
    EXPECT_EQ(scene->enters, 1);
    EXPECT_EQ(scene->getContentSize(), Size(960, 640));
    frames(2, 0.025f);
    // Two frames have passed, but the view was not ready, so nothing was drawn.
    EXPECT_EQ(scene->draws, 0);
    EXPECT_FALSE(d->didDrawLastFrame());
    GLView::sharedOpenGLView()->setOpenGLReady(true);
    int swaps = 0;
    GLView::sharedOpenGLView()->setSwapBuffersHandler([&] { ++swaps; });
    frames(3, 0.025f);
    EXPECT_EQ(scene->draws, 3);
    EXPECT_EQ(swaps, 3);
    // A depth of one means that every matrix pushed while drawing was popped again.
    EXPECT_EQ(MatrixStack::getInstance()->depth(MatrixMode::ModelView), 1u);
    // The handler refers to a local counter and the view is shared, so it must not stay set after
    // the test.
    GLView::sharedOpenGLView()->setSwapBuffersHandler(nullptr);
}

TEST_F(DirectorTest, ReplaceSceneSwapsAtTheNextFrameAndCleansTheOldOne) {
    Director* d = Director::getInstance();
    CountingScene* first = CountingScene::make();
    // Without this reference the scene could be destroyed at the swap, and the checks on it below
    // would read freed memory.
    first->retain();
    d->runWithScene(first);
    int ticks = 0;
    first->schedule([&](float) { ++ticks; }, 0.f, kRepeatForever, 0.f, "t");
    CountingScene* second = CountingScene::make();
    d->replaceScene(second);
    // The replacement is only noted here; the running scene changes inside the next frame.
    EXPECT_EQ(d->getRunningScene(), first);
    frames(1, 0.025f);
    EXPECT_EQ(d->getRunningScene(), second);
    EXPECT_EQ(first->exits, 1);
    EXPECT_EQ(second->enters, 1);
    frames(2, 0.025f);
    // The single tick belongs to the frame that made the swap, so the old scene's timers still ran
    // in that frame before its clean-up.
    EXPECT_EQ(ticks, 1) << "the old scene's timers stop with its clean-up";
    // Only the test's own reference is left, so neither the director nor a timer still holds the
    // scene.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    first->release();
}

TEST_F(DirectorTest, EndReleasesTheSceneAtTheNextFrame) {
    Tracked::alive = 0;
    struct TrackedScene : Scene {
        Tracked t;
    };
    Director* d = Director::getInstance();
    auto* s = new TrackedScene();
    s->init();
    d->runWithScene(s);
    // From here the director holds the scene, so the instance count shows when it lets go.
    s->release();
    EXPECT_EQ(Tracked::alive, 1);
    // This marks the director as ending; the scene and the view are let go by the frame that
    // follows.
    d->end();
    EXPECT_TRUE(d->isEnding());
    frames(1, 0.f);
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(d->getRunningScene(), nullptr);
    EXPECT_EQ(d->getOpenGLView(), nullptr);
}

// The hooks are set as addresses of plain functions, which cannot capture anything, so their state
// is kept in globals.
int g_warnings = 0;
void onWarning() {
    ++g_warnings;
}
bool g_loading = false;
bool isLoading() {
    return g_loading;
}

TEST_F(DirectorTest, MemoryWarningCallsTheGameHookThenThePurgeHandlers) {
    Director* d = Director::getInstance();
    std::vector<std::string> order;
    g_warnings = 0;
    d->setMemoryWarningCallback(&onWarning);
    d->addPurgeHandler("textures", [&] { order.push_back("textures"); });
    d->addPurgeHandler("fonts", [&] { order.push_back("fonts"); });
    d->addPurgeHandler("textures", [&] { order.push_back("textures2"); });  // replaces
    d->onMemoryWarning();
    EXPECT_EQ(g_warnings, 1);
    // Adding a handler under a name already in use swaps the function but keeps its place, so
    // "textures2" still comes before "fonts".
    EXPECT_EQ(order, (std::vector<std::string>{"textures2", "fonts"}));
    d->removePurgeHandler("textures");
    d->removePurgeHandler("fonts");
    d->setMemoryWarningCallback(nullptr);
    d->onMemoryWarning();
    EXPECT_EQ(g_warnings, 1);

    EXPECT_FALSE(d->isLoading());
    d->setIsLoadingCallback(&isLoading);
    g_loading = true;
    EXPECT_TRUE(d->isLoading());
    d->setIsLoadingCallback(nullptr);
}

TEST_F(DirectorTest, ProjectionsMapTheDesignAreaOntoClipSpace) {
    Director* d = Director::getInstance();
    // With either projection, points at depth 0 must land alike: (0, 0) on (-1, -1), (960, 640) on
    // (1, 1) and the middle on 0. Switching between them therefore does not move flat drawing.
    for (Projection p : {kProjection2D, kProjection3D}) {
        d->setProjection(p);
        EXPECT_EQ(d->getProjection(), p);
        Mat4 mvp = MatrixStack::getInstance()->getModelViewProjection();
        float x, y, z;
        mvp.transformPoint(0, 0, 0, &x, &y, &z);
        EXPECT_NEAR(x, -1, 1e-3) << p;
        EXPECT_NEAR(y, -1, 1e-3) << p;
        mvp.transformPoint(960, 640, 0, &x, &y, &z);
        EXPECT_NEAR(x, 1, 1e-3) << p;
        EXPECT_NEAR(y, 1, 1e-3) << p;
        mvp.transformPoint(480, 320, 0, &x, &y, &z);
        EXPECT_NEAR(x, 0, 1e-3) << p;
    }
    // This is 320 / tan(30°): the distance from which a height of 640 exactly fills a view of 60
    // degrees.
    EXPECT_NEAR(d->getZEye(), 554.256f, 1e-2);
    bool called = false;
    d->setProjectionCallback([&] { called = true; });
    d->setProjection(kProjectionCustom);
    EXPECT_TRUE(called);
    d->setProjectionCallback(nullptr);
    // The plain number 1 has to keep meaning kProjection3D.
    d->setProjection(1);
    EXPECT_EQ(d->getProjection(), kProjection3D);
}

TEST_F(DirectorTest, SettingsKeepTheirValues) {
    Director* d = Director::getInstance();
    d->setAnimationInterval(0.025);
    EXPECT_DOUBLE_EQ(d->getAnimationInterval(), 0.025);
    d->setAnimationInterval(-1);  // refused
    EXPECT_DOUBLE_EQ(d->getAnimationInterval(), 0.025);
    d->setDisplayStats(false);
    EXPECT_FALSE(d->isDisplayStats());
    d->setContentScaleFactor(0);
    // A factor of 0 is not taken over; the value stays at 1.
    EXPECT_FLOAT_EQ(d->getContentScaleFactor(), 1.f);
    EXPECT_EQ(d->getWinSize(), Size(960, 640));
    // The two systems differ in where y starts, so y becomes 640 - 40 = 600 and x is unchanged.
    // The way back is the same sum.
    EXPECT_EQ(d->convertToGL(Point(10, 40)), Point(10, 600));
    EXPECT_EQ(d->convertToUI(Point(10, 600)), Point(10, 40));
}

TEST_F(DirectorTest, ClockDrivenFramesUseTheInjectedClockAndCapLongStalls) {
    Director* d = Director::getInstance();
    d->mainLoop();
    // The first frame has no earlier one to measure from, so its delta is 0.
    EXPECT_EQ(d->getDeltaTime(), 0.f);
    Clock::advance(0.025);
    d->mainLoop();
    EXPECT_NEAR(d->getDeltaTime(), 0.025f, 1e-6);
    Clock::advance(30.0);  // a long stall
    d->mainLoop();
    EXPECT_FLOAT_EQ(d->getDeltaTime(), 0.5f);
    // The cap shortens only the delta given to the frame. The clock itself keeps the full stall:
    // 100 + 0.025 + 30 s is 130025 ms.
    EXPECT_EQ(Clock::nowMilliseconds(), 130025);
}

// Records the lifecycle calls in order, and both start-up steps report success.
struct App : Application {
    std::vector<std::string> calls;
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        return true;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    bool initInstance() override {
        calls.push_back("init");
        return true;
    }
};

TEST(ApplicationTest, RunLaunchesOnceAndLifecycleCallsArePassedOn) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        App app;
        EXPECT_EQ(Application::getInstance(), &app);
        EXPECT_EQ(app.run(), 1);
        // The second run returns the same value but starts nothing again, so "init" and "launch"
        // each appear once in the list below.
        EXPECT_EQ(app.run(), 1);
        app.enterForeground();  // not in the background: nothing
        app.enterBackground();
        // Already in the background, so this repeated call is not passed on.
        app.enterBackground();
        app.enterForeground();
        EXPECT_EQ(app.calls, (std::vector<std::string>{"init", "launch", "background", "foreground"}));
    }
    // The shared pointer is cleared with the application, so it never refers to a destroyed one.
    EXPECT_EQ(Application::getInstance(), nullptr);
}

}  // namespace

namespace {

TEST(ClockTest, EngineTimeCountsFromTheEpochAndNeverRunsBackwards) {
    // Null puts the built-in time sources back, in case an earlier test left its own.
    Clock::setSource(nullptr);
    Clock::setWallSource(nullptr);
    double wall = Clock::wallTime();
    double a = Clock::now();
    EXPECT_NEAR(a, wall, 5.0);
    double b = Clock::now();
    EXPECT_GE(b, a);
    EXPECT_GE(Clock::nowMilliseconds(), static_cast<int64_t>(a * 1000));
    // A fixed wall time of 86400.5 s must read as 86400500 ms, while the engine clock goes on from
    // where it was.
    Clock::setWallSource([] { return 86400.5; });
    EXPECT_EQ(Clock::wallTimeMilliseconds(), 86400500);
    EXPECT_GE(Clock::now(), b) << "the engine clock does not follow a changed wall clock";
    Clock::setWallSource(nullptr);
}

}  // namespace

namespace {

TEST(DesignResolution, OtherPoliciesStretchOrCut) {
    GLView view;
    view.setFrameSize(1280, 720);
    view.setDesignResolutionSize(960, 640, ResolutionPolicy::EXACT_FIT);
    // EXACT_FIT scales each axis by itself, here 1.333 across and 1.125 down, so the picture is
    // stretched but has no bars.
    EXPECT_FLOAT_EQ(view.getScaleX(), 1280.f / 960.f);
    EXPECT_FLOAT_EQ(view.getScaleY(), 720.f / 640.f);
    EXPECT_EQ(view.getViewPortRect(), Rect(0, 0, 1280, 720));
    // NO_BORDER fills the frame with the larger scale; part of the design height is off screen.
    view.setDesignResolutionSize(960, 640, ResolutionPolicy::NO_BORDER);
    float s = 1280.f / 960.f;
    EXPECT_FLOAT_EQ(view.getScaleX(), s);
    // At a scale of 1.333 the frame shows only 720 / 1.333 = 540 of the 640 design units in
    // height. The hidden 100 are split evenly, so the visible part starts at y = 50.
    EXPECT_TRUE(view.getVisibleSize().equals(Size(960, 720 / s), 1e-3f));
    EXPECT_TRUE(view.getVisibleOrigin().equals(Point(0, (640 - 720 / s) / 2), 1e-3f));
}

}  // namespace
