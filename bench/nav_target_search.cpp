// Automatic play's target search over 200 monsters: the hunt's search action picks the nearest
// living monster inside the hunting area around the start point, as it does every time a
// target dies. Target: under 0.1 ms per search.

#include <benchmark/benchmark.h>

#include <vector>

#include "BaseModule/Navigation/ActorTarget.h"
#include "BaseModule/Navigation/FindTargetAction.h"
#include "BaseModule/Navigation/HangUpMonsterTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "engine/Ref.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Monster.h"
#include "game/HangUp/HangUpState.h"
#include "protocol/player.h"
#include "support/GLTestContext.h"
#include "support/TestMap.h"

namespace {

// Builds a small world with a hero, a crowd of monsters and automatic play switched on, then times
// the search action by calling it directly instead of through the module's update. The action and
// the hunt's target are fetched once before the loop, and each round reads its result back from
// that target. The benchmark library may call the function several times to settle on an iteration
// count, so each call builds its own world and takes it down again.
constexpr int kMonsters = 200;

void search(benchmark::State& state) {
    testsupport::GLTestContext gl(64, 64);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    {
        // This inner block destroys the module, map and registry, in that order, while the GL
        // context still exists.
        ActorManager registry;
        registry.makeCurrent();
        testsupport::TestMap map(registry, 1);
        CHero* hero = CHero::node();
        hero->retain();
        pk::PlayerBaseInfo info;
        info.playerId = 1;
        info.life = info.lifeMax = 100;
        hero->onPlayerBaseInfo(info);
        hero->release();
        hero->setPosition(eng::Point(1000, 1000));
        hero->setCamp(2);
        // Monsters over a 1400 px square around the hero; a quarter are dead.
        for (int i = 0; i < kMonsters; ++i) {
            CMonster* m = CMonster::node();
            m->setActorID(10000 + i);
            // Coordinates wrap within 300 to 1699: monster 15 gets x = 300 + 1455 % 1400 = 355 and
            // y = 300 + 915 = 1215.
            m->setPosition(eng::Point(300.f + static_cast<float>((i * 97) % 1400),
                                      300.f + static_cast<float>((i * 61) % 1400)));
            m->GetStateMachine()->setStateForce(CharactorState_Idle, 0);
            // The dead ones are idle too and differ only by this flag; 150 of the 200 stay living.
            if (i % 4 == 0) m->addStateFlag(ActorState_Dead);
            registry.AddActor(m);
        }
        HangUpState& autoPlay = HangUpState::get();
        autoPlay.setGuaji(true);
        autoPlay.settings().range = 0;
        // The start point is the hero's own position, the middle of the monsters' square.
        autoPlay.setStartPoint(1, eng::Point(1000, 1000));

        NavigationModule module;
        auto* hunt = new HangUpMonsterTask(&module);
        hunt->SetActorType(ACTORTYPE_MONSTER);
        module.AddTask(hunt);
        module.Update(0.f);
        auto* action =
            dynamic_cast<FindTargetAction*>(module.GetActionContainer().at(eNavigationAction_FindTarget));
        auto* target = dynamic_cast<ActorTarget*>(hunt->GetTarget());
        long found = 0;
        for (auto _ : state) {
            // Clears the last round's pick, which would otherwise count as found even if this
            // search chose nothing.
            target->SetActorID(0);
            action->Enter();
            found += target->GetActorID() != 0;
            benchmark::DoNotOptimize(found);
        }
        if (found == 0) state.SkipWithError("the search found nothing");
        module.CancelNavigation();
        autoPlay.UnInit();
        registry.onGameStateLeave();
        // Drops the pool's references while the registry is still alive.
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}
// Times are reported in microseconds, so the target reads as 100.
BENCHMARK(search)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
