// The coolie fight: the ready request on arrival, the duel screen and the fight start in that
// order, the HP bars, the result panels with their countdown and leaving the map once; and the
// history view's lines.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "SlaveEnv.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "game/Actor/Player.h"
#include "game/Actor/PlayerEvents.h"
#include "game/Duel/DuelSides.h"
#include "game/Map/Map.h"

namespace {

using namespace slavetest;

// The helpers fill a server message on the stack and hand it straight to its receive handler, so a
// test decides which answer comes and when. Traffic the other way is read back with sentOf, in
// tests that called connect() first.
class SlaveFightTest : public slavetest::SlaveTest {
protected:
    // Zero accepts the fight; a test passes another code, such as 5, for a refusal. The attacker
    // is the hero, id 1, and the target is 2001, so a test that looks at the opponent's actor has
    // to register a player with that id beforehand.
    void ready(int result = 0) {
        pk::GS2U_SlaveSystemFightReadyResult m{};
        m.result = static_cast<int8_t>(result);
        m.attackerId = 1;
        m.attackerPetId = 11;
        m.targetId = 2001;
        m.targetPetId = 21;
        m.targetLevel = 35;
        m.targetCamp = 1;
        pk::OnGS2U_SlaveSystemFightReadyResult(&m);
    }
    // The outcome goes into result and the reason into fightKind. Both parameters are plain ints,
    // so swapped arguments still compile: result(0, 1) is outcome 0 for reason 1.
    void result(int outcome, int reason) {
        pk::GS2U_SlaveSystemFightResult m{};
        m.fightKind = static_cast<int8_t>(reason);
        m.result = static_cast<int8_t>(outcome);
        pk::OnGS2U_SlaveSystemFightResult(&m);
    }
};

TEST_F(SlaveFightTest, ArrivalAsksReadyAndTheReadyAnswerStartsTheFight) {
    connect();
    CPlayer* enemy = testsupport::addTestPlayer(registry, 2001, 1);
    // SendToFightReady takes no argument; the 2001 stored here is the id the request is expected
    // to carry at offset 0 of its body.
    gSlaveSystemTargetID = 2001;
    // With the hero sitting, arrival has to send one sit request besides the ready request.
    hero->setSitDownState(1);
    window->SendToFightReady();
    const auto asked = sentOf(pk::U2GS_SlaveSystemFightReady::kId, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(readLE<int64_t>(asked[0].body, 0), 2001);
    EXPECT_EQ(sentOf(pk::CSRequestSit::kId, 1).size(), 1u);
    // A refusal shows its text and puts up nothing.
    ready(5);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2361"});
    EXPECT_EQ(root("222.ui"), nullptr);
    // Checked before the accepted answer, because afterwards the ids are 1 and 2001 and could no
    // longer show that a refusal left them at 0.
    EXPECT_EQ(window->GetAttactID(), 0);
    ready();
    EXPECT_EQ(window->GetAttactID(), 1);
    EXPECT_EQ(window->GetTargetID(), 2001);
    // Combat and the actors read the sides the window set from the fight's state.
    EXPECT_EQ(CoolieFightState::get().GetAttactID(), 1);
    EXPECT_EQ(CoolieFightState::get().GetTargetID(), 2001);
    ASSERT_NE(root("222.ui"), nullptr);
    EXPECT_TRUE(root("PlayerHead2.ui")->isVisible());
    EXPECT_TRUE(root("PlayerHead3.ui")->isVisible());
    // 35 is the targetLevel that ready() put into the message, not a level set on the registered
    // actor.
    EXPECT_EQ(textOf(root("PlayerHead2.ui"), "PlayerLevel"), "35");
    EXPECT_TRUE(enemy->getCatchSlave());
    EXPECT_TRUE(hero->getCatchSlave());
    // The test calls nothing to start the fight: the accepted answer itself has to send this
    // request.
    const auto start = sentOf(pk::U2GS_SlaveSystemFightStart::kId, 1);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(readLE<int64_t>(start[0].body, 0), 2001);
    // The HP bars: the opponent's empties from the left.
    UI* enemyBar = root("PlayerHead2.ui")->findUI("PlayerHP");
    const float w = static_cast<float>(enemyBar->getWidth());
    window->onFighterLife(2001, 0.25f);
    // A life of 0.25 moves the clip right by 1 - 0.25 = 0.75 of the bar and keeps its size at the
    // full width. On a bar 200 wide the clip starts at 150, so just the last 50 show.
    EXPECT_FLOAT_EQ(enemyBar->getClip()->origin.x, w * 0.75f);
    EXPECT_FLOAT_EQ(enemyBar->getClip()->size.width, w);
    UI* myBar = root("PlayerHead3.ui")->findUI("PlayerHP");
    window->onFighterLife(1, 0.5f);
    // The hero's own bar keeps its clip at the left and narrows it instead, so it empties from the
    // right: half a life on a bar 200 wide leaves a clip 100 wide.
    EXPECT_FLOAT_EQ(myBar->getClip()->size.width, myBar->getWidth() * 0.5f);
    // A life the server reports past either end leaves the bars full or empty, never a clip of
    // negative width or one that starts left of the bar.
    window->onFighterLife(1, -0.5f);
    EXPECT_FLOAT_EQ(myBar->getClip()->size.width, 0.f);
    window->onFighterLife(2001, 1.5f);
    // The life counts as 1, which puts the origin at w * (1 - 1) = 0. Taken as it came, 1.5 would
    // put it at -0.5 * w.
    EXPECT_FLOAT_EQ(enemyBar->getClip()->origin.x, 0.f);
}

// Unlike the test above, this one changes the life on the actor, so the value has to travel
// through the lifeShown event to the window. The window draws it on the fight map alone.
TEST_F(SlaveFightTest, OnTheFightMapTheBuiltWindowFollowsThePlayersLifeAndAReleasedOneHearsNothing) {
    connect();
    CPlayer* enemy = testsupport::addTestPlayer(registry, 2001, 1);
    ready();
    UI* enemyBar = root("PlayerHead2.ui")->findUI("PlayerHP");
    ASSERT_NE(enemyBar, nullptr);
    const float w = static_cast<float>(enemyBar->getWidth());
    // A bar that has no clip yet reads as 0, the same origin as a full bar, so the helper also
    // works before the first life arrives.
    const auto clipped = [&] { return enemyBar->getClip() ? enemyBar->getClip()->origin.x : 0.f; };
    const float before = clipped();
    enemy->setperlife(0.25f, 0);  // map 5: not the fight
    EXPECT_FLOAT_EQ(clipped(), before);
    map->setMapID(CSlaveSystemMainUI::kFightMap);
    // The value is the same 0.25 as before the map change. It must still reach the window, so an
    // unchanged life may not be dropped on the way.
    enemy->setperlife(0.25f, 0);
    EXPECT_FLOAT_EQ(clipped(), w * 0.75f);
    CSlaveSystemMainUI::releaseIfBuilt();
    // A listener left behind would be called by the setperlife at the end, with no window to draw
    // on.
    EXPECT_EQ(playerEvents().lifeShown.listeners(), 0u);
    // No fight is marked with the window gone.
    EXPECT_EQ(CoolieFightState::get().GetAttactID(), 0);
    EXPECT_EQ(CoolieFightState::get().GetTargetID(), 0);
    enemy->setperlife(0.5f, 0);  // nothing to draw on, nothing touched
}

TEST_F(SlaveFightTest, ResultPanelsShowTheReasonsText) {
    // The order of the rows matters because a panel keeps its text from one fight to the next. The
    // last row has reason 4, which has no text, and expects T2414 because the {23, 3} row wrote
    // that into kg_shibai.ui; the row between them uses the other panel.
    struct Case {
        // Outcome 0 opens kg_shengli.ui and 23 opens kg_shibai.ui. The reason picks the line shown
        // on the panel.
        int outcome, reason;
        const char* panel;
        const char* text;
    };
    // A reason without a text leaves the panel's line as it was: first, on the fresh panel.
    const Case cases[] = {{23, 4, "kg_shibai.ui", ""},      {0, 1, "kg_shengli.ui", "T2335"},
                          {23, 1, "kg_shibai.ui", "T2336"}, {0, 2, "kg_shengli.ui", "T2411"},
                          {23, 3, "kg_shibai.ui", "T2414"}, {0, 5, "kg_shengli.ui", "T2409"},
                          {23, 4, "kg_shibai.ui", "T2414"}};
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        ready();
        // Tips are cleared after ready(), so the empty list expected below speaks for the result
        // message alone.
        clearTips();
        result(c.outcome, c.reason);
        UI* panel = root(c.panel);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(textOf(panel, "mun1"), c.text);
        EXPECT_TRUE(tips().empty());
        EXPECT_TRUE(window->leaveCountdown());
        // Leaving by hand hides the panel, so the next row starts with it hidden and its
        // visibility check means something.
        window->SendToLeaveMap();
        EXPECT_FALSE(panel->isVisible());
    }
    // Another result is a refusal: a tip and no panel.
    result(5, 1);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2361"});
    EXPECT_FALSE(window->leaveCountdown());
}

TEST_F(SlaveFightTest, TheCountdownLeavesOnceAfterFiveSeconds) {
    connect();
    ready();
    result(0, 1);
    UI* countdown = root("kg_shengli.ui")->findUI("paimingchange");
    std::vector<std::string> shown;
    // 240 frames of 0.025 s make 6 s. The countdown ends after about 200 of them, and the
    // remaining second would show a second leave request if one were sent.
    for (int f = 0; f < 240; ++f) {
        window->Update(0.025f);
        // A text is recorded when it differs from the last one, so the roughly 40 frames that show
        // the same second give one entry.
        if (shown.empty() || shown.back() != countdown->getText()) shown.push_back(countdown->getText());
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"T2441 5", "T2441 4", "T2441 3", "T2441 2", "T2441 1", "T2441 0"}));
    EXPECT_EQ(sentOf(pk::U2GS_SlaveSystemLeaveMap::kId, 1).size(), 1u);
    // Leaving also ends the fight's state: the ids go back to 0 and the hero's mark is taken off,
    // which lets the same window start another fight below.
    EXPECT_EQ(window->GetAttactID(), 0);
    EXPECT_FALSE(hero->getCatchSlave());
    UI* blocker = root("222.ui");
    EXPECT_EQ(panelroot::held(blocker, "222.ui"), nullptr);
    // The panel's button leaves at once; the countdown does not fire after it.
    ready();
    result(23, 2);
    press(root("kg_shibai.ui")->findUI("button31"), TEventType_TouchBegan);
    // Seven seconds is longer than the whole countdown, so one still running after the button
    // would have fired by now.
    run(7.f);
    EXPECT_EQ(sentOf(pk::U2GS_SlaveSystemLeaveMap::kId, 2).size(), 2u);
    // One leave from the first fight's countdown and one from the second fight's button make two.
    EXPECT_EQ(sentOf(pk::U2GS_SlaveSystemLeaveMap::kId).size(), 2u);
}

