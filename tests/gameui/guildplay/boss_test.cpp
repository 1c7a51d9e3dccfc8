// The guild boss panels: the in-map timer (at least one minute shown, the minute countdown, the
// points in short form), the two ranking pages and the award button, the live ranking that keeps
// its rows on an empty list, the start question and the result texts.

#include <gtest/gtest.h>

#include "GuildPlayEnv.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITree.h"
#include "common/ActiVariant.h"
#include "common/ItemCfg.h"
#include "gameui/ExpActivity/ExpActivity.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/guild.h"
#include "protocol/player.h"

namespace {

using guildplaytest::answer;
using guildplaytest::boxText;
using guildplaytest::click;

// The message id by which sent() picks the start request out of the frames.
constexpr int kStartGuildBoss = 366;

// Feeds the timer through its protocol handler. With -1 for the minutes the time stays as it is,
// so a test can change the points or the running state alone.
void pointUI(int minutes, int exp, int running) {
    pk::GS2U_GuildPointUI m;
    m.minutesLeft = minutes;
    m.exp = exp;
    m.running = running;
    pk::OnGS2U_GuildPointUI(&m);
}

pk::guildPoint entry(int id, const std::string& name, int points) {
    pk::guildPoint p;
    p.entryId = id;
    p.name = name;
    p.points = points;
    return p;
}

// The guild ranking awards (rank types above 400) and their two items.
constexpr const char* kGuildAwards = R"({"group": "rank_Award", "tables": [{"name": "guanka_monsterborn",
    "columns": ["ranktype", "rankmin", "rankmax", "item ", "count"],
    "rows": [[401, 1, 1, 6102, 1], [402, 2, 2, 6101, 5]]}]})";
// The chest may stack up to 99 while the blade is a single piece, so the award test below sees a
// count above one as well as a count of one.
constexpr const char* kAwardItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[6101, "Guild Chest", 3, 1, 3, 6101, 0, 99], [6102, "Guild Blade", 15, 0, 4, 6102, 0, 1]]}]})";

class BossTest : public guildplaytest::GuildPlayTest {
protected:
    // One test marks the award as taken through an activity variant. Without this cleanup the mark
    // would carry over, and a later ranking would show the taken picture instead of the button.
    void TearDown() override {
        CActiVariant::instance().Uninitialize();
        GuildPlayTest::TearDown();
    }
    // The widget is looked up through the instance on every call, so no pointer is kept across a
    // release and rebuild of the panel.
    static UI* hud(const char* name) { return CGuildBossTimeUI::instance()->getRoot()->findUI(name); }
    static UI* rank(const char* name) { return CGuildBossRankInfoUI::instance()->getRoot()->findUI(name); }
    // The two lists differ in length, three guilds against two players, so the row count alone
    // tells which page is drawn. The first name contains markup for the escaping check.
    static void ranking() {
        pk::GS2U_GuildPointRank m;
        m.otherRanking = {entry(1, "Ann", 40), entry(2, "Ben", 30)};
        m.awardRanking = {entry(7, "Wolves<C=1,2,3>", 900), entry(8, "Hawks", 800), entry(9, "Owls", 700)};
        m.ownPoints = 77;
        pk::OnGS2U_GuildPointRank(&m);
    }
};

// Zero and negative minutes are shown as 1; from 1 upward the number appears as it is. The timer
// is running in each case, so the panel must be visible at the end.
TEST_F(BossTest, TheTimerShowsAtLeastOneMinute) {
    ASSERT_NE(CGuildBossTimeUI::instance()->getRoot(), nullptr);
    const struct {
        int minutes;
        const char* shown;
    } cases[] = {{0, "1"}, {-4, "1"}, {1, "1"}, {17, "17"}};
    for (const auto& c : cases) {
        pointUI(c.minutes, 0, 1);
        EXPECT_EQ(hud("time")->getText(), c.shown) << c.minutes;
    }
    EXPECT_TRUE(CGuildBossTimeUI::instance()->getRoot()->isVisible());
}

