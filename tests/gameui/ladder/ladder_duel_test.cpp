// The ladder challenge and duel on the wire: the client's refusals, the server's verdicts, the
// start countdown after the ready reply, the duel's end with its countdown and leaving the duel
// map, and the way back to the hub.

#include <gtest/gtest.h>

#include <ctime>

#include "LadderEnv.h"
#include "game/Actor/PlayerEvents.h"
#include "game/Duel/DuelSides.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "support/TestHero.h"

namespace {

using laddertest::readLE;
using laddertest::target;

class LadderDuelTest : public laddertest::LadderTest {
protected:
    // The hub open on the ladder page with six targets, the hero's own entry among them.
    void openWithTargets() {
        hub->ShowMainUI();
        hub->SwithPage(2);
        targets({target(2001, 3), target(2002, 1), target(1, 9), target(2003, 5), target(2004, 2),
                 target(2005, 4)});
    }
    // The challenge button of row i (0-based, in the page's sorted order).
    void challenge(int row) {
        UI* button = ladder->pageRoot()->findUI("title_huangjintiaozhan" + std::to_string(row + 1));
        press(button, TEventType_TouchBegan);
    }
};

TEST_F(LadderDuelTest, ChallengeIsRefusedOnForbiddenMapsAndWithoutFights) {
    struct Case {
        int mapId, mapType, used, bought, locked;
        const char* tip;
    };
    const Case cases[] = {
        {39, 1, 0, 0, 0, "T1755"}, {505, 1, 0, 0, 0, "T1755"}, {600, 1, 0, 0, 0, "T1755"},
        {5, 2, 0, 0, 0, "T1755"},  {5, 1, 10, 0, 0, "T1734"},  {5, 1, 3, 0, 1, "T1733"},
    };
    connect();
    openWithTargets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapId);
        map->setMapID(c.mapId);
        map->setMapType(c.mapType);
        record(10, c.used, c.bought, 0, c.locked);
        clearTips();
        challenge(0);
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
        EXPECT_EQ(ladder->selectedTarget(), -1);
    }
    // An escort is the last check: on a forbidden map the map's refusal shows.
    ConvoySystem::Instance()->setConvoyFlag(true);
    for (const auto& [mapId, tip] : {std::pair{39, "T1755"}, std::pair{5, "T1753"}}) {
        map->setMapID(mapId);
        map->setMapType(1);
        record(10, 0, 0, 0, 0);
        clearTips();
        challenge(0);
        EXPECT_EQ(tips(), std::vector<std::string>{tip}) << mapId;
    }
    ConvoySystem::Instance()->setConvoyFlag(false);
    // The stand-up request goes out after every tap; no challenge did.
    EXPECT_EQ(settledOf(1216, 8).size(), 8u);
    EXPECT_TRUE(settledOf(2044).empty());
}

TEST_F(LadderDuelTest, ChallengeAfterABoughtFightSendsTheTargetsIdAndRank) {
    connect();
    openWithTargets();
    record(10, 10, 0, 0);
    challenge(1);
    EXPECT_TRUE(settledOf(2044).empty());
    pk::GS2U_LaddersAddFightCountResult bought{};
    bought.result = 0;
    pk::OnGS2U_LaddersAddFightCountResult(&bought);
    clearTips();
    challenge(1);
    const auto sent = settledOf(2044, 1);
    ASSERT_EQ(sent.size(), 1u);
    // Sorted by rank: 2002 (1), 2004 (2), ...; the hero's own entry comes last.
    EXPECT_EQ(readLE<int64_t>(sent[0].body, 0), 2004);
    EXPECT_EQ(readLE<int32_t>(sent[0].body, 8), 2);
    EXPECT_EQ(ladder->selectedTarget(), 1);
}

// The chosen target is a row of the list the release frees: the next login's ready reply must
// not reach a row of its own list that the player never chose.
TEST_F(LadderDuelTest, ReleasingTheLadderForgetsTheChosenTarget) {
    connect();
    openWithTargets();
    record(10, 0, 0, 0);
    challenge(1);
    ASSERT_EQ(settledOf(2044, 1).size(), 1u);
    ASSERT_EQ(ladder->selectedTarget(), 1);
    ladder->UnInit();
    EXPECT_EQ(ladder->selectedTarget(), -1);
}

