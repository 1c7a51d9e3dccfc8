#include "engine/RenderTexture.h"

#include <gtest/gtest.h>

#include "engine/GLStateCache.h"
#include "engine/MatrixStack.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "support/GLTestContext.h"

using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

constexpr int kSize = 8;

TEST(RenderTexture, DrawsIntoItsTextureAndPutsTheScreenBack) {
    GLTestContext gl(kSize, kSize);
    ASSERT_TRUE(gl.ok()) << gl.error();
    const uint8_t green[4] = {0, 255, 0, 255};
    auto* tex = new eng::Texture2D();
    ASSERT_TRUE(tex->initWithData(green, sizeof green, eng::Texture2D::PixelFormat::RGBA8888, 1, 1));

    eng::MatrixStack* ms = eng::MatrixStack::getInstance();
    const eng::Mat4 projection = ms->getProjection();
    const size_t depth = ms->depth(eng::MatrixMode::ModelView);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);

    eng::RenderTexture* rt = eng::RenderTexture::create(4, 2);
    ASSERT_NE(rt, nullptr);
    rt->retain();
    EXPECT_EQ(rt->getTexture()->getPixelsWide(), 4);
    EXPECT_TRUE(rt->getTexture()->hasPremultipliedAlpha());
    rt->begin();
    rt->clear(1.f, 0.f, 0.f, 1.f);
    // A green square over the left half, in the texture's own pixels.
    auto* sprite = new eng::Sprite();
    ASSERT_TRUE(sprite->initWithTexture(tex));
    sprite->setVertexRect(eng::Rect(0, 0, 2, 2));
    sprite->draw();
    rt->end();
    sprite->release();

    EXPECT_EQ(ms->depth(eng::MatrixMode::ModelView), depth);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(ms->getProjection().m[i], projection.m[i]);
    GLint after[4];
    glGetIntegerv(GL_VIEWPORT, after);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], viewport[i]);

    // The screen was not touched; the texture holds what was drawn.
    gl.clear(0.f, 0.f, 0.f, 1.f);
    eng::GLStateCache::setBlending(eng::kBlendFuncDisable);
    rt->getTexture()->drawInRect(eng::Rect(0, 0, kSize, kSize));
    gl.read();
    EXPECT_EQ(gl.pixel(1, 4), (RGBA{0, 255, 0, 255}));
    EXPECT_EQ(gl.pixel(6, 4), (RGBA{255, 0, 0, 255}));
    rt->release();
    tex->release();
    EXPECT_EQ(eng::RenderTexture::create(0, 4), nullptr);
}

}  // namespace
