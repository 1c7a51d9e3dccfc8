// The field boss page: the recommended head, the heads' names and levels, the selected boss's
// details and killer request, the spawn times with the next one, the killer list's order and
// its long pool texts, and the go-ahead refusal on instance maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UITestEnv.h"
#include "WidgetActions.h"
#include "common/DungeonCfg.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/base/Log.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/FieldBossUi/FieldBossUi.h"
#include "protocol/player.h"
#include "support/LogLines.h"
#include "support/TempDir.h"
#include "support/TestHero.h"

namespace {

using gameuitest::plainTips;
using gameuitest::textOf;

// Checks the field boss page against small monster, boss and map tables, a hero and a test server,
// by reading back widget texts, the selected head, sent frames and tips. The fixture loads the
// tables and enters the hero before a test first asks for the page. Spawn times and killer texts
// are also checked directly through static functions. The page and the configs are singletons, so
// what one test leaves in them could reach the next. The string below is shared too: while it is
// not empty it replaces the killer line's pool text.
std::string g_longKiller;

// Numbers without a case come back as "T" plus the number, so a tip reading T2416 shows that pool
// text 2416 was used. Text 1561 depends on g_longKiller, and a test that changes it calls
// useTextPool again.
std::string poolText(int n) {
    switch (n) {
        case 1557:
            return "Lv.%d";
        case 1561:
            return g_longKiller.empty() ? "No.%d" : g_longKiller;
        case 1562:
            return "No.%d none";
        case 1563:
            return "Spawns:%s";
        case 1564:
            return "Next";
        case 1594:
            return "!";
        default:
            return "T" + std::to_string(n);
    }
}

// The order is narrowed to int8_t, so callers must stay within -128 to 127; the largest used here
// is 40.
pk::BossKillerSingleLine killer(int order, const std::string& name) {
    pk::BossKillerSingleLine k;
    k.order = static_cast<int8_t>(order);
    k.killerName = name;
    return k;
}

class FieldBossTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3000, poolText);
        // Boss names and levels come from this table, as the boss rows carry only monster ids. Id
        // 14 of the boss table has no row here.
        writeGroup(R"({"group": "monster", "tables": [{"name": "monster",
            "columns": ["id", "name", "level"],
            "rows": [[11, "Ash Bear", 30], [12, "Stone Ram", 40], [13, "Marsh Toad", 32]]}]})");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on half-loaded
        // tables.
        ASSERT_TRUE(MonsterCfg::instance()->init("monster"));
        // Three shown bosses of levels 30, 40 and 32, then one row without a head.
        writeGroup(R"({"group": "monsteryewai", "tables": [{"name": "monsteryewai",
            "columns": ["monsterid", "bossicon", "bossmapid", "bossx", "bossy", "type", "item1",
                        "timeshuaxin1", "timeshuaxin2", "timeshuaxin3", "bosstips", "bossequip", "bossbaowu"],
            "rows": [[11, 1, 2, 24, 6, 1, 0, 36000, 50400, 72000, "bear tips", "bear drops", "bear gems"],
                     [12, 2, 2, 30, 8, 1, 0, 3600, 0, 0, "ram tips", "", ""],
                     [13, 3, 3, 10, 10, 1, 0, 7200, 0, 0, "toad tips", "", ""],
                     [14, 4, 3, 10, 10, 0, 0, 0, 0, 0, "hidden", "", ""]]}]})");
        ASSERT_TRUE(FieldBossConfig::instance()->init("monsteryewai", "monster"));
        // The hero starts on map 1 of type 1; map 40 of type 4 is there for the refused go-ahead.
        writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
            "columns": ["id", "type", "name", "MapScn", "res", "MiniMap", "Music"],
            "rows": [[1, 1, "Meadow", 1, "r", "m", "none"], [40, 4, "Arena", 40, "r", "m", "none"]]}]})");
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        // Level 35 lies between the boss levels 32 and 40, so both the reached and the unreached
        // colour appear.
        hero = testsupport::enterTestHero(registry, 35);
        hero->setCurMap(1);
        connect();
    }
    // Undoes SetUp while the base fixture is still up, since writeGroup is needed here;
    // PanelTest::TearDown therefore comes last.
    void TearDown() override {
        g_longKiller.clear();
        FieldBossUi::releaseIfBuilt();
        // The map config is a singleton, so it is loaded again from an empty group to keep these
        // two maps out of later tests.
        writeGroup(R"({"group": "mapsetting", "tables": []})");
        MapSettingCfg::instance()->init("mapsetting");
        gameuitest::clearTips();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    ActorManager registry;
    CHero* hero = nullptr;
};

