#pragma once
// Automatic play's hunt around the start point; in an empty dungeon area it hands over to the walk to the
// dungeon's hunting point.

#include "BaseModule/Navigation/NavigationTask.h"

class HangUpMonsterTask : public NavigationTask {
public:
    explicit HangUpMonsterTask(NavigationModule* module)
        : NavigationTask(NavigationTaskType_HangUpMonster, module) {}

    void Initialize() override;
    bool ProcessEvent(NavigationEvent& event) override;
    void Update(float dt) override;
    void SetActorType(int type) { m_actorType = type; }
    void SetDataID(int id) { m_dataId = id; }
    void SetSkillID(int id) { m_skillId = id; }

private:
    int m_actorType = 0;
    int m_dataId = 0;
    int m_skillId = 0;
};
