/*
 * Keeps one record per attack under its combat id and starts the attack's animation, effects and
 * sounds. HandleAttackStart builds the record for an attack begun on this client, chooses its
 * targets and sends the request; HandleSeverCombat builds it from the server's message. The hit,
 * result and death methods then look the record up by id. Update ages the records, forces hits
 * that are not handled in time and at last frees the records. The map owns its records and a
 * record owns its targets, so a pointer to either must not be kept across frames.
 */
#include "BaseModule/Combat/CombatModule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Target/TargetState.h"
#include "common/SkillCfg.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Monster.h"
#include "game/Duel/DuelSides.h"
#include "game/Settings/GameSettings.h"
#include "graphics/ScreenShake.h"
#include "graphics/SkillSFX.h"
#include "protocol/player.h"

namespace {

const SkillInfo* skillRow(int id) {
    return SkillCfg::instance()->getSkillCfgData(id);
}

float sq(float v) {
    return v * v;
}

float distSq(const eng::Point& a, const eng::Point& b) {
    return sq(a.x - b.x) + sq(a.y - b.y);
}

Charactor* asCharactor(Actor* a) {
    return a && (a->getType() & ActorClass_Charactor) ? static_cast<Charactor*>(a) : nullptr;
}

// Asks the hero, whoever the attacker is; with no hero nobody can be attacked.
bool heroMayAttack(Actor* target) {
    CHero* hero = currentHero();
    return hero && target && hero->canAttackTarget(target);
}

float attackSeconds(Charactor* c, int act) {
    const float t = c->getStateAnimTime(CharactorState_Attack, act);
    return t > 0.f ? t : CombatModule::kFallbackAttackSeconds;
}

}  // namespace

CombatData::~CombatData() {
    clearTargets();
}

void CombatData::clearTargets() {
    for (auto& [id, t] : targets) delete t;
    targets.clear();
}

TargetInfo* CombatData::target(long long id) {
    auto it = targets.find(id);
    return it == targets.end() ? nullptr : it->second;
}

CombatModule::CombatModule() {
    m_damageFonts = {{0, "Font/1.fnt"}, {1, "Font/2.fnt"}, {2, "Font/3.fnt"},
                     {3, "Font/4.fnt"}, {4, "Font/5.fnt"}, {5, "Font/1.fnt"}};
}

CombatModule::~CombatModule() {
    CleanAllCombatData();
}

// An unknown type returns the static empty string, since the result is a reference and needs an
// object that outlives the call.
const std::string& CombatModule::damageFont(int damageType) const {
    static const std::string none;
    auto it = m_damageFonts.find(damageType);
    return it == m_damageFonts.end() ? none : it->second;
}

// Collects whom the hero may attack within range, keyed by squared distance so that going through
// the map gives the nearest first. Two at exactly the same distance share a key, and the later one
// replaces the earlier.
void GetAllAttackableList(Charactor* attacker, const SkillInfo* skill, float range, int direction,
                          std::map<float, Charactor*>& out) {
    ActorManager* registry = ActorManager::current();
    if (!attacker || !skill || !registry) return;
    const eng::Point& from = attacker->getPosition();
    for (const auto& [id, a] : registry->GetMapActors()) {
        Charactor* c = asCharactor(a);
        if (!c || !c->isVisible() || !c->IsAbleToBeenAttack() || !heroMayAttack(c)) continue;
        const float dx = c->getPosition().x - from.x, dy = c->getPosition().y - from.y;
        const float d = dx * dx + dy * dy;
        // Squares are compared to save the root: with a range of 300, offsets of 180 and 240 give
        // 90000, which is just within it.
        if (d > range * range) continue;
        // A half-circle skill takes targets on the side it faces, the dividing line included.
        // Directions that are not listed leave inFront false and so find nobody.
        if (skill->Semicircle != 0) {
            bool inFront = false;
            switch (direction) {
                case 1:
                case 5:
                    inFront = dx <= 0;
                    break;
                case 2:
                case 6:
                    inFront = dx >= 0;
                    break;
                case 4:
                    inFront = dy >= 0;
                    break;
                case 8:
                case 9:
                case 10:
                    inFront = dy <= 0;
                    break;
                default:
                    break;
            }
            if (!inFront) continue;
        }
        out[d] = c;
    }
}

int CombatModule::GenerateNewCombatID() {
    CHero* hero = currentHero();
    return hero ? hero->getNewCombatID() : 0;
}