TEST_F(BossTest, MinusOneKeepsTheMinutesAndARunningValueOfZeroStopsTheTimer) {
    CGuildBossTimeUI* timer = CGuildBossTimeUI::instance();
    pointUI(10, 5, 1);
    pointUI(-1, 7, 1);
    EXPECT_EQ(timer->getleftTime(), 10);
    EXPECT_EQ(hud("time")->getText(), "10");
    EXPECT_EQ(hud("jifen")->getText(), "7");
    EXPECT_TRUE(timer->getisTime());
    // The minutes are kept once more, so the running value is the only thing that stops and hides
    // the timer. The 120 s fed in afterwards would take time off a running one, but the 10
    // remains.
    pointUI(-1, 7, 0);
    EXPECT_FALSE(timer->getisTime());
    EXPECT_FALSE(timer->getRoot()->isVisible());
    timer->Update(120.f);
    EXPECT_EQ(timer->getleftTime(), 10);
}

// 59.99 s is not yet a minute; another 0.02 s makes about 60.01, which takes one minute off. The
// accumulator then goes back to exactly zero instead of keeping the 0.01.
TEST_F(BossTest, AMinuteGoesAfterSixtySecondsAndTheRestIsDropped) {
    CGuildBossTimeUI* timer = CGuildBossTimeUI::instance();
    pointUI(3, 0, 1);
    timer->Update(59.99f);
    EXPECT_EQ(timer->getleftTime(), 3);
    timer->Update(0.02f);
    EXPECT_EQ(timer->getleftTime(), 2);
    EXPECT_EQ(timer->getAccumulated(), 0.f);
    EXPECT_EQ(hud("time")->getText(), "2");
    // Past zero the display stays at one until the server ends the event.
    for (int i = 0; i < 4; ++i) timer->Update(60.f);
    EXPECT_EQ(timer->getleftTime(), -2);
    EXPECT_EQ(hud("time")->getText(), "1");
}

// 9999 is still written out, while 12345 becomes 1.2w, in units of ten thousand with one decimal.
// The zero comes last to show that the short form does not stick.
TEST_F(BossTest, PointsShowInShortFormFromTenThousand) {
    const struct {
        int points;
        const char* shown;
    } cases[] = {{9999, "9999"}, {12345, "1.2w"}, {0, "0"}};
    for (const auto& c : cases) {
        pointUI(-1, c.points, 1);
        EXPECT_EQ(hud("jifen")->getText(), c.shown);
    }
}

// The first data opens page 0, which lists the award ranking behind PageButton1; PageButton2 leads
// to the other list. The steps build on each other: page state and rows carry over from click to
// click.
TEST_F(BossTest, TheRankingOpensOnTheAwardPageAndSwitchesPages) {
    ranking();
    CGuildBossRankInfoUI* info = CGuildBossRankInfoUI::instance();
    ASSERT_NE(info->getRoot(), nullptr);
    EXPECT_EQ(info->getcurrenType(), GuildBossRank_First);
    ASSERT_EQ(info->getRows().size(), 3u);
    auto* scroll = dynamic_cast<UIScrollView*>(rank("null33"));
    ASSERT_NE(scroll, nullptr);
    const int H = scroll->getHeight();
    for (size_t i = 0; i < 3; ++i) {
        UI* row = info->getRows()[i]->getUI();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getParent(), scroll);
        // Rows are stacked downward from the top with a gap of 2, while y counts from the bottom.
        // With rows 40 high, the third would sit at H - 42 * 3 = H - 126.
        EXPECT_EQ(row->getPositionY(),
                  static_cast<float>(H - (row->getHeight() + 2) * static_cast<int>(i + 1)));
        EXPECT_EQ(row->findUI("null1")->getText(), std::to_string(i + 1));
    }
    EXPECT_EQ(info->getRows()[0]->getUI()->findUI("null2")->getText(),
              StringUtil::escapeRichText("Wolves<C=1,2,3>"));
    EXPECT_EQ(info->getRows()[0]->getUI()->findUI("null3")->getText(), "900");
    EXPECT_EQ(rank("null7")->getText(), "77");
    EXPECT_TRUE(rank("button_31")->isVisible());
    EXPECT_TRUE(rank("PageButton1")->isDown());
    // Page 1: the other list, no award widgets.
    click(rank("PageButton2"));
    ASSERT_EQ(info->getRows().size(), 2u);
    EXPECT_EQ(info->getRows()[1]->getUI()->findUI("null2")->getText(), "Ben");
    EXPECT_FALSE(rank("button_31")->isVisible());
    EXPECT_FALSE(rank("button_311")->isVisible());
    EXPECT_FALSE(rank("PageButton1")->isDown());
    // The page already shown keeps its rows.
    CGuildRankList* kept = info->getRows()[0];
    click(rank("PageButton2"));
    EXPECT_EQ(info->getRows()[0], kept);
    // The award taken (activity variant 19, bit 1): back on page 0 the taken picture shows.
    pk::ActVariantData v;
    v.index = 19;
    // 2 is bit 1 alone (1 << 1). The variant is set while page 1 is open, and the click back to
    // page 0 then draws the award widgets from it.
    v.value = 2;
    pk::OnActVariantData(&v);
    click(rank("PageButton1"));
    EXPECT_FALSE(rank("button_31")->isVisible());
    EXPECT_TRUE(rank("button_311")->isVisible());
}

