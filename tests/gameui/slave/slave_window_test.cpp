// The coolie window: the rows and placeholders of each list, its pages, the feature buttons by
// status, the refusals of revolt and guild lists, the nearby scan, the rows' slide and the
// coolie rows' boxes that outlive a refresh.

#include <gtest/gtest.h>
#include <unistd.h>

#include "SlaveEnv.h"
#include "common/MapSettingCfg.h"
#include "game/Actor/Player.h"
#include "support/ExitRelease.h"

namespace {

using namespace slavetest;

class SlaveWindowTest : public slavetest::SlaveTest {
protected:
    // The ids run on from the first one, so ids() shows which slice of a list is on screen.
    std::vector<pk::SlaveSystemCharacterData> players(int n, long long first = 100) {
        std::vector<pk::SlaveSystemCharacterData> out;
        for (int i = 0; i < n; ++i) out.push_back(player(first + i));
        return out;
    }
};

TEST_F(SlaveWindowTest, OpeningAsksForTheCooliesAndTheAnswerOpensTheWindow) {
    connect();
    window->ShowMainUI(true);
    const auto sent = sentOf(pk::U2GS_GetSlaveSystemData::kId, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(readLE<int8_t>(sent[0].body, 0), 0);
    // Asking does not open the window; it stays closed until the list arrives.
    EXPECT_FALSE(window->isShown());
    // The record goes first, because what the window shows for a list depends on the hero's
    // status.
    heroRecord(SlaveSystemHeroStatus_Master);
    slaves(SlaveSystemInfo_MyCoolies, players(1));
    EXPECT_TRUE(window->isShown());
    // A coolie list is filled up to three rows with free places, so one coolie leaves two of them.
    EXPECT_EQ(kinds(), (std::vector<std::string>{"coolie", "free", "free"}));
    slaves(SlaveSystemInfo_MyCoolies, {});
    EXPECT_EQ(kinds(), (std::vector<std::string>{"free", "free", "free"}));
}

TEST_F(SlaveWindowTest, EmptyListsShowTheirPlaceholders) {
    struct Case {
        int kind;
        std::vector<std::string> rows;
    };
    // Three of the lists share one sort of placeholder and differ in the panel file it loads. The
    // "ladder" rows differ in origin: they are entries with id 0 already stored in the candidates'
    // data.
    const Case cases[] = {
        {SlaveSystemInfo_Enemies, {"none:kg_zhuabu3.ui", "none:kg_zhuabu3.ui", "none:kg_zhuabu3.ui"}},
        {SlaveSystemInfo_Rescue, {"none:kg_jiejiu1.ui", "none:kg_jiejiu1.ui", "none:kg_jiejiu1.ui"}},
        {SlaveSystemInfo_AskHelp, {"none:kg_qiujiu2.ui", "none:kg_qiujiu2.ui", "none:kg_qiujiu2.ui"}},
        {SlaveSystemInfo_Candidates, {"ladder", "ladder", "ladder"}},
        {SlaveSystemInfo_Nearby, {"nobody", "nobody", "nobody"}},
    };
    heroRecord(SlaveSystemHeroStatus_Free);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        slaves(c.kind, {});
        EXPECT_EQ(kinds(), c.rows);
    }
    // Short lists of players are not topped up; candidates come with their ranking rows.
    slaves(SlaveSystemInfo_Rescue, players(2));
    EXPECT_EQ(kinds(), (std::vector<std::string>{"rescue", "rescue"}));
    // Two players and one stored ranking entry make the three rows.
    slaves(SlaveSystemInfo_Candidates, players(2));
    EXPECT_EQ(kinds(), (std::vector<std::string>{"catch", "catch", "ladder"}));
}

TEST_F(SlaveWindowTest, LongListsArePagedByThree) {
    heroRecord(SlaveSystemHeroStatus_Free);
    // Seven players make pages of 3, 3 and 1: ids 100 to 102, 103 to 105, then 106. The next and
    // previous buttons disappear at the end where there is nowhere left to go.
    slaves(SlaveSystemInfo_Rescue, players(7));
    UI* main = window->mainPanel();
    EXPECT_EQ(ids(), (std::vector<long long>{100, 101, 102}));
    EXPECT_TRUE(shownIn(main, "itembuttonz2"));
    EXPECT_FALSE(shownIn(main, "itembuttonz1"));
    EXPECT_EQ(textOf(main, "null11"), "1");
    press(main->findUI("itembuttonz2"), TEventType_TouchBegan);
    EXPECT_EQ(ids(), (std::vector<long long>{103, 104, 105}));
    EXPECT_EQ(textOf(main, "null11"), "2");
    EXPECT_TRUE(shownIn(main, "itembuttonz1"));
    press(main->findUI("itembuttonz2"), TEventType_TouchBegan);
    EXPECT_EQ(ids(), std::vector<long long>{106});
    EXPECT_EQ(window->page(), 3);
    EXPECT_FALSE(shownIn(main, "itembuttonz2"));
    press(main->findUI("itembuttonz1"), TEventType_TouchBegan);
    EXPECT_EQ(ids(), (std::vector<long long>{103, 104, 105}));
    // Exactly one page: no page box, number or buttons.
    slaves(SlaveSystemInfo_Rescue, players(3));
    for (const char* w : {"itembuttonz1", "itembuttonz2", "null11", "InputBox1"})
        EXPECT_FALSE(shownIn(main, w)) << w;
}

TEST_F(SlaveWindowTest, FeatureButtonsFollowTheHerosStatus) {
    struct Case {
        int status;
        // The order matches names[] below, since both are read with the same index.
        std::vector<bool> shown;  // kugong0, jiejiu, hudong, fankang, qiujiu
    };
    const Case cases[] = {{2, {true, true, false, false, false}},
                          {1, {true, true, true, false, false}},
                          {3, {true, true, true, true, true}},
                          {4, {true, true, true, true, true}},
                          {0, {false, false, false, false, false}}};
    const char* names[] = {"kugong0", "jiejiu", "hudong", "fankang", "qiujiu"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        heroRecord(c.status);
        // The empty list after each new record makes the window draw its buttons for the changed
        // status.
        slaves(SlaveSystemInfo_MyCoolies, {});
        for (int i = 0; i < 5; ++i) EXPECT_EQ(shownIn(window->mainPanel(), names[i]), c.shown[i]) << names[i];
        // The revolt and help counts stand beside their buttons and go with them.
        EXPECT_EQ(shownIn(window->mainPanel(), "fankangnumber"), c.shown[3]);
        EXPECT_EQ(shownIn(window->mainPanel(), "qiujiununmber"), c.shown[4]);
    }
}

TEST_F(SlaveWindowTest, InteractionShowsTheMasterWhileHeldAndTheCooliesOtherwise) {
    heroRecord(SlaveSystemHeroStatus_Coolie);
    masters(SlaveSystemInfo_Revolt, {player(500)});
    // Both lists are now stored, so the hero's status has to decide which of them the page shows.
    slaves(SlaveSystemInfo_Interact, {player(600), player(601)});
    // The held hero sees its master on the interaction page.
    window->UpdateUI(SlaveSystemInfo_Interact);
    EXPECT_EQ(ids(), std::vector<long long>{500});
    // The last row is read because rows removed by an earlier refresh may still stand at the
    // front.
    UI* panel = window->rows().back()->GetMainUI();
    EXPECT_FALSE(shownIn(panel, "button32"));
    // The same button serves both roles, and its tag says which action a press means. A held hero
    // pleads with the master; a master pacifies a coolie.
    EXPECT_EQ(panel->findUI("button31")->getTag(), SlaveSystemListBtn_Please);
    heroRecord(SlaveSystemHeroStatus_Master);
    slaves(SlaveSystemInfo_Interact, {player(600), player(601)});
    EXPECT_EQ(ids(), (std::vector<long long>{600, 601}));
    panel = window->rows().back()->GetMainUI();
    EXPECT_TRUE(shownIn(panel, "button32"));
    EXPECT_EQ(panel->findUI("button31")->getTag(), SlaveSystemListBtn_Pacify);
}

TEST_F(SlaveWindowTest, RevoltAndGuildListsAreRefusedBeforeAnythingIsSent) {
    connect();
    heroRecord(SlaveSystemHeroStatus_Coolie);
    slaves(SlaveSystemInfo_MyCoolies, {});
    UI* main = window->mainPanel();
    press(main->findUI("fankang"), TEventType_TouchBegan);
    // No master list has arrived yet at this point. The later presses, made after the list, get
    // past this refusal.
    EXPECT_EQ(tips(), std::vector<std::string>{"T2403"});
    // Without a guild the rescue and help lists ask to join one.
    for (const char* button : {"jiejiu", "qiujiu"}) {
        press(main->findUI(button), TEventType_TouchBegan);
        EXPECT_EQ(boxText(), "T2402");
        // Closed before the next button, so that boxText() reads that button's own box and not
        // this one.
        MessageBoxUI::deleteAllBox();
    }
    // Forbidden maps and the escort refuse the revolt.
    masters(SlaveSystemInfo_Revolt, {player(500)});
    struct Case {
        int mapId, mapType;
        const char* tip;
    };
    // The first three rows vary the map id at type 1. The last uses the ordinary map 5 with type
    // 2, so its refusal comes from the type alone.
    const Case cases[] = {{39, 1, "T2472"}, {505, 1, "T2472"}, {600, 1, "T2472"}, {5, 2, "T2472"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapId);
        map->setMapID(c.mapId);
        map->setMapType(c.mapType);
        clearTips();
        press(main->findUI("fankang"), TEventType_TouchBegan);
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
    }
    // Checked before the allowed press below, so both counts cover the refused presses alone.
    EXPECT_TRUE(sentOf(pk::U2GS_HeroActive::kId).empty());
    EXPECT_EQ(sentOf(pk::U2GS_GetSlaveSystemData::kId).size(), 0u);
    map->setMapID(5);
    map->setMapType(1);
    press(main->findUI("fankang"), TEventType_TouchBegan);
    const auto revolt = sentOf(pk::U2GS_HeroActive::kId, 1);
    ASSERT_EQ(revolt.size(), 1u);
    // The revolt goes out with target id 0, although the master 500 is known. The action follows
    // the eight bytes of the id.
    EXPECT_EQ(readLE<int64_t>(revolt[0].body, 0), 0);
    EXPECT_EQ(readLE<int8_t>(revolt[0].body, 8), SlaveSystemInfo_Revolt);
}

TEST_F(SlaveWindowTest, NearbyTabListsPlayersAboveTheLevelFloor) {
    hero->setLevel(60);
    struct Who {
        long long id;
        int level;
    };
    // Kept: above 23 and above 60 - 20.
    const Who near[] = {{2001, 41}, {2002, 40}, {2003, 30}, {2004, 70}, {2005, 20}};
    // With the hero at 60 the floor is 40 and a player has to be above it: 41 stays and 40 goes.
    // There is no upper limit, so 70 stays too.
    for (const Who& w : near) testsupport::addTestPlayer(registry, w.id, 0)->setLevel(w.level);
    heroRecord(SlaveSystemHeroStatus_Free);
    // The scan writes into the same stored list that the server's lists use, so the window draws
    // it by the same path.
    window->CatchAllPlayer();
    const auto& list = CSlaveSystemProtocol::instance()->GetSlaveData();
    EXPECT_EQ(list.listType, SlaveSystemInfo_Nearby);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"nearby", "nearby", "nobody"}));
    // The third row is a placeholder and reports id 0.
    EXPECT_EQ(ids(), (std::vector<long long>{2001, 2004, 0}));
    // Nobody above the floor: three placeholders.
    hero->setLevel(90);
    // The floor is now 90 - 20 = 70, and the player at 70 is not above it.
    window->CatchAllPlayer();
    EXPECT_EQ(kinds(), (std::vector<std::string>{"nobody", "nobody", "nobody"}));
}

