/*
 * Holds the choice of skill for an approached actor. Queued skills are tried in the order they
 * were pushed, and choosing one does not remove it: it stays until it is reported used or the
 * queue is cleared.
 */
#include "BaseModule/Navigation/ActorTarget.h"

#include <algorithm>

#include "BaseModule/Navigation/NavigationWorld.h"
#include "common/SkillCfg.h"
#include "game/Actor/Hero.h"

int ActorTarget::GetSkillID() const {
    if (CHero* hero = nav::hero())
        for (int id : m_queue)
            if (!hero->IsSkillCDing(id)) return id;
    // Reached with no hero, an empty queue or every queued skill cooling down.
    return m_skillId;
}

void ActorTarget::pushToBeUsingSkills(int skillId) {
    CHero* hero = nav::hero();
    if (!hero) return;
    if (std::find(m_queue.begin(), m_queue.end(), skillId) != m_queue.end()) return;
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(skillId);
    if (!row || !hero->isLearnedSkill(row->SkillGroup)) return;
    m_queue.push_back(skillId);
}

void ActorTarget::skillHasBeenUsed(int skillId) {
    auto it = std::find(m_queue.begin(), m_queue.end(), skillId);
    if (it != m_queue.end()) m_queue.erase(it);
}
