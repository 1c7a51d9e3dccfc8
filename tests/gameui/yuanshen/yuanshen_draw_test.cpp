// The spirits page drawn with the sample content's own pictures: the experience bar shows the
// poured share of the need.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "YuanShenEnv.h"
#include "common/GameScene.h"
#include "support/GLTestContext.h"

using namespace yuanshentest;

namespace {

namespace fs = std::filesystem;

class YuanShenDraw : public YuanShenPage {
protected:
    void SetUp() override {
        YuanShenPage::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        useCurrentContext();
        const fs::path assets(CONTENT_ASSETS);
        const fs::path root(m_dir.path());
        for (const char* dir : {"Origin/wen", "ImageCenter"}) fs::create_directories(root / dir);
        for (const char* f : {"Origin/wen/YSBack.wen", "Origin/ys_bar.pvr.ccz", "Origin/ys_kind1.pvr.ccz",
                              "Origin/ys_kind2.pvr.ccz", "ImageCenter/LRes.bui", "ImageCenter/LRes.pvr.ccz"})
            fs::copy_file(assets / f, root / f, fs::copy_options::overwrite_existing);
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
        gl.clear(0, 0, 0, 1);
        GameScene::GetScene()->visit();
        gl.read();
        if (const char* tmp = std::getenv("TOLVANE_TEST_TMP"))
            gl.context().writePng(std::string(tmp) + "/" + png + ".png");
        int n = 0;
        for (int y = 0; y < uitest::kWinH; ++y)
            for (int x = 0; x < uitest::kWinW; ++x) {
                const testsupport::RGBA p = gl.pixel(x, y);
                n += p.b > 150 && p.r < 120 && p.g > 70 ? 1 : 0;
            }
        return n;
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
