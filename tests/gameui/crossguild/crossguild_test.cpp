// The cross-server guild war: the window's war teams, agenda, rewards and champion, and the
// war map's score countdown, resource holders with the collect check, kills and end screen.

#include <gtest/gtest.h>

#include "BaseModule/Navigation/GatherState.h"
#include "PanelEnv.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/ActiVariant.h"
#include "common/CrossServerCfg.h"
#include "common/MonsterCfg.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/CrossGuild/CrossGuildPanels.h"
#include "gameui/IconRemindPage.h"
#include "support/TestHero.h"
#include "support/WorldStep.h"

namespace {

// Entry n reads "T<n>", so an expectation names the text number a panel looked up instead of its
// wording. Entry 3287 also carries a minutes and padded seconds format, which the score countdown
// fills: 125 seconds read "T3287 2:05".
std::string poolText(int n) {
    if (n == 3287) return "T3287 %d:%02d";
    return "T" + std::to_string(n);
}

// The team number decides which row a guild joins and 0 keeps it off the page. The highlight picks
// the style number of the name: the tests see 3 for 0 and 25 for 1.
pk::guildCrossRecord guild(const std::string& name, int team, int points, int highlight = 0) {
    pk::guildCrossRecord r;
    r.guildName = name;
    r.group = team;
    r.points = points;
    r.highlight = highlight;
    return r;
}

// The winner is a side, not a name: 1 marks the first guild, 2 the second and 0 neither.
pk::guildCrossMatchInfo match(const std::string& a, const std::string& b, int winner) {
    pk::guildCrossMatchInfo m;
    m.firstGuildName = a;
    m.secondGuildName = b;
    m.winner = winner;
    return m;
}

// The tests fill a server message by hand and pass it straight to its pk::OnGS2U_ handler, then
// read the panel's widgets by name. The panels are singletons that outlive a test, so TearDown has
// to release whatever a test built. Tests that look at what the client sends must call connect()
// first.
class CrossGuildTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(3600, poolText);
        // The two rewards stand in reverse order, ID 2 before ID 1. The rewards test expects
        // "First" in row 0, so the rows must follow the ID and not the place in the table.
        writeGroup(R"({"group": "guildkuafu", "tables": [{"name": "guildkuafu",
            "columns": ["ID", "rank", "item1", "num1", "item2", "num2", "item3", "num3"],
            "rows": [[2, "Second", 0, 0, 0, 0, 0, 0], [1, "First", 0, 0, 0, 0, 0, 0]]}]})");
        ASSERT_TRUE(CGuildkuafuCfg::instance()->init("guildkuafu"));
        // Objects 701 to 706 have a name here and 707 has none. The resource test relies on that
        // gap for a slot whose name stays empty.
        writeGroup(R"({"group": "object", "tables": [{"name": "object",
            "columns": ["id", "name", "type", "animation", "icon"],
            "rows": [[701, "North Flag", 1, 0, 0], [702, "East Flag", 1, 0, 0], [703, "Mill", 1, 0, 0],
                     [704, "Well", 1, 0, 0], [705, "Tower", 1, 0, 0], [706, "Gate", 1, 0, 0]]}]})");
        ASSERT_TRUE(ObjectCfg::instance()->init("object"));
        // The activity variables are shared by the whole process. Without this a bit set by
        // another test, such as bit 16 of variable 19, would decide which reward button is shown.
        CActiVariant::instance().Uninitialize();
        // The window is fetched last, when the texts and both tables are loaded, so anything it
        // reads while it is built is already there.
        window = CCrossGuildUI::instance();
    }
    void TearDown() override {
        // existing() gives null for a panel that was not built, while instance() would build one
        // just to release it.
        for (auto* p : {CCrossGuildUI::existing()})
            if (p) p->unInit();
        if (auto* p = CCrossGuildScore::existing()) p->unInit();
        if (auto* p = CCrossGuildResourse::existing()) p->unInit();
        if (auto* p = CCrossGuildKill::existing()) p->unInit();
        if (auto* p = CCrossGuildEnd::existing()) p->unInit();
        // The panels are released before the hero and the texts go, so both are still in place
        // while the panels shut down.
        registry.onGameStateLeave();
        CActiVariant::instance().Uninitialize();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The list goes through the message handler and not straight to the window, so the tests also
    // cover the way from the message to the page.
    void teams(const std::vector<pk::guildCrossRecord>& records) {
        pk::GS2U_CrossGuildTeam m;
        m.guilds = records;
        pk::OnGS2U_CrossGuildTeam(&m);
    }
    void matches(const std::vector<pk::guildCrossMatchInfo>& list, int stage) {
        pk::GS2U_sendTodayMatch m;
        m.matches = list;
        m.stage = stage;
        pk::OnGS2U_sendTodayMatch(&m);
    }
    // The registry enterTestHero puts the hero into. Tests that need no hero leave it empty.
    ActorManager registry;
    // Not owned by the fixture: TearDown releases the window through existing(). After the
    // interface is torn down the window must be fetched again with instance().
    CCrossGuildUI* window = nullptr;
};

