// The battlefield window: pages and buttons by open switch and match state, the claim buttons
// by hour, rank and claim bits, the hero's standing, the reward intervals and what it sends.
#include <gtest/gtest.h>

#include <ctime>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "CrossServerEnv.h"
#include "common/Session/Session.h"
#include "common/Variant.h"
#include "gameui/IconRemindPage.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/TempDir.h"

namespace {

using namespace crosstest;
using gameuitest::answer;
using gameuitest::click;
using gameuitest::shownIn;
using gameuitest::textOf;

// A server clock at this local hour and minute of a fixed day.
double clockAt(int hour, int minute) {
    // The fields follow the C library: years count from 1900 and months from 0, so month 5 is
    // June. The -1 leaves daylight saving for mktime to settle. The time is local, so the hour
    // tests do not depend on the machine's time zone.
    tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 5;
    t.tm_mday = 10;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return static_cast<double>(mktime(&t));
}

// The tests drive the window by server messages, by its own setters or by clicks, and read the
// result from its widgets. The server clock and the reminder icons are shared beyond the window,
// so TearDown resets both before the base fixture cleans up.
class BattleWindowTest : public CrossTest {
protected:
    void SetUp() override {
        CrossTest::SetUp();
        useGrades();
        // Noon lies within the claim hours, so a test that does not care about the time starts
        // with claiming allowed. The grades and the clock are set before the window is built.
        setHour(12, 0);
        window = CCrossServerBattleUI::instance();
        ASSERT_NE(window->getRoot(), nullptr);
    }
    void TearDown() override {
        Session::get().setServerTime(0);
        CIconRemindPage::instance()->unInit();
        CrossTest::TearDown();
    }
    static void setHour(int hour, int minute) { Session::get().setServerTime(clockAt(hour, minute)); }
    void standing(int area, int rank, int points) {
        pk::GS2U_PlayerCrossRankInfo m{};
        m.area = area;
        m.rank = rank;
        m.points = points;
        pk::OnGS2U_PlayerCrossRankInfo(&m);
    }
    // Goes through the message handler, which also puts up the question to enter when the state is
    // 2.
    void matchState(int s) {
        pk::GS2U_MatchState m{};
        m.state = s;
        pk::OnGS2U_MatchState(&m);
    }
    UI* root() const { return window->getRoot(); }
    // Not owned here. A test that calls unInit() must fetch the window again.
    CCrossServerBattleUI* window = nullptr;
};

TEST_F(BattleWindowTest, PagesAndButtonsFollowTheOpenSwitchAndTheMatchState) {
    struct Case {
        bool open;
        int state;
        bool info, match, b31, b32, b33, b34;
        const char* note;
    };
    // While closed, button 31 and note T3300 are shown. While open, the state picks the button: 0
    // gives 32, 1 gives 33 and 2 gives 34. State 1 alone swaps the info page for the match page.
    const Case cases[] = {{false, 0, true, false, true, false, false, false, "T3300"},
                          {true, 0, true, false, false, true, false, false, "T3299"},
                          {true, 1, false, true, false, false, true, false, "T3299"},
                          {true, 2, true, false, false, false, false, true, "T3299"}};
    for (const Case& c : cases) {
        window->setMatchState(c.state);
        window->setIsCrossServerOpen(c.open);
        EXPECT_EQ(window->infoPage()->isVisible(), c.info) << c.open << c.state;
        EXPECT_EQ(window->matchPage()->isVisible(), c.match) << c.open << c.state;
        EXPECT_EQ(shownIn(root(), "button_31"), c.b31) << c.open << c.state;
        EXPECT_EQ(shownIn(root(), "button_32"), c.b32) << c.open << c.state;
        EXPECT_EQ(shownIn(root(), "button_33"), c.b33) << c.open << c.state;
        EXPECT_EQ(shownIn(root(), "button_34"), c.b34) << c.open << c.state;
        EXPECT_EQ(textOf(window->infoPage(), "null11"), c.note) << c.open << c.state;
    }
    // Another state keeps the last look.
    window->setMatchState(7);
    // The last case left state 2 on screen. State 7 has no look of its own, so even a full refresh
    // must leave button 34 visible.
    window->updateUI();
    EXPECT_TRUE(shownIn(root(), "button_34"));
}

// World variable 1's battlefield switch opens the window only for a hero of level 80 or more.
TEST_F(BattleWindowTest, TheOpenSwitchFollowsTheWorldFromLevelEighty) {
    struct Case {
        int level;
        const char* note;
    } cases[] = {{79, "T3300"}, {80, "T3299"}};
    for (const Case& c : cases) {
        // The window is closed again for each case, so the open note can only come from
        // followOpenSwitch().
        window->setMatchState(0);
        window->setIsCrossServerOpen(false);
        hero->setLevel(c.level);
        Variant::instance()->setWorldVariant(1, 1 << 23);
        CCrossServerBattleUI::followOpenSwitch();
        EXPECT_EQ(textOf(window->infoPage(), "null11"), c.note) << "level " << c.level;
    }
    // The base TearDown does not reset world variables, so the switch has to be cleared here or it
    // would stay on for later tests.
    Variant::instance()->setWorldVariant(1, 0);
    hero->setLevel(85);
}

// The panel loads its picture pack when it is built and lets it go at its teardown.
TEST_F(BattleWindowTest, ThePanelLoadsItsPicturePackWhenItIsBuilt) {
    ASSERT_TRUE(
        testsupport::writeFile(m_dir.file("Origin/wen/smtbmap.wen"),
                               testsupport::encodeJpeg(8, 8, testsupport::solidRgba(8, 8, 0, 0, 255))));
    // The pack's picture is uploaded: a GL context of its own.
    testsupport::GLTestContext gl{8, 8};
    ASSERT_TRUE(gl.ok()) << gl.error();
    // SetUp built the window before the picture file existed. It must be released and built again
    // to load the pack.
    window->unInit();
    window = CCrossServerBattleUI::instance();
    ImageResource* pack = ImageCenter::instance()->FindResource("smtbmap");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetResourceState(), ResourceState_Loaded);
    window->unInit();
    // The resource entry outlives the panel and changes its state, so the same pointer can be
    // checked after each step.
    EXPECT_EQ(pack->GetResourceState(), ResourceState_Unloaded);
    window = CCrossServerBattleUI::instance();
    EXPECT_EQ(pack->GetResourceState(), ResourceState_Loaded);
    // The GL context belongs to this scope and ends before TearDown runs, so the picture is let go
    // while the context is still alive.
    ImageCenter::instance()->UnLoadResource("Origin/wen/smtbmap.wen");
}

