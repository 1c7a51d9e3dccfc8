/*
 * Runs a talk from four actions and provides the entry point that queues one. The end of the walk
 * sets up the search for the NPC; the end of the dialog action, or a death that deadRule accepts,
 * finishes the task.
 */
#include "BaseModule/Navigation/AutoDialogTask.h"

#include "BaseModule/Navigation/NavigationModule.h"
#include "game/Map/Routing.h"
#include "graphics/ActorType.h"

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
            // DialogAction reports done on entering, so this runs once the talk is requested, not
            // when the conversation ends.
            CRouting::instance()->ClearMapPath();
            SetTaskFinished();
        }
    } else if (event.kind == NavigationEventType_CharactorDead && deadRule(event)) {
        SetTaskFinished();
    }
    return true;
}

bool queueTalk(int mapId, const eng::Point& at, int npcId) {
    NavigationModule* nav = NavigationModule::current();
    if (!nav) return false;
    // Must come before AddTask, so that the cancel reaches the old route and not the new talk.
    nav->CancelNavigation();
    auto* task = new AutoDialogTask(nav);
    task->SetFirstMapID(mapId);
    task->SetFirstTaskPosition(at);
    task->SetActorType(ACTORTYPE_NPC);
    task->SetDataID(npcId);
    nav->AddTask(task);
    return true;
}