TEST_F(FieldBossTest, TheRecommendedHeadIsTheLastShownBossTheHeroReaches) {
    // Table order decides, not the highest level: level 40 reaches all three bosses and still gets
    // head 3 (level 32), not head 2 (level 40). Level 30 shows that an equal level counts as
    // reached, and 29 reaches none, which gives 0.
    struct Case {
        int level, head;
        bool goahead;
    } cases[] = {{35, 3, true}, {31, 1, true}, {29, 0, false}, {40, 3, true}, {30, 1, true}};
    FieldBossUi* page = FieldBossUi::instance();
    ASSERT_NE(page->getRoot(), nullptr);
    for (const Case& c : cases) {
        hero->setLevel(c.level);
        // The page is already showing from the second case on; calling this again still has to
        // pick the head for the new level.
        page->setVisible(true);
        EXPECT_EQ(page->getSelectHead(), c.head) << c.level;
        if (c.head != 0) {
            EXPECT_EQ(page->getRoot()->findUI("button_31")->isVisible(), c.goahead) << c.level;
        }
    }
}

TEST_F(FieldBossTest, ShowingDrawsTheHeadsAndTheSelectedBossAndAsksForItsKillers) {
    FieldBossUi* page = FieldBossUi::instance();
    page->setVisible(true);
    UI* heads = page->getHeadPanel();
    ASSERT_NE(heads, nullptr);
    // Level 35: the bosses of levels 30 and 32 are reached, the level-40 one is not.
    EXPECT_EQ(textOf(heads, "title_name11"), "<C=0,255,0>Ash Bear");
    EXPECT_EQ(textOf(heads, "title_name12"), "<C=255,0,0>Stone Ram");
    EXPECT_EQ(textOf(heads, "AbiPanel12"), "<C=255,0,0>Lv.40");
    EXPECT_EQ(textOf(heads, "AbiPanel13"), "<C=0,255,0>Lv.32");
    // The type-0 row gets no head.
    EXPECT_EQ(textOf(heads, "title_name14"), "");
    // Nothing was clicked yet: showing the page selects the recommended head, which is 3 at level
    // 35.
    EXPECT_EQ(textOf(page->getRoot(), "null7"), "toad tips");
    auto asked = gameuitest::framesWithId(*m_server, 1212, 1);
    ASSERT_EQ(asked.size(), 1u);
    // The request body starts with the monster id 13 as eight little-endian bytes, not with the
    // head number 3.
    EXPECT_EQ(gameuitest::readLE<int64_t>(asked[0].body, 0), 13);
    // A head's click selects it by the number after "null".
    gameuitest::click(heads->findUI("null1"));
    EXPECT_EQ(page->getSelectHead(), 1);
    EXPECT_EQ(textOf(page->getRoot(), "null8"), "bear drops");
    UI* flag = page->getHeadPanel()->findUI("selectflag");
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->isVisible());
    // The marker stands a few pixels wider than the head behind it and takes a tap on its rim.
    const eng::Point rim = flag->convertToWorldSpace(eng::Point(1, flag->getHeight() / 2.f));
    // The point is one unit inside the marker's left edge. World y grows upwards and touch y
    // downwards, so y is subtracted from the window height.
    eng::Touch touch;
    touch.setTouchInfo(1, rim.x, uitest::kWinH - rim.y);
    EXPECT_EQ(heads->getTouchUI(&touch), flag);
}

TEST_F(FieldBossTest, AHeadWithoutARowShowsNothingAndAsksNothing) {
    // Level 10 is below the lowest boss level, 30, so no head is recommended.
    hero->setLevel(10);
    FieldBossUi* page = FieldBossUi::instance();
    page->setVisible(true);
    EXPECT_EQ(page->getSelectHead(), 0);
    // No shown boss has head 0 or 9. Both calls return false and must not send a killer request
    // either.
    EXPECT_FALSE(page->towordSelectchangeText(0));
    EXPECT_FALSE(page->towordSelectchangeText(9));
    EXPECT_TRUE(gameuitest::framesWithId(*m_server, 1212).empty());
}

