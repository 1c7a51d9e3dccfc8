/*
 * Brings the hero within reach of an actor, then asks for the state that deals with it. Enter
 * starts the route and fixes the reach, Update notes in m_moved that the target has moved, and
 * CheckTransition consumes that flag by routing again. The target is looked up again by id before
 * decisions, as the actor may have gone since the last call.
 */
#include "BaseModule/Navigation/RoutingTargetAction.h"

#include <cassert>

#include "BaseModule/Combat/CombatModule.h"
#include "BaseModule/Navigation/ActorTarget.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "common/SkillCfg.h"
#include "game/Actor/Hero.h"
#include "game/Actor/MotionModule.h"
#include "game/Map/Routing.h"

namespace {
// One watch for every run: a new walk may get its first check early.
float g_watchTimer = 0.f;
}  // namespace

void RoutingTargetAction::Enter() {
    assert(mHostManager && "mHostManager");
    m_target = nav::findActor(GetTargetID());
    m_hero = nav::hero();
    m_moved = false;
    // Without a target no route starts, and m_distance keeps its former value; CheckTransition
    // then handles the loss.
    if (!m_target) return;
    m_lastPos = m_target->getPosition();
    CRouting::instance()->runNavigation(0, m_lastPos);
    m_distance = approachDistance(m_target);
}

// Picks the reach by target kind first and by skill second; a target that is no ActorTarget gets
// the near distance too.
int RoutingTargetAction::approachDistance(Actor* target) const {
    auto* t = mHostManager ? dynamic_cast<ActorTarget*>(mHostManager->GetTarget()) : nullptr;
    const int kind = target->getActorType();
    if (!t || kind == ACTORTYPE_COLLECTION || kind == ACTORTYPE_WAR_FLAG || kind == ACTORTYPE_NPC ||
        kind == ACTORTYPE_PLANT)
        return kNearDistance;
    int skill = t->GetSkillID();
    CHero* hero = nav::hero();
    if (hero && hero->isCombatAttack(skill)) {
        // A combat attack is a sequence of skills, so the reach must be that of the next hit:
        // while a skill with Hit_Number 2 runs, step becomes 3. Outside an attack the sequence
        // starts at 1.
        int step = 1;
        if (hero->getState() == CharactorState_Attack)
            if (CombatData* running = CombatModule::instance()->GetCombatData(hero->getCurCombatID())) {
                const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(running->skillId);
                step = row ? row->Hit_Number + 1 : 1;
            }
        const Skill* next = hero->getHeroSkillByCombatSequence(step);
        skill = next ? next->id : 0;
    }
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(skill);
    // A missing skill row, as for id 0 when the sequence has no next skill, also ends here.
    if (!row || row->SkillUseTargetType == 1 || row->SkillUseTargetType == 3 || row->SkillUseTargetType == 6)
        return kSelfSkillDistance;
    return row->Ranger;
}

void RoutingTargetAction::PreUpdateVPtr() {
    m_target = nav::findActor(GetTargetID());
}

void RoutingTargetAction::Update(float dt) {
    g_watchTimer += dt;
    if (g_watchTimer <= kWatchSeconds) return;
    g_watchTimer = 0.f;
    // A move not yet consumed by CheckTransition keeps its recorded position.
    if (m_moved) return;
    Actor* target = nav::findActor(GetTargetID());
    if (!target) return;
    const eng::Point p = target->getPosition();
    if (p.x != m_lastPos.x || p.y != m_lastPos.y) {
        m_moved = true;
        m_lastPos = p;
    }
}

void RoutingTargetAction::stopHero() {
    if (m_hero)
        if (RoutingModule* r = m_hero->GetRoutingModule()) r->ClientStopMove();
}

void RoutingTargetAction::Exit() {
    stopHero();
}

bool RoutingTargetAction::IsTargetInDistance() {
    // A skill row may give a reach of 0, which would demand the very same point; 32 takes its
    // place.
    if (m_distance < 1) m_distance = kNearDistance;
    Actor* hero = nav::hero();
    if (!m_target || !hero) return false;
    // The square is taken in 64 bits so that a large reach can't overflow an int.
    const long long d = static_cast<long long>(m_distance) * m_distance;
    return nav::distSq(hero->getPosition(), m_target->getPosition()) <= static_cast<float>(d);
}

void RoutingTargetAction::CheckTransition(TransitionParam& param) {
    if (!mHostManager) return;
    m_target = nav::findActor(GetTargetID());
    // The hunting area comes before the target tests, so leaving it ends the chase even when the
    // target is alive and close.
    if (OutOfRange()) {
        requestIfHas(param, eNavigationAction_RoutingPosition);
        return;
    }
    if (!m_target) {
        if (!requestIfHas(param, eNavigationAction_FindTarget)) {
            NavigationEvent lost(NavigationEventType_TargetLost);
            mHostManager->ProcessEvent(lost);
        }
        return;
    }
    if (m_target->isDead()) {
        requestIfHas(param, eNavigationAction_FindTarget);
        return;
    }
    // The new route takes this whole check; the distance is tested at the next one.
    if (m_moved) {
        CRouting::instance()->runNavigation(0, m_lastPos);
        m_moved = false;
        return;
    }
    if (!IsTargetInDistance()) {
        CHero* hero = nav::hero();
        // The hero has stopped short of the target, so the state asks for itself again.
        if (hero && !hero->getIsRouting()) requestIfHas(param, eNavigationAction_RoutingTarget);
        return;
    }
    // The hero must stand still before the next state is requested, or the old route would carry
    // him on.
    stopHero();
    requestFirstOf(param, {eNavigationAction_Fighting, eNavigationAction_Dialog, eNavigationAction_Collect,
                           eNavigationAction_HangUpFight, eNavigationAction_Plant});
}

bool RoutingTargetAction::OutOfRange() const {
    return nav::outOfHuntingArea();
}