TEST_F(CrossGuildTest, WarTeamsGroupByNumberAndShowFourGuilds) {
    // Seven guilds under three numbers: 0 is left out, 1 has one guild and 2 has five, which makes
    // two rows. In team 2 the order is A, C, D, E, F. F has the most points with 60 but comes
    // fifth, so slot 4 holds E with 50: points do not sort the slots.
    teams({guild("A", 2, 10), guild("Zero", 0, 99), guild("<C=9,9,9>B", 1, 20, 1), guild("C", 2, 30),
           guild("D", 2, 40), guild("E", 2, 50), guild("F", 2, 60)});
    ASSERT_EQ(window->getTeamItems().size(), 2u);
    // Ascending number: team 1 first; team 2 shows its first four guilds in message order.
    UI* first = window->getTeamItems()[0]->getWidget();
    UI* second = window->getTeamItems()[1]->getWidget();
    EXPECT_EQ(text(first, "NameGrid11"), "T3420");
    // A guild's chosen name is shown as typed inside the row's style.
    EXPECT_EQ(text(first, "name1"), "<O=25>" + StringUtil::escapeRichText("<C=9,9,9>B") + "</O>");
    // A came with highlight 0 and gets style 3, while B above came with 1 and gets style 25.
    EXPECT_EQ(text(second, "name1"), "<O=3>A</O>");
    EXPECT_EQ(text(second, "jifen4"), "<O=3>50</O>");
    EXPECT_EQ(text(second, "null2"), "<O=3>T879</O>");
    // Two columns: the second team sits beside the first.
    EXPECT_GT(second->getPosition().x, first->getPosition().x);
    EXPECT_EQ(second->getPosition().y, first->getPosition().y);
    // The same teams refresh in place; a new team waits for a rebuild.
    teams({guild("B2", 1, 21), guild("New", 3, 5)});
    // Team 1 finds its row and is refilled, while team 3 has none and adds none, so the count
    // stays at two.
    ASSERT_EQ(window->getTeamItems().size(), 2u);
    EXPECT_EQ(text(window->getTeamItems()[0]->getWidget(), "name1"), "<O=3>B2</O>");
    // Only number 0: the page empties and drops its rows; the next message builds anew.
    teams({guild("Zero", 0, 1)});
    // Emptying the page is what lets new teams in: a test that wants another set of rows must send
    // such a message first, as the 80 team case below does again.
    EXPECT_TRUE(window->getTeamItems().empty());
    teams({guild("A", 4, 1), guild("B", 5, 1), guild("C", 6, 1)});
    EXPECT_EQ(window->getTeamItems().size(), 3u);
    // However many war teams come, each gets its row once the rows are built anew.
    teams({guild("Zero", 0, 1)});
    std::vector<pk::guildCrossRecord> many;
    // Each guild has a team number of its own, so 80 guilds make 80 rows. Numbers start at 1 and
    // rows at 0, which puts team 80 in row 79.
    for (int n = 1; n <= 80; ++n) many.push_back(guild("G" + std::to_string(n), n, n));
    teams(many);
    ASSERT_EQ(window->getTeamItems().size(), 80u);
    EXPECT_EQ(text(window->getTeamItems()[79]->getWidget(), "name1"), "<O=3>G80</O>");
}

