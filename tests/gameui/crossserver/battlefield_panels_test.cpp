// The battlefield's ranking, score, teammates, kill banner and result panels as the server's
// messages fill them, and the event tips.
#include <gtest/gtest.h>

#include "CrossServerEnv.h"
#include "common/base/StringUtil.h"
#include "engine/Director.h"

namespace {

using namespace crosstest;
using gameuitest::click;
using gameuitest::plainTips;
using gameuitest::shownIn;
using gameuitest::textOf;

// Each test hands a panel a message, mostly through its pk::On... handler as the network would,
// and then reads the widgets by name from the panel's root. Where time matters the test calls
// update() itself with chosen steps, so no result depends on the real clock.
class BattlefieldPanelsTest : public CrossTest {};

// The four messages go to the same panel one after another, so a later case also has to put out
// marks an earlier one lit: side two drops from 4 marks to 1 between the first and the second
// case.
TEST_F(BattlefieldPanelsTest, ScoreShowsBothSidesAndOneMarkPerCount) {
    CCrossServerScore* score = CCrossServerScore::instance();
    UI* root = score->getRoot();
    ASSERT_NE(root, nullptr);
    struct Case {
        int first, second;
    };
    // The last case lies outside the four marks on both sides: -3 must light none and 9 must light
    // all four, without reaching for a fifth widget.
    for (const Case c : {Case{0, 4}, Case{2, 1}, Case{4, 0}, Case{-3, 9}}) {
        pk::GS2U_CrossWarPointInfo m{};
        // The four numbers all differ, so two swapped fields cannot pass unnoticed.
        m.enemyScore = 310;
        m.ownScore = 275;
        m.enemyKills = 9;
        m.ownKills = 12;
        m.marks1 = static_cast<int8_t>(c.first);
        m.marks2 = static_cast<int8_t>(c.second);
        m.timeLeft = 75;
        pk::OnGS2U_CrossWarPointInfo(&m);
        for (int n = 1; n <= 4; ++n) {
            // Mark n is lit when n - 1 is below the count. For a count of 2, marks 1 and 2 show (0
            // and 1 are below 2) and mark 3 does not.
            EXPECT_EQ(shownIn(root, "shangtiao1" + std::to_string(n)), n - 1 < c.first)
                << c.first << " " << n;
            EXPECT_EQ(shownIn(root, "shangtiao2" + std::to_string(n)), n - 1 < c.second)
                << c.second << " " << n;
        }
    }
    // Every case sent the same scores and kills, so one look after the last message is enough.
    EXPECT_EQ(textOf(root, "DFdefen"), "310");
    EXPECT_EQ(textOf(root, "ZJdefen"), "275");
    EXPECT_EQ(textOf(root, "DFsharenNum"), "9");
    EXPECT_EQ(textOf(root, "ZJsharenNum"), "12");
}

TEST_F(BattlefieldPanelsTest, TheScoreClockCountsDownInMinutesAndSecondsAndStopsAtZero) {
    CCrossServerScore* score = CCrossServerScore::instance();
    pk::GS2U_CrossWarPointInfo m{};
    m.timeLeft = 75;
    score->updateScore(&m);
    // A step of 0 takes nothing off the clock, so the text must still read the full 75 seconds as
    // 1:15.
    score->update(0.f);
    EXPECT_EQ(textOf(score->getRoot(), "Time"), "T3287 1:15");
    // 75 - 15.5 leaves 59.5 seconds, shown as 0:59: the fraction is dropped, not rounded up to
    // 1:00.
    score->update(15.5f);
    EXPECT_EQ(textOf(score->getRoot(), "Time"), "T3287 0:59");
    // This step is longer than the time left, and one more follows, so the clock must stop at 0
    // and stay there instead of running negative.
    score->update(100.f);
    score->update(0.5f);
    EXPECT_EQ(score->timeLeft(), 0.f);
    EXPECT_EQ(textOf(score->getRoot(), "Time"), "T3287 0:00");
}

// The hero comes first in the list and takes no slot, so Ash lands in slot 1 and Birch in slot 2.
// Cedar is a third teammate for whom no slot is left.
TEST_F(BattlefieldPanelsTest, TeammatesSkipTheHeroFillTwoSlotsAndDrawTheLifeBar) {
    CCrossServerTeam* team = CCrossServerTeam::instance();
    UI* root = team->getRoot();
    ASSERT_NE(root, nullptr);
    pk::GS2U_CrossTeamMemberInfo m;
    auto member = [](long long id, const char* name, int level, int hp, int state) {
        pk::crossTeamMemberInfo t{};
        t.memberId = id;
        t.name = name;
        t.job = 1;
        t.sex = 1;
        t.level = static_cast<int8_t>(level);
        t.hpPercent = static_cast<int8_t>(hp);
        t.state = static_cast<int8_t>(state);
        return t;
    };
    // Ash and Birch both have 10 percent life and differ in state, 0 against 1, so only the state
    // can explain their different bars. The first entry uses the hero's real actor id, because
    // that id is what marks it as his own.
    m.members = {member(hero->getActorID(), "Hero", 85, 100, 1), member(21, "Ash", 70, 10, 0),
                 member(22, "Birch", 71, 10, 1), member(23, "Cedar", 72, 50, 1)};
    pk::OnGS2U_CrossTeamMemberInfo(&m);
    EXPECT_EQ(textOf(root, "name1"), "Ash");
    EXPECT_EQ(textOf(root, "Level1"), "70");
    EXPECT_EQ(textOf(root, "name2"), "Birch");
    EXPECT_EQ(textOf(root, "Level2"), "71");
    const int frame = root->findUI("PlayerHPnull1")->getWidth();
    // A state of 0 or less draws the full bar whatever the life; otherwise the share of it.
    EXPECT_EQ(root->findUI("Main_PlayerHP1")->getWidth(), frame);
    // The product is taken before the whole-number division: a frame of 125 gives 1250 / 100 = 12,
    // while dividing 10 by 100 first would give 0.
    EXPECT_EQ(root->findUI("Main_PlayerHP2")->getWidth(),
              root->findUI("PlayerHPnull2")->getWidth() * 10 / 100);
}

TEST_F(BattlefieldPanelsTest, WithoutAHeroTheTeammatesStayAsTheyWere) {
    CCrossServerTeam* team = CCrossServerTeam::instance();
    pk::GS2U_CrossTeamMemberInfo m;
    pk::crossTeamMemberInfo t{};
    t.memberId = 30;
    t.name = "Dove";
    m.members = {t};
    // Takes the hero out of the world. Dove would otherwise fill slot 1, so the empty name below
    // shows that the message was ignored.
    registry.onGameStateLeave();
    pk::OnGS2U_CrossTeamMemberInfo(&m);
    EXPECT_EQ(textOf(team->getRoot(), "name1"), "");
}

// The sides are compared by their total points, and side one needs strictly more to stand first.
// The second message arrives while the first result is still on screen and must replace it.
TEST_F(BattlefieldPanelsTest, TheResultPutsTheHigherSideFirstAndADrawCountsForSideTwo) {
    CCrossServerResult* result = CCrossServerResult::instance();
    UI* root = result->getRoot();
    ASSERT_NE(root, nullptr);
    auto fighter = [](const char* name, int points, int side) {
        pk::crossWarInfo p{};
        p.name = name;
        p.level = 60;
        p.points = points;
        p.side = side;
        return p;
    };
    pk::GS2U_CrossWarInfo won;
    // Side 1 totals 200 + 150 + 100 + 50 = 500 and side 2 totals 100 + 300 = 400, so side 1 leads
    // although the best single score of the two, 300, is on side 2. X is listed with side 2, but
    // his 999 must not count for it: 1399 would put that side first.
    won.players = {fighter("B1", 100, 2), fighter("A1", 200, 1), fighter("A2", 150, 1), fighter("A3", 100, 1),
                   fighter("A4", 50, 1),  fighter("X", 999, 3),  fighter("B2", 300, 2)};
    pk::OnGS2U_CrossWarInfo(&won);
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(textOf(root, "name11"), "A1");
    EXPECT_EQ(textOf(root, "name12"), "A2");
    EXPECT_EQ(textOf(root, "name13"), "A3");
    EXPECT_EQ(textOf(root, "JF11"), "200");
    // The other group takes side 2 and the side outside 1 and 2, in arrival order.
    EXPECT_EQ(textOf(root, "name21"), "B1");
    EXPECT_EQ(textOf(root, "name22"), "X");
    // B2 comes last in the group though his 300 beats B1's 100, so the rows are not sorted by
    // points.
    EXPECT_EQ(textOf(root, "name23"), "B2");
    EXPECT_TRUE(shownIn(root, "Kfzc_Jssl1"));
    EXPECT_FALSE(shownIn(root, "Kfzc_Jssb2"));

    pk::GS2U_CrossWarInfo draw;
    // 300 against 300: side 1 is not ahead, so side 2 takes the first group and the two marks
    // checked below change over.
    draw.players = {fighter("C1", 300, 1), fighter("D1", 300, 2)};
    pk::OnGS2U_CrossWarInfo(&draw);
    EXPECT_EQ(textOf(root, "name11"), "D1");
    EXPECT_EQ(textOf(root, "name21"), "C1");
    EXPECT_FALSE(shownIn(root, "Kfzc_Jssl1"));
    EXPECT_TRUE(shownIn(root, "Kfzc_Jssb2"));
}

TEST_F(BattlefieldPanelsTest, TheResultCountsDownTenSecondsAndItsButtonLeavesOnce) {
    // The connection must stand before the click, since the leave request is looked for among the
    // frames the test server received.
    connect();
    CCrossServerResult* result = CCrossServerResult::instance();
    // No players are needed: an empty result starts the countdown as well.
    pk::GS2U_CrossWarInfo m;
    result->updateResult(&m);
    // Ten seconds less a half leaves 9.5, shown as 9.
    result->update(0.5f);
    EXPECT_EQ(textOf(result->getRoot(), "LKdaojishi"), "T3301 9");
    // Runs well past the end. Once the time is used up the countdown text is empty, not a 0.
    result->update(20.f);
    result->update(0.1f);
    EXPECT_EQ(textOf(result->getRoot(), "LKdaojishi"), "");
    EXPECT_TRUE(result->getRoot()->isVisible());  // reaching 0 does not leave
    click(result->getRoot()->findUI("Button_lk1"));
    EXPECT_FALSE(result->getRoot()->isVisible());
    // Exactly one request in all: the click sent it, and the countdown running out added none of
    // its own.
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1634).size(), 1u);
}

