/*
 * Lets an action report to its host task and request its next state. Requests only fill the
 * TransitionParam; the task performs the switch later in its own Update.
 */
#include "BaseModule/Navigation/NavigationAction.h"

#include "BaseModule/Navigation/ActorTarget.h"
#include "BaseModule/Navigation/NavigationTask.h"

void NavigationAction::ActionDoneCallBack() {
    if (!mHostManager) return;
    NavigationEvent event(NavigationEventType_ActionDone);
    event.add(m_kind);
    mHostManager->ProcessEvent(event);
}

long long NavigationAction::taskActorTargetID() const {
    if (!mHostManager) return 0;
    auto* target = dynamic_cast<ActorTarget*>(mHostManager->GetTarget());
    return target ? target->GetActorID() : 0;
}

bool NavigationAction::requestIfHas(TransitionParam& param, eNavigationAction kind) const {
    if (!mHostManager || !mHostManager->CheckFSMCanTransitionTo(kind)) return false;
    param.request(kind);
    return true;
}

// Order is priority: with FindTarget listed before RoutingTarget, a task having both gets
// FindTarget.
bool NavigationAction::requestFirstOf(TransitionParam& param,
                                      std::initializer_list<eNavigationAction> kinds) const {
    for (eNavigationAction k : kinds)
        if (requestIfHas(param, k)) return true;
    return false;
}
