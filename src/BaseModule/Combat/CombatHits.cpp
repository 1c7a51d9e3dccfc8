// The hits, the server's results and the deaths of the combat records.

#include <cstdio>

#include "BaseModule/Combat/CombatEvents.h"
#include "BaseModule/Combat/CombatModule.h"
#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Navigation/FixFightTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Target/TargetState.h"
#include "common/Session/SceneCommands.h"
#include "common/Session/Session.h"
#include "common/SkillCfg.h"
#include "common/base/Log.h"
#include "common/base/Util.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Markers.h"
#include "game/Actor/Monster.h"
#include "game/Duel/DuelSides.h"
#include "game/HangUp/HangUpState.h"
#include "graphics/ScreenShake.h"

namespace {

const SkillInfo* skillRow(int id) {
    return SkillCfg::instance()->getSkillCfgData(id);
}

Charactor* asCharactor(Actor* a) {
    return a && (a->getType() & ActorClass_Charactor) ? static_cast<Charactor*>(a) : nullptr;
}

// Tells whether an attack's damage is shown in portions over the hits of the skill, in the font of
// its damage type. It holds for the hero and players anywhere, and for every attacker on maps 44
// and 888. The attacker must not be null.
bool splitsHits(Actor* attacker) {
    const ACTORTYPE t = attacker->getActorType();
    const int map = world::mapId();
    return t == ACTORTYPE_HERO || t == ACTORTYPE_PLAYER || map == 44 || map == 888;
}

}  // namespace

// Decides the minus sign: yes for the hero and for the actor whose id one of the two duel states
// returns. An id of 0 is ruled out first, since a duel state that returns 0 would match it.
bool CombatModule::losesLife(Actor* target) {
    if (!target) return false;
    if (target->getActorType() == ACTORTYPE_HERO) return true;
    const long long id = target->getActorID();
    return id != 0 &&
           (CoolieFightState::get().GetAttactID() == id || LadderDuelState::get().GetAttactID() == id);
}

// Works out the number one hit shows, from the total damage and the sum the attacker has stored.
// Until the hit count reaches hit_times, CalculateMac gives the portion; from then on it is the
// rest: with 100 damage and 70 stored, the last is 30. targets must be at least 1, as it is a
// divisor.
int CombatModule::splitDamage(Actor* attacker, const SkillInfo* skill, int damage, int targets, bool wave) {
    Charactor* c = asCharactor(attacker);
    const int hits = c ? c->getSkillMac() : 0;
    int sum = c ? c->getAttackSum() : 0;
    int portion = 0;
    if (hits < skill->hit_times) {
        CCalculate::CalculateMac(damage, skill->hit_times, portion);
        if (wave && portion < 1) portion = 1;
        // With wave set the method is called once per target, so each call adds its share: a
        // portion of 30 over 3 targets adds 10 three times. The division drops fractions, and 1
        // over 3 adds 0.
        sum += wave ? portion / targets : portion;
        if (c) c->setAttackSum(sum);
    } else {
        portion = damage - sum;
        if (wave && portion < 1) portion = 1;
    }
    if (wave) CCalculate::CalculateWave(portion, 3);
    return portion;
}

// Emits one heroHit per call, whatever the number of targets. The server's result must have
// arrived first, so a hit that lands before its result is not counted.
void CombatModule::hitCounter(CombatData* record, Actor* attacker) {
    if (record->mode != SkillMode_Manual || !(record->flags & CombatData::kResultArrived) ||
        record->targets.empty() || !attacker || attacker->getActorType() != ACTORTYPE_HERO)
        return;
    combatEvents().heroHit.emit();
}

void CombatModule::HandleAttackSuccess(int combatId, const eng::Point& eventPoint) {
    CombatData* record = GetCombatData(combatId);
    if (!record) return;
    const SkillInfo* skill = skillRow(record->skillId);
    if (!skill) return;
    Actor* attacker = world::findActor(record->attackerId);
    playSkillSound(attacker, skill->Attack_Succeed);
    // Skills with a FlyType of 0 land at once through HandleHitSuccess, which does its own
    // counting and flagging, hence the return. Others launch one effect per target here, and the
    // numbers wait until a landing is handled.
    if (skill->FlyType == 0) {
        HandleHitSuccess(combatId);
        return;
    }
    for (auto& [id, info] : record->targets)
        PlayFlyEffect(attacker, world::findActor(id), skill, combatId, eventPoint);
    hitCounter(record, attacker);
    // Keeps Update from forcing the hits on time-out while the effects are in the air.
    record->flags |= CombatData::kHitsHandled;
}

