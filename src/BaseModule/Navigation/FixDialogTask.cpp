/*
 * Registers walking and dialog for one actor. Losing the target ends the task unconditionally,
 * while a death does so only if deadRule accepts the event; other events change nothing.
 */
#include "BaseModule/Navigation/FixDialogTask.h"

#include "BaseModule/Navigation/ActorTarget.h"

void FixDialogTask::Initialize() {
    AddTransitionAction(eNavigationAction_RoutingTarget);
    AddTransitionAction(eNavigationAction_Dialog);
    SetStartAction(eNavigationAction_RoutingTarget);
    ChangeTarget(NavigationTargetType_Actor);
    if (ActorTarget* t = actorTarget()) t->SetActorID(m_targetId);
    NavigationTask::Initialize();
}

bool FixDialogTask::ProcessEvent(NavigationEvent& event) {
    if (event.kind == NavigationEventType_TargetLost ||
        (event.kind == NavigationEventType_CharactorDead && deadRule(event)))
        SetTaskFinished();
    return true;
}
