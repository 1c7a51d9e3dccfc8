// The look of a fight: weapon swings, cast and hit effects, projectiles and floating numbers.

#include <cstring>
#include <limits>

#include "BaseModule/Combat/CombatFreezeModule.h"
#include "BaseModule/Combat/CombatModule.h"
#include "common/SkillCfg.h"
#include "common/base/Language.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Markers.h"
#include "graphics/AnimSFX.h"
#include "graphics/SceneInstance.h"
#include "graphics/SkillSFX.h"
#include "graphics/TextSFX.h"

namespace {

// The class bit is tested before the static cast, so null and actors of other classes both come
// back as null.
Charactor* asCharactor(Actor* a) {
    return a && (a->getType() & ActorClass_Charactor) ? static_cast<Charactor*>(a) : nullptr;
}

// Compares the pet's master id with the hero's, so another player's pet does not count, nor does
// any pet while there is no hero.
bool isHeroPet(Actor* a) {
    if (!a || a->getActorType() != ACTORTYPE_PET) return false;
    long long master = 0;
    Actor* hero = world::hero();
    return hero && a && a->companionMaster(&master) && master == hero->getActorID();
}

bool bannerMap() {
    CHero* hero = currentHero();
    if (!hero) return false;
    // Maps 3500 to 3700, both ends included, show no skill banners; 3499 and 3701 do.
    const int map = hero->getCurMap();
    return map < 3500 || map > 3700;
}

SFXModule* sceneEffects() {
    return SceneInstance::instance()->getSFXModule();
}

// One timed layer of a skill-effect sprite; null for a negative animation.
AnimSFX* skillLayer(int sprite, int anim, float scale, SFXLocation where) {
    // Callers compute the index from an effect group, and group 0 gives negative values, which is
    // how a skill without an effect ends up here.
    if (anim < 0) return nullptr;
    auto* fx = new AnimSFX();
    fx->Initialize();
    Animation* a = fx->GetAnimation();
    a->LoadASprite(sprite, ACTORTYPE_SKILL_SFX, 0, 1, false, nullptr, -1);
    a->setAnim(anim, 0, 1, 0);
    if (scale > 0.f) fx->setScale(scale);
    fx->SetSFXLocation(where);
    fx->SetLifeStyle(LifeStyle_Timed);
    // The default life is the length of the animation; castLayers stretches it afterwards.
    fx->SetLifeTime(a->getAnimTime(anim));
    return fx;
}

}  // namespace

std::string combatFont(const char* name) {
    return _fixFontPathByLanguage(name ? name : "");
}

void CombatModule::skillBanner(Actor* attacker, const SkillInfo* skill) {
    if (!bannerMap() || skill->SkillNameEffect == -1) return;
    auto* banner = new CPlayerSkillSFX();
    banner->Initialize(skill->SkillID, attacker);
}

// The weapon swing in the attacker's own effect list. The banner for the hero's pet comes before
// the weapon check, so it shows even when the skill has no weapon effect.
void CombatModule::PlayAttackSFX(Actor* attacker, int direction, const SkillInfo* skill) {
    if (!attacker || !skill || isIgnoreEffect(attacker, skill, false)) return;
    Charactor* c = asCharactor(attacker);
    if (!c || !c->GetSFXModule()) return;
    if (isHeroPet(attacker)) skillBanner(attacker, skill);
    const int w = skill->EffectWeaponID;
    // Each weapon effect owns three consecutive animations in the order down, sideways, up: id 1
    // uses 0, 1 and 2, id 2 uses 3, 4 and 5.
    const int anim = direction == eDirection_Up     ? 3 * w - 1
                     : direction == eDirection_Down ? 3 * w - 3
                                                    : 3 * w - 2;
    if (anim < 0 || w == 0) return;
    auto* fx = new AnimSFX();
    fx->Initialize();
    Animation* a = fx->GetAnimation();
    // The class comes from the server: one past an int names no sprite.
    const int camp = c->getCamp();
    if (camp < std::numeric_limits<int>::max())
        a->LoadASprite(camp + 1, ACTORTYPE_WEAPON_SFX, 0, 1, false, nullptr, -1);
    a->setAnim(anim, 0, 1, 0);
    if (skill->atkeffectscale > 0.f) fx->setScale(skill->atkeffectscale);
    // Left reuses the sideways animation mirrored. The flip negates the current horizontal scale,
    // so it has to follow setScale.
    if (direction & eDirection_Left) fx->setScaleX(-fx->getScaleX());
    // When the attacker faces up, the swing is drawn behind the body.
    fx->SetSFXLocation(direction == eDirection_Up ? SFXLocation_Back : SFXLocation_Front);
    fx->SetLifeStyle(LifeStyle_Timed);
    fx->SetLifeTime(a->getAnimTime(anim));
    c->GetSFXModule()->AddSFX(fx);
}

