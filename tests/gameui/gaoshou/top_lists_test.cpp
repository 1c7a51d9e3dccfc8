// The master tournament's top lists: how the records fill and sort the schools, the rows
// drawn, the selection and the player menu.
#include <gtest/gtest.h>

#include "GaoShouEnv.h"
#include "common/base/StringUtil.h"

namespace {

using namespace gaoshoutest;
using gameuitest::click;
using gameuitest::plainTips;
using gameuitest::textOf;

// As in the bracket tests, a list is handed straight to its handler. Loading also opens the panel,
// so no test here has to show it first.
class TopListsTest : public GaoShouTest {
protected:
    void load(std::vector<pk::MasterInfo> list) {
        pk::GS2U_MasterTop m;
        m.players = std::move(list);
        pk::OnGS2U_MasterTop(&m);
    }
    // Returns a school's slots in order: the leader in slot 0, the ranked players after him, and
    // an empty string for a slot without a player.
    std::vector<std::string> names(int school) const {
        std::vector<std::string> out;
        for (int s = 0; s < CGaoShouTopUi::kSlots; ++s) out.push_back(top->entry(school, s).playerName);
        return out;
    }
    void SetUp() override {
        GaoShouTest::SetUp();
        top = CGaoShouTopUi::instance();
    }
    CGaoShouTopUi* top = nullptr;
};

// Leaders, marked 2, stay out of the sort, so L2 with 10 stands before d with 9999. Between b and
// c, both at 300, the one that arrived first stays ahead. School 4 does not exist, and its record
// is dropped.
TEST_F(TopListsTest, LeadersTakeSlotZeroAndTheOthersSortByPowerKeepingArrivalOnTies) {
    load({master(1, "a", 0, 100), master(2, "b", 0, 300), master(3, "L1", 0, 50, 2), master(4, "c", 0, 300),
          master(5, "L2", 0, 10, 2), master(6, "d", 0, 9999), master(7, "x", 1, 5), master(8, "bad", 4, 1)});
    // The later leader replaces the earlier one and stays first with less power.
    EXPECT_EQ(names(0), (std::vector<std::string>{"L2", "d", "b", "c", "a", "", "", "", ""}));
    EXPECT_EQ(top->entry(1, 1).playerName, "x");
    EXPECT_TRUE(top->isLoaded());
    EXPECT_TRUE(top->isShow());
    EXPECT_EQ(top->getCurPanel(), 0);
}

// The limit works on arrival, before the sort: p8 and p9 have the most power yet are left out
// because eight records were already there. Slot 0 stays empty since no record is marked as
// leader.
TEST_F(TopListsTest, ASchoolKeepsItsFirstEightRankedRecords) {
    std::vector<pk::MasterInfo> list;
    for (int i = 0; i < 10; ++i) list.push_back(master(10 + i, "p" + std::to_string(i), 2, i));
    load(list);
    EXPECT_EQ(names(2), (std::vector<std::string>{"", "p7", "p6", "p5", "p4", "p3", "p2", "p1", "p0"}));
}

TEST_F(TopListsTest, AnEmptyListOpensSchoolZeroWithNoRowsAndEmptyLeaderTexts) {
    load({master(1, "a", 0, 100)});
    EXPECT_TRUE(top->isLoaded());
    // Closed by hand, so that the panel showing again below is the work of the empty list.
    top->show(false);
    load({});
    EXPECT_TRUE(top->isShow());
    // The player of the first load must be gone: a new list replaces the old one and does not add
    // to it.
    EXPECT_EQ(top->entry(0, 1).playerId, 0);
    EXPECT_EQ(textOf(top->getRoot(), "TextName"), "");
    ASSERT_NE(top->getList(), nullptr);
    int rows = 0;
    // The list may hold children that are not player rows, so a row is recognised by its
    // "PlayerName" widget. The same test is used wherever rows are gathered.
    for (eng::Node* n : top->getList()->getChildren())
        if (UI* row = dynamic_cast<UI*>(n); row && row->findUI("PlayerName")) ++rows;
    EXPECT_EQ(rows, 0);
}

TEST_F(TopListsTest, ASchoolPageShowsItsLeaderAndOneRowPerRankedPlayer) {
    load({master(1, "Lead", 3, 900, 2), master(2, "r1", 3, 500), master(3, "r2", 3, 700)});
    // The page buttons count from 1 and the schools from 0, so PageButton4 opens school 3. The
    // tests switch pages with the start of a touch.
    gameuitest::press(top->getRoot()->findUI("PageButton4"), TEventType_TouchBegan);
    EXPECT_EQ(top->getCurPanel(), 3);
    EXPECT_EQ(textOf(top->getRoot(), "TextName"), "Lead");
    EXPECT_EQ(textOf(top->getRoot(), "TextZl"), "900");
    std::vector<std::string> shown;
    for (eng::Node* n : top->getList()->getChildren())
        if (UI* row = dynamic_cast<UI*>(n); row && row->findUI("PlayerName"))
            shown.push_back(textOf(row, "PlayerName"));
    // The leader has his own texts and gets no row; the others are listed by power, 700 before
    // 500.
    EXPECT_EQ(shown, (std::vector<std::string>{"r2", "r1"}));
}

// The first tap only selects. A second tap on the same row opens the menu, and a tap on another
// row moves the selection, closes the menu and clears its target, whose id goes back to 0.
TEST_F(TopListsTest, TheSecondTapOnARowOpensTheMenuAndATapElsewhereClosesIt) {
    load({master(1, "Lead", 0, 900, 2), master(2, "r1", 0, 500), master(3, "r2", 0, 400)});
    top->tapRow(1);
    EXPECT_EQ(top->getSelectedActivity(), 1);
    EXPECT_FALSE(top->getMenu()->isVisible());
    top->tapRow(1);
    EXPECT_TRUE(top->getMenu()->isVisible());
    EXPECT_EQ(top->menuTargetName(), "r1");
    top->tapRow(2);
    EXPECT_FALSE(top->getMenu()->isVisible());
    EXPECT_EQ(top->menuTargetId(), 0);
    // A row without a player opens nothing; rows outside 0 to 8 are ignored.
    top->tapRow(5);
    top->tapRow(5);
    EXPECT_FALSE(top->getMenu()->isVisible());
    // Slots end at 8, so 9 is ignored and the selection stays on 5, which the taps before had
    // selected although it has no player.
    top->tapRow(9);
    EXPECT_EQ(top->getSelectedActivity(), 5);
}

// The leader carries the hero's own actor id, which is how the invitation can tell that it would
// go to himself.
TEST_F(TopListsTest, InspectSendsTheLookRequestAndInvitingOneselfOnlyTips) {
    connect();
    load({master(hero->getActorID(), "Hero", 0, 900, 2), master(42, "r1", 0, 500)});
    top->tapRow(1);
    top->tapRow(1);
    click(top->getMenu()->findUI("Button18"));
    const auto looks = gameuitest::framesWithId(*m_server, 1002);
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_FALSE(top->getMenu()->isVisible());

    gameuitest::clearTips();
    // Row 0 is the leader's place and opens the menu with two taps like the ranked rows.
    top->tapRow(0);
    top->tapRow(0);
    ASSERT_TRUE(top->getMenu()->isVisible());
    click(top->getMenu()->findUI("Button13"));
    ASSERT_EQ(plainTips().size(), 1u);
    EXPECT_EQ(plainTips()[0], "T854");
    EXPECT_FALSE(top->getMenu()->isVisible());
    // A closed menu's buttons do nothing.
    click(top->getMenu()->findUI("Button18"));
    // The total is still the one request sent before, so the closed menu added none.
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1002).size(), 1u);
}

