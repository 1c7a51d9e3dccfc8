#include "BaseModule/Navigation/NavigationTask.h"

#include <cassert>

#include "BaseModule/Navigation/ActorTarget.h"
#include "BaseModule/Navigation/NavigationAction.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "BaseModule/Navigation/PositionTarget.h"
#include "protocol/task.h"

NavigationTask::~NavigationTask() {
    delete m_target;
}

void NavigationTask::Initialize() {
    for (auto& [kind, action] : m_transitions) {
        action->SetNavigationTask(this);
        action->Initialize();
    }
}

void NavigationTask::BeginTask() {
    auto it = m_transitions.find(m_start);
    if (it != m_transitions.end()) {
        m_current = it->second;
        m_current->SetNavigationTask(this);
        m_current->Enter();
        m_current->PreUpdateVPtr();
    }
    m_state = NavigationTaskState_Running;
}

void NavigationTask::Update(float dt) {
    TransitionParam param;
    if (m_current) {
        m_current->PreUpdateVPtr();
        m_current->CheckTransition(param);
    }
    if (param.wanted) {
        if (m_current) m_current->Exit();
        auto it = m_transitions.find(param.next);
        m_current = it != m_transitions.end() ? it->second : nullptr;
        if (m_current) {
            m_current->SetNavigationTask(this);
            m_current->Enter();
            m_current->PreUpdateVPtr();
        } else {
            m_state = NavigationTaskState_NoAction;
        }
    }
    if (m_current) m_current->Update(dt);
}

void NavigationTask::EndTask() {
    if (m_current) m_current->Exit();
    m_state = NavigationTaskState_Ended;
}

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
        if (skillId) t->SetSkillID(skillId);
        t->SetActorType(m_actorType);
        t->SetDataID(m_dataId);
    }
}

void NavigationTask::sendCollectRequest(const NavigationEvent& event) {
    if (event._EventParamList.size() < 3) return;
    pk::U2GS_CollectRequest ask;
    ask.objectActorId = event.param(0);
    ask.objectDataId = static_cast<int32_t>(event.param(1));
    ask.collectParam = static_cast<int32_t>(event.param(2));
    ask.Send();
}
