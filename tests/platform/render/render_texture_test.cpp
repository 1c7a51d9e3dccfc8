/*
 * Checks that a render target redirects drawing into its texture and then puts back the
 * framebuffer and viewport it found. Pixels are read between begin and end to see the texture, and
 * after end to see that the screen kept its colour. Further tests cover nested targets, refused
 * sizes and formats, and a texture that outlives its target.
 */
#include <gtest/gtest.h>

#include "engine/DrawPrimitives.h"
#include "engine/GLStateCache.h"
#include "engine/MatrixStack.h"
#include "engine/RenderTexture.h"
#include "support/GLTestContext.h"

using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

// Reads one pixel of the framebuffer bound now (bottom-up, as GL counts).
RGBA pixelHere(int x, int y) {
    unsigned char p[4] = {0, 0, 0, 0};
    // Between begin and end this reads the target's texture; outside, it would read the screen.
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}

class RenderTextureTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.ok()) << gl.error(); }
    GLTestContext gl{16, 16};
};

}  // namespace

TEST_F(RenderTextureTest, DrawingBetweenBeginAndEndLandsInTheTextureOnly) {
    eng::RenderTexture* rt = eng::RenderTexture::create(8, 4, eng::Texture2D::PixelFormat::RGBA8888);
    ASSERT_NE(rt, nullptr);
    ASSERT_NE(rt->getTexture(), nullptr);
    EXPECT_EQ(rt->getTexture()->getPixelsWide(), 8);
    EXPECT_EQ(rt->getTexture()->getPixelsHigh(), 4);

    // Blue marks the screen. The target uses green, red and white, so any stray drawing would be
    // visible.
    gl.clear(0.f, 0.f, 1.f, 1.f);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);

    // With a projection of 8 x 4 units, a rectangle over the left half.
    eng::MatrixStack* ms = eng::MatrixStack::getInstance();
    // Pushed so that the pop after end() brings back the previous projection for later drawing.
    ms->push(eng::MatrixMode::Projection);
    // 8 x 4 units on 8 x 4 pixels makes one unit one pixel. The rectangle from 0 to 4 then covers
    // pixel (1, 1) but not (6, 2), which keeps the green clear colour.
    ms->load(eng::MatrixMode::Projection, eng::Mat4::orthographic(0, 8, 0, 4, -1, 1));
    rt->beginWithClear(0.f, 1.f, 0.f, 1.f);
    EXPECT_TRUE(rt->isActive());
    GLint vpInside[4];
    glGetIntegerv(GL_VIEWPORT, vpInside);
    EXPECT_EQ(vpInside[2], 8);
    EXPECT_EQ(vpInside[3], 4);
    eng::DrawPrimitives::drawSolidRect({0.f, 0.f}, {4.f, 4.f}, eng::Color4F(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(pixelHere(1, 1), (RGBA{255, 0, 0, 255}));
    EXPECT_EQ(pixelHere(6, 2), (RGBA{0, 255, 0, 255}));
    rt->end();
    ms->pop(eng::MatrixMode::Projection);
    EXPECT_FALSE(rt->isActive());

    GLint fbo = -1, vpAfter[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    glGetIntegerv(GL_VIEWPORT, vpAfter);
    EXPECT_EQ(fbo, 0);
    // All four values are compared: a restored size with a wrong origin would still shift later
    // drawing.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(vpAfter[i], viewport[i]);
    // The screen was not touched.
    EXPECT_EQ(gl.readPixel(2, 2), (RGBA{0, 0, 255, 255}));

    // clear() outside begin/end: the texture only.
    rt->clear(1.f, 1.f, 1.f, 1.f);
    // begin() keeps the contents, so the white read here must come from the clear() before it.
    rt->begin();
    EXPECT_EQ(pixelHere(1, 1), (RGBA{255, 255, 255, 255}));
    rt->end();
    EXPECT_EQ(gl.readPixel(2, 2), (RGBA{0, 0, 255, 255}));
    rt->release();
}

TEST_F(RenderTextureTest, TargetsNestAndEachEndRestoresWhatItsBeginFound) {
    eng::RenderTexture* outer = eng::RenderTexture::create(4, 4, eng::Texture2D::PixelFormat::RGBA8888);
    // Size, format and depth buffer all differ from the outer target. Pure blue survives RGB565
    // unchanged, as a channel at its maximum reads back as 255.
    eng::RenderTexture* inner =
        eng::RenderTexture::create(2, 2, eng::Texture2D::PixelFormat::RGB565, GL_DEPTH_COMPONENT16);
    ASSERT_TRUE(outer && inner);
    outer->beginWithClear(1.f, 0.f, 0.f, 1.f);
    inner->beginWithClear(0.f, 0.f, 1.f, 1.f);
    EXPECT_EQ(pixelHere(0, 0), (RGBA{0, 0, 255, 255}));
    inner->end();
    GLint fbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    // The inner end() must bind the outer target again and not simply go back to framebuffer 0.
    EXPECT_EQ(static_cast<GLuint>(fbo), outer->getFramebuffer());
    EXPECT_EQ(pixelHere(3, 3), (RGBA{255, 0, 0, 255}));
    outer->end();
    outer->release();
    inner->release();
}

TEST_F(RenderTextureTest, BadSizesAndFormatsAreRefused) {
    EXPECT_EQ(eng::RenderTexture::create(0, 4, eng::Texture2D::PixelFormat::RGBA8888), nullptr);
    EXPECT_EQ(eng::RenderTexture::create(4, -1, eng::Texture2D::PixelFormat::RGBA8888), nullptr);
    EXPECT_EQ(eng::RenderTexture::create(4, 4, eng::Texture2D::PixelFormat::A8), nullptr);
    eng::RenderTexture rt;
    rt.begin();  // not made: nothing happens
    EXPECT_FALSE(rt.isActive());
    rt.end();
    // Also covers the refused creations above: none of them may leave a GL error behind.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderTextureTest, ATextureHeldElsewhereOutlivesItsTarget) {
    eng::RenderTexture* rt = eng::RenderTexture::create(2, 2, eng::Texture2D::PixelFormat::RGBA8888);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear(0.f, 1.f, 0.f, 1.f);
    rt->end();
    eng::Texture2D* kept = rt->getTexture();
    // getTexture() adds no reference for the caller. Without this retain, releasing the target
    // would free the texture too.
    kept->retain();
    // Copied now because kept must not be touched after its last release, while the name is still
    // needed to ask GL about it.
    const GLuint name = kept->getName();
    rt->release();
    EXPECT_EQ(kept->getName(), name);
    EXPECT_EQ(glIsTexture(name), GL_TRUE);
    kept->release();
    // The GL texture must be deleted with the last release, not at some later time.
    EXPECT_EQ(glIsTexture(name), GL_FALSE);
}
