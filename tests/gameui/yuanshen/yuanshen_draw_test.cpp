// The spirits page drawn with the sample content's own pictures: the experience bar shows the
// poured share of the need.
#include <gtest/gtest.h>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "DrawnFrame.h"
#include "YuanShenEnv.h"
#include "common/GameScene.h"
#include "support/GLTestContext.h"

using namespace yuanshentest;

namespace {

class YuanShenDraw : public YuanShenPage {
protected:
    void SetUp() override {
        YuanShenPage::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        useCurrentContext();
        gameuitest::copyContentFiles(
            m_dir.path(), {"Origin/wen/YSBack.wen", "Origin/ys_bar.pvr.ccz", "Origin/ys_kind1.pvr.ccz",
                           "Origin/ys_kind2.pvr.ccz", "ImageCenter/LRes.bui", "ImageCenter/LRes.pvr.ccz"});
        ASSERT_NE(ImageCenter::instance()->LoadResource("ImageCenter/LRes.bui"), nullptr);
        // Built again with the pictures there, on the drawing surface's window, as in the world.
        setWindow(uitest::kWinW, uitest::kWinH);
        CSkillPanel::UnInit();
        page = CYuanShenUI::instance();
        ASSERT_TRUE(page->isInit());
        CSkillPanel::instance()->getRoot()->setVisible(true);
    }
    void TearDown() override {
        YuanShenPage::TearDown();
        ImageCenter::instance()->UnLoadResource("ImageCenter/LRes.bui");
        ImageCenter::instance()->UnLoadResource("Origin/wen/YSBack.wen");
    }
    // Pixels of the bar's blue fill.
    int fill(const char* png) {
        gameuitest::drawScene(gl, png);
        return gameuitest::countPixels(
            gl, [](const testsupport::RGBA& p) { return p.b > 150 && p.r < 120 && p.g > 70; }, 0, 0,
            uitest::kWinW, uitest::kWinH);
    }

    testsupport::GLTestContext gl{uitest::kWinW, uitest::kWinH};
};

TEST_F(YuanShenDraw, BarShowsThePouredShare) {
    spirits(10001, 300);
    page->ShowUI(true);
    const int part = fill("yuanshen_train");
    // The last row of its kind fills the bar whole.
    spirits(10003, 0);
    const int full = fill("yuanshen_top");
    ASSERT_GT(full, 3000);
    EXPECT_NEAR(static_cast<double>(part) / full, 0.3, 0.08) << part << " of " << full;
}

}  // namespace
