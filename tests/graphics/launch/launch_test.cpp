#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/AppDelegate.h"
#include "common/GameScene.h"
#include "common/LibraryEntry.h"
#include "graphics/SimpleRender.h"
#include "support/ExitRelease.h"
#include "support/TempDir.h"

TEST(BatcherLifetime, LaunchMakesTheBatcherAndTheApplicationObjectReleasesIt) {
    // The first launch of a process, also when the program runs its tests again.
    testsupport::useFreshChild();
    EXPECT_EXIT(
        {
            const char* root = std::getenv("TOLVANE_TEST_TMP");
            const std::string dir = std::string(root ? root : "/tmp") + "/batcher-sd";
            testsupport::writeFile(dir + "/.keep", "");
            setAndroid_sdcardpath(dir);

            ASSERT_FALSE(SimpleRender::HasInstance());
            Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(nullptr, nullptr, 960, 640, nullptr);
            ASSERT_NE(GameScene::GetScene(), nullptr);
            EXPECT_TRUE(SimpleRender::HasInstance());

            // The launched application object lives to process end; another one going away shows
            // what its destructor does.
            { AppDelegate other; }
            EXPECT_FALSE(SimpleRender::HasInstance());
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}
