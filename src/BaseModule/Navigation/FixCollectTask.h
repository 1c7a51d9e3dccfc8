#pragma once
// Walks up to one world object and gathers it; done when the gathering completes.

#include "BaseModule/Navigation/NavigationTask.h"

class FixCollectTask : public NavigationActorTask {
public:
    explicit FixCollectTask(NavigationModule* module)
        : NavigationActorTask(NavigationTaskType_FixCollect, module) {}

    void Initialize() override;
    bool ProcessEvent(NavigationEvent& event) override;
};
