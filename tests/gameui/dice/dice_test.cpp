// The dice room: guesses refused while one is open or the dice roll, the outcome of each point,
// the face shown and hidden by the frame, and the room following the map.
#include <gtest/gtest.h>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "gameui/IconRemindPage.h"
#include "gameui/RealRoom/RealRoom.h"
#include "protocol/player.h"

namespace {

using gameuitest::plainTips;
using gameuitest::press;

// Drives the room through three inputs: a button press, the server's roll message and update()
// with the seconds passed. Each test starts with the room shown on its map and no guess open.
class DiceTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        // The pool must reach past 3295, the highest text number that these tests compare as
        // "T<n>".
        useTextPool(3400);
        MessageTips::instance()->unInit();
        room = RealRoom::instance();
        ASSERT_NE(room->getRoot(), nullptr);
        // A newly built room is hidden, and this map change is what shows it.
        room->onMapChanged(RealRoom::kMap);
    }
    void TearDown() override {
        RealRoom::releaseIfBuilt();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    void guess(const char* button) { press(room->getRoot()->findUI(button), TEventType_TouchBegan); }
    // Hands the message straight to its handler, so a test that never calls connect() can still
    // roll.
    void roll(int point) {
        pk::GS2U_PlayerGuessPoint p{};
        p.point = static_cast<int8_t>(point);
        pk::OnGS2U_PlayerGuessPoint(&p);
    }
    std::string result() const { return room->getRoot()->findUI("null4")->getText(); }
    RealRoom* room = nullptr;
};

// The button ending in 1 wins on 1 and 3 and loses on 4; the one ending in 2 wins on 4 and 6 and
// loses on 3. Steps of 2.9 and 0.2 seconds straddle the end of the roll at 3 seconds, and another
// 3.1 seconds outlast the face.
TEST_F(DiceTest, EachPointWinsOrLosesByTheGuessAfterTheThreeSecondRoll) {
    struct Case {
        const char* button;
        int point;
        bool won;
    } cases[] = {{"itembuttonz1", 1, true}, {"itembuttonz1", 3, true}, {"itembuttonz1", 4, false},
                 {"itembuttonz2", 4, true}, {"itembuttonz2", 6, true}, {"itembuttonz2", 3, false}};
    for (const Case& c : cases) {
        guess(c.button);
        roll(c.point);
        EXPECT_TRUE(room->rolling());
        room->update(2.9f);
        EXPECT_EQ(result(), " ") << c.point;
        room->update(0.2f);
        EXPECT_FALSE(room->rolling());
        EXPECT_TRUE(room->getRoot()->findUI("daan")->isVisible());
        EXPECT_EQ(result(), c.won ? "T3281" : "T3282") << c.button << " " << c.point;
        room->update(3.1f);
        EXPECT_FALSE(room->getRoot()->findUI("daan")->isVisible());
        // The outcome text outlives the face, and the next case expects it blank while its own
        // dice still roll.
        room->clearResult();
    }
}

TEST_F(DiceTest, AGuessWhileOneIsOpenOrTheDiceRollSendsNothing) {
    connect();
    guess("itembuttonz1");
    gameuitest::clearTips();
    guess("itembuttonz2");
    EXPECT_EQ(plainTips(), (std::vector<std::string>{"T1330"}));
    roll(2);
    gameuitest::clearTips();
    guess("itembuttonz2");
    EXPECT_EQ(plainTips(), (std::vector<std::string>{"T1330"}));
    // Three presses have been made by now, but only the first went out. Its body is one zero byte,
    // built by count because a "\0" literal would convert to an empty string.
    const auto sent = gameuitest::framesWithId(*m_server, 1628, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, std::string(1, '\0'));
    room->update(3.5f);
    guess("itembuttonz2");
    // The count runs from the start of the test, so 2 means one new frame once the roll has ended.
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1628, 2).size(), 2u);
}

// Built at world entry, before any map change, the room stays hidden until map 537 shows it.
TEST_F(DiceTest, TheRoomIsBuiltHiddenAndShowsOnItsMapOnly) {
    // SetUp has already entered the map, so the room is dropped and built again to get one that
    // has seen no map change.
    RealRoom::releaseIfBuilt();
    room = RealRoom::instance();
    ASSERT_NE(room->getRoot(), nullptr);
    EXPECT_FALSE(room->isShow());
    room->onMapChanged(7);
    EXPECT_FALSE(room->isShow());
    room->onMapChanged(RealRoom::kMap);
    EXPECT_TRUE(room->isShow());
}

TEST_F(DiceTest, NoRollKeepsTheGuessOpenUntilTheRoomIsEnteredAgain) {
    guess("itembuttonz1");
    gameuitest::clearTips();
    // A point of 7 is on no die: it brings a tip instead of a roll, and the guess stays open.
    roll(7);
    EXPECT_EQ(plainTips(), (std::vector<std::string>{"T3294"}));
    EXPECT_TRUE(room->guessPending());
    room->onMapChanged(7);
    EXPECT_FALSE(room->isShow());
    room->onMapChanged(RealRoom::kMap);
    EXPECT_TRUE(room->isShow());
    EXPECT_FALSE(room->guessPending());
}

TEST_F(DiceTest, LeavingTheMapDuringTheRollHidesTheRoomButTheRollFinishes) {
    guess("itembuttonz2");
    roll(5);
    room->onMapChanged(7);
    EXPECT_FALSE(room->isShow());
    // The roll's clock runs on while the room is hidden. 3.2 seconds pass its end, and 5 wins for
    // the second button.
    room->update(3.2f);
    EXPECT_EQ(result(), "T3281");
}

TEST_F(DiceTest, EntryRefusalsShowTheirTips) {
    struct Case {
        int result;
        const char* tip;
    } cases[] = {{253, "T3295"}, {254, "T3294"}, {255, "T3293"}, {0, ""}};
    for (const Case& c : cases) {
        gameuitest::clearTips();
        pk::GS2U_EnterActiveMapRespone r{};
        // The cast turns 253, 254 and 255 into -3, -2 and -1, so the handler has to tell the
        // refusals apart from a signed byte. 0 stands for no refusal and must leave no tip.
        r.result = static_cast<int8_t>(c.result);
        pk::OnGS2U_EnterActiveMapRespone(&r);
        EXPECT_EQ(plainTips().empty() ? std::string() : plainTips()[0], c.tip) << c.result;
    }
}

}  // namespace
