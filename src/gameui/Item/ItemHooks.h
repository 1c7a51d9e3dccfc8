#pragma once
// What the item model asks of the scene and the panels above it. An empty entry does nothing
// (or answers 0).

#include <functional>

struct ItemHooks {
    // The server clock in seconds (time-limited items expire against it).
    std::function<double()> serverTime;  // owner: src/common/GameScene
};

namespace itemhooks {
void setHooks(const ItemHooks& hooks);
const ItemHooks& hooks();
double serverTime();
}  // namespace itemhooks
