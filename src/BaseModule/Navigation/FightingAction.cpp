/*
 * Runs one fight frame at a time: the skill filter supplies the living target, the shared base
 * attacks it, and the filter's next skill is taken last. Nothing happens until the hero's state
 * machine allows an attack. A missing or dead target ends the filtering and goes to the host as an
 * event instead of an attack.
 */
#include "BaseModule/Navigation/FightingAction.h"

#include <algorithm>
#include <vector>

#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Guide/GuideModule.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "common/SkillCfg.h"
#include "game/Actor/Hero.h"
#include "game/Actor/StateMachine.h"

void FightingAction::Enter() {
    m_specialTimer = 0.f;
    SkillFilterModule::instance().FilterFinish();
    startFiltering();
    if (const long long target = GetTargetID(); target != 0) GuideModule::instance()->EnterSkillGuide(target);
}

void FightingAction::Update(float dt) {
    // Counted before the early returns, so time spent unable to attack also brings the next
    // special skill closer.
    m_specialTimer += dt;
    if (!m_pHero || !mHostManager) return;
    if (StateMachine* sm = m_pHero->GetStateMachine(); !sm || !sm->canBeSet(CharactorState_Attack, 0)) return;
    SkillFilterModule& filter = SkillFilterModule::instance();
    const long long targetId = filter.getTarget();
    Actor* target = nav::findActor(targetId);
    if (!target || target->isDead()) {
        filter.FilterFinish();
        NavigationEvent event(target ? NavigationEventType_CharactorDead : NavigationEventType_TargetLost);
        event.add(target ? targetId : 0).add(m_pHero->getActorID());
        mHostManager->ProcessEvent(event);
        return;
    }
    attack(target);
    if (m_specialTimer >= kSpecialSeconds) {
        m_specialTimer = 0.f;
        trySpecialSkill();
    }
    takeNextSkill();
}

void FightingAction::trySpecialSkill() {
    std::vector<int> ids;
    int lowLifeSkill = 0;
    for (const Skill* s : m_pHero->getHeroSkillContainer()) {
        if (!s || s->triggerType != 6) continue;
        ids.push_back(s->id);
        if (s->skillGroup == kLowLifeGroup) lowLifeSkill = s->id;
    }
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        // The low-life skill is skipped above 60% life: at 0.75 it is passed over, at exactly 0.6
        // it may roll.
        if (id == lowLifeSkill && m_pHero->getperlife() > kLowLife) continue;
        const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(id);
        if (!row || m_pHero->IsSkillCDing(id) || row->SkillTriggerType != 6) continue;
        // Ids are tried in ascending order; a failed roll moves on to the next, and the first
        // success ends the search.
        if (CHero::RandomSkill(row->TriggerChance)) {
            SkillFilterModule::instance().setCurUseSkillID(id);
            return;
        }
    }
}
