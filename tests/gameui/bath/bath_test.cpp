// The bath: the interaction requests and their local refusals, the server's results (bubbles,
// cooldowns of the acting hero's slot, the forced-interaction box), the count labels and the
// bath clock.
#include "gameui/Bath/Bath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/CProgressBar.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/DailyCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Pet.h"
#include "game/Actor/Player.h"
#include "gameui/Bath/BathCfg.h"
#include "gameui/Target.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

using gameuitest::textOf;

constexpr int kBatheId = 1276;

// Sets up one level 40 hero, who acts as actor 1 in the cases, with a man (21, sex 0) and a woman
// (22, sex 1) as targets. GoogleTest builds a new fixture for each test, but the bath, the config
// tables and the tips are shared instances, so SetUp has to refill or reset them by hand.
class BathTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(2300);
        hero = testsupport::enterTestHero(registry, 40);
        MessageTips::instance()->unInit();
        // The third number of a row is one less than the limit shown: soap's 3 gives the "/4" of
        // its label. The fourth is the cooldown in milliseconds, so 5000 becomes 5 seconds.
        std::map<int, BathBaseData> base;
        // Op types 4 soap, 1 splash, 5 chop, 3 massage: limits 4, 3, 5, 3 and cooldowns.
        base[4] = {4, 0, 3, 5000, 0};
        base[1] = {1, 0, 2, 2500, 0};
        base[5] = {5, 0, 4, 8000, 0};
        base[3] = {3, 0, 2, 12000, 0};
        base[2] = {2, 0, 2, 3000, 0};
        CBathBaseCfg::instance()->setRows(base);
        // The level of this row is the bath's entry level. The clock test relies on it: level 19
        // is just below 20, and the clock then stays at 0.
        DailyData row;
        row.id = 18;
        row.type = 1;
        row.level = 20;
        row.dstDataID = 0;
        row.name = "Bath";
        row.icon = "bath.png";
        DailyCfg::instance()->setRows({{18, row}});
        // A bath left from an earlier test is torn down first, so the one fetched next starts
        // after the rows above are in place.
        if (CBath* old = CBath::existing()) old->unInit();
        bath = CBath::instance();
        for (int slot = 0; slot < 4; ++slot) coolDown(slot, 0.f);
        man = player(21, 0);
        woman = player(22, 1);
        connect();
    }
    // Undoes SetUp in reverse: the bath goes first, while its actors and widgets still exist, then
    // the actors, and the harness last.
    void TearDown() override {
        bath->unInit();
        registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    CPlayer* player(long long id, int sex) { return testsupport::addTestPlayer(registry, id, sex); }
    // The loop is bounded at 200 steps of 0.1, or 20 seconds, which outlasts the longest
    // configured cooldown of 12. Since update takes no slot, the steps pass time for the whole
    // bath.
    void coolDown(int slot, float) {
        // Runs the cooldowns out.
        for (int i = 0; i < 200 && bath->cooldownLeft(slot) > 0.f; ++i) bath->update(0.1f);
    }
    void target(long long id) { Target::object().SetCurTargetID(id); }
    UI* button(const char* name) { return bath->buttonUI()->findUI(name); }
    // Hands the result straight to the protocol handler, without going through the socket. The
    // code is narrowed to a signed byte, so -1 arrives as -1.
    void result(int op, long long src, long long des, int code) {
        pk::GSU2_RequestBathe r;
        r.action = static_cast<int8_t>(op);
        r.actorId = src;
        r.targetId = des;
        r.result = static_cast<int8_t>(code);
        pk::OnGSU2_RequestBathe(&r);
    }
    ActorManager registry;
    CHero* hero = nullptr;
    CPlayer* man = nullptr;
    CPlayer* woman = nullptr;
    CBath* bath = nullptr;
};

