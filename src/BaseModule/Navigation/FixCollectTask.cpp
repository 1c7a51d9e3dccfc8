/*
 * Registers walking and gathering for one actor, then waits for the completion event, the only one
 * that ends the task.
 */
#include "BaseModule/Navigation/FixCollectTask.h"

#include "BaseModule/Navigation/ActorTarget.h"

void FixCollectTask::Initialize() {
    AddTransitionAction(eNavigationAction_RoutingTarget);
    AddTransitionAction(eNavigationAction_Collect);
    SetStartAction(eNavigationAction_RoutingTarget);
    ChangeTarget(NavigationTargetType_Actor);
    if (ActorTarget* t = actorTarget()) t->SetActorID(m_targetId);
    NavigationTask::Initialize();
}

bool FixCollectTask::ProcessEvent(NavigationEvent& event) {
    if (event.kind == NavigationEventType_CollectDone) {
        SetTaskFinished();
        // The collect request is built from the same event that finished the task.
        sendCollectRequest(event);
    }
    return true;
}
