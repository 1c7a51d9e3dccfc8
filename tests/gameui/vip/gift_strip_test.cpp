// The gift shortcut strip: level covers, glows and the layout of the visible shortcuts.

#include <gtest/gtest.h>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UIAnimation.h"
#include "VipEnv.h"
#include "gameui/GameMainUI.h"
#include "gameui/GiftShortUI/GiftShortUI.h"
#include "gameui/WelfareUI/WelfareUI.h"

namespace {

using gameuitest::clearTips;
using gameuitest::plainTips;
using gameuitest::press;
using gameuitest::shownIn;
using gameuitest::textOf;

// Runs the strip singleton over the tables, text pool and camp 1 hero of VipTest. Each case sets
// the hero's level, calls show(true) and then reads covers, glows and positions through at().
class GiftStripTest : public viptest::VipTest {
protected:
    void SetUp() override {
        VipTest::SetUp();
        strip = CGiftShortUI::instance();
        ASSERT_NE(strip->getRoot(), nullptr);
    }
    void TearDown() override {
        // The strip goes first, while the hero and the text pool that VipTest::TearDown drops are
        // still there.
        CGiftShortUI::object().unInit();
        VipTest::TearDown();
    }
    // Dereferences without a check, so use it only for pairs that exist; shortcut() returns null
    // for others, such as (0, 9).
    GiftShortData& at(int group, int index) { return *strip->shortcut(group, index); }
    CGiftShortUI* strip = nullptr;
};

TEST_F(GiftStripTest, CoversShowNeededLevelsAboveTheHerosLevel) {
    hero->setLevel(20);
    strip->show(true);
    // These four need more than level 20: index 4 needs 21 and index 5 needs 30.
    for (int i : {4, 5, 6, 7}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(at(0, i).cover->isVisible());
        EXPECT_FALSE(at(0, i).highlight->isVisible());
    }
    // The red text is the needed level followed by pool entry 247, which the harness spells
    // "T247", so level 30 reads "30T247".
    EXPECT_EQ(at(0, 5).cover->getText(), "<C=255,0,0>30T247</C>");
    for (int i : {0, 2, 8}) EXPECT_FALSE(at(0, i).cover->isVisible()) << i;
}

TEST_F(GiftStripTest, GlowWaitsForTheNeededLevel) {
    hero->setLevel(20);
    strip->show(true);
    strip->SetShortShowAnimation(0, 4, true);  // needs 21
    EXPECT_FALSE(at(0, 4).highlight->isVisible());
    hero->setLevel(21);
    // The glow asked for at level 20 is remembered: at 21 a refresh alone shows it, with no second
    // SetShortShowAnimation.
    strip->UpdateUI();
    EXPECT_TRUE(at(0, 4).highlight->isVisible());
    // Pairs outside the groups change nothing.
    strip->SetShortShowAnimation(2, 0, true);
    // Group 0 holds indices 0 to 8, so 9 is the first one past its end.
    strip->SetShortShowAnimation(0, 9, true);
    EXPECT_EQ(strip->shortcut(0, 9), nullptr);
    // The cover follows at once, without UpdateUI: the hero is level 21, below the new 25.
    strip->SetShortNeedLevel(0, 3, 25);
    EXPECT_TRUE(at(0, 3).cover->isVisible());
    EXPECT_EQ(at(0, 3).cover->getText(), "<C=255,0,0>25T247</C>");
}

// The level-gift shortcut needs five levels a claimed stage and glows once the hero has them.
TEST_F(GiftStripTest, TheLevelGiftShortcutNeedsFiveLevelsAStage) {
    struct Case {
        int stage, level, needed;
        bool glows;
    };
    // The needed level is (stage + 1) * 5, so stage 0 needs 5 and stage 3 needs 20. Reaching it
    // exactly is enough, and level 21 still glows for 20.
    const Case cases[] = {{0, 4, 5, false}, {0, 5, 5, true}, {3, 19, 20, false}, {3, 21, 20, true}};
    strip->show(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        hero->setLevelGiftStage(c.stage);
        hero->setLevel(c.level);
        CGameMainUI::object().upateLevelGiftBtnAnimation();
        EXPECT_EQ(at(0, 3).neededLevel, c.needed);
        EXPECT_EQ(at(0, 3).highlightOn, c.glows);
    }
}

TEST_F(GiftStripTest, HiddenShortcutsTakeNoPlace) {
    hero->setLevel(50);
    strip->show(true);
    // The remaining indices fall into rows 0 2 3, then 4 5 6, then 7 8, each row 100 points below
    // the last.
    strip->SetShowButton(0, 1, false);
    // Eight left: rows of 3, 3 and 2, the second visible one at column 1 of row 0.
    const float y0 = at(0, 0).button->getPositionY();
    EXPECT_FLOAT_EQ(at(0, 2).button->getPositionY(), y0);
    EXPECT_GT(at(0, 2).button->getPositionX(), at(0, 0).button->getPositionX());
    EXPECT_FLOAT_EQ(at(0, 3).button->getPositionY(), y0);
    EXPECT_FLOAT_EQ(at(0, 4).button->getPositionY(), y0 - 100.f);
    EXPECT_FLOAT_EQ(at(0, 7).button->getPositionY(), y0 - 200.f);
    EXPECT_FLOAT_EQ(at(0, 8).button->getPositionY(), y0 - 200.f);
    EXPECT_FALSE(at(0, 1).cover->isVisible());
    // Group 1 lays out in its own view from column 0.
    EXPECT_FLOAT_EQ(at(1, 0).button->getPositionY(), y0);
}

TEST_F(GiftStripTest, TheSignInShortcutOpensTheWelfareCentreThroughTheOpenCloseHandle) {
    hero->setLevel(20);
    strip->OnShortBtnCheck(0, 0);
    UI* root = CWelfareUI::instance()->root();
    ASSERT_NE(root, nullptr);
    // A visible root alone would not prove the route; the handle must know the window and hold it
    // as open.
    const UIHandleData* handled = CMainUIOpenCloseHandle::instance()->getUIHandleData(root);
    ASSERT_NE(handled, nullptr);
    EXPECT_TRUE(handled->m_bOpen);
    CWelfareUI::instance()->close();
    CWelfareUI::object().unInit();
}

}  // namespace
