// The team window: the member rows and their buttons, the leave question, the member menu and
// its leader-only entries, the two auto-accept options, and the three pages of the info list.

#include <gtest/gtest.h>

#include "TeamEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UIScrollView.h"
#include "game/Friend/Friend.h"
#include "protocol/player.h"
#include "support/RectChecks.h"

namespace {

using teamtest::kHero;
using teamtest::member;

class TeamPanelTest : public teamtest::TeamTest {
protected:
    // The base SetUp releases the panels, so the window may only be fetched after it. A failed
    // ASSERT here keeps the test body from running, which lets the tests use ui, its lists and its
    // menu without checking them again.
    void SetUp() override {
        TeamTest::SetUp();
        ui = TeamUI::Instance();
        ASSERT_NE(ui->getRoot(), nullptr);
        ASSERT_NE(ui->getMemberList(), nullptr);
        ASSERT_NE(ui->getInfoList(), nullptr);
        ASSERT_NE(ui->getMenu(), nullptr);
        ui->show(true);
        ASSERT_TRUE(ui->isShown());
    }
    // The member rows with their ids (from the tap area) and places.
    struct Row {
        long long id;
        float y;
        UI* root;
    };
    // Rows come back in the order they were added to the list, not sorted by place, so the tests
    // check the order and y separately. A row without a tap area gets id 0.
    std::vector<Row> memberRows() {
        std::vector<Row> out;
        for (UI* r : rows(ui->getMemberList())) {
            UI* tap = r->findUI("chickframe");
            out.push_back({tap ? tap->getParam64() : 0, r->getPosition().y, r});
        }
        return out;
    }
    // Gives null when the player has no row. The pointer belongs to the current draw and should
    // not be kept across a team change.
    UI* rowOf(long long id) {
        for (const Row& r : memberRows())
            if (r.id == id) return r.root;
        return nullptr;
    }
    TeamUI* ui = nullptr;
};

TEST_F(TeamPanelTest, TheLeadersRowComesFirstAndTheButtonsFollowWhoLeads) {
    const float top = static_cast<float>(ui->getMemberList()->getHeight() - 10);
    const struct {
        long long leader;
        std::vector<long long> order;
        const char* heroButton;
        bool othersKick;
        float firstY;
    } cases[] = {
        // The hero leads: its row first with leave, everybody else can be removed.
        {kHero, {kHero, 20, 30}, "T102", true, top - 105},
        // Another leads: the leader's row first, the other buttons hidden.
        {30, {30, kHero, 20}, "T102", false, top - 105},
        // A leader outside the list: no leader row, the rest start one row down.
        {77, {kHero, 20, 30}, "T102", false, top - 105},
    };
    // The members arrive in the same order each time, so a different row order can only come from
    // the leader id. With 30 leading, Bob moves from third to first and the other two keep their
    // order.
    for (const auto& c : cases) {
        team(9, c.leader, {member(kHero, "Hero"), member(20, "Ann"), member(30, "Bob")});
        const auto got = memberRows();
        ASSERT_EQ(got.size(), c.order.size()) << c.leader;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].id, c.order[i]) << c.leader;
            EXPECT_EQ(got[i].y, c.firstY - 105.f * static_cast<float>(i)) << c.leader;
            EXPECT_EQ(got[i].root->getPosition().x, 10.f);
            UI* button = got[i].root->findUI("Button");
            UI* leaderMark = got[i].root->findUI("TeamLeaderN");
            // With leader 77 no id matches, so no row may carry the mark.
            EXPECT_EQ(leaderMark->isVisible(), got[i].id == c.leader) << c.leader;
            // The hero's own button offers leaving in all three cases, whether the hero leads or
            // not.
            if (got[i].id == kHero) {
                EXPECT_TRUE(button->isVisible());
                EXPECT_EQ(button->getText(), c.heroButton);
            } else if (c.othersKick) {
                EXPECT_TRUE(button->isVisible());
                EXPECT_EQ(button->getText(), "T101");
                EXPECT_EQ(button->getParam64(), got[i].id);
            } else {
                EXPECT_FALSE(button->isVisible()) << got[i].id;
            }
        }
    }
    // Without a team the list is empty.
    pk::teamDisbanded gone;
    pk::OnteamDisbanded(&gone);
    EXPECT_TRUE(memberRows().empty());
}

