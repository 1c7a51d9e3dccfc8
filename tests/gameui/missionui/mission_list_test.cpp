// The quest log's window and lists: which quests each page lists under which group, the row
// texts, the collapsible headers, the selection, the action buttons, the give-up request and
// the redraw after the server's give-up result.
#include "MissionEnv.h"
#include "game/Task/TaskEvents.h"
#include "protocol/task.h"
#include "protocol_server/task.h"

using namespace missiontest;

namespace {

TEST_F(MissionTest, AcceptedPageGroupsTheQuestsAndSkipsCompanionQuestsAndOtherKinds) {
    makeHero();
    load({quest(10, 0, "Main A"), quest(20, 1, "Side B"), quest(30, 4, "Loop C"), quest(40, 2, "Kind two"),
          quest(50, 3, "Kind three"), quest(1499, 0), quest(1500, 0), quest(1750, 0), quest(2000, 0),
          quest(2001, 0)});
    accept({10, 20, 30, 40, 50, 1499, 1500, 1750, 2000, 2001});
    CTaskMgr::GetTask(10)->setTaskState(TASKSTATE_READY);
    log()->Load();
    ASSERT_NE(CMissionUI::root(), nullptr);
    EXPECT_TRUE(log()->IsVisible());
    // The first open expands only the main group; rows read name and state word.
    EXPECT_EQ(entries(), (std::vector<std::string>{"#Main-", "Main A[Ready]", "Q1499[Going]", "Q2001[Going]",
                                                   "#Branch+", "#Loop+"}));
    for (const char* b : {"taskOpGiveUp", "taskOpFindPath", "taskOpDeliver"})
        EXPECT_TRUE(find(b)->isVisible()) << b;
    EXPECT_EQ(find("taskOpGiveUp")->getText(), CText::GetText(33));
    EXPECT_EQ(log()->getCurrentTask(), 10);

    click(header(1));
    click(header(2));
    EXPECT_EQ(entries(), (std::vector<std::string>{"#Main-", "Main A[Ready]", "Q1499[Going]", "Q2001[Going]",
                                                   "#Branch-", "Side B[Going]", "#Loop-", "Loop C[Going]"}));
    EXPECT_EQ(log()->getTaskListType(), 2 | 4 | 8);
}

TEST_F(MissionTest, CollapsingAGroupMovesTheRowsBelowUpByOneStepPerHiddenRow) {
    makeHero();
    load({quest(10, 0), quest(11, 0), quest(20, 1)});
    accept({10, 11, 20});
    log()->Load();
    click(header(1));  // branch open too
    const int top = list()->getHeight() - 6 - 70;
    ASSERT_NE(row(20), nullptr);
    EXPECT_EQ(static_cast<int>(row(10)->getPositionY()), top - 70);
    EXPECT_EQ(static_cast<int>(row(11)->getPositionY()), top - 140);
    EXPECT_EQ(static_cast<int>(row(20)->getPositionY()), top - 280);
    EXPECT_EQ(row(10)->getWidth(), list()->getWidth() - 8);
    EXPECT_EQ(row(10)->getHeight(), 64);

    click(header(0));  // main closed
    EXPECT_EQ(entries(), (std::vector<std::string>{"#Main+", "#Branch-", "Q20[Going]", "#Loop+"}));
    EXPECT_EQ(static_cast<int>(row(20)->getPositionY()), top - 140);
}

TEST_F(MissionTest, OffersPageFiltersTheWeeklyNpcAndTheEventRange) {
    makeHero();
    TaskSpec weekly = quest(60, 0, "Weekly");
    weekly.acceptNpcId = CTaskMgr::kNoOfferNpc;
    load({quest(10, 0, "Open"), weekly, quest(10999, 0), quest(11000, 0), quest(11100, 0), quest(11200, 0),
          quest(11201, 0)});
    log()->setTaskPanelType(1);
    log()->Load();
    EXPECT_EQ(entries(),
              (std::vector<std::string>{"#Main-", "Open", "Q10999", "Q11201", "#Branch+", "#Loop+"}));
    // Nothing to give up on this page.
    EXPECT_FALSE(find("taskOpGiveUp")->isVisible());
    EXPECT_TRUE(find("taskOpFindPath")->isVisible());
    EXPECT_TRUE(find("taskOpDeliver")->isVisible());
}

TEST_F(MissionTest, EmptyPagesShowTheHeadersAndNoActions) {
    makeHero();
    log()->Load();
    EXPECT_EQ(entries(), (std::vector<std::string>{"#Main-", "#Branch+", "#Loop+"}));
    for (const char* b : {"taskOpGiveUp", "taskOpFindPath", "taskOpDeliver"})
        EXPECT_FALSE(find(b)->isVisible()) << b;
    click(find("canAcceptBtn"));
    EXPECT_EQ(log()->getTaskPanelType(), 1);
    EXPECT_TRUE(find("canAcceptBtn")->isDown());
    EXPECT_FALSE(find("acceptedBtn")->isDown());
    for (const char* b : {"taskOpGiveUp", "taskOpFindPath", "taskOpDeliver"})
        EXPECT_FALSE(find(b)->isVisible()) << b;
}

TEST_F(MissionTest, ARowClickSelectsAndMarksItAndAHeaderClickKeepsTheMark) {
    makeHero();
    load({quest(10, 0), quest(11, 0)});
    accept({10, 11});
    log()->Load();
    click(row(11));
    EXPECT_EQ(log()->getSelectedTask(), 11);
    EXPECT_EQ(list()->getSelectTag(), 11);
    // The mark is one more child than an unmarked row has.
    EXPECT_EQ(row(11)->getChildrenCount(), row(10)->getChildrenCount() + 1);
    EXPECT_NE(find("completeDesc")->getText().find("Wolf"), std::string::npos);

    // A header click redraws through Load: the pane shows the page's first quest again, the mark stays.
    CTaskMgr::GetTask(10)->aims[0].needCount = 9;
    click(header(1));
    EXPECT_EQ(log()->getSelectedTask(), 11);
    EXPECT_EQ(log()->getCurrentTask(), 10);
    EXPECT_NE(find("completeDesc")->getText().find("(0/9)"), std::string::npos);
    EXPECT_EQ(row(11)->getChildrenCount(), row(10)->getChildrenCount() + 1);

    // A tab switch forgets the selection.
    click(find("canAcceptBtn"));
    click(find("acceptedBtn"));
    EXPECT_EQ(log()->getSelectedTask(), 0);
}

TEST_F(MissionTest, UnInitForgetsTheExpandedGroupsAndThePage) {
    makeHero();
    load({quest(10, 0), quest(20, 1)});
    accept({10, 20});
    log()->Load();
    click(header(1));
    click(header(0));
    ASSERT_EQ(log()->getTaskListType(), 4);
    log()->Show(false);
    log()->Load();  // reopening keeps the groups
    EXPECT_EQ(log()->getTaskListType(), 4);
    log()->setTaskPanelType(1);
    log()->unInit();
    EXPECT_EQ(log()->getTaskPanelType(), 0);
    EXPECT_EQ(log()->getSelectedTask(), 0);
    EXPECT_EQ(log()->getTaskListType(), 0);
    // The in-game state went: its widgets with it.
    manager().clear();
    layer()->removeAllChildrenWithCleanup(true);
    log()->Load();
    EXPECT_EQ(log()->getTaskListType(), CMissionUI::kGroupMain);
    EXPECT_EQ(entries(), (std::vector<std::string>{"#Main-", "Q10[Going]", "#Branch+", "#Loop+"}));
}

TEST_F(MissionTest, ShowingTheLogAgainDrawsTheAcceptedPageOfTheCurrentQuest) {
    makeHero();
    load({quest(10, 0), quest(11, 0)});
    accept({10});
    // Before the first open, showing builds the window.
    log()->Show(true);
    ASSERT_NE(CMissionUI::root(), nullptr);
    EXPECT_EQ(entries(), (std::vector<std::string>{"#Main-", "Q10[Going]", "#Branch+", "#Loop+"}));
    click(find("canAcceptBtn"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"#Main-", "Q11", "#Branch+", "#Loop+"}));
    log()->Show(false);
    tick();
    EXPECT_FALSE(log()->IsVisible());
    log()->Show(true);
    tick();
    EXPECT_TRUE(log()->IsVisible());
    EXPECT_EQ(entries(), (std::vector<std::string>{"#Main-", "Q10[Going]", "#Branch+", "#Loop+"}));
}