TEST_F(LadderDuelTest, VerdictsShowTheirTexts) {
    // An unknown code shows text 0.
    const std::pair<int, const char*> cases[] = {{1, "T1730"}, {2, "T1731"},  {3, "T1732"},  {4, "T1733"},
                                                 {5, "T1734"}, {6, "T1735"},  {7, "T1839"},  {8, "T1924"},
                                                 {9, "T0"},    {11, "T2464"}, {12, "T3037"}, {-3, "T0"}};
    for (const auto& [verdict, text] : cases) {
        SCOPED_TRACE(verdict);
        clearTips();
        pk::GS2U_LaddersCanChallengeResult m{};
        m.result = static_cast<int8_t>(verdict);
        pk::OnGS2U_LaddersCanChallengeResult(&m);
        EXPECT_EQ(tips(), std::vector<std::string>{text});
    }
    pk::GS2U_LaddersCanChallengeResult team{};
    team.result = 10;
    pk::OnGS2U_LaddersCanChallengeResult(&team);
    EXPECT_EQ(gameuitest::boxText(), "T1842");
}

TEST_F(LadderDuelTest, ReadyReplyCountsDownAndSendsTheStartAboutFiveSecondsLater) {
    connect();
    openWithTargets();
    record(10, 0, 0, 0);
    challenge(0);
    ladder->SendToFightReady();
    ASSERT_EQ(settledOf(2046, 1).size(), 1u);
    ASSERT_NE(root("111.ui"), nullptr);
    EXPECT_TRUE(root("111.ui")->isVisible());
    // The hub was hidden with every other window for the duel.
    EXPECT_FALSE(hub->GetMainUI()->isVisible());
    ready();
    EXPECT_EQ(ladder->GetAttactID(), 1);
    EXPECT_EQ(ladder->GetTargetID(), 2001);
    std::vector<std::string> seen;
    for (int step = 0; step < 48; ++step) {
        ladder->update(0.1f);
        if (seen.empty() || seen.back() != ladder->startImageName()) seen.push_back(ladder->startImageName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"one3", "one2", "one1", "start.png"}));
    EXPECT_TRUE(settledOf(2048).empty());
    run(0.4f);
    const auto start = settledOf(2048, 1);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(readLE<int64_t>(start[0].body, 0), 2002);
    EXPECT_TRUE(hero->getTianTiFight());
}

// The duel's sides live on the ladder itself: the actors read them, and the hub's frame ticks
// the ladder, without building its page (here released, as by leaving the world).
TEST_F(LadderDuelTest, TheDuelsSidesAreReadWithoutBuildingThePage) {
    ready();
    ladder->UnInit();
    ASSERT_EQ(CChampionRankUI::existing(), nullptr);
    EXPECT_EQ(CChampionRankUI::ladder(), ladder);
    EXPECT_EQ(CChampionRankUI::ladder()->GetAttactID(), 1);
    EXPECT_EQ(CChampionRankUI::ladder()->GetTargetID(), 2001);
    // Combat and the actors read the sides the page set from the duel's state.
    EXPECT_EQ(LadderDuelState::get().GetAttactID(), 1);
    EXPECT_EQ(LadderDuelState::get().GetTargetID(), 2001);
    hub->OnUpdate(0.1f);
    EXPECT_EQ(CChampionRankUI::existing(), nullptr);
    EXPECT_EQ(ladder->pageRoot(), nullptr);
}

TEST_F(LadderDuelTest, FailedReadyReplyStoresNothing) {
    pk::GS2U_LadderstChallengeReadyResult m{};
    m.result = 3;
    m.attackerId = 1;
    m.targetId = 2001;
    pk::OnGS2U_LadderstChallengeReadyResult(&m);
    EXPECT_EQ(ladder->GetAttactID(), 0);
    EXPECT_FALSE(ladder->startRunning());
}

