// The treasure hunts: slot states on the hunt clock, the page, the choose-team window and the
// result window, from the records the server sends to the requests the client makes.
#include <cstdio>

#include "UI/UI/UIScrollView.h"
#include "engine/FileUtils.h"
#include "zorachieve/ZorHuntEnv.h"

using zorhunttest::ZorHuntTest;

namespace {

// Builds one entry of a hunt record. Kind 1 becomes a fight row in the result window and kind 2
// the summary row. Time is in seconds, result 0 draws the win mark and -1 the lose mark, and the
// fixed 40 comes out as "40%". Items are appended as given, so an id may repeat across entries.
pk::GS2U_TreasureInfo fight(int time, int monster, int result, int grade, int yueli,
                            std::vector<std::pair<int, int>> items = {}, int kind = 1) {
    pk::GS2U_TreasureInfo e;
    e.eventType = static_cast<int8_t>(kind);
    e.fightResult = static_cast<int8_t>(result);
    e.eventTime = time;
    e.monsterId = static_cast<int16_t>(monster);
    e.shownValue = 40;
    e.outcome = static_cast<int8_t>(grade);
    e.yueli = yueli;
    for (auto [id, count] : items) {
        pk::itemInfo i;
        i.itemDataId = id;
        i.count = static_cast<int16_t>(count);
        e.rewards.push_back(i);
    }
    return e;
}

// A summary entry brings 5 yueli of its own, which the summary row's total counts along with the
// fights.
pk::GS2U_TreasureInfo summary(std::vector<std::pair<int, int>> items = {}) {
    return fight(0, 0, 0, 1, 5, std::move(items), 2);
}

// Start and end are seconds on the hunt clock, so callers that compare them with the present build
// them from huntNow(). The wide arguments are narrowed to the message's field widths, which the
// small ids and times used here fit.
pk::GS2U_TreasureInfoList hunt(int map, int team, long long start, long long end, int state,
                               std::vector<pk::GS2U_TreasureInfo> entries = {}) {
    pk::GS2U_TreasureInfoList r;
    r.team = static_cast<int8_t>(team);
    r.mapId = static_cast<int16_t>(map);
    r.startTime = static_cast<int32_t>(start);
    r.endTime = static_cast<int32_t>(end);
    r.state = static_cast<int8_t>(state);
    r.entries = std::move(entries);
    return r;
}

}  // namespace

TEST_F(ZorHuntTest, SlotStatesFollowTheRecordAndTheHuntClock) {
    const long long now = 5000;
    pk::GS2U_TreasureInfoList r = hunt(301, 1, 0, 0, 0);
    // State 2 is idle and state 1 finished whatever the end time says. States 0 and 3 are decided
    // by the clock, and the end second itself already counts as finished: end == now gives
    // Finished, now + 1 still Exploring.
    const struct {
        int state;
        long long end;
        zorhunt::SlotState expect;
    } cases[] = {{2, now + 100, zorhunt::SlotState::Idle},     {0, now + 1, zorhunt::SlotState::Exploring},
                 {0, now, zorhunt::SlotState::Finished},       {1, now + 900, zorhunt::SlotState::Finished},
                 {3, now + 60, zorhunt::SlotState::Exploring}, {3, now - 1, zorhunt::SlotState::Finished}};
    for (const auto& c : cases) {
        r.state = static_cast<int8_t>(c.state);
        r.endTime = static_cast<int32_t>(c.end);
        EXPECT_EQ(zorhunt::slotState(&r, now), c.expect) << c.state << " " << c.end - now;
    }
    // A slot without a record is passed as null and counts as idle.
    EXPECT_EQ(zorhunt::slotState(nullptr, now), zorhunt::SlotState::Idle);
    // The hunt clock runs 28800 seconds, eight hours, ahead of the server time. A record built
    // from the plain server time would look hours older than it is.
    EXPECT_EQ(zorhunt::huntNow(), kServerNow + 28800);
}

