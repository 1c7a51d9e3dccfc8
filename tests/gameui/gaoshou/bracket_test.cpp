// The master tournament's bracket, the enrolment, the enter and leave questions and the ready
// countdown on the tournament map.
#include <gtest/gtest.h>

#include "GaoShouEnv.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorWorld.h"
#include "support/TestMap.h"

namespace {

using namespace gaoshoutest;
using gameuitest::answer;
using gameuitest::plainTips;
using gameuitest::textOf;

// Messages are built as structs and passed straight to their handlers, so no connection is needed
// to fill the bracket; tests that look at what is sent call connect() themselves.
class BracketTest : public GaoShouTest {
protected:
    void load(std::vector<pk::MasterPlayerRelation> list) {
        pk::GS2U_MasterPlayerRelationList m;
        m.pairings = std::move(list);
        pk::OnGS2U_MasterPlayerRelationList(&m);
    }
    // Reads a name widget by number: 1 to 8 are the quarter-finals, 11 to 14 the semi-finals, 21
    // and 22 the final and 31 the winner. Numbers below 10 have a leading zero in the widget's
    // name, so 3 gives "player03".
    std::string at(int n) const {
        return textOf(bracket->getRoot(),
                      n < 10 ? "player0" + std::to_string(n) : "player" + std::to_string(n));
    }
    void SetUp() override {
        GaoShouTest::SetUp();
        bracket = CGaoShouDuiZhanBiaoUI::instance();
    }
    CGaoShouDuiZhanBiaoUI* bracket = nullptr;
};

TEST_F(BracketTest, QuarterFinalsAloneShowInArrivalOrderWithEmptyLaterStages) {
    load({match(1, 0, "a", "b"), match(1, 0, "c", "d"), match(1, 0, "e", "f"), match(1, 0, "g", "h")});
    const std::vector<std::string> quarter = {at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8)};
    EXPECT_EQ(quarter, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));
    for (int n : {11, 12, 13, 14, 21, 22, 31}) EXPECT_EQ(at(n), "") << n;
}

// The semi-final decides the drawing order of the quarter-finals. Here e comes first in it, so its
// pair e and f moves up to 01/02, and the pair of a follows, although a and b arrived first.
TEST_F(BracketTest, SemiFinalistsStandNextToTheQuarterFinalTheyWon) {
    load({match(1, 0, "a", "b"), match(1, 0, "c", "d"), match(1, 0, "e", "f"), match(1, 0, "g", "h"),
          match(2, 0, "e", "a")});
    // The upper semi-final came from slots 2 and 0: slot 2 is drawn at 01/02, slot 0 at 03/04.
    EXPECT_EQ(at(1), "e");
    EXPECT_EQ(at(2), "f");
    EXPECT_EQ(at(3), "a");
    EXPECT_EQ(at(4), "b");
    EXPECT_EQ(at(11), "e");
    EXPECT_EQ(at(12), "a");
}

// The pair beside the missing name stays blank even though the quarter-final c against d has
// arrived: without a second semi-finalist there is nothing to match it to.
TEST_F(BracketTest, AnUpperSemiFinalWithoutASecondNameEmptiesThePairBelow) {
    load({match(1, 0, "a", "b"), match(1, 0, "c", "d"), match(2, 0, "a", "")});
    EXPECT_EQ(at(1), "a");
    EXPECT_EQ(at(3), "");
    EXPECT_EQ(at(4), "");
}

// The upper semi-final is a against c and the lower e against g. The final arrives as e against a,
// so drawing it unchanged would put e beside the wrong branch; it is turned round to a, then e.
TEST_F(BracketTest, TheFinalIsSwappedWhenItsFirstNameIsTheLowerSemiFinalist) {
    load({match(2, 1, "a", "c"), match(2, 1, "e", "g"), match(3, 1, "e", "a"), match(4, 1, "", "a")});
    // The records belong to school 1, while the tests that do not choose a school read school 0.
    bracket->updateSchool(1);
    EXPECT_EQ(at(21), "a");
    EXPECT_EQ(at(22), "e");
    EXPECT_EQ(at(31), "a");  // an empty first name shows the second
}

// Slots 4 and 5 hold the semi-finals. The second record repeats the first name a, so slot 5 stays
// empty and slot 4 keeps c. Stage 9 and school 7 lie outside the bracket and must leave it
// unchanged.
TEST_F(BracketTest, ASecondSemiFinalWithTheSameFirstNameIsDroppedAndOtherStagesToo) {
    load({match(2, 2, "a", "c"), match(2, 2, "a", "z"), match(9, 2, "q", "r"), match(1, 7, "bad", "bad")});
    EXPECT_EQ(bracket->match(2, 5).playerName1, "");
    EXPECT_EQ(bracket->match(2, 4).playerName2, "c");
}