TEST_F(SlaveWindowTest, RowsWaitInTurnThenSlideInToRest) {
    heroRecord(SlaveSystemHeroStatus_Free);
    slaves(SlaveSystemInfo_MyCoolies, {});
    ASSERT_TRUE(window->isShown());
    ASSERT_EQ(window->rows().size(), 3u);
    const int height = window->listArea()->getHeight();
    for (int i = 0; i < 3; ++i) {
        UI* panel = window->rows()[i]->GetMainUI();
        EXPECT_FLOAT_EQ(panel->getPositionX(), -435.f);
        // Rows are stacked downwards in steps of 140 below a margin of 15. In an area 435 high
        // they stand at 280, 140 and 0.
        EXPECT_FLOAT_EQ(panel->getPositionY(), static_cast<float>(height - 15 - 140 * (i + 1)));
    }
    // 0.2 s exactly: nobody moves yet.
    window->Update(0.1f);
    window->Update(0.1f);
    EXPECT_FLOAT_EQ(window->rows()[0]->GetMainUI()->getPositionX(), -435.f);
    window->Update(0.1f);
    // The first frame past the wait moves the row by 40, from -435 to -395, while the second row
    // is still waiting its turn.
    EXPECT_FLOAT_EQ(window->rows()[0]->GetMainUI()->getPositionX(), -395.f);
    EXPECT_FLOAT_EQ(window->rows()[1]->GetMainUI()->getPositionX(), -435.f);
    // Two seconds are enough for the last row to wait its turn and cover the 440 from -435 to 5.
    run(2.f);
    for (CUIMoveAnim* row : window->rows()) {
        EXPECT_EQ(row->state(), SlaveSystemAnimState_Shown);
        EXPECT_FLOAT_EQ(row->GetMainUI()->getPositionX(), 5.f);
    }
    // A refresh removes the shown rows at once.
    slaves(SlaveSystemInfo_MyCoolies, players(1));
    run(0.05f);
    // The short run lets an Update drop the removed rows. Without it the old and new rows could
    // both be counted.
    EXPECT_EQ(window->rows().size(), 3u);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"coolie", "free", "free"}));
}

