#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/MatrixStack.h"
#include "engine/ShaderCache.h"
#include "engine/Texture2D.h"
#include "engine/VertexSubmit.h"
#include "support/GLTestContext.h"

using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

constexpr RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};
constexpr GLushort kQuad[6] = {0, 1, 2, 3, 2, 1};

eng::Texture2D* solid(uint8_t r, uint8_t g, uint8_t b) {
    const uint8_t px[4] = {r, g, b, 255};
    auto* t = new eng::Texture2D();
    EXPECT_TRUE(t->initWithData(px, sizeof px, eng::Texture2D::PixelFormat::RGBA8888, 1, 1));
    return t;
}

// A w x h square at (x, y), y up, white vertices.
eng::V3F_C4B_T2F_Quad square(float x, float y, float size) {
    eng::V3F_C4B_T2F_Quad q;
    const eng::Color4B white(255, 255, 255, 255);
    q.tl = {{x, y + size, 0.f}, white, {0.f, 0.f}};
    q.bl = {{x, y, 0.f}, white, {0.f, 1.f}};
    q.tr = {{x + size, y + size, 0.f}, white, {1.f, 0.f}};
    q.br = {{x + size, y, 0.f}, white, {1.f, 1.f}};
    return q;
}

class VertexSubmitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        program = eng::ShaderCache::getInstance()->programForKey(eng::kShader_PositionTextureColor);
        ASSERT_NE(program, nullptr);
        red = solid(255, 0, 0);
        green = solid(0, 255, 0);
    }
    void TearDown() override {
        eng::safeRelease(red);
        eng::safeRelease(green);
    }
    void use(eng::Texture2D* t) {
        program->use();
        program->setUniformsForBuiltins();
        eng::GLStateCache::setBlending(eng::kBlendFuncDisable);
        eng::GLStateCache::bindTexture2D(t->getName());
    }
    void submit(float x, float y) {
        const eng::V3F_C4B_T2F_Quad q = square(x, y, 8.f);
        eng::VertexSubmit::drawTexturedIndexed(&q, kQuad, 6);
    }
    // GL draw calls made by `body`, its queue drawn.
    unsigned drawsOf(const std::function<void()>& body) {
        const unsigned before = eng::VertexSubmit::submittedDraws();
        body();
        eng::VertexSubmit::flush();
        return eng::VertexSubmit::submittedDraws() - before;
    }

    GLTestContext gl{32, 32};
    eng::GLProgram* program = nullptr;
    eng::Texture2D* red = nullptr;
    eng::Texture2D* green = nullptr;
};

}  // namespace

TEST_F(VertexSubmitTest, DrawsOfOneStateMergeAndEveryOneIsDrawn) {
    EXPECT_EQ(drawsOf([&] {
                  use(red);
                  submit(0, 0);
                  submit(16, 0);
                  submit(0, 16);
              }),
              1u);
    gl.read();
    EXPECT_EQ(gl.pixel(4, 27), kRed);  // rows are read top-down
    EXPECT_EQ(gl.pixel(20, 27), kRed);
    EXPECT_EQ(gl.pixel(4, 11), kRed);
    EXPECT_EQ(gl.pixel(20, 11), kBlack);
}

// A uniform or blending that changes between two submissions ends the draw, and the first is
// drawn with what it was submitted under.
TEST_F(VertexSubmitTest, AChangedStateEndsTheDrawInOrder) {
    EXPECT_EQ(drawsOf([&] {
                  use(red);
                  submit(0, 0);
                  eng::GLStateCache::setBlending(eng::kBlendFuncAlphaPremultiplied);
                  submit(4, 0);  // over its right half, blended: the same red
              }),
              2u);
    gl.read();
    EXPECT_EQ(gl.pixel(6, 28), kRed);

    EXPECT_EQ(drawsOf([&] {
                  use(red);
                  submit(0, 16);
                  eng::MatrixStack::getInstance()->push(eng::MatrixMode::ModelView);
                  eng::MatrixStack::getInstance()->multiply(
                      eng::MatrixMode::ModelView,
                      eng::Mat4::fromAffine(eng::AffineTransformMake(1.f, 0.f, 0.f, 1.f, 16.f, 0.f)));
                  program->setUniformsForBuiltins();
                  submit(0, 16);  // moved by the new matrix
                  eng::MatrixStack::getInstance()->pop(eng::MatrixMode::ModelView);
              }),
              2u);
    gl.read();
    EXPECT_EQ(gl.pixel(4, 12), kRed);
    EXPECT_EQ(gl.pixel(20, 12), kRed);
}

