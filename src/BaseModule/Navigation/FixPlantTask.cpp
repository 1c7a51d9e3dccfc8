/*
 * Registers walking and planting for one actor; no event finishes the task here, since
 * ProcessEvent ignores its argument and just returns true.
 */
#include "BaseModule/Navigation/FixPlantTask.h"

#include "BaseModule/Navigation/ActorTarget.h"

void FixPlantTask::Initialize() {
    AddTransitionAction(eNavigationAction_RoutingTarget);
    AddTransitionAction(eNavigationAction_Plant);
    SetStartAction(eNavigationAction_RoutingTarget);
    ChangeTarget(NavigationTargetType_Actor);
    if (ActorTarget* t = actorTarget()) t->SetActorID(m_targetId);
    NavigationTask::Initialize();
}

bool FixPlantTask::ProcessEvent(NavigationEvent&) {
    return true;
}
