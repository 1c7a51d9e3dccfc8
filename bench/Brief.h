#pragma once
// The suite's runs of the benchmarks are brief (bench/CMakeLists.txt sets TOLVANE_BENCH_BRIEF for
// them): a benchmark of a fixed count of rounds, or one that settles its world over many frames
// first, takes a few there, enough to show a crash or a broken bound but not to give its figures.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace benchsupport {

inline bool briefRun() {
    static const bool brief = std::getenv("TOLVANE_BENCH_BRIEF") != nullptr;
    return brief;
}

// `full` rounds, at most `few` in a brief run.
inline benchmark::IterationCount rounds(benchmark::IterationCount full, benchmark::IterationCount few = 10) {
    return briefRun() ? std::min(full, few) : full;
}

}  // namespace benchsupport
