// The look-info list of 200 players (message 733) decoded and turned into player actors:
// dispatch decodes the body, the handler makes one CPlayer per entry through its maker (look
// word, buffs, name label with guild line, titles, mount and wing layers) and registers it.
// The registry is emptied outside the timing between rounds.
//
//   build/bench/bench_player_look --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <string>

#include "RecordBuilder.h"
#include "engine/Ref.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorView.h"
#include "game/Actor/Player.h"
#include "protocol/Dispatch.h"
#include "protocol/Protocol.h"
#include "support/NetTestServer.h"

namespace {

pk::LookInfoPlayerList players(int count) {
    return benchrecords::lookInfoPlayers(count);
}

void BM_LookInfoPlayersToActors200(benchmark::State& state) {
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
