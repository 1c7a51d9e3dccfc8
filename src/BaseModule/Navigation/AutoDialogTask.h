#pragma once
// A talk: walks to the NPC's map point, finds the NPC of its data id and opens the talk; done once the talk
// starts.

#include "BaseModule/Navigation/NavigationTask.h"

class AutoDialogTask : public NavigationPointTask {
public:
    explicit AutoDialogTask(NavigationModule* module)
        : NavigationPointTask(NavigationTaskType_AutoDialog, module) {}

    void Initialize() override;
    bool ProcessEvent(NavigationEvent& event) override;
};
