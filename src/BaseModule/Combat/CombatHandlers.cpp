// The server's word on attacks, hits, heals, deaths, revivals, state flags and player marks.

#include <cstdio>

#include "BaseModule/Combat/CombatEvents.h"
#include "BaseModule/Combat/CombatModule.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "game/Actor/Player.h"
#include "game/Contest/ContestState.h"
#include "game/HangUp/HangUpState.h"
#include "protocol/player.h"

namespace {

// Looks the id up in the actor world and casts after the ActorClass_Charactor bit is found in its
// type. Null covers both an actor that is not here and one of another class, so callers test once.
Charactor* charactorById(long long id) {
    Actor* a = world::findActor(id);
    return a && (a->getType() & ActorClass_Charactor) ? static_cast<Charactor*>(a) : nullptr;
}

bool isHero(long long id) {
    Actor* hero = world::hero();
    return hero && hero->getActorID() == id;
}

// Serves both use-skill messages, which share these fields and differ in the aim. An aim of (0, 0)
// stands for no ground point: HandleSeverCombat then plays the effect on the main target.
template <class M>
void useSkill(M* msg, const eng::Point& aim) {
    // The cooldown starts here and not in HandleSeverCombat, because that method returns early for
    // a hero attack that already has its record.
    if (CHero* hero = currentHero(); hero && msg->attackerId == hero->getActorID()) {
        hero->SetSkillCDBegin(msg->skillId);
        // The button's sweep shows it from the next frame.
        Log::GetInstance()->info_out("combat: hero's skill %d cooling down", msg->skillId);
    }
    const std::vector<long long> targets(msg->targetIds.begin(), msg->targetIds.end());
    CombatModule::instance()->HandleSeverCombat(msg->attackerId, msg->skillId, aim, targets, msg->combatId,
                                                msg->direction, eng::Point(msg->x, msg->y));
}

// Shows a heal as a floating number. The maximum comes before the current life in these
// parameters, but PlayUIDamageNumber takes the current life first. The healed character is passed
// as both attacker and target.
void heal(long long actorId, int amount, int lifeMax, int life, int flag) {
    Charactor* c = charactorById(actorId);
    if (!c) return;
    char text[24];
    std::snprintf(text, sizeof text, "+%d", amount);
    // The counter is raised before it is read, so this change of life gets a number of its own to
    // pass along.
    c->AddGuidHp();
    const int seq = c->GetGuidHp();
    CombatModule::instance()->PlayUIDamageNumber(seq, c, c, text, "Font/4.fnt", life, lifeMax, flag);
}

// The name style of a player from its state flags.
int defaultNameStyle(CPlayer* p) {
    // 0x4000 is tested first and wins when both bits are set: flags of 0xC000 give 2. With neither
    // bit, other players get 3 and the hero 33; 33 is also the answer while there is no hero.
    const unsigned flags = p->getStateFlag();
    if (flags & 0x4000) return 2;
    if (flags & 0x8000) return 1;
    return world::hero() && p->getActorType() != ACTORTYPE_HERO ? 3 : 33;
}

}  // namespace

void pk::OnGS2U_UseSkillToObject(pk::GS2U_UseSkillToObject* msg) {
    useSkill(msg, eng::Point(0, 0));
}

void pk::OnGS2U_UseSkillToPos(pk::GS2U_UseSkillToPos* msg) {
    useSkill(msg, eng::Point(msg->targetX, msg->targetY));
}

// The attacker is passed as null, and HandleHitResult finds it through the record of the combat
// id. Font/1.fnt is used where that method does not pick the font from the skill's damage type.
void pk::OnGS2U_AttackDamage(pk::GS2U_AttackDamage* msg) {
    Charactor* target = charactorById(msg->targetId);
    if (!target) {
        Log::GetInstance()->info_out("combat: damage for actor %lld that is not here dropped",
                                     static_cast<long long>(msg->targetId));
        return;
    }
    target->AddGuidHp();
    const int seq = target->GetGuidHp();
    CombatModule::instance()->HandleHitResult(seq, msg->combatId, nullptr, target, msg->damage, "Font/1.fnt",
                                              msg->life, msg->lifeMax, msg->bigNumber);
}

