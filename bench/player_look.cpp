// The look-info list of 200 players (message 733) decoded and turned into player actors:
// dispatch decodes the body, the handler makes one CPlayer per entry through its maker (look
// word, buffs, name label with guild line, titles, mount and wing layers) and registers it.
// The registry is emptied outside the timing between rounds.
//
//   build/bench/bench_player_look --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <string>

#include "engine/Ref.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorView.h"
#include "game/Actor/Player.h"
#include "protocol/Dispatch.h"
#include "protocol/Protocol.h"
#include "support/NetTestServer.h"

namespace {

pk::LookInfoPlayerList players(int count) {
    pk::LookInfoPlayerList list;
    list.players.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        pk::LookInfoPlayer& p = list.players[static_cast<size_t>(i)];
        p.playerId = 1000000 + i, p.name = "player" + std::to_string(i);
        p.lifePercent = 100, p.x = static_cast<int16_t>(i * 7), p.y = static_cast<int16_t>(i * 3);
        p.speed = 220, p.level = static_cast<int16_t>(30 + i % 50), p.weaponId = 101, p.coatId = 201;
        p.lookFlags = (i & 1) | ((i % 4) << 2);
        p.buffs.resize(static_cast<size_t>(i % 4));
        for (size_t b = 0; b < p.buffs.size(); ++b) p.buffs[b].buffDataId = 100 + static_cast<int>(b);
        p.guildId = i % 9, p.guildName = i % 9 ? "guild" + std::to_string(i % 9) : "";
        p.masterTitles = {1101, 1203};
        p.wingType = 3, p.wingLevel = 12, p.headwearId = 2, p.headwearLevel = 5;
    }
    return list;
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
