#pragma once
// Walks the hero to the task's map point, across maps through the router; during automatic play
// (outside the dungeon walk) back to the hunting start point instead.

#include "BaseModule/Navigation/NavigationAction.h"
#include "engine/Geometry.h"

class Charactor;

class RoutingPositionAction : public NavigationAction {
public:
    static constexpr float kArrivedSq = 1024.f;  // 32 pixels

    RoutingPositionAction() : NavigationAction(eNavigationAction_RoutingPosition) {}

    void Initialize() override {}
    void Enter() override;
    void Update(float) override {}
    void Exit() override;
    void CheckTransition(TransitionParam& param) override;
    void PreUpdateVPtr() override {}

    // The walk back to the hunting area can end.
    bool OutOfRange() const;
    bool IsNearDstPos() const;
    eng::Point GetTargetPosition() const;
    int GetMapID() const;

private:
    int m_mapId = 0;
    eng::Point m_dest{0, 0};
    Charactor* m_hero = nullptr;
};
