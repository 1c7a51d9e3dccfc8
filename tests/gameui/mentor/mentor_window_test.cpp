// The mentor window on the sample layouts: the result tips, the reminder, the pages and their
// tabs, the relation list and cutting a relation, answering another player's request, forming a
// relation with the one teammate, and the mentor notice.

#include <gtest/gtest.h>

#include "MentorEnv.h"
#include "UI/UI/UIScrollView.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/IconRemindPage.h"
#include "protocol/player.h"

namespace {

using mentortest::addRelation;

// Fixture that builds the mentor window for a level 35 hero with actor ID 1. Relations,
// apprentices and the mentor start out unset, and each test fills in what it needs before it draws
// a page.
class MentorWindow : public mentortest::MentorTest {
protected:
    void SetUp() override {
        MentorTest::SetUp();
        // existing() only reports a strip and does not build one, unlike instance(). A strip left
        // by another test would bring its icons along and break the check for a missing strip in
        // the reminder test.
        if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->unInit();
        window()->loadUI();
        ASSERT_NE(window()->getMainWindow(), nullptr);
    }
    void TearDown() override {
        if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->unInit();
        MentorTest::TearDown();
    }
    static CshituUI* window() { return &CshituUI::object(); }
    // Null when the layout is not loaded or the widget is no scroll view; relationRows then
    // returns no rows.
    static UIScrollView* relationList() {
        return dynamic_cast<UIScrollView*>(widget("shitu_JC.ui", "PanelBase21"));
    }
    // The rows of the relation list: name and label texts, in row order.
    static std::vector<std::pair<std::string, std::string>> relationRows() {
        std::vector<std::pair<std::string, std::string>> out;
        UIScrollView* list = relationList();
        if (!list) return out;
        for (eng::Node* n : list->getChildren()) {
            auto* row = dynamic_cast<UI*>(n);
            // Only children with a name text count as relation rows; other children of the scroll
            // view are passed over.
            if (!row || !row->findUI("null2")) continue;
            out.emplace_back(row->findUI("null2")->getText(), row->findUI("null3")->getText());
        }
        return out;
    }
};

// The codes from 2 down to -17 all have a tip, with -3 and -15 sharing T2045. The codes 3 and -18
// lie just outside both ends and must stay silent.
TEST_F(MentorWindow, EveryResultCodeShowsItsOwnTipOrNothing) {
    const struct {
        int code;
        const char* tip;
    } cases[] = {{2, "T2075"},   {1, "T2039"},   {0, "T2040"},   {-1, "T2041"},  {-2, "T2247"},
                 {-3, "T2045"},  {-4, "T2043"},  {-5, "T2044"},  {-6, "T2042"},  {-7, "T2249"},
                 {-8, "T2250"},  {-9, "T2251"},  {-10, "T2049"}, {-11, "T2050"}, {-12, "T2252"},
                 {-13, "T2087"}, {-14, "T2248"}, {-15, "T2045"}, {-16, "T2285"}, {-17, "T2510"},
                 {3, nullptr},   {-18, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Tips pile up until they are cleared, so without this each code would also see the tips
        // of the codes before it.
        MessageTips::instance()->unInit();
        pk::GS2U_MasterApprenticeResult r{};
        r.result = c.code;
        pk::OnGS2U_MasterApprenticeResult(&r);
        if (c.tip)
            EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
        else
            EXPECT_TRUE(tips().empty());
    }
}

// The cases sit on both edges of the range: 29 and 41 are just outside, 30 and 40 just inside.
// Level 35 with one apprentice shows that a fitting level alone is not enough.
TEST_F(MentorWindow, TheLoginReminderNeedsLevelThirtyToFortyAndNoApprentice) {
    const struct {
        int level;
        std::vector<long long> apprentices;
        bool remind;
    } cases[] = {{29, {}, false}, {30, {}, true}, {40, {}, true}, {41, {}, false}, {35, {7}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        hero->setLevel(c.level);
        hero->setStudentIdList(c.apprentices);
        EXPECT_EQ(window()->check_playerLevel(), c.remind);
    }
    // The reminder icon is added once, however often it is asked for, onto the built strip.
    window()->show_shituReminder();
    // Asking for the reminder while there is no strip does not build one.
    EXPECT_EQ(CIconRemindPage::existing(), nullptr);
    CIconRemindPage* strip = CIconRemindPage::instance();
    window()->show_shituReminder();
    window()->show_shituReminder();
    int icons = 0;
    for (const IconData* icon : strip->icons()) icons += icon->type == Icon_ShiTu ? 1 : 0;
    EXPECT_EQ(icons, 1);
}

TEST_F(MentorWindow, TheHerosBaseInfoAndReachingLevelThirtyAddTheReminder) {
    auto reminders = [] {
        int n = 0;
        for (const IconData* icon : CIconRemindPage::instance()->icons())
            n += icon->type == Icon_ShiTu ? 1 : 0;
        return n;
    };
    // The base info of a hero not yet in the world: its own level counts.
    const struct {
        int level;
        int icons;
    } logins[] = {{29, 0}, {35, 1}, {41, 0}};
    for (const auto& c : logins) {
        SCOPED_TRACE(c.level);
        // A fresh strip makes each count start from zero. It has to be built again before the
        // hero's data arrives, because a reminder does not create the strip itself.
        CIconRemindPage::instance()->unInit();
        CIconRemindPage::instance();
        // Creating the hero is enough to run the base info path, so the result is not kept. The
        // registry's hero is still at level 35, which would give one icon every time; the zeros
        // for 29 and 41 show that the new hero's level was used.
        testsupport::makeTestHero(c.level);
        EXPECT_EQ(reminders(), c.icons);
    }
    // Reaching level 30 reminds whatever the apprentices; another level does not.
    const struct {
        int level;
        int icons;
    } ups[] = {{31, 0}, {30, 1}};
    for (const auto& c : ups) {
        SCOPED_TRACE(c.level);
        CIconRemindPage::instance()->unInit();
        CIconRemindPage::instance();
        // With an apprentice set, check_playerLevel would answer false. The icon at level 30
        // therefore shows that levelling up does not go through that check, and 31 adds none
        // although it lies within the login range.
        hero->setStudentIdList({7});
        pk::PlayerPropertyChanged up;
        up.changes.push_back({0, c.level});
        pk::OnPlayerPropertyChanged(&up);
        EXPECT_EQ(reminders(), c.icons);
    }
}

TEST_F(MentorWindow, OpeningAsksTheServerAndShowsPageZeroWithItsTabSelected) {
    connect();
    window()->open();
    // Opening sends two frames. Both calls wait for the same total of 2 and each picks out its own
    // kind of record.
    const auto progress = sentOf<pk::U2GS_RequestMasterApprentice>(2);
    const auto exp = sentOf<pk::U2GS_RequestTeacherExp>(2);
    EXPECT_EQ(progress.size(), 1u);
    ASSERT_EQ(exp.size(), 1u);
    EXPECT_EQ(exp[0].operation, 1);
    EXPECT_TRUE(window()->getMainWindow()->isVisible());
    EXPECT_EQ(window()->getCurPage(), root("shitu_mian.ui"));
    EXPECT_TRUE(root("shitu_mian.ui")->isVisible());

    // The tabs are named PageButton11 to PageButton15 for pages 0 to 4, so PageButton12 leads to
    // page 1, and the loop below expects only i == 2 to be down.
    click(widget("shitu.ui", "PageButton12"));
    EXPECT_FALSE(root("shitu_mian.ui")->isVisible());
    EXPECT_TRUE(root("shitu_SD.ui")->isVisible());
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(widget("shitu.ui", "PageButton1" + std::to_string(i))->isDown(), i == 2) << i;
    // The experience reply fills page 1 while the window is in mentor mode.
    hero->setPK_Kill_Value(4);
    pk::GS2U_ReplyTeacherExp reply{};
    reply.masterExp = 120;
    pk::OnGS2U_ReplyTeacherExp(&reply);
    EXPECT_EQ(widget("shitu_SD.ui", "null5")->getText(), "120");
    EXPECT_EQ(widget("shitu_SD.ui", "null6")->getText(), "4");
    // The same reply opens the prison dialog after openJG. Here the window was opened with open(),
    // so only the page is filled.
    EXPECT_FALSE(window()->getPrisonWindow()->isVisible());

    click(widget("shitu.ui", "CloseButton1"));
    EXPECT_FALSE(window()->getMainWindow()->isVisible());
    EXPECT_FALSE(root("shitu_SD.ui")->isVisible());
    // Closing also resets state: no page is current any more, and the experience of 120 from the
    // reply is back to 0.
    EXPECT_EQ(window()->getCurPage(), nullptr);
    EXPECT_EQ(window()->getMasterExp(), 0);
}

TEST_F(MentorWindow, WithAMentorTheRelationPageShowsOneMentorRow) {
    hero->setTeacherId(50);
    addRelation(50, "<C=255,0,0>Mira</C>");
    // This entry is in the same list but is not the hero's mentor, so it must not get a row.
    addRelation(60, "Other");
    window()->setFramePanel(CshituUI::kPageRelation);
    EXPECT_EQ(window()->getRelationMode(), CshituUI::kShowsMentor);
    const auto rows = relationRows();
    // Angle brackets in the name are replaced by the single quotation marks U+2039 and U+203A, so
    // no tag is left to be read. The expected literal is split because the C after \xB9 would
    // otherwise count as another hex digit.
    ASSERT_EQ(rows.size(), 1u);
    // The server-given name cannot colour the row.
    EXPECT_EQ(rows[0].first,
              "\xE2\x80\xB9"
              "C=255,0,0\xE2\x80\xBA"
              "Mira\xE2\x80\xB9/C\xE2\x80\xBA");
    // The label tells the two kinds of row apart: T2053 for the mentor, T2054 for an apprentice.
    EXPECT_EQ(rows[0].second, "T2053");
}

TEST_F(MentorWindow, ApprenticesOnTheFriendListGetRowsAndTheChosenOneCanBeDismissed) {
    connect();
    hero->setStudentIdList({70, 71, 72});
    // 71 is no friend: the relation list holds the others in the apprentices' order.
    addRelation(70, "Ana");
    addRelation(72, "Cade");
    window()->setFramePanel(CshituUI::kPageRelation);
    EXPECT_EQ(window()->getRelationMode(), CshituUI::kShowsApprentices);
    const auto rows = relationRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Ana", "T2054"}));
    EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{"Cade", "T2054"}));
    // The first row is chosen as soon as the page is drawn, so a cut without any click would be
    // about Ana.
    EXPECT_EQ(window()->getChosenRow(), 0);
    EXPECT_EQ(window()->getChooseColActorId(), 70);

    // Choosing the second row moves the mark; cutting asks about that apprentice.
    UI* second = nullptr;
    // The row is found by its name text, since a position among the children need not match the
    // row number.
    for (eng::Node* n : relationList()->getChildren()) {
        auto* row = dynamic_cast<UI*>(n);
        if (row && row->findUI("null2") && row->findUI("null2")->getText() == "Cade") second = row;
    }
    ASSERT_NE(second, nullptr);
    click(second->findUI("null4"));
    EXPECT_EQ(window()->getChooseColActorId(), 72);
    EXPECT_TRUE(second->findUI("TargetLock1")->isVisible());

    click(widget("shitu_JC.ui", "button_31"));
    MessageBoxUI* box = lastBox();
    EXPECT_EQ(boxText(box), "T2025 Cade");
    // No sends nothing. answer also deletes the box, which is why the button is clicked again
    // before answering yes.
    answer(box, enMSG_No);
    EXPECT_TRUE(frames(0).empty());
    click(widget("shitu_JC.ui", "button_31"));
    answer(lastBox(), enMSG_Yes);
    const auto sent = sentOf<pk::U2GS_MasterApprenticeOperate>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].playerId, 72);
    // Operation 3 dismisses an apprentice, 2 leaves the mentor and 1 accepts a creation request.
    EXPECT_EQ(sent[0].operation, 3);
}

