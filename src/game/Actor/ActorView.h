#pragma once
// Actors coming into and leaving view: the look-info list handlers make an actor of the
// right class per entry and let the class fill itself (the fill registers it with the actor
// registry); the disappear list removes actors and their talisman followers. The classes
// install their makers here; a kind without a maker is skipped.

#include "protocol/player.h"

class Actor;
class ActorManager;

struct ActorViewMakers {
    // Each builds the actor from the entry and registers it; returns it (null: not made).
    Actor* (*player)(const pk::LookInfoPlayer& entry) = nullptr;
    Actor* (*pet)(const pk::LookInfoPet& entry) = nullptr;
    Actor* (*monster)(const pk::LookInfoMonster& entry) = nullptr;
    Actor* (*npc)(const pk::LookInfoNpc& entry) = nullptr;
    Actor* (*object)(const pk::LookInfoObject& entry) = nullptr;
    Actor* (*plant)(const pk::LookInfoPlant& entry) = nullptr;
    // Creates and registers a player's talisman follower (keyed by the (owner, talisman) pair,
    // ActorManager::talismanFollowerID).
    void (*talismanFollower)(Actor* player) = nullptr;
    // The hero's master titles.
    void (*setHeroTitles)(Actor* hero, const std::vector<int32_t>& titles) = nullptr;
};

ActorViewMakers& actorViewMakers();
// The registry the handlers work on (the game scene's; tests set their own).
void setActorViewRegistry(ActorManager* registry);
ActorManager* actorViewRegistry();
