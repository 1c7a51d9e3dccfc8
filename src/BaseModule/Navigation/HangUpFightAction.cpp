/*
 * Attacks the filter's target each frame the hero's state allows it, then takes the filter's next
 * skill. Without a living filter target, it restarts the filter on the task's own target.
 */
#include "BaseModule/Navigation/HangUpFightAction.h"

#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Guide/GuideModule.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/StateMachine.h"
#include "game/HangUp/HangUpState.h"

void HangUpFightAction::Enter() {
    startFiltering();
    GuideModule::instance()->EnterSkillGuide(GetTargetID());
}

void HangUpFightAction::Update(float) {
    if (!m_pHero || !mHostManager) return;
    if (StateMachine* sm = m_pHero->GetStateMachine(); !sm || !sm->canBeSet(CharactorState_Attack, 0)) return;
    SkillFilterModule& filter = SkillFilterModule::instance();
    Actor* target = nav::findActor(filter.getTarget());
    if (!target || target->isDead()) {
        filter.FilterFinish();
        Actor* own = nav::findActor(GetTargetID());
        // If the task's own target is dead too, the filter stays finished. Otherwise the skill
        // list is rebuilt first, and attacking resumes on a later frame.
        if (own && !own->isDead()) {
            m_skills.clear();
            HangUpState::get().getAutoSkillID(&m_skills);
            filter.FilterStart(own->getActorID(), &m_skills);
        }
        return;
    }
    attack(target);
    takeNextSkill();
}

bool HangUpFightAction::OutOfRange() const {
    return nav::outOfHuntingArea();
}
