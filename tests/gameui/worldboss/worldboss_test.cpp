// The world boss: today's row by the weekday, the reminder icon's event window on and off the
// boss's map, the join panel's texts, the icon's tap, the ranking and the small-monster banner.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "WidgetActions.h"
#include "common/base/StringUtil.h"
#include "engine/BMFontConfiguration.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/IconRemindPage.h"
#include "gameui/WorldBossUI/WorldBossUI.h"
#include "graphics/ASprite.h"
#include "graphics/Animation.h"
#include "protocol/player.h"
#include "support/CachedSprite.h"
#include "support/FontWriter.h"
#include "support/SessionClock.h"
#include "support/TestHero.h"

namespace {

using gameuitest::textOf;

// Stands in for the game's text table. Most numbers come back as "T" and the number, so a check
// shows which text was chosen; 678 and 694 carry placeholders to be filled, and 171 is long enough
// to overflow its cell in the ranking.
std::string poolText(int n) {
    switch (n) {
        case 678:
            return "T678 %d [%s]";
        case 694:
            return "T694 [%s]";
        case 171:
            return "Grand Swordmaster";
        default:
            return "T" + std::to_string(n);
    }
}

// Local midnight of a day of December 2026 (the 27th is a Sunday) plus `seconds`.
double at(int day, int seconds) {
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026. The -1 lets
    // mktime work out daylight saving itself. at(28, 72000) is Monday the 28th at 20:00 local
    // time.
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = day;
    t.tm_isdst = -1;
    return static_cast<double>(std::mktime(&t)) + seconds;
}

// The clock is shared by all tests here, so SetUp puts it back to Monday's midnight.
testsupport::SessionClock g_now;
constexpr int kBossMap = 50;
// Event times are seconds after local midnight: 72000 is 20:00 and 75600 is 21:00.
constexpr int kStart = 72000;
constexpr int kEnd = 75600;

// Each test starts with the hero on map 1, away from the boss's map 50, and with three known rows
// in the join panel. The panel, the icon strip and the ranking are singletons, so what a test
// changes in them has to be reset here.
class WorldBossTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(1000, poolText);
        hero = testsupport::enterTestHero(registry, 11);
        hero->setCurMap(1);
        g_now.apply();
        g_now = at(28, 0);
        strip = CIconRemindPage::instance();
        join = ActiveWorldBossJoinUI::instance();
        // Monday's row, a Tuesday row that no day reads as its own, and Sunday's.
        join->setRows({{101, 1, 1, kBossMap, 30, 40, kStart, kEnd, 900, 20},
                       {102, 1, 2, 60, 0, 0, 0, 86399, 0, 0},
                       {701, 7, 1, 70, 0, 0, 3600, 7200, 0, 5}});
    }
    void TearDown() override {
        // Icons, server time and actors are cleared before the base class tears down its
        // environment; hero must not be used after the registry has left the game state.
        strip->unInit();
        Session::get().setServerTime(0);
        registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    bool icon() const { return strip->isHaveIcon(Icon_WorldBoss); }
    // Moves the clock and then runs one frame of the join panel, which adds or removes the icon.
    // The frame's 0.016 s does not advance the clock, so the order matters: the update has to see
    // the new time.
    void tick(int day, int seconds) {
        g_now = at(day, seconds);
        join->update(0.016f);
    }
    ActorManager registry;
    CHero* hero = nullptr;
    CIconRemindPage* strip = nullptr;
    ActiveWorldBossJoinUI* join = nullptr;
};