// The banner's x is the window width times the share of the three seconds still left. On a window
// 960 wide it starts at 960 and stands at 640 after one second.
TEST_F(BattlefieldPanelsTest, TheKillBannerSlidesFromTheRightForThreeSecondsAndRestarts) {
    CCrossServerKill* kill = CCrossServerKill::instance();
    UI* root = kill->getRoot();
    ASSERT_NE(root, nullptr);
    pk::GS2U_CrossCoutiKill m;
    m.name = "Ash is unstoppable";
    m.killType = 5;
    pk::OnGS2U_CrossCoutiKill(&m);
    EXPECT_EQ(textOf(root, "null1"), "Ash is unstoppable");
    // Asked from the director, so the expected positions follow whatever window size the fixture
    // uses.
    const float width = eng::Director::getInstance()->getWinSize().width;
    kill->update(0.f);
    EXPECT_TRUE(root->isVisible());
    EXPECT_NEAR(root->getPositionX(), width, 1.f);
    kill->update(1.f);
    EXPECT_NEAR(root->getPositionX(), width * 2.f / 3.f, 1.f);
    pk::OnGS2U_CrossCoutiKill(&m);  // a new streak starts again at the right edge
    // Without the restart the banner would still stand at two thirds of the width here.
    kill->update(0.f);
    EXPECT_NEAR(root->getPositionX(), width, 1.f);
    // Uses up all three seconds. The zero step after it gives the panel one more update before it
    // has to be hidden.
    kill->update(3.f);
    kill->update(0.f);
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(kill->timeLeft(), 0.f);
}