void pk::OnGS2U_AttackMiss(pk::GS2U_AttackMiss*) {}
void pk::OnGS2U_AttackDodge(pk::GS2U_AttackDodge*) {}
void pk::OnGS2U_AttackCrit(pk::GS2U_AttackCrit*) {}
void pk::OnGS2U_AttackBlock(pk::GS2U_AttackBlock*) {}

// Sets life and bar directly, with no floating number. 250 of 1000 gives 0.25; without the casts
// the integer division would give 0.
void pk::OnActorLifeUpdate(pk::ActorLifeUpdate* msg) {
    Charactor* c = charactorById(msg->actorId);
    if (!c) return;
    c->setLife(msg->life);
    c->setLifeMax(msg->lifeMax);
    // A maximum of 0 gives an empty bar rather than a division by zero.
    const float fraction =
        msg->lifeMax > 0 ? static_cast<float>(msg->life) / static_cast<float>(msg->lifeMax) : 0.f;
    c->AddGuidHp();
    c->setperlife(fraction, c->GetGuidHp());
}

void pk::OnPlayerCombatIDInit(pk::PlayerCombatIDInit* msg) {
    if (CHero* hero = currentHero()) hero->setCombatIDBegin(msg->combatIdBase);
}

void pk::OnGS2U_AddLifeByItem(pk::GS2U_AddLifeByItem* msg) {
    heal(msg->actorId, msg->addLife, msg->lifeMax, msg->life, 0);
}

void pk::OnGS2U_AddLifeBySkill(pk::GS2U_AddLifeBySkill* msg) {
    heal(msg->actorId, msg->addLife, msg->lifeMax, msg->life, msg->crit);
}

void pk::OnGS2U_UseItemToObject(pk::GS2U_UseItemToObject* msg) {
    CombatModule::instance()->HandleItemHitSuccess(
        world::findActor(msg->userId), world::findActor(msg->targetId), msg->skillId, msg->combatId);
}

// Stores the result in the record through HandleItemHitResult, which shows no number itself. A
// record for the combat id must exist by then, as OnGS2U_UseItemToObject makes one; without it the
// result is dropped.
void pk::OnGS2U_ItemAttackDamage(pk::GS2U_ItemAttackDamage* msg) {
    const std::string font = _fixFontPathByLanguage("Font/1.fnt");
    CombatModule::instance()->HandleItemHitResult(world::findActor(msg->userId),
                                                  world::findActor(msg->targetId), msg->damage, font.c_str(),
                                                  msg->combatId, msg->life, msg->lifeMax, 1);
}

void pk::OnGS2U_UpdatePlayerTempFaction(pk::GS2U_UpdatePlayerTempFaction* msg) {
    if (Actor* a = world::findActor(msg->actorId)) a->setluoyangCamp(msg->camp);
}

// Actors of type ACTORTYPE_PLAYER take the count; the hero has its own type and is passed over.
void pk::OnGS2U_UpdatePlayerKillNum(pk::GS2U_UpdatePlayerKillNum* msg) {
    Actor* a = world::findActor(msg->actorId);
    if (a && a->getActorType() == ACTORTYPE_PLAYER) a->SetSkillPlayerNum(msg->killNum);
}

void pk::OnActorStateFlagSet(pk::ActorStateFlagSet* msg) {
    if (Actor* hero = world::hero()) hero->setStateFlag(msg->flags);
}

