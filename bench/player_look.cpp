// The look-info list of 200 players (message 733) decoded and turned into player actors:
// dispatch decodes the body, the handler makes one CPlayer per entry through its maker (look
// word, buffs, name label with guild line, titles, mount and wing layers) and registers it.
// The registry is emptied outside the timing between rounds. The players' sprite files are
// missing from a sprite folder of a few hundred other files, as on a client that has not
// downloaded them yet. BM_LookInfoPlayersDecode200 times the decode alone; the bound is 10
// times that for the whole list.
//
//   build/bench/bench_player_look --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <string>

#include "RecordBuilder.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorView.h"
#include "game/Actor/Player.h"
#include "protocol/Dispatch.h"
#include "protocol/Protocol.h"
#include "support/NetTestServer.h"
#include "support/TempDir.h"

namespace {

pk::LookInfoPlayerList players(int count) {
    return benchrecords::lookInfoPlayers(count);
}

// A resource root whose sprite folders hold other looks' files only.
const testsupport::TempDir& resources() {
    static testsupport::TempDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        for (const char* folder : {"player", "weapon", "mount", "wing", "toushi"})
            for (int i = 0; i < 300; ++i)
                testsupport::writeFile(
                    dir.file(std::string("Sprite/") + folder + "/other" + std::to_string(i) + "_0.pvr.gz"),
                    "x");
    }
    return dir;
}

void BM_LookInfoPlayersDecode200(benchmark::State& state) {
    const std::string body = testsupport::NetTestServer::bodyOf(players(200));
    for (auto _ : state) {
        pk::LookInfoPlayerList got;
        pk::Reader rd(body.data(), static_cast<int>(body.size()));
        if (!read(rd, got)) state.SkipWithError("did not decode");
        benchmark::DoNotOptimize(got);
    }
}
BENCHMARK(BM_LookInfoPlayersDecode200)->Unit(benchmark::kMillisecond);

void BM_LookInfoPlayersToActors200(benchmark::State& state) {
    eng::FileUtils::getInstance()->setResourceRoot(resources().path());
    const std::string body = testsupport::NetTestServer::bodyOf(players(200));
    ActorManager registry;
    registry.makeCurrent();
    setActorViewRegistry(&registry);
    actorViewMakers().player = &makePlayerFromLook;
    for (auto _ : state) {
        pk::dispatchToModules(pk::LookInfoPlayerList::kId, body.data(), static_cast<int>(body.size()));
        state.PauseTiming();
        if (registry.GetMapActors().size() != 200) state.SkipWithError("not every player was made");
        registry.onGameStateLeave();
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        state.ResumeTiming();
    }
    actorViewMakers() = ActorViewMakers{};
    setActorViewRegistry(nullptr);
    state.counters["lists/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LookInfoPlayersToActors200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
