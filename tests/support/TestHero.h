#pragma once
// The hero for tests that need one: made from a base info record, as entering the world makes
// it, then given its camp and faction; and the other players near it.

#include <string>

#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Player.h"
#include "protocol/player.h"

namespace testsupport {

inline CHero* makeTestHero(int level = 30, int camp = 1, int faction = 0) {
    CHero* hero = CHero::node();
    hero->retain();
    pk::PlayerBaseInfo info;
    info.playerId = 1;
    info.name = "Hero";
    info.level = static_cast<int16_t>(level);
    info.life = 100;
    info.lifeMax = 100;
    hero->onPlayerBaseInfo(info);
    hero->release();
    hero->setCamp(camp);
    hero->setFaction(faction);
    hero->setLevel(level);
    return hero;
}

// That hero (actor id 1) as the hero of `registry`, which becomes the current registry.
inline CHero* enterTestHero(ActorManager& registry, int level = 30, int camp = 1, int faction = 0) {
    registry.makeCurrent();
    CHero* hero = makeTestHero(level, camp, faction);
    registry.AddActor(hero);
    registry.SetHero(hero);
    return hero;
}

// Another player, named "P<id>", of that sex, in `registry`.
inline CPlayer* addTestPlayer(ActorManager& registry, long long id, int sex) {
    CPlayer* p = CPlayer::node();
    p->setActorID(id);
    p->SetName("P" + std::to_string(id));
    p->setSex(sex);
    registry.AddActor(p);
    return p;
}

}  // namespace testsupport
