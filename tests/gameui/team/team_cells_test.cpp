// The teammate cells of the main screen: one cell per member other than the hero (three at
// most, from the first four entries), the leave button on the first, the offline look, hiding
// with an empty team, the level floor and sliding out of view.

#include <gtest/gtest.h>

#include "TeamEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "engine/Director.h"
#include "support/RectChecks.h"

namespace {

using teamtest::kHero;
using teamtest::member;

class TeamCellsTest : public teamtest::TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        ASSERT_TRUE(CTaskTeamTabUI::instance()->isInit());
        cells = &CteamUI_MainPage::object();
        cells->node();
        ASSERT_NE(cells->getRoot(), nullptr);
    }
    std::vector<std::string> shownNames() {
        std::vector<std::string> out;
        for (int i = 0; i < CteamUI_MainPage::kCells; ++i) {
            UI* c = cells->getCell(i);
            if (c && c->isVisible()) out.push_back(c->findUI("name1")->getText());
        }
        return out;
    }
    CteamUI_MainPage* cells = nullptr;
};

TEST_F(TeamCellsTest, CellsStandAtTheLeftEdgeFiftyPixelsApart) {
    const float h = eng::Director::getInstance()->getWinSize().height;
    for (int i = 0; i < CteamUI_MainPage::kCells; ++i) {
        ASSERT_NE(cells->getCell(i), nullptr);
        EXPECT_EQ(cells->getCell(i)->getPosition().x, 0.f);
        EXPECT_EQ(cells->getCell(i)->getPosition().y, h - 300.f - 50.f * static_cast<float>(i));
    }
    // Nobody to show yet.
    EXPECT_FALSE(cells->getRoot()->isVisible());
}

TEST_F(TeamCellsTest, OnlyTheFirstFourEntriesAreLookedAtAndThreeCellsAtMost) {
    const struct {
        std::vector<pk::teamMemberInfo> members;
        std::vector<std::string> shown;
    } cases[] = {
        {{member(kHero, "Hero"), member(20, "Ann")}, {"Ann"}},
        {{member(20, "Ann"), member(kHero, "Hero"), member(30, "Bob")}, {"Ann", "Bob"}},
        {{member(kHero, "Hero"), member(20, "Ann"), member(30, "Bob"), member(40, "Cid")},
         {"Ann", "Bob", "Cid"}},
        // The hero fifth: the first four are all others, and only three get a cell.
        {{member(20, "Ann"), member(30, "Bob"), member(40, "Cid"), member(50, "Dee"), member(kHero, "Hero")},
         {"Ann", "Bob", "Cid"}},
        // The hero among the first four: the fifth entry is never reached.
        {{member(kHero, "Hero"), member(20, "Ann"), member(30, "Bob"), member(40, "Cid"), member(50, "Dee")},
         {"Ann", "Bob", "Cid"}},
    };
    for (const auto& c : cases) {
        team(9, kHero, c.members);
        EXPECT_TRUE(cells->getRoot()->isVisible());
        EXPECT_EQ(shownNames(), c.shown) << c.members.size();
        // The leave button is on the first cell only.
        for (size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(cells->getCell(static_cast<int>(i))->findUI("itembuttonz1")->isVisible(), i == 0);
    }
    // The first cell's leave button asks first.
    const auto boxes = MessageBoxUI::getBoxs().size();
    click(cells->getCell(0)->findUI("itembuttonz1"));
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), boxes + 1);
}

TEST_F(TeamCellsTest, OnlineAndOfflineMembersLookApart) {
    team(9, kHero,
         {member(kHero, "Hero"), member(20, "Ann", 37, 1, 60, 1, 1), member(30, "Bob", 45, 0, 60, 2, 0)});
    UI* on = cells->getCell(0);
    UI* off = cells->getCell(1);
    const int full = on->findUI("MainSlot1")->getWidth();
    EXPECT_FALSE(on->findUI("TeamOffline1")->isVisible());
    EXPECT_EQ(on->findUI("level")->getText(), "37");
    EXPECT_EQ(on->findUI("TeamHp21")->getWidth(), full * 60 / 100);
    EXPECT_EQ(on->findUI("null1")->getParam64(), 20);
    EXPECT_TRUE(off->findUI("TeamOffline1")->isVisible());
    EXPECT_EQ(off->findUI("level")->getText(), "");
    EXPECT_EQ(off->findUI("TeamHp21")->getWidth(), 0);
    // A tap on a cell opens the member menu for that member.
    click(off->findUI("null1"));
    EXPECT_TRUE(TeamUI::Instance()->isMenuOpen());
    EXPECT_EQ(TeamUI::Instance()->getMenuPlayerID(), 30);
    // A percentage outside 0..100 never draws the bar past its frame or backwards.
    for (const auto& [sent, width] : {std::pair{120, full}, std::pair{-5, 0}, std::pair{100, full}}) {
        team(9, kHero, {member(kHero, "Hero"), member(20, "Ann", 37, 1, sent)});
        EXPECT_EQ(cells->getCell(0)->findUI("TeamHp21")->getWidth(), width) << sent;
    }
}

// The cells stand at the screen's left edge: the frame and the portrait keep clear of it, and the
// level and the offline mark keep off the small portrait.
TEST_F(TeamCellsTest, ACellsPortraitKeepsClearOfTheEdgeAndTheLevel) {
    team(9, kHero, {member(kHero, "Hero"), member(20, "Ann", 37, 1, 60, 1, 1), member(30, "Bob", 45, 0)});
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        UI* c = cells->getCell(i);
        const eng::Rect portrait = c->findUI("TeamLevel1")->getGlobalRect();
        EXPECT_GT(c->findUI("MainSlot1")->getGlobalRect().getMinX(), 0.f);
        EXPECT_GT(portrait.getMinX(), c->findUI("MainSlot1")->getGlobalRect().getMinX());
        for (const char* name : {"level", "name1", "TeamOffline1"})
            EXPECT_FALSE(testsupport::rectsOverlap(c->findUI(name)->getGlobalRect(), portrait)) << name;
    }
}

