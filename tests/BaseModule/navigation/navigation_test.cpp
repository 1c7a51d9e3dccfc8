// The hero's navigation: the task queue, targets, the target search and the tasks driven by the
// module's frame step over a registry with the hero and monsters.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../combat/CombatFixture.h"
#include "BaseModule/Navigation/ActorTarget.h"
#include "BaseModule/Navigation/AutoFightTask.h"
#include "BaseModule/Navigation/CollectAction.h"
#include "BaseModule/Navigation/FindTargetAction.h"
#include "BaseModule/Navigation/FixCollectTask.h"
#include "BaseModule/Navigation/FixDialogTask.h"
#include "BaseModule/Navigation/FixFightTask.h"
#include "BaseModule/Navigation/FixPlantTask.h"
#include "BaseModule/Navigation/GatherState.h"
#include "BaseModule/Navigation/NavigationAction.h"
#include "BaseModule/Navigation/NavigationEvents.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "BaseModule/Navigation/PositionTarget.h"
#include "BaseModule/Navigation/RoutingTargetAction.h"
#include "BaseModule/Target/TargetState.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelFunctions.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/TTag.h"
#include "common/services/LogLines.h"
#include "game/Actor/MotionModule.h"
#include "game/Actor/Npc.h"
#include "game/Actor/Plant.h"
#include "game/Actor/WorldObject.h"
#include "game/HangUp/HangUpState.h"
#include "game/Item/BagState.h"
#include "gameui/DirectHandleUI.h"
#include "protocol/player.h"
#include "support/BagItems.h"
#include "support/SoundRequests.h"

namespace {

using combattest::CombatFixture;

// A task that records what the module does to it.
struct Probe {
    std::vector<std::string> calls;
    int deleted = 0;
    std::vector<int> events;
};

class ProbeTask : public NavigationTask {
public:
    ProbeTask(NavigationModule* m, Probe& p, std::string name)
        : NavigationTask(NavigationTaskType_FixPlant, m), m_probe(p), m_name(std::move(name)) {}
    ~ProbeTask() override { ++m_probe.deleted; }
    void Initialize() override { note("init"); }
    void BeginTask() override {
        note("begin");
        NavigationTask::BeginTask();
    }
    void Update(float) override { note("update"); }
    void EndTask() override {
        note("end");
        NavigationTask::EndTask();
    }
    bool ProcessEvent(NavigationEvent& e) override {
        m_probe.events.push_back(e.kind);
        return true;
    }

private:
    void note(const char* what) { m_probe.calls.push_back(m_name + ":" + what); }
    Probe& m_probe;
    std::string m_name;
};

class Navigation : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        NavigationModule::setHooks(NavigationHooks{});
        HangUpState::get().UnInit();
        HangUpState::get().setSettings(pk::GS2U_OnHookSet_Mess{});
    }
    void TearDown() override {
        module.CancelNavigation();
        NavigationModule::setHooks(NavigationHooks{});
        HangUpState::get().UnInit();
        HangUpState::get().setSettings(pk::GS2U_OnHookSet_Mess{});
        CombatFixture::TearDown();
    }
    // Automatic play running from `start` on the current map with a range choice.
    void hangUp(int range, eng::Point start) {
        HangUpState& s = HangUpState::get();
        s.setGuaji(true);
        s.settings().range = static_cast<int8_t>(range);
        s.setStartPoint(world->map()->getMapID(), start);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) module.Update(0.016f);
    }
    // A herb anyone may always gather, as actor 5101 of the registry.
    CObject* addFreeHerb(eng::Point at) {
        CObject* herb = CObject::node();
        herb->setActorID(5101);
        herb->setActorType(ACTORTYPE_COLLECTION);
        herb->setDataID(578);
        herb->setPosition(at);
        registry.AddActor(herb);
        return herb;
    }

    NavigationModule module;
};

TEST_F(Navigation, TasksRunOneAtATimeAndStartInTheFrameTheyBecomeCurrent) {
    Probe p;
    auto* first = new ProbeTask(&module, p, "a");
    auto* second = new ProbeTask(&module, p, "b");
    module.AddTask(first);
    module.AddTask(second);
    module.AddTask(nullptr);
    EXPECT_EQ(module.TaskCount(), 2u);
    module.Update(0.f);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"a:init", "a:begin", "a:update"}));
    EXPECT_EQ(module.GetCurTask(), first);
    first->SetTaskFinished();
    p.calls.clear();
    // The finished task ends and goes, its successor starts, in one frame.
    module.Update(0.f);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"a:end", "b:init", "b:begin", "b:update"}));
    EXPECT_EQ(p.deleted, 1);
    EXPECT_EQ(module.GetCurTask(), second);
    module.CancelNavigation();  // before the probe goes
    EXPECT_EQ(p.deleted, 2);
}