TEST_F(TeamPanelTest, AnOfflineRowShowsItsMarkAndKeepsTheLifeBar) {
    team(9, kHero, {member(kHero, "Hero", 40, 1, 100), member(20, "Ann", 35, 0, 40, 2, 1)});
    UI* on = rowOf(kHero);
    UI* off = rowOf(20);
    ASSERT_TRUE(on && off);
    EXPECT_EQ(on->findUI("TeamLevelMate")->getText(), "40");
    EXPECT_FALSE(on->findUI("TeamOffline")->isVisible());
    EXPECT_EQ(off->findUI("TeamLevelMate")->getText(), "");
    EXPECT_TRUE(off->findUI("TeamOffline")->isVisible());
    const int full = off->findUI("TeamUIHP")->getWidth();
    // The offline row keeps its 40 percent here, while the main screen's cell draws an offline
    // member's bar with width 0.
    EXPECT_EQ(off->findUI("TeamHpInfo")->getWidth(), full * 40 / 100);
    EXPECT_EQ(on->findUI("TeamHpInfo")->getWidth(), full);
    // 127 and -128 are the limits of the int8_t that carries the percentage. Above 100 the bar
    // stays at the full frame, and below 0 it is empty.
    team(9, kHero, {member(kHero, "Hero", 40, 1, 127), member(20, "Ann", 35, 1, -128)});
    EXPECT_EQ(rowOf(kHero)->findUI("TeamHpInfo")->getWidth(), full);
    EXPECT_EQ(rowOf(20)->findUI("TeamHpInfo")->getWidth(), 0);
    team(9, kHero, {member(kHero, "Hero", 40, 1, 100), member(20, "Ann", 35, 0, 40, 2, 1)});
    // Found again because the two team messages since the first lookup have redrawn the list.
    off = rowOf(20);
    // The portrait is drawn inside the head frame, from class line and sex.
    UI* head = off->findUI("PetHead")->findUI("PlayerHead");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getWidth(), 50);
    EXPECT_TRUE(head->isIgnoreTouch());
    // A name holding markup is shown as it was typed.
    team(9, kHero, {member(kHero, "Hero"), member(20, "<C=255,0,0>Ann</C>")});
    EXPECT_EQ(rowOf(20)->findUI("PlayerName")->getText(), StringUtil::escapeRichText("<C=255,0,0>Ann</C>"));
    // Shows that escaping really changes this name; without it the check above would also pass if
    // the escape function returned its input as it was.
    EXPECT_NE(rowOf(20)->findUI("PlayerName")->getText(), "<C=255,0,0>Ann</C>");
}

TEST_F(TeamPanelTest, RemoveGoesOutAtOnceAndLeavingAsksFirst) {
    connect();
    team(9, kHero, {member(kHero, "Hero"), member(20, "Ann")});
    click(rowOf(20)->findUI("Button"));
    auto kick = m_server->received<pk::teamKickOutPlayer>(1);
    ASSERT_EQ(kick.size(), 1u);
    EXPECT_EQ(kick[0].playerId, 20);

    // Compared with the count before the click, so boxes that are already open do not matter.
    const auto boxes = MessageBoxUI::getBoxs().size();
    click(rowOf(kHero)->findUI("Button"));
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), boxes + 1);
    MessageBoxUI* box = MessageBoxUI::getBoxs().back();
    // The callback is called directly with the box's own user data, so one box can answer No first
    // and Yes afterwards. Only the Yes may send the quit request.
    box->GetMSGFun()(enMSG_No, box->GetUserData(), nullptr);
    EXPECT_TRUE(m_server->received<pk::teamQuitRequest>(0).empty());
    box->GetMSGFun()(enMSG_Yes, box->GetUserData(), nullptr);
    EXPECT_EQ(m_server->received<pk::teamQuitRequest>(1).size(), 1u);
}

