#pragma once
// The hero's navigation: a queue of tasks run one at a time, the first until it finishes, over
// one shared instance of each action. Features create a task, fill in its goal and hand it over
// with AddTask; a manual move, a skill or attack command or a teleport calls CancelNavigation
// first. The scene owns the one module (current()). Main thread only.

#include <functional>
#include <list>
#include <map>
#include <vector>

#include "BaseModule/Navigation/NavigationDefine.h"
#include "common/base/LifeStep.h"
#include "engine/Geometry.h"

class NavigationAction;
class NavigationTask;

// What navigation asks of the modules above it. Empty entries answer "no", 0 or nothing.
struct NavigationHooks {
    // The gathering reply without a gathering under way: a special item used on that actor.
    std::function<void(long long actorId)> useSpecificItem;  // owner: src/gameui/Item/ItemPage
};

class NavigationModule {
public:
    using ActionMap = std::map<eNavigationAction, NavigationAction*>;

    NavigationModule();
    ~NavigationModule();
    NavigationModule(const NavigationModule&) = delete;
    NavigationModule& operator=(const NavigationModule&) = delete;

    static void setHooks(const NavigationHooks& hooks);
    static const NavigationHooks& hooks();
    // The scene's module, the one every feature reaches; null outside a scene.
    void makeCurrent();
    static NavigationModule* current();

    void Initialize(long long ownerId) { m_ownerId = ownerId; }
    void UnInitialize() { CancelNavigation(); }
    long long GetOwnerID() const { return m_ownerId; }

    void Update(float dt);
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using FrameStep = panelroot::Step<&NavigationModule::Update>;
    using LeaveStep = panelroot::Step<&NavigationModule::UnInitialize>;
    void AddTask(NavigationTask* task);
    void RemoveTask(NavigationTask* task);
    void CancelNavigation();
    void ProcessEvent(NavigationEvent& event);
    bool TaskListEmpty() const { return m_tasks.empty(); }
    NavigationTask* GetCurTask() const { return m_current; }
    const ActionMap& GetActionContainer() const { return m_actions; }
    size_t TaskCount() const { return m_tasks.size(); }
    const std::list<NavigationTask*>& GetTaskList() const { return m_tasks; }

private:
    NavigationTask* m_current = nullptr;
    std::list<NavigationTask*> m_tasks;
    ActionMap m_actions;
    long long m_ownerId = 0;
};
