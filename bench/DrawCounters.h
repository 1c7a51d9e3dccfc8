#pragma once
// The engine's draw counts of a timed region, as per-iteration counters of a benchmark.

#include <benchmark/benchmark.h>

#include "engine/VertexSubmit.h"

namespace benchdraws {

struct Start {
    unsigned draws = eng::VertexSubmit::submittedDraws();
    unsigned merged = eng::VertexSubmit::mergedSubmissions();
};

// "draws": the draws made; "submissions": the draws there would be without merging.
inline void report(benchmark::State& state, const Start& start) {
    const unsigned draws = eng::VertexSubmit::submittedDraws() - start.draws;
    const unsigned merged = eng::VertexSubmit::mergedSubmissions() - start.merged;
    state.counters["draws"] =
        benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kAvgIterations);
    state.counters["submissions"] =
        benchmark::Counter(static_cast<double>(draws + merged), benchmark::Counter::kAvgIterations);
}

}  // namespace benchdraws
