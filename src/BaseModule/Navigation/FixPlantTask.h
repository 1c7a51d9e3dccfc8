#pragma once
// Walks up to one planted crop and tends or harvests it.

#include "BaseModule/Navigation/NavigationTask.h"

class FixPlantTask : public NavigationActorTask {
public:
    explicit FixPlantTask(NavigationModule* module)
        : NavigationActorTask(NavigationTaskType_FixPlant, module) {}

    void Initialize() override;
    bool ProcessEvent(NavigationEvent& event) override;
};