// Adds the back and front layers of a cast effect, choosing a list and a position for each layer
// separately. A bound effect goes to bindOrigin in the scene, otherwise a layer may go to the map
// point, and what remains goes onto onActor. A layer that finds no list is skipped.
void CombatModule::castLayers(Actor* attacker, const SkillInfo* skill, Actor* onActor,
                              const eng::Point* mapPoint, bool aoeBind, const eng::Point& bindOrigin,
                              bool backAtPoint) {
    const int g = skill->attackEffectAnim;
    if (g == 0) return;
    const bool byDelay = skill->SkillRange >= 1 && skill->AOEDelay >= 1;
    const int times = skill->EffectTimes > 0 ? skill->EffectTimes : 1;
    for (int layer = 0; layer < 2; ++layer) {
        const bool back = layer == 0;
        // Effect groups are five animations apart: group 1 casts with 0 and 1, group 2 with 5 and
        // 6. PlayHitEffect takes 3 and 4, or 8 and 9, from the same numbering.
        const int anim = back ? 5 * g - 5 : 5 * g - 4;
        SFXLocation where = back ? SFXLocation_Back : SFXLocation_Front;
        SFXModule* list = nullptr;
        eng::Point origin(0, 0);
        if (aoeBind) {
            where = back ? SFXLocation_Ground : SFXLocation_Air;
            origin = bindOrigin;
            list = sceneEffects();
        } else if (mapPoint && (back ? backAtPoint : skill->AOEEffectTarget != 0)) {
            where = back ? SFXLocation_Ground : SFXLocation_Air;
            origin = *mapPoint;
            list = sceneEffects();
        } else if (onActor) {
            list = onActor->GetSFXModule();
        }
        // With a map point and no actor, a layer not meant for the point is dropped here, so
        // AOEEffectTarget 2 shows just the front layer and 1 shows both.
        if (!list) continue;
        AnimSFX* fx = skillLayer(skill->attackEffectSprite, anim, skill->atkeffectscale, where);
        if (!fx) continue;
        fx->SetOriginPosition(origin);
        // Layers in the scene list need the map position themselves; those in an actor's list get
        // no position here.
        if (where == SFXLocation_Ground || where == SFXLocation_Air) fx->SetPosition(origin.x, origin.y);
        // An area skill with a delay lasts for the delay in milliseconds times the repeats: 500
        // and 3 give 1.5 seconds. Otherwise the animation time is multiplied, so 0.4 seconds and 3
        // repeats give 1.2.
        fx->SetLifeTime(byDelay ? skill->AOEDelay * times / 1000.f : fx->GetLifeTime() * times);
        list->AddSFX(fx);
    }
}

// Picks where the cast effect goes and leaves the drawing to castLayers. With AOEEffectTarget 1
// and no target no layers are made, but the banner below can still appear.
void CombatModule::PlayAttackSuccessEffect(int, Actor* attacker, const SkillInfo* skill, Actor* target) {
    if (!currentHero() || !attacker || !skill || isIgnoreEffect(attacker, skill, false)) return;
    if (Charactor* c = asCharactor(attacker); c && c->getSkillMac() > 1) return;
    if (!attacker->GetSFXModule()) return;
    const bool bind = skill->SkillRange > 0 && skill->AOEBind != 0;
    if (bind) {
        // Placed in the map: at the attacker, at the target, or, for other values, where it is made.
        if (skill->AOEEffectTarget == 0)
            castLayers(attacker, skill, nullptr, nullptr, true, attacker->getPosition(), false);
        else if (skill->AOEEffectTarget == 1 && target)
            castLayers(attacker, skill, nullptr, nullptr, true, target->getPosition(), false);
        else if (skill->AOEEffectTarget != 1)
            castLayers(attacker, skill, nullptr, nullptr, true, eng::Point(), false);
    } else if (skill->AOEEffectTarget == 0) {
        castLayers(attacker, skill, attacker, nullptr, false, eng::Point(), false);
    } else if (skill->AOEEffectTarget == 1 && target) {
        castLayers(attacker, skill, target, nullptr, false, eng::Point(), false);
    }
    // Banners are for the hero and the hero's pet, except on map 44, where every attacker that
    // gets this far may have one.
    if (attacker->getActorType() == ACTORTYPE_HERO || world::mapId() == 44 || isHeroPet(attacker))
        skillBanner(attacker, skill);
}

