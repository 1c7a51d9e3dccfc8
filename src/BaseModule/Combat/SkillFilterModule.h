#pragma once
// Which skill the hero uses next while it fights a target by itself: a rotation of allowed
// skills, a queue of skills the player pressed (each used once), a forced skill and a one-shot
// follow-up skill. Main thread only.

#include <vector>

#include "common/base/LifeStep.h"

class SkillFilterModule {
public:
    static SkillFilterModule& instance();

    void FilterStart(long long targetId, const std::vector<int>* skills);
    void FilterFinish();
    long long getTarget() const { return m_target; }
    // The skill to use next (0 for none); may arm the follow-up skill for the next call.
    int getCurUseSkillID();
    int getUseSkillID();
    int pushToBeUsingSkills(int skillId);
    void skillHasBeenUsed(int skillId);
    void setCurUseSkillID(int skillId) { m_forced = skillId; }
    int getForcedSkillID() const { return m_forced; }
    const std::vector<int>& getToBeUsingSkills() const { return m_queue; }
    void cleanToBeUsingSkills() { m_queue.clear(); }
    void Uninitialize();
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using LeaveStep = panelroot::Step<&SkillFilterModule::Uninitialize, panelroot::When::Always>;

private:
    SkillFilterModule() = default;

    std::vector<int> m_rotation;
    int m_last = 0;
    int m_forced = 0;
    long long m_target = 0;
    std::vector<int> m_queue;
};