// The textured program changes textures inside one draw (each on a unit of its own, up to
// eight), in submission order; a ninth texture starts the next draw.
TEST_F(VertexSubmitTest, TexturesShareADrawUpToEightUnits) {
    EXPECT_EQ(drawsOf([&] {
                  use(red);
                  submit(0, 0);
                  use(green);
                  submit(4, 0);  // over the red one's right half
                  use(red);
                  submit(16, 0);  // the first unit again
              }),
              1u);
    gl.read();
    EXPECT_EQ(gl.pixel(1, 28), kRed);
    EXPECT_EQ(gl.pixel(6, 28), kGreen);
    EXPECT_EQ(gl.pixel(20, 28), kRed);

    // Nine colours in a 4 x 4 grid of 8-pixel squares.
    std::vector<eng::Texture2D*> colours;
    for (int i = 0; i < 9; ++i)
        colours.push_back(solid(static_cast<uint8_t>(20 * i + 40), static_cast<uint8_t>(200 - 20 * i), 7));
    EXPECT_EQ(drawsOf([&] {
                  for (int i = 0; i < 9; ++i) {
                      use(colours[i]);
                      submit(static_cast<float>(8 * (i % 4)), static_cast<float>(8 * (i / 4)));
                  }
              }),
              2u);
    gl.read();
    for (int i = 0; i < 9; ++i) {
        const RGBA want{static_cast<uint8_t>(20 * i + 40), static_cast<uint8_t>(200 - 20 * i), 7, 255};
        EXPECT_EQ(gl.pixel(8 * (i % 4) + 4, 31 - (8 * (i / 4) + 4)), want) << "square " << i;
    }
    for (eng::Texture2D*& t : colours) eng::safeRelease(t);
}

// A matrix set while a draw of several textures is queued is set for what comes next: the
// queued draw goes out with the matrix it was submitted under.
TEST_F(VertexSubmitTest, ADrawOfSeveralTexturesKeepsItsOwnMatrix) {
    EXPECT_EQ(drawsOf([&] {
                  use(red);
                  submit(0, 0);
                  use(green);
                  submit(16, 0);
                  eng::MatrixStack::getInstance()->push(eng::MatrixMode::ModelView);
                  eng::MatrixStack::getInstance()->multiply(
                      eng::MatrixMode::ModelView,
                      eng::Mat4::fromAffine(eng::AffineTransformMake(1.f, 0.f, 0.f, 1.f, 0.f, 16.f)));
                  program->setUniformsForBuiltins();
                  eng::MatrixStack::getInstance()->pop(eng::MatrixMode::ModelView);
              }),
              1u);
    gl.read();
    EXPECT_EQ(gl.pixel(4, 27), kRed);
    EXPECT_EQ(gl.pixel(20, 27), kGreen);
    EXPECT_EQ(gl.pixel(4, 11), kBlack);
}

// Binds made while a draw is queued are what the cache reports at once and what GL holds once
// the draw went out, on unit 0 and on the units the draw borrowed.
TEST_F(VertexSubmitTest, BindsWhileQueuedReachGLAfterTheDraw) {
    use(red);
    submit(0, 0);
    use(green);
    submit(16, 0);  // green is held on unit 1 by the queued draw
    eng::GLStateCache::bindTexture2DN(1, red->getName());
    EXPECT_EQ(eng::GLStateCache::boundTexture2D(0), green->getName());
    EXPECT_EQ(eng::GLStateCache::boundTexture2D(1), red->getName());
    eng::VertexSubmit::flush();
    GLint bound = 0;
    for (GLuint unit : {0u, 1u}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), unit == 0 ? green->getName() : red->getName())
            << "unit " << unit;
    }
    eng::GLStateCache::invalidateStateCache();
    gl.read();
    EXPECT_EQ(gl.pixel(4, 28), kRed);
    EXPECT_EQ(gl.pixel(20, 28), kGreen);
}