// Closing puts the page type back to none. The test closes from page 1, so the three rows
// afterwards prove that the new data opened page 0 and did not stay with the two-row list.
TEST_F(BossTest, ClosingTheRankingLetsTheNextDataDrawPageZeroAgain) {
    ranking();
    CGuildBossRankInfoUI* info = CGuildBossRankInfoUI::instance();
    click(rank("PageButton2"));
    click(rank("CloseButton1"));
    EXPECT_EQ(info->getcurrenType(), GuildBossRank_None);
    ranking();
    EXPECT_EQ(info->getcurrenType(), GuildBossRank_First);
    EXPECT_EQ(info->getRows().size(), 3u);
}

TEST_F(BossTest, TheLiveRankingKeepsItsRowsOnAnEmptyList) {
    CNowGuildBossRankList* live = CNowGuildBossRankList::instance();
    ASSERT_NE(live->getTree(), nullptr);
    pk::GS2U_NowGuildPointRank m;
    m.ranking = {entry(1, "Ann", 40), entry(2, "Ben", 30)};
    m.myPoints = 5;
    pk::OnGS2U_NowGuildPointRank(&m);
    ASSERT_EQ(live->getTree()->getAllItemList().size(), 2u);
    UI* second = live->getTree()->getAllItemList().back();
    EXPECT_EQ(second->findUI("PlayerRank")->getText(), "2");
    EXPECT_EQ(second->findUI("PlayerName")->getText(), "Ben");
    EXPECT_EQ(second->findUI("jifen")->getText(), "30");
    UI* mine = live->getRoot()->findUI("mejifen");
    EXPECT_EQ(mine->getText(), "5");
    // The same message is reused with an empty list and new points. It is ignored as a whole: the
    // rows stay, and the own points stay at 5 instead of going to 9.
    m.ranking.clear();
    m.myPoints = 9;
    pk::OnGS2U_NowGuildPointRank(&m);
    EXPECT_EQ(live->getTree()->getAllItemList().size(), 2u);
    EXPECT_EQ(mine->getText(), "5");
}

// The item and award tables must be in place before ranking(), because the rows take their award
// when they are built. Rank 3 has no award row, which gives the empty-cell case.
TEST_F(BossTest, ARowShowsItsRanksAwardWithTheCountAndTheTooltipOnATap) {
    // Rank 1 wins the blade (equipment), rank 2 five chests, rank 3 nothing.
    writeGroup(kAwardItems);
    writeGroup(kGuildAwards);
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    CExpActivity::instance()->initAwardcfg();
    ranking();
    const auto& rows = CGuildBossRankInfoUI::instance()->getRows();
    ASSERT_EQ(rows.size(), 3u);
    struct Case {
        size_t row;
        int item;
        const char* count;
    } cases[] = {{0, 6102, "1"}, {1, 6101, "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        UI* grid = rows[c.row]->getUI()->findUI("GridBase1");
        ASSERT_NE(grid, nullptr);
        UI* icon = grid->findUI("item");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getWidth(), grid->getWidth());
        EXPECT_EQ(icon->getHeight(), grid->getHeight());
        // The icon covers the whole cell, so it has to let touches through: the tap handler and
        // the item id both sit on the grid below it.
        EXPECT_TRUE(icon->isIgnoreTouch());
        EXPECT_EQ(icon->getText(), c.count);
        EXPECT_EQ(reinterpret_cast<intptr_t>(grid->getUserData()), c.item);
        EventFunData* tap = grid->getUIEvent(TEventType_TouchEnded);
        ASSERT_TRUE(tap && tap->fun);
        EXPECT_EQ(tap->fun, &OnBtnSlelectItem);
    }
    // A rank without an award row keeps an empty cell.
    EXPECT_EQ(rows[2]->getUI()->findUI("GridBase1")->findUI("item"), nullptr);
    // The award table is replaced by one without any ranks and read again, so that the shared
    // activity object does not hand these awards to later tests.
    writeGroup(R"({"group": "rank_Award", "tables": [{"name": "other", "columns": ["x"], "rows": []}]})");
    CExpActivity::instance()->initAwardcfg();
}