TEST_F(MissionTest, TheCloseButtonTogglesTheWindow) {
    makeHero();
    // Asking before the first open neither builds nor shows the window.
    EXPECT_FALSE(log()->IsVisible());
    EXPECT_EQ(CMissionUI::root(), nullptr);
    log()->Load();
    tick();
    ASSERT_TRUE(CMissionUI::root()->isVisible());
    click(find("btnQuit"));
    tick();
    EXPECT_FALSE(CMissionUI::root()->isVisible());
    EXPECT_FALSE(log()->IsVisible());
}

TEST_F(MissionTest, GiveUpSendsTheListsSelectionAndTheResultRedrawsTheLog) {
    connect();
    makeHero();
    TaskSpec left = quest(11, 0);
    left.aims[0].needCount = 7;
    load({quest(10, 0), left});
    accept({10, 11});
    log()->Load();
    click(row(11));
    click(find("taskOpGiveUp"));
    const auto drops = m_server->received<pk::srv::U2GS_GiveUpTaskRequest>(1);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].taskId, 11);

    // The server's answer removes the quest; the log selects the first one left and redraws.
    ASSERT_GT(taskEvents().questGivenUp.listeners(), 0u);
    pk::GS2U_GiveUpTaskResult result;
    result.taskId = 10;
    result.result = 0;
    CTaskMgr::instance()->msg_onGS2U_GiveUpTaskResult(&result);
    EXPECT_EQ(log()->getSelectedTask(), 11);
    EXPECT_EQ(entries(), (std::vector<std::string>{"#Main-", "Q11[Going]", "#Branch+", "#Loop+"}));
    EXPECT_EQ(list()->getSelectTag(), 11);
    // The pane shows the quest left.
    EXPECT_EQ(find("completeDesc")->getText(), "Wolf  (0/7)");
}

TEST_F(MissionTest, RowTextsAreCutWholeCharactersAt511Bytes) {
    makeHero();
    // 512 bytes: the 511th byte is the first half of the last letter.
    std::string name = "ab";
    for (int i = 0; i < 255; ++i) name += "\xc3\xa9";
    load({quest(10, 0, name)});
    accept({10});
    log()->Load();
    EXPECT_EQ(row(10)->getText(), name.substr(0, 510));
    EXPECT_EQ(CMissionUI::cutText("abc", 3), "abc");
}

}  // namespace
