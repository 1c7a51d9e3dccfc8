// How the hero answers a hit: in automatic play a player attacker joins the targets; otherwise
// an idle or sitting hero fights back at once, and a hero already fighting back takes further
// attackers as targets.

#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "BaseModule/Target/TargetState.h"
#include "CombatFixture.h"
#include "game/Actor/Player.h"
#include "game/HangUp/HangUpState.h"

using namespace combattest;

namespace {

void setAutoPlay(bool running, bool fanJi) {
    HangUpState::get().setGuaji(running);
    HangUpState::get().setFanJi(fanJi);
}

// The hero's aim: its monster candidates, then its player candidates.
std::vector<long long> aimed() {
    std::vector<long long> ids = TargetState::get().getTarget_Monster();
    const std::vector<long long>& players = TargetState::get().getTarget_Player();
    ids.insert(ids.end(), players.begin(), players.end());
    return ids;
}

class FightBack : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        setAutoPlay(false, false);
        NavigationHooks h;
        NavigationModule::setHooks(h);
        nav.makeCurrent();
        TargetState::get().leaveWorld();
    }
    void TearDown() override {
        nav.CancelNavigation();
        TargetState::get().leaveWorld();
        NavigationModule::setHooks(NavigationHooks{});
        setAutoPlay(false, false);
        CombatFixture::TearDown();
    }
    NavigationModule nav;
};

}  // namespace

TEST_F(FightBack, TheHeroAnswersAHitByItsStateAndAutomaticPlay) {
    struct Case {
        const char* what;
        bool running, fanJi, queued, player;
        CharactorState state;
        bool fights;                     // a new fixed fight is queued
        std::vector<long long> targets;  // attackers added as targets
    };
    const Case cases[] = {
        {"idle: fights back", false, false, false, false, CharactorState_Idle, true, {2001}},
        {"sitting: fights back", false, false, false, false, CharactorState_Sit, true, {2001}},
        {"attacking: goes on", false, false, false, false, CharactorState_Attack, false, {}},
        {"fighting back with a queue: the attacker joins",
         false,
         true,
         true,
         false,
         CharactorState_Idle,
         false,
         {2001}},
        {"fighting back, queue empty: fights back again",
         false,
         true,
         false,
         false,
         CharactorState_Idle,
         true,
         {2001}},
        {"automatic play, a monster: the hunt goes on",
         true,
         false,
         false,
         false,
         CharactorState_Idle,
         false,
         {}},
        {"automatic play, a player: a target", true, false, false, true, CharactorState_Idle, false, {3001}},
    };
    CHero* hero = makeHero();
    CMonster* monster = makeMonster(2001, eng::Point(150, 100));
    CPlayer* player = CPlayer::node();
    player->setActorID(3001);
    registry.AddActor(player);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nav.CancelNavigation();
        TargetState::get().leaveWorld();
        setAutoPlay(c.running, c.fanJi);
        if (c.queued) nav.AddTask(new NavigationActorTask(NavigationTaskType_FixFight, &nav));
        hero->GetStateMachine()->setStateForce(c.state, 0);
        ASSERT_EQ(hero->getState(), c.state);
        Actor* attacker = c.player ? static_cast<Actor*>(player) : monster;
        combat().heroHitReactions(attacker, hero);
        EXPECT_EQ(aimed(), c.targets);
        if (c.fights) {
            EXPECT_TRUE(HangUpState::get().getFanJi());
            ASSERT_EQ(nav.TaskCount(), 1u);
            nav.Update(0.f);
            auto* fight = dynamic_cast<NavigationActorTask*>(nav.GetCurTask());
            ASSERT_NE(fight, nullptr);
            EXPECT_EQ(fight->GetNavigationTaskType(), NavigationTaskType_FixFight);
            EXPECT_EQ(fight->GetGoalTargetID(), 2001);
        } else {
            EXPECT_EQ(nav.TaskCount(), c.queued ? 1u : 0u);
        }
    }
    // A hit on someone else, or without an attacker, changes nothing.
    nav.CancelNavigation();
    TargetState::get().leaveWorld();
    setAutoPlay(false, false);
    hero->GetStateMachine()->setStateForce(CharactorState_Idle, 0);
    combat().heroHitReactions(hero, monster);
    combat().heroHitReactions(nullptr, hero);
    EXPECT_TRUE(aimed().empty());
    EXPECT_TRUE(nav.TaskListEmpty());
}

TEST_F(FightBack, AHitUnderTheHerosOwnAttackLeavesItsFightAlone) {
    // The hero fights the monster and stands idle between blows; a hit on the hero that comes
    // under the hero's own combat id names the hero as its attacker.
    CHero* hero = makeHero();
    makeMonster(2001, eng::Point(150, 100));
    auto* fight = new NavigationActorTask(NavigationTaskType_FixFight, &nav);
    fight->SetTargetID(2001);
    nav.AddTask(fight);
    nav.Update(0.f);
    hero->GetStateMachine()->setStateForce(CharactorState_Idle, 0);
    TargetState::get().addMonsterTarget(2001);
    for (bool fanJi : {false, true}) {
        SCOPED_TRACE(fanJi);
        setAutoPlay(false, fanJi);
        combat().heroHitReactions(hero, hero);
        // The aim is neither cleared nor given the hero.
        EXPECT_EQ(aimed(), (std::vector<long long>{2001}));
        ASSERT_EQ(nav.GetCurTask(), fight);
        EXPECT_EQ(fight->GetGoalTargetID(), 2001);
    }
}