// Six of the ten cases are refused with one tip and four are sent. The first case would also fail
// on its target, since soap refuses the woman, so T2203 proves that the level is checked before
// the target.
TEST_F(BathTest, RequestsAreRefusedLocallyInOrderOrSentWithTheTarget) {
    // A pet with id 30 is the one target massage accepts here, and it also serves to show that
    // splash turns down anything but a player.
    CPet* companion = CPet::node();
    companion->setActorID(30);
    registry.AddActor(companion);
    struct Case {
        int level;
        long long target;
        const char* button;
        const char* tip;  // empty: sent
        int op;
    } cases[] = {
        {29, 22, "null14", "T2203", 0},  // the level first, whatever the target
        {40, 1, "null14", "T2097", 0},   // the hero is no player target
        {40, 21, "null14", "", 4},       // soap on a man
        {40, 22, "null14", "T2097", 0},  // soap refuses a woman
        {40, 21, "null34", "T2098", 0},  // chop refuses a man
        {40, 22, "null34", "", 5},      {40, 21, "null44", "T2013", 0},  // massage wants a companion
        {40, 30, "null44", "", 3},      {40, 30, "null24", "T2099", 0},  // splash wants a player
        {40, 22, "null24", "", 1},
    };
    // Frames pile up over the cases, so the expected count grows by one with each sent request.
    size_t sentSoFar = 0;
    for (const Case& c : cases) {
        hero->setLevel(c.level);
        target(c.target);
        gameuitest::clearTips();
        gameuitest::click(button(c.button));
        if (*c.tip) {
            EXPECT_EQ(gameuitest::plainTips(), std::vector<std::string>{c.tip})
                << c.button << " " << c.target;
            continue;
        }
        EXPECT_TRUE(gameuitest::plainTips().empty()) << c.button;
        ++sentSoFar;
        const auto frames = gameuitest::framesWithId(*m_server, kBatheId, sentSoFar);
        // Stops the test on a mismatch, so back() below is never called on an empty list and is
        // the frame of this very click.
        ASSERT_EQ(frames.size(), sentSoFar);
        const std::string& body = frames.back().body;
        // The body is the op type in byte 0, the target id as eight little-endian bytes from byte
        // 1, and in byte 9 the flag that is 1 only for a confirmed forced interaction.
        EXPECT_EQ(gameuitest::readLE<int8_t>(body, 0), c.op);
        EXPECT_EQ(gameuitest::readLE<int64_t>(body, 1), c.target);
        EXPECT_EQ(gameuitest::readLE<int8_t>(body, 9), 0);
    }
    EXPECT_EQ(gameuitest::framesWithId(*m_server, kBatheId).size(), sentSoFar);
}

// The slots follow the order of the buttons, not the op numbers: op 4 uses slot 0, op 1 slot 1, op
// 5 slot 2 and op 3 slot 3. Op 2 starts nothing although it has a row with 3000 ms, and neither
// does a result in which the hero is only the target.
TEST_F(BathTest, ASuccessOfTheHeroStartsTheCooldownOfTheOpTypesSlot) {
    struct Case {
        int op;
        long long src, des;
        int slot;  // -1: none starts
        float seconds;
    } cases[] = {
        {4, 1, 21, 0, 5.f},  {1, 1, 22, 1, 2.5f}, {5, 1, 22, 2, 8.f},
        {3, 1, 30, 3, 12.f}, {2, 1, 21, -1, 0.f}, {4, 21, 1, -1, 0.f},  // the hero as target
    };
    for (const Case& c : cases) {
        // Empties the slots before each case; otherwise a cooldown from the previous case would
        // show up in a slot expected to be 0.
        for (int s = 0; s < 4; ++s) coolDown(s, 0.f);
        result(c.op, c.src, c.des, 0);
        for (int s = 0; s < 4; ++s)
            EXPECT_FLOAT_EQ(bath->cooldownLeft(s), s == c.slot ? c.seconds : 0.f) << c.op << " slot " << s;
    }
    // The cooldown runs down to 0, never below.
    result(3, 1, 30, 0);
    // 125 steps of 0.1 make 12.5 seconds, half a second more than the cooldown of 12, so a value
    // that went below 0 would show.
    for (int i = 0; i < 125; ++i) bath->update(0.1f);
    EXPECT_FLOAT_EQ(bath->cooldownLeft(3), 0.f);
}

