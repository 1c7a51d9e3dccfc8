#pragma once
// A state of a navigation task. One instance of each kind belongs to the module and is shared
// by every task; mHostManager is the task running it now.

#include <initializer_list>

#include "BaseModule/Navigation/NavigationDefine.h"

class NavigationTask;

class NavigationAction {
public:
    explicit NavigationAction(eNavigationAction kind) : m_kind(kind) {}
    virtual ~NavigationAction() = default;
    NavigationAction(const NavigationAction&) = delete;
    NavigationAction& operator=(const NavigationAction&) = delete;

    virtual void Initialize() = 0;
    virtual void Enter() = 0;
    virtual void Update(float dt) = 0;
    virtual void Exit() = 0;
    virtual void CheckTransition(TransitionParam& param) = 0;
    virtual void PreUpdateVPtr() = 0;

    void SetNavigationTask(NavigationTask* task) { mHostManager = task; }
    NavigationTask* GetNavigationTask() const { return mHostManager; }
    eNavigationAction GetActionKind() const { return m_kind; }
    // Tells the own task (not the module) that this action is done.
    void ActionDoneCallBack();

protected:
    // The task's actor target id, 0 without one.
    long long taskActorTargetID() const;
    // Asks for `kind` when the task has that state.
    bool requestIfHas(TransitionParam& param, eNavigationAction kind) const;
    // Asks for the first of `kinds` the task has; false when it has none.
    bool requestFirstOf(TransitionParam& param, std::initializer_list<eNavigationAction> kinds) const;

    NavigationTask* mHostManager = nullptr;

private:
    eNavigationAction m_kind;
};
