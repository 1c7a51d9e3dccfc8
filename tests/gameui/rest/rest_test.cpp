// The daily rest: which window is open by the server clock, the prices checked in the first
// window's currency, the finished marks from player variable 39 and the local refusals.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/StaminaCfg.h"
#include "common/Variant.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/JzfbUI/JzfbUI.h"
#include "protocol/player.h"
#include "support/SessionClock.h"
#include "support/TestHero.h"

namespace {

using gameuitest::textOf;

// Opens the daily rest panel for a level 40 hero with a server clock that the tests set, and reads
// its texts, its buttons, the message boxes and the frames that reach the test server under this
// id. Opening the panel takes in the clock and compares both prices with the purse, while the
// activity flag is looked at when a button is clicked. The finished marks are read from the player
// variable by a call of their own. A test therefore has to set clock and purse before it shows the
// panel.
constexpr int kRestId = 1182;
testsupport::SessionClock g_now;

// Local midnight of 28 December 2026 plus `seconds`.
double at(int seconds) {
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026. With tm_isdst
    // at -1, mktime works out daylight saving itself, and the result is midnight in whatever zone
    // the test runs in.
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 28;
    t.tm_isdst = -1;
    return static_cast<double>(std::mktime(&t)) + seconds;
}

// Level 40: 12:00-14:00 for 50 and 18:00-20:00 for 200, both in gold; level 41 pays in money.
const char* kRest = R"({"group": "jzfb", "tables": [{"name": "jzfb",
    "columns": ["player_level", "start_time_one", "over_time_one", "retrieval_energy_one", "Buy_Type_one",
                "Buy_Price_One", "start_time_two", "over_time_two", "retrieval_energy_two", "Buy_Type_Two",
                "Buy_Price_Two"],
    "rows": [[40, 43200, 50400, 30, 1, 50, 64800, 72000, 60, 0, 200],
             [41, 43200, 50400, 30, 0, 500, 64800, 72000, 60, 1, 900]]}]})";

class RestTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(1500);
        hero = testsupport::enterTestHero(registry, 40);
        // The table has to be written before init reads it.
        writeGroup(kRest);
        ASSERT_TRUE(CJzfbData::instance()->init("jzfb"));
        g_now.apply();
        g_now = at(43200);
        Variant::instance()->Uninitialize();
        // Bit 10 of world variable 1 marks the activity as open. It is set for every test here,
        // and the one about the closed activity clears it.
        Variant::instance()->setWorldVariant(1, 1 << 10);
        // The panel is a singleton, so one left by an earlier test is torn down first and built
        // anew in this environment.
        if (CJzfbUI* old = CJzfbUI::existing()) old->unInit();
        rest = CJzfbUI::instance();
        ASSERT_NE(rest->root(), nullptr);
        connect();
    }
    void TearDown() override {
        while (!MessageBoxUI::getBoxs().empty()) MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
        rest->unInit();
        // Resets the server time, so that the fixed date does not carry over into other tests.
        Session::get().setServerTime(0);
        registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    UI* w(const char* name) { return rest->root()->findUI(name); }
    ActorManager registry;
    CHero* hero = nullptr;
    CJzfbUI* rest = nullptr;
};

TEST_F(RestTest, TheOpenWindowIsGreenWithBothBoundsInside) {
    // Both ends belong to the window: 43200 and 50400 are inside, one second before or after is
    // outside. The clock text drops the seconds, so 50401 still reads 14:00 although the window is
    // already closed.
    struct Case {
        int seconds, state;
        const char* clock;
    } cases[] = {{43199, 0, "11:59"}, {43200, 1, "12:00"}, {50400, 1, "14:00"}, {50401, 0, "14:00"},
                 {64800, 2, "18:00"}, {72000, 2, "20:00"}, {72001, 0, "20:00"}};
    for (const Case& c : cases) {
        g_now = at(c.seconds);
        rest->Show(true);
        EXPECT_EQ(rest->timeState(), c.state) << c.seconds;
        EXPECT_EQ(textOf(rest->root(), "curTime"), c.clock) << c.seconds;
        EXPECT_EQ(textOf(rest->root(), "time1"),
                  std::string(c.state == 1 ? "<C=0,255,0>" : "<C=255,0,0>") + "12:00-14:00</C>")
            << c.seconds;
        EXPECT_EQ(textOf(rest->root(), "time2"),
                  std::string(c.state == 2 ? "<C=0,255,0>" : "<C=255,0,0>") + "18:00-20:00</C>")
            << c.seconds;
    }
    EXPECT_EQ(textOf(rest->root(), "rePower2"), "60");
}

