/*
 * Runs queued tasks in order and owns both them and the shared actions. Each Update drops a
 * finished task, promotes the front of the queue, begins it if new and steps it, so a successor
 * can start in the frame its predecessor leaves. Removal and cancelling both end a running task
 * before deleting it, which lets its current action exit.
 */
#include "BaseModule/Navigation/NavigationModule.h"

#include <algorithm>

#include "BaseModule/Navigation/CollectAction.h"
#include "BaseModule/Navigation/DialogAction.h"
#include "BaseModule/Navigation/FightingAction.h"
#include "BaseModule/Navigation/FindTargetAction.h"
#include "BaseModule/Navigation/HangUpFightAction.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "BaseModule/Navigation/PlantAction.h"
#include "BaseModule/Navigation/RoutingPositionAction.h"
#include "BaseModule/Navigation/RoutingTargetAction.h"

namespace {
NavigationHooks& hookTable() {
    static NavigationHooks h;
    return h;
}
NavigationModule* g_current = nullptr;
}  // namespace

void NavigationModule::setHooks(const NavigationHooks& hooks) {
    hookTable() = hooks;
}
const NavigationHooks& NavigationModule::hooks() {
    return hookTable();
}
void NavigationModule::makeCurrent() {
    g_current = this;
}
NavigationModule* NavigationModule::current() {
    return g_current;
}

NavigationModule::NavigationModule() {
    m_actions[eNavigationAction_FindTarget] = new FindTargetAction;
    m_actions[eNavigationAction_RoutingTarget] = new RoutingTargetAction;
    m_actions[eNavigationAction_RoutingPosition] = new RoutingPositionAction;
    m_actions[eNavigationAction_Fighting] = new FightingAction;
    m_actions[eNavigationAction_Dialog] = new DialogAction;
    m_actions[eNavigationAction_Collect] = new CollectAction;
    m_actions[eNavigationAction_HangUpFight] = new HangUpFightAction;
    m_actions[eNavigationAction_Plant] = new PlantAction;
}

NavigationModule::~NavigationModule() {
    // Must precede deleting the actions, because ending a running task calls Exit on one of them.
    UnInitialize();
    for (auto& [kind, action] : m_actions) delete action;
    m_actions.clear();
    if (g_current == this) g_current = nullptr;
}

void NavigationModule::Update(float dt) {
    if (m_current && m_current->CheckTaskFinsh()) RemoveTask(m_current);
    if (!m_current && !m_tasks.empty()) {
        m_current = m_tasks.front();
        // Done on promotion, not in AddTask: Initialize points the shared actions at this task, so
        // doing it while queued would take them from the running one.
        m_current->Initialize();
    }
    if (m_current) {
        if (m_current->GetTaskState() == NavigationTaskState_New) m_current->BeginTask();
        // The task may cancel navigation (and so delete itself) inside its own step: it is not
        // touched after this call.
        m_current->Update(dt);
    }
}

// Ownership passes here, so the task must come from new. A null is ignored.
void NavigationModule::AddTask(NavigationTask* task) {
    if (task) m_tasks.push_back(task);
}

void NavigationModule::RemoveTask(NavigationTask* task) {
    if (!task) return;
    auto it = std::find(m_tasks.begin(), m_tasks.end(), task);
    if (it == m_tasks.end()) return;  // not ours: never delete it
    if (task->GetTaskState() == NavigationTaskState_Running) task->EndTask();
    if (task == m_current) m_current = nullptr;
    m_tasks.erase(it);
    delete task;
}

void NavigationModule::CancelNavigation() {
    // Taken out first: an EndTask that queues or cancels again sees an empty module.
    std::list<NavigationTask*> tasks;
    tasks.swap(m_tasks);
    m_current = nullptr;
    for (NavigationTask* task : tasks) {
        if (task->GetTaskState() == NavigationTaskState_Running) task->EndTask();
        delete task;
    }
}

void NavigationModule::ProcessEvent(NavigationEvent& event) {
    // Parameter 0 is the dead actor's id. The owner's own death cancels everything instead of
    // reaching the task; the zero test keeps an unset owner from matching an id of 0.
    if (event.kind == NavigationEventType_CharactorDead && !event._EventParamList.empty() &&
        event.param(0) == m_ownerId && m_ownerId != 0) {
        CancelNavigation();
        return;
    }
    if (m_current) m_current->ProcessEvent(event);
}
