/*
 * Routes the hero to one fixed destination and asks for the next state on arrival. Enter picks the
 * destination and stores it in m_mapId and m_dest, and the later arrival tests read that copy, not
 * the task's target. Exit stops the walk through the hero pointer that Enter saved.
 */
#include "BaseModule/Navigation/RoutingPositionAction.h"

#include <cassert>

#include "BaseModule/Navigation/NavigationTask.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "BaseModule/Navigation/PositionTarget.h"
#include "game/Actor/Hero.h"
#include "game/Actor/MotionModule.h"
#include "game/Map/Routing.h"

void RoutingPositionAction::Enter() {
    assert(mHostManager && "mHostManager");
    if (!mHostManager) return;
    // A running hang-up replaces the task's own target with its start point, except for the
    // HangUpInCopyRout task type.
    if (nav::hangUpRunning() &&
        mHostManager->GetNavigationTaskType() != NavigationTaskType_HangUpInCopyRout) {
        m_mapId = nav::hangUpStartMap();
        m_dest = nav::hangUpStartPos();
    } else {
        m_mapId = GetMapID();
        m_dest = GetTargetPosition();
    }
    m_hero = nav::hero();
    CRouting::instance()->runNavigation(m_mapId, m_dest);
}

void RoutingPositionAction::Exit() {
    if (m_hero)
        if (RoutingModule* r = m_hero->GetRoutingModule()) r->ClientStopMove();
}

void RoutingPositionAction::CheckTransition(TransitionParam& param) {
    // Back at the start point of automatic play the walk is also over for the task.
    if (OutOfRange()) requestIfHas(param, eNavigationAction_FindTarget);
    // The callback runs only on arrival and only when requestIfHas returned true.
    if (IsNearDstPos() && requestIfHas(param, eNavigationAction_FindTarget)) ActionDoneCallBack();
}

bool RoutingPositionAction::IsNearDstPos() const {
    Actor* hero = nav::hero();
    // Points on different maps can have equal coordinates, so the map must match first.
    if (!hero || m_mapId != nav::mapId()) return false;
    // The limit itself is outside: 31 pixels give 961 and count as arrived, 32 give 1024 and do
    // not.
    return nav::distSq(hero->getPosition(), m_dest) < kArrivedSq;
}

bool RoutingPositionAction::OutOfRange() const {
    if (!nav::hangUpRunning()) return false;
    if (nav::hangUpRange() == 2) return true;
    Actor* hero = nav::hero();
    // 250000 is 500 squared, so a hero 500 or more from the start point is still walking back.
    if (hero && nav::distSq(hero->getPosition(), nav::hangUpStartPos()) >= 250000.f) return false;
    return IsNearDstPos();
}

eng::Point RoutingPositionAction::GetTargetPosition() const {
    auto* t = mHostManager ? dynamic_cast<PositionTarget*>(mHostManager->GetTarget()) : nullptr;
    return t ? t->GetPosition() : eng::Point(0, 0);
}

int RoutingPositionAction::GetMapID() const {
    auto* t = mHostManager ? dynamic_cast<PositionTarget*>(mHostManager->GetTarget()) : nullptr;
    return t ? t->GetMapID() : 0;
}
