#pragma once
// Fights for automatic play: like the quest fight without special skills or events; a lost
// filter target is replaced by the task's target, and leaving the hunting area walks back.

#include "BaseModule/Navigation/FightActionBase.h"

class HangUpFightAction : public FightActionBase {
public:
    HangUpFightAction() : FightActionBase(eNavigationAction_HangUpFight) {}

    void Enter() override;
    void Update(float dt) override;
    bool OutOfRange() const;

protected:
    bool leavesArea() const override { return OutOfRange(); }
};
