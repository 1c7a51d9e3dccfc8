// The world's actor classes in a frame and on arrival.
// - frame: one in-game frame on a map of the sample map's size (64 x 64 cells, its tiles
//   written as pictures) with 200 actors of mixed classes made from look records: 50 monsters,
//   40 players and 30 companions walking long routes, 30 NPCs, 30 objects and 20 plants in the
//   window around the camera. The registry's frame pass, the map's step and its drawing (tiles,
//   then the actor layer: bodies, then captions) into the batchers, flushed to GL, each sprite
//   frame drawn as it ends as in the game. "draws"
//   counts GL draw calls per frame (at most 25). "allocs"
//   counts heap allocations per frame in steady state. The plants count down by the frames'
//   clock (40 frames a second, as each steps 25 ms), not by how long a frame's GL work takes
//   here, so the figure is the game's at its frame rate.
// - look_info: a list of 200 monster look records decoded from its wire body and turned
//   into registered actors (players come with the player class; they are made the same
//   way through the same handler).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "Brief.h"
#include "DrawCounters.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "RecordBuilder.h"
#include "WorldBench.h"
#include "android/MemoryStatus.h"
#include "common/BinTable.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/PetCfg.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Ref.h"
#include "engine/ResourceThread.h"
#include "engine/VertexSubmit.h"
#include "game/Actor/ActorClasses.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorView.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Monster.h"
#include "game/Actor/Npc.h"
#include "game/Actor/Pet.h"
#include "game/Actor/Plant.h"
#include "game/Actor/Player.h"
#include "game/Actor/WorldObject.h"
#include "game/Map/Map.h"
#include "graphics/ASprite.h"
#include "graphics/SimpleRender.h"
#include "support/FontWriter.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/NetTestServer.h"
#include "support/SceneFileWriter.h"
#include "support/SpriteWriter.h"
#include "support/TempDir.h"

namespace {

using benchworld::SampleMap;
using benchworld::walk;
using benchworld::World;

void frame(benchmark::State& state) {
    testsupport::GLTestContext gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    World world;
    SampleMap sample(world);
    ActorManager registry;
    registry.makeCurrent();
    registry.setMap(sample.map);
    sample.map->setActorManager(&registry);
    actorViewMakers().player = &makePlayerFromLook;
    const benchworld::PlantsOnFrameClock plantClock;
    // The camera looks at the map's middle; every actor stands in its window.
    const eng::Point centre(1024, 1024);
    sample.map->SetCameraTarget(centre);
    const pk::LookInfoPlayerList players = benchrecords::lookInfoPlayers(40, 500, 700, 27, 17);
    for (int i = 0; i < 200; ++i) {
        const auto x = static_cast<int16_t>((i * 37) % 1100 + 474),
                   y = static_cast<int16_t>((i * 53) % 600 + 724);
        Actor* made = nullptr;
        if (i < 40) {
            made = actorViewMakers().player(players.players[static_cast<size_t>(i)]);
        } else if (i < 90) {
            pk::LookInfoMonster r;
            r.monsterId = 1000 + i, r.monsterDataId = 1, r.x = x, r.y = y, r.speed = 100, r.lifePercent = 80;
            made = actorViewMakers().monster(r);
        } else if (i < 120) {
            pk::LookInfoPet r;
            r.petId = 1000 + i, r.masterId = 5, r.petDataId = 1, r.quality = 1, r.x = x, r.y = y,
            r.speed = 100;
            made = actorViewMakers().pet(r);
        } else if (i < 150) {
            pk::LookInfoNpc r;
            r.npcId = 1000 + i, r.npcDataId = 1, r.x = x, r.y = y;
            made = actorViewMakers().npc(r);
        } else if (i < 180) {
            pk::LookInfoObject r;
            r.objectId = 1000 + i, r.objectDataId = 10, r.x = x, r.y = y;
            made = actorViewMakers().object(r);
        } else {
            pk::LookInfoPlant r;
            r.plantId = 1000 + i, r.objectId = 33, r.quality = 2, r.stage = 2, r.waterCount = 2,
            r.waterTotal = 3, r.timeLeft = 3000, r.x = x, r.y = y, r.ownerName = "Ann";
            made = actorViewMakers().plant(r);
        }
        if (!made) {
            state.SkipWithError("an actor was not made");
            return;
        }
        world.dress(made, made->getActorType());
        if (i < 120) walk(static_cast<Charactor*>(made), made->getPositionX(), made->getPositionY());
    }
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    benchworld::settle(registry, *sample.map, 200);  // labels laid out, routes under way
    if (sample.map->liveTileCount() == 0) {
        state.SkipWithError("no tile of the map was made");
        return;
    }
    long frames = 0;
    const long before = g_allocs.load();
    const benchdraws::Start drawsBefore;
    for (auto _ : state) {
        benchworld::frameStep(registry, *sample.map);
        ++frames;
    }
    benchdraws::report(state, drawsBefore);
    state.counters["allocs"] = frames ? static_cast<double>(g_allocs.load() - before) / frames : 0.0;
    state.counters["actors"] = static_cast<double>(registry.GetMapActors().size());
    actorViewMakers().player = nullptr;
    registry.onGameStateLeave();
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    SimpleRender::Release();
}

void look_info(benchmark::State& state) {
    testsupport::GLTestContext gl(64, 64);
    World world;
    ActorManager registry;
    registry.makeCurrent();
    setActorViewRegistry(&registry);
    pk::LookInfoMonsterList list;
    for (int i = 0; i < 200; ++i) {
        pk::LookInfoMonster m;
        m.monsterId = 5000 + i, m.monsterDataId = 1, m.x = static_cast<int16_t>(i * 5), m.y = 40,
        m.speed = 120;
        m.lifePercent = 100, m.buffs.resize(static_cast<size_t>(i % 3));
        list.monsters.push_back(m);
    }
    const std::string body = testsupport::NetTestServer::bodyOf(list);
    for (auto _ : state) {
        pk::LookInfoMonsterList got;
        pk::Reader rd(body.data(), static_cast<int>(body.size()));
        if (!read(rd, got)) state.SkipWithError("did not decode");
        pk::OnLookInfoMonsterList(&got);
        state.PauseTiming();
        if (registry.GetMapActors().size() != 200) state.SkipWithError("not every monster was made");
        registry.onGameStateLeave();
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        state.ResumeTiming();
    }
    setActorViewRegistry(nullptr);
    SimpleRender::Release();
}

}  // namespace

BENCHMARK(frame)->Unit(benchmark::kMicrosecond)->Iterations(benchsupport::rounds(80));
BENCHMARK(look_info)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