// The caller's arrays may change at once; a read of pixels or a clear sees what was queued.
TEST_F(VertexSubmitTest, QueuedBytesAreCopiedAndDrawnBeforeReadsAndClears) {
    use(green);
    eng::V3F_C4B_T2F_Quad q = square(0, 0, 8.f);
    eng::VertexSubmit::drawTexturedIndexed(&q, kQuad, 6);
    q = square(16, 16, 8.f);  // after the submission: not what is drawn
    EXPECT_TRUE(eng::VertexSubmit::pending());
    gl.read();
    EXPECT_FALSE(eng::VertexSubmit::pending());
    EXPECT_EQ(gl.pixel(4, 27), kGreen);
    EXPECT_EQ(gl.pixel(20, 12), kBlack);

    use(red);
    submit(16, 16);
    gl.clear(0.f, 0.f, 0.f, 1.f);  // the queued square is drawn first, then cleared away
    EXPECT_EQ(gl.readPixel(20, 12), kBlack);
}

// A new context drops what the old one queued.
TEST_F(VertexSubmitTest, ANewContextDropsTheQueue) {
    use(red);
    submit(0, 0);
    EXPECT_TRUE(eng::VertexSubmit::pending());
    eng::GLStateCache::invalidateStateCache();
    EXPECT_FALSE(eng::VertexSubmit::pending());
}

// A clip that cuts nothing off a submission keeps the queued draw; one that cuts it draws
// apart with the clip in GL, and the clip is gone from GL once it was popped.
TEST_F(VertexSubmitTest, AClipThatCutsNothingKeepsTheDraw) {
    eng::GLStateCache::enableScissorTest(false);  // GL's switch known
    EXPECT_EQ(drawsOf([&] {
                  use(red);
                  submit(0, 0);
                  eng::GLStateCache::pushScissor(16, 0, 16, 16);
                  submit(16, 0);  // inside the box
                  eng::GLStateCache::popScissor();
                  submit(0, 16);
              }),
              1u);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    // A clip that cuts a submission of the textured program does not end the draw either: the
    // draw carries each submission's box to its twin.
    EXPECT_EQ(drawsOf([&] {
                  use(green);
                  submit(0, 0);
                  eng::GLStateCache::pushScissor(16, 16, 4, 16);
                  submit(16, 16);  // its right half is cut off
                  eng::GLStateCache::popScissor();
              }),
              1u);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    gl.read();
    EXPECT_EQ(gl.pixel(4, 27), kGreen);
    EXPECT_EQ(gl.pixel(20, 27), kRed);
    EXPECT_EQ(gl.pixel(4, 11), kRed);
    EXPECT_EQ(gl.pixel(18, 11), kGreen);
    EXPECT_EQ(gl.pixel(22, 11), kBlack);

    // Something queued cut by GL's clip, then a submission outside that clip: the same.
    gl.clear(0.f, 0.f, 0.f, 1.f);
    EXPECT_EQ(drawsOf([&] {
                  use(red);
                  submit(0, 0);
                  eng::GLStateCache::pushScissor(0, 0, 12, 32);
                  use(green);
                  submit(8, 0);  // cut at x = 12
                  eng::GLStateCache::popScissor();
                  submit(20, 16);  // outside the box: GL's clip would cut it
              }),
              1u);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    gl.read();
    EXPECT_EQ(gl.pixel(4, 27), kRed);
    EXPECT_EQ(gl.pixel(10, 27), kGreen);
    EXPECT_EQ(gl.pixel(14, 27), kBlack);
    EXPECT_EQ(gl.pixel(24, 11), kGreen);
}

// Clips carried by the draw keep the pixels a scissor keeps: a filtered picture under nested and
// ended clips, drawn as one draw, gives the frame of one draw per submission under GL's scissor.
TEST_F(VertexSubmitTest, ClipsCarriedByTheDrawGiveTheScissorsPixels) {
    uint8_t px[4 * 4 * 4];
    for (int i = 0; i < 16; ++i) {
        px[4 * i] = static_cast<uint8_t>(17 * i);
        px[4 * i + 1] = static_cast<uint8_t>(255 - 13 * i);
        px[4 * i + 2] = static_cast<uint8_t>((i * 71) % 256);
        px[4 * i + 3] = 255;
    }
    auto* picture = new eng::Texture2D();
    ASSERT_TRUE(picture->initWithData(px, sizeof px, eng::Texture2D::PixelFormat::RGBA8888, 4, 4));
    picture->setAntiAliasTexParameters();
    auto frame = [&](bool separate) {
        gl.clear(0.f, 0.f, 0.f, 1.f);
        eng::GLStateCache::enableScissorTest(false);
        auto quad = [&](eng::Texture2D* t, float x, float y, float size) {
            use(t);
            const eng::V3F_C4B_T2F_Quad q = square(x, y, size);
            eng::VertexSubmit::drawTexturedIndexed(&q, kQuad, 6);
            if (separate) eng::VertexSubmit::flush();
        };
        return drawsOf([&] {
            quad(picture, 1.5f, 2.25f, 13.f);
            eng::GLStateCache::pushScissor(5, 3, 17, 21);
            quad(picture, 3.25f, 1.f, 15.5f);  // cut on three sides
            quad(green, 18.f, 18.f, 8.f);
            eng::GLStateCache::pushScissor(9, 7, 6, 30);
            quad(picture, 7.f, 9.5f, 11.f);  // inside both clips' overlap only
            eng::GLStateCache::popScissor();
            quad(red, 20.f, 0.f, 9.f);
            eng::GLStateCache::popScissor();
            quad(picture, 17.5f, 16.5f, 14.f);  // whole again
        });
    };
    const unsigned separateDraws = frame(true);
    std::vector<RGBA> want;
    gl.read();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) want.push_back(gl.pixel(x, y));
    EXPECT_EQ(separateDraws, 6u);
    EXPECT_EQ(frame(false), 1u);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    gl.read();
    int differing = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!(gl.pixel(x, y) == want[static_cast<size_t>(32 * y + x)])) ++differing;
    EXPECT_EQ(differing, 0);
    eng::safeRelease(picture);
}

