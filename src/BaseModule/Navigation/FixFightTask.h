#pragma once
// Walks up to one known actor and fights it; when it dies the fight goes on against the target module's next
// candidate, and ends when none is left.

#include "BaseModule/Navigation/NavigationTask.h"

class FixFightTask : public NavigationActorTask {
public:
    explicit FixFightTask(NavigationModule* module)
        : NavigationActorTask(NavigationTaskType_FixFight, module) {}

    void Initialize() override;
    bool ProcessEvent(NavigationEvent& event) override;
};
