/*
 * Answers engine time and wall time from replaceable sources, falling back to the system clocks
 * when a source is empty.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>

namespace eng {

namespace {
Clock::Source g_source;
Clock::Source g_wallSource;
double g_manual = 0.0;

double systemNow() {
    using namespace std::chrono;
    // Set on the first call, so engine time counts from about 0 at first use.
    static const steady_clock::time_point start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

double systemWall() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

double Clock::now() { return g_source ? g_source() : systemNow(); }

// Floors to whole milliseconds: 1.2345 s gives 1234.
int64_t Clock::nowMilliseconds() { return static_cast<int64_t>(std::floor(now() * 1000.0)); }

double Clock::wallTime() { return g_wallSource ? g_wallSource() : systemWall(); }

int64_t Clock::wallTimeMilliseconds() { return static_cast<int64_t>(std::floor(wallTime() * 1000.0)); }

void Clock::setSource(Source source) { g_source = std::move(source); }

void Clock::setWallSource(Source source) { g_wallSource = std::move(source); }

void Clock::useManualTime(double start) {
    g_manual = start;
    // Reads g_manual at call time, so advance() shows in the next now() without installing the
    // source again.
    g_source = [] { return g_manual; };
}

void Clock::advance(double seconds) { g_manual += seconds; }

}  // namespace eng