TEST_F(CrossGuildTest, AgendaShowsTheStageAndTheWinners) {
    UI* page = window->getPage(2);
    // The stage line does not depend on the matches: stage 3 is written even though the list is
    // empty.
    matches({}, 3);
    EXPECT_EQ(text(page, "null1"), "T3406");
    EXPECT_TRUE(window->getAgendaItems().empty());
    matches({match("A", "B", 1), match("C", "D", 2), match("E", "F", 0)}, 1);
    EXPECT_EQ(text(page, "null1"), "T3411");
    ASSERT_EQ(window->getAgendaItems().size(), 3u);
    // The winner's side gets its mark: 1 shows the first, 2 the second, and 0 leaves both hidden.
    const struct {
        int row;
        bool first, second;
    } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}};
    for (const auto& c : cases) {
        UI* w = window->getAgendaItems()[c.row]->getWidget();
        EXPECT_EQ(shown(w, "Kfzc_Jssl1"), c.first) << c.row;
        EXPECT_EQ(shown(w, "Kfzc_Jssl2"), c.second) << c.row;
    }
    EXPECT_EQ(text(window->getAgendaItems()[1]->getWidget(), "guild2"), "D");
    // The same count refills the same rows; a stage outside 1..5 keeps the text.
    const CGuildAgendaItem* kept = window->getAgendaItems()[0];
    matches({match("G", "H", 2), match("C", "D", 2), match("E", "F", 0)}, 9);
    // Comparing pointers shows that the row object itself was reused; equal texts would not prove
    // that.
    EXPECT_EQ(window->getAgendaItems()[0], kept);
    EXPECT_EQ(text(kept->getWidget(), "guild1"), "G");
    EXPECT_EQ(text(page, "null1"), "T3411");
    // Going from three matches to one changes the count, so here the number of rows must shrink
    // with the list.
    matches({match("A", "B", 1)}, 5);
    EXPECT_EQ(window->getAgendaItems().size(), 1u);
    EXPECT_EQ(text(page, "null1"), "T3407");
    // A long agenda keeps every match.
    std::vector<pk::guildCrossMatchInfo> day;
    // The names carry the index, so finding "A79" in the last row shows that nothing was cut off
    // or moved.
    for (int j = 0; j < 80; ++j) day.push_back(match("A" + std::to_string(j), "B", 1));
    matches(day, 5);
    ASSERT_EQ(window->getAgendaItems().size(), 80u);
    EXPECT_EQ(text(window->getAgendaItems()[79]->getWidget(), "guild1"), "A79");
}

TEST_F(CrossGuildTest, PagesSendTheirRequestsAndRewardsBuildOnce) {
    // The connection comes before the first press, because the page requests are counted from the
    // frames that reach m_server.
    connect();
    window->show(true);
    press(window->getRoot()->findUI("PageButton12"));
    // The second press leaves page 2 visible and page 1 hidden. One frame of each id is expected,
    // so neither press may send its request twice.
    press(window->getRoot()->findUI("PageButton13"));
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1677, 1).size(), 1u);
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1673, 1).size(), 1u);
    EXPECT_TRUE(window->getPage(2)->isVisible());
    EXPECT_FALSE(window->getPage(1)->isVisible());
    window->selectPage(3);
    ASSERT_EQ(window->getAwardItems().size(), 2u);
    EXPECT_EQ(text(window->getAwardItems()[0]->getWidget(), "null1"), "First");
    EXPECT_TRUE(shown(window->getPage(3), "button_31"));
    EXPECT_FALSE(shown(window->getPage(3), "button_311"));
    // Bit 16 of variable 19 swaps button_31 for button_311. The battlefield window reads other
    // bits of the same variable, so a change to its layout concerns both windows.
    CActiVariant::instance().setActVariant(19, 1 << 16);
    // Setting the variable does not call the window; selecting the page again makes it read the
    // bit. The count must stay at two, since a second visit may not append the rewards again.
    window->selectPage(3);
    EXPECT_EQ(window->getAwardItems().size(), 2u);
    EXPECT_FALSE(shown(window->getPage(3), "button_31"));
    EXPECT_TRUE(shown(window->getPage(3), "button_311"));
    // A page outside 0..3 hides them all.
    window->selectPage(4);
    for (int p = 0; p < 4; ++p) EXPECT_FALSE(window->getPage(p)->isVisible()) << p;
    press(window->getRoot()->findUI("CloseButton1"));
    EXPECT_FALSE(window->getRoot()->isVisible());
}