TEST_F(LadderDuelTest, ResultTextsFollowTheRankChange) {
    struct Case {
        int outcome, oldRank, newRank;
        const char* panel;
        const char* shown;  // after one second
    };
    const Case cases[] = {
        {0, 120, 80, "TTfightsuccess.ui", "T1764 rank 80, 4 s"},
        {0, 0, 300, "TTfightsuccess.ui", "T1764 rank 300, 4 s"},
        {0, 50, 50, "TTfightsuccess.ui", "T1815 4 s"},
        {1, 80, 80, "TTfightfail.ui", "T1765 4 s"},
        {1, 80, 95, "TTfightfail.ui", "T1816 rank 95, 4 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        result(c.outcome, c.oldRank, c.newRank);
        ASSERT_NE(ladder->endPanel(), nullptr);
        EXPECT_EQ(UIManager::Instance()->findUI(c.panel), ladder->endPanel());
        run(1.f);
        EXPECT_EQ(text(ladder->endPanel(), "paimingchange"), c.shown);
        EXPECT_EQ(text(ladder->endPanel(), "mun1"), "30");
        EXPECT_EQ(text(ladder->endPanel(), "mun2"), "40");
        ladder->ShowFightEndUI(nullptr, false);
    }
}

TEST_F(LadderDuelTest, CountdownEndClosesThePanelAndSendsTheLeaveRequestTwice) {
    connect();
    ready();
    result(1, 80, 95);
    std::vector<std::string> seconds;
    for (int step = 0; step < 60 && ladder->endPanel(); ++step) {
        const std::string shown = text(ladder->endPanel(), "paimingchange");
        if (seconds.empty() || seconds.back() != shown) seconds.push_back(shown);
        ladder->update(0.1f);
    }
    EXPECT_EQ(ladder->endPanel(), nullptr);
    EXPECT_FALSE(ladder->endRunning());
    EXPECT_TRUE(!root("TTfightfail.ui") || !root("TTfightfail.ui")->isVisible());
    // Once from closing the panel, once from the countdown's own step.
    ASSERT_EQ(settledOf(2050, 2).size(), 2u);
    const auto leave = settledOf(2050);
    ASSERT_EQ(leave.size(), 2u);
    EXPECT_EQ(readLE<int64_t>(leave[0].body, 0), 1);
    EXPECT_EQ(readLE<int64_t>(leave[1].body, 0), 1);
    EXPECT_EQ(seconds.back(), "T1816 rank 95, 0 s");
    // After leaving, the fighters are nobody's: damage on them is written as usual.
    EXPECT_EQ(ladder->GetAttactID(), 0);
    EXPECT_EQ(ladder->GetTargetID(), 0);
}

TEST_F(LadderDuelTest, ClosingThePanelEarlySendsOneLeaveAndStopsTheCountdown) {
    connect();
    result(0, 120, 80);
    run(1.f);
    press(ladder->endPanel()->findUI("button31"), TEventType_TouchBegan);
    EXPECT_FALSE(ladder->endRunning());
    run(6.f);
    ASSERT_EQ(settledOf(2050, 1).size(), 1u);
    EXPECT_EQ(settledOf(2050).size(), 1u);
}

TEST_F(LadderDuelTest, ASecondResultReloadsThePanelAndRestartsTheCountdown) {
    result(0, 120, 80);
    run(2.f);
    result(0, 80, 60);
    EXPECT_FLOAT_EQ(ladder->endCountdown(), 5.f);
    EXPECT_EQ(UIManager::Instance()->findUI("TTfightsuccess.ui"), ladder->endPanel());
    run(1.f);
    EXPECT_EQ(text(ladder->endPanel(), "paimingchange"), "T1764 rank 60, 4 s");
    // A defeat after it leaves only the defeat's panel.
    result(1, 60, 70);
    EXPECT_EQ(UIManager::Instance()->findUI("TTfightfail.ui"), ladder->endPanel());
    UI* win = UIManager::Instance()->findUI("TTfightsuccess.ui");
    EXPECT_TRUE(!win || !win->isVisible());
}

TEST_F(LadderDuelTest, LeaveReplyRestoresTheWindowsAndReopensTheLadder) {
    connect();
    openWithTargets();
    ladder->SendToFightReady();
    EXPECT_FALSE(hub->GetMainUI()->isVisible());
    ASSERT_FALSE(ladder->hiddenNames().empty());
    ladder->SendToLeaveMap();
    hero->GetAnimation()->setVisible(false);
    pk::GS2U_LaddersLeaveMapResult failed{};
    failed.result = 1;
    pk::OnGS2U_LaddersLeaveMapResult(&failed);
    EXPECT_FALSE(hub->GetMainUI()->isVisible());
    pk::GS2U_LaddersLeaveMapResult back{};
    pk::OnGS2U_LaddersLeaveMapResult(&back);
    EXPECT_TRUE(hub->GetMainUI()->isVisible());
    EXPECT_EQ(hub->currentPage(), 2);
    EXPECT_TRUE(ladder->pageRoot()->isVisible());
    EXPECT_FALSE(hero->getTianTiFight());
    EXPECT_TRUE(hero->GetAnimation()->isVisible());
}

TEST_F(LadderDuelTest, LifeFractionsClipTheBarsFromTheirOuterSides) {
    ready();
    UI* mine = root("PlayerHead3.ui")->findUI("PlayerHP");
    UI* theirs = root("PlayerHead2.ui")->findUI("PlayerHP");
    ladder->onFighterLife(1, 0.25f);
    ladder->onFighterLife(2001, 0.25f);
    ASSERT_NE(mine->getClip(), nullptr);
    ASSERT_NE(theirs->getClip(), nullptr);
    const float w = static_cast<float>(mine->getWidth());
    EXPECT_FLOAT_EQ(mine->getClip()->origin.x, 0.f);
    EXPECT_FLOAT_EQ(mine->getClip()->size.width, w * 0.25f);
    EXPECT_FLOAT_EQ(theirs->getClip()->origin.x, w * 0.75f);
}

TEST_F(LadderDuelTest, TheBuiltPageFollowsItsMarkedFightersLifeAndAReleasedOneHearsNothing) {
    ready();
    hero->setTianTiFight(true);                                          // as the fight's start marks it
    CPlayer* bystander = testsupport::addTestPlayer(registry, 2001, 1);  // the target's id, unmarked
    UI* mine = root("PlayerHead3.ui")->findUI("PlayerHP");
    UI* theirs = root("PlayerHead2.ui")->findUI("PlayerHP");
    const float w = static_cast<float>(mine->getWidth());
    bystander->setperlife(0.25f, 0);
    EXPECT_TRUE(!theirs->getClip() || theirs->getClip()->size.width == w);
    hero->setperlife(0.25f, 0);
    ASSERT_NE(mine->getClip(), nullptr);
    EXPECT_FLOAT_EQ(mine->getClip()->size.width, w * 0.25f);
    ladder->UnInit();
    EXPECT_EQ(playerEvents().ladderFighterLife.listeners(), 0u);
    hero->setperlife(0.5f, 0);  // the released page's bars are not touched
    ladder->Init();
    EXPECT_EQ(playerEvents().ladderFighterLife.listeners(), 1u);
}

TEST_F(LadderDuelTest, BuffStripsShowFiveTimedBuffsWithTheirTimeLeft) {
    // The strip reads the wall clock in seconds: a reading taken across a second's turn is
    // taken again.
    std::vector<std::string> shown;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int now = static_cast<int>(std::time(nullptr));
        // Seconds left: 2 h 10 min, exactly one hour, 90 s, 45 s, untimed, then three more.
        const int left[] = {7800, 3600, 90, 45, 0, 30, 30, 30};
        hero->getBuffList().clear();
        for (int i = 0; i < 8; ++i) {
            CharactorBuff b;
            b.id = 100 + i;
            b.arriveTime = now;
            b.duration = left[i];
            b.icon = i;
            hero->getBuffList().push_back(b);
        }
        if (attempt == 0) ready();
        ladder->update(0.f);
        UI* head = root("PlayerHead3.ui");
        shown.clear();
        for (int n = 1; n <= 5; ++n) {
            UI* grid = head->findUI("BuffGrid" + std::to_string(n));
            ASSERT_TRUE(grid->isVisible()) << n;
            UI* icon = UI::asUI(grid->getChildByTag(1));
            ASSERT_NE(icon, nullptr);
            shown.push_back(icon->getText());
        }
        if (static_cast<int>(std::time(nullptr)) == now) break;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "60", "1", "45", "30"}));
}