// Returns 0 for no shake. The roll runs from 1 to 100 and must be below ShakeRate: a rate of 30
// passes on 1 to 29.
int CombatModule::CheckShake(int skillId) {
    const SkillInfo* s = skillRow(skillId);
    if (!s || s->ShakeType == -1) return 0;
    return rand() % 100 + 1 < s->ShakeRate ? s->ShakeType : 0;
}

// The order of the tests matters: the hero and companions whose master is the hero are let through
// before the shield and the setting are looked at. After those, an effect is dropped if it has no
// skill and is not forced.
bool CombatModule::isIgnoreEffect(Actor* actor, const SkillInfo* skill, bool forced) {
    if (!actor || actor->getActorType() == ACTORTYPE_HERO) return false;
    if (actor->getActorType() == ACTORTYPE_PET) {
        long long master = 0;
        if (actor && actor->companionMaster(&master)) {
            Actor* hero = world::hero();
            if (hero && hero->getActorID() == master) return false;
        }
    }
    if (actor->isSheild()) return true;
    if (GameSettings::instance()->isSet(ShieldSet_SkillEffect)) return true;
    return !forced && !skill;
}

bool CombatModule::isIgnoreSoundEffect(Actor* actor) {
    return GameSettings::instance()->isSet(ShieldSet_SkillSound) && actor &&
           actor->getActorType() != ACTORTYPE_HERO;
}

// Numbers of 0 or less mean no sound; 12 plays Music/se12.spd.
void CombatModule::playSkillSound(Actor* actor, int number) {
    if (number <= 0 || isIgnoreSoundEffect(actor)) return;
    char path[40];
    std::snprintf(path, sizeof path, "Music/se%d.spd", number);
    eng::AudioEngine::getInstance()->playEffect(path);
}

CombatData* CombatModule::GetCombatData(int combatId) {
    auto it = m_combats.find(combatId);
    return it == m_combats.end() ? nullptr : it->second;
}

void CombatModule::deleteRecord(CombatMap::iterator it) {
    delete it->second;
    m_combats.erase(it);
}

void CombatModule::CleanAllCombatData() {
    for (auto& [id, record] : m_combats) delete record;
    m_combats.clear();
}

// Ends param1 short of the target on the line back to the attacker: from (0, 0) to (100, 0) with
// 20 it stops at (80, 0). Two at the same spot give a distance of 0, and the method leaves before
// dividing by it.
void CombatModule::dash(Charactor* attacker, const SkillInfo* skill, Actor* target) {
    const EffectData* row = SkillCfg::instance()->getSkillEffectDtatByType(skill->SkillID, 5);
    if (!row || !target || target == attacker || !attacker->GetSFXModule()) return;
    const eng::Point& a = attacker->getPosition();
    const eng::Point& t = target->getPosition();
    const float d = std::sqrt(distSq(a, t));
    if (!(d > 0.f)) return;
    const eng::Point to(t.x + (a.x - t.x) / d * row->param1, t.y + (a.y - t.y) / d * row->param1);
    auto* sprint = new SprintSFX();
    sprint->SetData(attacker, to);
    attacker->GetSFXModule()->AddSFX(sprint);
}

