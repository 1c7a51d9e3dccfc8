/*
 * Shared parts of the fighting actions: collecting usable skills, taking the filter's pick,
 * attacking with it and deciding when to leave the fight. The current skill ties them together,
 * since it sets the reach, the kind of attack and the skill stored in the actor target.
 */
#include "BaseModule/Navigation/FightActionBase.h"

#include <cassert>

#include "BaseModule/Combat/CombatModule.h"
#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Navigation/ActorTarget.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "common/SkillCfg.h"
#include "game/Actor/Hero.h"
#include "game/HangUp/HangUpState.h"

namespace {
bool selfTargeted(const SkillInfo* row) {
    return row->SkillUseTargetType == 1 || row->SkillUseTargetType == 3 || row->SkillUseTargetType == 6;
}
}  // namespace

bool FightActionBase::IsTargetInDistance() const {
    Actor* target = nav::findActor(GetTargetID());
    CHero* hero = m_pHero ? m_pHero : nav::hero();
    if (!target || !hero) return false;
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(m_skill);
    // A skill aimed at the hero needs no reach, and one without a table row counts as in reach
    // too, so neither makes the hero walk closer.
    if (!row || selfTargeted(row)) return true;
    // Squares are compared, which saves a root: with Ranger 100 the limit is 10000, so a target 60
    // across and 80 down (3600 + 6400) is just in reach. The 64-bit product keeps a large Ranger
    // from overflowing an int.
    const long long reach = static_cast<long long>(row->Ranger) * row->Ranger;
    return nav::distSq(hero->getPosition(), target->getPosition()) <= static_cast<float>(reach);
}

void FightActionBase::setTargetSkill() {
    if (!mHostManager) return;
    if (auto* t = dynamic_cast<ActorTarget*>(mHostManager->GetTarget())) t->SetSkillID(m_skill);
}

void FightActionBase::startFiltering() {
    assert(mHostManager && "mHostManager");
    m_pHero = nav::hero();
    assert(m_pHero && "m_pHero");
    m_skills.clear();
    HangUpState::get().getAutoSkillID(&m_skills);
    SkillFilterModule::instance().FilterStart(GetTargetID(), &m_skills);
}

void FightActionBase::attack(Actor* target) {
    auto* victim = dynamic_cast<Charactor*>(target);
    // The cast also drops a null target or an actor that is no Charactor.
    if (!m_pHero || !victim || m_pHero->IsSkillCDing(m_skill) || !m_pHero->canAttackTarget(victim)) return;
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(m_skill);
    if (!row) return;
    CombatModule* combat = CombatModule::instance();
    // Type 0 strikes the victim and needs reach; types 1, 3 and 6 are cast on the hero himself.
    // With another type nothing happens.
    if (row->SkillUseTargetType == 0) {
        if (!IsTargetInDistance()) return;
        if (combat->HandleAttackStart(m_pHero, m_skill, SkillMode_AutoTarget, victim, 0)) {
            // The cooldown begins only after the combat module accepts the attack, so a refused
            // one can be tried again at once.
            m_pHero->setSkillClientCDBegin(m_skill);
            SkillFilterModule::instance().skillHasBeenUsed(m_skill);
        }
    } else if (selfTargeted(row)) {
        if (combat->HandleAttackStart(m_pHero, m_skill, SkillMode_AutoTarget, m_pHero, 0))
            m_pHero->setSkillClientCDBegin(m_skill);
    }
}

void FightActionBase::takeNextSkill() {
    SkillFilterModule& filter = SkillFilterModule::instance();
    m_skill = filter.getCurUseSkillID();
    // The pick is consumed: until the filter sets another, a second call yields skill 0.
    filter.setCurUseSkillID(0);
    setTargetSkill();
}

// The order of the checks matters, as the first that applies decides: a missing or dead target,
// then a left area, then reach.
void FightActionBase::CheckTransition(TransitionParam& param) {
    if (!mHostManager || !dynamic_cast<ActorTarget*>(mHostManager->GetTarget())) return;
    Actor* target = nav::findActor(GetTargetID());
    if (!target || target->isDead()) {
        requestIfHas(param, eNavigationAction_FindTarget);
        return;
    }
    if (leavesArea()) {
        requestIfHas(param, eNavigationAction_RoutingPosition);
        return;
    }
    CHero* hero = m_pHero ? m_pHero : nav::hero();
    if (hero && hero->canAttackTarget(target)) {
        if (!IsTargetInDistance()) requestIfHas(param, eNavigationAction_RoutingTarget);
        return;
    }
    // A living target the hero may not attack is treated like a lost one.
    requestIfHas(param, eNavigationAction_FindTarget);
}
