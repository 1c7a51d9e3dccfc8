#pragma once
// A goal of the hero's navigation: a small state machine over the module's shared actions, with
// its target. Created by a feature, owned by the module from AddTask on.

#include <map>

#include "BaseModule/Navigation/NavigationDefine.h"
#include "common/TTag.h"
#include "engine/Geometry.h"

class NavigationAction;
class NavigationModule;
class NavigationTarget;

class NavigationTask {
public:
    NavigationTask(NavigationTaskType type, NavigationModule* module) : m_type(type), m_module(module) {}
    virtual ~NavigationTask();
    NavigationTask(const NavigationTask&) = delete;
    NavigationTask& operator=(const NavigationTask&) = delete;

    virtual void Initialize();
    virtual void BeginTask();
    virtual void Update(float dt);
    virtual void EndTask();
    virtual bool CheckTaskFinsh() { return m_finished; }
    virtual bool ProcessEvent(NavigationEvent&) { return false; }

    bool AddTransitionAction(eNavigationAction kind);
    bool CheckFSMCanTransitionTo(eNavigationAction kind) const { return m_tags.QueryTag(kind); }
    void SetStartAction(eNavigationAction kind) { m_start = kind; }
    void ChangeTarget(NavigationTargetType type);
    NavigationTarget* GetTarget() const { return m_target; }
    NavigationTaskType GetNavigationTaskType() const { return m_type; }
    int GetTaskState() const { return m_state; }
    void SetTaskFinished() { m_finished = true; }
    NavigationAction* GetCurAction() const { return m_current; }
    NavigationModule* GetModule() const { return m_module; }

protected:
    // The target as an actor or a position target, null when it is the other kind.
    class ActorTarget* actorTarget() const;
    class PositionTarget* positionTarget() const;
    // The kind-2 rule that ends a task: its actor is the dead one, or the hero was the killer.
    bool deadRule(const NavigationEvent& event) const;
    // The gather request with the three values of a gather-done event.
    static void sendCollectRequest(const NavigationEvent& event);

private:
    NavigationTaskType m_type;
    NavigationModule* m_module;
    eNavigationAction m_start = eNavigationAction_None;
    std::map<eNavigationAction, NavigationAction*> m_transitions;
    TTag<9> m_tags;
    NavigationAction* m_current = nullptr;
    int m_state = NavigationTaskState_New;
    NavigationTarget* m_target = nullptr;
    bool m_finished = false;
};

// The goal setters of the quest tasks: walk to a map point, then look for actors there.
class NavigationPointTask : public NavigationTask {
public:
    using NavigationTask::NavigationTask;
    void SetFirstMapID(int id) { m_firstMap = id; }
    void SetFirstTaskPosition(const eng::Point& p) { m_firstPos = p; }
    void SetActorType(int type) { m_actorType = type; }
    void SetDataID(int id) { m_dataId = id; }
    int GetFirstMapID() const { return m_firstMap; }
    const eng::Point& GetFirstTaskPosition() const { return m_firstPos; }
    int GetActorType() const { return m_actorType; }
    int GetDataID() const { return m_dataId; }

protected:
    // A position target with the first map and position.
    void makePositionTarget();
    // Switches to an actor target of the goal's kind and data id (and skill).
    void makeSearchTarget(int skillId);

    int m_firstMap = 0;
    eng::Point m_firstPos{0, 0};
    int m_actorType = 0;
    int m_dataId = 0;
};

// The goal setter of the tasks that approach one known actor.
class NavigationActorTask : public NavigationTask {
public:
    using NavigationTask::NavigationTask;
    virtual void SetTargetID(long long id) { m_targetId = id; }
    long long GetGoalTargetID() const { return m_targetId; }

protected:
    long long m_targetId = 0;
};