TEST_F(Navigation, CancellingEndsOnlyTheRunningTaskAndDeletesAll) {
    Probe p;
    for (const char* n : {"a", "b", "c"}) module.AddTask(new ProbeTask(&module, p, n));
    module.Update(0.f);
    p.calls.clear();
    module.CancelNavigation();
    EXPECT_EQ(p.calls, (std::vector<std::string>{"a:end"}));
    EXPECT_EQ(p.deleted, 3);
    EXPECT_EQ(module.GetCurTask(), nullptr);
    EXPECT_TRUE(module.TaskListEmpty());
    module.RemoveTask(nullptr);
}

TEST_F(Navigation, TheHerosDeathCancelsEverythingWhileOtherDeathsReachTheCurrentTask) {
    Probe p;
    module.Initialize(1);
    module.AddTask(new ProbeTask(&module, p, "a"));
    module.AddTask(new ProbeTask(&module, p, "b"));
    module.Update(0.f);
    NavigationEvent other(NavigationEventType_CharactorDead);
    other.add(2001).add(1);
    module.ProcessEvent(other);
    EXPECT_EQ(p.events, std::vector<int>{NavigationEventType_CharactorDead});
    NavigationEvent own(NavigationEventType_CharactorDead);
    own.add(1).add(2001);
    module.ProcessEvent(own);
    EXPECT_EQ(p.events.size(), 1u);
    EXPECT_TRUE(module.TaskListEmpty());
    EXPECT_EQ(p.deleted, 2);
}

TEST_F(Navigation, TargetsAreKeptForTheirKindAndReplacedForTheOther) {
    auto* task = new FixFightTask(&module);
    std::unique_ptr<NavigationTask> owned(task);
    task->ChangeTarget(NavigationTargetType_Actor);
    auto* actor = dynamic_cast<ActorTarget*>(task->GetTarget());
    ASSERT_NE(actor, nullptr);
    actor->SetActorID(77);
    task->ChangeTarget(NavigationTargetType_Actor);
    EXPECT_EQ(task->GetTarget(), actor);
    EXPECT_EQ(actor->GetActorID(), 77);
    task->ChangeTarget(NavigationTargetType_Position);
    auto* pos = dynamic_cast<PositionTarget*>(task->GetTarget());
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->GetMapID(), 0);
    EXPECT_FALSE(task->AddTransitionAction(static_cast<eNavigationAction>(9)));
    EXPECT_FALSE(task->CheckFSMCanTransitionTo(eNavigationAction_Fighting));
    EXPECT_TRUE(task->AddTransitionAction(eNavigationAction_Fighting));
    EXPECT_TRUE(task->CheckFSMCanTransitionTo(eNavigationAction_Fighting));

    TTag<9> tags;
    for (int t = 0; t <= 9; t += 3) tags.AddTag(t);
    for (int t = 0; t <= 9; ++t) EXPECT_EQ(tags.QueryTag(t), t % 3 == 0) << t;
}

TEST_F(Navigation, OnlyLearnedSkillsWithARowAreQueuedOnceAndCoolingOnesAreSkipped) {
    CHero* hero = makeHero();
    ActorTarget target;
    target.SetSkillID(combattest::kMelee);
    target.pushToBeUsingSkills(combattest::kFront);
    target.pushToBeUsingSkills(combattest::kFront);  // already queued
    target.pushToBeUsingSkills(31337);               // no row
    EXPECT_EQ(target.getToBeUsingSkills(), std::vector<int>{combattest::kFront});
    EXPECT_EQ(target.GetSkillID(), combattest::kFront);
    hero->setSkillClientCDBegin(combattest::kFront);
    EXPECT_EQ(target.GetSkillID(), combattest::kMelee);
    target.skillHasBeenUsed(combattest::kFront);
    EXPECT_TRUE(target.getToBeUsingSkills().empty());
}

