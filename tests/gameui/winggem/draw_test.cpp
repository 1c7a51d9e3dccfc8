// The wing level-up and wing-gem windows drawn with the sample content's own pictures: the lit
// stars of the wing's stage show on screen, and the gem window draws its panel over the window.
#include <gtest/gtest.h>

#include <functional>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "DrawnFrame.h"
#include "WingGemEnv.h"
#include "common/GameScene.h"
#include "support/GLTestContext.h"

using namespace winggemtest;

namespace {

// The GL target and the game window share this size, so the pixel count covers the whole window.
constexpr int kW = 960, kH = 640;

class WingGemDrawTest : public WingGemTest {
protected:
    // The base fixture goes first because it makes the tables and the hero. The picture files must
    // be copied before LoadResource can find them.
    void SetUp() override {
        WingGemTest::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        useCurrentContext();
        gameuitest::copyContentPrefixed(m_dir.path(), "Origin", {"wing_star", "tal_help"});
        // The fonts, so that the texts draw too.
        gameuitest::copyContentFolders(m_dir.path(), {"Font"});
        gameuitest::copyContentFiles(m_dir.path(), {"ImageCenter/LRes.bui", "ImageCenter/LRes.pvr.ccz"});
        ASSERT_NE(ImageCenter::instance()->LoadResource("ImageCenter/LRes.bui"), nullptr);
        setWindow(kW, kH);
    }
    void TearDown() override {
        // The windows are released by the base before the picture sheet they draw from is
        // unloaded.
        WingGemTest::TearDown();
        ImageCenter::instance()->UnLoadResource("ImageCenter/LRes.bui");
    }
    int count(const std::function<bool(const testsupport::RGBA&)>& keep, const char* png) {
        gameuitest::drawScene(gl, png);
        return gameuitest::countPixels(gl, keep, 0, 0, kW, kH);
    }
    // The lit star's gold.
    static bool gold(const testsupport::RGBA& p) { return p.r > 230 && p.g > 180 && p.g < 220 && p.b < 80; }

    testsupport::GLTestContext gl{kW, kH};
};

TEST_F(WingGemDrawTest, TheStageStarsLightUpOnScreen) {
    CWingLevelUpUI* window = CWingLevelUpUI::instance();
    ownedWing(1).level = 300;
    window->Show(true, 1);
    // Stage 3 with no stars gives the baseline: gold pixels that belong to other parts of the
    // window are in both counts and cancel out.
    const int none = count(gold, "winggem_levelup_star0");
    ownedWing(1).level = 305;
    window->updateUI();
    const int five = count(gold, "winggem_levelup");
    // Each of the five stars must add more than 50 gold pixels on average, 250 in all, which
    // leaves room for smoothed edges.
    EXPECT_GT(five, none + 5 * 50) << "five lit stars";
}

TEST_F(WingGemDrawTest, TheGemWindowCoversTheScreenWithItsPanels) {
    // Near-black pixels, whose three channels sum to 60 or less, count as background.
    auto lit = [](const testsupport::RGBA& p) { return p.r + p.g + p.b > 60; };
    const int empty = count(lit, "winggem_empty");
    CGemLevelUpUI::instance()->Show(true, 1);
    CGemLevelUpUI::instance()->selectGem(0);
    const int shownPixels = count(lit, "winggem_gems");
    // Half of 960 x 640 is 307200 pixels that must be newly lit.
    EXPECT_GT(shownPixels, empty + kW * kH / 2) << "the window's panel over most of the screen";
    // The two tips are drawn over the gem window for their pictures; their counts are not
    // compared.
    CGemSuitTips::instance()->Show(true, 1, 1);
    count(lit, "winggem_suit_tips");
    CGemTips::instance()->Show(true, true, 1, 6, 3);
    count(lit, "winggem_gem_tips");
}

}  // namespace
