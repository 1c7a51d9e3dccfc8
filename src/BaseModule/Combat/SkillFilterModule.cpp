/*
 * Picks the hero's next skill id from a prepared follow-up, the queue, the rotation or the plain
 * attack, tried in that order. The queue and the rotation pass over skills that are still cooling
 * down. getCurUseSkillID wraps getUseSkillID and may prepare a follow-up, which the next pick
 * returns and clears. Picking leaves a queued skill in place, so skillHasBeenUsed has to be called
 * to take it out.
 */
#include "BaseModule/Combat/SkillFilterModule.h"

#include <algorithm>

#include "common/SkillCfg.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"

SkillFilterModule& SkillFilterModule::instance() {
    static SkillFilterModule module;
    return module;
}

void SkillFilterModule::FilterStart(long long targetId, const std::vector<int>* skills) {
    if (CHero* hero = currentHero()) hero->setPrePareSkillId(0);
    m_target = targetId;
    if (world::findActor(targetId) && skills) m_rotation = *skills;
}

void SkillFilterModule::FilterFinish() {
    m_rotation.clear();
    m_target = 0;
}

int SkillFilterModule::getUseSkillID() {
    CHero* hero = currentHero();
    if (!hero) return 0;
    if (const int prepared = hero->getPrePareSkillId()) {
        hero->setPrePareSkillId(0);
        return prepared;
    }
    for (int id : m_queue)
        if (!hero->IsSkillCDing(id)) return m_last = id;
    if (m_rotation.empty()) return m_last = hero->getCombatAttack();
    // The search starts after the last pick and wraps round, so that pick is tried last. With {11,
    // 12, 13} and m_last 12, start is 2 and the order is 13, 11, 12; a last pick outside the
    // rotation starts at index 0.
    const auto at = std::find(m_rotation.begin(), m_rotation.end(), m_last);
    const size_t n = m_rotation.size();
    const size_t start = at == m_rotation.end() ? 0 : static_cast<size_t>(at - m_rotation.begin()) + 1;
    bool found = false;
    for (size_t i = 0; i < n && !found; ++i) {
        const int id = m_rotation[(start + i) % n];
        const SkillInfo* row = id ? SkillCfg::instance()->getSkillCfgData(id) : nullptr;
        if (!row || !hero->isLearnedSkill(row->SkillGroup) || hero->IsSkillCDing(id)) continue;
        m_last = id;
        found = true;
    }
    if (!found) return 0;
    return m_forced ? m_forced : m_last;
}

int SkillFilterModule::getCurUseSkillID() {
    const int s = getUseSkillID();
    if (s == 0) return 0;
    CHero* hero = currentHero();
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(s);
    if (hero && row && row->ProcSkill && hero->isHaveSkill(row->ProcSkill) &&
        CHero::RandomSkill(row->ProcChance))
        hero->setPrePareSkillId(row->ProcSkill);
    return s;
}

// Returns 1 when the skill joins the queue, and 0 without a hero or for an unknown, unlearned or
// already queued skill.
int SkillFilterModule::pushToBeUsingSkills(int skillId) {
    CHero* hero = currentHero();
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(skillId);
    if (!hero || !row || !hero->isLearnedSkill(row->SkillGroup)) return 0;
    if (std::find(m_queue.begin(), m_queue.end(), skillId) != m_queue.end()) return 0;
    m_queue.push_back(skillId);
    return 1;
}

void SkillFilterModule::skillHasBeenUsed(int skillId) {
    auto it = std::find(m_queue.begin(), m_queue.end(), skillId);
    if (it != m_queue.end()) m_queue.erase(it);
}

void SkillFilterModule::Uninitialize() {
    m_rotation.clear();
    m_queue.clear();
    m_last = m_forced = 0;
    m_target = 0;
}
