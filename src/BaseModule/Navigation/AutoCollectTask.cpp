/*
 * Runs a gathering from four actions, beginning with the walk to the map point. The end of that
 * walk sets up the search target, and a completed gathering sends its request; neither step
 * finishes the task.
 */
#include "BaseModule/Navigation/AutoCollectTask.h"

#include "BaseModule/Navigation/GatherState.h"
#include "BaseModule/Navigation/NavigationModule.h"

void AutoCollectTask::Initialize() {
    for (eNavigationAction k : {eNavigationAction_RoutingPosition, eNavigationAction_RoutingTarget,
                                eNavigationAction_FindTarget, eNavigationAction_Collect})
        AddTransitionAction(k);
    SetStartAction(eNavigationAction_RoutingPosition);
    makePositionTarget();
    NavigationTask::Initialize();
}

bool AutoCollectTask::ProcessEvent(NavigationEvent& event) {
    if (event.kind == NavigationEventType_ActionDone && event.param(0) == eNavigationAction_RoutingPosition)
        makeSearchTarget(0);
    else if (event.kind == NavigationEventType_CollectDone)
        sendCollectRequest(event);
    return true;
}

void AutoCollectTask::EndTask() {
    NavigationTask::EndTask();
    // Without this a bar still filling would outlast the task that needed it; a bar that is not
    // drawn is left alone.
    if (GatherBar& bar = GatherBar::get(); bar.isDrawn()) bar.interruptProgress();
}