TEST_F(ZorHuntTest, DurationsShowHoursAndMinutes) {
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {{0, "0h0m"}, {59, "0h0m"}, {3599, "0h59m"}, {5400, "1h30m"}, {7200, "2h0m"}, {-5, "0h0m"}};
    // Seconds are cut off, not rounded: 3599 is 59 minutes and 59 seconds and shows "0h59m". A
    // negative span, as from an end already past, shows as zero.
    for (const auto& c : cases) EXPECT_EQ(zorhunt::duration(c.seconds), c.text) << c.seconds;
}

TEST_F(ZorHuntTest, ThePageDrawsEachSlotByItsHunt) {
    openWindow();
    CZORDiscovery* page = CZORDiscovery::instance();
    ASSERT_TRUE(page->isLoaded());
    UI* root = page->getPage();
    const long long now = zorhunt::huntNow();
    // Map 301 runs 1 h 30 min more; map 302 is done.
    pk::GS2U_teamTreasureList all;
    // Both records carry state 0, so only the clock tells them apart: 302 ended one second ago and
    // draws as finished, 301 has 5400 seconds left.
    all.hunts = {hunt(301, 1, now - 60, now + 5400, 0), hunt(302, 2, now - 7200, now - 1, 0)};
    CDiscoveryResult::instance()->setDiscoveryResult(&all);
    // The expectations below read what this update draws from the stored records.
    page->update();
    EXPECT_EQ(textOf(root, "energy"), "60");
    EXPECT_TRUE(shown(root, "bxtansuo1"));
    EXPECT_FALSE(shown(root, "bxend1"));
    EXPECT_EQ(textOf(root, "mode1"), "1h30m");
    EXPECT_TRUE(shown(root, "bxend2"));
    // A finished hunt shows a pool text in place of the countdown, and slot 3, which has no
    // record, shows nothing.
    EXPECT_EQ(textOf(root, "mode2"), "T3176");
    EXPECT_EQ(textOf(root, "mode3"), "");
    // Level 20 is below slot 2's 30: its cover, which blocks nothing.
    EXPECT_FALSE(shown(root, "weikaifan1"));
    EXPECT_TRUE(shown(root, "weikaifan2"));
    // Slot 1 selected: running, so only give up.
    EXPECT_TRUE(shown(root, "choose1"));
    EXPECT_EQ(textOf(root, "name"), "Pine Woods");
    EXPECT_EQ(textOf(root, "combat"), "power 500");
    EXPECT_EQ(textOf(root, "time"), "1h0m");
    EXPECT_EQ(textOf(root, "condition"), "level 10");
    EXPECT_TRUE(shown(root, "button_32"));
    EXPECT_FALSE(shown(root, "button_31"));
    // Slot 2 is finished, so selecting it swaps the give-up button 32 for button 33, the one that
    // opens the result.
    press(root->findUI("m_shanlinpomiao2"));
    EXPECT_EQ(page->getSelectDiscoveryID(), 2);
    EXPECT_TRUE(shown(root, "choose2"));
    EXPECT_FALSE(shown(root, "choose1"));
    EXPECT_TRUE(shown(root, "button_33"));
    EXPECT_FALSE(shown(root, "button_32"));
    // A slot whose map has no map row keeps the panel and the selection as they were.
    press(root->findUI("m_shanlinpomiao3"));
    EXPECT_EQ(page->getSelectDiscoveryID(), 2);
    EXPECT_EQ(textOf(root, "name"), "Old Mine");
    // Nothing ticks: a minute later the countdown moves only with the next update.
    m_now += 60;
    EXPECT_EQ(textOf(root, "mode1"), "1h30m");
    page->update();
    EXPECT_EQ(textOf(root, "mode1"), "1h29m");
}

