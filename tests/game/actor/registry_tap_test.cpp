// What a tap on the map hits: actors with a body under the point, NPCs before everything,
// gatherable objects before the rest, and monsters only when the hero may attack them; and the
// navigation task the tapped actor's kind queues.
#include <vector>

#include "ActorFixture.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "BaseModule/Target/TargetState.h"
#include "TableWriter.h"
#include "common/MonsterCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/HangUp/HangUpState.h"
#include "support/TestHero.h"

using namespace actortest;

namespace {
std::vector<long long> g_targets;

// The monster rows the hero's PK rules read: 60 a hostile monster, 61 one of the friendly
// faction, which the hero may not attack.
constexpr int kHostileMonster = 60, kFriendlyMonster = 61;

class RegistryTap : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        ASSERT_TRUE(tablewriter::writeGroup(
            res.dir.path(),
            tablewriter::Group{"monster",
                               {tablewriter::Table{"monster",
                                                   {"id", "Active", "faction"},
                                                   {{kHostileMonster, 1, 1}, {kFriendlyMonster, 1, 3}}}}}));
        ASSERT_TRUE(MonsterCfg::instance()->init("monster"));
    }
    // The game's hero, whose PK rules decide which monsters take a tap.
    static void addHero(ActorManager& registry) {
        CHero* hero = testsupport::makeTestHero();
        hero->setActorID(900);
        registry.AddActor(hero);
        registry.SetHero(hero);
    }
    // A body under the tap point; a monster the hero may not attack unless `attackable`.
    Actor* body(long long id, ACTORTYPE type, bool attackable = true) {
        Actor* a = Actor::node();
        a->setActorID(id);
        a->setActorType(type);
        if (type == ACTORTYPE_MONSTER) a->setDataID(attackable ? kHostileMonster : kFriendlyMonster);
        a->GetAnimation()->AddASprite(load("body" + std::to_string(id), square(16, 0, 1), kGreen),
                                      ACTORTYPE_NPC);
        a->setPosition(eng::Point(20, 20));
        return a;
    }
};
}  // namespace

TEST_F(RegistryTap, TheTapPrefersNpcsThenObjectsAndSkipsUnattackableMonsters) {
    struct Case {
        const char* name;
        std::vector<ACTORTYPE> under;  // ids 1, 2, ... in this order
        bool attackable;
        bool taken;
        std::vector<long long> targets;
    };
    const Case cases[] = {
        {"an NPC over a monster is the only candidate", {ACTORTYPE_MONSTER, ACTORTYPE_NPC}, false, true, {2}},
        {"a gatherable object over a player", {ACTORTYPE_PLAYER, ACTORTYPE_COLLECTION}, false, true, {2}},
        {"an unattackable monster does not take the tap", {ACTORTYPE_MONSTER}, false, false, {1}},
        {"an attackable monster takes it", {ACTORTYPE_MONSTER}, true, true, {1}},
        {"a transport is walked to, the tap goes on to the map", {ACTORTYPE_TRANSPORT}, false, false, {1}},
        {"a player after a monster in id order", {ACTORTYPE_MONSTER, ACTORTYPE_PLAYER}, false, true, {1, 2}},
    };
    // Each tapped actor becomes the current target in turn, as the target frame hears it.
    ModelSubscriptions heard;
    heard.add(targetEvents().targetChanged, [](long long id) { g_targets.push_back(id); });
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ActorManager registry;
        addHero(registry);
        TargetState::get().leaveWorld();
        g_targets.clear();
        long long id = 0;
        for (ACTORTYPE t : k.under) registry.AddActor(body(++id, t, k.attackable));
        registry.makeCurrent();
        Actor* first = registry.FindActor(1);
        const eng::Rect box = first->getSelectRect();
        ASSERT_GT(box.size.width, 0.f);
        const eng::Point inside(20.f + box.origin.x + box.size.width / 2,
                                20.f + box.origin.y + box.size.height / 2);
        EXPECT_EQ(registry.onTouchAt(inside), k.taken);
        EXPECT_EQ(g_targets, k.targets);
        EXPECT_EQ(TargetState::get().getTargetID(), k.targets.back());
        // Away from every body: nothing.
        g_targets.clear();
        EXPECT_FALSE(registry.onTouchAt(eng::Point(inside.x + 100.f, inside.y + 100.f)));
        EXPECT_TRUE(g_targets.empty());
        // A hidden actor is not hit.
        first->setVisible(false);
        registry.onTouchAt(inside);
        for (long long t : g_targets) EXPECT_NE(t, 1);
        registry.onGameStateLeave();
    }
    TargetState::get().leaveWorld();
}

