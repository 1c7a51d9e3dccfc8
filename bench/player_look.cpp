// The look-info list of 200 players (message 733) decoded and turned into player actors:
// dispatch decodes the body, the handler makes one CPlayer per entry through its maker (look
// word, buffs, name label with guild line, titles, mount and wing layers, the chat bubble's
// place; the bubble itself is made when the player first speaks) and registers it. The registry
// is emptied outside the timing between rounds. The players' sprite
// files are missing from a sprite folder of a few hundred other files, as on a client that has
// not downloaded them yet. It runs twice: argument 1 with the fonts and layouts the game ships
// (those of the sample content), argument 0 with them missing too; "WithHero" the same with the
// hero standing in the world, as in the game, where each player's name is put together in the
// hero's eyes (state colour, relation) twice as his look is taken in. "x_decode" is the list's CPU
// time on the main thread over the decode's alone (timed first, as BM_LookInfoPlayersDecode200
// does); the run fails above 10, the bound. "decode_left_x" is the decode alone timed right
// after a list was made and left, over the same: the part of "x_decode" that is the list's own
// decode with the allocator as the leaving left it.
//
//   build/bench/bench_player_look --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>

#include "RecordBuilder.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorView.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Player.h"
#include "protocol/Dispatch.h"
#include "protocol/Protocol.h"
#include "support/NetTestServer.h"
#include "support/TempDir.h"

namespace {

pk::LookInfoPlayerList players(int count) {
    return benchrecords::lookInfoPlayers(count);
}

constexpr double kBoundTimesDecode = 10;

// A resource root whose sprite folders hold other looks' files only, with or without the
// sample content's fonts and layouts.
std::string resources(bool shipped) {
    static testsupport::TempDir dirs[2];
    static bool made[2] = {false, false};
    const testsupport::TempDir& dir = dirs[shipped ? 1 : 0];
    if (!made[shipped ? 1 : 0]) {
        made[shipped ? 1 : 0] = true;
        for (const char* folder : {"player", "weapon", "mount", "wing", "toushi"})
            for (int i = 0; i < 300; ++i)
                testsupport::writeFile(
                    dir.file(std::string("Sprite/") + folder + "/other" + std::to_string(i) + "_0.pvr.gz"),
                    "x");
        if (shipped)
            for (const char* folder : {"Font", "UI"})
                std::filesystem::copy(std::string(CONTENT_ASSETS) + "/" + folder, dir.file(folder),
                                      std::filesystem::copy_options::recursive);
    }
    return dir.path();
}

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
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

void lookInfoPlayersToActors(benchmark::State& state, bool withHero) {
    const bool shipped = state.range(0) != 0;
    eng::FileUtils::getInstance()->setResourceRoot(resources(shipped));
    if (shipped && !eng::FileUtils::getInstance()->isFileExist("UI/PZ_biaoqing.ui")) {
        state.SkipWithError("the sample content's layouts are not there");
        return;
    }
    const std::string body = testsupport::NetTestServer::bodyOf(players(200));
    ActorManager registry;
    registry.makeCurrent();
    setActorViewRegistry(&registry);
    actorViewMakers().player = &makePlayerFromLook;
    // In the game the hero stands in the world when a crowd arrives.
    CHero* hero = nullptr;
    if (withHero) {
        hero = CHero::node();
        hero->retain();
        registry.SetHero(hero);
    }
    auto leave = [&] {
        registry.onGameStateLeave();
        if (hero) registry.SetHero(hero);
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
    };
    // The decode alone, as BM_LookInfoPlayersDecode200 times it.
    double decodeSeconds = threadSeconds();
    constexpr int kDecodes = 2000;
    for (int i = 0; i < kDecodes; ++i) {
        pk::LookInfoPlayerList got;
        pk::Reader rd(body.data(), static_cast<int>(body.size()));
        benchmark::DoNotOptimize(read(rd, got));
    }
    decodeSeconds = (threadSeconds() - decodeSeconds) / kDecodes;
    // One list outside the timing: the fonts and layouts are loaded at the first screen, before
    // any crowd arrives.
    pk::dispatchToModules(pk::LookInfoPlayerList::kId, body.data(), static_cast<int>(body.size()));
    leave();
    double listSeconds = 0;
    bool made = true;
    for (auto _ : state) {
        const double b = threadSeconds();
        pk::dispatchToModules(pk::LookInfoPlayerList::kId, body.data(), static_cast<int>(body.size()));
        listSeconds += threadSeconds() - b;
        state.PauseTiming();
        if (registry.GetMapActors().size() != 200) made = false;
        leave();
        state.ResumeTiming();
    }
    // The decode alone once more, each right after a list was made and left as in the rounds
    // above: what the list's own decode costs with the allocator as the leaving left it.
    double leftDecodeSeconds = 0;
    constexpr int kLeftDecodes = 50;
    for (int i = 0; i < kLeftDecodes; ++i) {
        pk::dispatchToModules(pk::LookInfoPlayerList::kId, body.data(), static_cast<int>(body.size()));
        leave();
        const double b = threadSeconds();
        {
            pk::LookInfoPlayerList got;
            pk::Reader rd(body.data(), static_cast<int>(body.size()));
            benchmark::DoNotOptimize(read(rd, got));
        }
        leftDecodeSeconds += threadSeconds() - b;
    }
    actorViewMakers() = ActorViewMakers{};
    setActorViewRegistry(nullptr);
    if (hero) {
        registry.SetHero(nullptr);
        hero->release();
    }
    const double leftTimes = decodeSeconds > 0 ? leftDecodeSeconds / kLeftDecodes / decodeSeconds : 0;
    state.counters["decode_left_x"] = leftTimes;
    state.counters["lists/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    const double rounds = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double times = decodeSeconds > 0 ? listSeconds / rounds / decodeSeconds : 0;
    state.counters["x_decode"] = times;
    if (!made)
        state.SkipWithError("not every player was made");
    else if (times > kBoundTimesDecode)
        state.SkipWithError(("the list took " + std::to_string(listSeconds / rounds * 1e3) + " ms of CPU, " +
                             std::to_string(times) +
                             " times its decode (bound 10); the decode alone after a leave " +
                             std::to_string(leftTimes) + " times")
                                .c_str());
}
void BM_LookInfoPlayersToActors200(benchmark::State& state) {
    lookInfoPlayersToActors(state, false);
}
void BM_LookInfoPlayersToActors200WithHero(benchmark::State& state) {
    lookInfoPlayersToActors(state, true);
}
// A fixed count: a run that fails the bound ends at once, so its figure comes from every round.
BENCHMARK(BM_LookInfoPlayersToActors200)->Arg(1)->Arg(0)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookInfoPlayersToActors200WithHero)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
