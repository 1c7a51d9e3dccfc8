#pragma once
// Walks the hero up to the task's target actor until it is close enough for the next state:
// the reach of the skill it will use, or 32 pixels for talking, gathering and planting. A
// target that moves is followed, checked every 2 s.

#include "BaseModule/Navigation/NavigationAction.h"
#include "engine/Geometry.h"

class Actor;
class Charactor;

class RoutingTargetAction : public NavigationAction {
public:
    static constexpr int kNearDistance = 32;
    static constexpr int kSelfSkillDistance = 1000;
    static constexpr float kWatchSeconds = 2.f;

    RoutingTargetAction() : NavigationAction(eNavigationAction_RoutingTarget) {}

    void Initialize() override {}
    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void CheckTransition(TransitionParam& param) override;
    void PreUpdateVPtr() override;

    bool IsTargetValid() const { return m_target != nullptr; }
    bool IsTargetInDistance();
    long long GetTargetID() const { return taskActorTargetID(); }
    bool OutOfRange() const;
    int GetApproachDistance() const { return m_distance; }

private:
    int approachDistance(Actor* target) const;
    void stopHero();

    Actor* m_target = nullptr;
    Charactor* m_hero = nullptr;
    int m_distance = kNearDistance;
    eng::Point m_lastPos{0, 0};
    bool m_moved = false;
};