TEST_F(TeamPanelTest, TheMemberMenuOffersTheLeaderEntriesOnlyToTheLeader) {
    connect();
    UI* menu = ui->getMenu();
    // Not for the hero's own row, nor for strangers.
    team(9, 20, {member(kHero, "Hero"), member(20, "Ann", 30, 1, 100, 2, 1), member(30, "Bob")});
    click(rowOf(kHero)->findUI("chickframe"));
    EXPECT_FALSE(ui->isMenuOpen());
    // 99 is not in the team, so the menu has nobody to show and stays closed.
    ui->OpenTeamMenu(99);
    EXPECT_FALSE(ui->isMenuOpen());

    click(rowOf(30)->findUI("chickframe"));
    ASSERT_TRUE(ui->isMenuOpen());
    EXPECT_EQ(ui->getMenuPlayerID(), 30);
    EXPECT_EQ(menu->findUI("PlayerName")->getText(), "Bob");
    EXPECT_FALSE(menu->findUI("Button15")->isVisible());
    EXPECT_FALSE(menu->findUI("Button16")->isVisible());
    // While the two leader buttons are hidden, FrameList13 is shown in place of FrameList1.
    EXPECT_TRUE(menu->findUI("FrameList13")->isVisible());
    EXPECT_FALSE(menu->findUI("FrameList1")->isVisible());
    // The open menu is registered as the manager's only message, so a null there after the next
    // click tells that it has closed.
    EXPECT_EQ(UIManager::Instance()->getOnlyMessage(), menu);
    // Pressed anyway by a member: a tip and nothing sent; the menu closes.
    MessageTips::instance()->unInit();
    // click() runs the handler without looking at visibility, so this reaches the hidden button.
    // The handler has to check the leadership itself and cannot rely on the button being hidden.
    click(menu->findUI("Button16"));
    EXPECT_EQ(tips(), std::vector<std::string>{"T653"});
    EXPECT_EQ(UIManager::Instance()->getOnlyMessage(), nullptr);

    pk::teamChangeLeader lead;
    lead.playerId = kHero;
    pk::OnteamChangeLeader(&lead);
    // The refused press closed the menu, so it is opened again, now with the hero as leader.
    click(rowOf(30)->findUI("chickframe"));
    EXPECT_TRUE(menu->findUI("Button15")->isVisible());
    EXPECT_TRUE(menu->findUI("Button16")->isVisible());
    EXPECT_TRUE(menu->findUI("PanelType22")->isVisible());
    EXPECT_FALSE(menu->findUI("PanelType23")->isVisible());
    click(menu->findUI("Button16"));
    auto change = m_server->received<pk::teamChangeLeaderRequest>(1);
    ASSERT_EQ(change.size(), 1u);
    EXPECT_EQ(change[0].playerId, 30);

    click(rowOf(20)->findUI("chickframe"));
    click(menu->findUI("Button17"));
    auto look = m_server->received<pk::RequestLookPlayer>(1);
    ASSERT_EQ(look.size(), 1u);
    EXPECT_EQ(look[0].playerId, 20);
    // Counts the whole test: the change of leader and the look request. Opening the menu and the
    // refused press sent nothing.
    EXPECT_EQ(frames(0).size(), 2u);
}

TEST_F(TeamPanelTest, AutoAcceptShowsItsMarkAndTellsTheServer) {
    connect();
    UI* root = ui->getRoot();
    // Option 1 switches on and option 0 switches off. The marks are numbered one higher than the
    // buttons: TeamF1 shows ChooseUI12 and TeamF0 shows ChooseUI11.
    for (int option : {1, 0}) {
        click(root->findUI("TeamF" + std::to_string(option)));
        const bool on = option != 0;
        EXPECT_EQ(root->findUI("ChooseUI12")->isVisible(), on);
        EXPECT_EQ(root->findUI("ChooseUI11")->isVisible(), !on);
        // One choice sets both states, for invitations and for join requests, yet it sends a
        // single message per click.
        EXPECT_EQ(gTeamLogicCfg->GetInivtState(), on);
        EXPECT_EQ(gTeamLogicCfg->GetRqustState(), on);
    }
    auto sent = m_server->received<pk::beenInviteState>(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].autoAccept, 1);
    EXPECT_EQ(sent[1].autoAccept, 0);
}

// Each option's mark stands beside its button inside the option's frame, not on the button.
TEST_F(TeamPanelTest, EachOptionsMarkStandsBesideItsButton) {
    UI* root = ui->getRoot();
    for (int option : {0, 1}) {
        SCOPED_TRACE(option);
        // For option 0 the mark is ChooseUI11, the button TeamF0 and the frame ChooseUI0; for
        // option 1 they are ChooseUI12, TeamF1 and ChooseUI1.
        const eng::Rect mark = root->findUI("ChooseUI1" + std::to_string(option + 1))->getGlobalRect();
        const eng::Rect button = root->findUI("TeamF" + std::to_string(option))->getGlobalRect();
        EXPECT_TRUE(testsupport::rectInside(
            mark, root->findUI("ChooseUI" + std::to_string(option))->getGlobalRect()));
        // The mark may start exactly at the button's right edge, but it must stay within the
        // button's height.
        EXPECT_GE(mark.getMinX(), button.getMaxX());
        EXPECT_GE(mark.getMinY(), button.getMinY());
        EXPECT_LE(mark.getMaxY(), button.getMaxY());
    }
}

