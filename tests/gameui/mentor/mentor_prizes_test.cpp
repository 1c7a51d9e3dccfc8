// The mentor window's prize pages and its prison mode: which prizes each page lists, their
// progress and buttons, claiming, and the prison dialog's numbers, gold price and leaving.

#include <gtest/gtest.h>

#include "MentorEnv.h"
#include "UI/UI/UIScrollView.h"
#include "common/ItemCfg.h"
#include "common/SocialCfg.h"
#include "protocol/player.h"

namespace {

// The last row of the table is not read as a prize.
const char* kPrizes = R"({"group": "shitu", "tables": [{"name": "shitu",
    "columns": ["ID", "map", "number", "item"],
    "rows": [[1, 32, 5, 1001], [2, 32, 3, 0], [99, 32, 10, 0], [100, 32, 1, 0], [101, 32, 2, 0],
             [3, 33, 1, 0], [0, 0, 0, 0]]}]})";
// Only item 1001 exists here, and prize 1 is the only prize that points to it. The other prizes
// carry item 0, so they have no icon to show.
const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "iconPath", "quality"], "rows": [[1001, "Potion", 1, 1001, 2]]}]})";

// The first argument is the category from the table's map column (32 or 33), although it goes into
// goalId. In the claim request the same field name carries a prize ID instead.
pk::TsAchievement goal(int category, int count) {
    pk::TsAchievement a;
    a.goalId = category;
    a.progress = count;
    return a;
}

// Fixture that starts each test with the prize table loaded, the mentor window built and one
// progress reply already handled. Tests only pick a page and read its rows, and no connection is
// needed unless a test looks at what was sent.
class MentorPrizes : public mentortest::MentorTest {
protected:
    void SetUp() override {
        MentorTest::SetUp();
        // Both tables have to be written before the two init calls below read them.
        writeGroup(kPrizes);
        writeGroup(kItems);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        // The prize table is a singleton that outlives a test, so it is emptied before it is read
        // again.
        shituCfg::Instance()->unInit();
        shituCfg::Instance()->init();
        window()->loadUI();
        pk::GS2U_ReplyMasterApprentice reply;
        // Category 32 comes twice on purpose: the 7 must win over the later 1. With 7, prize 1
        // (goal 5) is reached and prize 99 (goal 10) is not. Prize 2 is listed as drawn further
        // down, and the apprentice side has no entry for 32 at all.
        reply.masterGoals = {goal(32, 7), goal(32, 1), goal(33, 0)};
        reply.apprenticeGoals = {goal(33, 2)};
        reply.drawnGoals = {2};
        pk::OnGS2U_ReplyMasterApprentice(&reply);
    }
    void TearDown() override {
        shituCfg::Instance()->unInit();
        MentorTest::TearDown();
    }
    static CshituUI* window() { return &CshituUI::object(); }
    // A prize row: the progress text and which of claim, not finished and drawn show.
    struct Row {
        // Pool text 2070 or 2071, for category 32 or 33, filled with the count reached and the
        // goal, as in "T2070 7/10".
        std::string progress;
        bool claim, unfinished, drawn;
        bool operator==(const Row&) const = default;
    };
    // A prize without a row gives "(none)" with all flags false, so a test can check that a prize
    // is absent without following a null pointer.
    static Row row(int prizeId) {
        UI* r = window()->prizeRow(prizeId);
        if (!r) return {"(none)", false, false, false};
        return {r->findUI("null1")->getText(), r->findUI("button31")->isVisible(),
                r->findUI("button32")->isVisible(), r->findUI("button41")->isVisible()};
    }
    // Counts only children that hold a progress text, so anything else inside the scroll view is
    // left out. A list that cannot be found also gives 0.
    static size_t rowCount() {
        auto* list = dynamic_cast<UIScrollView*>(widget("shitu_JL.ui", "null4"));
        size_t n = 0;
        if (list)
            for (eng::Node* c : list->getChildren())
                n += dynamic_cast<UI*>(c) && dynamic_cast<UI*>(c)->findUI("null1");
        return n;
    }
};