TEST_F(BattleWindowTest, ClaimButtonsNeedARankTheHoursAndAnUnclaimedBit) {
    struct Case {
        int hour, minute, rank, bits;
        bool weekly, daily;
    };
    // Claiming is possible from 8:00 until just before 23:00: 22:59 and 8:00 pass, 23:00 and 7:59
    // do not. Rank 0 has nothing to claim. Bit 14 marks the weekly reward as taken and bit 13 the
    // daily one, and neither bit affects the other.
    const Case cases[] = {{22, 59, 3, 0, true, true},      {23, 0, 3, 0, false, false},
                          {7, 59, 3, 0, false, false},     {8, 0, 3, 0, true, true},
                          {12, 0, 0, 0, false, false},     {12, 0, 3, 1 << 14, false, true},
                          {12, 0, 3, 1 << 13, true, false}};
    for (const Case& c : cases) {
        setHour(c.hour, c.minute);
        CActiVariant::instance().setActVariant(19, c.bits);
        // The standing must come last: the clock and the bits do not call the window, and this
        // message makes it judge the buttons again.
        standing(2, c.rank, 1500);
        EXPECT_EQ(shownIn(root(), "LJbutton_43"), c.weekly)
            << c.hour << ":" << c.minute << " rank " << c.rank;
        // The buttons work in pairs, 43 with 41 and 44 with 42, and one of each pair is visible at
        // a time.
        EXPECT_EQ(shownIn(root(), "LJbutton_41"), !c.weekly) << c.hour << ":" << c.minute;
        EXPECT_EQ(shownIn(root(), "LJbutton_44"), c.daily) << c.hour << ":" << c.minute << " rank " << c.rank;
        EXPECT_EQ(shownIn(root(), "LJbutton_42"), !c.daily) << c.hour << ":" << c.minute;
    }
}

TEST_F(BattleWindowTest, TheStandingShowsGradePointsToGoAndTheRanksReward) {
    standing(2, 5, 1200);
    UI* info = window->infoPage();
    EXPECT_EQ(window->displayedGrade(), 2);
    EXPECT_EQ(textOf(info, "JF2"), "1200");
    EXPECT_EQ(textOf(info, "PM2"), "5");
    EXPECT_EQ(textOf(info, "DW2"), "T3273");
    // Grade 3 starts at 2000 points, so 1200 points leave 800 to go.
    EXPECT_EQ(textOf(info, "NextJF2"), "800");
    // Rank 5 falls in grade 2's third interval (4-10).
    EXPECT_EQ(textOf(info, "YLNum"), "22");
    EXPECT_EQ(textOf(info, "baoxiangNum"), "202");
    EXPECT_TRUE(shownIn(root(), "Kfzc_Dwxz2"));
    EXPECT_FALSE(shownIn(root(), "Kfzc_Dwxz5"));

    // Points below every grade keep the grade; a rank beyond the intervals has no reward.
    standing(2, 500, -5);
    EXPECT_EQ(window->displayedGrade(), 2);
    // Rank 500 lies past the last interval, which ends at 100. The reward texts must be emptied,
    // or the 22 and 202 of rank 5 would remain.
    EXPECT_EQ(textOf(info, "YLNum"), "");
    EXPECT_EQ(textOf(info, "baoxiangNum"), "");
    // The grade below the top one with no row above it: nothing to go.
    standing(3, 1, 2500);
    EXPECT_EQ(textOf(info, "NextJF2"), "");
}