// Returns 1 when the attack has begun and 0 when it is refused. The refusals come before a combat
// id is drawn, so they leave no record and send no request.
int CombatModule::HandleAttackStart(Charactor* attacker, int skillId, int mode, Charactor* target,
                                    int direction) {
    if (!attacker) return 0;
    if ((mode & SkillMode_AutoTarget) && (!target || !target->IsAbleToBeenAttack())) return 0;
    if (!attacker->IsAbleToAttack(skillId)) return 0;
    StateMachine* machine = attacker->GetStateMachine();
    // A busy state machine refuses the attack unless the mode allows interrupting and the combat
    // state is not 2.
    if (!machine->canBeSet(CharactorState_Attack, 0) &&
        !((mode & SkillMode_Interrupt) && attacker->GetCharactorCombatState() != 2))
        return 0;
    const SkillInfo* skill = skillRow(skillId);
    if (!skill) return 0;
    const float reach = static_cast<float>(std::max(skill->Ranger, skill->SkillRange));
    // Distance is tested for a target the hero may attack; another, such as a friend, does not
    // stop the attack.
    const bool targetAttackable = target && heroMayAttack(target);
    if (targetAttackable && distSq(attacker->getPosition(), target->getPosition()) > reach * reach) return 0;

    const int combatId = GenerateNewCombatID();
    int dir = attacker->getDir();
    if (mode & SkillMode_AutoTarget)
        SET_DIR_BY_TWOPOINT(attacker->getPosition(), target->getPosition(), dir);
    else if (direction != 0)
        dir = direction;

    // An id can come back, as 0 does while there is no hero; the old record is freed before the
    // slot is taken.
    if (auto it = m_combats.find(combatId); it != m_combats.end()) deleteRecord(it);
    auto* record = new CombatData();
    record->attackerId = attacker->getActorID();
    record->skillId = skillId;
    record->shakeKind = CheckShake(skillId);
    record->mainTargetId = target ? target->getActorID() : 0;
    record->mode = mode;
    record->area = skill->SkillRange > 0 && skill->CreateAOE != 0 ? 1 : 0;
    m_combats[combatId] = record;

    // The chosen set is ordered by object identity, as the request lists it.
    std::set<Charactor*> chosen;
    if (targetAttackable) {
        chosen.insert(target);
    } else {
        // For these target types the hero itself is chosen when there is no target to attack.
        switch (skill->SkillUseTargetType) {
            case 1:
            case 2:
            case 3:
            case 6:
            case 7:
                if (auto* hero = currentHero()) chosen.insert(hero);
                break;
            default:
                break;
        }
    }
    // The target module's candidates come first, then whoever else is in reach.
    if (static_cast<int>(chosen.size()) < skill->MaxEffectCount) {
        // The set drops duplicates, so one already chosen does not use up a place. The count is
        // tested before each insertion, which stops the filling at MaxEffectCount.
        std::set<long long> ids;
        TargetState::get().getTargetList(ids);
        ActorManager* registry = ActorManager::current();
        for (long long id : ids) {
            if (static_cast<int>(chosen.size()) >= skill->MaxEffectCount || !registry) break;
            Charactor* c = asCharactor(registry->FindActor(id));
            if (!c || !c->isVisible() || !c->IsAbleToBeenAttack() || !heroMayAttack(c)) continue;
            if (distSq(attacker->getPosition(), c->getPosition()) <= reach * reach) chosen.insert(c);
        }
    }
    if (static_cast<int>(chosen.size()) < skill->MaxEffectCount) {
        // The map is ordered by distance, so the places left go to the nearest.
        std::map<float, Charactor*> around;
        GetAllAttackableList(attacker, skill, reach, dir, around);
        for (const auto& [d, c] : around) {
            if (static_cast<int>(chosen.size()) >= skill->MaxEffectCount) break;
            chosen.insert(c);
        }
    }
    pk::U2GS_UseSkillRequest req;
    req.skillId = skillId;
    req.combatId = combatId;
    for (Charactor* c : chosen) {
        auto* info = new TargetInfo();
        info->actorId = c->getActorID();
        record->targets[info->actorId] = info;
        req.targetIds.push_back(info->actorId);
    }
    Charactor* aim = target;
    if (!chosen.empty()) {
        aim = *chosen.begin();
        // The direction is worked out again for the character aimed at, and must be final here
        // because the request, the animation and the effects use it.
        SET_DIR_BY_TWOPOINT(attacker->getPosition(), aim->getPosition(), dir);
    }
    req.direction = dir;

    // The record is in the map and the id is on the attacker before the animation starts, so what
    // the attack sets off can find its targets by that id.
    attacker->setCurCombatID(combatId);
    attacker->setDir(dir);
    machine->setStateForce(CharactorState_Attack, skill->attackAnim,
                           attackSeconds(attacker, skill->attackAnim), CharactorState_Idle, dir, 0);
    req.Send();

    if (mode & SkillMode_Manual) ProcessAttackSupperSFX(attacker, skill, aim);
    PlayAttackSFX(attacker, dir, skill);
    if (aim)
        PlayAttackSuccessEffect(combatId, attacker, skill, aim);
    else
        PlayAOEFixAttackSuccessEffect(combatId, attacker, skill, attacker->getPosition());
    playSkillSound(attacker, skill->Attack_Start);
    dash(attacker, skill, aim);
    return 1;
}