// The window lives in a function-local static and its rows hold no widget reference, so only
// the leak checker sees whether they go with it at exit.
TEST_F(SlaveWindowTest, RowsGoWithTheWindowAtExit) {
    // Without a leak checker the child would exit with 0 whether or not the rows were freed, so
    // the test is skipped.
    if (!testsupport::leakCheckAtExit()) GTEST_SKIP() << testsupport::kNoLeakCheck;
    testsupport::useFreshChild();
    // The statement runs in a child process, so its exit does not end the test run. Code 2 means
    // that the rows were not built, two coolies and one free place; _exit leaves at once without
    // running static destructors, which keeps that case apart from a leak.
    EXPECT_EXIT(
        {
            heroRecord(SlaveSystemHeroStatus_Master);
            slaves(SlaveSystemInfo_MyCoolies, players(2));
            if (window->rows().size() != 3) _exit(2);
            testsupport::exitAndCheckLeaks();
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(SlaveWindowTest, CoolieRowBoxesFindTheirRowAgainOrSendNothing) {
    connect();
    heroRecord(SlaveSystemHeroStatus_Master, 0, 5);
    auto coolie = player(300);
    coolie.servedSeconds = 3600;
    slaves(SlaveSystemInfo_MyCoolies, {coolie, player(301)});
    UI* release = window->coolieRow(300)->GetMainUI()->findUI("itembuttonz1");
    click(release);
    EXPECT_EQ(boxText(), "T2439");
    // The list comes again while the box is open: the row it asked about is gone.
    slaves(SlaveSystemInfo_MyCoolies, {player(301)});
    answer(enMSG_Yes);
    // The answer was yes, yet nothing may go out: the box looks its row up again by player id and
    // finds none.
    EXPECT_TRUE(sentOf(pk::U2GS_ShameSlave::kId).empty());
    // The refresh kept the player: the answer goes to the new row.
    slaves(SlaveSystemInfo_MyCoolies, {coolie, player(301)});
    click(window->coolieRow(300)->GetMainUI()->findUI("itembuttonz3"));
    EXPECT_EQ(boxText(), "T2400 10");
    // The coolie moves from the first row to the second, so the box must find it by its id and not
    // by its position.
    slaves(SlaveSystemInfo_MyCoolies, {player(302), coolie});
    answer(enMSG_Yes);
    const auto paid = sentOf(pk::U2GS_ShameSlave::kId, 1);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(readLE<int64_t>(paid[0].body, 0), 300);
    EXPECT_EQ(readLE<int8_t>(paid[0].body, 8), 1);
    // The action is the one whose box was open, though the row that opened it has been replaced
    // since.
    EXPECT_EQ(readLE<int8_t>(paid[0].body, 9), SlaveSystemListBtn_PayHour);
}

TEST_F(SlaveWindowTest, CoolieRowPaymentsAndExtractionsCheckOnYes) {
    connect();
    heroRecord(SlaveSystemHeroStatus_Master, 5, 5);
    auto coolie = player(300);
    // One second short of a day of 86400 seconds. What is left counts as a started hour, so
    // hoursLeft() is 1.
    coolie.servedSeconds = 86399;
    slaves(SlaveSystemInfo_MyCoolies, {coolie});
    CSlaveCommonUI* row = window->coolieRow(300);
    EXPECT_EQ(row->hoursLeft(), 1);
    press(row->GetMainUI()->findUI("itembuttonz4"), TEventType_TouchBegan);
    EXPECT_EQ(boxText(), "T2442 10");
    // The day runs out before the answer.
    run(2.f);
    EXPECT_EQ(row->hoursLeft(), 0);
    answer(enMSG_Yes);
    // The box opened while an hour was left, so the refusal shows that the hours are counted again
    // when the answer comes.
    EXPECT_EQ(tips(), std::vector<std::string>{"T2376"});
    clearTips();
    click(row->GetMainUI()->findUI("itembuttonz2"));
    EXPECT_EQ(boxText(), "T2440");
    answer(enMSG_Yes);
    // Here too the box opens first and the check follows on yes, with nothing sent in either case.
    EXPECT_EQ(tips(), std::vector<std::string>{"T2445"});
    EXPECT_TRUE(sentOf(pk::U2GS_ShameSlave::kId).empty());
    // Two seconds on top of 86399 would pass the day, but the shown time stops at 24 hours.
    EXPECT_EQ(textOf(row->GetMainUI(), "time"), "24:00:00");
}

TEST_F(SlaveWindowTest, CountdownTextsOfBothTimerRows) {
    struct Case {
        int seconds;
        const char* interact;
        const char* served;
    };
    // 3725 is 3600 + 2 * 60 + 5, one hour, two minutes and five seconds. Hours are not cut at two
    // digits, as 360000 shows with 100. The interaction's text is green from zero down and red
    // while time remains, and a negative time reads as zero.
    const Case cases[] = {{0, "<C=0,255,0>00:00:00", "00:00:00"},
                          {1, "<C=255,0,0>00:00:01", "00:00:01"},
                          {-5, "<C=0,255,0>00:00:00", ""},
                          {3725, "<C=255,0,0>01:02:05", "01:02:05"},
                          {360000, "<C=255,0,0>100:00:00", "100:00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(CInteractUI::IntToTime(c.seconds), c.interact);
        // The served time is not tested for negative seconds; the empty string in that row just
        // fills the column.
        if (c.seconds >= 0) {
            EXPECT_EQ(CSlaveCommonUI::IntToTime(c.seconds), c.served);
        }
    }
}

TEST_F(SlaveWindowTest, CatchingAHeldPlayerAsksFirst) {
    connect();
    heroRecord(SlaveSystemHeroStatus_Free);
    // The second argument is the player's status. Status 3 makes the catch ask first, and status 1
    // lets it go out at once.
    slaves(SlaveSystemInfo_Candidates, {player(400, 1), player(401, 3)});
    UI* free = window->rows()[0]->GetMainUI();
    UI* held = window->rows()[1]->GetMainUI();
    press(held->findUI("zhuabu"), TEventType_TouchBegan);
    EXPECT_EQ(boxText(), "T2462");
    answer(enMSG_No);
    EXPECT_TRUE(sentOf(pk::U2GS_HeroActive::kId).empty());
    // The target is stored on the press, before the answer, and stays after a no.
    EXPECT_EQ(gSlaveSystemTargetID, 401);
    press(free->findUI("zhuabu"), TEventType_TouchBegan);
    const auto sent = sentOf(pk::U2GS_HeroActive::kId, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(readLE<int64_t>(sent[0].body, 0), 400);
    EXPECT_EQ(readLE<int8_t>(sent[0].body, 8), SlaveSystemInfo_Catch);
    // The name is kept beside the id, because the result tips take it from this global.
    EXPECT_EQ(gSlaveTargetName, "P400");
    // A dead hero is refused.
    hero->setStateFlag(hero->getStateFlag() | ActorState_Dead);
    clearTips();
    press(free->findUI("zhuabu"), TEventType_TouchBegan);
    // The same button on the same row worked a moment ago, so the refusal comes from the hero's
    // state alone.
    EXPECT_EQ(tips(), std::vector<std::string>{"T2458"});
}

// The nearby catch asks only the map's ban: a dead or escorting hero still sends it, while the
// catch rows of the other lists also refuse on a banned map.
TEST_F(SlaveWindowTest, TheNearbyCatchHeedsOnlyTheMapsBan) {
    // The prohibit column reads the other way round from its name: map 6 with 0 is the banned one
    // and map 5 with 1 allows the catch, as the cases below show.
    writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
        "columns": ["id", "type", "name", "MapScn", "prohibit"],
        "rows": [[5, 1, "Field", 1, 1], [6, 1, "Square", 1, 0]]}]})");
    ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
    connect();
    heroRecord(SlaveSystemHeroStatus_Free);
    testsupport::addTestPlayer(registry, 2001, 0)->setLevel(50);
    window->CatchAllPlayer();
    ASSERT_EQ(kinds(), (std::vector<std::string>{"nearby", "nobody", "nobody"}));
    UI* nearby = window->rows()[0]->GetMainUI();
    // The hero stays dead through both cases, so the request sent on map 5 proves that death is
    // not checked here.
    hero->setStateFlag(hero->getStateFlag() | ActorState_Dead);
    struct Case {
        int mapId;
        std::vector<std::string> tips;
        size_t sent;
    };
    // An empty tip list goes with the one request that is sent. Both cases press the same row, so
    // the map id is the one thing that changes.
    const Case cases[] = {{6, {"T559"}, 0}, {5, {}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapId);
        map->setMapID(c.mapId);
        clearTips();
        press(nearby->findUI("zhuabu"), TEventType_TouchBegan);
        EXPECT_EQ(tips(), c.tips);
    }
    const auto sent = sentOf(pk::U2GS_HeroActive::kId, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(readLE<int64_t>(sent[0].body, 0), 2001);
    EXPECT_EQ(readLE<int8_t>(sent[0].body, 8), SlaveSystemInfo_Catch);
    EXPECT_EQ(gSlaveSystemTargetID, 2001);

    // A living hero on the banned map: the candidates' catch refuses with the ban's text.
    hero->setStateFlag(hero->getStateFlag() & ~ActorState_Dead);
    // The hero is alive again by now, because a dead one would be refused with T2458 and hide the
    // answer about the map.
    map->setMapID(6);
    slaves(SlaveSystemInfo_Candidates, {player(400)});
    clearTips();
    UI* candidate = nullptr;
    // Rows of the nearby list can still be here, marked as removed, because no Update ran since
    // the refresh. Their panels must not be used, so the search looks at the state before the
    // kind.
    for (CUIMoveAnim* row : window->rows())
        if (row->state() != SlaveSystemAnimState_Removed && rowKind(row) == "catch")
            candidate = row->GetMainUI();
    ASSERT_NE(candidate, nullptr);
    press(candidate->findUI("zhuabu"), TEventType_TouchBegan);
    EXPECT_EQ(tips(), std::vector<std::string>{"T559"});
    // Still the one request from the nearby catch: the candidates' press added none.
    EXPECT_EQ(sentOf(pk::U2GS_HeroActive::kId).size(), 1u);
    MapSettingCfg::instance()->init("");
}

}  // namespace

namespace {

class SlaveExtractTest : public slavetest::SlaveTest {};

TEST_F(SlaveExtractTest, AnExtractionResultReachesTheRowOfItsPlayerOnly) {
    heroRecord(SlaveSystemHeroStatus_Master);
    slaves(SlaveSystemInfo_MyCoolies, {slavetest::player(300), slavetest::player(301)});
    // The result message sets no player, so this id decides which row receives it.
    gSlaveSystemTargetID = 300;
    pk::GS2U_ShameSlaveResult m{};
    m.action = SlaveSystemListBtn_Extract;
    m.exp = 77;
    m.servedSeconds = 10;
    pk::OnGS2U_ShameSlaveResult(&m);
    EXPECT_EQ(slavetest::textOf(window->coolieRow(300)->GetMainUI(), "exp"), "77");
    // The served time from the message replaces the row's own clock.
    EXPECT_FLOAT_EQ(window->coolieRow(300)->serveTime(), 10.f);
    EXPECT_EQ(slavetest::textOf(window->coolieRow(301)->GetMainUI(), "exp"), "0");
    // A refresh before the next frame leaves the removed rows in the list: their panels are
    // gone and the result must not reach them.
    slaves(SlaveSystemInfo_MyCoolies, {slavetest::player(301)});
    m.exp = 88;
    // The target is still 300, whose row has been removed but not yet dropped from the list. The
    // lookup has to pass over it.
    pk::OnGS2U_ShameSlaveResult(&m);
    // This frame drops the removed rows, and after it the lookup for 300 finds nothing.
    window->Update(0.025f);
    EXPECT_EQ(window->coolieRow(300), nullptr);
    // The tip comes with both results, also with the second one, which had no row to update.
    EXPECT_EQ(tips(), (std::vector<std::string>{"T2399", "T2399"}));
}

}  // namespace
