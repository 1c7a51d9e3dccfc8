#include <gtest/gtest.h>

#include <functional>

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

// A texture, a uniform or blending that changes between two submissions ends the draw, and the
// first is drawn with what it was submitted under.
TEST_F(VertexSubmitTest, AChangedStateEndsTheDrawInOrder) {
    EXPECT_EQ(drawsOf([&] {
                  use(red);
                  submit(0, 0);
                  use(green);
                  submit(4, 0);  // over the red one's right half
              }),
              2u);
    gl.read();
    EXPECT_EQ(gl.pixel(1, 28), kRed);
    EXPECT_EQ(gl.pixel(6, 28), kGreen);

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
