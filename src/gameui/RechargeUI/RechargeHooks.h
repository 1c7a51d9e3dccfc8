#pragma once
// What the recharge windows ask of the scene above them.

#include <functional>

struct RechargeUIHooks {
    // The run's operation-platform id; empty: 0.
    std::function<int()> operationPlatformId;  // owner: src/common/GameScene
    // The server's clock as Unix seconds; empty: the device clock.
    std::function<double()> serverTime;  // owner: src/common/GameScene
};

namespace rechargeui {
void setHooks(const RechargeUIHooks& hooks);
const RechargeUIHooks& hooks();
}  // namespace rechargeui
