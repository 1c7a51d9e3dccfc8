#pragma once
// One skill on one actor: walks into the skill's reach and uses it; done when that actor dies or the hero
// kills anything.

#include "BaseModule/Navigation/NavigationTask.h"

class FightOnceTask : public NavigationActorTask {
public:
    explicit FightOnceTask(NavigationModule* module)
        : NavigationActorTask(NavigationTaskType_FightOnce, module) {}

    void Initialize() override;
    bool ProcessEvent(NavigationEvent& event) override;
    void setSkillID(int id) { m_skillId = id; }
    void SetTargetPos(const eng::Point& p) { m_targetPos = p; }

private:
    int m_skillId = 0;
    eng::Point m_targetPos{0, 0};
};