TEST_F(SlaveFightTest, TheDuelScreenHidesThePanelsAndGivesThemBack) {
    connect();
    UI* other = UIManager::Instance()->loadUIOrNull("MessageBoxUI.ui", true, 0);
    ASSERT_NE(other, nullptr);
    // The panel has to be visible before the fight, or its hiding and its return could not be told
    // apart from doing nothing.
    other->setVisible(true);
    ready();
    EXPECT_FALSE(other->isVisible());
    window->SendToLeaveMap();
    EXPECT_TRUE(other->isVisible());
    EXPECT_FALSE(root("PlayerHead2.ui")->isVisible());
    // A second leave (the leave box answered after the countdown left) gives nothing back again:
    // a panel closed since stays closed.
    other->setVisible(false);
    window->SendToLeaveMap();
    EXPECT_FALSE(other->isVisible());
}

class SlaveHistoryTest : public slavetest::SlaveTest {
protected:
    // Id 1 is the hero. Other names are built from the slot and the id, A7 for a first and B7 for
    // a second player with id 7, so an expected line shows which slot a name was taken from. A
    // flag of 1 marks that player as the master.
    static pk::SlaveSystemHistory event(int time, int type, long long first, int firstMaster,
                                        long long second, int secondMaster, int value = 0) {
        pk::SlaveSystemHistory e{};
        e.time = time;
        e.eventType = static_cast<int8_t>(type);
        e.firstId = first;
        e.firstFlag = static_cast<int8_t>(firstMaster);
        e.firstName = first == 1 ? "Hero" : "A" + std::to_string(first);
        e.secondId = second;
        e.secondFlag = static_cast<int8_t>(secondMaster);
        e.secondName = second == 1 ? "Hero" : "B" + std::to_string(second);
        e.value = value;
        return e;
    }
    static pk::SlaveSystemHistory named(pk::SlaveSystemHistory e, const char* first, const char* second) {
        e.firstName = first;
        e.secondName = second;
        return e;
    }
    // The lines of the events with the time prefixes and colours taken out.
    static std::vector<std::string> lines(const std::vector<pk::SlaveSystemHistory>& events) {
        // The 1 is the hero's id, matching the id that event() names "Hero".
        const std::string block = slaveHistoryText(events, 1);
        std::vector<std::string> out;
        static const std::regex tag("<[^>]*>");
        // Matches the number, the date and the time, so "2.[01]-[05] 08:30T2466 1" becomes "T2466
        // 1". The expected lines then do not depend on the time zone.
        static const std::regex prefix("^[0-9]+\\.\\[[0-9]{2}\\]-\\[[0-9]{2}\\] [0-9]{2}:[0-9]{2}");
        // Tags go first: the prefix pattern is anchored to the start of the line and would miss a
        // line that opens with a colour tag.
        std::stringstream in(std::regex_replace(block, tag, ""));
        for (std::string line; std::getline(in, line);) out.push_back(std::regex_replace(line, prefix, ""));
        return out;
    }
    void history(const std::vector<pk::SlaveSystemHistory>& events) {
        pk::GS2U_SlaveSystemHistoryList m;
        m.events = events;
        pk::OnGS2U_SlaveSystemHistoryList(&m);
    }
};

