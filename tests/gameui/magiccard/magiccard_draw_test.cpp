// The card pages drawn with the sample content's own pictures at 960 x 640: golden cards carry
// their gold frame on screen, and the upgrade window's bar grows with the progress. The frames
// are written to the test's folder as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "DrawnFrame.h"
#include "MagicCardEnv.h"
#include "UI/UI/UIManager.h"
#include "common/GameScene.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "support/GLTestContext.h"

namespace {

namespace fs = std::filesystem;

class CardDrawTest : public magiccardtest::MagicCardTest {
protected:
    void SetUp() override {
        MagicCardTest::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        // A 960 x 640 screen, the design area itself.
        eng::GLView::sharedOpenGLView()->setFrameSize(960, 640);
        setWindow(960, 640);
        eng::Director::getInstance()->setProjection(eng::Director::getInstance()->getProjection());
        useCurrentContext();
        fs::create_directories(fs::path(m_dir.path()) / "Origin");
        gameuitest::copyContentFiles(m_dir.path(),
                                     {"Origin/artifact_slot_bg.pvr.ccz", "Origin/ItemSelect.pvr.ccz"}, true);
        gameuitest::copyContentFiles(m_dir.path(), {"ImageCenter/LRes.bui", "ImageCenter/LRes.pvr.ccz"});
        gameuitest::copyContentFolders(m_dir.path(), {"Font"});
        ASSERT_NE(ImageCenter::instance()->LoadResource("ImageCenter/LRes.bui"), nullptr);
        // The pages stand on the screen as the window's page area would hold them.
        MagicCardSource s;
        s.layout = [](const char* name) { return UIManager::Instance()->loadUI(name, true, 0); };
        setMagicCardSource(s);
        magiccardtest::installSource();
        MagicCardSource keep = magicCardSource();
        keep.layout = s.layout;
        setMagicCardSource(keep);
    }
    void TearDown() override {
        MagicCardTest::TearDown();
        ImageCenter::instance()->UnLoadResource("ImageCenter/LRes.bui");
        eng::GLView::sharedOpenGLView()->setFrameSize(uitest::kWinW, uitest::kWinH);
    }
    // Pixels of the frame that pass the test, in rows top to bottom - 1 (from the top).
    int count(const std::function<bool(const testsupport::RGBA&)>& keep, const char* png, int top = 0,
              int bottom = 640) {
        settle();
        gameuitest::drawScene(gl, png);
        return gameuitest::countPixels(gl, keep, 0, top, 960, bottom);
    }
    static bool gold(const testsupport::RGBA& p) { return p.r > 235 && p.g > 160 && p.g < 205 && p.b < 80; }
    static bool bar(const testsupport::RGBA& p) { return p.r > 215 && p.g > 110 && p.b < 90; }

    testsupport::GLTestContext gl{960, 640};
};

TEST_F(CardDrawTest, GoldenCardsShowTheirFrameInTheListAndInTheirSlot) {
    data.add(1, 1, 10, "Ember");
    data.add(2, 1, 10, "Spark");
    data.add(3, 2, 10, "Frost");
    data.own(1, 4, true);
    data.own(2, 1);
    UI* page = CMagicCardEquipUI::object().getUI();
    ASSERT_NE(page, nullptr);
    const int plain = count(gold, "magiccard_equip_plain");
    data.progress[1] = 10;
    CMagicCardEquipUI::object().updateUI();
    const int golden = count(gold, "magiccard_equip_golden");
    // A 4-pixel frame round a 72-pixel cell, once in the list and once in slot 1.
    EXPECT_GT(golden, plain + 1200);
}

TEST_F(CardDrawTest, TheUpgradeBarGrowsWithTheProgress) {
    data.add(7, 1, 10, "Ember", 40);
    data.own(7, 3);
    CMagicCardUpgradeUI* window = &CMagicCardUpgradeUI::object();
    window->open(7);
    // The bar's rows only.
    const int third = count(bar, "magiccard_upgrade_3", 286, 306);
    data.progress[7] = 6;
    window->update();
    const int sixth = count(bar, "magiccard_upgrade_6", 286, 306);
    EXPECT_GT(third, 1200);
    EXPECT_GT(sixth, third * 17 / 10);
    EXPECT_LT(sixth, third * 23 / 10);
}

TEST_F(CardDrawTest, TheRecastPageDrawsItsBlessingBar) {
    for (int n = 0; n < 10; ++n) data.recast.blessing[n] = 100;
    Variant::instance()->setPlayerVariant(31, 0);
    UI* page = CMagicCardRecastUI::object().getUI();
    ASSERT_NE(page, nullptr);
    const int empty = count(bar, "magiccard_recast_empty", 186, 208);
    Variant::instance()->setPlayerVariant(31, 50);
    CMagicCardRecastUI::object().updateUI();
    const int half = count(bar, "magiccard_recast_half", 186, 208);
    // Half of a 566 x 16 bar.
    EXPECT_EQ(empty, 0);
    EXPECT_GT(half, 3500);
    EXPECT_LT(half, 5500);
}

}  // namespace