TEST_F(ZorHuntTest, GivingUpAsksFirstAndSendsTheSelectedMap) {
    connect();
    openWindow();
    CZORDiscovery* page = CZORDiscovery::instance();
    ASSERT_TRUE(page->isLoaded());
    // With selection 0 there is no map to give up, so the press must end in a tip.
    page->setSelectDiscoveryID(0);
    // Tips left from opening the window are cleared first, because the whole list is compared
    // below.
    MessageTips::instance()->unInit();
    press(page->getPage()->findUI("button_32"));
    EXPECT_EQ(tips(), std::vector<std::string>{"T3175"});
    page->setSelectDiscoveryID(2);
    press(page->getPage()->findUI("button_32"));
    UI* box = nullptr;
    // The box is looked up by the start of its name, so whatever follows "MessageBoxUI" does not
    // matter. Hidden boxes are passed over, since one may still be registered.
    for (const auto& [name, ui] : UIManager::Instance()->GetUIMap())
        if (name.rfind("MessageBoxUI", 0) == 0 && ui && ui->isVisible()) box = ui;
    ASSERT_NE(box, nullptr);
    // The request must wait for the answer: nothing goes out while the question is open.
    EXPECT_TRUE(framesOf(1611, 0).empty());
    press(box->findUI("YES"));
    const auto sent = framesOf(1611, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The body names the map, 302, and not the slot number 2 that was selected.
    EXPECT_EQ(zorhunttest::field(sent[0].body, 0, 2), 302);
}

TEST_F(ZorHuntTest, ChoosingATeamStepsTheCountAndStartsTheHunt) {
    connect();
    // No teams known yet: no power to show.
    CZORTeam::object().unInit();
    CChooseZORTeam* w = CChooseZORTeam::instance();
    ASSERT_TRUE(w->isLoaded());
    w->show(true, 1);
    UI* root = w->getRoot();
    for (const char* name : {"combat1", "combat2", "combat3"}) EXPECT_EQ(textOf(root, name), "") << name;
    // The roster hands all three teams; team 2 has no member and so no power.
    roster({{11, 1, 1}, {12, 2, 1}, {13, 0, 3}, {14, 0, 0}});
    EXPECT_EQ(textOf(root, "name"), "Pine Woods");
    EXPECT_EQ(textOf(root, "combat"), "500");
    EXPECT_EQ(textOf(root, "energy2"), "60");
    // Team 1 has 100 + 120 from its members and 50 + 7 from two complete combinations, which makes
    // 277. Team 3 has only companion 13 with 40.
    EXPECT_EQ(textOf(root, "combat1"), "277");
    EXPECT_EQ(textOf(root, "combat2"), "0");
    EXPECT_EQ(textOf(root, "combat3"), "40");
    EXPECT_FALSE(shown(root, "smtbwk2"));
    EXPECT_TRUE(shown(root, "smtbwk3"));
    // The count starts at 1 and stops at 5, so the fifth press repeats "5".
    for (const char* expect : {"2", "3", "4", "5", "5"}) {
        press(root->findUI("Add"));
        EXPECT_EQ(textOf(root, "times1"), expect);
    }
    // Two steps down from 5 leave 3. Energy and time follow the count: three runs of the one hour
    // that map 301 takes make "3h0m".
    for (int i = 0; i < 2; ++i) press(root->findUI("Reduce"));
    EXPECT_EQ(textOf(root, "times1"), "3");
    EXPECT_EQ(textOf(root, "energy1"), "30");
    EXPECT_EQ(textOf(root, "usetime"), "3h0m");
    // A team behind its lock can be chosen all the same.
    press(root->findUI("null3"));
    EXPECT_TRUE(shown(root, "teamSelect3"));
    EXPECT_FALSE(shown(root, "teamSelect1"));
    // Starting sends one request and closes the window at once, without waiting for a reply.
    press(root->findUI("button1"));
    const auto sent = framesOf(1597, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(zorhunttest::field(sent[0].body, 0, 1), 3);    // team number
    EXPECT_EQ(zorhunttest::field(sent[0].body, 1, 2), 301);  // map
    EXPECT_EQ(zorhunttest::field(sent[0].body, 3, 1), 3);    // count
    EXPECT_FALSE(root->isVisible());
    // Reopening for another map: the count is back at 1, the team stays.
    w->show(true, 2);
    EXPECT_EQ(textOf(root, "times1"), "1");
    EXPECT_TRUE(shown(root, "teamSelect3"));
    // 1 is the lowest count, so Reduce has no effect here.
    press(root->findUI("Reduce"));
    EXPECT_EQ(textOf(root, "times1"), "1");
}

TEST_F(ZorHuntTest, StartingWithoutAnExplorationRowSendsNothing) {
    connect();
    CChooseZORTeam* w = CChooseZORTeam::instance();
    // No exploration row exists for id 7. The window still opens, but the start button must
    // neither send a request nor close it.
    w->show(true, 7);
    press(w->getRoot()->findUI("button1"));
    EXPECT_TRUE(w->getRoot()->isVisible());
    EXPECT_TRUE(framesOf(1597, 0).empty());
}

TEST_F(ZorHuntTest, TheResultWindowListsFightsAndTheSummaryUnderThem) {
    connect();
    // The record below names team 1, so its two members fill the first two team cells and the
    // third stays without an icon.
    CZORTeam::instance()->setPetTeamInfo({{1, {11, 12}}});
    CDiscoveryResult* result = CDiscoveryResult::instance();
    ASSERT_TRUE(result->isLoaded());
    const long long now = zorhunt::huntNow();
    // Started 1 h 30 min ago, lasts 2 h; three fights and the summary entry.
    pk::GS2U_TreasureInfoList record =
        hunt(301, 1, now - 5400, now + 1800, 0,
             {fight(3723, 501, 0, 1, 10, {{1001, 2}}), fight(4000, 502, -1, 0, 3, {{1001, 3}}),
              fight(4100, 501, 0, 2, 7, {{1000, 1}}), summary()});
    pk::GS2U_teamTreasureList all;
    all.hunts = {record};
    // The record is stored before the window opens, so the rows can be checked without a reply to
    // the request that show() sends.
    result->setDiscoveryResult(&all);
    result->show(true, 301);
    EXPECT_EQ(framesOf(1607, 1).size(), 1u);
    UI* root = result->getRoot();
    EXPECT_TRUE(root->isVisible());
    // This is the time since the start, 5400 seconds. The time left would read "0h30m".
    EXPECT_EQ(textOf(root, "time"), "1h30m");
    EXPECT_NE(root->findUI("team1")->findUI("icon"), nullptr);
    EXPECT_NE(root->findUI("team2")->findUI("icon"), nullptr);
    EXPECT_EQ(root->findUI("team3")->findUI("icon"), nullptr);
    // The record has four entries, but the summary is kept apart from the fight rows.
    ASSERT_EQ(result->fightRows().size(), 3u);
    ASSERT_NE(result->summaryRow(), nullptr);
    EXPECT_TRUE(shown(root, "button1"));
    EXPECT_FALSE(shown(root, "button2"));
    UI* first = result->fightRows()[0]->getUI();
    EXPECT_EQ(textOf(first, "time"), "1h2m");  // 3723 s: 01:02:03
    EXPECT_EQ(textOf(first, "null1"), "vs Boar");
    EXPECT_EQ(textOf(first, "proba"), "40%");
    EXPECT_EQ(textOf(first, "null2"), "T3145");
    EXPECT_TRUE(shown(first, "win"));
    EXPECT_FALSE(shown(first, "lose"));
    UI* lost = result->fightRows()[1]->getUI();
    EXPECT_TRUE(shown(lost, "lose"));
    // On a lost fight the yueli widget is hidden, yet its text is still filled in. Visibility and
    // text are therefore checked separately.
    EXPECT_FALSE(shown(lost, "yueli"));
    EXPECT_EQ(textOf(lost, "yueli"), "3");
    // Rows stacked from the top with 2-pixel gaps, the summary right under the last.
    auto* list = dynamic_cast<UIScrollView*>(root->findUI("null1"));
    ASSERT_NE(list, nullptr);
    const float h = static_cast<float>(first->getHeight());
    // Positions are bottom edges counted upwards, so row i stands at list height - h - i * (h +
    // 2). With a list of 400 and rows of 100 that gives 300, 198 and 96. The summary goes directly
    // below the last row, without the gap of 2.
    EXPECT_EQ(first->getPositionY(), list->getHeight() - h);
    EXPECT_EQ(result->fightRows()[2]->getUI()->getPositionY(), list->getHeight() - 2 * (h + 2) - h);
    UI* sum = result->summaryRow()->getUI();
    EXPECT_EQ(sum->getPositionY(), result->fightRows()[2]->getUI()->getPositionY() - sum->getHeight());
    // The total takes in every entry, the lost fight and the summary included: 10 + 3 + 7 + 5 =
    // 25. The time next to it is the full length of the hunt, end minus start.
    EXPECT_EQ(textOf(sum, "yueli"), "25");
    EXPECT_EQ(textOf(sum, "time"), "2h0m");
    EXPECT_EQ(textOf(sum, "null5"), "T3145");
    // Collect: the map goes to the server and the window closes.
    press(root->findUI("button1"));
    const auto sent = framesOf(1602, 2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(zorhunttest::field(sent[0].body, 0, 2), 301);
    EXPECT_FALSE(root->isVisible());
}

TEST_F(ZorHuntTest, ASummaryAloneShowsTheCloseButton) {
    CDiscoveryResult* result = CDiscoveryResult::instance();
    pk::GS2U_TreasureInfoList record = hunt(302, 2, 0, 7200, 1, {summary()});
    result->updateDiscoveryResult(&record);
    result->show(true, 302);
    EXPECT_TRUE(result->fightRows().empty());
    ASSERT_NE(result->summaryRow(), nullptr);
    UI* sum = result->summaryRow()->getUI();
    // With no fight row to hang under, the summary is placed below y = 0 and not below the list's
    // top: a row 120 high stands at -120.
    EXPECT_EQ(sum->getPositionY(), -sum->getHeight());
    EXPECT_TRUE(shown(result->getRoot(), "button2"));
    EXPECT_FALSE(shown(result->getRoot(), "button1"));
    // No team record for team 2: the team cells are empty.
    EXPECT_EQ(result->getRoot()->findUI("team1")->findUI("icon"), nullptr);
}

TEST_F(ZorHuntTest, RewardsMergeByItemIdInAscendingOrder) {
    // Item 1001 comes in two fights, 2 + 3 = 5, and the last fight names its items out of order.
    // Both the adding up and the sorting are thus needed for the expected list. The summary has no
    // items and adds nothing.
    pk::GS2U_TreasureInfoList record =
        hunt(301, 1, 0, 1, 1,
             {fight(1, 501, 0, 0, 1, {{1001, 2}}), fight(2, 501, 0, 0, 1, {{1001, 3}, {1004, 1}}),
              fight(3, 501, 0, 0, 1, {{1000, 1}, {1003, 2}, {1002, 1}}), summary()});
    const auto merged = CDiscoveryResult::mergedRewards(record);
    EXPECT_EQ(merged,
              (std::vector<std::pair<int, int>>{{1000, 1}, {1001, 5}, {1002, 1}, {1003, 2}, {1004, 1}}));
}

TEST_F(ZorHuntTest, HuntRecordsReplaceOnlyTheirMapAndRedrawTheShownOne) {
    openWindow();
    CDiscoveryResult* result = CDiscoveryResult::instance();
    const long long now = zorhunt::huntNow();
    // One fight gives the window one row, the number that the steps below compare against.
    pk::GS2U_TreasureInfoList a = hunt(301, 1, now - 60, now + 600, 0, {fight(1, 501, 0, 0, 1)});
    result->updateDiscoveryResult(&a);
    result->show(true, 301);
    ASSERT_EQ(result->fightRows().size(), 1u);
    // A list without map 301 keeps its record.
    pk::GS2U_teamTreasureList other;
    other.hunts = {hunt(302, 2, now, now + 60, 0)};
    // The list names only map 302. Records are merged by map, so the one for 301 must still be
    // found.
    result->setDiscoveryResult(&other);
    ASSERT_NE(result->getMapDiscoveryResult(301), nullptr);
    // 1600 for map 302 rebuilds the window of map 301 and redraws the page with 302's state.
    pk::GS2U_TreasureInfoList b = hunt(302, 2, now - 7200, now - 1, 1);
    result->updateDiscoveryResult(&b);
    EXPECT_EQ(result->getMapID(), 301);
    EXPECT_EQ(result->fightRows().size(), 1u);
    // No page update is called here: storing the record has to redraw the page by itself.
    EXPECT_TRUE(shown(CZORDiscovery::instance()->getPage(), "bxend2"));
    // A record for the map whose window is open redraws it.
    a.entries.push_back(fight(2, 502, -1, 0, 1));
    // Two rows show that the redraw replaces the old ones. Adding the record's two entries to the
    // row already there would give three.
    result->updateDiscoveryResult(&a);
    EXPECT_EQ(result->fightRows().size(), 2u);
}

TEST_F(ZorHuntTest, ThePageOpensTheResultWindowAndTheChooseWindowForTheSelectedSlot) {
    connect();
    openWindow();
    CZORDiscovery* page = CZORDiscovery::instance();
    ASSERT_TRUE(page->isLoaded());
    const long long now = zorhunt::huntNow();
    // State 1 makes the slot finished, which is what brings up button 33 after slot 2 is selected.
    pk::GS2U_TreasureInfoList done = hunt(302, 1, now - 100, now - 1, 1, {fight(1, 501, 0, 0, 1)});
    CDiscoveryResult::instance()->updateDiscoveryResult(&done);
    page->selectMap(2);
    press(page->getPage()->findUI("button_33"));
    EXPECT_TRUE(CDiscoveryResult::instance()->getRoot()->isVisible());
    EXPECT_EQ(CDiscoveryResult::instance()->getMapID(), 302);
    const auto asked = framesOf(1607, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(zorhunttest::field(asked[0].body, 0, 2), 302);
    // An idle slot's start button opens the team choice for it.
    page->selectMap(1);
    press(page->getPage()->findUI("button_31"));
    EXPECT_TRUE(CChooseZORTeam::instance()->getRoot()->isVisible());
    EXPECT_EQ(CChooseZORTeam::instance()->getDiscoveryID(), 1);
    // The team button opens the team window.
    press(page->getPage()->findUI("main_pet11"));
    EXPECT_TRUE(CZORTeam::instance()->getRoot()->isVisible());
}

namespace {

// A window whose layout is missing stays unbuilt, and the next access under the callers' name
// looks for the layout again.
TEST_F(ZorHuntTest, AMissingLayoutIsLookedForAgainAtTheNextAccess) {
    // One window for each case. The lambdas capture nothing, so they convert to plain function
    // pointers. Teardown goes through object(), while the access uses Instace(), the call that is
    // expected to look for the layout.
    struct Case {
        const char* layout;
        void (*unInit)();
        UI* (*access)();
    };
    const Case cases[] = {
        {"ZOR_Tb_team1.ui", [] { CZORTeam::object().unInit(); },
         [] { return CZORTeam::Instace()->getRoot(); }},
        {"ZOR_Tb_choose.ui", [] { CChooseZORTeam::object().unInit(); },
         [] { return CChooseZORTeam::Instace()->getRoot(); }},
        {"ZOR_Tb_account.ui", [] { CDiscoveryResult::object().unInit(); },
         [] { return CDiscoveryResult::Instace()->getRoot(); }},
    };
    for (const Case& c : cases) {
        // Names the layout in a failure message, as the same expectations run for three windows.
        SCOPED_TRACE(c.layout);
        c.unInit();
        // The root is also taken out of the manager, so that the access has to go back to the
        // layout file and cannot pick up the window built earlier.
        manager().removeUI(c.layout);
        manager().dropRemovedRoot(c.layout);
        const std::string layout = m_dir.path() + "/UI/" + c.layout;
        const std::string aside = layout + ".aside";
        ASSERT_EQ(std::rename(layout.c_str(), aside.c_str()), 0);
        // The file is moved with std::rename, past FileUtils, so FileUtils is told about the path
        // by hand after each of the two moves.
        eng::FileUtils::noteFileWritten(layout);
        EXPECT_EQ(c.access(), nullptr);
        ASSERT_EQ(std::rename(aside.c_str(), layout.c_str()), 0);
        eng::FileUtils::noteFileWritten(layout);
        // The failed access before must not be remembered: with the file back in place, the same
        // call builds the window.
        EXPECT_NE(c.access(), nullptr);
    }
}

}  // namespace
