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

// Drops the route under way and walks to NPC `npcId` at `at` on map `mapId` to talk to it; false
// when there is no navigation.
bool queueTalk(int mapId, const eng::Point& at, int npcId);