TEST_F(RestTest, BothPricesAreCheckedInTheFirstWindowsCurrencyWhenThePanelOpens) {
    // The first window's type 1 means gold and the second's type 0 means money. With 100 gold, the
    // price of 50 passes and 200 fails, although there is money enough for it.
    hero->setgold(100);
    hero->setmoney(100000);
    rest->Show(true);
    EXPECT_TRUE(rest->GetIsGold1());
    EXPECT_FALSE(rest->GetIsGold2());  // 200 gold, though the second window names money
    EXPECT_EQ(textOf(rest->root(), "useCoin1"), "<C=0,255,0>50</C>");
    EXPECT_EQ(textOf(rest->root(), "useCoin2"), "<C=255,0,0>200</C>");
    // Gold gained while the panel is open counts only when it opens again.
    hero->setgold(1000);
    // The refusal comes from the result stored at opening, not from the 1000 gold now held, and
    // nothing is sent.
    gameuitest::click(w("btnDaJian2"));
    EXPECT_EQ(gameuitest::boxText(), "T838");
    EXPECT_TRUE(gameuitest::framesWithId(*m_server, kRestId).empty());
    rest->Show(true);
    EXPECT_TRUE(rest->GetIsGold2());
    // Clicked in reverse order, so that the bodies 1 and 0 can be matched to their buttons: the
    // request carries the window's index counted from 0. The clock stands at 12:00 for both
    // clicks.
    gameuitest::click(w("btnDaJian2"));
    gameuitest::click(w("btnDaJian1"));
    const auto frames = gameuitest::framesWithId(*m_server, kRestId, 2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(gameuitest::ints(frames[0].body), std::vector<int32_t>{1});
    EXPECT_EQ(gameuitest::ints(frames[1].body), std::vector<int32_t>{0});
}

TEST_F(RestTest, WithTheWorldFlagClearBothButtonsAnswerThatTheActivityIsClosed) {
    hero->setgold(1000);
    rest->Show(true);
    // Cleared after the panel is open, which shows that the flag is read at the click. With 1000
    // gold, the price cannot be the reason for the refusal.
    Variant::instance()->setWorldVariant(1, 0);
    for (const char* button : {"btnDaJian1", "btnDaJian2"}) {
        gameuitest::click(w(button));
        EXPECT_EQ(gameuitest::boxText(), "T1478") << button;
    }
    EXPECT_TRUE(gameuitest::framesWithId(*m_server, kRestId).empty());
}

TEST_F(RestTest, TheFinishedMarksFollowTheTwoBitsOfVariable39) {
    struct Case {
        int value;
        // Bit 1 stands for the first window and bit 2 for the second, so 6 sets both. A finished
        // window shows its mark in place of its button.
        bool done1, done2;
    } cases[] = {{0, false, false}, {1 << 1, true, false}, {1 << 2, false, true}, {6, true, true}};
    rest->Show(true);
    for (const Case& c : cases) {
        Variant::instance()->setPlayerVariant(39, c.value);
        rest->JzfbState();
        EXPECT_EQ(w("task_style1")->isVisible(), c.done1) << c.value;
        EXPECT_EQ(w("btnDaJian1")->isVisible(), !c.done1) << c.value;
        EXPECT_EQ(w("task_style2")->isVisible(), c.done2) << c.value;
        EXPECT_EQ(w("btnDaJian2")->isVisible(), !c.done2) << c.value;
    }
    // The state message only redraws the marks last read.
    Variant::instance()->setPlayerVariant(39, 0);
    pk::GS2U_JzfbState state;
    // The variable is now 0, but the last value read was 6. The mark stays visible because the
    // message does not read the variable again; only JzfbState() does.
    pk::OnGS2U_JzfbState(&state);
    EXPECT_TRUE(w("task_style1")->isVisible());
}

TEST_F(RestTest, TheServersAnswerOpensItsBox) {
    struct Case {
        int result;
        // A positive result names the window, and its text T1479 is followed by the energy from
        // the table row: 30 for the first, 60 for the second. 0 and -9 have no text of their own
        // and share T1482.
        const char* text;
    } cases[] = {{1, "T147930"}, {2, "T147960"}, {-3, "T1478"}, {-4, "T838"},
                 {-7, "T1480"},  {-8, "T1481"},  {0, "T1482"},  {-9, "T1482"}};
    for (const Case& c : cases) {
        pk::GS2U_JzfbDaJianResult r;
        r.result = c.result;
        pk::OnGS2U_JzfbDaJianResult(&r);
        EXPECT_EQ(gameuitest::boxText(), c.text) << c.result;
    }
    // Without a hero the answer shows nothing.
    MessageBoxUI::deleteAllBox();
    registry.SetHero(nullptr);
    // One success and one refusal, so both kinds of answer are covered. The boxes of the loop
    // above were deleted beforehand, so any box found here would be new.
    for (const int result : {1, -3}) {
        pk::GS2U_JzfbDaJianResult r;
        r.result = result;
        pk::OnGS2U_JzfbDaJianResult(&r);
        EXPECT_TRUE(MessageBoxUI::getBoxs().empty()) << result;
    }
}

}  // namespace
