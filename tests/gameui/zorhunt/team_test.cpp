// The companion teams: their power, the server's replies and the editor's slots.
#include "UI/UI/UIScrollView.h"
#include "zorachieve/ZorHuntEnv.h"

using zorhunttest::ZorHuntTest;

namespace {

pk::GS2U_SetPetTeamResult reply(int code, std::vector<std::pair<int, std::vector<int>>> teams) {
    pk::GS2U_SetPetTeamResult r;
    r.result = static_cast<int8_t>(code);
    for (auto& [number, ids] : teams) {
        pk::U2GS_SetPetTeam t;
        t.team = static_cast<int8_t>(number);
        t.petIds = ids;
        r.teams.push_back(t);
    }
    return r;
}

}  // namespace

TEST_F(ZorHuntTest, TeamPowerAddsAmbitPointsAndCompleteCombinations) {
    CZORTeam* team = CZORTeam::instance();
    // 11 and 12: ambit 100 + 120, 11001 (11 with 12) adds 50 and 12001 (12 alone) 7; 11 alone:
    // 100; 13, 11 and 99: 40 + 100 + 30 (11002), and 99, not owned, adds no points of its own
    // but its combination without cards counts (1).
    team->setPetTeamInfo({{1, {11, 12}}, {2, {11}}, {3, {13, 11, 99}}});
    const struct {
        int index, power;
        std::vector<int> combinations;
    } expect[] = {{0, 277, {11001, 12001}}, {1, 100, {}}, {2, 171, {11002, 99001}}};
    for (const auto& e : expect) {
        const petTeamData* data = team->getPetTeamData(e.index);
        ASSERT_NE(data, nullptr) << e.index;
        EXPECT_EQ(data->power, e.power) << e.index;
        EXPECT_EQ(data->combinations, e.combinations) << e.index;
    }
    EXPECT_EQ(CZORTeam::teamPower({12}, nullptr), 127);
    EXPECT_EQ(team->freePets(), (std::vector<int>{14}));
}

TEST_F(ZorHuntTest, AnEmptyRosterListKeepsTheTeamsAndAnEmptyTeamStillHasData) {
    // Start with no teams (the fixture's roster handed three empty ones).
    CZORTeam::object().unInit();
    CZORTeam* team = CZORTeam::instance();
    team->setPetTeamInfo({{1, {11}}, {2, {}}});
    team->setPetTeamInfo(std::vector<PetTeamItem>{});
    ASSERT_NE(team->getPetTeamData(0), nullptr);
    ASSERT_NE(team->getPetTeamData(1), nullptr);
    EXPECT_EQ(team->getPetTeamData(1)->power, 0);
    EXPECT_EQ(team->getPetTeamData(2), nullptr);
    // A later list without team 2 replaces team 1 and leaves team 2's data as it was.
    team->setPetTeamInfo({{1, {12}}});
    EXPECT_EQ(team->getPetTeamData(0)->members, (std::vector<int>{12}));
    ASSERT_NE(team->getPetTeamData(1), nullptr);
    EXPECT_TRUE(team->getPetTeamData(1)->members.empty());
}

TEST_F(ZorHuntTest, TeamRepliesReplaceTheTeamsOrShowTheirTip) {
    CZORTeam* team = CZORTeam::instance();
    team->setPetTeamInfo({{1, {11}}});
    const struct {
        int code;
        const char* tip;
    } refusals[] = {{-1, "T3184"}, {-2, "T3185"}, {-3, "T3186"}, {-9, nullptr}, {3, nullptr}};
    for (const auto& r : refusals) {
        MessageTips::instance()->unInit();
        pk::GS2U_SetPetTeamResult msg = reply(r.code, {{1, {12}}});
        team->setPetTeamInfo(&msg);
        EXPECT_EQ(team->getPetTeamData(0)->members, (std::vector<int>{11})) << r.code;
        EXPECT_EQ(tips(), r.tip ? std::vector<std::string>{r.tip} : std::vector<std::string>{}) << r.code;
    }
    pk::GS2U_SetPetTeamResult ok = reply(0, {{1, {12, 14}}, {3, {11}}});
    team->setPetTeamInfo(&ok);
    EXPECT_EQ(team->getPetTeamData(0)->members, (std::vector<int>{12, 14}));
    EXPECT_EQ(team->getPetTeamData(2)->members, (std::vector<int>{11}));
}