void CombatModule::HandleHitSuccess(int combatId) {
    CombatData* record = GetCombatData(combatId);
    if (!record) return;
    for (auto& [id, info] : record->targets) HandleEachHitSuccess(combatId, record, world::findActor(id));
    Actor* attacker = world::findActor(record->attackerId);
    hitCounter(record, attacker);
    Actor* main = world::findActor(record->mainTargetId);
    // One landing in four can shake. The vector runs from attacker to main target: from (100, 50)
    // to (160, 50) it is (60, 0), and directional shakes follow it.
    if (attacker && main && rand() % 4 == 0) {
        const bool heroAttacks = attacker->getActorType() == ACTORTYPE_HERO;
        const eng::Point along(main->getPosition().x - attacker->getPosition().x,
                               main->getPosition().y - attacker->getPosition().y);
        if (heroAttacks && (record->flags & CombatData::kResultArrived) && !record->targets.empty() &&
            record->targets.begin()->second->critical) {
            CShake::instance().StartShake(eShake_Direction, along);
            // Zeroing the kind keeps the record's own shake from starting on top of the critical
            // one.
            record->shakeKind = 0;
        }
        if (record->shakeKind != 0 && heroAttacks)
            CShake::instance().StartShake(static_cast<eShakeType>(record->shakeKind),
                                          record->shakeKind == 1 ? along : eng::Point(0, 0));
    }
    record->flags |= CombatData::kHitsHandled;
}

// Shows the number if the server's result is already stored; otherwise it just marks the target as
// landed, and HandleHitResult shows the number when the result comes. So hit and result may arrive
// in either order.
void CombatModule::HandleEachHitSuccess(int combatId, CombatData* record, Actor* target) {
    if (!target || !record) return;
    Actor* attacker = world::findActor(record->attackerId);
    if (!attacker) return;
    const SkillInfo* skill = skillRow(record->skillId);
    if (skill) PlayHitEffect(attacker, target, skill);
    TargetInfo* info = record->target(target->getActorID());
    if (!info) return;
    if ((info->flags & TargetInfo::kResult) && info->damage != 0 && !info->font.empty()) {
        std::string font = info->font;
        int shown = info->damage;
        bool minus = losesLife(target);
        const int n = record->targets.empty() ? 1 : static_cast<int>(record->targets.size());
        if (skill && splitsHits(attacker)) {
            font = damageFont(skill->DamageType);
            shown = splitDamage(attacker, skill, info->damage, n, true);
        } else if (skill && attacker->getActorType() == ACTORTYPE_PET) {
            font = "Font/8.fnt";
            Charactor* c = asCharactor(attacker);
            const bool last = c && c->getSkillMac() >= skill->hit_times;
            shown = splitDamage(attacker, skill, info->damage, n, true);
            if (last) {
                const long long ladder = LadderDuelState::get().GetAttactID();
                minus = target->getActorType() == ACTORTYPE_HERO ||
                        (ladder != 0 && target->getActorID() == ladder);
            }
        } else {
            minus = true;
        }
        char text[24];
        std::snprintf(text, sizeof text, minus ? "-%d" : "%d", shown);
        PlayUIDamageNumber(info->sequence, attacker, target, text, font.c_str(), info->hp, info->maxHp,
                           info->critical);
    }
    // A death that HandleDeathResult put off is played now, with the record's attacker as the
    // killer. The flag is tested before it is set below, so a second landing does not play it
    // again.
    if (info->deathPending && !(info->flags & TargetInfo::kLanded))
        PlayDeathEffect(combatId, attacker, target);
    info->flags |= TargetInfo::kLanded;
}

