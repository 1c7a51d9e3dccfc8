// The loading screen: picture choice, the screen's root, drawing a frame by itself.
#include <filesystem>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/Loading/LoadingModule.h"
#include "UITestEnv.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/TempDir.h"

using namespace uitest;

namespace {

LoadingModule* loading() {
    return Singleton<LoadingModule, Tag_Singleton_Auto>::instance();
}
ImageCenter* center() {
    return Singleton<ImageCenter, Tag_Singleton_Auto>::instance();
}

class LoadingTest : public UITest {
protected:
    // The base set-up runs first, and the resource root moves to the temporary directory only
    // after the layouts are copied there, so LoadingUI.ui and the pictures a test writes resolve
    // under one root.
    void SetUp() override {
        UITest::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        // The layout fixtures, and pictures of our own beside them.
        std::filesystem::copy(std::string(UI_FIXTURE_DIR) + "/plain/UI", tmp.file("UI"),
                              std::filesystem::copy_options::recursive);
        eng::FileUtils::getInstance()->setResourceRoot(tmp.path());
        center()->Initialize();
    }
    // ExitLoading comes first because a test may end while still loading, as the frame test does.
    // The swap handler is cleared because that test's lambda holds a reference to its local
    // counter, which is gone once the body returns.
    void TearDown() override {
        loading()->ExitLoading();
        center()->UnInitialize();
        eng::GLView::sharedOpenGLView()->setSwapBuffersHandler(nullptr);
        UITest::TearDown();
    }
    // Writes a JPEG, 4 pixels high, under the .wen name for number n. The width is the caller's
    // mark for telling pictures apart. A failed write ends only this helper, not the calling test.
    void picture(int n, int width) {
        ASSERT_TRUE(testsupport::writeFile(
            tmp.file("Origin/wen/LoadImage" + std::to_string(n) + ".wen"),
            testsupport::encodeJpeg(width, 4, testsupport::solidRgba(width, 4, 9, 9, 9))));
    }

    // The test framework builds a new fixture for each test, so pictures written by one test do
    // not exist in the next.
    testsupport::GLTestContext gl{8, 8};
    testsupport::TempDir tmp;
};

TEST_F(LoadingTest, EnterChoosesOnePictureAndShowsTheScreenUntilExit) {
    // Widths are 2, 4, 6 and 8, so the loaded width identifies the file: number 3 must give 6.
    for (int n = 1; n <= 4; ++n) picture(n, n * 2);
    EXPECT_FALSE(loading()->IsInLoading());
    loading()->EnterLoading();
    EXPECT_TRUE(loading()->IsInLoading());
    const std::string path = loading()->GetPicturePath();
    // The prefix "Origin/wen/LoadImage" is 20 characters long, so with the length confirmed index
    // 20 is the single digit.
    ASSERT_EQ(path.size(), std::string("Origin/wen/LoadImage1.wen").size()) << path;
    const int n = path[20] - '0';
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 4);
    EXPECT_EQ(path, "Origin/wen/LoadImage" + std::to_string(n) + ".wen");
    const std::string key = "LoadImage" + std::to_string(n);
    ASSERT_TRUE(center()->isLoaded(key.c_str()));
    EXPECT_EQ(center()->GetRenderBatch(key.c_str())->mWidth, n * 2);
    ASSERT_NE(loading()->GetScreen(), nullptr);
    EXPECT_TRUE(loading()->GetScreen()->isVisible());
    EXPECT_EQ(manager().findUI("LoadingUI.ui"), loading()->GetScreen());

    // Entering again keeps the picture.
    loading()->EnterLoading();
    EXPECT_EQ(loading()->GetPicturePath(), path);

    loading()->ExitLoading();
    EXPECT_FALSE(loading()->IsInLoading());
    EXPECT_STREQ(loading()->GetPicturePath(), "");
    EXPECT_EQ(loading()->GetScreen(), nullptr);
    // The resource can still be looked up by its key after the exit; only its state changes.
    EXPECT_EQ(center()->FindResource(key)->GetResourceState(), ResourceState_Unloaded);
}

TEST_F(LoadingTest, AMissingPictureFallsBackToTheFirst) {
    // Only number 1 exists here, so whichever number is picked the path must end at LoadImage1.
    picture(1, 6);
    loading()->EnterLoading();
    EXPECT_STREQ(loading()->GetPicturePath(), "Origin/wen/LoadImage1.wen");
    EXPECT_TRUE(center()->isLoaded("LoadImage1"));
}

TEST_F(LoadingTest, FramesArePresentedWithOrWithoutAScreen) {
    int swaps = 0;
    eng::GLView::sharedOpenGLView()->setSwapBuffersHandler([&] { ++swaps; });
    loading()->UnInitialize();  // nothing loaded: nothing happens
    loading()->UpdateLoading();
    EXPECT_EQ(swaps, 1);
    picture(1, 2);
    loading()->EnterLoading();
    loading()->UpdateLoading();
    loading()->UpdateLoading();
    // One swap without a screen plus two with it; EnterLoading itself presents no frame.
    EXPECT_EQ(swaps, 3);
    // UnInitialize alone removes the screen but keeps the picture and the flag.
    loading()->UnInitialize();
    EXPECT_EQ(loading()->GetScreen(), nullptr);
    EXPECT_TRUE(loading()->IsInLoading());
    EXPECT_STRNE(loading()->GetPicturePath(), "");
}

}  // namespace