TEST_F(ZorHuntTest, TheWindowShowsTheChosenTeamAndItsCombinations) {
    CZORTeam* team = CZORTeam::instance();
    ASSERT_TRUE(team->isLoaded());
    team->setPetTeamInfo({{1, {11, 12}}, {2, {14}}});
    team->show(true);
    UI* root = team->getRoot();
    EXPECT_EQ(textOf(root, "combat"), "277");
    EXPECT_EQ(root->findUI("GridBase1")->getTag(), 11);
    EXPECT_EQ(root->findUI("GridBase3")->getTag(), -1);
    ASSERT_EQ(team->combCells().size(), 2u);
    EXPECT_EQ(textOf(team->combCells()[0]->getUI(), "null1"), "Pack of two");
    // Team 2 completes nothing: one cell with text 3221.
    press(root->findUI("button2"));
    EXPECT_EQ(team->getSelectTeamID(), 1);
    ASSERT_EQ(team->combCells().size(), 1u);
    EXPECT_EQ(textOf(team->combCells()[0]->getUI(), "null1"), "T3221");
    EXPECT_EQ(textOf(root, "combat"), "9");
    // Level 20 opens team 2 but not team 3.
    EXPECT_TRUE(shown(root, "button2"));
    EXPECT_FALSE(shown(root, "button3"));
}

TEST_F(ZorHuntTest, EditingPutsCompanionsInAndOutAndConfirmsWithTheServer) {
    connect();
    CZORTeam* team = CZORTeam::instance();
    team->setPetTeamInfo({{1, {11}}, {2, {12}}});
    team->show(true);
    UI* root = team->getRoot();
    // Outside the edit mode a slot tap changes nothing.
    press(root->findUI("GridBase1"));
    EXPECT_EQ(root->findUI("GridBase1")->getTag(), 11);
    press(root->findUI("button6"));
    ASSERT_TRUE(team->isEditing());
    ASSERT_EQ(team->petCells().size(), 4u);
    // 12 belongs to team 2: marked and untouchable while editing team 1.
    CPetIconItem* hawk = team->petCells()[1];
    EXPECT_TRUE(shown(hawk->getUI(), "duiwuzhong"));
    EXPECT_TRUE(hawk->getUI()->findUI("null2")->isIgnoreTouch());
    // Put 13 in: the second slot, power 100 + 40 + 30.
    press(team->petCells()[2]->getUI()->findUI("null2"));
    EXPECT_EQ(root->findUI("GridBase2")->getTag(), 13);
    EXPECT_EQ(textOf(root, "combat"), "170");
    EXPECT_TRUE(shown(team->petCells()[2]->getUI(), "shangchang"));
    // A second tap on a picked companion does nothing.
    press(team->petCells()[2]->getUI()->findUI("null2"));
    EXPECT_EQ(root->findUI("GridBase3")->getTag(), -1);
    // Take 11 out; an empty slot's tap changes nothing.
    press(root->findUI("GridBase1"));
    EXPECT_EQ(root->findUI("GridBase1")->getTag(), -1);
    press(root->findUI("GridBase4"));
    EXPECT_EQ(textOf(root, "combat"), "40");
    press(root->findUI("button4"));
    const auto sent = framesOf(1604, 1);
    ASSERT_EQ(sent.size(), 1u);
    // Team number 1, then the list: count 1 and companion 13.
    EXPECT_EQ(zorhunttest::field(sent[0].body, 0, 1), 1);
    EXPECT_EQ(zorhunttest::field(sent[0].body, 1, 2), 1);
    EXPECT_EQ(zorhunttest::field(sent[0].body, 3, 4), 13);
    // Until the reply comes the window shows the stored team again.
    EXPECT_FALSE(team->isEditing());
    EXPECT_EQ(root->findUI("GridBase1")->getTag(), 11);
}

TEST_F(ZorHuntTest, ASixthCompanionIsRefused) {
    roster({{11, 1, 0}, {12, 2, 0}, {13, 0, 0}, {14, 0, 0}, {15, 0, 0}, {16, 0, 0}});
    CZORTeam* team = CZORTeam::instance();
    team->setPetTeamInfo({{1, {11, 12, 13, 14, 15}}});
    team->show(true);
    team->showPetList(true);
    MessageTips::instance()->unInit();
    team->putPetToTeam(16, true);
    EXPECT_EQ(tips(), std::vector<std::string>{"T3185"});
    for (int n = 1; n <= 5; ++n)
        EXPECT_NE(team->getRoot()->findUI("GridBase" + std::to_string(n))->getTag(), 16);
}

TEST_F(ZorHuntTest, ConfirmingEmptySlotsSendsAnEmptyList) {
    connect();
    CZORTeam* team = CZORTeam::instance();
    team->show(true);
    team->changeTeam(2);
    team->showPetList(true);
    team->setPetTeam();
    const auto sent = framesOf(1604, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(zorhunttest::field(sent[0].body, 0, 1), 3);
    EXPECT_EQ(zorhunttest::field(sent[0].body, 1, 2), 0);
}
