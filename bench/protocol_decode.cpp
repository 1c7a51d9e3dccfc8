// Decoding the two big lists of the game server: the look-info player list (message 733) with
// 200 players, as a crowded town sends it, and the bag's item list (message 790) with 140
// items, as it comes after login. Each alone (pk::Read) and through the module dispatchers
// (decode, then the handler).
//
//   build/bench/bench_protocol_decode --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "RecordBuilder.h"
#include "protocol/Dispatch.h"
#include "protocol/Protocol.h"
#include "protocol/ProtocolSupport.h"
#include "support/NetTestServer.h"

using testsupport::NetTestServer;

namespace {

pk::LookInfoPlayerList players(int count) {
    return benchrecords::lookInfoPlayers(count);
}

// Each item gets its own id and cell, counted up from the list position: item 139 of 140 has id
// 5000139 and cell 139. The cell is cast to int16_t, so count has to stay at or below 32768 for
// the cells to remain distinct and non-negative.
pk::PlayerBagInit bag(int count) {
    pk::PlayerBagInit b;
    b.items.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        pk::ItemInfo& it = b.items[static_cast<size_t>(i)];
        it.id = 5000000 + i, it.owner_id = 77, it.cell = static_cast<int16_t>(i);
        it.location = 0;
    }
    return b;
}

template <class R>
void decodeAlone(benchmark::State& state, const R& record) {
    // Encoded once before the loop, so the timing covers decoding and not the writing of the body.
    const std::string body = NetTestServer::bodyOf(record);
    for (auto _ : state) {
        // A fresh record each time, so its lists start empty and growing them is part of the
        // measured cost, as no capacity carries over from the last pass.
        R r{};
        pk::Reader rd(body.data(), static_cast<int>(body.size()));
        if (!read(rd, r)) state.SkipWithError("did not decode");
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(body.size()));
    state.counters["messages/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["body_bytes"] = static_cast<double>(body.size());
}

template <class R>
void dispatched(benchmark::State& state, const R& record) {
    const std::string body = NetTestServer::bodyOf(record);
    // Static because a lambda without captures can still reach it. The library may run this
    // function several times while it settles the iteration count, hence the reset to 0 on entry.
    static int handled;
    handled = 0;
    pk::setReceiveObserver([](int, const void* r) { handled += r != nullptr; });
    for (auto _ : state) pk::dispatchToModules(R::kId, body.data(), static_cast<int>(body.size()));
    pk::setReceiveObserver(nullptr);
    // One non-null record is expected per dispatch: 1000 iterations must leave handled at 1000. A
    // message dropped before the observer, or reported twice, turns the result into an error
    // instead of a misleading time.
    if (handled != static_cast<int>(state.iterations())) state.SkipWithError("not every message was handled");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(body.size()));
    state.counters["messages/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_LookInfoPlayers200(benchmark::State& s) {
    decodeAlone(s, players(200));
}
void BM_LookInfoPlayers200Dispatched(benchmark::State& s) {
    dispatched(s, players(200));
}
void BM_BagItems140(benchmark::State& s) {
    decodeAlone(s, bag(140));
}
void BM_BagItems140Dispatched(benchmark::State& s) {
    dispatched(s, bag(140));
}

}  // namespace

BENCHMARK(BM_LookInfoPlayers200);
BENCHMARK(BM_LookInfoPlayers200Dispatched);
BENCHMARK(BM_BagItems140);
BENCHMARK(BM_BagItems140Dispatched);
BENCHMARK_MAIN();
