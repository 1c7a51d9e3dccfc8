// The receive path: Net::DealData cutting, unscrambling, inflating, decoding and dispatching
// frames of 32 bytes, 1 KB and 64 KB, beside memcpy and zlib's uncompress of the same bytes.
//
//   build/bench/bench_net_receive --benchmark_counters_tabular=true
//
// Each iteration hands one batch of about 64 KB to DealData, as one socket read would (and the
// rest of it in further calls when the frame's share ends the first).

#include <benchmark/benchmark.h>
#include <time.h>
#include <zlib.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "common/Net/Net.h"
#include "protocol/Protocol.h"
#include "protocol/ProtocolSupport.h"
#include "support/NetTestServer.h"

using testsupport::NetTestServer;
using testsupport::setLoginAddress;

namespace {

const std::string kKey = "b3nch-k3y-0123456789";

// Text that compresses about as well as game text does, not like a run of one letter.
std::string text(size_t n, uint32_t seed) {
    static const char words[] = "the guild war starts at nine  dungeon boss reward gold stone level ";
    std::string s(n, ' ');
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        s[i] = words[(seed >> 16) % (sizeof words - 1)];
    }
    return s;
}

// One frame of `size` bytes with counter seq: a war-flag look (numbers and a short guild
// name) for 32 bytes, a guild notice for 1 KB, a task id list for 64 KB.
std::string frameOfSize(size_t size, int seq, uint32_t seed) {
    if (size == 32) {
        const std::string name = text(4, seed);
        pk::GS2U_LookInfoWarFlag m;
        m.objectId = seed, m.objectDataId = 200, m.ownerGuildId = seed * 7;
        m.ownerGuildName = name;
        return NetTestServer::frameOf(m, seq);
    }
    if (size <= 32768) {
        const std::string notice = text(size - 8, seed);
        pk::GS2U_GuildAfficheChanged m;
        m.notice = notice;
        return NetTestServer::frameOf(m, seq);
    }
    pk::GS2U_CompletedTaskIDList l;
    for (size_t i = 0; i < (size - 8) / 2; ++i)
        l.taskIds.push_back(static_cast<int16_t>((i * 31 + seed) % 2000));
    return NetTestServer::frameOf(l, seq);
}

struct Batch {
    std::string plain;       // the frames, as they travel without scrambling
    std::string scrambled;   // the same, scrambled from byte 6 of each frame
    std::string compressed;  // one compressed frame holding the plain frames
    int messages = 0;
};

Batch makeBatch(size_t frameSize) {
    Batch b;
    const size_t count = frameSize >= 65536 ? 1 : 65536 / frameSize;
    for (size_t i = 0; i < count; ++i) {
        const std::string f = frameOfSize(frameSize, static_cast<int>(i & 15), static_cast<uint32_t>(i));
        b.plain += f;
        b.scrambled += NetTestServer::scramble(f, kKey);
    }
    b.compressed = NetTestServer::compressed(b.plain);
    b.messages = static_cast<int>(count);
    return b;
}

enum Mode { kPlain, kScrambled, kCompressed };

int g_decoded = 0;
int g_dropped = 0;
void count(int, const void* record) {
    ++(record ? g_decoded : g_dropped);
}

// Hands the batch over as one read would. The frame's share (8 ms of the clock) may end a call
// before the batch does, as on a busy core; the rest then goes in further calls, as the next
// frames take it, so the whole batch is handled however loaded the machine is.
void dealBatch(const std::string& bytes) {
    g_Net.m_nNextRecvPackCount = 0;
    bool ok = g_Net.DealData(bytes.data(), static_cast<int>(bytes.size()));
    while (g_Net.hasBacklog()) ok = g_Net.DealData(nullptr, 0);
    benchmark::DoNotOptimize(ok);
}

// Runs one batch with an observer: every message must arrive decoded.
bool batchArrivesWhole(const std::string& bytes, int messages) {
    g_decoded = g_dropped = 0;
    pk::setReceiveObserver(&count);
    dealBatch(bytes);
    pk::setReceiveObserver(nullptr);
    return g_decoded == messages && g_dropped == 0 && g_Net.pendingBytes() == 0;
}

void setMode(Mode mode) {
    // The connection starts on the settings' login address; moving the login address elsewhere
    // makes it a game-server connection, where a key switches scrambling on.
    (void)g_Net;
    setLoginAddress("login.invalid", 1);
    g_Net.setEncryptKey(mode == kScrambled ? kKey : "");
}

void BM_DealData(benchmark::State& state, Mode mode) {
    const Batch b = makeBatch(static_cast<size_t>(state.range(0)));
    const std::string& bytes = mode == kPlain ? b.plain : mode == kScrambled ? b.scrambled : b.compressed;
    setMode(mode);
    if (!batchArrivesWhole(bytes, b.messages)) {
        state.SkipWithError(("the batch did not arrive whole: " + std::to_string(g_decoded) + " decoded, " +
                             std::to_string(g_dropped) + " dropped, scrambling " +
                             std::to_string(g_Net.scrambling()))
                                .c_str());
        return;
    }
    for (auto _ : state) dealBatch(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.plain.size()));
    state.counters["msgs/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * b.messages, benchmark::Counter::kIsRate);
    g_Net.setEncryptKey("");
}