// Quarter-finals fill slots 0 to 3, so a fifth one would land in slot 4, where the first
// semi-final is kept. The semi-final is sent first so that there is something to overwrite.
TEST_F(BracketTest, AFifthQuarterFinalNeverOverwritesTheLaterStages) {
    load({match(2, 0, "a", "c"), match(1, 0, "a", "b"), match(1, 0, "c", "d"), match(1, 0, "e", "f"),
          match(1, 0, "g", "h"), match(1, 0, "x", "y")});
    EXPECT_EQ(bracket->match(0, 4).playerName1, "a");
    // The stage is checked as well as the name, because the first quarter-final also begins with
    // a.
    EXPECT_EQ(bracket->match(0, 4).stage, 2);
    for (int s = 0; s < CGaoShouDuiZhanBiaoUI::kSlots; ++s)
        EXPECT_NE(bracket->match(0, s).playerName1, "x") << s;
}

// The limit applies to the sum: 20000 + 29999 is one short and is refused, while 1 + 49999 makes
// exactly 50000 and passes.
TEST_F(BracketTest, EnrolmentNeedsFiftyThousandOfMoneyAndBoundMoneyTogether) {
    connect();
    struct Case {
        int money, bound;
        bool sent;
    };
    int expected = 0;
    for (const Case c :
         {Case{49999, 0, false}, Case{20000, 29999, false}, Case{50000, 0, true}, Case{1, 49999, true}}) {
        hero->setmoney(c.money);
        hero->setmoneyBinded(c.bound);
        gameuitest::clearTips();
        bracket->btnApplyDuiZhanMaster(88);
        // The question appears whatever the hero owns; the money is looked at once Yes has been
        // answered.
        ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
        answer(enMSG_Yes);
        if (c.sent) ++expected;
        if (c.sent) frames(static_cast<size_t>(expected));
        EXPECT_EQ(gameuitest::framesWithId(*m_server, 1147).size(), static_cast<size_t>(expected)) << c.money;
        if (!c.sent) {
            // Fatal on failure, because back() on an empty list is undefined.
            ASSERT_FALSE(plainTips().empty()) << c.money;
            EXPECT_EQ(plainTips().back(), "T149");
        }
    }
    EXPECT_EQ(bracket->getTheTaskNPCId(), 88);
}

// Result 1 marks the enrolment as done. From then on the button opens no question at all and gives
// the same text as result -7.
TEST_F(BracketTest, AConfirmedEnrolmentRefusesASecondOneWithATip) {
    pk::GS2U_MasterErollResult ok{};
    ok.result = 1;
    pk::OnGS2U_MasterErollResult(&ok);
    EXPECT_TRUE(bracket->isApplySuccess());
    gameuitest::clearTips();
    bracket->btnApplyDuiZhanMaster(5);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    ASSERT_EQ(plainTips().size(), 1u);
    EXPECT_EQ(plainTips()[0], "T1292");
}

// A null text stands for a code that must stay silent, such as 0 for the enrolment and 1 for
// entering. The tips are cleared before each code, so a size of 1 means this code queued exactly
// one.
TEST_F(BracketTest, ResultCodesShowTheirTips) {
    const std::pair<int, const char*> enrol[] = {{-2, "T892"},  {-3, "T891"},  {-4, "T890"}, {-5, "T1291"},
                                                 {-6, "T1293"}, {-7, "T1292"}, {0, nullptr}};
    for (const auto& [code, text] : enrol) {
        gameuitest::clearTips();
        pk::GS2U_MasterErollResult m{};
        m.result = code;
        pk::OnGS2U_MasterErollResult(&m);
        if (text) {
            ASSERT_EQ(plainTips().size(), 1u) << code;
            EXPECT_EQ(plainTips()[0], text) << code;
        } else {
            EXPECT_TRUE(plainTips().empty()) << code;
        }
    }
    const std::pair<int, const char*> enter[] = {{-1, "T1294"}, {-5, "T1298"}, {-6, "T1327"}, {1, nullptr}};
    for (const auto& [code, text] : enter) {
        gameuitest::clearTips();
        pk::GS2U_EnterMasterMap m{};
        m.result = code;
        pk::OnGS2U_EnterMasterMap(&m);
        if (text) {
            ASSERT_EQ(plainTips().size(), 1u) << code;
            EXPECT_EQ(plainTips()[0], text) << code;
        } else {
            EXPECT_TRUE(plainTips().empty()) << code;
        }
    }
}

