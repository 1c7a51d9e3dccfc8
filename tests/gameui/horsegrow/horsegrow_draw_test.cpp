// The mount window drawn with the sample content's own pictures: the growth page at 960 x 640,
// its stars lit as the level says.
#include <gtest/gtest.h>

#include <functional>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "DrawnFrame.h"
#include "HorseGrowEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "common/GameScene.h"
#include "support/GLTestContext.h"

namespace horsegrowtest {
namespace {

class HorseDrawTest : public HorseGrowTest {
protected:
    void SetUp() override {
        HorseGrowTest::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        useCurrentContext();
        // The built pictures, as the game state has them.
        gameuitest::copyContentFolders(m_dir.path(), {"Origin", "Icon", "ImageCenter", "Font", "Res"});
        ASSERT_NE(ImageCenter::instance()->LoadResource("ImageCenter/LRes.bui"), nullptr);
        window->unInit();
        window = CHorseGrowUI::instance();
        ASSERT_TRUE(window->isInit());
    }
    void TearDown() override {
        HorseGrowTest::TearDown();
        ImageCenter::instance()->UnLoadResource("ImageCenter/LRes.bui");
    }
    // Pixels of the star row (design box 150..480 x 380..430) that pass the test.
    int count(const std::function<bool(const testsupport::RGBA&)>& keep, const char* png) {
        gameuitest::drawScene(gl, png);
        return gameuitest::countPixels(gl, keep, 150, 380, 480, 430);
    }
    // The lit star's gold.
    static bool gold(const testsupport::RGBA& p) { return p.r > 220 && p.g > 160 && p.b < 110; }

    testsupport::GLTestContext gl{uitest::kWinW, uitest::kWinH};
};

TEST_F(HorseDrawTest, GrowthPageLightsTheStarsOfTheLevel) {
    hero->setmoney(100000);
    items({{kMaterial, 3}});
    window->Update(record(31, 40));
    window->UpdateStar();
    window->Show(true);
    for (int f = 0; f < 30; ++f) CMainUIOpenCloseHandle::instance()->Update(0.05f);
    const int one = count(gold, "mount_growth_1");
    window->Update(record(36, 40));
    window->UpdateStar();
    const int six = count(gold, "mount_growth_6");
    EXPECT_GT(one, 50) << "one lit star";
    EXPECT_GT(six, 5 * one) << "six lit stars";
    EXPECT_LT(six, 7 * one) << "six lit stars";
}

}  // namespace
}  // namespace horsegrowtest
