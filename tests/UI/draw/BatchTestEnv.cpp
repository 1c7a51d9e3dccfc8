/*
 * Draws test code inside a real director frame and reads the pixels back. SetUp ties the GL view,
 * the director and a scene with one body node to the test's context; frame lends that node a
 * drawing function for one loop step. TearDown undoes this so that the next test can start the
 * director again.
 */
#include "BatchTestEnv.h"

#include <cstdlib>
#include <vector>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/Texture2D.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"

namespace batchtest {

eng::Texture2D* rowsTexture(int w, int h, const uint8_t* rgba, bool premultiplied) {
    auto* tex = new eng::Texture2D();
    EXPECT_TRUE(
        tex->initWithData(rgba, static_cast<size_t>(w * h * 4), eng::Texture2D::PixelFormat::RGBA8888, w, h));
    // No smoothing between texels, so drawn pixels keep the exact colours of the data.
    tex->setAliasTexParameters();
    tex->setPremultipliedAlpha(premultiplied);
    // The caller owns the reference from new.
    return tex;
}

eng::Texture2D* solidTexture(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool premultiplied) {
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = a;
    return rowsTexture(w, h, px.data(), premultiplied);
}

bool near(testsupport::RGBA a, testsupport::RGBA b, int tol) {
    // The limit is inclusive and counts per channel: with tol 2, 128 matches 130 but not 131.
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

void BatchTest::SetUp() {
    ASSERT_TRUE(gl.ok()) << gl.error();
    eng::GLView* view = eng::GLView::sharedOpenGLView();
    view->setFrameSize(kSize, kSize);
    view->setDesignResolutionSize(kSize, kSize, eng::ResolutionPolicy::SHOW_ALL);
    view->setOpenGLReady(true);
    eng::Director* director = eng::Director::getInstance();
    director->setOpenGLView(view);
    director->setProjection(eng::kProjection2D);
    director->setClearColor(eng::Color4F(0.f, 0.f, 0.f, 1.f));
    // Holds its own reference besides the scene's, so the pointer stays valid until TearDown
    // releases it.
    node = new BodyNode();
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(node);
    director->runWithScene(scene);
    UIBatchRenderer::instance()->initilize();
}

void BatchTest::TearDown() {
    // Done while the context and the director are still in place.
    UIBatchRenderer::instance()->unintilize();
    eng::Director* director = eng::Director::getInstance();
    director->end();
    // One more step after end, so the director can wind up before the view is marked as not ready.
    director->mainLoop(0.f);
    eng::GLView::sharedOpenGLView()->setOpenGLReady(false);
    eng::safeRelease(node);
}

unsigned BatchTest::frame(std::function<void()> body) {
    node->body = std::move(body);
    eng::Director::getInstance()->mainLoop(0.025f);
    // Cleared at once, since the function may refer to locals of the calling test.
    node->body = nullptr;
    gl.read();
    return eng::Director::getInstance()->getDrawCalls();
}

}  // namespace batchtest
