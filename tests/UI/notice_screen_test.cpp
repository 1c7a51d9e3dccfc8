// Game state 2, the notice screen: its picture is loaded for its layout, the whole panel fades
// in while its timer runs from 1.5 down to 1.0, each frame counting at most 1/60 s, and the
// screen is left on the first frame on which the timer is no longer above 1.0.
#include <filesystem>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UITestEnv.h"
#include "common/GameScene.h"
#include "common/ZhongGaoState.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "game/Login/LoginBack.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/TempDir.h"

using namespace uitest;

namespace {

ImageCenter* center() {
    return Singleton<ImageCenter, Tag_Singleton_Auto>::instance();
}
GameScene* scene() {
    return GameScene::GetScene();
}
void frames(int n, float dt = 0.025f) {
    for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop(dt);
}

class NoticeScreen : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        std::filesystem::copy(std::string(UI_FIXTURE_DIR) + "/plain/UI", tmp.file("UI"),
                              std::filesystem::copy_options::recursive);
        ASSERT_TRUE(
            testsupport::writeFile(tmp.file("Origin/wen/health.wen"),
                                   testsupport::encodeJpeg(8, 8, testsupport::solidRgba(8, 8, 200, 10, 10))));
        eng::FileUtils::getInstance()->setResourceRoot(tmp.path());
        center()->Initialize();
    }
    void TearDown() override {
        // Past the notice again, to the state the other tests find.
        for (int i = 0; i < 100 && scene()->GetCurState() == GAME_STATE_NOTICE; ++i) frames(1);
        frames(1);
        center()->UnInitialize();
        UITest::TearDown();
    }
    static UI* root() { return manager().findUI(CZhongGaoState::kLayout); }
    static int alpha(const char* widget) {
        UI* w = root() ? root()->findUI(widget) : nullptr;
        return w ? w->getColor4B().a : -1;
    }

    testsupport::GLTestContext gl{8, 8};
    testsupport::TempDir tmp;
};

TEST_F(NoticeScreen, ThePictureFadesInAndTheScreenLeavesOnTheThirtySecondFrame) {
    scene()->ChangeState(GAME_STATE_NOTICE);
    ASSERT_EQ(scene()->GetCurState(), GAME_STATE_NOTICE);
    ASSERT_NE(root(), nullptr);
    ASSERT_TRUE(center()->isLoaded("health"));
    UI* picture = root()->findUI("health");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->getRenderBatch(), nullptr);  // the layout's widget shows the picture
    EXPECT_EQ(alpha("health"), 0);
    EXPECT_EQ(alpha("line"), 0);

    // 40 frames a second, each counted as 1/60 s: frame k sets the alpha of every widget from
    // the time before it, (k - 1) x 8.5.
    struct Step {
        int frames;
        int minAlpha, maxAlpha;
    };
    const Step steps[] = {{1, 0, 0}, {11, 84, 85}, {21, 169, 170}, {31, 254, 255}};
    int shown = 0;
    for (const Step& s : steps) {
        // A stalled frame counts as 1/60 s like every other.
        if (shown == 11) {
            frames(1, 2.0f);
            ++shown;
        }
        frames(s.frames - shown);
        shown = s.frames;
        ASSERT_EQ(scene()->GetCurState(), GAME_STATE_NOTICE) << "after " << shown;
        for (const char* w : {"health", "line"}) {
            EXPECT_GE(alpha(w), s.minAlpha) << w << " after " << shown;
            EXPECT_LE(alpha(w), s.maxAlpha) << w << " after " << shown;
        }
    }
    frames(1);
    EXPECT_NE(scene()->GetCurState(), GAME_STATE_NOTICE);
    EXPECT_EQ(center()->FindResource("health")->GetResourceState(), ResourceState_Unloaded);
}

// Leaving the notice builds the login background, hidden, even where no later screen shows it
// (without the host's cover-image call the update screen stays empty).
TEST_F(NoticeScreen, LeavingBuildsTheLoginBackgroundHidden) {
    LoginBack::instance()->unInit();
    step();  // the removed root goes with the next frame
    ASSERT_EQ(manager().findUI("LoginBackUI.ui"), nullptr);
    scene()->ChangeState(GAME_STATE_NOTICE);
    ASSERT_EQ(scene()->GetCurState(), GAME_STATE_NOTICE);
    EXPECT_EQ(manager().findUI("LoginBackUI.ui"), nullptr);
    for (int i = 0; i < 100 && scene()->GetCurState() == GAME_STATE_NOTICE; ++i) frames(1);
    ASSERT_NE(scene()->GetCurState(), GAME_STATE_NOTICE);
    UI* back = manager().findUI("LoginBackUI.ui");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(LoginBack::instance()->isInit());
    LoginBack::instance()->unInit();
}

}  // namespace
