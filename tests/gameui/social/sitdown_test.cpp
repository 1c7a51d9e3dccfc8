// Sitting down: the server's replies and broadcasts, the information panel's clock and gains,
// the partner candidates and their five rows, the walk to a partner's seat, and the sit that
// follows a minute of standing idle.

#include "gameui/SitDown.h"

#include <gtest/gtest.h>

#include "SocialEnv.h"
#include "UI/UI/UI.h"
#include "common/Session/Session.h"
#include "game/CrossServer/CrossServerState.h"
#include "protocol/player.h"

namespace {

using socialtest::readLE;

// Fixture that runs the sit-down singleton against two real layouts. Tests feed server messages
// straight into `sit`, drive time by calling update() with seconds, and then read the hero's
// state, the widgets, the pending tips and the frames sent.
class SitDownTest : public socialtest::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        bar = manager().loadUI("main_dazuo.ui", false, 0);
        marker = manager().loadUI("main_dazuo4.ui", false, -1);
        ASSERT_TRUE(bar && marker);
        // The instance left by an earlier test goes first, and `sit` is fetched only afterwards,
        // because a pointer taken before unInit() would belong to the dropped instance.
        CSitDown::instance()->unInit();
        sit = CSitDown::instance();
        // The idle timer is reached through static functions, not through the instance, so it gets
        // its own reset. Without it, seconds gathered by one test could fill the minute in the
        // next.
        CSitDown::resetIdleTimer();
        clearTips();
    }
    void TearDown() override {
        CSitDown::instance()->unInit();
        SocialTest::TearDown();
    }
    static pk::SCRequestSit reply(int result, int mode, long long partner = 0) {
        pk::SCRequestSit r{};
        r.result = static_cast<int8_t>(result);
        r.sitKind = static_cast<int8_t>(mode);
        r.partnerId = partner;
        return r;
    }
    static pk::SCSitBroadcast broadcast(long long id, int state) {
        pk::SCSitBroadcast b{};
        b.playerId = id;
        b.sitState = static_cast<int8_t>(state);
        return b;
    }
    // Reads a widget of the information panel. A missing panel or widget yields "<missing>", so
    // the comparison fails with a readable text instead of a null dereference.
    std::string line(const char* name) {
        UI* info = manager().findUI("main_dazuo2.ui");
        UI* w = info ? info->findUI(name) : nullptr;
        return w ? w->getText() : "<missing>";
    }
    UI* bar = nullptr;
    UI* marker = nullptr;
    CSitDown* sit = nullptr;
};

TEST_F(SitDownTest, TheInformationPanelCountsTheTimeAndShowsTheGains) {
    pk::SCRequestSit r = reply(0, 1);
    sit->SitDown(&r);
    pk::SCViewSitInfo gains{};
    gains.line1First = 11;
    gains.line1Second = 22;
    gains.spare = 99;
    gains.line2First = 44;
    gains.line2Second = 55;
    sit->updateSitDownInfo(&gains);
    // 3725.69 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds. The remaining 0.69 is cut
    // off, not rounded, so the clock reads 01:02:05 behind its label T1624. The value 99 in
    // `spare` must turn up in none of the four gain lines.
    sit->update(3725.69f);
    EXPECT_EQ(line("null9"), "T162401:02:05");
    EXPECT_EQ(line("null3"), "T4:11");
    EXPECT_EQ(line("null4"), "T1606:22");
    EXPECT_EQ(line("null11"), "T4:44");
    EXPECT_EQ(line("null12"), "T1606:55");

    // Standing up stops the clock and forgets the gains.
    pk::SCRequestSit up = reply(2, 0);
    // Result 2 is the reply that stands the hero up; the mode beside it is 0.
    sit->SitDown(&up);
    EXPECT_EQ(sit->elapsed(), 0.f);
    EXPECT_EQ(sit->gain(0), 0);
    EXPECT_EQ(hero->getSitDownSate(), 0);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(tips().back(), "T1667");
}

TEST_F(SitDownTest, RepliesSitTheHeroOrShowWhyNot) {
    struct Case {
        // `mode` is the kind of sit in the reply and `heroState` what the hero must end up in. The
        // two differ when a successful reply cannot be carried out: modes 2 and 3 with result 0
        // leave the state at 0 here.
        int result, mode;
        int heroState;
        const char* tip;
        bool marker;
    } cases[] = {
        {0, 1, 1, "T1629", true},
        // No companion out: the tip and the marker, but the hero keeps standing.
        {0, 2, 0, "T1630", true},
        // The partner is unknown here.
        {0, 3, 0, "T1631", true},
        {1, 1, 0, nullptr, false},
        {3, 1, 0, nullptr, false},
        {4, 1, 0, nullptr, false},
        {5, 1, 0, "T1626", false},
        {6, 1, 0, "T1627", false},
        {7, 1, 0, "T1628", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "result " << c.result << " mode " << c.mode);
        // Each row starts with a standing hero, a hidden marker and no tips, so nothing left by
        // the row before can satisfy its checks.
        hero->setSitDownState(0);
        marker->setVisible(false);
        clearTips();
        // No player 777 was ever added. The id goes out with each row but decides the outcome only
        // for mode 3.
        pk::SCRequestSit r = reply(c.result, c.mode, 777);
        sit->SitDown(&r);
        EXPECT_EQ(hero->getSitDownSate(), c.heroState);
        EXPECT_EQ(marker->isVisible(), c.marker);
        // A null tip means that no tip at all may appear, not that the text is left unchecked.
        if (c.tip) {
            ASSERT_EQ(tips().size(), 1u);
            EXPECT_EQ(tips()[0], c.tip);
        } else {
            EXPECT_TRUE(tips().empty());
        }
    }
}