void BM_Memcpy(benchmark::State& state) {
    const Batch b = makeBatch(static_cast<size_t>(state.range(0)));
    std::vector<char> out(b.plain.size());
    for (auto _ : state) {
        std::memcpy(out.data(), b.plain.data(), b.plain.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.plain.size()));
}

void BM_Uncompress(benchmark::State& state) {
    const Batch b = makeBatch(static_cast<size_t>(state.range(0)));
    std::vector<Bytef> out(Net::kBufferSize);
    for (auto _ : state) {
        uLongf n = out.size();
        int rc = uncompress(out.data(), &n, reinterpret_cast<const Bytef*>(b.compressed.data()) + 6,
                            static_cast<uLong>(b.compressed.size() - 6));
        benchmark::DoNotOptimize(rc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.plain.size()));
}

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The two bounds in one run: each iteration times the reference on the batch's bytes and then
// DealData on the same batch, each `block` times in a row, so both see the same machine;
// "share" is the reference's total time over DealData's (scrambled 1 KB frames: at least 0.25
// of memcpy; a compressed batch of 32-byte frames: at least 0.8 of uncompress). Both are timed
// on this thread's CPU time: on a busy machine the thread is preempted in the middle of either
// side, and the wall times then measured the other processes (scrambled frames took 2.5 times
// their CPU time in wall time at a load of 30 on 15 cores). The wall-time ratio is shown too,
// as "wall_share". A block keeps the clock reads (a system call each) under 1% of what they
// time. Read the median of repetitions:
//   build/bench/bench_net_receive --benchmark_filter=Share --benchmark_repetitions=9
template <class Reference>
void shareOf(benchmark::State& state, Mode mode, Reference reference) {
    using Clock = std::chrono::steady_clock;
    const Batch b = makeBatch(static_cast<size_t>(state.range(0)));
    const int block = static_cast<int>(state.range(1));
    const std::string& bytes = mode == kScrambled ? b.scrambled : b.compressed;
    setMode(mode);
    if (!batchArrivesWhole(bytes, b.messages)) {
        state.SkipWithError("the batch did not arrive whole");
        return;
    }
    std::vector<Bytef> out(Net::kBufferSize);
    double ref = 0, deal = 0, wallRef = 0, wallDeal = 0;
    for (auto _ : state) {
        const Clock::time_point a = Clock::now();
        const double ca = threadCpuSeconds();
        for (int k = 0; k < block; ++k) reference(b, out);
        const Clock::time_point m = Clock::now();
        const double cm = threadCpuSeconds();
        for (int k = 0; k < block; ++k) dealBatch(bytes);
        const double ce = threadCpuSeconds();
        const Clock::time_point e = Clock::now();
        ref += cm - ca;
        deal += ce - cm;
        wallRef += std::chrono::duration<double>(m - a).count();
        wallDeal += std::chrono::duration<double>(e - m).count();
        state.SetIterationTime(ce - cm);
    }
    // The time shown is a block's: `block` DealData calls.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * block *
                            static_cast<int64_t>(b.plain.size()));
    state.counters["share"] = deal > 0 ? ref / deal : 0;
    state.counters["wall_share"] = wallDeal > 0 ? wallRef / wallDeal : 0;
    g_Net.setEncryptKey("");
}

void BM_ScrambledShareOfMemcpy(benchmark::State& state) {
    shareOf(state, kScrambled, [](const Batch& b, std::vector<Bytef>& out) {
        std::memcpy(out.data(), b.plain.data(), b.plain.size());
        benchmark::ClobberMemory();
    });
}

void BM_CompressedShareOfUncompress(benchmark::State& state) {
    shareOf(state, kCompressed, [](const Batch& b, std::vector<Bytef>& out) {
        uLongf n = out.size();
        int rc = uncompress(out.data(), &n, reinterpret_cast<const Bytef*>(b.compressed.data()) + 6,
                            static_cast<uLong>(b.compressed.size() - 6));
        benchmark::DoNotOptimize(rc);
    });
}

}  // namespace

// Arguments: the frame size, and the runs of each side in one timed block (about 0.1 ms).
BENCHMARK(BM_ScrambledShareOfMemcpy)->Args({1024, 32})->UseManualTime();
BENCHMARK(BM_CompressedShareOfUncompress)->Args({32, 1})->UseManualTime();

#define SIZES ->Arg(32)->Arg(1024)->Arg(65538)
BENCHMARK(BM_Memcpy) SIZES;
BENCHMARK_CAPTURE(BM_DealData, plain, kPlain) SIZES;
BENCHMARK_CAPTURE(BM_DealData, scrambled, kScrambled) SIZES;
BENCHMARK(BM_Uncompress) SIZES;
BENCHMARK_CAPTURE(BM_DealData, compressed, kCompressed) SIZES;

BENCHMARK_MAIN();