TEST_F(FieldBossTest, TheNextSpawnIsTheFirstTimeAtOrAfterNowElseTomorrowsFirst) {
    // The seconds stand for 10:00, 14:00 and 20:00; the zeros fill the unused slots.
    const std::vector<int> times = {36000, 50400, 72000, 0, 0, 0, 0, 0};
    // At 50400 the 14:00 spawn still counts, while one second later 20:00 is next. At 72001 the
    // day's spawns are over and the answer wraps to 10:00. At 0 the answer is 10:00 as well, so a
    // zero slot is not taken for a midnight spawn.
    struct Case {
        int now, hour, minute;
    } cases[] = {{50400, 14, 0}, {72001, 10, 0}, {0, 10, 0}, {50401, 20, 0}, {36000, 10, 0}};
    for (const Case& c : cases) {
        int h = -1, m = -1;
        FieldBossUi::getNextFlushTime(&h, &m, times, c.now);
        EXPECT_EQ(h, c.hour) << c.now;
        EXPECT_EQ(m, c.minute) << c.now;
    }
    // With no times, or with a null output pointer, the other outputs keep their values; 7 and 8
    // are there to show that.
    int h = 7, m = 8;
    FieldBossUi::getNextFlushTime(&h, &m, {}, 0);
    EXPECT_EQ(h, 7);
    EXPECT_EQ(m, 8);
    FieldBossUi::getNextFlushTime(nullptr, &m, times, 0);
    EXPECT_EQ(m, 8);
    // 90000 seconds are 25 hours, which wraps to hour 1 of the next day.
    EXPECT_EQ(FieldBossUi::getHour(90000), 1);
    EXPECT_EQ(FieldBossUi::getMinute(3599), 59);
    // All eight times are listed, the zeros as 00:00, and 20:00 is highlighted after 14:00.
    const std::string text = FieldBossUi::refreshText(times, 50401);
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "Spawns: 10:00  14:00  20:00  00:00  00:00  00:00  00:00  00:00 ");
    EXPECT_NE(text.find("<C=255,0,0> 20:00 <C>"), std::string::npos) << text;
}

TEST_F(FieldBossTest, KillersAreListedByOrderNumberUntilTheFirstZero) {
    // Sorting comes before the stop at zero. In the second case the order 0 moves to the front and
    // ends the list before a and b are reached. A negative order does not end it: -1 sorts ahead
    // of 2 and is listed.
    struct Case {
        std::vector<pk::BossKillerSingleLine> in;
        std::vector<std::string> names;
    } cases[] = {
        {{killer(3, "c"), killer(1, "a"), killer(2, "b")}, {"a", "b", "c"}},
        {{killer(2, "b"), killer(0, "z"), killer(1, "a")}, {}},
        {{killer(2, "b"), killer(-1, "m")}, {"m", "b"}},
    };
    for (Case& c : cases) {
        const std::string text = FieldBossUi::killerText(c.in);
        std::vector<std::string> names;
        for (size_t at = text.find("<C=0,200,0>"); at != std::string::npos;
             at = text.find("<C=0,200,0>", at + 1)) {
            // 11 is the length of the opening tag "<C=0,200,0>", so the name starts right after it
            // and runs to the closing tag.
            const size_t from = at + 11;
            names.push_back(text.substr(from, text.find("<C>", from) - from));
        }
        EXPECT_EQ(names, c.names) << text;
    }
    // An empty name switches to pool text 1562 in another colour, and no green name span is
    // written.
    std::vector<pk::BossKillerSingleLine> nameless = {killer(4, "")};
    EXPECT_EQ(FieldBossUi::killerText(nameless), "<C=0,0,125>No.4 none<C>\n");
}

// A killer's name is plain text inside its green span.
TEST_F(FieldBossTest, AKillersNameIsPlainText) {
    const std::string name = "<C=255,0,0>Ann";
    std::vector<pk::BossKillerSingleLine> one = {killer(1, name)};
    const std::string text = FieldBossUi::killerText(one);
    EXPECT_NE(text.find("<C=0,200,0>" + StringUtil::escapeRichText(name) + "<C>"), std::string::npos) << text;
}

