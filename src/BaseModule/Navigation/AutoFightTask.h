#pragma once
// A quest's hunt: walks to the aim's map point, then fights monsters of its data id there until navigation is
// cancelled.

#include "BaseModule/Navigation/NavigationTask.h"

class AutoFightTask : public NavigationPointTask {
public:
    explicit AutoFightTask(NavigationModule* module)
        : NavigationPointTask(NavigationTaskType_AutoFight, module) {}

    void Initialize() override;
    bool ProcessEvent(NavigationEvent& event) override;
};
