// The game scene's part in UI drawing: the batch is made with the scene and flushed after the
// scene's tree has been visited.
#include "UITestEnv.h"
#include "common/GameScene.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"
#include "support/GLTestContext.h"

using namespace uitest;

namespace {

class SceneBatchTest : public UITest {};

TEST_F(SceneBatchTest, TheSceneFlushesTheBatchAfterItsTree) {
    testsupport::GLTestContext gl(8, 8);
    ASSERT_TRUE(gl.ok()) << gl.error();
    useCurrentContext();
    UIBatchRenderer* batch = UIBatchRenderer::instance();
    ASSERT_NE(batch->getQuads(), nullptr);  // made by the scene
    const uint8_t px[4] = {255, 255, 255, 255};
    auto* tex = new eng::Texture2D();
    ASSERT_TRUE(tex->initWithData(px, sizeof px, eng::Texture2D::PixelFormat::RGBA8888, 1, 1));
    batch->setTexture(tex);
    batch->drawImage(0, 0, 1, 1, 1, 1, 0, 0, 4, 4, eng::Color4B(255, 255, 255, 255), 0.f);
    ASSERT_EQ(batch->getQuadCount(), 1u);
    GameScene::GetScene()->visit();
    EXPECT_EQ(batch->getQuadCount(), 0u);
    batch->setTexture(nullptr);
    tex->release();
}

// A 1x1 texture of one colour; the caller releases it.
eng::Texture2D* solid(uint8_t r, uint8_t g, uint8_t b) {
    const uint8_t px[4] = {r, g, b, 255};
    auto* tex = new eng::Texture2D();
    if (!tex->initWithData(px, sizeof px, eng::Texture2D::PixelFormat::RGBA8888, 1, 1)) {
        tex->release();
        return nullptr;
    }
    return tex;
}

// An engine node that draws among widgets (the update screen's bar is a progress timer on a
// widget) lands over the widget images queued before it, not under them.
TEST_F(SceneBatchTest, EngineNodesOverAWidgetImageStayVisible) {
    testsupport::GLTestContext gl(32, 32);
    ASSERT_TRUE(gl.ok()) << gl.error();
    useCurrentContext();
    eng::Texture2D* blue = solid(0, 0, 255);
    eng::Texture2D* red = solid(255, 0, 0);
    ASSERT_TRUE(blue && red);
    struct Case {
        const char* what;
        eng::Node* (*make)(eng::Texture2D* texture);
    };
    const Case cases[] = {
        {"progress timer",
         [](eng::Texture2D* t) -> eng::Node* {
             eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::createWithTexture(t));
             bar->setType(eng::kProgressTimerTypeBar);
             bar->setPercentage(100.f);
             return bar;
         }},
        {"sprite", [](eng::Texture2D* t) -> eng::Node* { return eng::Sprite::createWithTexture(t); }},
    };
    for (const Case& c : cases) {
        // A 32 x 32 widget image, and over its middle a 16 x 16 engine node.
        UI* panel = widget("panel", 0, 0, 32, 32);
        panel->setIconTex(blue, false);
        eng::Node* node = c.make(red);
        ASSERT_NE(node, nullptr) << c.what;
        node->setPosition(16.f, 16.f);
        node->setScale(16.f);
        panel->addChild(node);
        layer()->addChild(panel);
        gl.clear(0, 0, 0, 1);
        GameScene::GetScene()->visit();
        gl.read();
        EXPECT_EQ(gl.pixel(16, 16), (testsupport::RGBA{255, 0, 0, 255}))
            << c.what << " " << toString(gl.pixel(16, 16));
        EXPECT_EQ(gl.pixel(2, 2), (testsupport::RGBA{0, 0, 254, 255}))
            << c.what << " " << toString(gl.pixel(2, 2));
        layer()->removeChild(panel, true);
    }
    blue->release();
    red->release();
}

}  // namespace
