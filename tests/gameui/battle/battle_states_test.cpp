// The camp battlefield's states: enrolment, the entry question, the states' effects on the
// score root and the dialog, the scores, the battle end and the two countdowns.

#include <gtest/gtest.h>

#include <cmath>

#include "BattleEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "game/Battle/BattleState.h"
#include "support/WorldStep.h"

namespace {

using battletest::BattleTest;
using State = CBattleUI::eBattleState;

// The fixture adds nothing of its own. Each case fills a packet by hand and gives it straight to
// its pk::OnGS2U_ handler, or calls ChangeState directly, then reads the window back. connect() is
// needed only in the cases that go on to check what was sent.
class BattleStateTest : public BattleTest {};

// Only result 1 enrols. -1, -7 and -8 each give their own tip and leave the state at none, while
// -9 and 0 do so without a word.
TEST_F(BattleStateTest, EnrolmentResultsTipOrEnrol) {
    const struct {
        int result;
        std::vector<std::string> tips;
        int state;
    } cases[] = {
        {1, {"T887 Redfield/Redfield"}, CBattleUI::BATTLE_STATE_ENROLLED},
        {-1, {"T888"}, CBattleUI::BATTLE_STATE_NONE},
        {-7, {"T894"}, CBattleUI::BATTLE_STATE_NONE},
        {-8, {"T940"}, CBattleUI::BATTLE_STATE_NONE},
        {-9, {}, CBattleUI::BATTLE_STATE_NONE},
        {0, {}, CBattleUI::BATTLE_STATE_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // The first row leaves the window enrolled and a tip behind, so both are cleared each
        // round; otherwise the row for -1 would start from an enrolment and fail.
        ui->ChangeState(CBattleUI::BATTLE_STATE_NONE);
        clearTips();
        pk::GS2U_BattleEnrollResult m;
        m.result = static_cast<int8_t>(c.result);
        m.mapDataId = kMap;
        pk::OnGS2U_BattleEnrollResult(&m);
        EXPECT_EQ(tips(), c.tips);
        EXPECT_EQ(ui->getState(), c.state);
    }
}

// The tip names the map, so it needs the map's data, but the enrolment must not hang on that
// lookup: map 555 loses the tip and still becomes enrolled.
TEST_F(BattleStateTest, EnrolmentOnAnUnknownMapEnrolsWithoutATip) {
    pk::GS2U_BattleEnrollResult m;
    m.result = 1;
    m.mapDataId = 555;
    pk::OnGS2U_BattleEnrollResult(&m);
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_ENROLLED);
}

// An opening is stricter than an enrolment about its map: without a row for the map, neither the
// state nor the question may appear.
TEST_F(BattleStateTest, OpeningAsksTheEntryQuestionAndYesSendsTheEntry) {
    connect();
    pk::GS2U_NowCanEnterBattle open;
    open.mapDataId = kMap;
    pk::OnGS2U_NowCanEnterBattle(&open);
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_CAN_ENTER);
    EXPECT_EQ(gameuitest::boxText(), "T883 Redfield/Redfield");
    gameuitest::answer(enMSG_Yes);
    EXPECT_EQ(sentOf(1052, 1).size(), 1u);
    // Without a map-setting row nothing happens at all.
    ui->ChangeState(CBattleUI::BATTLE_STATE_NONE);
    open.mapDataId = 555;
    pk::OnGS2U_NowCanEnterBattle(&open);
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_NONE);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
}

TEST_F(BattleStateTest, StatesSetTheScoreRootTheTrackerAndTheDialog) {
    const struct {
        int state;
        bool score;
    } cases[] = {{0, false}, {1, false}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // The bar is shown by hand first, so finding it hidden afterwards proves that this very
        // state change hid it and brought the tracker back.
        ui->scoreRoot()->setVisible(true);
        ui->ChangeState(c.state);
        EXPECT_EQ(ui->getState(), c.state);
        EXPECT_EQ(ui->scoreRoot()->isVisible(), c.score);
        EXPECT_TRUE(tracker->isVisible());
    }
    // Fighting leaves the score root as it was and zeroes both scores.
    fighting();
    // Scores other than zero go in first, so that the reset by the next ChangeState can be seen.
    // That call goes from fighting to fighting, so entering the same state again must not be
    // skipped as no change.
    pk::GS2U_BattleScore s;
    s.firstScore = 5;
    s.secondScore = 9;
    pk::OnGS2U_BattleScore(&s);
    EXPECT_FALSE(tracker->isVisible());
    ui->ChangeState(CBattleUI::BATTLE_STATE_FIGHTING);
    EXPECT_TRUE(ui->scoreRoot()->isVisible());
    EXPECT_EQ(ui->getFirstScore(), 0);
    // Hiding a bar that is already hidden leaves the tracker alone.
    ui->ChangeState(CBattleUI::BATTLE_STATE_NONE);
    EXPECT_TRUE(tracker->isVisible());
    // With the bar already hidden by the change to none, the tracker is put away by hand. If the
    // next change showed it again, it would override whoever hid the tracker.
    tracker->setVisible(false);
    ui->ChangeState(CBattleUI::BATTLE_STATE_CAN_ENTER);
    EXPECT_FALSE(tracker->isVisible());
    ui->ChangeState(CBattleUI::BATTLE_STATE_FIGHTING);
    // Values outside 0..4 change nothing.
    ui->ChangeState(7);
    ui->ChangeState(-1);
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_FIGHTING);
}

