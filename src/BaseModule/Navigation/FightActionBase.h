#pragma once
// What the two fight actions share: the range test for the current skill, the attack of one
// frame through the combat module and the transitions when the target dies, goes or runs.

#include <vector>

#include "BaseModule/Navigation/NavigationAction.h"

class Actor;
class CHero;

class FightActionBase : public NavigationAction {
public:
    using NavigationAction::NavigationAction;

    void Initialize() override {}
    void Exit() override {}
    void PreUpdateVPtr() override {}
    void CheckTransition(TransitionParam& param) override;

    bool IsTargetInDistance() const;
    long long GetTargetID() const { return taskActorTargetID(); }
    void setTargetSkill();
    int getSkill() const { return m_skill; }

protected:
    // Caches the hero, rebuilds the skill list and starts filtering on the task's target.
    void startFiltering();
    // Attacks the filter's target with the action's skill when it is ready and in reach.
    void attack(Actor* target);
    // The filter's next skill becomes the action's and the target's.
    void takeNextSkill();
    virtual bool leavesArea() const { return false; }

    CHero* m_pHero = nullptr;
    int m_skill = 0;
    std::vector<int> m_skills;
};
