#pragma once
// Chooses the actor an actor target goes for: the nearest living candidate of its kind and
// data id (inside the hunting area during automatic play), or a random gatherable object.

#include "BaseModule/Navigation/NavigationAction.h"

class Actor;
class CHero;

class FindTargetAction : public NavigationAction {
public:
    static constexpr float kReportSeconds = 0.5f;

    FindTargetAction() : NavigationAction(eNavigationAction_FindTarget) {}

    void Initialize() override {}
    void Enter() override;
    void Update(float dt) override;
    void Exit() override {}
    void CheckTransition(TransitionParam& param) override;
    void PreUpdateVPtr() override {}

    Actor* findTargetByActorType(int actorType, int dataId);
    Actor* findTargetByActorID(long long id);
    Actor* findTargetFromMonstorAndPlayer(int dataId);
    bool OutOfRange() const;

private:
    CHero* m_hero = nullptr;
    float m_reportTimer = 0.f;
};
