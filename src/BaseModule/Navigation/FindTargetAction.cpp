/*
 * Picks an actor on entry and stores its id in the task's target; the transition check then turns
 * that id into a walk, a fight, a talk or a gathering. For an attackable candidate the id passes
 * through the shared TargetState, so the aim and the navigation target are updated together. When
 * no id is set, the action reports the hero's position at intervals and asks for itself again, or
 * walks back if the hero is outside the hunting area.
 */
#include "BaseModule/Navigation/FindTargetAction.h"

#include <cassert>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "BaseModule/Navigation/ActorTarget.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "BaseModule/Target/TargetState.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/MotionModule.h"
#include "game/HangUp/HangUpState.h"
#include "protocol/player.h"

void FindTargetAction::Enter() {
    assert(mHostManager && "mHostManager");
    m_hero = nav::hero();
    if (!mHostManager || !m_hero) return;
    auto* target = dynamic_cast<ActorTarget*>(mHostManager->GetTarget());
    if (!target) return;
    TargetState& aim = TargetState::get();
    const int dataId = target->GetDataID();
    const int type = mHostManager->GetNavigationTaskType();
    const bool hangUpTask =
        type == NavigationTaskType_HangUpMonster || type == NavigationTaskType_HangUpInCopyRout;
    const bool ladder = m_hero->getTianTiFight();
    Actor* candidate = nullptr;
    // Automatic play prefers players and falls back to monsters only when no player passes the
    // filters. With neither automatic play running nor a ladder fight, even a hang-up task takes
    // one of the branches below.
    if (hangUpTask && (nav::hangUpRunning() || ladder)) {
        candidate = findTargetByActorType(ACTORTYPE_PLAYER, dataId);
        if (!candidate) candidate = findTargetByActorType(ACTORTYPE_MONSTER, dataId);
    } else if (HangUpState::get().getFanJi()) {
        // Here the aim already held by TargetState is followed, and no search by kind is made; an
        // id of 0 means no candidate.
        const long long id = aim.getTarget();
        candidate = id ? findTargetByActorID(id) : nullptr;
    } else {
        candidate = findTargetByActorType(target->GetActorType(), dataId);
    }
    // The target keeps whatever id it had when nothing is found, and CheckTransition decides by
    // that id.
    if (!candidate) return;
    if (m_hero->canAttackTarget(candidate)) {
        const bool player = candidate->getActorType() == ACTORTYPE_PLAYER;
        if ((player && nav::hangUpRunning()) || ladder) {
            aim.addCurrentTarget(candidate->getActorID());
        } else {
            aim.addTarget(candidate->getActorID());
        }
        aim.SetCurTargetID(target->GetActorID());
        target->SetActorID(aim.getTarget());
    } else {
        // An actor that can't be attacked, such as one to talk to, skips the aim list and is
        // stored directly.
        target->SetActorID(candidate->getActorID());
        aim.SetCurTargetID(candidate->getActorID());
    }
}

void FindTargetAction::Update(float dt) {
    if (m_reportTimer > 0.f) m_reportTimer -= dt;
}

void FindTargetAction::CheckTransition(TransitionParam& param) {
    if (!mHostManager) return;
    NavigationTarget* base = mHostManager->GetTarget();
    if (!base) return;
    if (base->GetTargetType() == NavigationTargetType_Position) {
        requestIfHas(param, eNavigationAction_RoutingPosition);
        return;
    }
    auto* target = dynamic_cast<ActorTarget*>(base);
    if (!target || !m_hero) return;
    // No transition is requested while the hero is still moving, so an actor target is acted on
    // only after the walk has stopped.
    if (RoutingModule* r = m_hero->GetRoutingModule(); r && r->IsInMovingState()) return;
    if (target->GetActorID()) {
        if (OutOfRange()) {
            requestIfHas(param, eNavigationAction_RoutingTarget);
            return;
        }
        // One action serves several kinds of task: the follow-up depends on which of these the
        // task has registered, with walking to the target as the fallback.
        if (!requestFirstOf(param, {eNavigationAction_Fighting, eNavigationAction_Dialog,
                                    eNavigationAction_Collect, eNavigationAction_HangUpFight}))
            requestIfHas(param, eNavigationAction_RoutingTarget);
        return;
    }
    const int kind = target->GetActorType();
    if (m_reportTimer <= 0.f &&
        (kind == ACTORTYPE_NPC || kind == ACTORTYPE_COLLECTION || kind == ACTORTYPE_MONSTER)) {
        // The server sends the actors around a standing hero again.
        pk::PlayerMoveTo report;
        report.x = static_cast<int16_t>(m_hero->getPositionX());
        report.y = static_cast<int16_t>(m_hero->getPositionY());
        report.Send();
        // Enter leaves this timer alone, so entering the action again does not bring the next
        // report forward; the initial 0 lets the first one go out at once.
        m_reportTimer = kReportSeconds;
    }
    if (OutOfRange()) {
        requestIfHas(param, eNavigationAction_RoutingTarget);
        return;
    }
    if (MotionManager* motion = m_hero->GetMotionManager()) motion->StopMotion();
    // The search itself runs in Enter, so the action requests itself when there is still no id.
    requestIfHas(param, eNavigationAction_FindTarget);
}