// School 1 has a ranked player but no leader, so going to its page must remove the figure and
// empty the name, and coming back must build the figure again.
TEST_F(TopListsTest, OnlyASchoolWithALeaderShowsHisFigureAndClosingDropsIt) {
    load({master(1, "Lead", 0, 900, 2), master(2, "r1", 1, 500)});
    UI* figure = top->getFigure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getParent(), top->getRoot()->findUI("Player_Image1"));
    EXPECT_FLOAT_EQ(figure->getScale(), 2.f);
    gameuitest::press(top->getRoot()->findUI("PageButton2"), TEventType_TouchBegan);
    EXPECT_EQ(top->getFigure(), nullptr);
    EXPECT_EQ(textOf(top->getRoot(), "TextName"), "");
    gameuitest::press(top->getRoot()->findUI("PageButton1"), TEventType_TouchBegan);
    ASSERT_NE(top->getFigure(), nullptr);
    top->show(false);
    EXPECT_EQ(top->getFigure(), nullptr);
}

TEST_F(TopListsTest, ClosingHidesThePanelAndTheMenu) {
    load({master(2, "r1", 1, 500)});
    click(top->getRoot()->findUI("CloseButton1"));
    EXPECT_FALSE(top->isShow());
    EXPECT_FALSE(top->getMenu()->isVisible());
}

// Chosen names are shown as typed for the leader and on the rows: markup in them is not taken as
// markup.
TEST_F(TopListsTest, NamesAreShownAsTypedForTheLeaderAndOnTheRows) {
    const std::string lead = "<C=255,0,0>Ria";
    const std::string other = "<O=3>Bo</O>";
    // Makes sure the name really contains something to escape; otherwise the check on the leader's
    // text would prove nothing.
    ASSERT_NE(StringUtil::escapeRichText(lead), lead);
    load({master(1, lead, 0, 900, 2), master(2, other, 0, 500)});
    EXPECT_EQ(textOf(top->getRoot(), "TextName"), StringUtil::escapeRichText(lead));
    std::vector<std::string> shown;
    for (eng::Node* n : top->getList()->getChildren())
        if (UI* row = dynamic_cast<UI*>(n); row && row->findUI("PlayerName"))
            shown.push_back(textOf(row, "PlayerName"));
    // One entry only, as the leader is not drawn among the rows.
    EXPECT_EQ(shown, std::vector<std::string>{StringUtil::escapeRichText(other)});
}

}  // namespace
