#pragma once
// What the actor base asks of the world around it: the registry's map, look-ups and the hero's
// and players' looks, all direct calls (ActorManager, Actor::playerLook) that answer "nothing
// there" without a registry, which is also what tests without a world get.

#include <cstdint>
#include <string>

#include "engine/Geometry.h"
#include "graphics/Animation.h"

class Actor;
class Map;

struct SpriteHeroLook;
// The hero's look for the sprite cache's fallbacks: the registry's hero, its player look and
// worn equipment, the bath map. The wiring hands it to the sprite cache (AspriteManagerHooks).
SpriteHeroLook ActorHeroLook();

// Calls that answer "nothing" for an empty entry or a missing registry.
namespace world {
// The current registry's look-up by id and its hero (ActorManager::current()).
Actor* findActor(long long id);
Actor* hero();
// True when the actor is a player (Actor::playerLook); fills the look.
bool playerLook(const Actor* a, PlayerAnimLook* out);
// The UseSpriteID of what the current hero wears in an equipment slot (2 clothes, 0 weapon), -1
// for an empty slot or no hero.
int heroEquipLook(int slot);
// The registry's map (ActorManager::current()->getMap()) when it has map data, else null; and
// its facts: whether there is one, its id (0 for none), a 32-pixel cell (x from the left, y
// from the bottom) transparent or walkable (Map::getCost 1).
const Map* currentMap();
bool hasMap();
int mapId();
bool isTransparent(int cellX, int cellY);
bool canWalk(int cellX, int cellY);

// While one lives, hasMap() and mapId() answer what they said when it was made, and the
// actors' transparency test reads `map` (the node whose actor layer is drawn) directly: the
// registry's frame pass and the actor layer's drawing ask them once, not once per actor.
// The map does not change inside either. Nested scopes keep the outer facts.
class MapFactsScope {
public:
    explicit MapFactsScope(const Map* map = nullptr);
    ~MapFactsScope();
    MapFactsScope(const MapFactsScope&) = delete;
    MapFactsScope& operator=(const MapFactsScope&) = delete;

private:
    bool m_outer;
};
// The map of the innermost scope when it has map data, else null.
const Map* scopedMap();
}  // namespace world