void pk::OnActorStateFlagSet_Broad(pk::ActorStateFlagSet_Broad* msg) {
    Actor* a = world::findActor(msg->actorId);
    if (!a) return;
    // The flags are set first because defaultNameStyle reads them back from the player.
    a->setStateFlag(msg->flags);
    if (auto* p = dynamic_cast<CPlayer*>(a)) {
        p->setNameColor(defaultNameStyle(p));
        // The battle-map name styles (master contest, territory war).
        if (const int s = ContestState::get().battleNameStyle(*p)) p->setNameColor(s);
    }
}

void pk::OnGS2U_CharactorDead(pk::GS2U_CharactorDead* msg) {
    // The navigation hears of every death first (kind 2, the dead and the killer).
    if (NavigationModule* nav = NavigationModule::current()) {
        NavigationEvent event(NavigationEventType_CharactorDead);
        event.add(msg->deadId).add(msg->killerId);
        nav->ProcessEvent(event);
    }
    Charactor* killer = charactorById(msg->killerId);
    Charactor* dead = charactorById(msg->deadId);
    // This may put the death off until the hit lands, but the life bar below is emptied at once.
    CombatModule::instance()->HandleDeathResult(msg->combatId, killer, dead);
    if (dead) dead->setperlife(0.f, dead->GetGuidHp());
    CHero* hero = currentHero();
    // Stored before heroDied is emitted below, since the event carries what getKiller returns.
    if (killer && hero) hero->setKiller(killer);
    if (dead && hero && dead->getActorType() == ACTORTYPE_HERO) {
        // The hero's check also ends automatic play on the maps without a box.
        if (hero->isCanOpenDeahUI()) combatEvents().heroDied.emit(hero->getKiller());
        // A dead hero is no longer taken to the automatic-play map by itself.
        if (msg->deadId == hero->getActorID()) HangUpState::get().stopAutoMapOpen();
    }
    // The companion fighting beside the hero, with its roster record, offers its return prompt.
    CHeroPet* pets = CHeroPet::instance();
    // The roster record is checked as well as the id, so a companion that has none gets neither
    // the prompt nor the sound.
    if (dead && dead->getActorType() == ACTORTYPE_PET && dead->getActorID() == pets->getOutFightPetId() &&
        pets->FindPlayerPetData(pets->getOutFightPetId())) {
        combatEvents().companionFell.emit();
        eng::AudioEngine::getInstance()->playEffect("Music/zor_9.spd");
    }
}

void pk::OnGS2U_CharactorRevived(pk::GS2U_CharactorRevived* msg) {
    if (Charactor* c = charactorById(msg->actorId)) c->onRevive(msg->life, msg->lifeMax);
}

void pk::OnPlayerEquipMinLevelChange(pk::PlayerEquipMinLevelChange* msg) {
    if (auto* p = dynamic_cast<CPlayer*>(world::findActor(msg->playerId)))
        p->setMinEquipLevel(msg->minEquipLevel);
}

void pk::OnGS2U_UpdatePlayerGuildInfo(pk::GS2U_UpdatePlayerGuildInfo* msg) {
    auto* p = dynamic_cast<CPlayer*>(world::findActor(msg->playerId));
    if (!p) return;
    // The new values are stored before heroGuildChanged is emitted, so a listener that reads the
    // hero sees them. The name style is worked out afresh from the state flags.
    p->setGuildID(msg->guildId);
    p->setguildName(msg->guildName);
    p->setguildRank(msg->guildRank);
    p->setNameColor(defaultNameStyle(p));
    if (isHero(msg->playerId)) combatEvents().heroGuildChanged.emit();
}

// Updates other players; a message about the hero is left alone here.
void pk::OnUpdateVIPLevelInfo(pk::UpdateVIPLevelInfo* msg) {
    if (isHero(msg->playerId)) return;
    auto* p = dynamic_cast<CPlayer*>(world::findActor(msg->playerId));
    if (!p) return;
    p->setVIPLevel(msg->vipLevel);
    p->updateVIPIcon();
}

void pk::OnGS2U_TrumpLevel(pk::GS2U_TrumpLevel*) {
    // A player's artifact level changes nothing that the client shows.
}
