/*
 * Runs a hunt from four actions, giving both the position target and the later search target the
 * hero's basic attack as their skill. Nothing here finishes the task.
 */
#include "BaseModule/Navigation/AutoFightTask.h"

#include "BaseModule/Navigation/NavigationWorld.h"
#include "BaseModule/Navigation/PositionTarget.h"
#include "game/Actor/Hero.h"

namespace {
int basicAttack() {
    CHero* hero = nav::hero();
    // Gives 0 with no hero or an empty skill container.
    return hero && !hero->getHeroSkillContainer().empty() ? hero->getCombatAttack() : 0;
}
}  // namespace

void AutoFightTask::Initialize() {
    for (eNavigationAction k : {eNavigationAction_RoutingPosition, eNavigationAction_RoutingTarget,
                                eNavigationAction_FindTarget, eNavigationAction_Fighting})
        AddTransitionAction(k);
    SetStartAction(eNavigationAction_RoutingPosition);
    makePositionTarget();
    if (PositionTarget* t = positionTarget()) t->setSkillID(basicAttack());
    NavigationTask::Initialize();
}

bool AutoFightTask::ProcessEvent(NavigationEvent& event) {
    // The attack is looked up again, so a change made during the walk reaches the search target.
    if (event.kind == NavigationEventType_ActionDone && event.param(0) == eNavigationAction_RoutingPosition)
        makeSearchTarget(basicAttack());
    return true;
}