TEST_F(SitDownTest, SittingWithAPartnerSeatsBothAndNamesThePartner) {
    CPlayer* eve = addPlayer(50, "<O=2>Eve", 1);
    pk::SCRequestSit r = reply(0, 3, 50);
    sit->SitDown(&r);
    EXPECT_EQ(hero->getSitDownSate(), 3);
    EXPECT_EQ(eve->getSitDownSate(), 3);
    // The button toggles the panel: this first call fills and shows it, the second one further
    // down hides it.
    CSitDown::OnBtnSitDownInfo(nullptr, nullptr);
    // The partner's name cannot open a tag of its own.
    EXPECT_EQ(line("null7"),
              "T1602 \xE2\x80\xB9O=2\xE2\x80\xBA"
              "Eve");
    EXPECT_EQ(line("null6"), "T1603");
    CSitDown::OnBtnSitDownInfo(nullptr, nullptr);
    EXPECT_FALSE(manager().findUI("main_dazuo2.ui")->isVisible());
}

TEST_F(SitDownTest, OnlySittingPlayersOfTheOtherSexAreCandidatesAndFiveRowsShow) {
    hero->setSitDownState(1);
    // Ids 100 to 106 alternate between sit states 1 and 2, and both states count as free to join.
    // The four players added after them each miss one condition: the other sex, sitting at all,
    // sitting without a partner, being alive.
    for (int i = 0; i < 7; ++i) addPlayer(100 + i, i == 0 ? "<b>Ann" : "P" + std::to_string(i), 1, 1 + i % 2);
    addPlayer(200, "SameSex", 0, 1);
    addPlayer(201, "Standing", 1, 0);
    addPlayer(202, "Paired", 1, 3);
    addPlayer(203, "Gone", 1, 1)->setStateFlag(ActorState_Dead);

    // One broadcast about player 106 is enough to list all seven, so the candidates come from the
    // players present and not just from the id in the message. Player 106 is still listed once.
    pk::SCSitBroadcast b = broadcast(106, 2);
    sit->SitDownBC(&b);
    ASSERT_EQ(sit->candidates().size(), 7u);
    EXPECT_EQ(sit->candidates().front(), 100);
    EXPECT_EQ(sit->candidates().back(), 106);
    EXPECT_TRUE(bar->isVisible());

    CSitDown::OnClickSitDownList(nullptr, nullptr);
    UI* list = manager().findUI("main_dazuo1.ui");
    ASSERT_TRUE(list && list->isVisible());
    // Seven candidates compete for kRows rows, so the last ones get no row. Widget names count
    // from 1 while getPlayerID() counts from 0: PlayerList1 belongs to row 0 and player 100.
    for (int row = 0; row < CSitDown::kRows; ++row) {
        UI* w = list->findUI("PlayerList" + std::to_string(row + 1));
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(sit->getPlayerID(row), 100 + row);
    }
    // The angle brackets of the name are replaced by the UTF-8 characters U+2039 and U+203A. The
    // expected literal is split because "b" and "A" are hex digits and would otherwise be read as
    // part of the escape before them.
    EXPECT_EQ(list->findUI("PlayerList1")->getText(),
              "\xE2\x80\xB9"
              "b\xE2\x80\xBA"
              "Ann");

    // Once nobody is left to sit with, the bar goes.
    for (long long id = 100; id < 107; ++id) {
        pk::SCSitBroadcast upb = broadcast(id, 0);
        sit->SitDownBC(&upb);
    }
    EXPECT_TRUE(sit->candidates().empty());
    EXPECT_FALSE(bar->isVisible());
    clearTips();
    sit->showPlayerList();
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0], "T1664");
}

TEST_F(SitDownTest, TheHeroAsksToJoinAPartnerOnlyWhenItStopsAtTheSeat) {
    connect();
    CPlayer* eve = addPlayer(50, "Eve", 1, 1);
    eve->setPosition(500.f, 300.f);
    // A hero of sex 0 sits 60 px left of its partner.
    struct Case {
        // With the partner at (500, 300) the seat is (440, 300). Each axis is compared by itself
        // and must be less than 10 px off: (449, 291) is 9 off on both and asks, while 10 off on a
        // single axis does not.
        float x, y;
        bool asks;
    } cases[] = {{440.f, 300.f, true}, {449.f, 291.f, true}, {450.f, 300.f, false}, {440.f, 310.f, false}};
    size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        hero->setPosition(c.x, c.y);
        // The request is armed anew for each row because one update() uses it up, whether or not
        // the hero was near enough to ask.
        sit->setRequest(true, 50);
        sit->update(0.025f);
        EXPECT_FALSE(sit->isRequestPending());
        if (c.asks) ++expected;
        // sent() returns all matching frames since connecting, so the expected size is a running
        // total and the newest request is at the back.
        std::vector<testsupport::SentFrame> asks = sent(1216, expected);
        ASSERT_EQ(asks.size(), expected);
        if (c.asks) {
            // The body is packed: one byte for the kind of sit, 1 for joining a partner, then the
            // partner's id in eight bytes from offset 1.
            EXPECT_EQ(readLE<int8_t>(asks.back().body, 0), 1);
            EXPECT_EQ(readLE<int64_t>(asks.back().body, 1), 50);
        }
    }
}