// The search of a hunt: which of two monsters it takes by the hunting area and distances.
TEST_F(Navigation, TheSearchTakesTheNearestCandidateInsideTheHuntingArea) {
    struct Case {
        const char* what;
        bool hangUpOn;
        int range;
        int camp;
        eng::Point a, b;  // monsters 3001 and 3002; the hero and the start stand at (100, 100)
        long long expected;
    };
    const eng::Point h(100, 100);
    const std::vector<Case> cases = {
        {"no automatic play: nearest", false, 0, 0, {400, 100}, {130, 100}, 3002},
        {"whole pixels tie: first in registry order", false, 0, 0, {110.2f, 100}, {110.9f, 100}, 3001},
        {"camp 2 reaches 250 px", true, 0, 2, {350, 100}, {1000, 100}, 3001},
        {"camp 0 stops at 180 px", true, 0, 0, {350, 100}, {1000, 100}, 0},
        {"camp 0 keeps 180 px", true, 0, 0, {280, 100}, {1000, 100}, 3001},
        {"camp 0 skips 181 px", true, 0, 0, {281, 100}, {1000, 100}, 0},
        {"camp 2 keeps 260 px", true, 0, 2, {360, 100}, {1000, 100}, 3001},
        {"camp 2 skips 261 px", true, 0, 2, {361, 100}, {1000, 100}, 0},
        {"range 1 skips 490 px", true, 1, 0, {590, 100}, {1000, 100}, 0},
        {"range 1 keeps 489 px", true, 1, 0, {589, 100}, {1000, 100}, 3001},
        {"range 2 has no limit", true, 2, 0, {1000, 100}, {2000, 100}, 3001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CHero* hero = makeHero(h);
        hero->setCamp(c.camp);
        CMonster* a = makeMonster(3001, c.a);
        CMonster* b = makeMonster(3002, c.b);
        if (c.hangUpOn)
            hangUp(c.range, h);
        else
            NavigationModule::setHooks(NavigationHooks{});
        FindTargetAction search;
        Actor* found = search.findTargetByActorType(ACTORTYPE_MONSTER, 0);
        EXPECT_EQ(found ? found->getActorID() : 0, c.expected);
        registry.DelActor(a->getActorID());
        registry.DelActor(b->getActorID());
    }
}

TEST_F(Navigation, TheSearchSkipsTheDeadAndLeavingTheAreaNeedsARunningHunt) {
    makeHero();
    CMonster* near = makeMonster(3001, eng::Point(105, 100));
    makeMonster(3002, eng::Point(160, 100));
    near->addStateFlag(ActorState_Dead);
    FindTargetAction search;
    Actor* found = search.findTargetByActorType(ACTORTYPE_MONSTER, 0);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getActorID(), 3002);
    EXPECT_FALSE(search.OutOfRange());  // automatic play off
    hangUp(0, eng::Point(700, 100));
    EXPECT_TRUE(search.OutOfRange());  // 600 px from the start
    hangUp(0, eng::Point(600, 100));
    EXPECT_TRUE(search.OutOfRange());  // 500 px: out
    hangUp(0, eng::Point(599, 100));
    EXPECT_FALSE(search.OutOfRange());  // 499 px: still in
    hangUp(2, eng::Point(700, 100));
    EXPECT_FALSE(search.OutOfRange());
}

TEST_F(Navigation, AFixedFightEndsWhenItsTargetVanishesOnTheWay) {
    makeHero();
    makeMonster(3001, eng::Point(600, 100));
    auto* fight = new FixFightTask(&module);
    fight->SetTargetID(3001);
    module.AddTask(fight);
    frames(1);
    ASSERT_EQ(module.GetCurTask(), fight);
    ASSERT_NE(fight->GetCurAction(), nullptr);
    EXPECT_EQ(fight->GetCurAction()->GetActionKind(), eNavigationAction_RoutingTarget);
    registry.DelActor(3001);
    frames(1);  // the walk reports the loss
    EXPECT_TRUE(fight->CheckTaskFinsh());
    frames(1);
    EXPECT_TRUE(module.TaskListEmpty());
}

