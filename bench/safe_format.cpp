// The checked formatter against plain snprintf on typical pool texts: every formatted UI
// text goes through it, several per frame in busy panels.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "common/Session/Session.h"
#include "common/base/SafeFormat.h"
#include "common/base/Util.h"

namespace {

const char* kPoolText = "<C=255,0,0>%d</C>/%d %s";

void BM_Snprintf(benchmark::State& state) {
    char buf[256];
    for (auto _ : state) {
        std::snprintf(buf, sizeof buf, kPoolText, 12, 300, "Iron Sword");
        benchmark::DoNotOptimize(buf);
    }
}
BENCHMARK(BM_Snprintf);

void BM_SafeFormat(benchmark::State& state) {
    for (auto _ : state) {
        std::string s = SafeFormat(kPoolText, 12, 300, "Iron Sword");
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_SafeFormat);

void BM_SafeFormatTo(benchmark::State& state) {
    char buf[256];
    for (auto _ : state) {
        SafeFormatTo(buf, sizeof buf, kPoolText, 12, 300, "Iron Sword");
        benchmark::DoNotOptimize(buf);
    }
}
BENCHMARK(BM_SafeFormatTo);

void BM_StringBySex(benchmark::State& state) {
    // A hero of sex 1 in the session.
    const int hero = 0;
    Session::get().heroCreated(&hero);
    Session::get().heroFactsOf(&hero)->sex = 1;
    const std::string text = "Go and tell [his]{her} master that [he]{she} has found the sword.";
    for (auto _ : state) {
        std::string s = CUtil::getStringBySex(text);
        benchmark::DoNotOptimize(s);
    }
    Session::get().heroGone(&hero);
}
BENCHMARK(BM_StringBySex);

}  // namespace

BENCHMARK_MAIN();