// The id is the weekday times 100 plus 1: Monday gives 101, Sunday, counted as 7, gives 701.
// Tuesday and Saturday still give 201 and 601, but no such rows exist, so their target map is 0.
TEST_F(WorldBossTest, TodaysRowFollowsTheWeekdayWithSundayAsSeven) {
    struct Case {
        int day, id, map;
    } cases[] = {{28, 101, kBossMap}, {27, 701, 70}, {29, 201, 0}, {26, 601, 0}};
    for (const Case& c : cases) {
        // One in the morning is far outside Monday's event, which shows that today's row does not
        // depend on the event's hours.
        g_now = at(c.day, 3600);
        EXPECT_EQ(join->getConfigIDToday(), c.id) << c.day;
        EXPECT_EQ(join->getTargetMap(), c.map) << c.day;
    }
    // Tuesday has no row of its own: row 102 is never today's.
    g_now = at(29, 3600);
    EXPECT_EQ(join->getConfigToday(), nullptr);
}

TEST_F(WorldBossTest, TheIconShowsTenMinutesEarlyOffTheMapAndAtTheStartOnIt) {
    struct Case {
        int map, seconds;
        bool shown;
    } cases[] = {
        {1, kStart - 601, false},    {1, kStart - 600, true},       {1, kEnd, true},
        {1, kEnd + 1, false},        {kBossMap, kStart - 1, false}, {kBossMap, kStart, true},
        {kBossMap, kEnd + 1, false},
    };
    for (const Case& c : cases) {
        // Starting without an icon means that a shown icon was added by this very tick and is not
        // left from the case before.
        strip->delIconbyType(Icon_WorldBoss);
        hero->setCurMap(c.map);
        // Off the map the window runs from 600 s before the start to the end, both included: 71400
        // shows the icon and 71399 does not. On the boss's map it opens at 72000 itself.
        tick(28, c.seconds);
        EXPECT_EQ(icon(), c.shown) << c.map << " " << c.seconds;
    }
    // Coming onto the boss's map during the ten minutes before the start takes the icon away.
    hero->setCurMap(1);
    tick(28, kStart - 300);
    ASSERT_TRUE(icon());
    hero->setCurMap(kBossMap);
    // 299 s before the start is inside the window off the map but outside it on the map, so an
    // icon already shown has to be removed.
    tick(28, kStart - 299);
    EXPECT_FALSE(icon());
}

TEST_F(WorldBossTest, AMissingTableIsLookedForAgainOnTheNextFrame) {
    // With no rows there is no event today, so even the exact start time brings no icon.
    join->setRows({});
    tick(28, kStart);
    EXPECT_FALSE(icon());
    writeGroup(R"({"group": "party_boss", "tables": [{"name": "party_boss",
        "columns": ["id", "week", "stage", "mapid", "posx", "posy", "starttime", "overtime", "incident1", "incnum1"],
        "rows": [[101, 1, 1, 50, 30, 40, 72000, 75600, 900, 20]]}]})");
    // Nothing loads the new table explicitly; the update itself has to look for it again. A panel
    // that remembered the first failure would stay without an icon.
    tick(28, kStart);
    EXPECT_EQ(join->getTargetMap(), kBossMap);
    EXPECT_TRUE(icon());
}

TEST_F(WorldBossTest, OnlyHeroesAboveLevelTenGetTheIcon) {
    // The limit is exclusive: level 10 gets nothing at the start of the event, and level 11 gets
    // the icon on the next frame.
    hero->setLevel(10);
    tick(28, kStart);
    EXPECT_FALSE(icon());
    hero->setLevel(11);
    tick(28, kStart + 1);
    EXPECT_TRUE(icon());
    // A day without a row takes it away.
    tick(29, kStart + 1);
    EXPECT_FALSE(icon());
}

TEST_F(WorldBossTest, TheJoinPanelCountsDownUntilTheStartThenSaysItStarted) {
    // 125 s before the start reads as 2, since the minutes left are rounded down.
    g_now = at(28, kStart - 125);
    join->Show(true);
    ASSERT_NE(join->root(), nullptr);
    EXPECT_TRUE(join->root()->isVisible());
    EXPECT_EQ(textOf(join->root(), "textBox"), "T678 2 []");
    // At the exact start the countdown text still stands, with 0 minutes; the text for a started
    // event follows one second later.
    g_now = at(28, kStart);
    join->updateUI();
    EXPECT_EQ(textOf(join->root(), "textBox"), "T678 0 []");
    g_now = at(28, kStart + 1);
    join->updateUI();
    EXPECT_EQ(textOf(join->root(), "textBox"), "T694 []");
    EXPECT_EQ(textOf(join->root(), "Title"), "T679");
    gameuitest::click(join->root()->findUI("Close"));
    EXPECT_FALSE(join->root()->isVisible());
}

