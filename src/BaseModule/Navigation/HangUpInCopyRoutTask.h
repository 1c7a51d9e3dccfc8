#pragma once
// Automatic play in a dungeon with nothing left to fight: walks to the dungeon's hunting point and hands back
// to the hunt as soon as something attackable appears.

#include "BaseModule/Navigation/NavigationTask.h"

class HangUpInCopyRoutTask : public NavigationPointTask {
public:
    explicit HangUpInCopyRoutTask(NavigationModule* module)
        : NavigationPointTask(NavigationTaskType_HangUpInCopyRout, module) {}

    void Initialize() override;
    bool ProcessEvent(NavigationEvent& event) override;
    void Update(float dt) override;
};
