/*
 * Drives one task's state machine. Subclasses register actions, pick a start action and set a
 * target; Initialize then binds the shared actions to this task, BeginTask enters the start one,
 * and Update asks the current action whether to move on before stepping it. The task owns its
 * target but not its actions, which belong to the module.
 */
#include "BaseModule/Navigation/NavigationTask.h"

#include <cassert>

#include "BaseModule/Navigation/ActorTarget.h"
#include "BaseModule/Navigation/NavigationAction.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "BaseModule/Navigation/PositionTarget.h"
#include "common/base/Log.h"
#include "game/Actor/Hero.h"
#include "protocol/task.h"

namespace {
// One line at each change of a task's state, with where the hero stands and whom it aims at:
// enough to see in a run's log where a hunt stopped.
void logStateChange(const NavigationTask& task, int from, int to) {
    // A request for the state already running leaves no log line, though Update still exits and
    // re-enters that action.
    if (from == to) return;
    CHero* hero = nav::hero();
    const eng::Point at = hero ? hero->getPosition() : eng::Point(0, 0);
    auto* target = dynamic_cast<ActorTarget*>(task.GetTarget());
    Log::GetInstance()->info_out("navigation: task %d state %d -> %d, hero at %d,%d%s, target %lld",
                                 task.GetNavigationTaskType(), from, to, static_cast<int>(at.x),
                                 static_cast<int>(at.y), hero && hero->IsInMount() ? " mounted" : "",
                                 target ? target->GetActorID() : 0LL);
}
int kindOf(const NavigationAction* a) {
    return a ? a->GetActionKind() : eNavigationAction_None;
}
}  // namespace

NavigationTask::~NavigationTask() {
    delete m_target;
}

void NavigationTask::Initialize() {
    for (auto& [kind, action] : m_transitions) {
        action->SetNavigationTask(this);
        action->Initialize();
    }
}

// If the start action was never registered, the task still becomes Running, with no current
// action.
void NavigationTask::BeginTask() {
    auto it = m_transitions.find(m_start);
    if (it != m_transitions.end()) {
        m_current = it->second;
        m_current->SetNavigationTask(this);
        m_current->Enter();
        m_current->PreUpdateVPtr();
    }
    logStateChange(*this, eNavigationAction_None, kindOf(m_current));
    m_state = NavigationTaskState_Running;
}

void NavigationTask::Update(float dt) {
    TransitionParam param;
    if (m_current) {
        // Actions cache actor pointers, so they are looked up again before CheckTransition judges
        // them.
        m_current->PreUpdateVPtr();
        m_current->CheckTransition(param);
    }
    if (param.wanted) {
        const int from = kindOf(m_current);
        if (m_current) m_current->Exit();
        // A requested state this task lacks gives null, which turns the task state to NoAction.
        auto it = m_transitions.find(param.next);
        m_current = it != m_transitions.end() ? it->second : nullptr;
        logStateChange(*this, from, kindOf(m_current));
        if (m_current) {
            m_current->SetNavigationTask(this);
            m_current->Enter();
            m_current->PreUpdateVPtr();
        } else {
            m_state = NavigationTaskState_NoAction;
        }
    }
    // After a switch this already steps the new action, in the same frame as its Enter.
    if (m_current) m_current->Update(dt);
}

void NavigationTask::EndTask() {
    if (m_current) m_current->Exit();
    m_state = NavigationTaskState_Ended;
}

// Each kind goes into both the map, which Update uses to switch, and the tags, which
// CheckFSMCanTransitionTo queries; the two must stay in step. Returns false without a module or
// when the module has no such action.
bool NavigationTask::AddTransitionAction(eNavigationAction kind) {
    if (!m_module) return false;
    const auto& actions = m_module->GetActionContainer();
    auto it = actions.find(kind);
    if (it == actions.end()) return false;
    m_transitions.emplace(kind, it->second);
    m_tags.AddTag(kind);
    return true;
}

void NavigationTask::ChangeTarget(NavigationTargetType type) {
    // A target of the same kind is kept with its fields, so callers must reset whatever should not
    // carry over. Another kind is deleted, and pointers to it become invalid.
    if (m_target && m_target->GetTargetType() == type) return;
    delete m_target;
    m_target = nullptr;
    if (type == NavigationTargetType_Actor)
        m_target = new ActorTarget;
    else if (type == NavigationTargetType_Position)
        m_target = new PositionTarget;
}

ActorTarget* NavigationTask::actorTarget() const {
    return dynamic_cast<ActorTarget*>(m_target);
}
PositionTarget* NavigationTask::positionTarget() const {
    return dynamic_cast<PositionTarget*>(m_target);
}

// Expects exactly two parameters, the dead actor and its killer. With target 50 and hero 7, both
// {50, 9} and {60, 7} give true, while {60, 9} gives false. The killer must be nonzero because
// heroId() returns 0 without a hero. A task without an actor target never matches.
bool NavigationTask::deadRule(const NavigationEvent& event) const {
    assert(event._EventParamList.size() == 2 && "event._EventParamList.size() == 2");
    if (event._EventParamList.size() != 2) return false;
    ActorTarget* target = actorTarget();
    if (!target) return false;
    const long long killer = event.param(1);
    return target->GetActorID() == event.param(0) || (killer != 0 && killer == nav::heroId());
}

void NavigationPointTask::makePositionTarget() {
    ChangeTarget(NavigationTargetType_Position);
    if (PositionTarget* t = positionTarget()) {
        t->SetMapID(m_firstMap);
        t->SetPosition(m_firstPos);
    }
}

void NavigationPointTask::makeSearchTarget(int skillId) {
    ChangeTarget(NavigationTargetType_Actor);
    if (ActorTarget* t = actorTarget()) {
        // A skillId of 0 leaves the target's present skill untouched.
        if (skillId) t->SetSkillID(skillId);
        t->SetActorType(m_actorType);
        t->SetDataID(m_dataId);
    }
}

void NavigationTask::sendCollectRequest(const NavigationEvent& event) {
    // Sends nothing when fewer than three values came; extra ones are ignored.
    if (event._EventParamList.size() < 3) return;
    pk::U2GS_CollectRequest ask;
    ask.objectActorId = event.param(0);
    ask.objectDataId = static_cast<int32_t>(event.param(1));
    ask.collectParam = static_cast<int32_t>(event.param(2));
    ask.Send();
}