TEST_F(WorldBossTest, TheIconsTapOpensTheJoinPanelOffTheMapAndAsksForTheRankingOnIt) {
    // The connection lets the test server record what the client sends, which is how the request
    // for the ranking is seen.
    connect();
    g_now = at(28, kStart);
    join->onIconTap();
    ASSERT_NE(join->root(), nullptr);
    EXPECT_TRUE(join->root()->isVisible());
    EXPECT_TRUE(gameuitest::framesWithId(*m_server, 981).empty());
    // The panel is hidden first, so that finding it hidden after the second tap proves the tap did
    // not open it.
    join->Show(false);
    hero->setCurMap(kBossMap);
    join->onIconTap();
    EXPECT_FALSE(join->root()->isVisible());
    const auto asks = gameuitest::framesWithId(*m_server, 981, 1);
    ASSERT_EQ(asks.size(), 1u);
    // The request's body is a single integer, the boss's map.
    EXPECT_EQ(gameuitest::ints(asks[0].body), std::vector<int32_t>{kBossMap});
}

TEST_F(WorldBossTest, TheRankingListsEveryEntryAndItsCloseKeepsTheIconWhileTheEventRuns) {
    pk::GS2U_RankList_New ranks;
    for (int i = 0; i < 3; ++i) {
        pk::bossRank r;
        r.playerName = "P" + std::to_string(i);
        r.camp = i + 1;
        r.value = 500 - i;
        ranks.ranks.push_back(r);
    }
    // The icon must be there before the ranking opens, or the check after closing it would have
    // nothing to keep.
    tick(28, kStart + 10);
    ASSERT_TRUE(icon());
    pk::OnGS2U_RankList_New(&ranks);
    ActiveWorldBossRank* rank = ActiveWorldBossRank::instance();
    ASSERT_NE(rank->root(), nullptr);
    EXPECT_TRUE(rank->root()->isVisible());
    UI* list = rank->root()->findUI("List");
    ASSERT_NE(list, nullptr);
    // Three entries of four cells lie flat in the list, row after row: rank, name, class, value.
    // The cell k of row r is child r * 4 + k, so texts[8] is the rank of the third entry.
    ASSERT_EQ(list->getChildrenCount(), 12u);
    std::vector<std::string> texts;
    for (eng::Node* n : list->getChildren()) texts.push_back(UI::asUI(n)->getText());
    EXPECT_EQ(texts[0], "1");
    EXPECT_EQ(texts[1], "P0");
    // The class text is number 169 plus the camp: camp 1 gives 170 and camp 3 gives 172.
    EXPECT_EQ(texts[2], "T170");
    EXPECT_EQ(texts[3], "500");
    EXPECT_EQ(texts[8], "3");
    EXPECT_EQ(texts[10], "T172");
    // A second list replaces the rows, a long one with a row for every entry.
    ranks.ranks.resize(60);
    pk::OnGS2U_RankList_New(&ranks);
    // 60 entries of four cells make 240 children, and one entry leaves 4. The same list widget is
    // refilled, so the pointer found above is still the one to ask.
    EXPECT_EQ(list->getChildrenCount(), 240u);
    ranks.ranks.resize(1);
    pk::OnGS2U_RankList_New(&ranks);
    EXPECT_EQ(list->getChildrenCount(), 4u);
    gameuitest::click(rank->root()->findUI("CloseButton1"));
    EXPECT_FALSE(rank->root()->isVisible());
    EXPECT_TRUE(icon());
    // Opens the ranking again so that it can be closed a second time, now one second after the
    // event's end. Closing then removes the icon by itself, without an update of the join panel.
    pk::OnGS2U_RankList_New(&ranks);
    g_now = at(28, kEnd + 1);
    rank->OnClose();
    EXPECT_FALSE(icon());
}