TEST_F(BattlefieldPanelsTest, TheRankingListsEveryEntryWithItsServerNameAndEmptiesOnZero) {
    std::vector<pk::GameServerInfo> servers(1);
    // The list carries the server number as text, while a ranking line carries it as a number; "4"
    // has to match 4.
    servers[0].serverNo = "4";
    servers[0].serverName = "Northwatch";
    // The names must be known before the ranking message arrives, as the rows are checked right
    // after it.
    CCrossServerSystem::Instace()->updateServerList(servers);
    CCrossServerRankUI* ranking = CCrossServerRankUI::instance();
    ASSERT_NE(ranking->getRoot(), nullptr);
    pk::GS2U_Cross10SanRank m;
    for (int i = 0; i < 12; ++i) {
        pk::crossPlayerInfo p{};
        p.name = "P" + std::to_string(i);
        p.level = static_cast<int8_t>(50 + i);
        // Only the first line comes from the listed server 4. Server 9 is not in the list, so the
        // other rows must show an empty server name, not the number.
        p.serverId = i == 0 ? 4 : 9;
        p.points = 1000 - i;
        p.rank = i + 1;
        m.lines.push_back(p);
    }
    pk::OnGS2U_Cross10SanRank(&m);
    // Stops the test on a wrong count, since the checks below index the first two rows.
    ASSERT_EQ(ranking->rowCount(), 12u);
    UI* first = ranking->rows()[0]->getRoot();
    EXPECT_EQ(textOf(first, "Name"), "P0");
    EXPECT_EQ(textOf(first, "Level"), "50");
    EXPECT_EQ(textOf(first, "QF"), "Northwatch");
    EXPECT_EQ(textOf(first, "JF"), "1000");
    EXPECT_EQ(textOf(first, "PM"), "1");
    EXPECT_EQ(textOf(ranking->rows()[1]->getRoot(), "QF"), "");
    // Rows stand one under the other, the first at the top of the list.
    EXPECT_GT(first->getPositionY(), ranking->rows()[1]->getRoot()->getPositionY());

    // An empty ranking is still a new ranking: the twelve rows of the last one must go instead of
    // staying on screen.
    pk::GS2U_Cross10SanRank none;
    pk::OnGS2U_Cross10SanRank(&none);
    EXPECT_EQ(ranking->rowCount(), 0u);
    EXPECT_EQ(first->getParent(), nullptr);
}

