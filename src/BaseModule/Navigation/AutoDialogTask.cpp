#include "BaseModule/Navigation/AutoDialogTask.h"

#include "game/Map/Routing.h"

void AutoDialogTask::Initialize() {
    for (eNavigationAction k : {eNavigationAction_RoutingPosition, eNavigationAction_FindTarget,
                                eNavigationAction_RoutingTarget, eNavigationAction_Dialog})
        AddTransitionAction(k);
    SetStartAction(eNavigationAction_RoutingPosition);
    makePositionTarget();
    NavigationTask::Initialize();
}

bool AutoDialogTask::ProcessEvent(NavigationEvent& event) {
    if (event.kind == NavigationEventType_ActionDone) {
        if (event.param(0) == eNavigationAction_RoutingPosition) {
            makeSearchTarget(0);
        } else if (event.param(0) == eNavigationAction_Dialog) {
            CRouting::instance()->ClearMapPath();
            SetTaskFinished();
        }
    } else if (event.kind == NavigationEventType_CharactorDead && deadRule(event)) {
        SetTaskFinished();
    }
    return true;
}
