// Painting sprites through the quad batcher and through page regions, read back as pixels.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "SpriteFixtures.h"
#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/MatrixStack.h"
#include "graphics/ASprite.h"
#include "graphics/GLLibPlayer.h"
#include "graphics/SimpleRender.h"
#include "graphics/SpriteShader.h"
#include "support/GLTestContext.h"

// Own names: the folder's sources are compiled together.
namespace graphics_sprite_paint_test {

using namespace spritetest;
using testsupport::BSpriteDesc;
using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

constexpr int kSize = 64;
const RGBA kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

bool near(RGBA a, RGBA b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// A 4 x 4 module in four quadrants: red top left, green top right, blue bottom left, white
// bottom right (in the sheet, y down).
std::array<uint8_t, 4> quadrant(int x, int y) {
    if (y < 2) return x < 2 ? std::array<uint8_t, 4>{255, 0, 0, 255} : std::array<uint8_t, 4>{0, 255, 0, 255};
    return x < 2 ? std::array<uint8_t, 4>{0, 0, 255, 255} : std::array<uint8_t, 4>{255, 255, 255, 255};
}

class SpritePaint : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        BSpriteDesc d;
        d.modules = {{0, 0, 0, 4, 4}};
        testsupport::BFrame f;
        f.fmodules = {{0, 0, 0, 0}};
        d.frames = {f};
        testsupport::BAnim a;
        a.aframes = {{0, 1, 0, 0, 0}, {0, 1, 0, 0, FLIP_X}};
        d.anims = {a};
        res.sprite("q", d);
        res.tex("q", 4, 4, picture(4, 4, quadrant));
        sprite = new ASprite();
        ASSERT_TRUE(sprite->Load("q", "q", ACTORTYPE_NPC, false, true));
        ASSERT_TRUE(sprite->IsTextureLoaded());
        gl.clear(0.f, 0.f, 0.f, 1.f);
    }
    void TearDown() override {
        if (sprite) sprite->release();
        SimpleRender::Release();
    }

    // The colours at the centres of the four quarters of the square (16..48, 16..48) on
    // screen, as upper-left, upper-right, lower-left, lower-right.
    std::array<RGBA, 4> quarters() {
        gl.read();
        return {gl.pixel(24, kSize - 1 - 40), gl.pixel(40, kSize - 1 - 40), gl.pixel(24, kSize - 1 - 24),
                gl.pixel(40, kSize - 1 - 24)};
    }

    GLTestContext gl{kSize, kSize};
    Resources res;
    ASprite* sprite = nullptr;
};

}  // namespace