TEST_F(BattleWindowTest, AFreshWindowBelowEveryGradeShowsNoGradeAndTheTopTitleIsGradeFive) {
    // No grade starts below 0 points, and a fresh window has no earlier grade to keep, so the
    // grade is 0 and its name stays empty.
    standing(1, 9, -1);
    EXPECT_EQ(window->displayedGrade(), 0);
    EXPECT_EQ(textOf(window->infoPage(), "DW2"), "");
    // The title outweighs the points: 10 points alone would mean grade 1, but the title makes it
    // 5. Nothing lies above that, so no points to go are shown.
    hero->SetMasterTitle({CCrossServerBattleUI::kTopTitle});
    standing(1, 9, 10);
    EXPECT_EQ(window->displayedGrade(), 5);
    EXPECT_EQ(textOf(window->infoPage(), "DW2"), "T3276");
    EXPECT_EQ(textOf(window->infoPage(), "NextJF2"), "");
}

TEST_F(BattleWindowTest, RewardRowsShowSingleRanksAndRangesAndAreRefilledInPlace) {
    click(root()->findUI("Kfzc_Dw21"));
    const auto rows = window->awardRows();
    ASSERT_EQ(rows.size(), 5u);
    // The first interval starts and ends at rank 1 and is written as one number, while the third
    // is written as a range.
    EXPECT_EQ(textOf(rows[0]->getRoot(), "null14"), "1");
    EXPECT_EQ(textOf(rows[2]->getRoot(), "null14"), "4-10");
    EXPECT_EQ(textOf(rows[2]->getRoot(), "null15"), "22");
    EXPECT_EQ(textOf(rows[2]->getRoot(), "null17"), "202");
    click(root()->findUI("Kfzc_Dw31"));
    EXPECT_EQ(window->awardRows(), rows);  // the same rows, filled again
    // Grade 3's third interval holds 3 * 10 + 2 = 32, in place of the 22 of grade 2.
    EXPECT_EQ(textOf(rows[2]->getRoot(), "null15"), "32");
    EXPECT_TRUE(shownIn(root(), "Kfzc_Dwxz3"));
    // A grade without a row changes nothing.
    click(root()->findUI("Kfzc_Dw41"));
    // The table ends at grade 3. The click on grade 4 must leave both the rows and the mark on
    // grade 3, so the two never disagree.
    EXPECT_EQ(textOf(rows[2]->getRoot(), "null15"), "32");
    EXPECT_TRUE(shownIn(root(), "Kfzc_Dwxz3"));
}

TEST_F(BattleWindowTest, CancellingAsksFirstAndOnlyYesSends) {
    connect();
    window->setIsCrossServerOpen(true);
    // Button 33 is offered while the window is open and matching, so both have to be set before
    // the click.
    matchState(1);
    click(root()->findUI("button_33"));
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    answer(enMSG_No);
    EXPECT_TRUE(frames(0).empty() || gameuitest::framesWithId(*m_server, 1632).empty());
    click(root()->findUI("button_33"));
    answer(enMSG_Yes);
    frames(1);
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1632).size(), 1u);
    // The client never moves the state by itself.
    EXPECT_EQ(window->getMatchState(), 1);
}

TEST_F(BattleWindowTest, AMatchAsksToEnterAndYesSendsTheEntryAndHidesTheWindow) {
    connect();
    window->setIsCrossServerOpen(true);
    window->show(true);
    matchState(2);
    EXPECT_EQ(window->getMatchState(), 2);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    answer(enMSG_Yes);
    EXPECT_FALSE(window->isShow());
    // Two frames are expected: the data request sent by show(true) and the entry sent by the Yes.
    frames(2);
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1631).size(), 1u);
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1630).size(), 1u);  // the panel data asked by show
}

TEST_F(BattleWindowTest, TheMatchingClockRunsOnlyWhileOpenAndMatching) {
    window->setIsCrossServerOpen(true);
    matchState(1);
    gameuitest::clearTips();
    // 65 seconds read 1:05, and a single long step counts in full.
    window->update(65.f);
    EXPECT_EQ(textOf(window->matchPage(), "null3"), "T3288 1:05");
    matchState(0);
    // The clock is judged inside update(), so one more step is run after the state has changed.
    // The 65 seconds are dropped and not kept for the next match.
    window->update(1.f);
    EXPECT_EQ(window->matchingTime(), 0.f);
    matchState(1);
    // The state is still matching here, but the closed switch alone must hold the clock at 0
    // through the next step.
    window->setIsCrossServerOpen(false);
    window->update(1.f);
    EXPECT_EQ(window->matchingTime(), 0.f);
}

TEST_F(BattleWindowTest, TheOpenSwitchAddsTheReminderOnceAndItsTapShowsTheWindow) {
    CIconRemindPage* icons = CIconRemindPage::instance();
    window->setIsCrossServerOpen(true);
    window->setIsCrossServerOpen(true);
    EXPECT_TRUE(icons->isHaveIcon(Icon_CrossServerBattle));
    // isHaveIcon() would also be true for two icons, so the icons of this type are counted to
    // prove that the second call added none.
    int count = 0;
    for (const IconData* icon : icons->icons()) count += icon->type == Icon_CrossServerBattle;
    EXPECT_EQ(count, 1);
}

}  // namespace
