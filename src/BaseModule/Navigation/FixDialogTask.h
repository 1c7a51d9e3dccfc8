#pragma once
// Walks up to one NPC and talks to it; stays until the NPC is gone or navigation is cancelled.

#include "BaseModule/Navigation/NavigationTask.h"

class FixDialogTask : public NavigationActorTask {
public:
    explicit FixDialogTask(NavigationModule* module)
        : NavigationActorTask(NavigationTaskType_FixDialog, module) {}

    void Initialize() override;
    bool ProcessEvent(NavigationEvent& event) override;
};
