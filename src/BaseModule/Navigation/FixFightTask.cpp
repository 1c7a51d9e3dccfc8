#include "BaseModule/Navigation/FixFightTask.h"

#include "BaseModule/Navigation/ActorTarget.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationWorld.h"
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
        const auto& h = NavigationModule::hooks();
        if (!GetTarget()) {
            SetTaskFinished();
        } else if (!h.targetEmpty || h.targetEmpty()) {
            if (deadRule(event)) SetTaskFinished();
        } else if (t) {
            t->SetActorID(h.attackTarget ? h.attackTarget() : 0);
        }
    }
    return true;
}