TEST_F(WorldBossTest, ARankingRowDrawsItsTextsInTheirCellsAsTheyAre) {
    // The font gets all printable ASCII characters, so the names and class texts below have a real
    // width to measure.
    std::string chars;
    for (char c = ' '; c <= '~'; ++c) chars += c;
    testsupport::FontSpec font = testsupport::gridFont(chars, 8, 12, 10, 20);
    font.atlasFile = "ms_font.png";
    ASSERT_TRUE(testsupport::writeFont(m_dir.file("Font/ms_font.fnt"), font));
    pk::GS2U_RankList_New ranks;
    for (int camp : {1, 2}) {  // "T170" fits its cell, text 171 is wider than it
        pk::bossRank r;
        // The second name begins with something that looks like a colour tag and is long as well,
        // to test both escaping and size.
        r.playerName = camp == 1 ? "Wren" : "<C=255,0,0>Wren the Unyielding Stormcaller";
        r.camp = camp;
        r.value = 30;
        ranks.ranks.push_back(r);
    }
    pk::OnGS2U_RankList_New(&ranks);
    UI* list = ActiveWorldBossRank::instance()->root()->findUI("List");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getChildrenCount(), 8u);
    auto cell = [&](int i) { return dynamic_cast<UIText*>(UI::asUI(list->getChildren().at(i))); };
    // Width, x and base y of the rank, name, class and value cells; rows 25 apart.
    const int cells[4][3] = {{45, 18, 277}, {150, 90, 280}, {100, 250, 280}, {200, 330, 280}};
    for (int row : {0, 1}) {
        for (int k = 0; k < 4; ++k) {
            UIText* t = cell(row * 4 + k);
            ASSERT_NE(t, nullptr);
            // Adds the cell's text to a failure message, since the loop runs the same checks for
            // eight cells.
            SCOPED_TRACE(t->getText());
            EXPECT_EQ(t->getWidth(), cells[k][0]);
            EXPECT_EQ(t->getHeight(), 25);
            EXPECT_FLOAT_EQ(t->getPositionX(), static_cast<float>(cells[k][1]));
            // y grows upwards, so a later row has the smaller value: the second name stands at 280
            // - 25 = 255.
            EXPECT_FLOAT_EQ(t->getPositionY(), static_cast<float>(cells[k][2] - row * 25));
            EXPECT_FLOAT_EQ(t->getTextScale(), UIText::kDefaultTextScale) << "a long text keeps its size";
        }
    }
    // Confirms that the class text really is wider than its cell of 100; if it fitted, the
    // unchanged scale checked above would prove nothing.
    EXPECT_GT(cell(6)->getTextWidth(cell(6)->getText()), 100.f);
    EXPECT_EQ(cell(6)->getText(), "Grand Swordmaster");
    // The player's name is shown as typed, not read as markup.
    EXPECT_EQ(cell(5)->getText(), StringUtil::escapeRichText(ranks.ranks[1].playerName));
    EXPECT_EQ(cell(1)->getText(), "Wren");
    // The font came from this test's own directory, so the cached configuration is dropped before
    // another test asks for a font.
    eng::FNTConfigRemoveCache();
}