TEST_F(Navigation, TheWalkStopsAtTheReachOfTheSkillTheTargetWillTake) {
    struct Case {
        const char* what;
        int skill;
        float monsterX;  // the hero stands at x 100
        eNavigationAction after;
        int distance;
    };
    const std::vector<Case> cases = {
        {"reach 200, 150 px away: fight", combattest::kFront, 250, eNavigationAction_Fighting, 200},
        {"reach 200, 250 px away: walk on", combattest::kFront, 350, eNavigationAction_RoutingTarget, 200},
        {"reach 200, 200 px away: fight", combattest::kFront, 300, eNavigationAction_Fighting, 200},
        {"reach 200, 201 px away: walk on", combattest::kFront, 301, eNavigationAction_RoutingTarget, 200},
        {"self skill: fight at once", combattest::kSelf, 900, eNavigationAction_Fighting, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeHero();
        makeMonster(3001, eng::Point(c.monsterX, 100));
        HangUpState::get().setPrepareSkill(c.skill);
        auto* fight = new FixFightTask(&module);
        fight->SetTargetID(3001);
        module.AddTask(fight);
        frames(2);
        ASSERT_NE(fight->GetCurAction(), nullptr);
        auto* walk = dynamic_cast<RoutingTargetAction*>(
            module.GetActionContainer().at(eNavigationAction_RoutingTarget));
        EXPECT_EQ(walk->GetApproachDistance(), c.distance);
        EXPECT_EQ(fight->GetCurAction()->GetActionKind(), c.after);
        module.CancelNavigation();
        registry.DelActor(3001);
    }
}

// The walk's watch looks at its target again once more than 2 s have gone by. A target that
// came into reach meanwhile ends the walk at once while the watch has not looked; once it has,
// the walk first heads for the new place.
TEST_F(Navigation, AWalkNoticesItsTargetMovedOnlyPastTwoSecondsOfWatching) {
    struct Case {
        float watched;
        bool fightsAtOnce;
    };
    for (const Case& c : {Case{2.f, true}, Case{2.f + 1.f / 64.f, false}}) {
        SCOPED_TRACE(c.watched);
        makeHero();
        CMonster* m = makeMonster(3001, eng::Point(600, 100));
        HangUpState::get().setPrepareSkill(combattest::kMelee);
        FixFightTask task(&module);
        task.SetTargetID(3001);
        task.Initialize();
        RoutingTargetAction walk;
        walk.SetNavigationTask(&task);
        walk.Enter();
        ASSERT_EQ(walk.GetApproachDistance(), 100);
        // The watch's timer is shared by every walk: a long frame brings it back to 0.
        walk.Update(3.f);
        m->setPosition(eng::Point(150, 100));  // within the melee reach of 100
        walk.Update(c.watched);
        TransitionParam first;
        walk.CheckTransition(first);
        EXPECT_EQ(first.wanted, c.fightsAtOnce);
        TransitionParam second;
        walk.CheckTransition(second);
        EXPECT_TRUE(second.wanted);
        EXPECT_EQ(second.next, eNavigationAction_Fighting);
        registry.DelActor(3001);
    }
}

TEST_F(Navigation, AFightEndsWhenItsTargetDies) {
    CHero* hero = makeHero();
    CMonster* m = makeMonster(3001, eng::Point(150, 100));
    HangUpState::get().setPrepareSkill(combattest::kMelee);
    auto* fight = new FixFightTask(&module);
    fight->SetTargetID(3001);
    module.AddTask(fight);
    frames(2);
    ASSERT_NE(fight->GetCurAction(), nullptr);
    ASSERT_EQ(fight->GetCurAction()->GetActionKind(), eNavigationAction_Fighting);
    EXPECT_EQ(SkillFilterModule::instance().getTarget(), 3001);
    EXPECT_FALSE(fight->CheckTaskFinsh());
    m->addStateFlag(ActorState_Dead);
    // The hero's blow with the prepared skill (first in automatic play's skill list) is under
    // way; the fight looks at its target again once the blow has ended.
    hero->GetStateMachine()->setStateForce(CharactorState_Idle, 0);
    frames(1);
    EXPECT_TRUE(fight->CheckTaskFinsh());
    EXPECT_EQ(SkillFilterModule::instance().getTarget(), 0);
}

// A quest hunt walks to its point and starts looking for monsters only within 32 px of it.
TEST_F(Navigation, AQuestHuntArrivesWithin32PixelsOfItsPoint) {
    for (float dx : {31.f, 32.f}) {
        SCOPED_TRACE(dx);
        makeHero(eng::Point(100, 100));
        auto* hunt = new AutoFightTask(&module);
        hunt->SetFirstMapID(world->map()->getMapID());
        hunt->SetFirstTaskPosition(eng::Point(100 + dx, 100));
        hunt->SetActorType(ACTORTYPE_MONSTER);
        hunt->SetDataID(0);
        module.AddTask(hunt);
        frames(2);
        ASSERT_NE(hunt->GetCurAction(), nullptr);
        const bool arrived = dx < 32.f;
        EXPECT_EQ(hunt->GetCurAction()->GetActionKind(),
                  arrived ? eNavigationAction_FindTarget : eNavigationAction_RoutingPosition);
        EXPECT_EQ(hunt->GetTarget()->GetTargetType(),
                  arrived ? NavigationTargetType_Actor : NavigationTargetType_Position);
        module.CancelNavigation();
    }
}

// In automatic play the quest walk goes back to the start point; ending there also tells the
// task the walk is over, while a range that ends the walk at once far from it does not.
TEST_F(Navigation, AQuestHuntInAutomaticPlayReportsTheWalkDoneOnlyAtTheStartPoint) {
    struct Case {
        int range;
        eng::Point start;
        bool done;
    };
    for (const Case& c : {Case{0, eng::Point(110, 100), true}, Case{2, eng::Point(110, 100), true},
                          Case{2, eng::Point(400, 100), false}}) {
        SCOPED_TRACE(c.range * 1000 + static_cast<int>(c.start.x));
        makeHero(eng::Point(100, 100));
        hangUp(c.range, c.start);
        auto* hunt = new AutoFightTask(&module);
        hunt->SetFirstMapID(world->map()->getMapID());
        hunt->SetFirstTaskPosition(eng::Point(900, 100));
        hunt->SetActorType(ACTORTYPE_MONSTER);
        hunt->SetDataID(0);
        module.AddTask(hunt);
        frames(2);
        ASSERT_NE(hunt->GetCurAction(), nullptr);
        if (c.done) {
            EXPECT_EQ(hunt->GetCurAction()->GetActionKind(), eNavigationAction_FindTarget);
        }
        EXPECT_EQ(hunt->GetTarget()->GetTargetType(),
                  c.done ? NavigationTargetType_Actor : NavigationTargetType_Position);
        module.CancelNavigation();
    }
}

// The attack command gives up any task and walks to a target out of the skill's reach; the
// hero's death then ends that walk.
TEST_F(Navigation, AFarAttackWalksToItsTargetUntilTheHeroDies) {
    module.makeCurrent();
    CHero* hero = makeHero();
    module.Initialize(hero->getActorID());
    makeMonster(3001, eng::Point(600, 100));
    TargetState::get().SetCurTargetID(3001);
    ASSERT_EQ(TargetState::get().getTargetID(), 3001);
    Probe p;
    module.AddTask(new ProbeTask(&module, p, "old"));
    EXPECT_TRUE(CombatModule::commandAttackStep(combattest::kMelee, true));
    EXPECT_EQ(p.deleted, 1);
    frames(1);
    auto* fight = dynamic_cast<FixFightTask*>(module.GetCurTask());
    ASSERT_NE(fight, nullptr);
    auto* target = dynamic_cast<ActorTarget*>(fight->GetTarget());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetActorID(), 3001);
    pk::GS2U_CharactorDead other;
    other.deadId = 4242;
    other.killerId = 3001;
    pk::OnGS2U_CharactorDead(&other);
    EXPECT_EQ(module.GetCurTask(), fight);
    pk::GS2U_CharactorDead death;
    death.deadId = hero->getActorID();
    death.killerId = 3001;
    pk::OnGS2U_CharactorDead(&death);
    EXPECT_TRUE(module.TaskListEmpty());
    TargetState::get().leaveWorld();
}