namespace {
struct TapCalls {
    int stops = 0;
} g_tap;
}  // namespace

TEST_F(RegistryTap, ATapQueuesTheNavigationTaskOfTheActorsKind) {
    struct Case {
        const char* name;
        ACTORTYPE type;
        bool attackable;
        bool running;  // automatic play
        NavigationTaskType task;
        bool stops;  // automatic play is stopped
    };
    const Case cases[] = {
        {"an attackable monster is fought", ACTORTYPE_MONSTER, true, false, NavigationTaskType_FixFight,
         false},
        {"in automatic play the hunt goes on from it", ACTORTYPE_MONSTER, true, true,
         NavigationTaskType_HangUpMonster, false},
        {"an NPC is talked to", ACTORTYPE_NPC, false, false, NavigationTaskType_FixDialog, false},
        {"an NPC ends automatic play", ACTORTYPE_NPC, false, true, NavigationTaskType_FixDialog, true},
        {"an object is gathered", ACTORTYPE_COLLECTION, false, true, NavigationTaskType_FixCollect, true},
        {"a war flag is gathered", ACTORTYPE_WAR_FLAG, false, false, NavigationTaskType_FixCollect, false},
        {"a plant is tended", ACTORTYPE_PLANT, false, false, NavigationTaskType_FixPlant, false},
    };
    // Automatic play is the real state; its stop is counted where the panels hear it.
    ModelSubscriptions heard;
    heard.add(hangUpEvents().stopped, [] { ++g_tap.stops; });
    NavigationHooks nh;
    NavigationModule::setHooks(nh);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ActorManager registry;
        registry.makeCurrent();
        NavigationModule nav;
        nav.makeCurrent();
        TargetState::get().leaveWorld();
        g_tap = TapCalls{};
        HangUpState::get().setGuaji(k.running);
        HangUpState::get().setFanJi(true);
        addHero(registry);
        registry.AddActor(body(7, k.type, k.attackable));
        const eng::Rect box = registry.FindActor(7)->getSelectRect();
        const eng::Point inside(20.f + box.origin.x + box.size.width / 2,
                                20.f + box.origin.y + box.size.height / 2);
        EXPECT_TRUE(registry.onTouchAt(inside));
        ASSERT_EQ(nav.TaskCount(), 1u);
        nav.Update(0.f);
        NavigationTask* task = nav.GetCurTask();
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->GetNavigationTaskType(), k.task);
        if (auto* actorTask = dynamic_cast<NavigationActorTask*>(task)) {
            EXPECT_EQ(actorTask->GetGoalTargetID(), 7);
        }
        EXPECT_EQ(g_tap.stops, k.stops ? 1 : 0);
        // Automatic play runs on only where the hunt goes on; a fight or a walk drops a fight-back.
        EXPECT_EQ(HangUpState::get().getGuaji(), k.running && !k.stops);
        EXPECT_EQ(HangUpState::get().getFanJi(), k.running && !k.stops);
        // A fought actor is the aim's preferred candidate; anything else leaves the aim empty.
        EXPECT_EQ(TargetState::get().getPreferredID(), k.attackable ? 7 : 0);
        EXPECT_EQ(TargetState::get().isInTargetList(7), k.attackable);
        // A second tap replaces the first task instead of queueing behind it.
        registry.onTouchAt(inside);
        EXPECT_EQ(nav.TaskCount(), 1u);
        nav.CancelNavigation();
        registry.onGameStateLeave();
    }
    HangUpState::get().UnInit();
    NavigationModule::setHooks(NavigationHooks{});
    TargetState::get().leaveWorld();
}
