// The wing level-up and wing-gem windows drawn with the sample content's own pictures: the lit
// stars of the wing's stage show on screen, and the gem window draws its panel over the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "WingGemEnv.h"
#include "common/GameScene.h"
#include "support/GLTestContext.h"

using namespace winggemtest;

namespace {

namespace fs = std::filesystem;

constexpr int kW = 960, kH = 640;

class WingGemDrawTest : public WingGemTest {
protected:
    void SetUp() override {
        WingGemTest::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        useCurrentContext();
        const fs::path assets(CONTENT_ASSETS);
        const fs::path root(m_dir.path());
        fs::create_directories(root / "Origin");
        for (const auto& e : fs::directory_iterator(assets / "Origin")) {
            const std::string name = e.path().filename().string();
            if (name.rfind("wing_star", 0) == 0 || name.rfind("tal_help", 0) == 0)
                fs::copy_file(e.path(), root / "Origin" / name, fs::copy_options::overwrite_existing);
        }
        // The fonts, so that the texts draw too.
        fs::copy(assets / "Font", root / "Font",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::create_directories(root / "ImageCenter");
        for (const char* f : {"LRes.bui", "LRes.pvr.ccz"})
            fs::copy_file(assets / "ImageCenter" / f, root / "ImageCenter" / f,
                          fs::copy_options::overwrite_existing);
        ASSERT_NE(ImageCenter::instance()->LoadResource("ImageCenter/LRes.bui"), nullptr);
        setWindow(kW, kH);
    }
    void TearDown() override {
        WingGemTest::TearDown();
        ImageCenter::instance()->UnLoadResource("ImageCenter/LRes.bui");
    }
    int count(const std::function<bool(const testsupport::RGBA&)>& keep, const char* png) {
        gl.clear(0, 0, 0, 1);
        GameScene::GetScene()->visit();
        gl.read();
        if (const char* tmp = std::getenv("TOLVANE_TEST_TMP"))
            gl.context().writePng(std::string(tmp) + "/" + png + ".png");
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) n += keep(gl.pixel(x, y)) ? 1 : 0;
        return n;
    }
    // The lit star's gold.
    static bool gold(const testsupport::RGBA& p) { return p.r > 230 && p.g > 180 && p.g < 220 && p.b < 80; }

    testsupport::GLTestContext gl{kW, kH};
};

TEST_F(WingGemDrawTest, TheStageStarsLightUpOnScreen) {
    CWingLevelUpUI* window = CWingLevelUpUI::Instace();
    ownedWing(1).level = 300;
    window->Show(true, 1);
    const int none = count(gold, "winggem_levelup_star0");
    ownedWing(1).level = 305;
    window->updateUI();
    const int five = count(gold, "winggem_levelup");
    EXPECT_GT(five, none + 5 * 50) << "five lit stars";
}

TEST_F(WingGemDrawTest, TheGemWindowCoversTheScreenWithItsPanels) {
    auto lit = [](const testsupport::RGBA& p) { return p.r + p.g + p.b > 60; };
    const int empty = count(lit, "winggem_empty");
    CGemLevelUpUI::Instace()->Show(true, 1);
    CGemLevelUpUI::Instace()->selectGem(0);
    const int shownPixels = count(lit, "winggem_gems");
    EXPECT_GT(shownPixels, empty + kW * kH / 2) << "the window's panel over most of the screen";
    CGemSuitTips::Instace()->Show(true, 1, 1);
    count(lit, "winggem_suit_tips");
    CGemTips::Instace()->Show(true, true, 1, 6, 3);
    count(lit, "winggem_gem_tips");
}

}  // namespace