// One step of the attack commands against the current target: at once when the skill may reach
// it, else a fixed fight that walks there with the skill queued, or in automatic play only the
// skill handed to the fighter while the command waits. The normal attack always walks there.
TEST_F(Navigation, TheAttackStepAttacksInRangeAndWalksToTargetsOutOfIt) {
    using namespace combattest;
    struct Case {
        const char* what;
        int skill;
        bool common;
        float targetX;  // the hero stands at x 100
        bool automatic;
        bool done;
        bool attacked;
        bool walks;
        bool queued;
    };
    const Case cases[] = {
        {"a skill in its range", kMelee, false, 180, false, true, true, false, false},
        {"a skill out of its range", kMelee, false, 300, false, true, false, true, true},
        {"out of range in automatic play", kMelee, false, 300, true, false, false, false, true},
        {"a caster's skill needs no range", kCasterWide, false, 200, false, true, true, false, false},
        {"an aimed skill goes by its cast range", kAimedWide, false, 200, false, true, false, true, true},
        {"the normal attack in reach", kMelee, true, 180, false, true, false, true, false},
        {"the normal attack out of reach", kMelee, true, 300, false, true, false, true, false},
    };
    module.makeCurrent();
    CHero* hero = makeHero();
    module.Initialize(hero->getActorID());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeMonster(3001, eng::Point(c.targetX, 100));
        makeMonster(3002, eng::Point(700, 100));
        TargetState& aim = TargetState::get();
        aim.addTarget(3002);
        aim.SetCurTargetID(3001);
        HangUpState& hangUp = HangUpState::get();
        hangUp.setGuaji(c.automatic);
        hangUp.setFanJi(true);
        hangUp.setPrepareSkill(kTwoHit);
        Probe p;
        module.AddTask(new ProbeTask(&module, p, "old"));
        frames(1);

        EXPECT_EQ(CombatModule::commandAttackStep(c.skill, c.common), c.done);
        EXPECT_EQ(combat().GetCombatData(hero->getCurCombatID()) != nullptr, c.attacked);
        const std::vector<int>& queue = SkillFilterModule::instance().getToBeUsingSkills();
        EXPECT_EQ(std::count(queue.begin(), queue.end(), c.skill), c.queued ? 1 : 0);
        if (c.walks) {
            EXPECT_EQ(p.deleted, 1);
            frames(1);
            auto* fight = dynamic_cast<FixFightTask*>(module.GetCurTask());
            ASSERT_NE(fight, nullptr);
            EXPECT_EQ(fight->GetGoalTargetID(), 3001);
            // The aim starts again from the target; fight-back and the prepared skill go.
            EXPECT_EQ(aim.getTarget_Monster(), std::vector<long long>{3001});
            EXPECT_FALSE(hangUp.getFanJi());
            EXPECT_EQ(hangUp.getPrepareSkill(), 0);
        } else {
            EXPECT_EQ(p.deleted, 0);
            EXPECT_TRUE(hangUp.getFanJi());
        }
        module.CancelNavigation();
        combat().CleanAllCombatData();
        SkillFilterModule::instance().Uninitialize();
        hero->GetStateMachine()->setStateForce(CharactorState_Idle, 0);
        aim.leaveWorld();
        registry.DelActor(3001);
        registry.DelActor(3002);
    }
}