TEST_F(SpritePaint, FlagsMirrorAndTurnTheModule) {
    struct Case {
        int flags;
        float x, y;  // where the frame's origin goes so that the module covers the square
        RGBA ul, ur, ll, lr;
    };
    const Case cases[] = {
        {0, 16, 48, kRed, kGreen, kBlue, kWhite},
        {FLIP_X, 48, 48, kGreen, kRed, kWhite, kBlue},
        {FLIP_Y, 16, 16, kBlue, kWhite, kRed, kGreen},
        {FLIP_X | FLIP_Y, 48, 16, kWhite, kBlue, kGreen, kRed},
        // A quarter turn: the module's right edge becomes the top.
        {ROT_90, -16, 16, kGreen, kWhite, kRed, kBlue},
        // Mirrored, then turned: the left edge becomes the top.
        {ROT_90 | FLIP_X, -16, 48, kRed, kBlue, kGreen, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        gl.clear(0.f, 0.f, 0.f, 1.f);
        sprite->PaintFrame(0, c.x, c.y, c.flags, 8.f);
        const auto q = quarters();
        EXPECT_TRUE(near(q[0], c.ul, 8)) << testsupport::toString(q[0]);
        EXPECT_TRUE(near(q[1], c.ur, 8)) << testsupport::toString(q[1]);
        EXPECT_TRUE(near(q[2], c.ll, 8)) << testsupport::toString(q[2]);
        EXPECT_TRUE(near(q[3], c.lr, 8)) << testsupport::toString(q[3]);
        // Nothing outside the square.
        EXPECT_TRUE(near(gl.pixel(8, kSize - 1 - 8), kBlack, 0));
        EXPECT_TRUE(near(gl.pixel(56, kSize - 1 - 56), kBlack, 0));
    }
}

TEST_F(SpritePaint, AnimationFrameFlagsCombineWithTheCallersByExclusiveOr) {
    // Animation frame 1 is stored mirrored: painted mirrored it comes out upright.
    sprite->PaintAFrame(0, 1, 16.f, 48.f, FLIP_X, 8.f);
    auto q = quarters();
    EXPECT_TRUE(near(q[0], kRed, 8)) << testsupport::toString(q[0]);
    EXPECT_TRUE(near(q[3], kWhite, 8));
    gl.clear(0.f, 0.f, 0.f, 1.f);
    sprite->PaintAFrame(0, 1, 16.f, 48.f, 0, 8.f);  // the stored mirror alone moves it left
    q = quarters();
    EXPECT_TRUE(near(q[0], kBlack, 0)) << testsupport::toString(q[0]);
}

TEST_F(SpritePaint, AnAnimationFrameOffsetFollowsTheMirror) {
    // Animation frame (1, -1) in sheet units: 8 px right and 8 px up at scale 8, mirrored with
    // the call's flags; the call's own offset takes the frame's back out.
    SimpleRender::Release();
    sprite->release();
    BSpriteDesc d;
    d.modules = {{0, 0, 0, 4, 4}};
    testsupport::BFrame f;
    f.fmodules = {{0, 0, 0, 0}};
    d.frames = {f};
    testsupport::BAnim a;
    a.aframes = {{0, 1, 1, -1, 0}};
    d.anims = {a};
    res.sprite("off", d);
    res.tex("off", 4, 4, picture(4, 4, quadrant));
    sprite = new ASprite();
    ASSERT_TRUE(sprite->Load("off", "off", ACTORTYPE_NPC, false, true));
    struct Case {
        int flags;
        float x, y, offX, offY;  // each puts the square on (16..48, 16..48)
        RGBA ul, lr;
    };
    const Case cases[] = {
        {0, 8, 40, 0, 0, kRed, kWhite},       {FLIP_X, 56, 40, 0, 0, kGreen, kBlue},
        {FLIP_Y, 8, 24, 0, 0, kBlue, kGreen}, {FLIP_X | FLIP_Y, 56, 24, 0, 0, kWhite, kRed},
        {0, 16, 48, 8, -8, kRed, kWhite},     {FLIP_X, 48, 48, 8, -8, kGreen, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " offset " << c.offX);
        gl.clear(0.f, 0.f, 0.f, 1.f);
        sprite->PaintAFrame(0, 0, c.x, c.y, c.flags, c.offX, c.offY, 8.f, 8.f, 255);
        const auto q = quarters();
        EXPECT_TRUE(near(q[0], c.ul, 8)) << testsupport::toString(q[0]);
        EXPECT_TRUE(near(q[3], c.lr, 8)) << testsupport::toString(q[3]);
        // Nothing beside the square on any side.
        gl.read();
        const int beside[4][2] = {{12, 32}, {52, 32}, {32, 12}, {32, 52}};
        for (const auto& p : beside)
            EXPECT_TRUE(near(gl.pixel(p[0], kSize - 1 - p[1]), kBlack, 0)) << p[0] << "," << p[1];
    }
}

TEST_F(SpritePaint, AnimationFramesAtTheCountDrawNothing) {
    // Animation 0 has two animation frames: index 2 is past its end, not the next animation's.
    SimpleRender::Release();
    sprite->release();
    BSpriteDesc d;
    d.modules = {{0, 0, 0, 4, 4}};
    testsupport::BFrame f;
    f.fmodules = {{0, 0, 0, 0}};
    d.frames = {f};
    testsupport::BAnim first, second;
    first.aframes = {{0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}};
    second.aframes = {{0, 1, 0, 0, 0}, {1, 1, 0, 0, 0}};  // frame 1 is the frame count
    d.anims = {first, second};
    res.sprite("cnt", d);
    res.tex("cnt", 4, 4, picture(4, 4, quadrant));
    sprite = new ASprite();
    ASSERT_TRUE(sprite->Load("cnt", "cnt", ACTORTYPE_NPC, false, true));
    ASSERT_EQ(sprite->GetFrameCount(), 1);
    struct Case {
        int anim, aframe;
        bool drawn;
    };
    const Case cases[] = {{0, 0, true}, {0, 1, true},  {0, 2, false},
                          {1, 0, true}, {1, 1, false}, {2, 0, false}};
    for (const Case& c : cases) {
        gl.clear(0.f, 0.f, 0.f, 1.f);
        sprite->PaintAFrame(c.anim, c.aframe, 16.f, 48.f, 0, 8.f);
        EXPECT_EQ(near(quarters()[0], kRed, 8), c.drawn) << c.anim << "/" << c.aframe;
    }
}

TEST_F(SpritePaint, ColourAlphaGrayAndMix) {
    sprite->PaintFrame(0, 16.f, 48.f, 0, 0.f, 0.f, 8.f, 8.f, 128, false);
    auto q = quarters();
    // Colour (128, 128, 128, 128) times red, blended by alpha 128/255 over black.
    EXPECT_TRUE(near(q[0], RGBA{64, 0, 0, 255}, 4)) << testsupport::toString(q[0]);

    gl.clear(0.f, 0.f, 0.f, 1.f);
    sprite->PaintFrame(0, 16.f, 48.f, 0, 0.f, 0.f, 8.f, 8.f, 255, true);
    q = quarters();
    EXPECT_TRUE(near(q[3], RGBA{13, 13, 13, 255}, 3)) << testsupport::toString(q[3]);

    gl.clear(0.f, 0.f, 0.f, 1.f);
    sprite->SetBlendColor(0, 255, 0);
    sprite->PaintFrame(0, 16.f, 48.f, 0, 8.f);
    q = quarters();
    EXPECT_TRUE(near(q[3], kGreen, 8)) << testsupport::toString(q[3]);
    EXPECT_TRUE(near(q[0], kBlack, 8)) << testsupport::toString(q[0]);
    sprite->ResetBlendColor();

    gl.clear(0.f, 0.f, 0.f, 1.f);
    sprite->SetMixColor(eng::Color4F(0.f, 0.f, 1.f, 1.f), 1.f);
    sprite->PaintFrame(0, 16.f, 48.f, 0, 8.f);
    q = quarters();
    for (const RGBA& c : q) EXPECT_TRUE(near(c, kBlue, 8)) << testsupport::toString(c);
    sprite->ResetMixColor();
}

TEST_F(SpritePaint, RotationTurnsAboutTheModelViewOrigin) {
    sprite->SetRotation(TVector3D<float>(0.0003f, 0.f, 0.f));
    EXPECT_FALSE(sprite->IsRotationOn());
    sprite->SetRotation(TVector3D<float>(0.f, 0.f, 1.5707963f));
    EXPECT_TRUE(sprite->IsRotationOn());
    eng::MatrixStack* ms = eng::MatrixStack::getInstance();
    ms->push(eng::MatrixMode::ModelView);
    ms->translate(64.f, 0.f, 0.f);
    // (x, y) lands on (-y, x): the square (16..48, 16..48) comes back onto itself, turned.
    sprite->PaintFrame(0, 16.f, 48.f, 0, 8.f);
    ms->pop(eng::MatrixMode::ModelView);
    const auto q = quarters();
    EXPECT_TRUE(near(q[0], kGreen, 8)) << testsupport::toString(q[0]);
    EXPECT_TRUE(near(q[1], kWhite, 8)) << testsupport::toString(q[1]);
    EXPECT_TRUE(near(q[2], kRed, 8)) << testsupport::toString(q[2]);
    EXPECT_TRUE(near(q[3], kBlue, 8)) << testsupport::toString(q[3]);
    sprite->SetRotation(TVector3D<float>());
}

TEST_F(SpritePaint, TheIntegerAfterTheAlphaPaintsNothingDifferently) {
    // The square (16..48, 16..48) comes out the same whatever the integer, also with a rotation
    // centre set.
    ASprite::rotateCenterX = 32.f;
    ASprite::rotateCenterY = 32.f;
    for (int value : {0, 90, 180, -90, 45}) {
        SCOPED_TRACE(value);
        gl.clear(0.f, 0.f, 0.f, 1.f);
        sprite->PaintAFrame(0, 0, 16.f, 48.f, 0, 0.f, 0.f, 8.f, 8.f, 255, value, false);
        const auto q = quarters();
        EXPECT_TRUE(near(q[0], kRed, 8)) << testsupport::toString(q[0]);
        EXPECT_TRUE(near(q[1], kGreen, 8)) << testsupport::toString(q[1]);
        EXPECT_TRUE(near(q[2], kBlue, 8)) << testsupport::toString(q[2]);
        EXPECT_TRUE(near(q[3], kWhite, 8)) << testsupport::toString(q[3]);
    }
    ASprite::rotateCenterX = ASprite::rotateCenterY = -1.f;
}

TEST_F(SpritePaint, TheAnimationPlayerStoresItsPositionButPaintsUnturned) {
    GLLibPlayer player(sprite, 32, 32);
    player.SetAnim(0, -1, true);
    player.SetScale(8.f);
    // The square lies right of and below the position, (32..64, 0..32), its red quarter at
    // (32..48, 16..32), with a turn value or without.
    for (float turn : {0.f, 90.f}) {
        SCOPED_TRACE(turn);
        gl.clear(0.f, 0.f, 0.f, 1.f);
        player.SetAngle(turn);
        player.Render();
        gl.read();
        EXPECT_TRUE(near(gl.pixel(40, kSize - 1 - 24), kRed, 8)) << testsupport::toString(gl.pixel(40, 39));
        EXPECT_TRUE(near(gl.pixel(24, kSize - 1 - 24), kBlack, 0));
    }
    EXPECT_EQ(ASprite::rotateCenterX, 32.f);
    EXPECT_EQ(ASprite::rotateCenterY, 32.f);
    ASprite::rotateCenterX = ASprite::rotateCenterY = -1.f;
}

TEST_F(SpritePaint, TheSpriteProgramIsRebuiltOnANewContext) {
    sprite->PaintFrame(0, 16.f, 48.f, 0, 8.f);
    ASSERT_TRUE(near(quarters()[0], kRed, 8));
    eng::GLProgram* program = spriteProgram();
    // The platform loses the context and makes a new one: every GL object is gone.
    gl.context().destroy();
    ASSERT_TRUE(gl.context().create(kSize, kSize)) << gl.context().error();
    eng::Director::getInstance()->onGLContextRecreated();
    SimpleRender::GetInstance()->OnContextLost();
    gl.clear(0.f, 0.f, 0.f, 1.f);
    sprite->PaintFrame(0, 16.f, 48.f, 0, 8.f);
    // The same program object, working again, and the sprite's textures uploaded again.
    EXPECT_EQ(spriteProgram(), program);
    EXPECT_TRUE(program->isLinked());
    const auto q = quarters();
    EXPECT_TRUE(near(q[0], kRed, 8)) << testsupport::toString(q[0]);
    EXPECT_TRUE(near(q[1], kGreen, 8)) << testsupport::toString(q[1]);
    EXPECT_TRUE(near(q[3], kWhite, 8)) << testsupport::toString(q[3]);
}

TEST_F(SpritePaint, FramesFlushUnlessTheCallerBatches) {
    SimpleRender* batcher = SimpleRender::GetInstance();
    sprite->PaintFrame(0, 16.f, 48.f, 0, 8.f);
    EXPECT_EQ(batcher->GetQuadCount(), 0);
    ASprite::immediatelyDrawFrame = false;
    sprite->PaintFrame(0, 16.f, 48.f, 0, 8.f);
    sprite->PaintFrame(0, 16.f, 48.f, 0, 8.f);
    EXPECT_EQ(batcher->GetQuadCount(), 2);
    ASprite::immediatelyDrawFrame = true;
    batcher->DrawAll();
    EXPECT_TRUE(near(quarters()[0], kRed, 8));
    // Alpha 255 asks for linear filtering, any other alpha for nearest texels.
    sprite->PaintFrame(0, 16.f, 48.f, 0, 0.f, 0.f, 8.f, 8.f, 200, false);
    EXPECT_FALSE(batcher->GetAntiAlias());
    sprite->PaintFrame(0, 16.f, 48.f, 0, 8.f);
    EXPECT_TRUE(batcher->GetAntiAlias());
}

TEST_F(SpritePaint, NothingWithoutDataOrTexture) {
    sprite->ReleaseTextureToDelayLoad();
    sprite->PaintFrame(0, 16.f, 48.f, 0, 8.f);
    EXPECT_TRUE(near(quarters()[0], kBlack, 0));
    ASprite* empty = new ASprite();
    empty->PaintAFrame(0, 0, 16.f, 48.f, 0);
    empty->PaintFrame(3, 16.f, 48.f, 0);
    empty->release();
}

// An image module being painted takes the sprite shader before its texture is looked at:
// a sprite whose texture is gone holds the program after a paint all the same.
TEST_F(SpritePaint, AnImageModuleTakesTheShaderBeforeItsTextureIsLookedAt) {
    eng::GLProgram* program = spriteProgram();
    ASSERT_NE(program, nullptr);
    sprite->ReleaseTextureToDelayLoad();
    const unsigned before = program->getReferenceCount();
    sprite->PaintFrame(0, 16.f, 48.f, 0, 8.f);
    EXPECT_EQ(program->getReferenceCount(), before + 1);
    sprite->PaintFrame(0, 16.f, 48.f, 0, 8.f);  // taken once
    EXPECT_EQ(program->getReferenceCount(), before + 1);
    EXPECT_TRUE(near(quarters()[0], kBlack, 0));
}

TEST(SpritePaintPages, ModulesCrossingAPageDrawAsTwoRegions) {
    GLTestContext gl{kSize, kSize};
    ASSERT_TRUE(gl.ok()) << gl.error();
    Resources res;
    BSpriteDesc d;
    d.modules = {{0, 0, 6, 8, 4}};  // rows 6 and 7 of page 0, rows 0 and 1 of page 1
    testsupport::BFrame f;
    f.fmodules = {{0, 0, 0, 0}};
    d.frames = {f};
    res.sprite("pg", d);
    res.page("pg", 0, 8, 8, picture(8, 8, [](int, int) { return std::array<uint8_t, 4>{255, 0, 0, 255}; }));
    res.page("pg", 1, 8, 8, picture(8, 8, [](int, int) { return std::array<uint8_t, 4>{0, 255, 0, 255}; }));
    ASprite* s = new ASprite();
    ASSERT_TRUE(s->Load("pg", "pg", ACTORTYPE_NPC, false, true));
    ASSERT_TRUE(s->IsTextureLoaded());
    gl.clear(0.f, 0.f, 0.f, 1.f);
    // The module's lower-left corner lands at (10, 26): page 1's rows at y 26..27, page 0's
    // rows above them at 28..29.
    s->PaintFrame(0, 10.f, 30.f, 0);
    gl.read();
    EXPECT_EQ(gl.pixel(12, kSize - 1 - 29), kRed) << testsupport::toString(gl.pixel(12, kSize - 1 - 29));
    EXPECT_EQ(gl.pixel(12, kSize - 1 - 28), kRed);
    EXPECT_EQ(gl.pixel(12, kSize - 1 - 27), kGreen);
    EXPECT_EQ(gl.pixel(12, kSize - 1 - 26), kGreen);
    EXPECT_EQ(gl.pixel(12, kSize - 1 - 30), kBlack);
    EXPECT_EQ(gl.pixel(12, kSize - 1 - 25), kBlack);
    EXPECT_EQ(gl.pixel(18, kSize - 1 - 27), kBlack);

    // A clip applies to regions: the upper rows fall outside it.
    gl.clear(0.f, 0.f, 0.f, 1.f);
    s->SetClip(eng::Rect(0.f, 0.f, 64.f, 28.f));
    s->PaintFrame(0, 10.f, 30.f, 0);
    s->ResetClip();
    gl.read();
    EXPECT_EQ(gl.pixel(12, kSize - 1 - 29), kBlack);
    EXPECT_EQ(gl.pixel(12, kSize - 1 - 27), kGreen);

    // Inside an outer clip (a scroll list) the sprite's own clip holds for its regions and
    // gives the outer one back: what is drawn after it stays clipped.
    gl.clear(0.f, 0.f, 0.f, 1.f);
    eng::GLStateCache::pushScissor(0, 0, 64, 28);
    s->SetClip(eng::Rect(0.f, 0.f, 64.f, 64.f));
    s->PaintFrame(0, 10.f, 30.f, 0);
    s->ResetClip();
    EXPECT_TRUE(eng::GLStateCache::isScissorTestEnabled());
    s->PaintFrame(0, 40.f, 30.f, 0);
    eng::GLStateCache::popScissor();
    EXPECT_FALSE(eng::GLStateCache::isScissorTestEnabled());
    gl.read();
    EXPECT_EQ(gl.pixel(12, kSize - 1 - 29), kRed);
    EXPECT_EQ(gl.pixel(42, kSize - 1 - 29), kBlack);
    EXPECT_EQ(gl.pixel(42, kSize - 1 - 27), kGreen);
    s->release();
    SimpleRender::Release();
}

TEST(SpritePaintPages, GrayRegionsCapTheirAlphaAt150) {
    GLTestContext gl{kSize, kSize};
    ASSERT_TRUE(gl.ok()) << gl.error();
    Resources res;
    BSpriteDesc d;
    d.modules = {{0, 0, 0, 8, 8}};
    testsupport::BFrame f;
    f.fmodules = {{0, 0, 0, 0}};
    d.frames = {f};
    res.sprite("gp", d);
    const auto white = [](int, int) { return std::array<uint8_t, 4>{255, 255, 255, 255}; };
    res.page("gp", 0, 8, 8, picture(8, 8, white));
    ASprite* s = new ASprite();
    ASSERT_TRUE(s->Load("gp", "gp", ACTORTYPE_NPC, false, true));
    ASSERT_TRUE(s->IsTextureLoaded());
    // Over black: the gray (22, 22, 22) shows by its opacity; white by the alpha alone. The
    // frame's alpha, cleared to 0, keeps the opacity squared, so one step of opacity shows
    // there, which the dim gray alone does not: it must match a plain region of that opacity.
    const auto paint = [&](int alpha, bool gray) {
        gl.clear(0.f, 0.f, 0.f, 0.f);
        s->PaintFrame(0, 10.f, 30.f, 0, 0.f, 0.f, alpha, gray);
        gl.read();
        return gl.pixel(14, kSize - 1 - 26);
    };
    ASSERT_NE(paint(149, false).a, paint(150, false).a);
    ASSERT_NE(paint(150, false).a, paint(151, false).a);
    struct Case {
        int alpha;
        bool gray;
        int level;
        int opacity;
    };
    const Case cases[] = {{255, true, 22 * 150 / 255, 150}, {200, true, 22 * 150 / 255, 150},
                          {100, true, 22 * 100 / 255, 100}, {200, false, 200, 200},
                          {150, true, 22 * 150 / 255, 150}, {151, true, 22 * 150 / 255, 150},
                          {149, true, 22 * 149 / 255, 149}};
    for (const Case& c : cases) {
        const RGBA p = paint(c.alpha, c.gray);
        EXPECT_TRUE(near(p, RGBA{uint8_t(c.level), uint8_t(c.level), uint8_t(c.level), 255}, 2))
            << c.alpha << (c.gray ? " gray " : " ") << testsupport::toString(p);
        EXPECT_EQ(int(p.a), int(paint(c.opacity, false).a)) << c.alpha << (c.gray ? " gray" : "");
    }
    s->release();
    SimpleRender::Release();
}

TEST(SpriteTransformRGB, MirrorsAndTurnsIntoTheSharedBuffer) {
    const uint32_t px[6] = {1, 2, 3, 4, 5, 6};  // 3 wide, 2 high
    EXPECT_EQ(ASprite::TransformRGB(px, 3, 2, 8), px);
    const uint32_t* m = ASprite::TransformRGB(px, 3, 2, 1);
    EXPECT_EQ(std::vector<uint32_t>(m, m + 6), (std::vector<uint32_t>{3, 2, 1, 6, 5, 4}));
    m = ASprite::TransformRGB(px, 3, 2, 2);
    EXPECT_EQ(std::vector<uint32_t>(m, m + 6), (std::vector<uint32_t>{4, 5, 6, 1, 2, 3}));
    static uint32_t big[101 * 100];
    EXPECT_EQ(ASprite::TransformRGB(big, 101, 100, 1), nullptr);
}

TEST(SpritePaintPages, ARegionPaintsUnturnedWhateverTheInteger) {
    GLTestContext gl{kSize, kSize};
    ASSERT_TRUE(gl.ok()) << gl.error();
    Resources res;
    BSpriteDesc d;
    d.modules = {{0, 0, 0, 8, 8}};
    testsupport::BFrame f;
    f.fmodules = {{0, 0, 0, 0}};
    d.frames = {f};
    res.sprite("tp", d);
    // Left half red, right half green.
    res.page(
        "tp", 0, 8, 8, picture(8, 8, [](int x, int) {
            return x < 4 ? std::array<uint8_t, 4>{255, 0, 0, 255} : std::array<uint8_t, 4>{0, 255, 0, 255};
        }));
    ASprite* s = new ASprite();
    ASSERT_TRUE(s->Load("tp", "tp", ACTORTYPE_NPC, false, true));
    ASSERT_TRUE(s->IsTextureLoaded());
    auto at = [&](int x, int y) { return gl.pixel(x, kSize - 1 - y); };
    // The region covers (20..28, 32..40), red on the left and green on the right, whatever the
    // integer after the alpha.
    ASprite::rotateCenterX = 24.f;
    ASprite::rotateCenterY = 36.f;
    for (int value : {0, 90}) {
        SCOPED_TRACE(value);
        gl.clear(0.f, 0.f, 0.f, 1.f);
        s->PaintFrame(0, 20.f, 40.f, 0, 0.f, 0.f, 1.f, 1.f, 255, value, false);
        gl.read();
        EXPECT_TRUE(near(at(22, 36), kRed, 8)) << testsupport::toString(at(22, 36));
        EXPECT_TRUE(near(at(26, 36), kGreen, 8)) << testsupport::toString(at(26, 36));
    }
    // The model-view is left as it was.
    EXPECT_EQ(eng::MatrixStack::getInstance()->depth(eng::MatrixMode::ModelView), 1u);
    ASprite::rotateCenterX = ASprite::rotateCenterY = -1.f;
    s->release();
    SimpleRender::Release();
}

}  // namespace graphics_sprite_paint_test
