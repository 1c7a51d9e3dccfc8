// The sprite animation player: aframe timing by whole milliseconds, one step per update,
// loops, endless play, ending at once, wrapping, markers and painting.

#include <gtest/gtest.h>

#include <array>

#include "../SpriteFixtures.h"
#include "EffectFixtures.h"
#include "graphics/GLLibPlayer.h"
#include "graphics/SimpleRender.h"
#include "support/GLTestContext.h"

using fxtest::memorySprite;
using fxtest::timedSprite;

namespace {

class Player : public ::testing::Test {
protected:
    void SetUp() override {
        // Anim 0: times 2, 1, 1 (the last one marked); anim 1: four aframes; anim 2 ends on a
        // zero-time aframe.
        sprite = memorySprite(timedSprite({{2, 1, 1}, {1, 1, 1, 1}, {1, 0}}, 2));
        ASSERT_TRUE(sprite->IsDataLoaded());
        ASSERT_EQ(sprite->GetAnimNumber(), 3);
    }
    void TearDown() override { sprite->release(); }
    ASprite* sprite = nullptr;
};

TEST_F(Player, StartsEmptyAndOver) {
    GLLibPlayer p;
    EXPECT_EQ(p.GetAnim(), -1);
    EXPECT_TRUE(p.IsAnimOver());
    EXPECT_EQ(p.GetAlpha(), 255);
    EXPECT_FLOAT_EQ(p.GetScale(), 1.f);
    EXPECT_EQ(p.GetNbanim(), -1);
    EXPECT_EQ(p.GetNbFrame(), -1);
    EXPECT_EQ(p.GetDuration(), 0);
    EXPECT_EQ(p.GetAnimFrame(), -1);
    EXPECT_FALSE(p.HasMakerInfo(0));
    p.Update(1.f);
    p.Render();  // nothing to paint, nothing breaks
    EXPECT_EQ(p.GetFrame(), 0);
}

TEST_F(Player, OnceThroughTwoOneOneAtFiftyMilliseconds) {
    GLLibPlayer p(sprite, 10, 20);
    EXPECT_FLOAT_EQ(p.GetPosX(), 10.f);
    p.SetAnim(0, 1, false);
    ASSERT_FALSE(p.IsAnimOver());
    EXPECT_EQ(p.GetDuration(), 200);
    // Update n (1-based) -> aframe shown after it, over flag.
    const int frameAfter[] = {0, 0, 0, 0, 1, 1, 2, 2, 2, 2};
    for (int n = 1; n <= 10; ++n) {
        p.Update(0.05f);
        EXPECT_EQ(p.GetFrame(), frameAfter[n - 1]) << "update " << n;
        EXPECT_EQ(p.IsAnimOver(), n >= 9) << "update " << n;
    }
    // The last aframe stays shown, and the over state holds until a new SetAnim.
    p.Update(5.f);
    EXPECT_EQ(p.GetFrame(), 2);
    EXPECT_TRUE(p.HasMakerInfo(0));
    EXPECT_FALSE(p.HasMakerInfo(1));
    p.SetAnim(0, 1, true);
    EXPECT_FALSE(p.IsAnimOver());
    EXPECT_EQ(p.GetFrame(), 0);
    EXPECT_FALSE(p.HasMakerInfo(0));
}

TEST_F(Player, AtMostOneStepPerUpdateWhateverTheTime) {
    GLLibPlayer p(sprite, 0, 0);
    p.SetAnim(1, 1, false);
    p.Update(10.f);  // time added after the test: still aframe 0
    EXPECT_EQ(p.GetFrame(), 0);
    p.Update(10.f);
    EXPECT_EQ(p.GetFrame(), 1);
    p.Update(10.f);
    EXPECT_EQ(p.GetFrame(), 2);
}

TEST_F(Player, LoopCounts) {
    struct Case {
        int loops;
        int wraps;  // times aframe 0 comes back before the end; -1 endless
    };
    for (const Case c : {Case{1, 0}, Case{3, 2}, Case{0, -1}, Case{-1, -1}}) {
        GLLibPlayer p(sprite, 0, 0);
        p.SetAnim(1, c.loops, false);
        int wraps = 0, last = 0, updates = 0;
        while (!p.IsAnimOver() && updates < 400) {
            p.Update(0.1f);
            if (p.GetFrame() == 0 && last == 3) ++wraps;
            last = p.GetFrame();
            ++updates;
        }
        if (c.wraps < 0) {
            EXPECT_FALSE(p.IsAnimOver()) << c.loops;
            EXPECT_GT(wraps, 10) << c.loops;
        } else {
            EXPECT_TRUE(p.IsAnimOver()) << c.loops;
            EXPECT_EQ(wraps, c.wraps) << c.loops;
        }
    }
}

TEST_F(Player, SameAnimWithoutRestartOnlyTakesTheLoops) {
    GLLibPlayer p(sprite, 0, 0);
    p.SetAnim(1, 1, false);
    for (int i = 0; i < 3; ++i) p.Update(0.1f);
    const int frame = p.GetFrame();
    ASSERT_GT(frame, 0);
    p.SetAnim(1, 2, false);
    EXPECT_EQ(p.GetFrame(), frame);
    EXPECT_EQ(p.GetLoopsLeft(), 1);
}

TEST_F(Player, SetFrameWraps) {
    GLLibPlayer p(sprite, 0, 0);
    EXPECT_EQ(p.SetFrame(7), -1);  // no animation: kept as given
    EXPECT_EQ(p.GetFrame(), 7);
    p.SetAnim(1, 1, false);
    EXPECT_EQ(p.SetFrame(7), 3);
    EXPECT_EQ(p.GetFrame(), 3);
    p.SetAnim(7, 1, false);  // beyond the sprite: no aframes
    EXPECT_EQ(p.GetNbFrame(), 0);
    EXPECT_EQ(p.SetFrame(5), -1);
}

TEST_F(Player, EndAnim) {
    GLLibPlayer p(sprite, 0, 0);
    p.SetAnim(1, 2, false);
    p.EndAnim();
    EXPECT_TRUE(p.IsAnimOver());
    EXPECT_EQ(p.GetFrame(), 3);
    // Endless: ends only when the last aframe has no time.
    p.SetAnim(0, -1, true);
    p.EndAnim();
    EXPECT_FALSE(p.IsAnimOver());
    p.SetAnim(2, -1, true);
    p.EndAnim();
    EXPECT_TRUE(p.IsAnimOver());
    EXPECT_EQ(p.GetFrame(), 1);
}

TEST_F(Player, BlendColourGoesToTheSpriteAndResetKeepsTimeUnit) {
    GLLibPlayer p(sprite, 0, 0);
    p.SetBlendColor(10, 20, 30);
    EXPECT_TRUE(p.IsBlendColorSet());
    EXPECT_TRUE(sprite->IsBlendColorSet());
    p.ResetBlendColor();
    EXPECT_FALSE(sprite->IsBlendColorSet());
    p.SetTimeUnit(50);
    p.SetAnim(0, 1, false);
    EXPECT_EQ(p.GetDuration(), 100);
    p.Reset();
    EXPECT_EQ(p.GetSprite(), nullptr);
    EXPECT_TRUE(p.IsAnimOver());
    p.SetSprite(sprite);
    p.SetAnim(0, 1, false);
    EXPECT_EQ(p.GetDuration(), 100);
}

}  // namespace