// The player's direction takes the hero over: automatic play stops, or else the fight-back and
// the aim go; either way the navigation task ends. A walk by direction ends it too.
TEST_F(Navigation, ADirectionTakesTheHeroOverFromAutomaticPlayAndNavigation) {
    module.makeCurrent();
    CHero* hero = makeHero();
    module.Initialize(hero->getActorID());
    makeMonster(3001, eng::Point(300, 100));
    Probe walk;
    module.AddTask(new ProbeTask(&module, walk, "walk"));
    frames(1);
    MotionManager* motion = hero->GetMotionManager();
    motion->ChangeToMotion(MotionType_Direction);
    motion->Update(0.f);
    EXPECT_EQ(walk.deleted, 1);
    motion->StopMotion();

    HangUpState& hangUp = HangUpState::get();
    TargetState& aim = TargetState::get();
    for (bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "automatic play" : "by hand");
        hangUp.setGuaji(automatic);
        hangUp.setFanJi(true);
        aim.addTarget(3001);
        Probe p;
        module.AddTask(new ProbeTask(&module, p, "old"));
        frames(1);
        auto* cmd = new DirectionCMD(hero->getActorID());
        cmd->SetDirection(0);
        hero->GetGameCMDSystem()->PushGameCMD(cmd);
        hero->GetGameCMDSystem()->UpdateCMDSystem();
        EXPECT_FALSE(hangUp.getGuaji());
        EXPECT_EQ(p.deleted, 1);
        if (!automatic) {
            EXPECT_FALSE(hangUp.getFanJi());
            EXPECT_TRUE(aim.isTargetEmpty());
        }
        aim.leaveWorld();
    }
}

// An attack made at once faces the pad's direction, or the facing one while the pad rests; a
// seated hero stands up and attacks facing down.
TEST_F(Navigation, TheAttackFacesThePadOrTheHerosWayAndSeatedDown) {
    using namespace combattest;
    CDirectHandleUI::setHeroSitStateFn([] { return 0; });
    CDirectHandleUI::setPushHeroDirectionFn([](eDirection) {});
    struct Case {
        const char* what;
        int pad;
        int seated;
        int facing;
    };
    const Case cases[] = {
        {"the pad rests", 0, 0, eDirection_Left},
        {"the pad points right", eDirection_Right, 0, eDirection_Right},
        {"seated", eDirection_Right, 2, eDirection_Down},
    };
    module.makeCurrent();
    CHero* hero = makeHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDirectHandleUI::object().ChangeDirection(static_cast<eDirection>(c.pad));
        hero->setDir(eDirection_Left);
        hero->setSitDownState(c.seated);
        // A skill that reaches nobody keeps the direction it is given.
        EXPECT_TRUE(CombatModule::commandAttackStep(kNoTargets, false));
        EXPECT_EQ(hero->getDir(), c.facing);
        EXPECT_EQ(hero->getSitDownSate(), 0);
        combat().CleanAllCombatData();
        hero->GetStateMachine()->setStateForce(CharactorState_Idle, 0);
    }
    CDirectHandleUI::object().ChangeDirection(static_cast<eDirection>(0));
    CDirectHandleUI::setHeroSitStateFn(nullptr);
    CDirectHandleUI::setPushHeroDirectionFn(nullptr);
}

}  // namespace

// With the bag and the temporary bag both full the gather bar does not start: the full-bag tip
// stands for it, and the caller plays no miss sound. The item model answers: before the hero
// exists no cell is open; the hero's temporary bag opens thirty, all empty. With room it starts on
// a drawn bar only.
TEST_F(Navigation, FullBagsShowTheTipInsteadOfTheGatherBar) {
    NavigationHooks h;
    NavigationModule::setHooks(h);
    ASSERT_TRUE(BagState::bagsFull());
    GatherBar& bar = GatherBar::get();
    bar.reset();
    bar.setDrawn(true);
    CObject object;
    const size_t tips =
        MessageTips::instance()->getPendingTexts().size() + MessageTips::instance()->getShownTips().size();
    EXPECT_TRUE(CollectAction::startGatherBar(&object));
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(
        MessageTips::instance()->getPendingTexts().size() + MessageTips::instance()->getShownTips().size(),
        tips + 1);
    makeHero();
    ASSERT_FALSE(BagState::bagsFull());
    EXPECT_TRUE(CollectAction::startGatherBar(&object));
    EXPECT_TRUE(bar.isVisible());
    EXPECT_FALSE(bar.isAutoRun()) << "the collect action's frames fill it";
    EXPECT_FALSE(bar.displayText().empty());
    // No main screen draws the bar: nothing starts.
    bar.interruptProgress();
    bar.setDrawn(false);
    EXPECT_FALSE(CollectAction::startGatherBar(&object));
    EXPECT_FALSE(bar.isVisible());
    bar.reset();
}

// Gathering a free object beside the hero starts the bar and plays the gathering sound with it.
TEST_F(Navigation, AStartedGatherBarPlaysTheGatheringSound) {
    makeHero();
    ASSERT_FALSE(BagState::bagsFull());
    GatherBar& bar = GatherBar::get();
    bar.reset();
    bar.setDrawn(true);
    addFreeHerb(eng::Point(110, 100));
    auto* gather = new FixCollectTask(&module);
    gather->SetTargetID(5101);
    module.AddTask(gather);
    const std::vector<std::string> sounds = testsupport::soundsAskedWhile([&] {
        for (int i = 0; i < 10 && !bar.isVisible(); ++i) frames(1);
    });
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), CollectAction::kSound), 1);
    module.CancelNavigation();
    bar.reset();
    bar.setDrawn(false);
}

