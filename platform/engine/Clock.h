#pragma once
// The engine's clock: a monotonic engine time in seconds and milliseconds, and the wall clock.
// Tests replace the source to step time exactly.

#include <cstdint>
#include <functional>

namespace eng {

class Clock {
public:
    // A source answers the engine time in seconds.
    using Source = std::function<double()>;

    // Engine time in seconds (monotonic unless a source says otherwise).
    static double now();
    static int64_t nowMilliseconds();
    // Seconds since the Unix epoch (wall clock), from the wall source.
    static double wallTime();
    static int64_t wallTimeMilliseconds();

    // nullptr restores the system clocks.
    static void setSource(Source source);
    static void setWallSource(Source source);

    // A simple manual source for tests: setSource(manual()) then advance(dt).
    static void useManualTime(double start = 0.0);
    static void advance(double seconds);
};

}  // namespace eng
