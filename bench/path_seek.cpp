// Path finding on a 256 x 256 walk grid with scattered walls: plain A* across the map (the
// search itself, its path list and the heap work) and the walk finder for near and far goals.
// BM_AStarFullRoute lifts the expansion limit so that the search reaches the far corner, and
// BM_BreadthFirst walks the same grid with the same cost callback: the ratio of the two is what
// an expansion costs beyond visiting the cell, and BM_AStarPerBreadthFirst gives it from one run
// ("astar/bfs", at most 6). "reached" says whether the goal was found.
// "allocs" counts heap allocations per search; the search proper makes none, only the
// path list it fills does.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "common/MapCfg.h"
#include "game/Map/BusPathSeeker.h"
#include "game/Map/PathSeeker.h"
#include "support/SceneFileWriter.h"

namespace {

struct Field : CPathSeekerDelegate {
    MapData data;
    Field() {
        const int w = 256, h = 256;
        testsupport::SceneSpec spec;
        spec.rows.assign(h, std::string(w, '.'));
        for (int i = 0; i < w; ++i) spec.rows[0][i] = spec.rows[h - 1][i] = '#';
        for (auto& r : spec.rows) r.front() = r.back() = '#';
        // Walls of 20 cells every 16 columns, alternating from the top and the bottom.
        for (int x = 16; x < w - 16; x += 16)
            for (int y = 0; y < h - 40; ++y) spec.rows[(x / 16) % 2 ? y : h - 1 - y][x] = '#';
        for (int i = 0; i < 8; ++i)
            spec.stations.push_back({i + 1, 8 + 32 * i, 128, {i > 0 ? i : 2, i + 2 <= 8 ? i + 2 : i}});
        const std::string bytes = testsupport::writeSceneFile(spec);
        data.parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
    std::map<int, BusStation>* getStations() override { return &data.stations; }
    int getCost(int x, int y) override { return data.cellAt(x, y) & 1 ? -1 : 1; }
    void getTileSize(int* w, int* h) override { *w = *h = 32; }
    int getMaxStationId() override { return data.maxStationId; }
    static int Cost(void* u, long x, long y) { return static_cast<Field*>(u)->getCost(int(x), int(y)); }
};

Field& field() {
    static Field f;
    return f;
}

void BM_AStarAcrossTheMap(benchmark::State& state) {
    Field& f = field();
    CPathSeeker* seeker = CPathSeeker::createPathSeeker(Field::Cost, &f, 256, 256);
    CPathSeeker::Pathway path;
    unsigned expanded = 0;
    long allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        benchmark::DoNotOptimize(
            seeker->SeekPath({3, 3}, {250, 250}, &path, nullptr, &expanded, true, nullptr));
        allocs += g_allocs.load() - before;
    }
    state.counters["expanded"] = expanded;
    state.counters["path"] = static_cast<double>(path.size());
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    delete seeker;
}

void BM_AStarFullRoute(benchmark::State& state) {
    Field& f = field();
    CPathSeeker seeker(65536, 256, 256);
    seeker.setCostFun(Field::Cost, &f);
    CPathSeeker::Pathway path;
    unsigned expanded = 0;
    bool reached = false;
    for (auto _ : state) {
        reached = seeker.SeekPath({3, 3}, {250, 250}, &path, nullptr, &expanded, true, nullptr);
        benchmark::DoNotOptimize(reached);
    }
    state.counters["expanded"] = expanded;
    state.counters["path"] = static_cast<double>(path.size());
    state.counters["reached"] = reached ? 1 : 0;
}

// Breadth-first over the eight neighbours, asking the same cost of every cell it meets.
struct Flood {
    static constexpr int w = 256, h = 256;
    std::vector<uint32_t> seen = std::vector<uint32_t>(w * h, 0);
    std::vector<uint32_t> queue = std::vector<uint32_t>(w * h);
    uint32_t stamp = 0;
    size_t visited = 0;
    // The seeker asks its costs through a callback pointer; so does the flood.
    CPathSeeker::CostFun cost = Field::Cost;

