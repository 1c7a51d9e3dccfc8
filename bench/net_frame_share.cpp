// A frame's work on the connection while a server floods it, and while a connect gets no answer:
// each iteration is one g_Net.update(), as the frame loop calls it, against a real server on
// 127.0.0.1.
//
//   build/bench/bench_net_frame_share --benchmark_counters_tabular=true
//
// Flood: a writer thread sends 100 MB of guild notices (about 200 bytes each) as fast as the
// client takes them; the counters give the longest frame, the frames it took and the messages a
// frame. Connect: the attempt goes to a listener whose queue is full, so the system answers
// nothing; a frame's work must stay that of an idle connection. A frame over the bound fails the
// run.
//
// Frames are timed on this thread's CPU time, and the flood's frame share runs on it too (the
// engine clock reads it): on a busy core the thread is preempted in the middle of a frame, and
// wall time would count the other processes' turns as the frame's work.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <string>

#include "common/Net/Net.h"
#include "engine/Clock.h"
#include "protocol/Protocol.h"
#include "protocol/ProtocolSupport.h"
#include "support/NetTestServer.h"

using testsupport::BlackHoleListener;
using testsupport::NetTestServer;
using testsupport::setLoginAddress;

namespace {

// The longest frame allowed: the frame's share of handling (8 ms) and one read, on a slow
// machine, far below the second that a phone's system waits before it offers to close the app.
constexpr double kFrameBoundMs = 50.0;

long g_handled = 0;
void count(int, const void* record) {
    if (record) ++g_handled;
}

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double msSince(double start) {
    return (threadCpuSeconds() - start) * 1000.0;
}

void BM_FrameUnderFlood(benchmark::State& state) {
    eng::Clock::setSource(&threadCpuSeconds);
    setLoginAddress("login.invalid", 1);
    g_Net.setEncryptKey("");
    NetTestServer server;
    if (!g_Net.connect("127.0.0.1", server.port())) {
        eng::Clock::setSource(nullptr);
        state.SkipWithError("no connection");
        return;
    }
    pk::GS2U_GuildAfficheChanged m;
    const std::string text(192, 'g');
    m.notice = text;
    const std::string one = NetTestServer::frameOf(m);
    const size_t count100Mb = 100u * 1024 * 1024 / one.size();
    std::string flood;
    flood.reserve(one.size() * count100Mb);
    for (size_t i = 0; i < count100Mb; ++i) flood += one;
    g_handled = 0;
    pk::setReceiveObserver(&count);
    server.startWriting(flood);
    double longest = 0.0;
    long frames = 0;
    // One iteration is the whole flood, a frame at a time.
    for (auto _ : state) {
        while (static_cast<size_t>(g_handled) < count100Mb && g_Net.IsConnected()) {
            const double start = threadCpuSeconds();
            g_Net.update();
            longest = std::max(longest, msSince(start));
            ++frames;
        }
    }
    pk::setReceiveObserver(nullptr);
    server.stopWriting();
    g_Net.closeSocket();
    eng::Clock::setSource(nullptr);
    const bool whole = static_cast<size_t>(g_handled) == count100Mb;
    state.counters["max_frame_ms"] = longest;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["messages_per_frame"] =
        frames ? static_cast<double>(g_handled) / static_cast<double>(frames) : 0;
    if (!whole) state.SkipWithError("the flood did not arrive whole");
    if (longest > kFrameBoundMs) state.SkipWithError("a frame held the loop longer than its bound");
}
BENCHMARK(BM_FrameUnderFlood)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FrameWhileAConnectGetsNoAnswer(benchmark::State& state) {
    BlackHoleListener hole;
    double start = threadCpuSeconds();
    g_Net.beginConnect("127.0.0.1", hole.port(), [](bool) {});
    double longest = msSince(start);
    // One iteration is 2,000 frames.
    for (auto _ : state) {
        for (int i = 0; i < 2000; ++i) {
            start = threadCpuSeconds();
            g_Net.update();
            longest = std::max(longest, msSince(start));
        }
    }
    const bool stillTrying = g_Net.isConnecting();
    g_Net.closeSocket();
    state.counters["max_frame_ms"] = longest;
    if (!stillTrying) state.SkipWithError("the system answered the connect");
    if (longest > kFrameBoundMs) state.SkipWithError("a frame held the loop longer than its bound");
}
BENCHMARK(BM_FrameWhileAConnectGetsNoAnswer)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