TEST_F(MentorPrizes, TheMentorPageListsPrizesUpToNinetyNineWithTheirProgress) {
    window()->setFramePanel(CshituUI::kPageMasterPrize);
    EXPECT_EQ(rowCount(), 3u);
    // The first entry of a category counts; a count past the goal shows the goal.
    EXPECT_EQ(row(1), (Row{"T2070 5/5", true, false, false}));
    // Progress 7 against goal 3 is cut to 3/3. The goal is reached, but the drawn mark takes the
    // place of the claim button.
    EXPECT_EQ(row(2), (Row{"T2070 3/3", false, false, true}));
    EXPECT_EQ(row(99), (Row{"T2070 7/10", false, true, false}));
    EXPECT_EQ(row(100).progress, "(none)");
    EXPECT_EQ(row(101).progress, "(none)");
    // PageButton2 is the tab of category 32 and PageButton3 the tab of category 33.
    EXPECT_TRUE(widget("shitu_JL.ui", "PageButton2")->isDown());
    EXPECT_FALSE(widget("shitu_JL.ui", "PageButton1")->isDown());
    // The prize item shows its icon with the quality frame.
    UI* icon = window()->prizeRow(1)->findUI("GridBase1")->findUI("shitujiangli0");
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->findUI("qualityIcon"), nullptr);
    EXPECT_EQ(window()->prizeRow(2)->findUI("GridBase1")->findUI("shitujiangli1"), nullptr);
}

TEST_F(MentorPrizes, TheApprenticePageTakesApprenticeProgressAndStartsAgainOnCategory32) {
    window()->setFramePanel(CshituUI::kPageApprenticePrize);
    // Of the category 32 prizes only 101 is listed here. Prize 100 shows on neither page: the
    // mentor page stops at 99 and this one begins after 100.
    EXPECT_EQ(rowCount(), 1u);
    // No apprentice progress for category 32: nothing reached, not finished.
    EXPECT_EQ(row(101), (Row{"T2070 0/2", false, true, false}));
    click(widget("shitu_JL.ui", "PageButton3"));
    // The single prize of category 33 has ID 3, which belongs to the mentor page, so the
    // apprentice page stays empty despite its progress of 2.
    EXPECT_EQ(rowCount(), 0u);
    EXPECT_TRUE(widget("shitu_JL.ui", "PageButton3")->isDown());
    window()->setFramePanel(CshituUI::kPageMasterPrize);
    click(widget("shitu_JL.ui", "PageButton3"));
    EXPECT_EQ(row(3), (Row{"T2071 0/1", false, true, false}));
    // Switching pages draws category 32 again.
    window()->setFramePanel(CshituUI::kPageApprenticePrize);
    EXPECT_EQ(row(101).progress, "T2070 0/2");
    EXPECT_TRUE(widget("shitu_JL.ui", "PageButton2")->isDown());
}

TEST_F(MentorPrizes, AClaimTurnsTheRowToTheDrawnMarkOnlyWhenTheServerAgrees) {
    connect();
    window()->setFramePanel(CshituUI::kPageMasterPrize);
    // The replies below set only a result and no prize, so the window has to remember which row
    // was clicked here.
    click(window()->prizeRow(1)->findUI("button31"));
    const auto sent = sentOf<pk::U2GS_DrewAchievementAward>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].goalId, 1);

    pk::GS2U_DrewAwardResult refused{};
    // Result 0 is a refusal: the claim button stays and no tip appears.
    refused.result = 0;
    pk::OnGS2U_DrewAwardResult(&refused);
    EXPECT_EQ(row(1), (Row{"T2070 5/5", true, false, false}));
    EXPECT_TRUE(tips().empty());

    pk::GS2U_DrewAwardResult drawn{};
    drawn.result = 1;
    pk::OnGS2U_DrewAwardResult(&drawn);
    EXPECT_EQ(row(1), (Row{"T2070 5/5", false, false, true}));
    EXPECT_EQ(tips(), std::vector<std::string>{"T2082"});
    // A redraw keeps it drawn.
    window()->setFramePanel(CshituUI::kPageMasterPrize);
    EXPECT_TRUE(row(1).drawn);

    // The tip of the granted claim is still pending and would otherwise be listed together with
    // the next one.
    MessageTips::instance()->unInit();
    click(window()->prizeRow(99)->findUI("button32"));
    EXPECT_EQ(tips(), std::vector<std::string>{"T2052"});
}

