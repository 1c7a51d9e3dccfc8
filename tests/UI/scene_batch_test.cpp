// The game scene's part in UI drawing: the batch is made with the scene and flushed after the
// scene's tree has been visited.
#include "UITestEnv.h"
#include "UI/UIBatchRenderer/UIBatchRenderer.h"
#include "common/GameScene.h"
#include "engine/Texture2D.h"
#include "support/GLTestContext.h"

using namespace uitest;

namespace {

class SceneBatchTest : public UITest {};

TEST_F(SceneBatchTest, TheSceneFlushesTheBatchAfterItsTree) {
    testsupport::GLTestContext gl(8, 8);
    ASSERT_TRUE(gl.ok()) << gl.error();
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

}  // namespace
