#pragma once
// What the quest manager asks of the bag and the planting window, which sit above it. An empty
// entry does nothing (or answers 0). The NPC dialogue's state and steps are NpcDialogState
// (NpcDialogState.h); the windows the NPCs open are asked by function (UI/UI/PanelFunctions.h);
// what it only tells the panels goes through taskEvents() (TaskEvents.h).

#include <functional>
#include <string>

struct TaskHooks {
    // The planting NPC (230) opens the seed panel.
    std::function<void()> openSeedPanel;  // owner: src/gameui/WaterPlantUI
};

namespace taskhooks {
void setHooks(const TaskHooks& hooks);
const TaskHooks& hooks();
}  // namespace taskhooks
