// The lobby's running figures: the chosen character runs in to its stand position and strikes
// one pose, a character chosen after it makes it run out and is deleted there.
#include "LoginFixture.h"
#include "UI/UI/UIAnimation.h"
#include "game/Login/CharLobbyInfo.h"
#include "game/Login/CharLobbyState.h"
#include "graphics/Animation.h"
#include "protocol/player.h"
#include "support/SpriteWriter.h"

using logintest::LoginTest;

namespace {

// The body of class 1, male: 30 one-frame anims, anim n lasting n + 1 time units.
bool writeBody(const std::string& root) {
    testsupport::BSpriteDesc d;
    d.modules.push_back({0, 0, 0, 4, 4});
    testsupport::BFrame f;
    f.fmodules.push_back({0, 0, 0, 0});
    d.frames.push_back(f);
    for (int a = 0; a < 30; ++a) d.anims.push_back(testsupport::BAnim{{{0, a + 1, 0, 0, 0}}});
    const std::vector<uint8_t> rgba(4 * 4 * 4, 200);
    return testsupport::writeFile(root + "/Sprite/player/p2_1_m.bsprite", testsupport::writeBSprite(d)) &&
           testsupport::writeFile(root + "/Sprite/player/p2_1_m_TEXTURE.tex",
                                  testsupport::encodeTex(4, 4, rgba));
}

pk::UserPlayerData player(long long id, const std::string& name, int level) {
    pk::UserPlayerData p;
    p.playerId = id;
    p.name = name;
    p.level = level;
    p.camp = 1;
    return p;
}

class LobbyFiguresTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        ASSERT_TRUE(writeBody(eng::FileUtils::getInstance()->getResourceRoot()));
    }
    CCharLobbyState* showLobby(const std::vector<pk::UserPlayerData>& players) {
        m_scene->ChangeState(GAME_STATE_SERVERLIST);
        gametest::frames(30);
        pk::GS2U_UserPlayerList msg;
        msg.players = players;
        pk::OnGS2U_UserPlayerList(&msg);
        return dynamic_cast<CCharLobbyState*>(m_scene->GetState());
    }
    static eng::Point at(const RolePlayerRunPosition& p) {
        return eng::Point(static_cast<float>(p.x), static_cast<float>(p.y));
    }
};

TEST_F(LobbyFiguresTest, TheChosenRunsInStrikesAPoseAndTheReplacedRunsOut) {
    CCharLobbyState* l = showLobby({player(7, "Ada", 9), player(8, "Bo", 3)});
    ASSERT_NE(l, nullptr);
    const RolePlayerRunPosition start = l->GetRolePlayerRunPosition(RolePlayerAnimPosition_Start);
    const RolePlayerRunPosition stand = l->GetRolePlayerRunPosition(RolePlayerAnimPosition_Stand);
    const RolePlayerRunPosition exit = l->GetRolePlayerRunPosition(RolePlayerAnimPosition_Exit);
    ASSERT_LT(start.x, stand.x);
    ASSERT_LT(stand.x, exit.x);

    // The first character is chosen as the lobby opens: its figure starts at the left, running.
    CreatePlayerInfo* first = l->getCurrentFigure();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(l->getFigure(0), first);
    UIAnimation* widget = first->GetSkillAnimUI();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->getName(), "PlayerSkillShow");
    EXPECT_EQ(widget->getPosition(), at(start));
    EXPECT_EQ(first->GetStateMachine()->getCurrentState(), CharactorState_Move);
    EXPECT_TRUE(l->GetCut());

    // 10 units a frame once the body has loaded; on arrival one attack pose, then standing.
    ASSERT_TRUE(framesUntil([&] { return first->GetCurrent().x >= stand.x; }));
    EXPECT_EQ(first->GetCurrent().x - start.x, (stand.x - start.x + 9) / 10 * 10);
    gametest::frames(1);  // the step past the stand position puts it there exactly
    EXPECT_EQ(widget->getPosition(), at(stand));
    EXPECT_EQ(first->GetStateMachine()->getCurrentState(), CharactorState_Attack);
    EXPECT_FALSE(l->GetCut());
    // Attack anim 0 lasts one time unit; then the idle pose facing down.
    ASSERT_TRUE(
        framesUntil([&] { return first->GetStateMachine()->getCurrentState() == CharactorState_Idle; }));
    EXPECT_EQ(first->GetStateMachine()->getCurrentStateParam(), 8);
    EXPECT_EQ(first->GetAnimation()->getAnim(), 21);

    // Another character: the first runs out to the right and goes, the new one runs in.
    gSelectRolePlayerBtnFun(l->getSlots()[1]->m_pButton, nullptr);
    CreatePlayerInfo* second = l->getCurrentFigure();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_TRUE(first->IsRunningOut());
    EXPECT_FALSE(first->IsInScreen());
    EXPECT_EQ(first->GetStateMachine()->getCurrentState(), CharactorState_Move);
    ASSERT_TRUE(framesUntil([&] { return l->getFigure(0) == nullptr; }));
    EXPECT_EQ(l->getFigure(1), second);
    ASSERT_TRUE(framesUntil([&] { return second->GetSkillAnimUI()->getPosition() == at(stand); }));
    EXPECT_FALSE(l->GetCut());
}

TEST_F(LobbyFiguresTest, EveryChoiceTakesAFigureSlotWhileOneIsFree) {
    CCharLobbyState* l = showLobby({player(7, "Ada", 9), player(8, "Bo", 3)});
    ASSERT_NE(l, nullptr);
    // Choosing the same slot again starts another figure; the ninth finds no free slot.
    for (int i = 0; i < 10; ++i) l->SetSelectPlayer(1, false);
    int taken = 0;
    for (int i = 0; i < CCharLobbyState::kFigureSlots; ++i) taken += l->getFigure(i) != nullptr;
    EXPECT_EQ(taken, CCharLobbyState::kFigureSlots);
    // A new list discards every figure of the old build.
    pk::GS2U_UserPlayerList msg;
    msg.players = {player(9, "Cy", 1)};
    pk::OnGS2U_UserPlayerList(&msg);
    taken = 0;
    for (int i = 0; i < CCharLobbyState::kFigureSlots; ++i) taken += l->getFigure(i) != nullptr;
    EXPECT_EQ(taken, 1);  // the new list's own selection
}

TEST(LobbyFigureAnims, DirectionsPickTheirAnim) {
    const int cases[][2] = {{1, 3}, {2, 3}, {5, 3}, {6, 3}, {4, 4}, {0, 2}, {3, 2}, {8, 2}, {11, 2}};
    for (const auto& [direction, anim] : cases)
        EXPECT_EQ(CreatePlayerInfo::GetAnimID(2, direction), anim) << direction;
}

}  // namespace