// A free object within 36 pixels starts the bar with the gathering sound; at 37 only the sound
// plays. With no open empty cell in the bag nor in the temporary bag the full-bag tip stands for
// both the bar and the sound; one empty temporary cell is room enough.
TEST_F(Navigation, GatheringStartsWithin36PixelsAndFullBagsStopItWithoutASound) {
    constexpr int kHerbItem = 7001;
    ItemCfg::instance();
    eng::ResourceThread::getInstance()->waitCallbackIdle();  // the table's own first load ends first
    ASSERT_TRUE(tablewriter::writeGroup(
        dir.path(),
        tablewriter::Group{"item", {tablewriter::Table{"item", {"id", "itemType"}, {{kHerbItem, 10}}}}}));
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    struct Case {
        const char* what;
        float x;       // the herb's place; the hero stands at 100
        int tempUsed;  // temporary cells taken; the hero's bag opens none
        bool bar;
        int sounds;
        bool tip;
    };
    const Case cases[] = {
        {"36 px, room", 136, 0, true, 1, false},
        {"37 px, room", 137, 0, false, 1, false},
        {"both bags full", 136, BagState::kTempBagCells, false, 0, true},
        {"one temporary cell free", 136, BagState::kTempBagCells - 1, true, 1, false},
    };
    GatherBar& bar = GatherBar::get();
    MessageTips* tips = MessageTips::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CHero* hero = makeHero(eng::Point(100, 100));
        hero->setmaxEnabledBagCells(0);
        for (int cell = 0; cell < c.tempUsed; ++cell)
            ASSERT_NE(testsupport::layItem(100 + cell, kHerbItem, 1, ItemLocation_TempBag, cell), nullptr);
        ASSERT_EQ(BagState::bagsFull(), c.tempUsed == BagState::kTempBagCells);
        bar.reset();
        bar.setDrawn(true);
        addFreeHerb(eng::Point(c.x, 100));
        FixCollectTask task(&module);
        task.SetTargetID(5101);
        task.Initialize();
        CollectAction action;
        action.SetNavigationTask(&task);
        const std::string full = CText::GetText(CollectAction::kBagsFullText);
        // Waiting tips carry their colour tags around the text.
        const auto fullTips = [&] {
            const std::list<std::string>& pending = tips->getPendingTexts();
            return std::count_if(pending.begin(), pending.end(),
                                 [&](const std::string& t) { return t.find(full) != std::string::npos; });
        };
        ASSERT_FALSE(full.empty());
        const auto before = fullTips();
        const std::vector<std::string> sounds = testsupport::soundsAskedWhile([&] { action.Enter(); });
        EXPECT_EQ(bar.isVisible(), c.bar);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), CollectAction::kSound), c.sounds);
        EXPECT_EQ(fullTips(), before + (c.tip ? 1 : 0));
        registry.DelActor(5101);
        testsupport::clearItems();
    }
    bar.reset();
    bar.setDrawn(false);
}

// A guild point held by another guild (its holder name differs from the hero's guild name) is
// asked about wherever the walk stopped, 36 pixels away or far beyond, with no sound; the hero's
// own guild's point, or a seated hero, only hears the sound.
TEST_F(Navigation, AnotherGuildsWarFlagAsksItsPreCheckFromAnyDistanceWithoutASound) {
    struct Case {
        float x;  // the flag's place; the hero stands at 100
        const char* holder;
        bool seated;
        bool asks;
    };
    const Case cases[] = {{136, "Rivals", false, true},
                          {137, "Rivals", false, true},
                          {500, "Rivals", false, true},
                          {136, "Ours", false, false},
                          {136, "Rivals", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.x)) + " " + c.holder + (c.seated ? " seated" : ""));
        CHero* hero = makeHero(eng::Point(100, 100));
        hero->setguildName("Ours");
        hero->setSitDownState(c.seated ? 1 : 0);
        CollectAction::setPendingObject(nullptr);
        CObject* flag = CObject::node();
        flag->setActorID(5201);
        flag->setActorType(ACTORTYPE_WAR_FLAG);
        flag->setDataID(703);
        flag->setBelongName(c.holder);
        flag->setPosition(eng::Point(c.x, 100));
        registry.AddActor(flag);
        FixCollectTask task(&module);
        task.SetTargetID(5201);
        task.Initialize();
        CollectAction action;
        action.SetNavigationTask(&task);
        const std::vector<std::string> sounds = testsupport::soundsAskedWhile([&] { action.Enter(); });
        EXPECT_EQ(action.GetCollectCode(), -1);
        EXPECT_EQ(CollectAction::pendingObject(), c.asks ? flag : nullptr);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), CollectAction::kSound), c.asks ? 0 : 1);
        CollectAction::setPendingObject(nullptr);
        registry.DelActor(5201);
        hero->setSitDownState(0);
    }
}

