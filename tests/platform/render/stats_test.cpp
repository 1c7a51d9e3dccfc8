// The director's on-screen statistics and its draw-call counter, over whole frames.

#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/DrawPrimitives.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/StatsDisplay.h"
#include "engine/Texture2D.h"
#include "support/GLTestContext.h"

// Own names: the folder's sources are compiled together.
namespace platform_render_stats_test {

using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

constexpr int kW = 160, kH = 96;
constexpr RGBA kBackground{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

class SolidRect : public eng::Node {
public:
    void draw() override {
        eng::DrawPrimitives::drawSolidRect(eng::Vec2(100, 60), eng::Vec2(110, 70), eng::Color4F(1, 0, 0, 1));
    }
};

class StatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        eng::GLView* view = eng::GLView::sharedOpenGLView();
        view->setFrameSize(kW, kH);
        view->setDesignResolutionSize(kW, kH, eng::ResolutionPolicy::SHOW_ALL);
        view->setOpenGLReady(true);
        director->setOpenGLView(view);
        director->setProjection(eng::kProjection3D);
        savedClear = director->getClearColor();
        director->setClearColor(eng::Color4F(0, 0, 1, 1));
        const uint8_t white[] = {255, 255, 255, 255};
        tex = new eng::Texture2D();
        ASSERT_TRUE(tex->initWithData(white, sizeof white, eng::Texture2D::PixelFormat::RGBA8888, 1, 1));
        scene = eng::Scene::create();
        director->runWithScene(scene);
    }
    void TearDown() override {
        director->setDisplayStats(false);
        director->setClearColor(savedClear);
        director->end();
        director->mainLoop(0.f);
        eng::GLView::sharedOpenGLView()->setOpenGLReady(false);
        eng::safeRelease(tex);
    }

    void addSprite(float x, float y) {
        eng::Sprite* s = eng::Sprite::createWithTexture(tex);
        s->setPosition(x, y);
        s->setScale(6.f);
        scene->addChild(s);
    }
    // Pixels counted from the bottom left, as the statistics are placed.
    RGBA at(int x, int y) const { return gl.pixel(x, kH - 1 - y); }

    eng::Director* director = eng::Director::getInstance();
    eng::Color4F savedClear;
    GLTestContext gl{kW, kH};
    eng::Texture2D* tex = nullptr;
    eng::Scene* scene = nullptr;
};

}  // namespace

TEST_F(StatsTest, TheCounterCountsEveryDrawOfOneFrame) {
    struct Case {
        int sprites, rects, textureDraws;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {3, 1, 0}, {2, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprites * 100 + c.rects * 10 + c.textureDraws);
        scene->removeAllChildrenWithCleanup(true);
        for (int i = 0; i < c.sprites; ++i) addSprite(120.f + 6.f * i, 20.f);
        for (int i = 0; i < c.rects; ++i) {
            auto* rect = new SolidRect();
            scene->addChild(rect);
            rect->release();
        }
        scene->addChild(eng::Sprite::create());  // no texture: draws nothing, costs nothing
        director->mainLoop(0.025f);
        // A draw outside the frame is not counted in it.
        for (int i = 0; i < c.textureDraws; ++i) tex->drawInRect(eng::Rect(0, 0, 4, 4));
        // Sprites of one texture in a row share one draw; each rectangle is one.
        const unsigned expected = static_cast<unsigned>((c.sprites > 0 ? 1 : 0) + c.rects);
        EXPECT_EQ(director->getDrawCalls(), expected);
        // The statistics' own draw is not counted either.
        director->setDisplayStats(true);
        director->mainLoop(0.025f);
        EXPECT_EQ(director->getDrawCalls(), expected);
        director->setDisplayStats(false);
    }
}

TEST_F(StatsTest, SwitchedOnTheLinesAreDrawnInTheCornerAndOffNothing) {
    addSprite(130.f, 70.f);
    addSprite(140.f, 70.f);
    director->mainLoop(0.025f);
    gl.read();
    for (int y = 0; y < 60; y += 3)
        for (int x = 0; x < 100; x += 3) ASSERT_EQ(at(x, y), kBackground) << x << "," << y;

    director->setDisplayStats(true);
    director->mainLoop(0.025f);
    const eng::StatsDisplay* stats = director->getStatsDisplay();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(std::string(stats->line(0)), "DRAWS 1");  // two sprites of one texture: one draw
    EXPECT_EQ(std::string(stats->line(1)), "MS 25.0");
    EXPECT_EQ(std::string(stats->line(2)), "FPS 40.0");
    gl.read();
    // The top bar of the "D" of the first line: letters are 2 points a pixel, 2 pixels in
    // from the box's edge, the first line's top row 26 pixels up.
    EXPECT_EQ(at(5, 53), kWhite) << testsupport::toString(at(5, 53));
    EXPECT_EQ(at(11, 53), kWhite);
    // In the margin the dark box covers the background; beside the box it stays.
    const RGBA margin = at(2, 53);
    EXPECT_LT(margin.b, 128) << testsupport::toString(margin);
    EXPECT_EQ(margin.r, 0);
    const eng::Size box = stats->size();
    EXPECT_EQ(at(static_cast<int>(box.width) + 2, 10), kBackground);
    EXPECT_EQ(at(10, static_cast<int>(box.height) + 2), kBackground);
    // The scene is still drawn.
    EXPECT_EQ(at(130, 70), kWhite);

    director->setDisplayStats(false);
    director->mainLoop(0.025f);
    gl.read();
    EXPECT_EQ(at(5, 53), kBackground);
    EXPECT_EQ(at(2, 53), kBackground);
}

TEST(StatsDisplayTest, TimesAreAveragedAndShownAnewEveryHalfSecond) {
    eng::StatsDisplay stats;
    stats.update(0.02f, 5);  // the first frame shows at once
    EXPECT_EQ(std::string(stats.line(0)), "DRAWS 5");
    EXPECT_EQ(std::string(stats.line(2)), "FPS 50.0");
    // Frames of 1/16 s: the lines stay until half a second has passed.
    for (int i = 0; i < 7; ++i) stats.update(0.0625f, 7);
    EXPECT_EQ(std::string(stats.line(0)), "DRAWS 5");
    stats.update(0.0625f, 9);
    EXPECT_EQ(std::string(stats.line(0)), "DRAWS 9");
    EXPECT_EQ(std::string(stats.line(1)), "MS 62.5");
    EXPECT_EQ(std::string(stats.line(2)), "FPS 16.0");
    // Frames of dt 0 (after a pause) count as frames, not as time.
    for (int i = 0; i < 8; ++i) stats.update(0.f, 1);
    for (int i = 0; i < 8; ++i) stats.update(0.0625f, 1);
    EXPECT_EQ(std::string(stats.line(2)), "FPS 32.0");
}

}  // namespace platform_render_stats_test
