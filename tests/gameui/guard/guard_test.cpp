// The guard dungeon's entry window: the reward items of the solo and team guard read from the
// guard tables, missing tables and missing map rows, the count query of the window request,
// the reward icons' tooltip toggle, and the map and difficulty lookups.
#include <gtest/gtest.h>

#include <string>

#include "PanelEnv.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/MapSettingCfg.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/shouHuUI/shouHuUI.h"
#include "protocol/player.h"

namespace {

// Drives the guard entry window through its singleton and reads the result back from the named
// widgets. The fixture loads item and map rows before a test body runs, while the guard tables are
// written just by the tests that call writeGuardTables, ahead of their first Instance(). Kind and
// map id are set on the panel before showGuardWindowInfo, which uses them to choose the rewards
// and to decide whether to open. TearDown uninitialises the panel, so its flags and map id do not
// carry over into the next test.
const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "itemType", "detailedType", "maxAmount", "quality", "name", "level", "desc", "iconPath"],
    "rows": [[3001, 1, 1, 99, 2, "Ore", 1, "Ore", "i1"], [3002, 1, 1, 99, 3, "Honour", 1, "H", "i2"],
             [3003, 1, 1, 99, 1, "Gem", 1, "G", "i3"]]}]})";

class GuardTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(2000);
        useItems(kItems);
        // Maps 109 and 121 get rows and 110 gets none; the closed-window test depends on that gap.
        writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
            "columns": ["id", "type", "name", "MapScn", "res", "MiniMap", "Music"],
            "rows": [[109, 2, "Gate", 1, "r", "m", "none"], [121, 2, "Gate", 1, "r", "m", "none"]]}]})");
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
    }
    void TearDown() override {
        // existing() may return null when a test never built the panel, hence the check instead of
        // a call to Instance().
        if (shouHuUI* g = shouHuUI::existing()) g->unInit();
        // The settings singleton outlives the test, so it is loaded again from an empty group to
        // drop the two rows.
        writeGroup(R"({"group": "mapsetting", "tables": []})");
        MapSettingCfg::instance()->init("mapsetting");
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The table inside the team group is also named "shouhuaward"; the group name is what tells
    // the two apart. Item 9999 has no row in kItems.
    void writeGuardTables() {
        writeGroup(R"({"group": "shouhuaward", "tables": [{"name": "shouhuaward",
            "columns": ["exp", "rongyu"], "rows": [[3001, 3002], [3003, 3003]]}]})");
        writeGroup(R"({"group": "teamshouhuaward", "tables": [{"name": "shouhuaward",
            "columns": ["exp", "item1", "item2", "item3", "item4"], "rows": [[3003, 3001, 9999, 3002, 0]]}]})");
        writeGroup(
            R"({"group": "shouhu", "tables": [{"name": "shouhu", "columns": ["npcID"], "rows": [[77]]}]})");
    }
    // The icons are numbered from 1 and carry their item id as the 64-bit parameter, with 0 for an
    // empty icon.
    long long itemOf(shouHuUI* g, int i) {
        return g->getWindow()->findUI("Image" + std::to_string(i))->getParam64();
    }
};

TEST_F(GuardTest, TheWindowShowsTheRewardsOfTheGuardKind) {
    writeGuardTables();
    shouHuUI* guard = shouHuUI::Instance();
    ASSERT_NE(guard->getWindow(), nullptr);
    EXPECT_EQ(guard->npcId(), 77);
    // Kind 0 takes the first solo row, so 3001 and 3002 fill icons 1 and 2 and the other three
    // stay 0. Kind 1 takes the five team columns in order, and 9999 is kept although no item row
    // describes it.
    struct Case {
        int kind, map;
        long long items[5];
    } cases[] = {{0, 109, {3001, 3002, 0, 0, 0}}, {1, 121, {3003, 3001, 9999, 3002, 0}}};
    for (const Case& c : cases) {
        guard->setShouHuType(c.kind);
        guard->setCurrentSoHuMapId(c.map);
        guard->showGuardWindowInfo(3, 60);
        EXPECT_TRUE(guard->getWindow()->isVisible());
        EXPECT_EQ(gameuitest::textOf(guard->getWindow(), "NumGridBase1"), "3");
        EXPECT_EQ(gameuitest::textOf(guard->getWindow(), "2LeaveText"), "60");
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(itemOf(guard, i), c.items[i - 1]) << c.kind << " " << i;
        // Closed again so that the visibility check of the next case proves its own call opened
        // the window.
        guard->showGuardWindow(false);
    }
}