// ---- Painting ----

namespace {

using testsupport::RGBA;

// Red left half, blue right half (4 x 4).
std::array<uint8_t, 4> halves(int x, int) {
    return x < 2 ? std::array<uint8_t, 4>{255, 0, 0, 255} : std::array<uint8_t, 4>{0, 0, 255, 255};
}

TEST(PlayerPaint, RendersTheCurrentAframeWithPositionScaleTransformAndAlpha) {
    testsupport::GLTestContext gl(64, 64);
    ASSERT_TRUE(gl.ok()) << gl.error();
    spritetest::Resources res;
    res.sprite("h", fxtest::timedSprite({{1, 1}}));
    res.tex("h", 4, 4, spritetest::picture(4, 4, halves));
    auto* sprite = new ASprite();
    ASSERT_TRUE(sprite->Load("h", "h", ACTORTYPE_NPC, false, true));
    // The sheet's module 1 is the picture; module 0 is the marker (1 x 1, not drawn).
    GLLibPlayer p(sprite, 16, 48);
    p.SetAnim(0, -1, false);
    p.SetScale(8.f);
    struct Case {
        int transform;
        float x;
        RGBA left, right;
    };
    const RGBA red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    for (const Case c : {Case{0, 16.f, red, blue}, Case{FLIP_X, 48.f, blue, red}}) {
        p.SetPos(c.x, 48.f);
        p.SetTransform(c.transform);
        gl.clear(0.f, 0.f, 0.f, 1.f);
        p.Render();
        gl.read();
        const RGBA l = gl.pixel(20, 64 - 1 - 32), r = gl.pixel(44, 64 - 1 - 32);
        EXPECT_NEAR(l.r, c.left.r, 3) << c.transform << " " << testsupport::toString(l);
        EXPECT_NEAR(l.b, c.left.b, 3) << c.transform;
        EXPECT_NEAR(r.r, c.right.r, 3) << c.transform << " " << testsupport::toString(r);
        EXPECT_NEAR(r.b, c.right.b, 3) << c.transform;
        EXPECT_EQ(gl.pixel(8, 64 - 1 - 32), (RGBA{0, 0, 0, 255}));
    }
    // The player's alpha reaches the painter: a fainter picture.
    p.SetPos(16.f, 48.f);
    p.SetTransform(0);
    p.SetAlpha(128);
    gl.clear(0.f, 0.f, 0.f, 1.f);
    p.Render();
    const RGBA faint = gl.readPixel(20, 64 - 1 - 32);
    EXPECT_GT(faint.r, 20);
    EXPECT_LT(faint.r, 200);
    // Without an animation nothing is painted.
    p.SetSprite(sprite);
    gl.clear(0.f, 0.f, 0.f, 1.f);
    p.Render();
    EXPECT_EQ(gl.readPixel(20, 64 - 1 - 32), (RGBA{0, 0, 0, 255}));
    p.SetSprite(nullptr);
    sprite->release();
    SimpleRender::Release();
}

}  // namespace