// The variant for a skill cast at a place: the given point stands where PlayAttackSuccessEffect
// would use the target's position.
void CombatModule::PlayAOEFixAttackSuccessEffect(int, Actor* attacker, const SkillInfo* skill,
                                                 const eng::Point& point) {
    if (!currentHero() || !attacker || !skill || isIgnoreEffect(attacker, skill, false)) return;
    if (!attacker->GetSFXModule()) return;
    const bool bind = skill->SkillRange > 0 && skill->AOEBind != 0;
    if (bind) {
        const int at = skill->AOEEffectTarget;
        castLayers(attacker, skill, nullptr, nullptr, true,
                   at == 0   ? attacker->getPosition()
                   : at == 1 ? point
                             : eng::Point(),
                   false);
    } else if (skill->AOEEffectTarget == 0) {
        castLayers(attacker, skill, attacker, nullptr, false, eng::Point(), false);
    } else {
        // The front layer goes to the point for any non-zero AOEEffectTarget, the back layer only
        // when it is 1.
        castLayers(attacker, skill, nullptr, &point, false, eng::Point(), skill->AOEEffectTarget == 1);
    }
    if (attacker->getActorType() == ACTORTYPE_HERO || world::mapId() == 44 || isHeroPet(attacker))
        skillBanner(attacker, skill);
}

// The target's reaction comes before the ignore check, so flash, hurt state, freeze and fly still
// happen when the effects are filtered out. The layers and the sound come after it, and the sound
// needs no target.
void CombatModule::PlayHitEffect(Actor* attacker, Actor* target, const SkillInfo* skill) {
    if (target && skill) {
        Charactor* c = asCharactor(target);
        const ACTORTYPE t = target->getActorType();
        if (c && t == ACTORTYPE_MONSTER) {
            c->setHurtEffect(eng::Color4F(1.f, 1.f, 1.f, 0.f));
            const float hurt = c->getStateAnimTime(CharactorState_Hurt, 0);
            // The hurt state is given the length of its own animation, with idle as the state to
            // follow and the facing kept.
            c->GetStateMachine()->setState(CharactorState_Hurt, 0, hurt, CharactorState_Idle, c->getDir(), 0);
            if (skill->hitfly != 0) c->GetAnimation()->EnterFlyAnim(1.f);
            // Attacker and monster are frozen for the same effect_delay. Heroes, players and pets
            // that are hit get neither this freeze nor the hurt state, just the fly and a red
            // flash.
            c->GetCombatFreezeModule()->setCombatFreeze(skill->effect_delay);
            if (Charactor* a = asCharactor(attacker))
                a->GetCombatFreezeModule()->setCombatFreeze(skill->effect_delay);
        } else if (c && (t == ACTORTYPE_HERO || t == ACTORTYPE_PLAYER || t == ACTORTYPE_PET)) {
            if (skill->hitfly != 0) c->GetAnimation()->EnterFlyAnim(1.f);
            c->setHurtEffect(eng::Color4F(1.f, 0.f, 0.f, 0.f));
        }
    }
    if (!attacker || !skill || isIgnoreEffect(attacker, skill, false)) return;
    if (target && target->GetSFXModule()) {
        const float h = target->getSelectRect().size.height;
        // For a target 120 high, location 1 gives 120, location 3 gives 0 and any other value
        // gives 60.
        const float offset = skill->hitLocation == 1 ? h : skill->hitLocation == 3 ? 0.f : h / 2.f;
        const int g = skill->hitEffectAnim;
        for (int layer = 0; layer < 2; ++layer) {
            AnimSFX* fx =
                skillLayer(skill->hitEffectSprite, layer == 0 ? 5 * g - 2 : 5 * g - 1, skill->hiteffectscale,
                           layer == 0 ? SFXLocation_Back : SFXLocation_Front);
            if (!fx) continue;
            fx->SetPosition(0.f, offset);
            target->GetSFXModule()->AddSFX(fx);
        }
    }
    playSkillSound(attacker, skill->Hit_Sound);
}

