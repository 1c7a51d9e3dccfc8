#pragma once
// What the actor base and the layered animation ask of the world around them: the actor
// registry, the player and companion classes, the current map and camera, and a few panels
// and settings. Each answer comes through a function that the module owning it installs at
// start-up; an entry left null answers "nothing there" (no actor, no map, no panel), which
// is also what tests without a world get.

#include <cstdint>

#include "engine/Geometry.h"

class Actor;
class SFXModule;

// What the layered draw reads of a player host.
struct PlayerAnimLook {
    int camp = 0;
    int sex = 0;
    int sitState = 0;  // 0 not sitting; 2 and 3 the two sitting poses
    bool inMount = false;
    int mountHeight = 0;   // the rider's height above the mount, pixels
    int mountLevel = -1;   // the mount's MountCfg key
    uint8_t fightPetModel = 0;  // top bit set: the riding companion is not shown
    long long petId = 0;        // the fighting companion's actor id, 0 for none
};

struct ActorWorld {
    // The actor registry's look-up by id.
    Actor* (*findActor)(long long id) = nullptr;
    // True when the actor is a player (the player class); fills the look.
    bool (*playerLook)(const Actor* actor, PlayerAnimLook* out) = nullptr;
    // True when the actor is a companion; gives its master's id.
    bool (*petMaster)(const Actor* actor, long long* masterId) = nullptr;
    // The hero, null while there is none, and the UseSpriteID of what it wears in an
    // equipment slot (2 clothes, 0 weapon), -1 for an empty slot.
    Actor* (*hero)() = nullptr;
    int (*heroEquipLook)(int slot) = nullptr;
    // The player's melee score and name rebuild.
    void (*updateMeleeScore)(Actor* player, bool inMelee, int score) = nullptr;
    // The registry hears that the hero moved.
    void (*onHeroPosSet)() = nullptr;

    // The scene's current map: whether there is one, its id, the transparency of a 32-pixel
    // cell (x from the left, y from the bottom) and the camera's target.
    bool (*hasMap)() = nullptr;
    int (*mapId)() = nullptr;
    bool (*isTransparent)(int cellX, int cellY) = nullptr;
    // A 32-pixel cell the characters may walk on (Map::getCost 1).
    bool (*canWalk)(int cellX, int cellY) = nullptr;
    void (*setCameraTarget)(const eng::Point& p) = nullptr;

    // Own-side actor ids of the ladder duel and of the coolie fight, 0 when none.
    long long (*ladderOwnSideId)() = nullptr;
    long long (*coolieOwnSideId)() = nullptr;
    // Display settings: other players' overhead labels hidden.
    bool (*hidePlayerHeads)() = nullptr;
    // Cross-server maps: any battlefield, and the melee map.
    bool (*inCrossServerMap)() = nullptr;
    bool (*inCrossMeleeMap)() = nullptr;
};

// The one table; installers write their entries into it.
ActorWorld& actorWorld();

struct SpriteHeroLook;
// The hero's look for the sprite cache's fallbacks, read from the table (the hero, its player
// look and worn equipment, the bath map). Installed with
// spriteCache()->SetHeroLookSource(&ActorHeroLook) once the registry provides the hero.
SpriteHeroLook ActorHeroLook();

// Convenience wrappers that answer "nothing" for a null entry.
namespace world {
inline Actor* findActor(long long id) { return actorWorld().findActor ? actorWorld().findActor(id) : nullptr; }
inline bool playerLook(const Actor* a, PlayerAnimLook* out) {
    return a && actorWorld().playerLook && actorWorld().playerLook(a, out);
}
inline bool hasMap() { return actorWorld().hasMap && actorWorld().hasMap(); }
inline int mapId() { return actorWorld().mapId ? actorWorld().mapId() : 0; }
}  // namespace world