TEST_F(TeamPanelTest, NearbyTeamsFillOnlyTheirOwnPage) {
    connect();
    pk::teamQueryLeaderInfoOnMyMap reply;
    pk::teamQueryLeaderInfo a;
    a.leaderId = 70;
    a.name = "Lead<A>";
    a.level = 41;
    a.memberCount = 3;
    pk::teamQueryLeaderInfo b = a;
    b.leaderId = 71;
    b.name = "LeadB";
    reply.leaders = {a, b};

    click(ui->getRoot()->findUI("PageButton2"));
    // The state is not the number of the page button: PageButton2 gives 1, PageButton3 gives 2 and
    // PageButton1 gives 3.
    EXPECT_EQ(ui->getInfoButtonState(), 1);
    // Turning to the page only sends the query; the rows appear when the reply is handled.
    EXPECT_EQ(m_server->received<pk::teamQueryLeaderInfoRequest>(1).size(), 1u);
    pk::OnteamQueryLeaderInfoOnMyMap(&reply);
    auto got = rows(ui->getInfoList());
    ASSERT_EQ(got.size(), 2u);
    const float h = static_cast<float>(ui->getInfoList()->getHeight());
    // Rows on the info list are 74 apart, so the second one stands at h - 148.
    EXPECT_EQ(got[0]->getPosition().y, h - 74.f);
    EXPECT_EQ(got[1]->getPosition().y, h - 148.f);
    EXPECT_EQ(got[0]->findUI("PlayerName")->getText(), StringUtil::escapeRichText("Lead<A>"));
    EXPECT_EQ(got[0]->findUI("PlayerLevel")->getText(), "41");
    // This page puts the member count where the other pages put the class. Pool entry 2200 is a
    // format, so a count of 3 reads "T2200 3".
    EXPECT_EQ(got[0]->findUI("PlayerCareer")->getText(), "T2200 3");
    EXPECT_EQ(got[1]->findUI("Button")->getText(), "T126");
    click(got[1]->findUI("Button"));
    auto asked = m_server->received<pk::inviteCreateTeam>(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].playerId, 71);

    // A late reply after the player moved on adds nothing.
    click(ui->getRoot()->findUI("PageButton3"));
    EXPECT_EQ(ui->getInfoButtonState(), 2);
    pk::OnteamQueryLeaderInfoOnMyMap(&reply);
    // The registry holds nobody but the hero, so a row here could only have come from the late
    // reply.
    EXPECT_TRUE(rows(ui->getInfoList()).empty());
}

TEST_F(TeamPanelTest, NearbyPlayersAreVisibleStrangersAndOneWhoLeftIsNotInvited) {
    connect();
    addPlayer(40, "Near", 22, 3);
    CPlayer* hidden = addPlayer(41, "Hidden");
    hidden->setVisible(false);
    addPlayer(42, "Mate");
    addPlayer(43, "Far", 50, 1);
    team(9, kHero, {member(kHero, "Hero"), member(42, "Mate")});
    click(ui->getRoot()->findUI("PageButton3"));
    auto got = rows(ui->getInfoList());
    // Of four players two remain: 41 is invisible and 42 is already in the team. The hero is in
    // the registry as well and is left out.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]->findUI("PlayerName")->getText(), "Near");
    EXPECT_EQ(got[0]->findUI("PlayerLevel")->getText(), "22");
    // Camp 3 reads pool entry 251 and camp 1 reads 249, both 248 plus the camp.
    EXPECT_EQ(got[0]->findUI("PlayerCareer")->getText(), "T251");
    EXPECT_EQ(got[1]->findUI("PlayerName")->getText(), "Far");
    EXPECT_EQ(got[1]->findUI("PlayerCareer")->getText(), "T249");
    EXPECT_EQ(got[1]->findUI("Button")->getTag(), 1 * 10000 + 2 + 10000);

    // The leader invites the first; the second has left the scene since.
    click(got[0]->findUI("Button"));
    auto invited = m_server->received<pk::inviteJoinTeam>(1);
    ASSERT_EQ(invited.size(), 1u);
    EXPECT_EQ(invited[0].playerId, 40);
    UI* farButton = got[1]->findUI("Button");
    // The row stays on screen after its player is gone, so the press has to look the player up
    // again. Finding nobody gives the tip T652 and no request, which leaves the single frame sent
    // for player 40.
    registry.DelActor(43);
    MessageTips::instance()->unInit();
    click(farButton);
    EXPECT_EQ(tips(), std::vector<std::string>{"T652"});
    EXPECT_EQ(frames(0).size(), 1u);
}