namespace navigation_plant {
// What the watering panel was asked to open with.
std::vector<bool> g_opened;
}  // namespace navigation_plant

// The plant action keeps what it acts on in the planting state: a ripe plant of the hero's own
// starts the drawn gather bar, running by itself for a second, and keeps the plant with collect
// type 1; a stopped harvest leaves no auto-run behind. A growing plant of the hero's guild
// becomes the watering panel's plant, and the panel is asked to open with its invite button.
TEST_F(Navigation, APlantIsKeptInThePlantingStateAndHarvestedOnTheGatherBar) {
    using navigation_plant::g_opened;
    CHero* hero = makeHero();
    hero->setGuildID(9);
    GatherBar& bar = GatherBar::get();
    bar.reset();
    bar.setDrawn(true);
    PlantState& plants = PlantState::get();
    plants.clear();
    plants.setSelectPlantId(0);
    CPlant* plant = CPlant::node();
    plant->setActorID(5001);
    plant->setPosition(eng::Point(110, 100));
    plant->setActorBelong(hero->getActorID());
    plant->setGuildId(9);
    plant->setPlantNowType(PlantType_Ripe);
    registry.AddActor(plant);
    auto* harvest = new FixPlantTask(&module);
    harvest->SetTargetID(5001);
    module.AddTask(harvest);
    for (int i = 0; i < 10 && !bar.isVisible(); ++i) frames(1);
    ASSERT_TRUE(bar.isVisible());
    EXPECT_TRUE(bar.isAutoRun());
    EXPECT_FLOAT_EQ(bar.getDuration(), 1.f);
    EXPECT_EQ(plants.collectPlantId(), 5001);
    EXPECT_EQ(plants.collectType(), 1);
    bar.interruptProgress();
    EXPECT_FALSE(bar.isAutoRun());
    module.CancelNavigation();

    g_opened.clear();
    panelfunctions::clear();
    // The registered watering panel opens on the plant, reading whether it offers the invite.
    panelfunctions::add(panelfunctions::kWaterPlant, "water",
                        [] { g_opened.push_back(PlantState::get().getOwn()); });
    plant->setPlantNowType(PlantType_Growing);
    auto* water = new FixPlantTask(&module);
    water->SetTargetID(5001);
    module.AddTask(water);
    for (int i = 0; i < 10 && g_opened.empty(); ++i) frames(1);
    EXPECT_EQ(g_opened, std::vector<bool>{true});
    EXPECT_EQ(plants.getSelectPlantId(), 5001);
    module.CancelNavigation();
    // No watering panel registered: the refusal's log line, nothing opened.
    panelfunctions::clear();
    plants.setSelectPlantId(0);
    const std::vector<std::string> lines = logLinesOf([&] {
        auto* again = new FixPlantTask(&module);
        again->SetTargetID(5001);
        module.AddTask(again);
        for (int i = 0; i < 10 && plants.getSelectPlantId() == 0; ++i) frames(1);
    });
    EXPECT_EQ(plants.getSelectPlantId(), 5001);
    EXPECT_EQ(g_opened.size(), 1u);
    bool logged = false;
    for (const std::string& l : lines)
        logged = logged || l.find("panel function -4: no panel opens it") != std::string::npos;
    EXPECT_TRUE(logged);
    module.CancelNavigation();
    plants.clear();
    bar.reset();
    bar.setDrawn(false);
}

namespace navigation_talk {
// The NPCs' actor ids that the listener heard talked to.
std::vector<long long> g_talks;
}  // namespace navigation_talk

// The talk to an NPC standing next to the hero: the dialogue above hears whom the hero talks to,
// a listener that left hears nothing.

TEST_F(Navigation, TalkingToAnNpcTellsItsActorIdToWhoeverListens) {
    using navigation_talk::g_talks;
    makeHero();
    CNpc* npc = CNpc::node();
    npc->setActorID(4001);
    npc->setPosition(eng::Point(110, 100));
    registry.AddActor(npc);
    g_talks.clear();
    ModelSubscriptions listening;
    listening.add(navigationEvents().talkStarted, [](long long id) { g_talks.push_back(id); });
    auto* talk = new FixDialogTask(&module);
    talk->SetTargetID(4001);
    module.AddTask(talk);
    for (int i = 0; i < 10 && g_talks.empty(); ++i) frames(1);
    EXPECT_EQ(g_talks, std::vector<long long>{4001});
    module.CancelNavigation();
    listening.clear();
    auto* again = new FixDialogTask(&module);
    again->SetTargetID(4001);
    module.AddTask(again);
    frames(10);
    EXPECT_EQ(g_talks, std::vector<long long>{4001});
}