// Takes the server's result for one target. If the hit has landed, the number is shown now;
// otherwise the values are stored for HandleEachHitSuccess. A null attacker is looked up from the
// record, and a null font becomes an empty one because it is stored in a string.
void CombatModule::HandleHitResult(int sequence, int combatId, Actor* attacker, Actor* target, int damage,
                                   const char* font, int hp, int maxHp, int critical) {
    if (!target) return;
    if (damage < 0) {
        Log::GetInstance()->info_out("combat: negative damage %d on %lld shown as 0", damage,
                                     target->getActorID());
        damage = 0;
    }
    if (!font) font = "";
    CombatData* record = GetCombatData(combatId);
    // With no record, as after Update has dropped it, there is no skill to split the damage by, so
    // the full amount is shown; 0 is shown as 1.
    if (!record) {
        const int map = world::mapId();
        const bool minus = target->getActorType() == ACTORTYPE_HERO || map == 44 || map == 888;
        char text[24];
        std::snprintf(text, sizeof text, minus ? "-%d" : "%d", damage > 0 ? damage : 1);
        PlaySpecialDamageNumber(sequence, target, text, font, hp, maxHp, critical);
        return;
    }
    if (!attacker) attacker = world::findActor(record->attackerId);
    const SkillInfo* skill = skillRow(record->skillId);
    TargetInfo* info = record->target(target->getActorID());
    if (!info) {
        info = new TargetInfo();
        info->actorId = target->getActorID();
        // A target the attack did not list has no landing to wait for, so it starts as landed and
        // its number shows at once. The record owns the entry and frees it.
        info->flags = TargetInfo::kLanded;
        record->targets[info->actorId] = info;
    }
    if (info->flags & TargetInfo::kLanded) {
        if (record->area == 1 && skill) PlayHitEffect(attacker, target, skill);
        if (attacker) {
            char text[24];
            if (skill && splitsHits(attacker)) {
                const int shown = splitDamage(attacker, skill, damage, 1, false);
                std::snprintf(text, sizeof text, losesLife(target) ? "-%d" : "%d", shown);
                PlayUIDamageNumber(sequence, attacker, target, text, damageFont(skill->DamageType).c_str(),
                                   hp, maxHp, critical);
            } else {
                std::snprintf(text, sizeof text, "-%d", damage);
                PlayUIDamageNumber(sequence, attacker, target, text, font, hp, maxHp, critical);
            }
        }
    }
    info->hp = hp;
    info->maxHp = maxHp;
    info->sequence = sequence;
    info->damage = damage;
    info->font = font;
    info->critical = critical != 0;
    info->flags |= TargetInfo::kResult;
    record->flags |= CombatData::kResultArrived;
    heroHitReactions(attacker, target);
}

// Chooses the hero's answer to a hit. During automatic play a player who attacks is added to the
// targets and nothing else changes. Otherwise an idle or sitting hero turns to fight, unless the
// fanJi flag is set and tasks remain; then the attacker just joins the targets.
void CombatModule::heroHitReactions(Actor* attacker, Actor* target) {
    auto* hero = dynamic_cast<CHero*>(world::hero());
    // A hit the hero took from its own attack (a server may report one under the hero's combat
    // id) is no attacker to turn to: fighting back at itself would drop the fight it is in.
    if (!hero || target != hero || !attacker || attacker == hero) return;
    HangUpState& hangUp = HangUpState::get();
    const bool running = hangUp.getGuaji();
    const bool fanJi = hangUp.getFanJi();
    const long long attackerId = attacker->getActorID();
    TargetState& aim = TargetState::get();
    if ((running || hero->getTianTiFight()) && attacker->getActorType() == ACTORTYPE_PLAYER)
        aim.addTarget(attackerId);
    if (running) return;
    NavigationModule* nav = NavigationModule::current();
    const int state = hero->getState();
    if ((!fanJi || !nav || nav->TaskListEmpty()) &&
        (state == CharactorState_Idle || state == CharactorState_Sit)) {
        // Old navigation is cancelled before the fight task is added, so the cancelling cannot
        // reach the new task. The targets are cleared before the attacker is added, which leaves
        // the attacker as the sole candidate for getTarget.
        if (nav) nav->CancelNavigation();
        hangUp.setFanJi(true);
        aim.clearTarget();
        aim.addTarget(attackerId);
        if (nav) {
            auto* fight = new FixFightTask(nav);
            fight->SetTargetID(aim.getTarget());
            nav->AddTask(fight);
        }
        return;
    }
    if (fanJi) aim.addTarget(attackerId);
}

// Turns the user to the target, plays the attack animation and sends a flying effect. If the
// combat id is new it also makes the record that HandleItemHitResult needs; an existing record is
// left as it is.
void CombatModule::HandleItemHitSuccess(Actor* attacker, Actor* target, int skillId, int combatId) {
    Charactor* c = asCharactor(attacker);
    if (!c || !target) return;
    const SkillInfo* skill = skillRow(skillId);
    if (!skill) {
        Log::GetInstance()->info_out("combat: item skill %d is not in the skill table", skillId);
        return;
    }
    int dir = c->getDir();
    SET_DIR_BY_TWOPOINT(c->getPosition(), target->getPosition(), dir);
    c->setDir(dir);
    const float t = c->getStateAnimTime(CharactorState_Attack, skill->attackAnim);
    c->GetStateMachine()->setStateForce(CharactorState_Attack, skill->attackAnim,
                                        t > 0.f ? t : kFallbackAttackSeconds, CharactorState_Idle, dir, 0);
    if (!GetCombatData(combatId)) {
        auto* record = new CombatData();
        record->skillId = skillId;
        Actor* hero = world::hero();
        record->attackerId = hero ? hero->getActorID() : 0;
        // The record's one target is the current target; without one, the item's target.
        const long long current = TargetState::get().getTargetID();
        auto* info = new TargetInfo();
        info->actorId = current ? current : target->getActorID();
        info->flags = TargetInfo::kLanded;
        record->targets[info->actorId] = info;
        record->mode = 1;
        record->flags |= CombatData::kHitsHandled;
        getCombatList()[combatId] = record;
    }
    if (target->GetSFXModule()) {
        const eng::Point start(c->getPosition().x, c->getPosition().y + 15.f);
        if (FlySkillEffect* fly =
                FlySkillEffect::node(skill, c->getActorID(), target->getActorID(), combatId, start, 500.f))
            if (ActorManager* registry = ActorManager::current()) registry->AddActor(fly);
    }
    if (skill->Hit_Sound != 0) playSkillSound(attacker, skill->Hit_Sound);
}

