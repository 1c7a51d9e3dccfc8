#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/Director.h"
#include "engine/GLStateCache.h"
#include "engine/GLView.h"
#include "engine/MatrixStack.h"
#include "engine/Scene.h"
#include "engine/Texture2D.h"
#include "support/GLTestContext.h"

using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

constexpr RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};
constexpr RGBA kBlack{0, 0, 0, 255};

// 2x2 picture, rows top-down: red green / blue white.
eng::Texture2D* makeQuadrantTexture() {
    const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto* tex = new eng::Texture2D();
    EXPECT_TRUE(tex->initWithData(px, sizeof px, eng::Texture2D::PixelFormat::RGBA8888, 2, 2));
    tex->setAliasTexParameters();
    return tex;
}

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        tex = makeQuadrantTexture();
    }
    void TearDown() override { eng::safeRelease(tex); }

    // The sprite centred on the 32x32 surface, each texel 8x8 pixels: it covers 8..24.
    eng::Sprite* centred(eng::Sprite* s) {
        s->setPosition(16.f, 16.f);
        s->setScale(8.f);
        return s;
    }
    // The colours in the middle of the four drawn quadrants: top-left, top-right, bottom-left,
    // bottom-right (as seen on screen).
    void expectQuadrants(RGBA tl, RGBA tr, RGBA bl, RGBA br) {
        gl.read();
        EXPECT_EQ(gl.pixel(12, 12), tl) << toString(gl.pixel(12, 12));
        EXPECT_EQ(gl.pixel(20, 12), tr) << toString(gl.pixel(20, 12));
        EXPECT_EQ(gl.pixel(12, 20), bl) << toString(gl.pixel(12, 20));
        EXPECT_EQ(gl.pixel(20, 20), br) << toString(gl.pixel(20, 20));
        // Outside the sprite the clear colour stays.
        EXPECT_EQ(gl.pixel(4, 4), kBlack);
        EXPECT_EQ(gl.pixel(26, 26), kBlack);
    }

    GLTestContext gl{32, 32};
    eng::Texture2D* tex = nullptr;
};

}  // namespace

TEST_F(SpriteTest, DrawsTheTextureUprightAtItsPosition) {
    eng::Sprite* s = centred(eng::Sprite::createWithTexture(tex));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), eng::Size(2.f, 2.f));
    s->visit();
    expectQuadrants(kRed, kGreen, kBlue, kWhite);

    // Moved by 4 pixels to the right: the left edge of the picture moves from 8 to 12.
    gl.clear(0, 0, 0, 1);
    s->setPosition(20.f, 16.f);
    s->visit();
    gl.read();
    EXPECT_EQ(gl.pixel(10, 12), kBlack);
    EXPECT_EQ(gl.pixel(13, 12), kRed);
    EXPECT_EQ(gl.pixel(27, 20), kWhite);
}