TEST_F(GuardTest, MissingTablesLeaveTheRewardsEmptyAndAMissingMapRowKeepsTheWindowClosed) {
    shouHuUI* guard = shouHuUI::Instance();
    EXPECT_EQ(guard->soloItem(0), 0);
    EXPECT_EQ(guard->teamItem(4), 0);
    // The two calls differ in the map id alone: 110 has no row and is refused, 109 has one and
    // opens, even with no reward tables.
    guard->setCurrentSoHuMapId(110);
    guard->showGuardWindowInfo(2, 60);
    EXPECT_FALSE(guard->getWindow()->isVisible());
    guard->setCurrentSoHuMapId(109);
    guard->showGuardWindowInfo(2, 60);
    EXPECT_TRUE(guard->getWindow()->isVisible());
    EXPECT_EQ(itemOf(guard, 1), 0);
}

TEST_F(GuardTest, AskingForTheWindowQueriesTheCountsOnce) {
    connect();
    shouHuUI* guard = shouHuUI::Instance();
    guard->showGuardWindow(true);
    // This flag records that the window was asked for, which is not the same as the window being
    // visible.
    EXPECT_TRUE(guard->isShowGuardWindow());
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 914, 1).size(), 1u);
    // Closing keeps the request flag; the teardown clears it.
    guard->showGuardWindow(false);
    EXPECT_TRUE(guard->isShowGuardWindow());
    guard->unInit();
    EXPECT_FALSE(shouHuUI::Instance()->isShowGuardWindow());
    // This test sets no map, so 109 is the value a fresh panel starts with.
    EXPECT_EQ(shouHuUI::Instance()->getCurrentSoHuMapId(), 109);
}

TEST_F(GuardTest, TappingTheSameRewardIconTwiceOpensAndClosesItsTooltip) {
    writeGuardTables();
    shouHuUI* guard = shouHuUI::Instance();
    guard->setShouHuType(0);
    guard->showGuardWindowInfo(1, 50);
    ItemTipsUI* tips = ItemTipsUI::instance();
    ASSERT_NE(tips->getRoot(), nullptr);
    // Starts from a hidden tooltip, so the first click must be what shows it.
    tips->show(false);
    UI* first = guard->getWindow()->findUI("Image1");
    UI* second = guard->getWindow()->findUI("Image2");
    gameuitest::click(first);
    EXPECT_TRUE(tips->getRoot()->isVisible());
    gameuitest::click(first);
    EXPECT_FALSE(tips->getRoot()->isVisible());
    gameuitest::click(first);
    // The tooltip is open for the first icon here. A tap on another icon keeps it open, so the
    // toggle depends on which icon was tapped last and not on visibility alone.
    gameuitest::click(second);
    EXPECT_TRUE(tips->getRoot()->isVisible());
    // An empty icon does nothing.
    gameuitest::click(guard->getWindow()->findUI("Image5"));
    // The solo guard fills two icons, so Image5 holds 0 and the tap leaves the open tooltip as it
    // was.
    EXPECT_TRUE(tips->getRoot()->isVisible());
}

// Argument 25 asks for the solo map and 26 for the team map. At levels 85 and 90 the solo map is
// 109 again, while the team maps move on to 620 and 621 and the difficulty still rises to 4 and 5.
TEST_F(GuardTest, MapsAndDifficultiesFollowTheLevelBandOrTheTask) {
    struct Case {
        int level, alone, team, difficulty;
    } byLevel[] = {
        {59, 109, 121, 1}, {60, 110, 122, 2}, {75, 111, 123, 3}, {85, 109, 620, 4}, {90, 109, 621, 5}};
    for (const Case& c : byLevel) {
        EXPECT_EQ(shouHuUI::getMapIdBylevel(c.level, 25), c.alone) << c.level;
        EXPECT_EQ(shouHuUI::getMapIdBylevel(c.level, 26), c.team) << c.level;
        EXPECT_EQ(shouHuUI::getDiffcultyByLevel(c.level), c.difficulty) << c.level;
    }
    // The tasks lead to the same map and difficulty pairs as the levels: 4011 gives solo map 110
    // at difficulty 2, and 4013 gives team map 122 at the same difficulty.
    struct TaskCase {
        int task, map, difficulty;
    } byTask[] = {{4009, 121, 1}, {4011, 110, 2}, {4012, 111, 3},
                  {4013, 122, 2}, {4014, 123, 3}, {4010, 109, 1}};
    for (const TaskCase& c : byTask) {
        EXPECT_EQ(shouHuUI::getMapIdByTaskId(c.task), c.map) << c.task;
        EXPECT_EQ(shouHuUI::getDiffcultyByTaskId(c.task), c.difficulty) << c.task;
    }
}

}  // namespace