TEST_F(WorldBossTest, TheBannerCountsKilledSmallMonstersAndGoesAtZeroOrOffTheMap) {
    g_now = at(28, kStart);
    // The banner belongs to the boss's map, so the hero has to stand there before the count
    // arrives.
    hero->setCurMap(kBossMap);
    woldBossMonsterKill* banner = woldBossMonsterKill::instance();
    pk::GS2U_LeftSmallMonsterNumber left;
    left.leftNumber = 3;
    pk::OnGS2U_LeftSmallMonsterNumber(&left);
    ASSERT_NE(banner->root(), nullptr);
    EXPECT_TRUE(banner->root()->isVisible());
    // The message carries the monsters left, while the banner shows those killed out of the 20 in
    // Monday's row: 20 - 3 = 17.
    EXPECT_EQ(textOf(banner->root(), "Num"), "17/20");
    left.leftNumber = 0;
    pk::OnGS2U_LeftSmallMonsterNumber(&left);
    EXPECT_FALSE(banner->root()->isVisible());
    // Hiding at zero is not final: a later count above zero brings the banner back.
    left.leftNumber = 5;
    pk::OnGS2U_LeftSmallMonsterNumber(&left);
    EXPECT_TRUE(banner->root()->isVisible());
    banner->update(0.016f);
    EXPECT_TRUE(banner->root()->isVisible());
    hero->setCurMap(1);
    // Leaving the map hides nothing at once; the banner's next update notices the change.
    banner->update(0.016f);
    EXPECT_FALSE(banner->root()->isVisible());
}

// The banner's focus frame plays animation 63 stretched so that its square covers the cover
// widget, centred on it.
TEST_F(WorldBossTest, TheBannersFocusFrameIsStretchedOverItsCover) {
    // The sprite is cached before the message that opens the banner, so that the focus frame finds
    // it. Its square is 20 wide, hence the divisor in the scale checks: a cover 60 wide needs a
    // scale of 3.
    ASprite* sprite = testsupport::cacheSquareSprite(m_dir, ACTORTYPE_OTHER_SFX1, 0, 64, 20);
    ASSERT_NE(sprite, nullptr);
    g_now = at(28, kStart);
    hero->setCurMap(kBossMap);
    pk::GS2U_LeftSmallMonsterNumber left;
    left.leftNumber = 3;
    pk::OnGS2U_LeftSmallMonsterNumber(&left);
    UI* banner = woldBossMonsterKill::instance()->root();
    ASSERT_NE(banner, nullptr);
    UI* cover = banner->findUI("NPCCover11");
    ASSERT_NE(cover, nullptr);
    auto* focus = dynamic_cast<UIAnimation*>(cover->findUI("FocusRectAnimation"));
    ASSERT_NE(focus, nullptr);
    Animation* played = focus->getAnimation();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->getAnim(), 63);
    EXPECT_FLOAT_EQ(played->getScaleX(), cover->getWidth() / 20.f);
    EXPECT_FLOAT_EQ(played->getScaleY(), cover->getHeight() / 20.f);
    // The frame is a child of the cover, so the centre is half the cover's own size, halved as
    // whole numbers.
    EXPECT_FLOAT_EQ(focus->getHomePos().x, static_cast<float>(cover->getWidth() / 2));
    EXPECT_FLOAT_EQ(focus->getHomePos().y, static_cast<float>(cover->getHeight() / 2));
    // Gives up the test's reference to the sprite now that the checks are done.
    sprite->release();
}

}  // namespace

namespace {

// The reminder strip's icons as the player taps them.
TEST_F(WorldBossTest, TappingTheStripsIconOpensTheJoinPanel) {
    tick(28, kStart);
    ASSERT_TRUE(icon());
    IconData* boss = nullptr;
    // The icon is looked up by its type because the strip may hold others, and the press below
    // goes through its real widget instead of calling onIconTap directly.
    for (IconData* i : strip->icons())
        if (i->type == Icon_WorldBoss) boss = i;
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->widget, nullptr);
    // The beginning of the touch is enough to open the panel; no end of the touch is sent.
    gameuitest::press(boss->widget, TEventType_TouchBegan);
    ASSERT_NE(join->root(), nullptr);
    EXPECT_TRUE(join->root()->isVisible());
    EXPECT_TRUE(icon());  // the icon stays
}

}  // namespace