// Both rankings get 60 entries, far more than in the other tests, so a fixed limit on the rows
// would show. The last row must carry rank 60 in each list.
TEST_F(BossTest, LongRankingsGetARowForEveryEntry) {
    pk::GS2U_GuildPointRank all;
    for (int i = 0; i < 60; ++i) all.awardRanking.push_back(entry(100 + i, "G" + std::to_string(i), 900 - i));
    pk::OnGS2U_GuildPointRank(&all);
    CGuildBossRankInfoUI* info = CGuildBossRankInfoUI::instance();
    ASSERT_EQ(info->getRows().size(), 60u);
    EXPECT_EQ(info->getRows()[59]->getUI()->findUI("null1")->getText(), "60");

    pk::GS2U_NowGuildPointRank live;
    for (int i = 0; i < 60; ++i) live.ranking.push_back(entry(100 + i, "P" + std::to_string(i), 60 - i));
    pk::OnGS2U_NowGuildPointRank(&live);
    CNowGuildBossRankList* now = CNowGuildBossRankList::instance();
    ASSERT_EQ(now->getTree()->getAllItemList().size(), 60u);
    EXPECT_EQ(now->getTree()->getAllItemList().back()->findUI("PlayerRank")->getText(), "60");
}

// The click only asks. After NO no frame at all may have gone out, and after the second question
// and YES exactly one start request has.
TEST_F(BossTest, TheEventStartsOnlyOnYes) {
    CGuildBossRankUI* event = CGuildBossRankUI::instance();
    ASSERT_NE(event->getRoot(), nullptr);
    click(event->getRoot()->findUI("button_32"));
    EXPECT_EQ(boxText(), "T3015");
    answer(enMSG_No);
    EXPECT_TRUE(frames(0).empty());
    click(event->getRoot()->findUI("button_32"));
    answer(enMSG_Yes);
    EXPECT_EQ(sent(kStartGuildBoss, 1).size(), 1u);
}

// The text number is 3007 minus the code, so 0, -1 and -5 give 3007, 3008 and 3012: more negative
// codes lead to higher texts.
TEST_F(BossTest, TheEventBeginningAddsTheReminderAndResultCodesPickTheirTexts) {
    CIconRemindPage* strip = CIconRemindPage::instance();
    pk::GS2U_GuildBossUI begun;
    pk::OnGS2U_GuildBossUI(&begun);
    EXPECT_TRUE(strip->isHaveIcon(Icon_GuildBoss));
    for (int code : {0, -1, -5}) {
        clearTips();
        pk::GS2U_GuildBossTips t;
        t.result = code;
        pk::OnGS2U_GuildBossTips(&t);
        EXPECT_EQ(tips(), std::vector<std::string>{"T" + std::to_string(3007 - code)});
    }
}

// Releasing the event panel takes the timer and the ranking panel with it. existing() is asked
// first, before object() is used; object() then shows the resting values without a layout, and
// instance() is the call that loads the layout again.
TEST_F(BossTest, ReleasingForgetsEveryPanelAndTheNextAccessBuildsItAgain) {
    pointUI(4, 1, 1);
    ranking();
    CGuildBossRankUI::instance()->UnInit();
    EXPECT_EQ(CGuildBossTimeUI::existing(), nullptr);
    EXPECT_FALSE(CGuildBossTimeUI::object().getisTime());
    EXPECT_EQ(CGuildBossTimeUI::object().getleftTime(), 0);
    EXPECT_EQ(CGuildBossRankInfoUI::object().getRoot(), nullptr);
    EXPECT_TRUE(CGuildBossRankInfoUI::object().getRows().empty());
    EXPECT_EQ(CGuildBossRankInfoUI::object().getcurrenType(), GuildBossRank_None);
    EXPECT_NE(CGuildBossRankInfoUI::instance()->getRoot(), nullptr);
}

}  // namespace