// Codes without a text, here 10 and -1, stay silent, and none of the listed codes starts the soap
// cooldown. Code 7 is left out of the table because it opens a question box instead of showing a
// tip.
TEST_F(BathTest, RefusalsShowTheirTextsAndAForcedInteractionAsksFirst) {
    const struct {
        int code;
        const char* tip;
    } tips[] = {{1, "T2012"}, {2, "T2013"}, {3, "T2014"}, {4, "T2015"}, {5, "T2016"},
                {6, "T2017"}, {8, "T2033"}, {9, "T2096"}, {10, ""},     {-1, ""}};
    for (const auto& t : tips) {
        gameuitest::clearTips();
        result(4, 1, 21, t.code);
        const std::vector<std::string> want =
            *t.tip ? std::vector<std::string>{t.tip} : std::vector<std::string>{};
        EXPECT_EQ(gameuitest::plainTips(), want) << t.code;
        EXPECT_FLOAT_EQ(bath->cooldownLeft(0), 0.f) << t.code;
    }
    // The bath has to remember op 5 and target 22 from this result, because the answer to the box
    // carries neither.
    result(5, 1, 22, 7);
    EXPECT_EQ(bath->getTargetID(), 22);
    EXPECT_EQ(gameuitest::boxText(), "T2018");
    gameuitest::answer(enMSG_Yes);
    // No button was clicked in this test, so the single frame can only come from the Yes. It
    // repeats the op and the target, with byte 9 now set to 1.
    const auto frames = gameuitest::framesWithId(*m_server, kBatheId, 1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(gameuitest::readLE<int8_t>(frames[0].body, 0), 5);
    EXPECT_EQ(gameuitest::readLE<int64_t>(frames[0].body, 1), 22);
    EXPECT_EQ(gameuitest::readLE<int8_t>(frames[0].body, 9), 1);
}

// The index is twice the op type in these cases: 8 for soap, 10 for chop, 6 for massage and 2 for
// splash. Red begins when the count equals the limit, so 3/4 is green and 4/4 red. Splash gets no
// count text, even at 9.
TEST_F(BathTest, CountLabelsTurnRedAtTheLimit) {
    struct Case {
        int index, value;
        const char* label;
        const char* text;
    } cases[] = {
        {8, 3, "null13", "<C=0,255,0>3/4</C>"},
        {8, 4, "null13", "<C=255,0,0>4/4</C>"},
        {10, 4, "null33", "<C=0,255,0>4/5</C>"},
        {6, 3, "null43", "<C=255,0,0>3/3</C>"},
        {2, 9, "null23", ""},
    };
    for (const Case& c : cases) {
        pk::ActVariantData v;
        v.index = static_cast<int16_t>(c.index);
        v.value = c.value;
        bath->updateBathCount(c.index, c.value);
        EXPECT_EQ(button(c.label)->getText(), c.text) << c.index << " " << c.value;
    }
}

// The server's value counts tens of seconds, so 10 sets the clock to 100, and the label shows what
// is left of 1800 seconds. After another 0.5 that is 1699.5, cut to 1699, or 28 minutes and 19
// seconds.
TEST_F(BathTest, TheClockRunsFromTheServersValueAndTurnsRedAtHalfAnHour) {
    bath->updateBathCount(1, 0);
    bath->update(5.f);
    EXPECT_FLOAT_EQ(bath->bathTime(), 0.f);  // the clock waits for a non-zero value
    bath->updateBathCount(1, 10);
    EXPECT_FLOAT_EQ(bath->bathTime(), 100.f);
    // Sent twice to show that awards add up: the fourth gain of 8 reads 16, and the first of 5
    // reads 10 further down.
    pk::GSU2_BatheAward award{};
    award.gain1 = 5;
    award.gain2 = 6;
    award.gain3 = 7;
    award.gain4 = 8;
    pk::OnGSU2_BatheAward(&award);
    pk::OnGSU2_BatheAward(&award);
    bath->update(0.5f);
    EXPECT_EQ(textOf(bath->infoUI(), "time"), "00:28:19");
    EXPECT_EQ(textOf(bath->infoUI(), "yueli2"), "16");
    // The first half second leaves 0.5, which already reads 00:00:00 but is not red yet. The
    // second reaches 1800 exactly, and only then do the time and the totals turn red.
    bath->setBathTime(1799.f);
    bath->update(0.5f);
    EXPECT_EQ(textOf(bath->infoUI(), "time"), "00:00:00");
    bath->update(0.5f);
    EXPECT_EQ(textOf(bath->infoUI(), "time"), "<C=255,0,0>00:00:00</C>");
    EXPECT_EQ(textOf(bath->infoUI(), "exp1"), "<C=255,0,0>10</C>");
    // Below the bath's entry level the clock stays at 0.
    hero->setLevel(19);
    bath->updateBathCount(1, 10);
    EXPECT_FLOAT_EQ(bath->bathTime(), 0.f);
}

// The server's activity variable 1 reaches the bath's clock through the variable handler.
TEST_F(BathTest, TheActivityVariableSetsTheClock) {
    pk::ActVariantData v;
    v.index = 1;
    v.value = 12;
    pk::OnActVariantData(&v);
    EXPECT_FLOAT_EQ(bath->bathTime(), 120.f);
}

// The award totals add whatever the server sends and stay within their 32-bit range.
TEST_F(BathTest, AwardTotalsStopAtTheEndsOfTheirRange) {
    // Sent twice, the first two gains would overflow a 32-bit sum in either direction and must
    // stop at the limit. The small ones show that ordinary sums are untouched and that a negative
    // gain lowers its total: -1 twice gives -2.
    pk::GSU2_BatheAward award{};
    award.gain1 = INT32_MAX;
    award.gain2 = INT32_MIN;
    award.gain3 = 1;
    award.gain4 = -1;
    pk::OnGSU2_BatheAward(&award);
    pk::OnGSU2_BatheAward(&award);
    EXPECT_EQ(bath->total(0), INT32_MAX);
    EXPECT_EQ(bath->total(1), INT32_MIN);
    EXPECT_EQ(bath->total(2), 2);
    EXPECT_EQ(bath->total(3), -2);
}

}  // namespace

