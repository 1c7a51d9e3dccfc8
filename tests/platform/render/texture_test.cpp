/*
 * Uploads tiny hand-made pictures through Texture2D, draws them on a 16x16 GL surface and compares
 * the pixels read back with expected colours. Every case gets a fresh context from the TextureTest
 * fixture, which turns blending off so that a texel's alpha arrives unmixed. Textures are
 * reference counted: a test creates one with new and ends with release() while the context still
 * exists. Drawing is followed by gl.read() before gl.pixel() is consulted, whereas gl.readPixel()
 * is used on its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/GLStateCache.h"
#include "engine/Image.h"
#include "engine/Texture2D.h"
#include "support/GLTestContext.h"

using PF = eng::Texture2D::PixelFormat;
using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

// The tolerance is inclusive and applies to each channel separately: with tol 4 an expected green
// of 130 accepts 126 to 134, and a single channel that is 5 off fails the pixel.
bool near(const RGBA& a, const RGBA& b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

class TextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test issues GL calls without
        // a working context.
        ASSERT_TRUE(gl.ok()) << gl.error();
        eng::GLStateCache::setBlending(eng::kBlendFuncDisable);  // see the texels as they are
    }
    GLTestContext gl{16, 16};
};

}  // namespace

TEST_F(TextureTest, EveryFormatUploadsAndDrawsItsTexels) {
    // 2x1 picture: opaque orange on the left, a half-transparent blue on the right.
    const unsigned char px[] = {255, 128, 0, 255, 0, 0, 255, 128};
    eng::Image image;
    ASSERT_TRUE(image.initWithRawData(px, sizeof px, 2, 1, true, false));
    struct Case {
        PF format;
        const char* what;
        // Expected values are the source after its round trip through the format. Green 128 keeps
        // 6 bits in RGB565 (32 of 63, back to 130), 4 bits in RGBA4444 (8 of 15, back to 136) and
        // 5 bits in RGB5A1 (16 of 31, back to 132). Formats without alpha read back as 255, and
        // RGB5A1 turns alpha 128 into 255.
        RGBA left, right;
        int tolerance;
        unsigned bits;
    } cases[] = {
        {PF::RGBA8888, "RGBA8888", {255, 128, 0, 255}, {0, 0, 255, 128}, 1, 32},
        {PF::RGB888, "RGB888", {255, 128, 0, 255}, {0, 0, 255, 255}, 1, 24},
        {PF::RGB565, "RGB565", {255, 130, 0, 255}, {0, 0, 255, 255}, 4, 16},
        {PF::RGBA4444, "RGBA4444", {255, 136, 0, 255}, {0, 0, 255, 136}, 10, 16},
        {PF::RGB5A1, "RGB5A1", {255, 132, 0, 255}, {0, 0, 255, 255}, 6, 16},
        {PF::A8, "A8", {0, 0, 0, 255}, {0, 0, 0, 128}, 1, 8},
        {PF::I8, "I8", {255, 255, 255, 255}, {0, 0, 0, 255}, 1, 8},
        {PF::AI88, "AI88", {255, 255, 255, 255}, {0, 0, 0, 128}, 1, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* tex = new eng::Texture2D();
        ASSERT_TRUE(tex->initWithImage(image, c.format));
        EXPECT_EQ(tex->bitsPerPixel(), c.bits);
        // Two texels, multiplied before dividing: RGB888 gives 2 * 24 / 8 = 6 bytes.
        EXPECT_EQ(tex->getMemorySize(), 2u * c.bits / 8);
        // Nearest filtering gives each texel a flat half of the surface, 8 pixels wide, so x = 3
        // and x = 12 see one texel each.
        tex->setAliasTexParameters();
        // Alpha 0 in the ground exposes a draw that did nothing, even for A8, whose expected
        // colour is black.
        gl.clear(0, 0, 0, 0);
        tex->drawInRect(eng::Rect(0, 0, 16, 16));
        gl.read();
        EXPECT_TRUE(near(gl.pixel(3, 8), c.left, c.tolerance)) << toString(gl.pixel(3, 8));
        EXPECT_TRUE(near(gl.pixel(12, 8), c.right, c.tolerance)) << toString(gl.pixel(12, 8));
        tex->release();
    }
}

TEST_F(TextureTest, ContentSmallerThanThePixelsIsAllThatDraws) {
    // 4x4 pixels, of which the top-left 2x2 are the content (red); the rest is blue padding.
    std::vector<unsigned char> px(4 * 4 * 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            unsigned char* p = &px[(y * 4 + x) * 4];
            const bool content = x < 2 && y < 2;
            p[0] = content ? 255 : 0;
            p[2] = content ? 0 : 255;
            p[3] = 255;
        }
    auto* tex = new eng::Texture2D();
    // The last argument is the content size; the upload itself still covers all 4x4 pixels.
    ASSERT_TRUE(tex->initWithData(px.data(), px.size(), PF::RGBA8888, 4, 4, eng::Size(2, 2)));
    EXPECT_EQ(tex->getPixelsWide(), 4);
    EXPECT_EQ(tex->getContentSize(), eng::Size(2, 2));
    // Content over pixels: 2 / 4 = 0.5 in both directions.
    EXPECT_FLOAT_EQ(tex->getMaxS(), 0.5f);
    EXPECT_FLOAT_EQ(tex->getMaxT(), 0.5f);
    tex->setAliasTexParameters();
    tex->drawInRect(eng::Rect(0, 0, 16, 16));
    gl.read();
    // Near all four corners, since drawing the full 4x4 pixels would show blue at three of them.
    for (auto [x, y] : {std::pair{1, 1}, std::pair{14, 14}, std::pair{14, 1}, std::pair{1, 14}})
        EXPECT_EQ(gl.pixel(x, y), (RGBA{255, 0, 0, 255})) << x << "," << y;
    // drawAtPoint places the content size (2x2) with its lower-left corner at the point.
    gl.clear(0, 0, 0, 1);
    tex->drawAtPoint(eng::Point(4, 4));
    gl.read();
    // Rows are read top-down, so row 10 is GL row 15 - 10 = 5, the upper of the two content rows 4
    // and 5. Row 8 is GL row 7, which only a 4-pixel-high draw would reach.
    EXPECT_EQ(gl.pixel(4, 10), (RGBA{255, 0, 0, 255}));  // GL (4, 5)
    EXPECT_EQ(gl.pixel(4, 8), (RGBA{0, 0, 0, 255}));     // GL (4, 7): above it
    tex->release();
}

TEST_F(TextureTest, BadUploadsAreRefused) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // Long enough for a row of maxSize + 1 pixels, so the width is the only reason to refuse it.
    std::vector<unsigned char> wide(static_cast<size_t>(maxSize + 1) * 4);
    const unsigned char four[16] = {};
    // Each row breaks one thing. A 2x2 picture needs 16 bytes in RGBA8888 and 8 in RGB565, so 15
    // and 7 are each one byte short.
    struct Case {
        const char* what;
        const void* data;
        size_t len;
        PF format;
        int w, h;
    } cases[] = {
        {"no data", nullptr, 16, PF::RGBA8888, 2, 2},
        {"zero width", four, 16, PF::RGBA8888, 0, 2},
        {"negative height", four, 16, PF::RGBA8888, 2, -2},
        {"data too short", four, 15, PF::RGBA8888, 2, 2},
        {"data too short for 565", four, 7, PF::RGB565, 2, 2},
        {"wider than GL allows", wide.data(), wide.size(), PF::RGBA8888, maxSize + 1, 1},
    };
    for (const Case& c : cases) {
        auto* tex = new eng::Texture2D();
        EXPECT_FALSE(tex->initWithData(c.data, c.len, c.format, c.w, c.h)) << c.what;
        EXPECT_EQ(tex->getName(), 0u) << c.what;
        tex->drawAtPoint(eng::Point(0, 0));  // draws nothing, crashes nothing
        tex->release();
    }
    auto* tex = new eng::Texture2D();
    EXPECT_FALSE(tex->initWithImage(eng::Image()));
    // The same object accepts a good upload after a refused one. Its rows are 2 bytes long, so
    // four bytes suffice only if rows are not padded to GL's default unpack alignment of 4.
    EXPECT_TRUE(tex->initWithData(four, 4, PF::A8, 2, 2));  // 1 byte a pixel, odd rows are fine
    tex->release();
}

TEST_F(TextureTest, FilteringSwitchesBetweenNearestAndLinear) {
    const unsigned char px[] = {255, 0, 0, 255, 0, 0, 255, 255};
    auto* tex = new eng::Texture2D();
    ASSERT_TRUE(tex->initWithData(px, sizeof px, PF::RGBA8888, 2, 1));
    EXPECT_FALSE(tex->isAliasTexParameters());
    tex->setAliasTexParameters();
    EXPECT_TRUE(tex->isAliasTexParameters());
    tex->drawInRect(eng::Rect(0, 0, 16, 16));
    // The centre of pixel 7 lies at 7.5 / 16 = 0.47 of the width, just inside the red texel.
    EXPECT_EQ(gl.readPixel(7, 8), (RGBA{255, 0, 0, 255}));
    tex->setAntiAliasTexParameters();
    EXPECT_FALSE(tex->isAliasTexParameters());
    tex->drawInRect(eng::Rect(0, 0, 16, 16));
    const RGBA mixed = gl.readPixel(7, 8);
    // Linear filtering at that point weighs red about 0.56 and blue 0.44, roughly 143 and 112; the
    // limits leave room for rounding.
    EXPECT_GT(mixed.r, 100);
    EXPECT_GT(mixed.b, 60);
    GLint mag = 0;
    // glGetTexParameteriv asks about the bound texture, and binding through the cache keeps its
    // record in step with GL.
    eng::GLStateCache::bindTexture2D(tex->getName());
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
    EXPECT_EQ(mag, GL_LINEAR);
    tex->release();
}

TEST_F(TextureTest, AlphaCompanionAndProgramAreRetained) {
    const unsigned char px[4] = {255, 255, 255, 255};
    auto* colour = new eng::Texture2D();
    auto* alpha = new eng::Texture2D();
    ASSERT_TRUE(colour->initWithData(px, 4, PF::RGBA8888, 1, 1));
    ASSERT_TRUE(alpha->initWithData(px, 1, PF::A8, 1, 1));
    colour->setAlphaTexture(alpha);
    // One reference from new and one held by colour.
    EXPECT_EQ(alpha->getReferenceCount(), 2u);
    colour->setAlphaTexture(colour);  // its own companion would never be freed: refused
    EXPECT_EQ(colour->getAlphaTexture(), alpha);
    ASSERT_NE(colour->getShaderProgram(), nullptr);
    colour->release();
    // Releasing colour gives up its hold on the companion, leaving only the test's own reference.
    EXPECT_EQ(alpha->getReferenceCount(), 1u);
    alpha->release();
}