// Shows an attack from the server's message. A hero attack that already has its record, as
// HandleAttackStart makes one, has been shown and is skipped; a hero attack without one goes
// through like the others.
void CombatModule::HandleSeverCombat(long long attackerId, int skillId, const eng::Point& aoePoint,
                                     const std::vector<long long>& targetIds, int combatId, int direction,
                                     const eng::Point& attackerPos) {
    Charactor* attacker = asCharactor(world::findActor(attackerId));
    if (!attacker) return;
    if (attacker->getActorType() == ACTORTYPE_HERO && GetCombatData(combatId)) return;
    const SkillInfo* skill = skillRow(skillId);
    if (!skill) {
        Log::GetInstance()->info_out("combat: skill %d of attacker %lld is not in the skill table", skillId,
                                     attackerId);
        return;
    }
    // The effects' sheets load before the attack shows them.
    attacker->CacheUsedSkillSFX(skill);
    // The duel fighters' skill-name banner.
    if (Actor* hero = world::hero(); hero && hero->getTianTiFight() && skill->SkillNameEffect != -1) {
        const long long ladder = LadderDuelState::get().GetAttactID();
        const long long coolie = CoolieFightState::get().GetAttactID();
        long long master = 0;
        const bool pet = attacker && attacker->companionMaster(&master);
        // An id of 0 is ruled out, so that a duel state returning 0 does not match it. A pet
        // counts through its master.
        auto ownSide = [&](long long id) { return id != 0 && (id == ladder || id == coolie); };
        if (ownSide(attackerId) || (pet && ownSide(master))) {
            auto* banner = new CPlayerSkillSFX();
            banner->Initialize(skillId, attacker);
        }
    }
    CombatData* record = GetCombatData(combatId);
    if (record) {
        record->clearTargets();
    } else {
        record = new CombatData();
        record->mode = 1;
        m_combats[combatId] = record;
    }
    record->attackerId = attackerId;
    record->mainTargetId = targetIds.empty() ? 0 : targetIds.front();
    record->skillId = skillId;
    record->shakeKind = CheckShake(skillId);
    for (long long id : targetIds) {
        // A target listed twice is taken once; storing a second entry would lose the first without
        // freeing it.
        if (record->target(id)) continue;
        auto* info = new TargetInfo();
        info->actorId = id;
        record->targets[id] = info;
    }
    record->area = skill->SkillRange > 0 && skill->CreateAOE != 0 ? 1 : 0;
    record->aoePoint = aoePoint;

    StateMachine* machine = attacker->GetStateMachine();
    machine->setStateForce(CharactorState_Idle, attacker->getDir());
    attacker->setCurCombatID(combatId);
    int dir = attacker->getDir();
    Charactor* main = asCharactor(world::findActor(record->mainTargetId));
    // The facing is measured from the position the server sent, not from where the attacker stands
    // here. If the main target is not here, the message's direction is used, unless it is 0.
    if (main)
        SET_DIR_BY_TWOPOINT(attackerPos, main->getPosition(), dir);
    else if (direction != 0)
        dir = direction;
    attacker->setDir(dir);
    attacker->SetNewPos(attackerPos);
    machine->setStateForce(CharactorState_Attack, skill->attackAnim,
                           attackSeconds(attacker, skill->attackAnim), CharactorState_Idle, 0, 0);

    PlayAttackSFX(attacker, dir, skill);
    // (0, 0) means no ground point, as OnGS2U_UseSkillToObject passes it. The effect then goes to
    // the main target, or to the attacker if that is not here.
    if (aoePoint.x != 0.f || aoePoint.y != 0.f)
        PlayAOEFixAttackSuccessEffect(combatId, attacker, skill, aoePoint);
    else
        PlayAttackSuccessEffect(combatId, attacker, skill, main ? static_cast<Actor*>(main) : attacker);
    playSkillSound(attacker, skill->Attack_Start);
    if (!targetIds.empty() && main) dash(attacker, skill, main);
}

void CombatModule::Update(float dt) {
    m_dropped.clear();
    // Hits forced by the time-out may add or drop records; ids are collected first.
    for (auto& [id, record] : m_combats) {
        record->elapsed += dt;
        const SkillInfo* skill = skillRow(record->skillId);
        if (!skill) {
            m_dropped.push_back(id);
            continue;
        }
        // Flying skills get 2 seconds before their hits are forced, others 1.
        const float wait = skill->FlyType != 0 ? 2.f : 1.f;
        if (record->elapsed >= wait && !(record->flags & CombatData::kHitsHandled)) m_timedOut.push_back(id);
        if (record->elapsed > kRecordSeconds) m_dropped.push_back(id);
    }
    // Forced hits run before the drops, so a record due for both in one long frame still lands.
    // Ids are looked up again, as a record may be gone by then.
    for (int id : m_timedOut) HandleHitSuccess(id);
    m_timedOut.clear();
    for (int id : m_dropped)
        if (auto it = m_combats.find(id); it != m_combats.end()) deleteRecord(it);
}