TEST_F(SlaveHistoryTest, LinesNameTheHeroAndPickTheirTexts) {
    struct Case {
        pk::SlaveSystemHistory e;
        const char* line;
        const char* tip;
    };
    // Types 3 and 13 take text 2314 + type, here T2317 and T2327. Type 32 needs a value it has a
    // text for: 23 gives T2390, while 7 falls back to T0 and the tip "Error:32". Type 38 depends
    // on whether the hero is the master, and type 40 on whether the hero is first, second or
    // neither.
    const Case cases[] = {
        // Interactions: the master takes "Z", the coolie "N".
        {event(0, 3, 1, 1, 7, 0), "T2317 T144 serves B7", ""},
        {event(0, 13, 7, 0, 1, 1), "T2327 T144 serves A7", ""},
        // Names holding the letters are not replaced into.
        {named(event(0, 3, 7, 1, 8, 0), "Nina", "Zed"), "T2317 Nina serves Zed", ""},
        {named(event(0, 13, 7, 0, 8, 1), "ZoeN", "NatZ"), "T2327 NatZ serves ZoeN", ""},
        {named(event(0, 3, 1, 1, 8, 0), "Hero", "Zane N"), "T2317 T144 serves Zane N", ""},
        {event(0, 31, 7, 0, 8, 0, 0), "T2387 A7 B8 0", ""},
        {event(0, 32, 7, 0, 8, 0, 23), "T2390 A7 B8 23", ""},
        {event(0, 32, 7, 0, 8, 0, 7), "T0", "Error:32"},
        {event(0, 37, 7, 0, 8, 0, 3), "T0", "Error:37"},
        {event(0, 38, 1, 0, 8, 1, 9), "T2405 9", ""},
        {event(0, 38, 1, 1, 8, 0, 9), "T2492 B8", ""},
        {event(0, 38, 7, 0, 1, 1, 9), "T2492 A7", ""},
        {event(0, 39, 7, 0, 8, 0, 4), "T2466 4", ""},
        {event(0, 40, 1, 0, 8, 0), "T2512 B8", ""},
        {event(0, 40, 7, 0, 1, 0), "T2511 A7", ""},
        {event(0, 40, 7, 0, 8, 0), "T2509 A7 B8", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        clearTips();
        EXPECT_EQ(lines({c.e}), std::vector<std::string>{c.line});
        EXPECT_EQ(tips(), c.tip[0] ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    }
}

TEST_F(SlaveHistoryTest, TheViewNumbersTheNewestFirstAndEmptiesForNoEvents) {
    auto a = event(1000, 39, 7, 0, 8, 0, 1);
    // The later event comes second in the message, so finding it first in the view proves the
    // sorting.
    auto b = event(2000, 39, 7, 0, 8, 0, 2);
    a.firstName = "<C=1,2,3>x";
    history({a, b});
    UI* view = window->mainPanel()->findUI("null10");
    ASSERT_NE(view, nullptr);
    // Two events give one child: the view holds the whole history as a single block.
    EXPECT_EQ(view->getChildren().size(), 1u);
    const std::string block = slaveHistoryText(CSlaveSystemProtocol::instance()->GetHistoryData(), 1);
    const auto shown = lines(CSlaveSystemProtocol::instance()->GetHistoryData());
    EXPECT_EQ(shown, (std::vector<std::string>{"T2466 2", "T2466 1"}));
    // Checked on the raw block, since lines() removes the numbers that the next two checks look
    // for.
    EXPECT_LT(block.find("T2466 2"), block.find("T2466 1"));
    EXPECT_NE(block.find("1.["), std::string::npos);
    EXPECT_NE(block.find("2.["), std::string::npos);
    history({});
    EXPECT_TRUE(view->getChildren().empty());
}

}  // namespace