TEST_F(MentorWindow, CuttingTheMentorLeavesHimAndATargetOffTheListAsksNothing) {
    connect();
    hero->setTeacherId(50);
    window()->setFramePanel(CshituUI::kPageRelation);
    click(widget("shitu_JC.ui", "button_31"));
    // The mentor ID is set, but the relation list has no entry for it yet, so no question is
    // opened.
    EXPECT_EQ(lastBox(), nullptr);

    // The page is not drawn again after this. The next click finds Mira all the same, so the
    // target is looked up when the button is pressed.
    addRelation(50, "Mira");
    click(widget("shitu_JC.ui", "button_31"));
    answer(lastBox(), enMSG_Yes);
    const auto sent = sentOf<pk::U2GS_MasterApprenticeOperate>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].playerId, 50);
    EXPECT_EQ(sent[0].operation, 2);
}

TEST_F(MentorWindow, RequestsOfOtherPlayersAreAnsweredAsTheirKindWants) {
    connect();
    // A creation request: yes accepts with operation 1, no sends nothing.
    pk::GS2U_CreateMasterApprentice create{};
    create.proposerId = 90;
    // The tag inside the name checks that another player's name cannot format the question.
    create.proposerName = "Bo<O=1>b";
    pk::OnGS2U_CreateMasterApprentice(&create);
    const std::string text = boxText(lastBox());
    EXPECT_EQ(text.find("<O=1>"), std::string::npos) << text;
    EXPECT_NE(text.find("\xE2\x80\xB9O=1\xE2\x80\xBA"), std::string::npos) << text;
    // rfind with position 0 tests how the text begins. The yellow colour tag there is put in by
    // the window around the name and has to survive, unlike the tag inside the name.
    EXPECT_EQ(text.rfind("T2024 <C=255,255,0>", 0), 0u) << text;
    answer(lastBox(), enMSG_No);
    EXPECT_TRUE(frames(0).empty());
    // The first box is gone after its answer, so the request has to arrive again to be answered
    // with yes.
    pk::OnGS2U_CreateMasterApprentice(&create);
    answer(lastBox(), enMSG_Yes);
    auto ops = sentOf<pk::U2GS_MasterApprenticeOperate>(1);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].playerId, 90);
    EXPECT_EQ(ops[0].operation, 1);

    // A finder request answers with its kind on yes and with 0 on no.
    pk::GS2U_JustMasterApprentice just{};
    just.inviterId = 91;
    just.inviterName = "Cy";
    just.relation = 2;
    pk::OnGS2U_JustMasterApprentice(&just);
    answer(lastBox(), enMSG_No);
    pk::OnGS2U_JustMasterApprentice(&just);
    answer(lastBox(), enMSG_Yes);
    // The total of 3 is the accepted creation request from above plus the two answers. Unlike a
    // creation request, a finder request is also answered on no.
    const auto answers = sentOf<pk::U2GS_agreeMasterApprentice>(3);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].inviterId, 91);
    EXPECT_EQ(answers[0].answer, 0);
    // The yes sends back the relation value of the request, here 2.
    EXPECT_EQ(answers[1].answer, 2);

    // A kind the window has no question for opens no box.
    just.relation = 3;
    pk::OnGS2U_JustMasterApprentice(&just);
    EXPECT_EQ(lastBox(), nullptr);
}