TEST_F(MentorPrizes, ThePrisonDialogShowsTheNumbersAndPricesTheGoldClearing) {
    connect();
    window()->openJG();
    auto exp = sentOf<pk::U2GS_RequestTeacherExp>(1);
    ASSERT_EQ(exp.size(), 1u);
    EXPECT_EQ(exp[0].operation, 1);
    UI* prison = window()->getPrisonWindow();
    ASSERT_NE(prison, nullptr);
    // Opening only sends the request; the dialog is built but stays hidden until the reply
    // arrives.
    EXPECT_FALSE(prison->isVisible());

    // The kill value is read from the hero, not from the reply, so it has to be set before the
    // reply is handled.
    hero->setPK_Kill_Value(7);
    pk::GS2U_ReplyTeacherExp reply{};
    reply.masterExp = 33;
    pk::OnGS2U_ReplyTeacherExp(&reply);
    EXPECT_TRUE(prison->isVisible());
    EXPECT_EQ(prison->findUI("null5")->getText(), "33");
    EXPECT_EQ(prison->findUI("null6")->getText(), "7");

    click(prison->findUI("button_33"));
    // A kill value of 7 is priced at 70, which is ten for each.
    EXPECT_EQ(boxText(lastBox()), "T3436 70");
    answer(lastBox(), enMSG_Yes);
    click(prison->findUI("button_31"));
    exp = sentOf<pk::U2GS_RequestTeacherExp>(3);
    ASSERT_EQ(exp.size(), 3u);
    // Index 0 is still the request from opening, because sentOf returns everything sent so far.
    // Clearing with gold sends operation 3 after a yes, while button_31 sends operation 2 without
    // asking.
    EXPECT_EQ(exp[1].operation, 3);
    EXPECT_EQ(exp[2].operation, 2);

    hero->setPK_Kill_Value(0);
    click(prison->findUI("button_33"));
    // answer deleted the earlier box, so a null here means that no new question was opened at kill
    // value 0.
    EXPECT_EQ(lastBox(), nullptr);
}

TEST_F(MentorPrizes, LeavingThePrisonClosesTheDialogOnlyWithoutKills) {
    connect();
    window()->openJG();
    pk::GS2U_ReplyTeacherExp reply{};
    hero->setPK_Kill_Value(2);
    pk::OnGS2U_ReplyTeacherExp(&reply);
    UI* prison = window()->getPrisonWindow();
    // Thirty frames of 0.025 s give the animation 0.75 s to finish before the dialog is used or
    // checked.
    run(30);
    click(prison->findUI("button_32"));
    // The total of 2 includes the request sent by openJG. The leave request goes out even with
    // kills left; only the closing depends on the kill value.
    EXPECT_EQ(sentOf<pk::U2GS_RequestOutPrison>(2).size(), 1u);
    run(30);
    EXPECT_TRUE(prison->isVisible());

    hero->setPK_Kill_Value(0);
    click(prison->findUI("button_32"));
    EXPECT_EQ(sentOf<pk::U2GS_RequestOutPrison>(3).size(), 2u);
    run(30);
    EXPECT_FALSE(prison->isVisible());

    // Still in prison mode, a later reply opens the dialog again; the mentor window ends it.
    pk::OnGS2U_ReplyTeacherExp(&reply);
    run(30);
    EXPECT_TRUE(prison->isVisible());
    // Closed by hand first, so that the last check can tell a dialog that stays shut from one that
    // was still showing.
    click(prison->findUI("CloseButton1"));
    run(30);
    window()->open();
    pk::OnGS2U_ReplyTeacherExp(&reply);
    run(30);
    EXPECT_FALSE(prison->isVisible());
}

}  // namespace

namespace {

// A granted claim appends the clicked prize to the drawn list, also one already there.
TEST_F(MentorPrizes, AGrantedClaimAppendsThePrizeEachTime) {
    // Removes prize 2, which the fixture's reply had put on the list, so that only the claims
    // below are counted.
    window()->setVDrewPrizeList({});
    window()->setFramePanel(CshituUI::kPageMasterPrize);
    // Takes the place of a click on the claim button, so the test needs no connection.
    window()->setClickButton(1);
    pk::GS2U_DrewAwardResult drawn{};
    drawn.result = 1;
    pk::OnGS2U_DrewAwardResult(&drawn);
    pk::OnGS2U_DrewAwardResult(&drawn);
    EXPECT_EQ(window()->getDrawnPrizes(), (std::vector<int>{1, 1}));
}

}  // namespace
