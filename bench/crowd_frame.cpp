// A crowd in view: N monsters (N = 100, 1,000, 5,000) made from look records stand in the
// camera's window of a map of the sample map's size, a quarter of them walking. One frame is
// the main thread's world work: the registry's frame pass, the map's step and its drawing
// (tiles, then the actor layer: bodies, then captions) into the batchers, flushed to GL.
// "draws" counts GL draw calls per frame; "per_actor" is the frame's time per monster, which
// must not grow with N (a frame of 1,000 stays under 5 ms); "rss_growth_mb" is the resident
// set's growth over the measured frames (BM_CrowdFrame2000Frames: 2,000 frames).
//
//   taskset -c 8-14 build/bench/bench_crowd_frame --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "Brief.h"
#include "DrawCounters.h"
#include "WorldBench.h"
#include "engine/Ref.h"
#include "game/Actor/Monster.h"
#include "graphics/SimpleRender.h"
#include "support/GLTestContext.h"

namespace {

// The process's resident set, from /proc (0 where there is none).
double residentMegabytes() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_CrowdFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    testsupport::GLTestContext gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    benchworld::World world;
    benchworld::SampleMap sample(world);
    ActorManager registry;
    registry.makeCurrent();
    registry.setMap(sample.map);
    sample.map->setActorManager(&registry);
    const eng::Point centre(1024, 1024);
    sample.map->SetCameraTarget(centre);
    for (int i = 0; i < count; ++i) {
        pk::LookInfoMonster r;
        r.monsterId = 1000 + i, r.monsterDataId = 1, r.speed = 100, r.lifePercent = 80;
        r.x = static_cast<int16_t>((i * 37) % 1000 + 524);
        r.y = static_cast<int16_t>((i * 53) % 560 + 744);
        Actor* made = actorViewMakers().monster(r);
        if (!made) {
            state.SkipWithError("a monster was not made");
            return;
        }
        world.dress(made, made->getActorType());
        if (i % 4 == 0)
            benchworld::walk(static_cast<Charactor*>(made), made->getPositionX(), made->getPositionY());
    }
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    benchworld::settle(registry, *sample.map, 50);
    const benchdraws::Start drawsBefore;
    const double rssBefore = residentMegabytes();
    for (auto _ : state) benchworld::frameStep(registry, *sample.map);
    state.counters["rss_growth_mb"] = residentMegabytes() - rssBefore;
    benchdraws::report(state, drawsBefore);
    state.counters["actors"] = static_cast<double>(registry.GetMapActors().size());
    state.counters["per_actor"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    registry.onGameStateLeave();
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    SimpleRender::Release();
}

}  // namespace

BENCHMARK(BM_CrowdFrame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
// 2,000 frames of 1,000 monsters: the resident set must not grow with the frames drawn.
BENCHMARK(BM_CrowdFrame)
    ->Name("BM_CrowdFrame2000Frames")
    ->Arg(1000)
    ->Iterations(benchsupport::rounds(2000))
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