TEST_F(FieldBossTest, ALongKillerTextIsWrittenWholeIntoTheList) {
    // A pool text far longer than a line and a list far longer than a page.
    g_longKiller = std::string(400, 'k') + " %d";
    // SetUp filled the pool while g_longKiller was empty, so it has to be filled again for the
    // long text to be used.
    useTextPool(3000, poolText);
    // The page is fetched before the message is handled, so the handler finds it built.
    FieldBossUi* page = FieldBossUi::instance();
    pk::BossKillResult msg;
    for (int i = 1; i <= 40; ++i) msg.killerList.push_back(killer(i, "hunter" + std::to_string(i)));
    pk::OnBossKillResult(&msg);
    UI* list = page->getRoot()->findUI("null12");
    ASSERT_NE(list, nullptr);
    UI* box = list->findUI("textcontain");
    ASSERT_NE(box, nullptr);
    const std::string& shown = box->getText();
    // The runs of k alone make 40 * 400 = 16000 characters, so a cut in a line or in the whole
    // list would fall short of this.
    EXPECT_GT(shown.size(), 40u * 400u);
    // Order 40 is the last line; its number and line break must follow the complete run.
    EXPECT_NE(shown.find(std::string(400, 'k') + " 40\n"), std::string::npos);
    EXPECT_NE(shown.find("hunter40"), std::string::npos);
    // A pool text asking for a string where a number comes shows the number.
    g_longKiller = "No.%s";
    useTextPool(3000, poolText);
    std::vector<pk::BossKillerSingleLine> one = {killer(5, "x")};
    EXPECT_NE(FieldBossUi::killerText(one).find("No.5"), std::string::npos);
}

TEST_F(FieldBossTest, GoingAheadFromAnInstanceMapIsRefused) {
    FieldBossUi* page = FieldBossUi::instance();
    page->setVisible(true);
    // The hero changes map after the page is shown, so the check has to read the map at the click.
    hero->setCurMap(40);
    gameuitest::click(page->getRoot()->findUI("button_31"));
    EXPECT_EQ(plainTips(), std::vector<std::string>{"T2416"});
    // A refusal only gives the tip; the page stays open for another choice.
    EXPECT_TRUE(page->isVisible());
}

// Unloading drops the page's widgets only: the selected and recommended heads stay until the
// next showing picks them again.
TEST_F(FieldBossTest, TheNextAccessAfterUnloadLoadsThePageAgain) {
    FieldBossUi* page = FieldBossUi::instance();
    ASSERT_NE(FieldBossUi::existing(), nullptr);
    page->setVisible(true);
    // Choosing head 1 makes the selected head differ from the recommended 3, so the checks after
    // the release can tell the two values apart.
    gameuitest::click(page->getHeadPanel()->findUI("null1"));
    ASSERT_EQ(page->getSelectHead(), 1);
    // The page object outlives this call, which is why the old pointer may still be read below;
    // existing() returns null once the widgets are gone.
    FieldBossUi::releaseIfBuilt();
    EXPECT_EQ(FieldBossUi::existing(), nullptr);
    EXPECT_EQ(page->getHeadPanel(), nullptr);
    EXPECT_EQ(page->getSelectHead(), 1);
    EXPECT_EQ(page->getRecommendHead(), 3);
    page = FieldBossUi::instance();
    ASSERT_NE(page->getRoot(), nullptr);
    page->setVisible(true);
    EXPECT_EQ(page->getSelectHead(), 3);
}

// The selected boss's reward cells show each item's icon as their sub-image "item"; no picture
// of that name is asked for.
TEST_F(FieldBossTest, ARewardIconIsTheCellsItemImageAndNoPictureCalledItemIsLoaded) {
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
        "rows": [[5129, "Toad Gem", 3, 1, 2, 5129, 0, 99]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    // SetUp's rows have item1 set to 0. This single row replaces them and gives the selected boss
    // the reward 5129.
    writeGroup(R"({"group": "monsteryewai", "tables": [{"name": "monsteryewai",
        "columns": ["monsterid", "bossicon", "bossmapid", "bossx", "bossy", "type", "item1",
                    "timeshuaxin1", "timeshuaxin2", "timeshuaxin3", "bosstips", "bossequip", "bossbaowu"],
        "rows": [[13, 3, 3, 10, 10, 1, 5129, 7200, 0, 0, "toad tips", "", ""]]}]})");
    ASSERT_TRUE(FieldBossConfig::instance()->init("monsteryewai", "monster"));
    // Earlier lines may already be in the error count, so the test compares the count before and
    // after showing the page.
    const int before = testsupport::errorLinesWith("missing texture item.");
    FieldBossUi* page = FieldBossUi::instance();
    page->setVisible(true);
    UI* cell = page->getRoot()->findUI("GridBase1");
    ASSERT_NE(cell, nullptr);
    UI* icon = UI::asUI(cell->getChildByTag(1));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getName(), "item");
    EXPECT_EQ(testsupport::errorLinesWith("missing texture item."), before);
    // TearDown does not reset the item table, so it is emptied here.
    writeGroup(R"({"group": "item", "tables": []})");
    ItemCfg::instance()->init("item");
}

}  // namespace
