// The talisman follower: its registry key, following, jumping, mirroring and its animation.

#include "TalismanFixture.h"
#include "engine/Director.h"
#include "game/Actor/ActorView.h"
#include "game/Actor/Player.h"
#include "game/Actor/StateMachine.h"

using namespace talismantest;

namespace {

class Follower : public TalismanTest {
protected:
    void SetUp() override {
        TalismanTest::SetUp();
        setActorViewRegistry(&m_registry);
        actorViewMakers().talismanFollower = [](Actor* p) {
            CTalismanFollowSystem::node(dynamic_cast<Charactor*>(p));
        };
    }
    void TearDown() override {
        actorViewMakers() = ActorViewMakers{};
        setActorViewRegistry(nullptr);
        TalismanTest::TearDown();
    }
    CPlayer* player(long long id) {
        CPlayer* p = CPlayer::node();
        p->init();
        p->setActorID(id);
        p->setActorType(ACTORTYPE_PLAYER);
        m_registry.AddActor(p);
        return p;
    }
    CTalismanFollowSystem* follow(Charactor* master, int talismanId) {
        master->setTalismanId(talismanId);
        return CTalismanFollowSystem::node(master);
    }
};

TEST_F(Follower, IsKeyedByTheMasterAndTalismanPairWithoutOverflow) {
    // master x 10000 + talisman would overflow for this id, and for the hero (id 1) it would be
    // 11011, an id another actor already holds.
    const long long big = ActorManager::kFirstClientActorID - 7;
    CPlayer* other = player(big);
    CPlayer* bystander = player(1 * 10000 + 1011);
    CTalismanFollowSystem* mine = follow(m_hero, 1011);
    CTalismanFollowSystem* theirs = follow(other, 1011);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(m_registry.FindActor(11011), bystander);
    EXPECT_EQ(follower(1, 1011), mine);
    EXPECT_EQ(follower(big, 1011), theirs);
    EXPECT_NE(mine->getActorID(), theirs->getActorID());
    EXPECT_TRUE(ActorManager::isClientActorID(theirs->getActorID()));
    EXPECT_EQ(theirs->getDataID(), 1011);
    EXPECT_EQ(theirs->getMasterID(), big);
    EXPECT_EQ(other->getTalimanID(), 1011);
    // A new follower of the same pair replaces the old one under the same id.
    CTalismanFollowSystem* again = follow(other, 1011);
    EXPECT_EQ(follower(big, 1011), again);
    // Removing the master removes its follower, and only its follower.
    m_registry.DelActor(big);
    EXPECT_EQ(follower(big, 1011), nullptr);
    EXPECT_EQ(follower(1, 1011), mine);
    EXPECT_EQ(m_registry.FindActor(11011), bystander);
}

TEST_F(Follower, BroadcastsShowReplaceAndWithdrawFollowersAndUnknownTalismansGetNone) {
    const long long big = ActorManager::kFirstClientActorID - 3;
    player(big);
    struct Case {
        const char* name;
        int talisman;
        int action;
        bool followed;
    };
    const Case cases[] = {
        {"a talisman the table lacks makes nothing", 9999, 0, false},
        {"show", 2035, 0, true},
        {"withdraw", 2035, 1, false},
        {"show again", 3011, 0, true},
        {"another talisman replaces it", 1011, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const size_t before = m_registry.GetMapActors().size();
        pk::GS2U_BroadcastTalisman msg;
        msg.playerId = big;
        msg.talismanId = static_cast<int16_t>(k.talisman);
        msg.action = static_cast<int8_t>(k.action);
        pk::OnGS2U_BroadcastTalisman(&msg);
        EXPECT_EQ(follower(big, k.talisman) != nullptr, k.followed);
        if (k.talisman == 9999) {
            EXPECT_EQ(m_registry.GetMapActors().size(), before);
        }
    }
    EXPECT_EQ(follower(big, 3011), nullptr);
}

TEST_F(Follower, HeroBaseInfoWithAFightingTalismanBringsItsFollower) {
    pk::PlayerBaseInfo info;
    info.playerId = 1;
    info.name = "Hero";
    info.level = 1;
    info.talismanId = 2035;
    m_hero->onPlayerBaseInfo(info);
    EXPECT_NE(follower(1, 2035), nullptr);
}

TEST_F(Follower, CatchesUpJumpsAndMirrors) {
    CTalismanFollowSystem* f = follow(m_hero, 1011);
    ASSERT_NE(f, nullptr);
    m_hero->setStateForce(CharactorState_Idle, 0);
    m_hero->setDir(2);
    m_hero->setPosition(eng::Point(200, 200));
    f->setPosition(eng::Point(200, 200));
    // Within 100 nothing moves.
    m_hero->setPosition(eng::Point(299, 200));
    f->update(0.05f);
    EXPECT_FALSE(f->isMoving());
    // 101 away a move starts and ends, about a second later, within 20 of where the master stood.
    m_hero->setPosition(eng::Point(301, 200));
    f->update(0.05f);
    EXPECT_TRUE(f->isMoving());
    m_hero->setPosition(eng::Point(360, 200));  // the move aims at where it began
    for (int i = 0; i < 19 && f->isMoving(); ++i) f->update(0.05f);
    EXPECT_FALSE(f->isMoving());
    EXPECT_LT(std::hypot(f->getPositionX() - 301.f, f->getPositionY() - 200.f), 20.f);
    // Left of its master it is drawn as it is, facing like the standing master.
    EXPECT_EQ(f->GetAnimation()->GetFlipFlag() & 1, 0);
    EXPECT_EQ(f->GetAnimation()->getAnim(), 1);
    // Beyond a screen width it jumps beside the master, right of it, so mirrored.
    const float far = eng::Director::getInstance()->getWinSize().width + 50.f;
    m_hero->setPosition(eng::Point(360 + far, 200));
    f->update(0.05f);
    EXPECT_FLOAT_EQ(f->getPositionX(), 360 + far + 100);
    EXPECT_FLOAT_EQ(f->getPositionY(), 220);
    EXPECT_FALSE(f->isMoving());
    EXPECT_EQ(f->GetAnimation()->GetFlipFlag() & 1, 1);
    // A hidden master hides its follower in the same frame.
    m_hero->setIsSheild(true);
    f->update(0.05f);
    EXPECT_TRUE(f->isSheild());
    m_hero->setIsSheild(false);
    f->update(0.05f);
    EXPECT_FALSE(f->isSheild());
}

TEST_F(Follower, PicksItsAnimationFromWhatTheMasterDoes) {
    CTalismanFollowSystem* f = follow(m_hero, 1011);
    ASSERT_NE(f, nullptr);
    struct Case {
        int state, dir, anim;  // anim -1: unchanged
    };
    const Case cases[] = {
        {CharactorState_Idle, 1, 1},  {CharactorState_Idle, 2, 1},   {CharactorState_Idle, 8, 0},
        {CharactorState_Idle, 4, 2},  {CharactorState_Move, 2, 4},   {CharactorState_Move, 8, 3},
        {CharactorState_Move, 4, 5},  {CharactorState_Attack, 9, 5}, {CharactorState_Sit, 2, 0},
        {CharactorState_Idle, 5, -1}, {CharactorState_Move, 10, -1}, {CharactorState_Dead, 8, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "state " << k.state << " dir " << k.dir);
        f->GetAnimation()->setAnimID(77);
        m_hero->setStateForce(k.state, 0);
        m_hero->setDir(k.dir);
        f->OnEnterState();
        EXPECT_EQ(f->GetAnimation()->getAnim(), k.anim < 0 ? 77 : k.anim);
    }
}

}  // namespace
