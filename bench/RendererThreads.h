#pragma once
// GL benchmarks that time the main thread include this before their first context. Mesa's
// software renderer rasterises on threads of its own, as many as LP_NUM_THREADS says (by
// default one a core; none when the process is pinned to one core, and then the main thread's
// CPU time holds all the pixel work). These benchmarks set it to 2, as the development-world
// tests do, unless the caller set it, and print it in the run's context.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace benchsupport {

inline bool setRendererThreads() {
    setenv("LP_NUM_THREADS", "2", 0);
    const char* n = std::getenv("LP_NUM_THREADS");
    benchmark::AddCustomContext("LP_NUM_THREADS", n ? n : "");
    return true;
}

// Before main, so before any GL context.
inline const bool kRendererThreadsSet = setRendererThreads();

}  // namespace benchsupport