// Chosen player names are shown as typed, never read as markup: the ranking rows, the teammates,
// the kill banner and the result.
TEST_F(BattlefieldPanelsTest, ChosenNamesInTheBattlefieldPanelsAreShownAsTyped) {
    const std::string name = "<C=255,0,0>Ash";
    const std::string shown = StringUtil::escapeRichText(name);
    // Guards the test itself: if escaping left the name unchanged, the checks below would pass for
    // a panel that shows it raw.
    ASSERT_NE(shown, name);
    CCrossServerRankUI* ranking = CCrossServerRankUI::instance();
    pk::GS2U_Cross10SanRank lines;
    pk::crossPlayerInfo p{};
    p.name = name;
    p.rank = 1;
    lines.lines.push_back(p);
    pk::OnGS2U_Cross10SanRank(&lines);
    ASSERT_EQ(ranking->rowCount(), 1u);
    EXPECT_EQ(textOf(ranking->rows()[0]->getRoot(), "Name"), shown);

    pk::GS2U_CrossTeamMemberInfo team;
    pk::crossTeamMemberInfo mate{};
    // Any id but the hero's will do; his own entry would be skipped and slot 1 would stay empty.
    mate.memberId = 21;
    mate.name = name;
    team.members = {mate};
    pk::OnGS2U_CrossTeamMemberInfo(&team);
    EXPECT_EQ(textOf(CCrossServerTeam::instance()->getRoot(), "name1"), shown);

    pk::GS2U_CrossCoutiKill kill;
    kill.name = name;
    kill.killType = 5;
    pk::OnGS2U_CrossCoutiKill(&kill);
    EXPECT_EQ(textOf(CCrossServerKill::instance()->getRoot(), "null1"), shown);

    pk::GS2U_CrossWarInfo war;
    pk::crossWarInfo fighter{};
    fighter.name = name;
    // Points above 0 are needed: 10 against 0 puts side 1 first, so the name appears in name11.
    // With 0 points the draw would go to side 2.
    fighter.points = 10;
    fighter.side = 1;
    war.players = {fighter};
    pk::OnGS2U_CrossWarInfo(&war);
    EXPECT_EQ(textOf(CCrossServerResult::instance()->getRoot(), "name11"), shown);
}