    bool run(Field& f) {
        ++stamp;
        size_t head = 0, tail = 0;
        const uint32_t start = 3 + 3 * w, goal = 250 + 250 * w;
        queue[tail++] = start;
        seen[start] = stamp;
        bool reached = false;
        while (head < tail) {
            const uint32_t c = queue[head++];
            if (c == goal) {
                reached = true;
                break;
            }
            const int x = static_cast<int>(c % w), y = static_cast<int>(c / w);
            static const int kDx[8] = {-1, 1, -1, 1, 0, 1, 0, -1}, kDy[8] = {-1, -1, 1, 1, -1, 0, 1, 0};
            for (int k = 0; k < 8; ++k) {
                const int nx = x + kDx[k], ny = y + kDy[k];
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                const uint32_t n = static_cast<uint32_t>(nx + ny * w);
                if (seen[n] == stamp) continue;
                seen[n] = stamp;
                if (cost(&f, nx, ny) < 0) continue;
                queue[tail++] = n;
            }
        }
        visited = head;
        return reached;
    }
};

void BM_BreadthFirst(benchmark::State& state) {
    Field& f = field();
    Flood flood;
    benchmark::DoNotOptimize(flood.cost);
    bool reached = false;
    for (auto _ : state) {
        reached = flood.run(f);
        benchmark::DoNotOptimize(reached);
    }
    state.counters["visited"] = static_cast<double>(flood.visited);
    state.counters["reached"] = reached ? 1 : 0;
}

// The bound in one run: each iteration floods the grid and then searches the full route, so
// both see the same machine; "astar/bfs" is the ratio of their total times (at most 6).
void BM_AStarPerBreadthFirst(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Field& f = field();
    Flood flood;
    benchmark::DoNotOptimize(flood.cost);
    CPathSeeker seeker(65536, 256, 256);
    seeker.setCostFun(Field::Cost, &f);
    CPathSeeker::Pathway path;
    unsigned expanded = 0;
    double bfs = 0, astar = 0;
    bool reached = true;
    for (auto _ : state) {
        const Clock::time_point a = Clock::now();
        reached = flood.run(f) && reached;
        const Clock::time_point b = Clock::now();
        reached = seeker.SeekPath({3, 3}, {250, 250}, &path, nullptr, &expanded, true, nullptr) && reached;
        const Clock::time_point c = Clock::now();
        bfs += std::chrono::duration<double>(b - a).count();
        astar += std::chrono::duration<double>(c - b).count();
        state.SetIterationTime(std::chrono::duration<double>(c - b).count());
    }
    state.counters["astar/bfs"] = bfs > 0 ? astar / bfs : 0;
    state.counters["reached"] = reached ? 1 : 0;
}

void BM_AStarSearchOnly(benchmark::State& state) {
    // A goal inside a wall: the search runs to its limit and stores nothing.
    Field& f = field();
    CPathSeeker* seeker = CPathSeeker::createPathSeeker(Field::Cost, &f, 256, 256);
    long allocs = 0;
    unsigned expanded = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        benchmark::DoNotOptimize(
            seeker->SeekPath({3, 3}, {16, 100}, nullptr, nullptr, &expanded, false, nullptr));
        allocs += g_allocs.load() - before;
    }
    state.counters["expanded"] = expanded;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    delete seeker;
}

void BM_WalkRequest(benchmark::State& state) {
    Field& f = field();
    CBusPathSeeker seeker;
    seeker.setDelegate(&f);
    seeker.setSeekSize(256, 256);
    const TileCoord goal = state.range(0) ? TileCoord{240, 128} : TileCoord{12, 20};
    for (auto _ : state) {
        CPathSeeker::Pathway path;
        benchmark::DoNotOptimize(seeker.SeekPath({4, 128}, goal, &path, nullptr, nullptr, false, nullptr));
    }
}

}  // namespace

BENCHMARK(BM_AStarAcrossTheMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AStarFullRoute)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BreadthFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AStarPerBreadthFirst)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AStarSearchOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkRequest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