TEST_F(CrossGuildTest, ChampionAndInvitationAndTips) {
    pk::GS2U_CrossGuildChampion c;
    c.guildName = "Lions";
    c.serverId = 3;
    pk::OnGS2U_CrossGuildChampion(&c);
    EXPECT_EQ(window->getGuildChampion().guildName, "Lions");
    EXPECT_EQ(window->getGuildChampion().serverId, 3);
    // The icon page is shared too. It is released first, so that the icon found below can only
    // come from the join message, and again afterwards, because this fixture's TearDown does not
    // release it.
    CIconRemindPage::instance()->unInit();
    pk::GS2U_CrossGuildJoin join;
    pk::OnGS2U_CrossGuildJoin(&join);
    EXPECT_TRUE(CIconRemindPage::instance()->isHaveIcon(Icon_CrossGuildJoin));
    CIconRemindPage::instance()->unInit();
    // Codes 0 and 2 stay silent and the other three give one tip each. The tips are cleared per
    // case, so a leftover from the case before cannot satisfy the next one.
    const struct {
        int code;
        std::vector<std::string> tips;
    } cases[] = {{0, {}}, {2, {}}, {1, {"T3404"}}, {-3, {"T3405"}}, {-10, {"T3453"}}};
    for (const auto& t : cases) {
        clearTips();
        pk::GS2U_CrossGuildWarTips m;
        m.code = t.code;
        pk::OnGS2U_CrossGuildWarTips(&m);
        EXPECT_EQ(tips(), t.tips) << t.code;
    }
}

TEST_F(CrossGuildTest, ScoreBarCountsDownFromTheMessage) {
    CCrossGuildScore* score = CCrossGuildScore::instance();
    pk::GS2U_CrossGuildWarInfo m;
    m.firstGuildName = "Lions";
    m.firstGuildPoints = 12;
    m.secondGuildName = "Wolves";
    m.secondGuildPoints = 7;
    m.secondsLeft = 0;
    // A marker text: with 0 seconds left the update must not write the time, though names and
    // points are still filled in.
    score->getRoot()->SetSubValue("time", "before");
    pk::OnGS2U_CrossGuildWarInfo(&m);
    score->update(0.5f);
    EXPECT_EQ(text(score->getRoot(), "guild2"), "Wolves");
    EXPECT_EQ(text(score->getRoot(), "jifen1"), "12");
    EXPECT_EQ(text(score->getRoot(), "time"), "before");
    // Two half second steps bring 126 down to 125, which is 2 minutes and 5 seconds. The fractions
    // have to add up over the updates for this to come out.
    m.secondsLeft = 126;
    pk::OnGS2U_CrossGuildWarInfo(&m);
    score->update(0.5f);
    score->update(0.5f);
    EXPECT_EQ(text(score->getRoot(), "time"), "T3287 2:05");
}