TEST_F(TeamCellsTest, AnEmptyTeamHidesTheCellsAndTheNextTeamTurnsTheTabToIt) {
    CTaskTeamTabUI::OnBtnShowTask(nullptr, nullptr);
    team(9, kHero, {member(kHero, "Hero"), member(20, "Ann")});
    EXPECT_TRUE(cells->isCellsShown());
    EXPECT_EQ(CTaskTeamTabUI::instance()->getShowType(), CTaskTeamTabUI::kShowTeam);
    // Later draws leave the tab where the player put it.
    CTaskTeamTabUI::OnBtnShowTask(nullptr, nullptr);
    pk::addTeamMember add;
    add.member = member(30, "Bob");
    pk::OnaddTeamMember(&add);
    EXPECT_EQ(CTaskTeamTabUI::instance()->getShowType(), CTaskTeamTabUI::kShowQuests);

    pk::teamDisbanded gone;
    pk::OnteamDisbanded(&gone);
    EXPECT_FALSE(cells->getRoot()->isVisible());
    EXPECT_FALSE(cells->isCellsShown());
    team(10, kHero, {member(kHero, "Hero"), member(40, "Cid")});
    EXPECT_TRUE(cells->getRoot()->isVisible());
    EXPECT_EQ(CTaskTeamTabUI::instance()->getShowType(), CTaskTeamTabUI::kShowTeam);
}

TEST_F(TeamCellsTest, BelowLevelTwentyTheCellsKeepWhatTheyShowed) {
    team(9, kHero, {member(kHero, "Hero"), member(20, "Ann")});
    hero->setLevel(19);
    pk::addTeamMember add;
    add.member = member(30, "Bob");
    pk::OnaddTeamMember(&add);
    EXPECT_EQ(shownNames(), std::vector<std::string>{"Ann"});
    hero->setLevel(20);
    gTeamLogicCfg->updateTeamUI();
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Ann", "Bob"}));
    // The empty team still hides them at any level.
    hero->setLevel(5);
    pk::teamDisbanded gone;
    pk::OnteamDisbanded(&gone);
    EXPECT_FALSE(cells->getRoot()->isVisible());
}

// The cells draw the team state through its event, joined by the wiring's Listen step and left
// with it: once left, a change of the team draws nothing.
TEST_F(TeamCellsTest, TheCellsFollowTheTeamsEventUntilTheListenersAreLeft) {
    team(9, kHero, {member(kHero, "Hero"), member(20, "Ann")});
    EXPECT_EQ(shownNames(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(teamEvents().changed.listeners(), 1u);
    worldlife::listening().clear();
    EXPECT_EQ(teamEvents().changed.listeners(), 0u);
    pk::addTeamMember add;
    add.member = member(30, "Bob");
    pk::OnaddTeamMember(&add);
    EXPECT_TRUE(gTeamLogicCfg->isPlayerInTeam(30));
    EXPECT_EQ(shownNames(), std::vector<std::string>{"Ann"});
}

TEST_F(TeamCellsTest, SlidingOutKeepsTheCellsVisibleAtMinusThreeHundred) {
    team(9, kHero, {member(kHero, "Hero"), member(20, "Ann")});
    const float y = cells->getCell(0)->getPosition().y;
    cells->showTeamShort(false);
    for (int i = 0; i < CteamUI_MainPage::kCells; ++i) EXPECT_EQ(cells->getCell(i)->getPosition().x, -300.f);
    EXPECT_TRUE(cells->getCell(0)->isVisible());
    EXPECT_TRUE(cells->getRoot()->isVisible());
    EXPECT_EQ(cells->getCell(0)->getPosition().y, y);
    // The tab's team button brings them back.
    CTaskTeamTabUI::OnBtnShowTeam(nullptr, nullptr);
    EXPECT_EQ(cells->getCell(0)->getPosition().x, 0.f);
    // A draw does not move them.
    cells->showTeamShort(false);
    gTeamLogicCfg->updateTeamUI();
    EXPECT_EQ(cells->getCell(0)->getPosition().x, -300.f);
}

// The tab only switches the left column to the team, with or without one and on any tap; the
// team window opens from the main menu.
TEST_F(TeamCellsTest, TheTeamTabNeverOpensTheTeamWindow) {
    UI* tabButton = CTaskTeamTabUI::instance()->getRoot()->findUI("main_team1");
    ASSERT_NE(tabButton, nullptr);
    TeamUI* panel = TeamUI::Instance();
    click(tabButton);  // no team
    EXPECT_EQ(CTaskTeamTabUI::instance()->getShowType(), CTaskTeamTabUI::kShowTeam);
    EXPECT_FALSE(panel->isShown());
    click(tabButton);  // again, while it shows the team
    EXPECT_FALSE(panel->isShown());
    team(9, kHero, {member(kHero, "Hero"), member(20, "Ann")});
    CTaskTeamTabUI::OnBtnShowTask(nullptr, nullptr);
    click(tabButton);
    click(tabButton);
    EXPECT_EQ(CTaskTeamTabUI::instance()->getShowType(), CTaskTeamTabUI::kShowTeam);
    EXPECT_FALSE(panel->isShown());
}

}  // namespace
