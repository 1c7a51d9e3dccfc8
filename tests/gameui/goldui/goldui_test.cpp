// The treasure bowl window: who may open it, what the refresh shows from the bowl's state and
// the cost tables, one give request at a time, and the three server messages.

#include "gameui/GoldUI/GoldUI.h"

#include <gtest/gtest.h>

#include "GuideEnv.h"
#include "common/GoldSystem.h"
#include "common/StaminaCfg.h"

namespace {

using gameuitest::readLE;

// Use 1 costs 0 gold (text 973), use 2 costs 20 at rate 1.5, use 3 costs 30.
const char* kNeed = R"({"group": "goldneed", "tables": [{"name": "goldneed",
    "columns": ["times", "goldneed", "goldrate"],
    "rows": [[1, 0, 10000], [2, 20, 15000], [3, 30, 3333]]}]})";
// Level 2 needs 0 experience, which gives the "0/0" text, and level 3 gives only 7 so that the
// rate of use 3 leaves a fraction to cut off.
const char* kUpgrade = R"({"group": "goldupgrade", "tables": [{"name": "goldupgrade",
    "columns": ["goldlevel", "goldexp", "givemoney"],
    "rows": [[1, 100, 1000], [2, 0, 2000], [3, 400, 7]]}]})";

class GoldUITest : public guidetest::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        // Both groups have to be written before the init below, which loads the tables the window
        // reads its costs and amounts from.
        writeGroup(kNeed);
        writeGroup(kUpgrade);
        GoldCfg::Instance()->init();
        // The bowl's state sits in a singleton that outlives a single test, so each test starts
        // again from no uses, level 1 and no experience.
        state(0, 1, 0);
        window = GoldUI::instance();
        ASSERT_NE(window->getGoldMainWindow(), nullptr);
    }
    void TearDown() override {
        GoldUI::object().unInit();
        GuideTest::TearDown();
    }
    // Sets the bowl's state directly, without a server message. Tests that check the widgets call
    // refreshGoldUI afterwards to draw it.
    static void state(int used, int level, int exp) {
        GoldSystem* bowl = GoldSystem::Instance();
        bowl->setGoldRealCnt(used);
        bowl->setGoldRealLevel(level);
        bowl->setGoldCurExp(exp);
    }
    std::string shownText(const char* name) { return text(window->getGoldMainWindow(), name); }
    GoldUI* window = nullptr;
};

// The level check comes before the request: level 19 gets tip 740 and sends nothing, level 20
// sends message 990. The window stays hidden until the server's reset message answers.
TEST_F(GoldUITest, TheBowlOpensFromLevelTwentyAndOnlyTheResetMessageShowsIt) {
    connect();
    addHero(19);
    clearTips();
    window->OnOpenGoldUI();
    EXPECT_EQ(tips(), std::vector<std::string>{"T740"});
    EXPECT_TRUE(sentOf(990).empty());
    // addHero gives each hero the same actor id, so the level 19 hero has to leave the registry
    // before the level 20 one joins.
    registry.onGameStateLeave();
    addHero(20);
    window->OnOpenGoldUI();
    EXPECT_EQ(sentOf(990).size(), 1u);
    EXPECT_FALSE(window->getGoldMainWindow()->isVisible());
    pk::U2GS_GoldResetTimer reset;
    reset.usedCount = 1;
    pk::OnU2GS_GoldResetTimer(&reset);
    // Opening is animated, so the frames have to pass before visibility is checked.
    run();
    EXPECT_TRUE(window->getGoldMainWindow()->isVisible());
    EXPECT_EQ(GoldSystem::Instance()->getGoldRealCnt(), 1);
    // The entry closes an open window without asking again.
    window->OnOpenGoldUI();
    run();
    // sentOf counts what was sent since the connection, so 1 here is still the request from the
    // first opening.
    EXPECT_EQ(sentOf(990).size(), 1u);
}