// The second argument is the hero's own ID, 1, which is left out of the count. {1, 7} and {7, 1}
// both give 7 whatever the order, and {7} does so without the hero listed. {1, 7, 8} leaves two
// others and gives 0, the same as an empty team.
TEST_F(MentorWindow, ARelationIsFormedOnlyWithTheOneOtherTeammate) {
    auto member = [](long long id) {
        TeamMemberData m;
        m.playerID = id;
        return m;
    };
    const struct {
        std::vector<long long> team;
        long long mate;
    } cases[] = {{{}, 0}, {{1}, 0}, {{1, 7}, 7}, {{7, 1}, 7}, {{7}, 7}, {{1, 7, 8}, 0}};
    for (const auto& c : cases) {
        std::vector<TeamMemberData> team;
        for (long long id : c.team) team.push_back(member(id));
        EXPECT_EQ(CshituUI::teammateForRelation(team, 1), c.mate) << c.team.size();
    }
    // Without a team the button only tips.
    connect();
    // This button is driven through its TouchBegan handler, while click uses TouchEnded by
    // default.
    click(widget("shitu_mian.ui", "button_31"), TEventType_TouchBegan);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2050"});
    EXPECT_TRUE(frames(0).empty());
}

TEST_F(MentorWindow, TheNoticeClosesWithoutMovingTheHeroWhenThePlaceIsUnknown) {
    connect();
    window()->openDialog();
    UI* notice = window()->getNoticeDialog();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->findUI("textBox")->getText(), "T2106");
    click(notice->findUI("FlyTo"));
    // The window lets go of the notice on this click, so the local pointer must not be used from
    // here on.
    EXPECT_EQ(window()->getNoticeDialog(), nullptr);
    // Connecting at the start makes this check meaningful: no request went out when the place
    // could not be found.
    EXPECT_TRUE(frames(0).empty());
    // The next reminder tap builds it again.
    window()->openDialog();
    EXPECT_NE(window()->getNoticeDialog(), nullptr);
}

// The apprentice ids and the relation list are walked together: each list entry gives one row,
// even for an id the server names twice.
TEST_F(MentorWindow, EachRelationEntryGivesOneRowAsTheIdsAreWalked) {
    // Three IDs meet two entries. The repeated 70 must neither give Ana a second row nor cost
    // Cade, whose ID comes after it, his own.
    hero->setStudentIdList({70, 70, 72});
    addRelation(70, "Ana");
    addRelation(72, "Cade");
    window()->setFramePanel(CshituUI::kPageRelation);
    const auto rows = relationRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, "Ana");
    EXPECT_EQ(rows[1].first, "Cade");
}

}  // namespace