// The packet's second score goes to Score1 and its first to Score2, so 5 and 9 are drawn as 9 and
// 5. The same packet is sent before and during the fight, so the state alone decides whether it
// counts.
TEST_F(BattleStateTest, ScoresAreSwappedAndCountOnlyWhileFighting) {
    pk::GS2U_BattleScore s;
    s.firstScore = 5;
    s.secondScore = 9;
    enrolled();
    pk::OnGS2U_BattleScore(&s);
    EXPECT_FALSE(ui->scoreRoot()->isVisible());
    EXPECT_EQ(ui->getFirstScore(), 0);
    ui->ChangeState(CBattleUI::BATTLE_STATE_FIGHTING);
    pk::OnGS2U_BattleScore(&s);
    EXPECT_EQ(text(ui->scoreRoot(), "Score1"), "9");
    EXPECT_EQ(text(ui->scoreRoot(), "Score2"), "5");
    EXPECT_TRUE(ui->scoreRoot()->isVisible());
    EXPECT_FALSE(tracker->isVisible());
}

// The same message has two outcomes, chosen by the state at its arrival: an enrolment falls back
// to none, a fight moves to the end state and starts the leave countdown.
TEST_F(BattleStateTest, TheEndOpensTheListOnlyAfterAFight) {
    enrolled();
    pk::GS2U_BattleEnd end;
    pk::OnGS2U_BattleEnd(&end);
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_NONE);
    fighting();
    pk::OnGS2U_BattleEnd(&end);
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_END);
    EXPECT_FLOAT_EQ(ui->getLeaveCountdown(), CBattleUI::kLeaveSeconds);
    // The list is a dialog, so some frames are run before it is expected to be visible.
    uitest::DialogTest::frames(20);
    EXPECT_TRUE(ui->resultRoot()->isVisible());
}