TEST_F(TeamPanelTest, OnlineFriendsCloseUpWithoutGaps) {
    Friend_Info on1{60, "Fay", 0, 1, 31, 0, 0, true};
    Friend_Info off{61, "Gus", 0, 0, 32, 0, 0, false};
    Friend_Info on2{62, "Hal", 0, 2, 33, 0, 0, true};
    CFriend::List& friends = CFriend::Instance()->GetVecData(EFriend_Friend);
    // The friend list is shared and takes pointers, here to locals of this test. The old size is
    // kept so that exactly these three can be removed again.
    const size_t had = friends.size();
    friends.push_back(&on1);
    friends.push_back(&off);
    friends.push_back(&on2);
    click(ui->getRoot()->findUI("PageButton1"));
    auto got = rows(ui->getInfoList());
    // Done before the first ASSERT, which could end the test early and leave pointers to dead
    // locals in the shared list. The rows are already built and are checked afterwards.
    friends.resize(had);
    EXPECT_EQ(ui->getInfoButtonState(), 3);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]->findUI("PlayerName")->getText(), "Fay");
    EXPECT_EQ(got[0]->findUI("PlayerCareer")->getText(), "T249");
    EXPECT_EQ(got[1]->findUI("PlayerName")->getText(), "Hal");
    EXPECT_EQ(got[1]->findUI("PlayerLevel")->getText(), "33");
    const float h = static_cast<float>(ui->getInfoList()->getHeight());
    // Hal is third among the friends but takes the second place, h - 148 and not h - 222, because
    // the offline Gus uses up no row.
    EXPECT_EQ(got[1]->getPosition().y, h - 148.f);
    EXPECT_EQ(got[1]->findUI("Button")->getParam64(), 62);
}

TEST_F(TeamPanelTest, AHiddenPanelIsNotRedrawnAndShowsTheTeamWhenOpened) {
    ui->show(false);
    // Gives the closing time to finish before isShown() is checked. The qualified name matters:
    // plain frames() in these tests returns what was sent to the server.
    uitest::DialogTest::frames(40);
    ASSERT_FALSE(ui->isShown());
    team(9, kHero, {member(kHero, "Hero"), member(20, "Ann")});
    EXPECT_TRUE(rows(ui->getMemberList()).empty());
    ui->show(true);
    // No message arrives between the two checks, so opening the window itself draws the current
    // team.
    EXPECT_EQ(rows(ui->getMemberList()).size(), 2u);
}

TEST_F(TeamPanelTest, TheTeamDungeonPromptGoesInAloneOrOpensTheWindow) {
    connect();
    UI* prompt = ui->getPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->isVisible());
    // The fixture opened the window, so it is closed first; otherwise finding it open later would
    // prove nothing about the prompt.
    ui->show(false);
    uitest::DialogTest::frames(40);
    // Find a team: the prompt closes and the team window opens.
    ui->onOpenNotifyNoMemUI(301);
    EXPECT_TRUE(prompt->isVisible());
    // The prompt's buttons answer to TouchBegan, so the type has to be passed; by default click()
    // looks for a TouchEnded handler.
    click(prompt->findUI("FlyTo"), TEventType_TouchBegan);
    uitest::DialogTest::frames(40);
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_TRUE(ui->isShown());
    EXPECT_TRUE(m_server->received<pk::U2GS_EnterCopyMapRequest>(0).empty());
    // Go alone: the chosen dungeon is entered without a team.
    ui->onOpenNotifyNoMemUI(301);
    click(prompt->findUI("TraceTo"), TEventType_TouchBegan);
    auto enter = m_server->received<pk::U2GS_EnterCopyMapRequest>(1);
    ASSERT_EQ(enter.size(), 1u);
    // The 301 given when the prompt was opened comes back as the map to enter.
    EXPECT_EQ(enter[0].mapDataId, 301);
    EXPECT_EQ(enter[0].npcId, 0);
    // Close only closes.
    ui->onOpenNotifyNoMemUI(301);
    click(prompt->findUI("Close"), TEventType_TouchBegan);
    uitest::DialogTest::frames(40);
    EXPECT_FALSE(prompt->isVisible());
    // One frame in the whole test, the request to enter: neither finding a team nor closing the
    // prompt sends anything.
    EXPECT_EQ(frames(0).size(), 1u);
}

}  // namespace
