#pragma once
// A quest's gathering: walks to the aim's map point, then gathers objects of its data id there until
// navigation is cancelled.

#include "BaseModule/Navigation/NavigationTask.h"

class AutoCollectTask : public NavigationPointTask {
public:
    explicit AutoCollectTask(NavigationModule* module)
        : NavigationPointTask(NavigationTaskType_AutoCollect, module) {}

    void Initialize() override;
    bool ProcessEvent(NavigationEvent& event) override;
    void EndTask() override;
};