// A picture of one texture that a clip cuts goes out through the textured twin, which carries
// the clip, yet gives the colours the base program gives it under GL's scissor: tinted,
// translucent, filtered and blended over a dark ground, as panel backgrounds are, over a
// surface of several of the rasteriser's tiles.
TEST(VertexSubmitColours, AClippedPictureOfOneTextureGivesTheColoursOfItsScissoredDraw) {
    constexpr int kW = 192, kH = 128;
    GLTestContext gl{kW, kH};
    ASSERT_TRUE(gl.ok()) << gl.error();
    eng::GLProgram* program =
        eng::ShaderCache::getInstance()->programForKey(eng::kShader_PositionTextureColor);
    ASSERT_NE(program, nullptr);
    uint8_t px[4 * 4 * 4];
    for (int i = 0; i < 16; ++i) {
        const auto a = static_cast<uint8_t>(96 + 9 * i);
        px[4 * i] = static_cast<uint8_t>((23 + 7 * i) * a / 255);  // premultiplied
        px[4 * i + 1] = static_cast<uint8_t>((41 + 5 * i) * a / 255);
        px[4 * i + 2] = static_cast<uint8_t>((37 + 11 * i) * a / 255);
        px[4 * i + 3] = a;
    }
    auto* picture = new eng::Texture2D();
    ASSERT_TRUE(picture->initWithData(px, sizeof px, eng::Texture2D::PixelFormat::RGBA8888, 4, 4));
    picture->setAntiAliasTexParameters();
    const eng::Color4B tint(201, 187, 173, 229);
    auto frame = [&](bool separate) {
        gl.clear(0.07f, 0.05f, 0.09f, 1.f);
        eng::GLStateCache::enableScissorTest(false);
        const unsigned before = eng::VertexSubmit::submittedDraws();
        auto quad = [&](float x, float y, float w, float h) {
            program->use();
            program->setUniformsForBuiltins();
            eng::GLStateCache::setBlending({GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
            eng::GLStateCache::bindTexture2D(picture->getName());
            eng::V3F_C4B_T2F_Quad q = square(x, y, w);
            q.tl.vertices.y = q.tr.vertices.y = y + h;
            q.tl.colors = q.bl.colors = q.tr.colors = q.br.colors = tint;
            eng::VertexSubmit::drawTexturedIndexed(&q, kQuad, 6);
            if (separate) eng::VertexSubmit::flush();
        };
        quad(0.f, 0.f, kW, kH);
        eng::GLStateCache::pushScissor(3, 5, 150, 90);
        quad(1.25f, 2.5f, 170.f, 120.f);  // cut on all sides
        eng::GLStateCache::popScissor();
        quad(6.f, 4.f, 121.5f, 77.f);
        eng::VertexSubmit::flush();
        return eng::VertexSubmit::submittedDraws() - before;
    };
    EXPECT_EQ(frame(true), 3u);
    std::vector<RGBA> want;
    gl.read();
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) want.push_back(gl.pixel(x, y));
    const unsigned draws = frame(false);
    gl.read();
    int differing = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (!(gl.pixel(x, y) == want[static_cast<size_t>(kW * y + x)])) ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(draws, 1u);  // the clip is carried by the draw
    eng::safeRelease(picture);
}