namespace {

TEST_F(BathTest, ThePanelsShowOnTheBathMapAndTheLookComesBackOnLeavingIt) {
    bath->enterBathMap(5);
    EXPECT_FALSE(bath->isDressedForBath());
    EXPECT_FALSE(bath->infoUI()->isVisible());
    // The hero's own map is changed before the bath is told, so both agree when the panels are
    // updated.
    hero->setCurMap(BATH_MAP_ID);
    bath->enterBathMap(BATH_MAP_ID);
    EXPECT_TRUE(bath->isInBathMap());
    EXPECT_TRUE(bath->isDressedForBath());
    EXPECT_TRUE(bath->infoUI()->isVisible());
    EXPECT_TRUE(bath->buttonUI()->isVisible());
    // Gives the clock 300 seconds, so that the 0 expected after leaving shows a real reset.
    bath->updateBathCount(1, 30);
    EXPECT_FLOAT_EQ(bath->bathTime(), 300.f);
    hero->setCurMap(2);
    bath->enterBathMap(2);
    EXPECT_FALSE(bath->isDressedForBath());
    EXPECT_FALSE(bath->infoUI()->isVisible());
    EXPECT_FALSE(bath->buttonUI()->isVisible());
    EXPECT_FLOAT_EQ(bath->bathTime(), 0.f);
}

// Every map but the bath gives the sit panel back, whether or not the hero comes from the bath;
// the duel map keeps the HUD as its own screen leaves it.
TEST_F(BathTest, EveryOtherMapGivesThePanelsBackButTheDuelMap) {
    UI* sit = UIManager::Instance()->loadUI("main_dazuo3.ui", true, 0);
    ASSERT_NE(sit, nullptr);
    const struct {
        int map;
        bool shown;
    } cases[] = {{5, true}, {888, true}, {44, false}};
    for (const auto& c : cases) {
        // Hidden again before each case, so a visible panel can only be the work of enterBathMap,
        // and on map 44 it has to stay hidden.
        sit->setVisible(false);
        hero->setCurMap(c.map);
        bath->enterBathMap(c.map);
        EXPECT_EQ(sit->isVisible(), c.shown) << c.map;
        EXPECT_FALSE(bath->isDressedForBath()) << c.map;
    }
    hero->setCurMap(BATH_MAP_ID);
    bath->enterBathMap(BATH_MAP_ID);
    EXPECT_FALSE(sit->isVisible());
}

}  // namespace
