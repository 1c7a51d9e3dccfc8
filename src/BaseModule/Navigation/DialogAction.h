#pragma once
// Opens the talk with the task's NPC: asks the server, shows the waiting overlay and tells the
// task it is done. The server's answer opens the dialogue.

#include "BaseModule/Navigation/NavigationAction.h"

class CHero;
class CNpc;

class DialogAction : public NavigationAction {
public:
    DialogAction() : NavigationAction(eNavigationAction_Dialog) {}

    void Initialize() override {}
    void Enter() override;
    void Update(float) override {}
    void Exit() override {}
    void CheckTransition(TransitionParam& param) override;
    void PreUpdateVPtr() override;

    bool IsTargetValid() const { return m_npc != nullptr; }
    bool IsTargetInDistance() const { return true; }
    long long GetTargetID() const { return taskActorTargetID(); }

private:
    CHero* m_hero = nullptr;
    CNpc* m_npc = nullptr;
};