TEST_F(LadderDuelTest, ClosingTheDefeatGivesTheSaleItsChance) {
    connect();
    result(1, 80, 95);
    press(ladder->endPanel()->findUI("button31"), TEventType_TouchBegan);
    // Without the day's sale list at hand the sale asks for it.
    EXPECT_EQ(settledOf(pk::U2GS_RequestLimitedSaleList::kId, 1).size(), 1u);
}

TEST_F(LadderDuelTest, DuelAnswersAndResults) {
    pk::GS2U_QieCuoInviteResult yes{};
    yes.playerId = 77;
    yes.result = 0;
    pk::OnGS2U_QieCuoInviteResult(&yes);
    EXPECT_EQ(hero->getQieCuoPlayerID(), 77);
    const std::pair<int, const char*> refusals[] = {{-1, "T518"}, {-7, "T524"}, {-8, "T792"}, {-9, "T793"}};
    for (const auto& [code, textId] : refusals) {
        clearTips();
        pk::GS2U_QieCuoInviteResult m{};
        m.result = static_cast<int8_t>(code);
        pk::OnGS2U_QieCuoInviteResult(&m);
        EXPECT_EQ(tips(), std::vector<std::string>{textId});
    }
    clearTips();
    pk::GS2U_QieCuoInviteResult odd{};
    odd.result = -10;
    pk::OnGS2U_QieCuoInviteResult(&odd);
    EXPECT_TRUE(tips().empty());
    pk::GS2U_QieCuoResult end{};
    end.firstName = "A";
    end.secondName = "B";
    pk::OnGS2U_QieCuoResult(&end);
    EXPECT_EQ(hero->getQieCuoPlayerID(), 0);
}

}  // namespace