TEST_F(BracketTest, TheBattleStartAsksAndYesSendsTheEntryByte) {
    connect();
    pk::GS2U_StartMasterBattle start{};
    pk::OnGS2U_StartMasterBattle(&start);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    // No closes the question without sending. The same question is then raised through the button,
    // so the single frame found below comes from the Yes alone.
    answer(enMSG_No);
    bracket->btnEnterDuiZhan();
    answer(enMSG_Yes);
    frames(1);
    const auto sent = gameuitest::framesWithId(*m_server, 1145);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, std::string(1, '\x01'));
}

TEST_F(BracketTest, LeavingSendsOnceAndHidesTheBattleButton) {
    connect();
    // The battle button belongs to the main map's layout, not to the bracket's, so that layout has
    // to be loaded for the panel to find it.
    UI* main = UIManager::Instance()->loadUIOrNull("Main_Map.ui", false, 0);
    ASSERT_NE(main, nullptr);
    UI* battle = main->findUI("Battle1");
    ASSERT_NE(battle, nullptr);
    // Shown first; a button that was hidden from the start would pass the check below without
    // being touched.
    battle->setVisible(true);
    bracket->btnExitDuiZhan();
    answer(enMSG_Yes);
    frames(1);
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1163).size(), 1u);
    EXPECT_FALSE(battle->isVisible());
    // The server's leave with a value other than 0 leaves the button alone.
    battle->setVisible(true);
    pk::GS2U_LeaveMaster other{};
    other.state = 1;
    pk::OnGS2U_LeaveMaster(&other);
    EXPECT_TRUE(battle->isVisible());
    // A zeroed message has state 0, the value that does hide the button.
    pk::GS2U_LeaveMaster left{};
    pk::OnGS2U_LeaveMaster(&left);
    EXPECT_FALSE(battle->isVisible());
}

TEST_F(BracketTest, AReadyTimeOffTheTournamentMapOnlyHidesTheCountdown) {
    bracket->setRemainTime(5);
    EXPECT_FALSE(bracket->getReadyPanel()->isVisible());
}

// The remaining time is cut to whole seconds: 5 less one step of 0.025 is 4.975, so the first
// number seen is 4 and not 5.
TEST_F(BracketTest, TheCountdownPopsEachSecondFromSixTimesItsSizeAndHidesAfterZero) {
    // The hero stands on the tournament map.
    testsupport::TestMap map(registry, CGaoShouDuiZhanBiaoUI::kTournamentMap);
    bracket->setRemainTime(5);
    UI* ready = bracket->getReadyPanel();
    UI* number = bracket->getNumber();
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(ready->isVisible());
    std::vector<std::string> seen;
    // At most 400 steps, which is 10 seconds for a 5-second countdown; a panel that failed to hide
    // would end the loop and fail below instead of hanging.
    for (int i = 0; i < 400 && ready->isVisible(); ++i) {
        bracket->Update(0.025f);
        if (seen.empty() || seen.back() != number->getText()) {
            seen.push_back(number->getText());
            // A new number starts at 6 and has already shrunk by one step when it is first seen: 6
            // - 7 * 0.025 = 5.825. At that pace it gets down to 1.5 after about 0.64 seconds, well
            // before the next number.
            EXPECT_NEAR(number->getScale(), 6.f - 7.f * 0.025f, 1e-4) << number->getText();
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_FALSE(ready->isVisible());
    EXPECT_EQ(bracket->getRemainTime(), 0.f);
    EXPECT_FLOAT_EQ(number->getScale(), 1.5f);
}

// A player's chosen name is shown as typed at every stage of the bracket: markup in it is not
// taken as markup.
TEST_F(BracketTest, NamesAreShownAsTypedAtEveryStage) {
    const std::string name = "<C=255,0,0>Ria";
    const std::string shown = StringUtil::escapeRichText(name);
    // If escaping left this name as it is, the comparisons below would hold for a panel that does
    // not escape at all.
    ASSERT_NE(shown, name);
    load({match(1, 0, name, "b"), match(1, 0, "c", "d"), match(1, 0, "e", "f"), match(1, 0, "g", "h"),
          match(2, 0, name, "c"), match(2, 0, "e", "g"), match(3, 0, name, "e"), match(4, 0, name, "")});
    // These are the first places of the four stages, and the same player stands in all of them.
    for (int n : {1, 11, 21, 31}) EXPECT_EQ(at(n), shown) << n;
    EXPECT_EQ(at(2), "b");
}

}  // namespace