TEST_F(CrossGuildTest, ResourceHoldersAndTheCollectCheck) {
    CCrossGuildResourse* res = CCrossGuildResourse::instance();
    // No hero: nothing may be collected.
    EXPECT_FALSE(res->canCollect(701));
    CHero* hero = testsupport::enterTestHero(registry, 40, 1);
    // Guild 77 is what makes object 701 the hero's own below; object 702 belongs to guild 5.
    hero->setGuildID(77);
    pk::GS2U_GuildFlagInfo m;
    pk::guildFlagInfo mine, theirs, later;
    mine.objectId = 701;
    mine.ownerGuildId = 77;
    mine.ownerGuildName = "Ours";
    theirs.objectId = 702;
    theirs.ownerGuildId = 5;
    theirs.ownerGuildName = "Theirs";
    // The report names object 702 twice, with a different owner name each time. The later entry
    // must win, both on the panel and in GuildPointState.
    later = theirs;
    later.ownerGuildName = "<Later>";  // a guild's name is its founder's typing
    m.flags = {mine, theirs, later};
    pk::OnGS2U_GuildFlagInfo(&m);
    UI* root = res->getRoot();
    // Slots count up from object 701: slot 0 is 701, slot 1 is 702 and slot 6 would be 707.
    EXPECT_EQ(text(root, "null0"), "North Flag");
    EXPECT_EQ(text(root, "ziyuan0"), "Ours");
    // The angle brackets are replaced by other characters, given as escaped bytes, so the name
    // cannot act as a markup tag. The replacement happens for display alone.
    EXPECT_EQ(text(root, "ziyuan1"),
              "\xE2\x80\xB9"
              "Later\xE2\x80\xBA");
    // Object 703 is absent from the report, so its slot shows the text for no holder.
    EXPECT_EQ(text(root, "ziyuan2"), "T3428");
    // Object 707 has no table row: its slot stays as it was.
    EXPECT_EQ(text(root, "null6"), "");
    clearTips();
    EXPECT_TRUE(res->canCollect(703));
    EXPECT_TRUE(tips().empty());
    // An object of another guild may be collected, like the free one, and one the hero's guild
    // holds may not. The tips are read after all three checks, so the single T3492 shows that the
    // first two gave none.
    EXPECT_TRUE(res->canCollect(702));
    EXPECT_FALSE(res->canCollect(701));
    EXPECT_EQ(tips(), std::vector<std::string>{"T3492"});
    // The gather action reads the holders the report left, in the game layer.
    const GuildPointState& points = GuildPointState::get();
    // The check stops the test here on null, before the next line reads through the pointer.
    ASSERT_NE(points.owner(702), nullptr);
    EXPECT_EQ(points.owner(702)->ownerGuildName, "<Later>");  // the model keeps the name as typed
    EXPECT_FALSE(points.canCollect(701));
    // The window's release keeps them; leaving the world forgets them.
    res->unInit();
    EXPECT_NE(points.owner(702), nullptr);
    // Runs the leave step registered under this name without a full exit from the world. The hero
    // keeps guild 77 afterwards, so 701 becomes collectable because its holder is forgotten.
    EXPECT_EQ(testsupport::runWorldStep(WorldPhase::Leave, "GuildPointState"), 1);
    EXPECT_EQ(points.owner(701), nullptr);
    EXPECT_EQ(points.owner(702), nullptr);
    EXPECT_TRUE(points.canCollect(701));
}

TEST_F(CrossGuildTest, KillsRebuildTheListAndTheEndShowsTheOutcome) {
    connect();
    CCrossGuildKill* kills = CCrossGuildKill::instance();
    pk::GS2U_CrossGuildKillInfo m;
    // The kill counts run 10, 9, 8, so the third row shows 8. The records are given no rank: the
    // "3" in that row comes from its place in the list.
    for (int i = 0; i < 3; ++i) {
        pk::kungFuMasterKillInfo k;
        k.playerName = "p" + std::to_string(i);
        k.killCount = 10 - i;
        m.ranking.push_back(k);
    }
    pk::OnGS2U_CrossGuildKillInfo(&m);
    ASSERT_EQ(kills->getItems().size(), 3u);
    EXPECT_EQ(text(kills->getItems()[2]->getWidget(), "rank"), "3");
    EXPECT_EQ(text(kills->getItems()[2]->getWidget(), "nummber"), "8");
    // Every record of a long ranking gets its row, numbered in message order.
    m.ranking.resize(150);
    // The resize adds 147 records with no name or kills filled in, and they still get rows.
    pk::OnGS2U_CrossGuildKillInfo(&m);
    ASSERT_EQ(kills->getItems().size(), 150u);
    EXPECT_EQ(text(kills->getItems()[149]->getWidget(), "rank"), "150");
    // An empty ranking clears the list; the old rows may not stay.
    m.ranking.clear();
    pk::OnGS2U_CrossGuildKillInfo(&m);
    EXPECT_TRUE(kills->getItems().empty());

    CCrossGuildEnd* end = CCrossGuildEnd::instance();
    // The panel does not care which side leads: 12:10 and 10:12 both show the won mark, and an
    // equal score of 10:10 shows the other one.
    const struct {
        int a, b;
        bool won;
    } cases[] = {{10, 10, false}, {12, 10, true}, {10, 12, true}};
    for (const auto& c : cases) {
        pk::GS2U_CrossGuildEndInfo e;
        e.firstGuildName = "Lions";
        e.firstGuildPoints = c.a;
        e.secondGuildName = "Wolves";
        e.secondGuildPoints = c.b;
        pk::OnGS2U_CrossGuildEndInfo(&e);
        EXPECT_TRUE(end->getRoot()->isVisible());
        EXPECT_EQ(shown(end->getRoot(), "Kfzc_Jssl1"), c.won) << c.a << ":" << c.b;
        EXPECT_EQ(shown(end->getRoot(), "Kfzc_Jssb2"), !c.won) << c.a << ":" << c.b;
    }
    // The button hides the panel and also sends frame 1634, the same id the melee's leave button
    // sends.
    press(end->getRoot()->findUI("Button_lk1"));
    EXPECT_FALSE(end->getRoot()->isVisible());
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1634, 1).size(), 1u);
}