Actor* FindTargetAction::findTargetByActorType(int actorType, int dataId) {
    ActorManager* registry = ActorManager::current();
    CHero* hero = m_hero ? m_hero : nav::hero();
    if (!registry || !hero) return nullptr;
    std::vector<Actor*> actors;
    // A data id of 0 matches every actor of the kind.
    if (dataId == 0)
        registry->getActors(actorType, actors);
    else
        registry->getActors(actorType, dataId, actors);
    // Gatherable objects return before the distance and area filters below; a random pick replaces
    // the nearest one.
    if (actorType == ACTORTYPE_COLLECTION)
        return actors.empty() ? nullptr : actors[static_cast<size_t>(lrand48()) % actors.size()];

    const bool hangUpTask =
        mHostManager && mHostManager->GetNavigationTaskType() == NavigationTaskType_HangUpMonster;
    const bool ladder = hero->getTianTiFight();
    const bool running = nav::hangUpRunning();
    // Outside automatic play the value 2 matches neither area test below, so candidates are not
    // limited by distance.
    const int range = running ? nav::hangUpRange() : 2;
    const eng::Point start = running ? nav::hangUpStartPos() : eng::Point(0, 0);
    const int radius = nav::huntingRadius(hero->getCamp());
    const eng::Point from = hero->getPosition();
    Actor* best = nullptr;
    int bestDistance = 0;
    for (Actor* a : actors) {
        if (a->isDead()) continue;
        if (hangUpTask && !hero->canAttackTarget(a)) continue;
        // Players under protection are passed over, except in a ladder fight.
        if (a->getActorType() == ACTORTYPE_PLAYER && !ladder)
            if (auto* p = dynamic_cast<CPlayer*>(a); p && p->InPkProcted()) continue;
        // Range 0 keeps candidates within the camp's radius of the start position, measured from
        // there and not from the hero; a radius of 0 turns the limit off.
        if (range == 0 && radius > 0 && nav::distSq(a->getPosition(), start) > float(radius) * float(radius))
            continue;
        // Squared distances are compared: 240100 is 490 x 490, so an actor 489 away from the start
        // stays and one at 490 is dropped.
        if (range == 1 && nav::distSq(a->getPosition(), start) >= 240100.f) continue;
        const int d = nav::wholeDistance(from, a->getPosition());
        if (!best || bestDistance == 0 || d < bestDistance) {
            best = a;
            bestDistance = d;
        }
    }
    return best;
}

Actor* FindTargetAction::findTargetByActorID(long long id) {
    return nav::findActor(id);
}

Actor* FindTargetAction::findTargetFromMonstorAndPlayer(int dataId) {
    Actor* monster = findTargetByActorType(ACTORTYPE_MONSTER, dataId);
    Actor* player = findTargetByActorType(ACTORTYPE_PLAYER, dataId);
    if (monster && player) {
        // A hero surely exists here, since both searches return null without one. On equal
        // distances the monster wins.
        const eng::Point from = (m_hero ? m_hero : nav::hero())->getPosition();
        return nav::wholeDistance(from, player->getPosition()) <
                       nav::wholeDistance(from, monster->getPosition())
                   ? player
                   : monster;
    }
    return monster ? monster : player;
}

bool FindTargetAction::OutOfRange() const {
    return nav::outOfHuntingArea();
}