// Stores the values for a later landing. Unlike HandleHitResult it shows no number and starts no
// reaction of the hero, and a new entry is not marked landed, so a death that comes before the
// landing can be put off.
void CombatModule::HandleItemHitResult(Actor*, Actor* target, int damage, const char* font, int combatId,
                                       int hp, int maxHp, int critical) {
    CombatData* record = GetCombatData(combatId);
    if (!target || !record) return;
    TargetInfo* info = record->target(target->getActorID());
    if (!info) {
        info = new TargetInfo();
        info->actorId = target->getActorID();
        record->targets[info->actorId] = info;
    }
    info->hp = hp;
    info->maxHp = maxHp;
    info->damage = damage < 0 ? 0 : damage;
    info->font = font ? font : "";
    info->critical = critical != 0;
    info->flags |= TargetInfo::kResult;
    record->flags |= CombatData::kResultArrived;
}

// The hero and pets die as soon as the server says so, even if the hit that killed them has not
// landed.
bool CombatModule::IsDeathProcessImmediately(Charactor* c) {
    return c && (c->getActorType() == ACTORTYPE_PET || c->getActorType() == ACTORTYPE_HERO);
}

// Plays the death now, or leaves it pending while the record waits for the hit to land on this
// target, so that it does not fall before the blow is seen. For monster types 2, 3 and 4 the scene
// slows at once in both cases.
void CombatModule::HandleDeathResult(int combatId, Charactor* killer, Charactor* dead) {
    if (!dead) return;
    if (dead->getActorType() == ACTORTYPE_HERO && killer) {
        static_cast<CHero*>(dead)->setKiller(killer);
    } else if (auto* monster = dynamic_cast<CMonster*>(dead);
               monster && dead->getActorType() == ACTORTYPE_MONSTER) {
        const int kind = monster->getMonsterType();
        if (kind == 2 || kind == 3 || kind == 4) {
            if (SceneCommands* scene = Session::get().scene()) scene->slowScene(2.f);
        }
    }
    if (CombatData* record = GetCombatData(combatId)) {
        TargetInfo* info = record->target(dead->getActorID());
        if (info && !(info->flags & TargetInfo::kLanded) && !IsDeathProcessImmediately(dead)) {
            info->deathPending = true;
            return;
        }
    }
    PlayDeathEffect(combatId, killer, dead);
}

// Both the immediate and the postponed death end here. For the hero, the skill filter is finished
// and the panels are told before the state changes.
void CombatModule::PlayDeathEffect(int combatId, Actor* killer, Actor* dead) {
    if (!dead) return;
    if (dead->getActorType() == ACTORTYPE_HERO) {
        SkillFilterModule::instance().FilterFinish();
        combatEvents().heroDeathShown.emit();
    }
    Charactor* c = asCharactor(dead);
    if (!c) return;
    c->onDead();
    if (auto* monster = dynamic_cast<CMonster*>(c); monster && c->getType() == ActorClass_Monster && killer)
        monster->setHostAtkObjID(killer->getActorID());
    // The hero is given no Vanish state to follow. Others vanish after at least one second: an
    // animation time of 0.4 becomes 1, one of 2.5 stays.
    if (c->getActorType() == ACTORTYPE_HERO) {
        c->GetStateMachine()->setStatePromptly(CharactorState_Dead, combatId, 0, 0, 0, 0);
    } else {
        float t = c->getStateAnimTime(CharactorState_Dead, 0);
        if (t < 1.f) t = 1.f;
        c->GetStateMachine()->setStatePromptly(CharactorState_Dead, combatId, t, CharactorState_Vanish, 0, 0);
    }
}