// Chosen guild and player names are shown as typed, never read as markup: the agenda rows, the
// score bar, the kill ranking and the end panel.
TEST_F(CrossGuildTest, ChosenNamesInTheAgendaAndTheMapPanelsAreShownAsTyped) {
    const std::string first = "<C=9,9,9>Lions", second = "Wolves<O=3>";
    const std::string a = StringUtil::escapeRichText(first), b = StringUtil::escapeRichText(second);
    // If escaping left these names unchanged, the comparisons below would also pass for a panel
    // that shows raw names. These two checks rule that out.
    ASSERT_NE(a, first);
    ASSERT_NE(b, second);
    matches({match(first, second, 1)}, 1);
    ASSERT_EQ(window->getAgendaItems().size(), 1u);
    EXPECT_EQ(text(window->getAgendaItems()[0]->getWidget(), "guild1"), a);
    EXPECT_EQ(text(window->getAgendaItems()[0]->getWidget(), "guild2"), b);

    // Points and time are left unset, since just the names are looked at here.
    pk::GS2U_CrossGuildWarInfo war;
    war.firstGuildName = first;
    war.secondGuildName = second;
    pk::OnGS2U_CrossGuildWarInfo(&war);
    UI* score = CCrossGuildScore::instance()->getRoot();
    EXPECT_EQ(text(score, "guild1"), a);
    EXPECT_EQ(text(score, "guild2"), b);

    pk::GS2U_CrossGuildKillInfo kills;
    pk::kungFuMasterKillInfo k;
    k.playerName = first;
    k.killCount = 3;
    kills.ranking.push_back(k);
    pk::OnGS2U_CrossGuildKillInfo(&kills);
    ASSERT_EQ(CCrossGuildKill::instance()->getItems().size(), 1u);
    // This name stands alone, without the style tag that the team rows put around theirs.
    EXPECT_EQ(text(CCrossGuildKill::instance()->getItems()[0]->getWidget(), "name"), a);

    pk::GS2U_CrossGuildEndInfo end;
    end.firstGuildName = first;
    end.secondGuildName = second;
    pk::OnGS2U_CrossGuildEndInfo(&end);
    EXPECT_EQ(text(CCrossGuildEnd::instance()->getRoot(), "guild1"), a);
    EXPECT_EQ(text(CCrossGuildEnd::instance()->getRoot(), "guild2"), b);
}

TEST_F(CrossGuildTest, ATornDownInterfaceRebuildsTheWindow) {
    teams({guild("A", 1, 1)});
    ASSERT_EQ(window->getTeamItems().size(), 1u);
    // This takes the widgets away under the window, so the old pointer is not used again below.
    UIManager::Instance()->clear();
    // The old rows went with their root: the next access builds a fresh window.
    CCrossGuildUI* again = CCrossGuildUI::instance();
    EXPECT_TRUE(again->getTeamItems().empty());
    ASSERT_NE(again->getRoot(), nullptr);
    // The new window has no rows yet, so team 2 gets one at once, with no emptying message before
    // it.
    teams({guild("B", 2, 1)});
    EXPECT_EQ(again->getTeamItems().size(), 1u);
}

}  // namespace
