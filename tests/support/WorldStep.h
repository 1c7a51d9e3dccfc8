#pragma once
// Runs the life table's lines of one module in one phase, as the in-game state's walk runs
// them (a test of one panel or model leaves the world for that module alone).

#include <cstddef>
#include <cstring>

#include "gameui/WorldLife/WorldLife.h"

namespace testsupport {

// The number of lines run (0: the table has no such line).
inline int runWorldStep(WorldPhase phase, const char* module, float dt = 0.f) {
    std::size_t count = 0;
    const WorldStep* steps = worldlife::steps(&count);
    int ran = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (steps[i].phase != phase || std::strcmp(steps[i].module, module) != 0) continue;
        steps[i].run(dt);
        ++ran;
    }
    return ran;
}

}  // namespace testsupport