TEST_F(BattleStateTest, StartCountdownPopsEachSecondAndHidesAfterZero) {
    fighting();
    pk::GS2U_LeftOpenTime t;
    t.seconds = 3;
    pk::OnGS2U_LeftOpenTime(&t);
    UI* number = ui->startRoot()->findUI("number");
    std::vector<std::string> shown;
    bool popped = true;
    // The cap of 200 frames is 10 seconds of play, far more than the 60 or so that are needed, and
    // ends the loop if the countdown ever sticks.
    for (int i = 0; i < 200 && ui->getStartCountdown() > 0.f; ++i) {
        ui->Update(0.05f);
        if (shown.empty() || shown.back() != number->getText()) {
            shown.push_back(number->getText());
            // A new number pops to 6 and shrinks by 7 x dt in the same frame.
            popped = popped && std::abs(number->getScale() - (6.f - 7.f * 0.05f)) < 1e-4f;
        }
        if (ui->getStartCountdown() > 0.f) {
            EXPECT_TRUE(ui->startRoot()->isVisible());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_TRUE(popped);
    EXPECT_FALSE(ui->startRoot()->isVisible());
    // The pop rests at 1.5. Shrinking from 6 at 7 a second takes 4.5 / 7, about 0.64 s, so each
    // pop is over before the next number comes.
    EXPECT_FLOAT_EQ(number->getScale(), 1.5f);
}

// Here the time goes in through the score bar's own update, not through ui->Update, because the
// bar is what drives the countdowns. Hidden, it lets half a second pass with 3 still left; once a
// score shows it, the same half second leaves 2.5.
TEST_F(BattleStateTest, TheCountdownsRunWithTheScoreBar) {
    fighting();
    pk::GS2U_LeftOpenTime t;
    t.seconds = 3;
    pk::OnGS2U_LeftOpenTime(&t);
    UI* score = ui->scoreRoot();
    ASSERT_NE(score, nullptr);
    score->setVisible(false);
    score->update(0.5f);
    EXPECT_FLOAT_EQ(ui->getStartCountdown(), 3.f) << "no score bar, no countdown";
    pk::GS2U_BattleScore bar;
    bar.firstScore = 1;
    bar.secondScore = 2;
    pk::OnGS2U_BattleScore(&bar);
    ASSERT_TRUE(score->isVisible());
    score->update(0.5f);
    EXPECT_FLOAT_EQ(ui->getStartCountdown(), 2.5f);
    EXPECT_TRUE(ui->startRoot()->isVisible());
}

TEST_F(BattleStateTest, LongFramesStillHideTheStartRoot) {
    // Two half-second frames: "0" shows on the first and the time runs out on the second,
    // before the pop has shrunk; the root still goes once it has.
    fighting();
    pk::GS2U_LeftOpenTime t;
    t.seconds = 1;
    pk::OnGS2U_LeftOpenTime(&t);
    ui->Update(0.5f);
    EXPECT_EQ(ui->startRoot()->findUI("number")->getText(), "0");
    ui->Update(0.5f);
    // This short extra frame is needed because the root may outlast the countdown by a frame while
    // the number finishes shrinking.
    ui->Update(0.05f);
    EXPECT_FALSE(ui->startRoot()->isVisible());
    EXPECT_EQ(ui->getStartCountdown(), 0.f);
    // No countdown, no root.
    t.seconds = 0;
    pk::OnGS2U_LeftOpenTime(&t);
    ui->Update(0.05f);
    EXPECT_FALSE(ui->startRoot()->isVisible());
}

TEST_F(BattleStateTest, LeaveCountdownWritesTheSecondsAndLeavesOnce) {
    connect();
    fighting();
    pk::GS2U_BattleEnd end;
    pk::OnGS2U_BattleEnd(&end);
    ui->Update(0.5f);
    EXPECT_EQ(text(ui->resultRoot(), "leaveText"), "T895 29");
    // Forty seconds run well past the end of the countdown, so a leave sent again on each frame
    // after zero would raise the count above one.
    for (int i = 0; i < 40; ++i) ui->Update(1.f);
    EXPECT_EQ(sentOf(1045, 1).size(), 1u);
    EXPECT_EQ(sentOf(1045).size(), 1u);
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_NONE);
    EXPECT_EQ(text(ui->resultRoot(), "leaveText"), "");
}

// What the button does depends on the state alone: nothing at none, message 1049 when enrolled,
// the entry question when entry is open, and 1055 in the fight. The question is answered with No,
// so the entry message 1052 must stay unsent.
TEST_F(BattleStateTest, TheButtonActsByState) {
    connect();
    ui->OnBattleBtnCheck();  // state 0: nothing sent
    enrolled();
    ui->OnBattleBtnCheck();
    EXPECT_EQ(sentOf(1049, 1).size(), 1u);
    ui->ChangeState(CBattleUI::BATTLE_STATE_CAN_ENTER);
    ui->OnBattleBtnCheck();
    EXPECT_EQ(gameuitest::boxText(), "T883 Redfield/Redfield");
    gameuitest::answer(enMSG_No);
    ui->ChangeState(CBattleUI::BATTLE_STATE_FIGHTING);
    ui->OnBattleBtnCheck();
    EXPECT_EQ(sentOf(1055, 1).size(), 1u);
    EXPECT_EQ(sentOf(1052).size(), 0u);
}

// The dialog opens when the info arrives, not on enrolling. Its NO button only asks; the Yes in
// the box sends 1044 and drops the state to none at once, without waiting for a reply.
TEST_F(BattleStateTest, EnrolmentDialogShowsTheInfoAndNoAsksToWithdraw) {
    connect();
    enrolled();
    pk::GS2U_sendEnrollInfo info;
    info.firstNumber = 12;
    info.secondNumber = 30;
    pk::OnGS2U_sendEnrollInfo(&info);
    uitest::DialogTest::frames(20);
    EXPECT_TRUE(ui->enrollRoot()->isVisible());
    EXPECT_EQ(text(ui->enrollRoot(), "textBox"), "T880 Redfield 12 30");
    press(ui->enrollRoot()->findUI("NO"));
    EXPECT_EQ(gameuitest::boxText(), "T882 Redfield/Redfield");
    gameuitest::answer(enMSG_Yes);
    EXPECT_EQ(sentOf(1044, 1).size(), 1u);
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_NONE);
}

TEST_F(BattleStateTest, TeardownForgetsTheRootsAndRebuildsOnNextUse) {
    fighting();
    ui->unInit();
    // existing() is used because it only looks; instance() would build the window again and hide
    // whether it was released.
    EXPECT_EQ(CBattleUI::existing(), nullptr);
    // The battle's state is the world's: the window's release keeps it, the world's leave does not.
    EXPECT_EQ(BattleState::get().getState(), CBattleUI::BATTLE_STATE_FIGHTING);
    EXPECT_EQ(testsupport::runWorldStep(WorldPhase::Leave, "BattleState"), 1);
    // A root taken away under the battlefield is never touched again.
    UIManager::Instance()->clear();
    // The new window takes its state from BattleState, so it starts at none only because the
    // world's leave step ran before it.
    CBattleUI* again = CBattleUI::instance();
    EXPECT_EQ(again->getState(), CBattleUI::BATTLE_STATE_NONE);
    ASSERT_NE(again->scoreRoot(), nullptr);
    UIManager::Instance()->removeUI("BattleScore.ui");
    EXPECT_EQ(again->scoreRoot(), nullptr);
    // The state change, the score and the tick would each use the score bar. They have no
    // expectations: getting through them without the root is the check.
    again->ChangeState(CBattleUI::BATTLE_STATE_FIGHTING);
    pk::GS2U_BattleScore s;
    pk::OnGS2U_BattleScore(&s);
    again->Update(0.1f);
}

}  // namespace