TEST_F(SpriteTest, FlipsAndNegativeExtentsMirror) {
    struct Case {
        const char* what;
        bool flipX, flipY;
        eng::Rect rect;
        RGBA tl, tr, bl, br;
    } cases[] = {
        {"plain", false, false, {0, 0, 2, 2}, kRed, kGreen, kBlue, kWhite},
        {"flipX", true, false, {0, 0, 2, 2}, kGreen, kRed, kWhite, kBlue},
        {"flipY", false, true, {0, 0, 2, 2}, kBlue, kWhite, kRed, kGreen},
        {"both", true, true, {0, 0, 2, 2}, kWhite, kBlue, kGreen, kRed},
        {"negative width", false, false, {2, 0, -2, 2}, kGreen, kRed, kWhite, kBlue},
        {"negative height", false, false, {0, 2, 2, -2}, kBlue, kWhite, kRed, kGreen},
        {"negative width, flipX", true, false, {2, 0, -2, 2}, kRed, kGreen, kBlue, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gl.clear(0, 0, 0, 1);
        eng::Sprite* s = centred(eng::Sprite::createWithTexture(tex, c.rect));
        ASSERT_NE(s, nullptr);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        EXPECT_EQ(s->getContentSize(), eng::Size(2.f, 2.f));
        s->visit();
        expectQuadrants(c.tl, c.tr, c.bl, c.br);
    }
}

TEST_F(SpriteTest, RectangleSelectsTexelsAndRotatedRectanglesTurnBack) {
    // One texel: the top-right one, stretched over the sprite.
    eng::Sprite* one = eng::Sprite::createWithTexture(tex, eng::Rect(1, 0, 1, 1));
    one->setPosition(16.f, 16.f);
    one->setScale(16.f);
    one->visit();
    expectQuadrants(kGreen, kGreen, kGreen, kGreen);

    // Stored turned clockwise: the frame's top-left texel lies at the region's top right.
    gl.clear(0, 0, 0, 1);
    eng::Sprite* turned = centred(eng::Sprite::createWithTexture(tex, eng::Rect(0, 0, 2, 2), true));
    EXPECT_TRUE(turned->isTextureRectRotated());
    turned->visit();
    expectQuadrants(kGreen, kWhite, kRed, kBlue);

    gl.clear(0, 0, 0, 1);
    turned->setFlipX(true);
    turned->visit();
    expectQuadrants(kWhite, kGreen, kBlue, kRed);
}

TEST_F(SpriteTest, ColourAndOpacityTint) {
    const uint8_t white[] = {255, 255, 255, 255};
    auto* plain = new eng::Texture2D();
    ASSERT_TRUE(plain->initWithData(white, sizeof white, eng::Texture2D::PixelFormat::RGBA8888, 1, 1));
    eng::Sprite* s = eng::Sprite::createWithTexture(plain);
    plain->release();
    s->setPosition(16.f, 16.f);
    s->setScale(16.f);

    s->setColor(eng::Color3B(255, 128, 0));
    s->visit();
    RGBA p = gl.readPixel(16, 16);
    EXPECT_EQ(p.r, 255);
    EXPECT_NEAR(p.g, 128, 1);
    EXPECT_EQ(p.b, 0);

    // Straight alpha: half opacity over black gives half the colour.
    gl.clear(0, 0, 0, 1);
    s->setColor(eng::Color3B(255, 255, 255));
    s->setOpacity(128);
    EXPECT_FALSE(s->isOpacityModifyRGB());
    EXPECT_EQ(s->getBlendFunc(), eng::kBlendFuncAlphaNonPremultiplied);
    s->visit();
    p = gl.readPixel(16, 16);
    EXPECT_NEAR(p.r, 128, 2);

    // Premultiplied: the vertex colour carries the opacity, blended with (ONE, 1 - SRC_ALPHA).
    plain = s->getTexture();
    plain->setPremultipliedAlpha(true);
    s->updateBlendFunc();
    EXPECT_TRUE(s->isOpacityModifyRGB());
    EXPECT_EQ(s->getQuad().tl.colors, eng::Color4B(128, 128, 128, 128));
    gl.clear(0, 0, 1, 1);
    s->visit();
    p = gl.readPixel(16, 16);
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_NEAR(p.b, 255 - 128 + 128, 2);

    // Blending off with (ONE, ZERO): the texel replaces what was there, alpha and all.
    gl.clear(0, 0, 1, 1);
    s->setOpacity(255);
    s->setBlendFunc(eng::kBlendFuncDisable);
    s->visit();
    EXPECT_EQ(gl.readPixel(16, 16), kWhite);
}

TEST_F(SpriteTest, QuadHoldsTheVertexLayoutAndTrimmedFramesCentre) {
    eng::Sprite* s = eng::Sprite::createWithTexture(tex, eng::Rect(0, 0, 2, 2));
    const eng::V3F_C4B_T2F_Quad& q = s->getQuad();
    EXPECT_EQ(q.bl.vertices.x, 0.f);
    EXPECT_EQ(q.bl.vertices.y, 0.f);
    EXPECT_EQ(q.tr.vertices.x, 2.f);
    EXPECT_EQ(q.tr.vertices.y, 2.f);
    EXPECT_EQ(q.tl.texCoords.u, 0.f);
    EXPECT_EQ(q.tl.texCoords.v, 0.f);
    EXPECT_EQ(q.br.texCoords.u, 1.f);
    EXPECT_EQ(q.br.texCoords.v, 1.f);
    EXPECT_EQ(q.tr.colors, eng::Color4B(255, 255, 255, 255));
    // The layout the draw hands to GL: 24-byte vertices, colour at 12, texture at 16.
    const auto* base = reinterpret_cast<const unsigned char*>(&q);
    float u = 0;
    std::memcpy(&u, base + 3 * 24 + 16, sizeof u);  // br's u
    EXPECT_EQ(u, 1.f);
    EXPECT_EQ(base[24 + 12], 255);  // bl's red

    // A 2x2 frame trimmed out of a 6x4 one sits in its middle.
    s->setTextureRect(eng::Rect(0, 0, 2, 2), false, eng::Size(6, 4));
    EXPECT_EQ(s->getContentSize(), eng::Size(6.f, 4.f));
    EXPECT_EQ(q.bl.vertices.x, 2.f);
    EXPECT_EQ(q.bl.vertices.y, 1.f);
    EXPECT_EQ(q.tr.vertices.x, 4.f);
    EXPECT_EQ(q.tr.vertices.y, 3.f);

    // The vertex rectangle can be set apart from the texture rectangle.
    s->setVertexRect(eng::Rect(-1, -1, 10, 20));
    EXPECT_EQ(q.bl.vertices.x, -1.f);
    EXPECT_EQ(q.tr.vertices.y, 19.f);
    EXPECT_EQ(q.tr.texCoords.u, 1.f);
}

TEST_F(SpriteTest, DirectorFrameDrawsTheSceneAndCountsItsDrawCalls) {
    eng::GLView* view = eng::GLView::sharedOpenGLView();
    view->setFrameSize(32.f, 32.f);
    view->setDesignResolutionSize(32.f, 32.f, eng::ResolutionPolicy::SHOW_ALL);
    view->setOpenGLReady(true);
    int swaps = 0;
    view->setSwapBuffersHandler([&] { ++swaps; });
    eng::Director* director = eng::Director::getInstance();
    director->setOpenGLView(view);
    director->setProjection(eng::kProjection2D);

    eng::Scene* scene = eng::Scene::create();
    scene->addChild(centred(eng::Sprite::createWithTexture(tex)));
    scene->addChild(eng::Sprite::create());  // no texture: draws nothing, costs no call
    eng::Sprite* corner = eng::Sprite::createWithTexture(tex, eng::Rect(1, 1, 1, 1));
    corner->setAnchorPoint(eng::Point(0.f, 0.f));
    corner->setScale(4.f);
    scene->addChild(corner);
    director->runWithScene(scene);
    director->mainLoop(0.025f);

    EXPECT_EQ(swaps, 1);
    // The two sprites of one texture go out in one draw.
    EXPECT_EQ(director->getDrawCalls(), 1u);
    gl.read();
    EXPECT_EQ(gl.pixel(12, 12), kRed);
    EXPECT_EQ(gl.pixel(20, 20), kWhite);
    EXPECT_EQ(gl.pixel(1, 30), kWhite);  // the corner sprite at the bottom left
    EXPECT_EQ(gl.pixel(5, 26), kBlack);
    director->end();
    director->mainLoop(0.f);
    view->setSwapBuffersHandler(nullptr);
}

TEST_F(SpriteTest, DrawsFromItsOwnVerticesWhateverBufferOtherCodeLeftBound) {
    GLuint buffers[2] = {0, 0};
    glGenBuffers(2, buffers);
    const float junk[4] = {};
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof junk, junk, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof junk, junk, GL_STATIC_DRAW);
    eng::GLStateCache::invalidateStateCache();  // that code went around the cache
    centred(eng::Sprite::createWithTexture(tex))->visit();
    expectQuadrants(kRed, kGreen, kBlue, kWhite);
    glDeleteBuffers(2, buffers);
}

TEST_F(SpriteTest, MissingPicturesGiveNoSprite) {
    EXPECT_EQ(eng::Sprite::create("/no/such/file.png"), nullptr);
    EXPECT_EQ(eng::Sprite::createWithTexture(nullptr), nullptr);
    eng::Sprite* empty = eng::Sprite::create();
    ASSERT_NE(empty, nullptr);
    empty->visit();
    EXPECT_EQ(gl.readPixel(16, 16), kBlack);
}