// The second argument of show() picks the title. The second call comes while the window is open,
// so the title must change without closing it first.
TEST_F(BattlefieldPanelsTest, TheRankingTitleNamesItsForm) {
    CCrossServerRankUI* ranking = CCrossServerRankUI::instance();
    ranking->show(true, 1);
    EXPECT_EQ(textOf(ranking->getRoot(), "NameGrid11"), "T3290");
    ranking->show(true, 0);
    EXPECT_EQ(textOf(ranking->getRoot(), "NameGrid11"), "T3289");
    click(ranking->getRoot()->findUI("CloseButton1"));
    EXPECT_FALSE(ranking->isShow());
}

TEST_F(BattlefieldPanelsTest, EventCodesShowTheirTipsAndOthersNothing) {
    // The text numbers do not follow the codes by a fixed step (-4 gives 3312, -5 gives 3318), so
    // each pair is listed. The codes 3 and -10 lie just beyond the two ends and show nothing.
    const std::pair<int, const char*> cases[] = {{2, "T3306"},  {1, "T3307"},  {0, "T3308"},  {-1, "T3309"},
                                                 {-4, "T3312"}, {-5, "T3318"}, {-6, "T3320"}, {-7, "T3393"},
                                                 {-8, "T3394"}, {-9, "T2916"}, {3, nullptr},  {-10, nullptr}};
    for (const auto& [code, text] : cases) {
        // Tips pile up across messages; without this the count of one would fail from the second
        // case on.
        gameuitest::clearTips();
        pk::GS2U_CrossWarTips m{};
        m.type = code;
        pk::OnGS2U_CrossWarTips(&m);
        const auto tips = plainTips();
        if (text) {
            ASSERT_EQ(tips.size(), 1u) << code;
            EXPECT_EQ(tips[0], text) << code;
        } else {
            EXPECT_TRUE(tips.empty()) << code;
        }
    }
}

TEST_F(BattlefieldPanelsTest, ThePointTipFillsItsPoolFormatWithoutTrustingIt) {
    pk::GS2U_CrossPointXy m{};
    m.x = 120;
    m.y = 45;
    pk::OnGS2U_CrossPointXy(&m);
    ASSERT_EQ(plainTips().size(), 1u);
    // This pool text has no placeholders, so the coordinates are added after it.
    EXPECT_EQ(plainTips()[0], "T3313 120,45");
    // A pool text asking for strings and a write gets the numbers as they are.
    useTextPool(3600, [](int n) { return n == 3313 ? std::string("%s at %s%n") : "T" + std::to_string(n); });
    gameuitest::clearTips();
    pk::OnGS2U_CrossPointXy(&m);
    ASSERT_EQ(plainTips().size(), 1u);
    // The two %s take 120 and 45 in order and %n adds nothing. Handed to printf as it stands, the
    // format would treat the numbers as addresses.
    EXPECT_EQ(plainTips()[0], "120 at 45");
}

}  // namespace