void CombatModule::PlayFlyEffect(Actor* attacker, Actor* target, const SkillInfo* skill, int combatId,
                                 const eng::Point& eventPoint) {
    if (!attacker || !target || !skill || skill->FlyType == 0) return;
    // Only the vertical part of the event point is used: an attacker at y 200 with an event y of
    // 30 launches from 170, at the attacker's own x.
    const eng::Point start(attacker->getPosition().x, attacker->getPosition().y - eventPoint.y);
    FlySkillEffect* fly =
        FlySkillEffect::node(skill, attacker->getActorID(), target->getActorID(), combatId, start, 1000.f);
    if (!fly) return;
    if (ActorManager* registry = ActorManager::current()) registry->AddActor(fly);
}

// Both number methods call this before their own checks, so life is updated even when no number is
// shown.
void CombatModule::updateHp(int sequence, Actor* target, int hp, int maxHp) {
    Charactor* c = asCharactor(target);
    if (!c) return;
    float p = 0.f;
    if (maxHp > 0) {
        // Limited to 0 to 100 and then passed on as a fraction: 30 of 120 gives 25, so 0.25, and
        // 150 of 100 gives 1. A maximum of zero or less counts as empty.
        p = static_cast<float>(hp) / static_cast<float>(maxHp) * 100.f;
        p = p < 0.f ? 0.f : p > 100.f ? 100.f : p;
    }
    c->setperlife(p / 100.f, sequence);
    if (auto* hero = dynamic_cast<CHero*>(c)) {
        // The maximum first: the hero's life is clamped to it.
        hero->setLifeMax(maxHp);
        hero->setLife(hp);
    }
}

void CombatModule::PlaySpecialDamageNumber(int sequence, Actor* target, const char* text, const char*, int hp,
                                           int maxHp, int critical) {
    updateHp(sequence, target, hp, maxHp);
    if (!target || !text) return;
    eng::Point at(0, 0);
    // The number starts 100 units above the target's position and belongs to the scene list, not
    // to the target's own.
    if (asCharactor(target)) at = eng::Point(target->getPosition().x, target->getPosition().y + 100.f);
    const std::string font = combatFont("Font/5.fnt");
    auto* label = new LabelSFX();
    label->Initialize(at, text, font.c_str(), true, critical != 0);
    label->SetSFXLocation(SFXLocation_Air);
    label->SetLifeStyle(LifeStyle_Timed);
    label->SetLifeTime(0.6f);
    sceneEffects()->AddSFX(label);
}

void CombatModule::PlayUIDamageNumber(int sequence, Actor* attacker, Actor* target, const char* text,
                                      const char* font, int hp, int maxHp, int critical) {
    updateHp(sequence, target, hp, maxHp);
    if (!text || !*text || !font || !*font || !attacker || !target || isIgnoreEffect(attacker, nullptr, true))
        return;
    const ACTORTYPE at = attacker->getActorType(), tt = target->getActorType();
    // Fights between others show no numbers, unless one side has the getTianTiFight flag set or
    // the map is 888.
    const bool concernsHero = at == ACTORTYPE_HERO || tt == ACTORTYPE_HERO || attacker->getTianTiFight() ||
                              target->getTianTiFight() || world::mapId() == 888 || isHeroPet(attacker) ||
                              isHeroPet(target);
    if (!concernsHero) return;
    const char* chosen = font;
    // The caller's font survives when, say, the hero hits a monster. Hero on hero or pet on pet
    // takes Font/4, and any other hit on the hero or the hero's pet takes Font/5.
    if ((at == ACTORTYPE_HERO && tt == ACTORTYPE_HERO) || (at == ACTORTYPE_PET && tt == ACTORTYPE_PET))
        chosen = "Font/4.fnt";
    else if (tt == ACTORTYPE_HERO || isHeroPet(target))
        chosen = "Font/5.fnt";
    // Checked last so that a text with a plus sign overrides the choice above: "+35" on the hero
    // uses Font/4, while "-35" from a monster uses Font/5.
    if (std::strchr(text, '+')) chosen = "Font/4.fnt";
    const std::string file = combatFont(chosen);
    eng::Point pos(0, 0);
    if (asCharactor(target)) pos = eng::Point(target->getPosition().x, target->getPosition().y + 100.f);
    auto* label = new LabelSFX();
    // The flag is true when the attacker stands left of the target; PlaySpecialDamageNumber, which
    // has no attacker, passes a fixed true.
    label->Initialize(pos, text, file.c_str(), attacker->getPosition().x < target->getPosition().x,
                      critical != 0);
    label->SetSFXLocation(SFXLocation_Air);
    label->SetLifeStyle(LifeStyle_Forever);
    label->SetLifeTime(0.6f);
    sceneEffects()->AddSFX(label);
}