TEST_F(GoldUITest, TheRefreshShowsUsesCostMoneyAndTheExperienceBar) {
    // The maximum is the number of rows in the need table, and the remaining uses below are 3
    // minus the used ones.
    ASSERT_EQ(GoldSystem::Instance()->getGoldMaxCnt(), 3);
    struct Case {
        int used, level, exp;
        const char *remain, *cost, *money, *expText;
    } cases[] = {
        {0, 1, 25, "3", "T973", "1000", "25/100"},  // a free first use shows text 973
        {1, 1, 50, "2", "20", "1500", "50/100"},    // 1000 x 1.5
        {2, 3, 10, "1", "30", "2", "10/400"},       // 7 x 0.3333 truncated
        {3, 2, 99, "0", "0", "0", "0/0"},           // all spent; a level without experience
    };
    // The used count picks the row of the next use, and goldrate counts in ten-thousandths. With 1
    // used, row 2 costs 20 and gives 1000 x 15000 / 10000 = 1500. With 3 used there is no row
    // left, so cost and money are both 0.
    for (const Case& c : cases) {
        state(c.used, c.level, c.exp);
        window->refreshGoldUI();
        EXPECT_EQ(shownText("GoldRemainCnt"), c.remain) << c.used;
        EXPECT_EQ(shownText("GoldCost"), c.cost) << c.used;
        EXPECT_EQ(shownText("GoldGiveMoney"), c.money) << c.used;
        EXPECT_EQ(shownText("GoldScrollInfo"), c.expText) << c.used;
        EXPECT_EQ(shownText("GoldLevel"), std::to_string(c.level));
    }
    UI* bar = window->getGoldMainWindow()->findUI("ConvoyScrollImage");
    // 50 of the 100 experience of level 1 clips the bar to half its width.
    state(1, 1, 50);
    window->refreshGoldUI();
    ASSERT_NE(bar->getClip(), nullptr);
    EXPECT_FLOAT_EQ(bar->getClip()->size.width, bar->getWidth() * 0.5f);
}

TEST_F(GoldUITest, OneGiveRequestIsOnItsWayAtATime) {
    connect();
    addHero(30);
    UI* give = window->getGoldMainWindow()->findUI("GoldButton");
    press(give);
    // The first request has no answer yet, so this press must send nothing.
    press(give);
    EXPECT_EQ(sentOf(991).size(), 1u);
    pk::U2GS_StartGiveGoldResult refused{};
    refused.result = 3;
    clearTips();
    pk::OnU2GS_StartGiveGoldResult(&refused);
    EXPECT_EQ(tips(), std::vector<std::string>{"T737"});
    // The refusal also clears the waiting flag. Without that the next press would be swallowed and
    // the button would stay dead.
    EXPECT_FALSE(window->getOpenFlags());
    // A refusal keeps the bowl's state.
    EXPECT_EQ(GoldSystem::Instance()->getGoldRealCnt(), 0);
    press(give);
    EXPECT_EQ(sentOf(991).size(), 2u);
    // A success carries the whole new state: 2 uses leave 3 - 2 = 1, and 60 experience shows
    // against the 100 of level 1. Text 735 has a %d that takes the money.
    pk::U2GS_StartGiveGoldResult done{};
    done.result = 1;
    done.goldType = 2;
    done.usedCount = 2;
    done.exp = 60;
    done.level = 1;
    done.money = 1500;
    clearTips();
    pk::OnU2GS_StartGiveGoldResult(&done);
    EXPECT_EQ(tips(), std::vector<std::string>{"T735 1500"});
    EXPECT_EQ(GoldSystem::Instance()->getGoldRealCnt(), 2);
    EXPECT_EQ(GoldSystem::Instance()->getGoldType(), 2);
    EXPECT_EQ(shownText("GoldRemainCnt"), "1");
    EXPECT_EQ(shownText("GoldScrollInfo"), "60/100");
}

TEST_F(GoldUITest, TheLineInfoRedrawsWithoutOpening) {
    pk::U2GS_GoldLineInfo info{};
    info.usedCount = 1;
    info.exp = 70;
    info.level = 1;
    pk::OnU2GS_GoldLineInfo(&info);
    run();
    EXPECT_FALSE(window->getGoldMainWindow()->isVisible());
    EXPECT_EQ(shownText("GoldScrollInfo"), "70/100");
    // There is nothing to assert here: the handler only has to return from a null message without
    // crashing.
    pk::OnU2GS_GoldLineInfo(nullptr);
}

TEST_F(GoldUITest, TheTearDownForgetsTheWidgetsAndTheNextMessageBuildsAgain) {
    UI* old = window->getGoldMainWindow();
    GoldUI::object().unInit();
    EXPECT_EQ(GoldUI::object().getGoldMainWindow(), nullptr);
    EXPECT_EQ(GoldUI::object().getEffectWindow(), nullptr);
    EXPECT_FALSE(GoldUI::object().isReady());
    old->retain();  // kept only to compare with; the manager lets go of it
    // Drops the old layout from the manager, so the message below has to build the window from
    // nothing.
    UIManager::Instance()->clear();
    pk::U2GS_GoldLineInfo info{};
    info.usedCount = 2;
    info.exp = 30;
    info.level = 1;
    pk::OnU2GS_GoldLineInfo(&info);
    GoldUI* again = &GoldUI::object();
    ASSERT_NE(again->getGoldMainWindow(), nullptr);
    // The comparison means something only because the old window is still retained; a freed one
    // could have its address handed out again.
    EXPECT_NE(again->getGoldMainWindow(), old);
    EXPECT_EQ(text(again->getGoldMainWindow(), "GoldScrollInfo"), "30/100");
    EXPECT_EQ(text(old, "GoldScrollInfo"), "");
    old->release();
}

}  // namespace
