// The progress timer draws the part of its sprite its percentage shows: a bar from its
// midpoint along its change rate, or a clockwise sweep from twelve o'clock.
#include <gtest/gtest.h>

#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "support/GLTestContext.h"

using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

constexpr RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};
constexpr RGBA kBlack{0, 0, 0, 255};

// Draws a four-colour picture through a timer and samples the middle of each quadrant. A black
// sample means that quadrant was not drawn, so the four colours show both which part is visible
// and whether the picture is the right way round.
class ProgressTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        // 2x2 picture, rows top-down: red green / blue white.
        const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        tex = new eng::Texture2D();
        ASSERT_TRUE(tex->initWithData(px, sizeof px, eng::Texture2D::PixelFormat::RGBA8888, 2, 2));
        // Turns off smoothing between texels. At a scale of 8, blended edges would make exact
        // colour comparisons unreliable.
        tex->setAliasTexParameters();
    }
    // GoogleTest runs TearDown even after SetUp failed, and tex may still be null then.
    void TearDown() override { eng::safeRelease(tex); }

    // The timer centred on the 32x32 surface, each texel 8x8 pixels: it covers 8..24.
    eng::ProgressTimer* timer(eng::ProgressTimerType type, float percent) {
        eng::ProgressTimer* t = eng::ProgressTimer::create(eng::Sprite::createWithTexture(tex));
        t->setType(type);
        t->setPercentage(percent);
        t->setPosition(16.f, 16.f);
        t->setScale(8.f);
        return t;
    }
    // Sample points: top-left, top-right, bottom-left, bottom-right quadrant centres.
    void expectQuadrants(RGBA tl, RGBA tr, RGBA bl, RGBA br) {
        // Takes the surface as it is now, so it must come after visit(). The pixel() calls that
        // follow count rows from the top.
        gl.read();
        EXPECT_EQ(gl.pixel(12, 12), tl) << toString(gl.pixel(12, 12));
        EXPECT_EQ(gl.pixel(20, 12), tr) << toString(gl.pixel(20, 12));
        EXPECT_EQ(gl.pixel(12, 20), bl) << toString(gl.pixel(12, 20));
        EXPECT_EQ(gl.pixel(20, 20), br) << toString(gl.pixel(20, 20));
    }

    GLTestContext gl{32, 32};
    eng::Texture2D* tex = nullptr;
};

}  // namespace

TEST_F(ProgressTimerTest, BarsGrowFromTheirMidpointAlongTheirRate) {
    // The midpoint's y counts from the bottom, unlike the picture's rows: {0.5, 0} with rate {0,
    // 1} at 50 shows the lower row, blue and white. A rate of {1, 0} changes only the width: half
    // from the left covers x 8 to 16, so the samples at 12 are drawn and those at 20 stay black.
    struct Case {
        const char* what;
        float percent;
        eng::Point midpoint, rate;
        RGBA tl, tr, bl, br;
    } cases[] = {
        {"half, from the left", 50, {0, 0.5f}, {1, 0}, kRed, kBlack, kBlue, kBlack},
        {"full", 100, {0, 0.5f}, {1, 0}, kRed, kGreen, kBlue, kWhite},
        {"half, from the right", 50, {1, 0.5f}, {1, 0}, kBlack, kGreen, kBlack, kWhite},
        {"half, from the bottom", 50, {0.5f, 0}, {0, 1}, kBlack, kBlack, kBlue, kWhite},
        {"nothing at zero", 0, {0, 0.5f}, {1, 0}, kBlack, kBlack, kBlack, kBlack},
        {"clamped above a hundred", 180, {0, 0.5f}, {1, 0}, kRed, kGreen, kBlue, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one surface; without the clear, an earlier bar would show through where
        // this one draws nothing.
        gl.clear(0, 0, 0, 1);
        eng::ProgressTimer* t = timer(eng::kProgressTimerTypeBar, c.percent);
        t->setMidpoint(c.midpoint);
        t->setBarChangeRate(c.rate);
        t->visit();
        expectQuadrants(c.tl, c.tr, c.bl, c.br);
        EXPECT_LE(t->getPercentage(), 100.f);
    }
}

TEST_F(ProgressTimerTest, SweepsRunClockwiseFromTwelve) {
    // Each quarter passes one more corner. At 50 the fan is centre, top, two right corners and
    // bottom edge, which makes 5. At 100 it is centre, top, four corners and the top again, which
    // makes 7. At 0 there is no fan at all.
    struct Case {
        float percent;
        size_t vertices;
        RGBA tl, tr, bl, br;
    } cases[] = {
        {25, 4, kBlack, kGreen, kBlack, kBlack},  // centre, top, top-right corner, right edge
        {50, 5, kBlack, kGreen, kBlack, kWhite}, {75, 6, kBlack, kGreen, kBlue, kWhite},
        {100, 7, kRed, kGreen, kBlue, kWhite},   {0, 0, kBlack, kBlack, kBlack, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        gl.clear(0, 0, 0, 1);
        eng::ProgressTimer* t = timer(eng::kProgressTimerTypeRadial, c.percent);
        t->setMidpoint(eng::Point(0.5f, 0.5f));
        // Read before visit(): the geometry must already follow from the setters and not wait for
        // the draw.
        EXPECT_EQ(t->getVertices().size(), c.vertices);
        t->visit();
        expectQuadrants(c.tl, c.tr, c.bl, c.br);
    }
    EXPECT_EQ(eng::ProgressTimer::create(nullptr), nullptr);
}

TEST_F(ProgressTimerTest, ItsOwnAndAFadingParentsOpacityAndColourTintTheShownPart) {
    eng::Node* panel = eng::Node::create();
    panel->setCascadeOpacityEnabled(true);
    eng::ProgressTimer* t = timer(eng::kProgressTimerTypeBar, 100);
    panel->addChild(t);
    t->setColor(eng::Color3B(255, 0, 0));
    // Set after the child was added, so the change has to travel down to vertices that already
    // exist.
    panel->setOpacity(128);
    // Guards the [0] accesses below, which would be undefined on an empty list.
    ASSERT_FALSE(t->getVertices().empty());
    EXPECT_EQ(t->getVertices()[0].colors.a, 128);
    EXPECT_EQ(t->getVertices()[0].colors.g, 0);
    panel->visit();
    gl.read();
    // The white texel, tinted red and half covered over black.
    const RGBA br = gl.pixel(20, 20);
    // Red 255 at opacity 128 of 255 over black comes to about 128; the tolerance of 1 absorbs
    // rounding.
    EXPECT_NEAR(br.r, 128, 1) << toString(br);
    EXPECT_EQ(br.g, 0);
}
