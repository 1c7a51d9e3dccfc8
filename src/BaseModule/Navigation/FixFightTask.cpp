/*
 * Sets up a walk and a fight against a given actor, then keeps the task alive across deaths by
 * pointing the same target at the next id from TargetState. Losing the target ends the task at
 * once, without looking for another.
 */
#include "BaseModule/Navigation/FixFightTask.h"

#include "BaseModule/Navigation/ActorTarget.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "BaseModule/Target/TargetState.h"
#include "game/Actor/Hero.h"
#include "game/HangUp/HangUpState.h"

void FixFightTask::Initialize() {
    AddTransitionAction(eNavigationAction_RoutingTarget);
    AddTransitionAction(eNavigationAction_Fighting);
    SetStartAction(eNavigationAction_RoutingTarget);
    ChangeTarget(NavigationTargetType_Actor);
    const int prepared = HangUpState::get().getPrepareSkill();
    CHero* hero = nav::hero();
    if (ActorTarget* t = actorTarget()) {
        // A prepared skill takes precedence over the normal combat attack. With no prepared skill
        // and no hero skills, neither actor id nor skill is set.
        if (prepared) {
            t->SetActorID(m_targetId);
            t->SetSkillID(prepared);
        } else if (hero && !hero->getHeroSkillContainer().empty()) {
            t->SetActorID(m_targetId);
            t->SetSkillID(hero->getCombatAttack());
        }
    }
    NavigationTask::Initialize();
}

bool FixFightTask::ProcessEvent(NavigationEvent& event) {
    if (event.kind == NavigationEventType_TargetLost) {
        SetTaskFinished();
    } else if (event.kind == NavigationEventType_CharactorDead) {
        ActorTarget* t = actorTarget();
        TargetState& aim = TargetState::get();
        if (!GetTarget()) {
            SetTaskFinished();
        } else if (aim.isTargetEmpty()) {
            // deadRule is asked only once no candidates remain.
            if (deadRule(event)) SetTaskFinished();
        } else if (t) {
            t->SetActorID(aim.getTarget());
        }
    }
    return true;
}
