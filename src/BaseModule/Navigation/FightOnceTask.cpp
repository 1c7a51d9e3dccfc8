/*
 * Prepares a walk followed by a fight against one actor, and finishes only on a death event that
 * deadRule accepts.
 */
#include "BaseModule/Navigation/FightOnceTask.h"

#include "BaseModule/Navigation/ActorTarget.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "game/Actor/Hero.h"

void FightOnceTask::Initialize() {
    AddTransitionAction(eNavigationAction_RoutingTarget);
    AddTransitionAction(eNavigationAction_Fighting);
    SetStartAction(eNavigationAction_RoutingTarget);
    ChangeTarget(NavigationTargetType_Actor);
    if (ActorTarget* t = actorTarget()) {
        t->SetActorID(m_targetId);
        // The requested skill is queued separately, because the target's skill id is set to the
        // hero's combat attack.
        t->pushToBeUsingSkills(m_skillId);
        if (CHero* hero = nav::hero()) t->SetSkillID(hero->getCombatAttack());
    }
    NavigationTask::Initialize();
}

bool FightOnceTask::ProcessEvent(NavigationEvent& event) {
    if (event.kind == NavigationEventType_CharactorDead && deadRule(event)) SetTaskFinished();
    return true;
}
