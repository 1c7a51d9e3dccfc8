// The hit and kill streaks: their numbers, bars and ends.

#include "PanelEnv.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/LabelBMFont.h"
#include "gameui/UICombo.h"
#include "graphics/SceneInstance.h"
#include "graphics/TextSFX.h"
#include "protocol/player.h"
#include "support/FontWriter.h"
#include "support/GLTestContext.h"

namespace {

// Drives the shared UICombo object. Its numbers are drawn with bitmap fonts, so the fixture needs
// a working GL context and font files on disk.
class Combo : public paneltest::PanelTest {
protected:
    // The fonts must be written before init(). Uninit() comes first because the object is shared
    // and may still be set up from earlier use.
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        PanelTest::SetUp();
        useCurrentContext();
        eng::GLView::sharedOpenGLView()->setOpenGLReady(true);
        for (const char* f : {"Font/5.fnt", "Font/7.fnt"})
            ASSERT_TRUE(
                testsupport::writeFont(m_dir.file(f), testsupport::gridFont("0123456789uv", 8, 12, 10, 20)));
        UICombo::getInstance().Uninit();
        UICombo::getInstance().init();
    }
    void TearDown() override {
        UICombo::getInstance().Uninit();
        SceneInstance::instance()->getSFXModule()->UnInitialize();
        // Parsed fonts are cached beyond the test, so the cache is emptied before the folder they
        // came from is given up.
        eng::FNTConfigRemoveCache();
        PanelTest::TearDown();
    }
    testsupport::GLTestContext gl{uitest::kWinW, uitest::kWinH};
    static UICombo& combo() { return UICombo::getInstance(); }
    // One complete hit: pushHit() reports it and Process() then works it in.
    static void hit() {
        combo().pushHit();
        combo().Process();
    }
};

TEST_F(Combo, AHitStreakCountsOnWithinASecondAndMovesItsNumberLeftPerDigit) {
    // Nine hits half a second apart take 4.5 seconds in all. The streak holds because the second
    // is counted from the last hit, not from the first.
    for (int i = 0; i < 9; ++i) {
        hit();
        combo().update(0.5f);
    }
    EXPECT_EQ(combo().getHitCount(), 9);
    ASSERT_NE(combo().getHitNumber(), nullptr);
    EXPECT_EQ(combo().getHitNumber()->GetLabel()->getString(), "9");
    const float nine = combo().getHitNumber()->GetOriginPosition().x;
    hit();
    // Going from 9 to 10 adds a digit, and the number moves 10 units to the left.
    EXPECT_FLOAT_EQ(combo().getHitNumber()->GetOriginPosition().x, nine - 10.f);
    combo().update(0.025f);
    EXPECT_TRUE(combo().getBar(0)->isVisible());
    EXPECT_TRUE(combo().getBackground(0)->isVisible());
    // A second without a hit ends the streak: hidden, counted from 1 again.
    for (int i = 0; i < 41; ++i) combo().update(0.025f);
    // 41 steps of 0.025 seconds are 1.025 seconds, just past the limit.
    EXPECT_EQ(combo().getHitNumber(), nullptr);
    EXPECT_EQ(combo().getHitCount(), 0);
    EXPECT_FALSE(combo().getBar(0)->isVisible());
    hit();
    EXPECT_EQ(combo().getHitCount(), 1);
}

TEST_F(Combo, KillReportsSetTheirWindowAndANewReportRestartsTheBar) {
    struct Case {
        int kills;
        float window;
    };
    // The more kills, the shorter the window: 3 seconds up to 500, 2 up to 1000, 1 up to 1999 and
    // half a second at 2000.
    for (const Case c : {Case{500, 3.f}, Case{501, 2.f}, Case{600, 2.f}, Case{1000, 2.f}, Case{1001, 1.f},
                         Case{1999, 1.f}, Case{2000, 0.5f}}) {
        combo().setKillTimes(c.kills);
        EXPECT_FLOAT_EQ(combo().getKillWindow(), c.window) << c.kills;
    }
    pk::GS2U_ContinueKill kills;
    kills.killCount = 600;
    pk::OnGS2U_ContinueKill(&kills);
    ASSERT_NE(combo().getKillNumber(), nullptr);
    EXPECT_EQ(combo().getKillNumber()->GetLabel()->getString(), "600");
    combo().update(0.f);
    EXPECT_FLOAT_EQ(combo().getBar(1)->getScaleX(), 1.f);
    combo().update(1.f);
    // An update of 0 spends no time and only brings the bar in line with the time already passed.
    combo().update(0.f);
    EXPECT_FLOAT_EQ(combo().getBar(1)->getScaleX(), 0.5f);  // 2 s window, half gone
    kills.killCount = 601;
    pk::OnGS2U_ContinueKill(&kills);
    combo().update(0.f);
    EXPECT_EQ(combo().getKillNumber()->GetLabel()->getString(), "601");
    EXPECT_FLOAT_EQ(combo().getBar(1)->getScaleX(), 1.f);
    // The new report started the 2 seconds again, so 2.1 seconds are needed to end the streak.
    combo().update(2.1f);
    combo().update(0.f);
    EXPECT_EQ(combo().getKillNumber(), nullptr);
    EXPECT_EQ(combo().getKillCount(), 0);
    EXPECT_FALSE(combo().getBackground(1)->isVisible());
}

}  // namespace