TEST_F(SitDownTest, AMinuteOfStandingIdleAsksToSitOnEveryFrameUntilTheHeroSits) {
    connect();
    sit->update(30.f);
    sit->update(29.99f);
    EXPECT_TRUE(sent(1216, 0).empty());
    // Something breaks the minute: it starts again.
    hero->setStateFlag(ActorState_Dead);
    sit->update(0.025f);
    // The timer restarts at 0.01 rather than zero, and the 0.025 of the interrupting frame is not
    // added.
    EXPECT_FLOAT_EQ(CSitDown::idleTimer(), 0.01f);
    hero->setStateFlag(0);
    // From 0.01 the three updates reach 59.01, 59.51 and 60.01. The limit is tested before the
    // frame's time is added, so the update that fills the minute does not ask yet.
    sit->update(59.f);
    sit->update(0.5f);
    sit->update(0.5f);  // the minute is full; the next frames ask
    EXPECT_TRUE(sent(1216, 0).empty());
    for (int i = 0; i < 5; ++i) sit->update(0.025f);
    std::vector<testsupport::SentFrame> asks = sent(1216, 5);
    ASSERT_EQ(asks.size(), 5u);
    // An idle sit names nobody: kind 0 and partner id 0.
    for (const auto& a : asks) {
        EXPECT_EQ(readLE<int8_t>(a.body, 0), 0);
        EXPECT_EQ(readLE<int64_t>(a.body, 1), 0);
    }
    // Seated: no more asks, and the minute starts again.
    hero->setSitDownState(1);
    for (int i = 0; i < 3; ++i) sit->update(0.025f);
    EXPECT_EQ(sent(1216, 0).size(), 5u);
    EXPECT_FLOAT_EQ(CSitDown::idleTimer(), 0.01f);
}

TEST_F(SitDownTest, AWeddingWalkLetsTheMinuteRunButNeverAsks) {
    connect();
    Session::get().setInWedding(true);
    sit->update(30.f);
    EXPECT_FLOAT_EQ(CSitDown::idleTimer(), 30.01f);
    sit->update(30.f);
    // The full minute during the walk asks nothing and starts the minute again.
    sit->update(0.025f);
    // The timer stood at 60.01 before this frame. It was put back instead of staying full,
    // otherwise the first frame after the wedding would ask at once.
    EXPECT_FLOAT_EQ(CSitDown::idleTimer(), 0.01f);
    Session::get().setInWedding(false);
    EXPECT_TRUE(sent(1216, 0).empty());
}

TEST_F(SitDownTest, TheSitButtonAsksOnlyOffCrossServerMapsAndOutsideAWeddingWalk) {
    connect();
    struct Case {
        bool cross, wedding, asks;
    };
    const Case cases[] = {{true, false, false}, {false, true, false}, {false, false, true}};
    size_t asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cross << c.wedding);
        // Both flags live in global singletons. They are set for one call and cleared before the
        // check, so a failing row cannot carry them into later rows or tests.
        CrossServerState::get().setIsInCrossMeleeMap(c.cross);
        Session::get().setInWedding(c.wedding);
        onRequestSitDown();
        if (c.asks) ++asked;
        CrossServerState::get().setIsInCrossMeleeMap(false);
        Session::get().setInWedding(false);
        EXPECT_EQ(sent(1216, asked).size(), asked);
    }
}

TEST_F(SitDownTest, AMoveThatStandsTheHeroUpEndsTheSitOnTheClient) {
    pk::SCRequestSit r = reply(0, 1);
    sit->SitDown(&r);
    // One update with the hero seated lets the client see the sitting state, which the later
    // change to 0 is measured against. The panel is opened next so that its closing can be
    // observed.
    sit->update(0.025f);
    CSitDown::OnBtnSitDownInfo(nullptr, nullptr);
    clearTips();
    // The movement code stands the hero up by itself.
    hero->setSitDownState(0);
    sit->update(0.025f);
    EXPECT_EQ(sit->elapsed(), 0.f);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_FALSE(manager().findUI("main_dazuo2.ui")->isVisible());
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0], "T1667");
    // The end of the sit is handled once, on the change of state; a further frame with the hero
    // standing must not repeat the tip.
    sit->update(0.025f);
    EXPECT_EQ(tips().size(), 1u);
}

}  // namespace
