#pragma once
// Fights the task's target for quests and fixed targets: the skill filter picks the skills, a
// ready special skill is tried every 2 s, and the loss or death of the target is reported to
// the own task.

#include "BaseModule/Navigation/FightActionBase.h"

class FightingAction : public FightActionBase {
public:
    static constexpr float kSpecialSeconds = 2.f;
    static constexpr int kLowLifeGroup = 52101;
    static constexpr float kLowLife = 0.6f;

    FightingAction() : FightActionBase(eNavigationAction_Fighting) {}

    void Enter() override;
    void Update(float dt) override;

private:
    void trySpecialSkill();

    float m_specialTimer = 0.f;
};
