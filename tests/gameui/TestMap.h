#pragma once
// The map a panel test's hero stands on: a map node held for the test and set on the actor
// registry, and the registry's game state left with the map let go at the end.

#include "game/Actor/ActorManager.h"
#include "game/Map/Map.h"

namespace gameuitest {

// Map `mapId` (of `mapType` when one is given) set on `registry`, held until leaveTestMap.
inline Map* enterTestMap(ActorManager& registry, int mapId, int mapType = -1) {
    Map* map = Map::create();
    map->retain();
    map->setActorManager(&registry);
    map->setMapID(mapId);
    if (mapType >= 0) map->setMapType(mapType);
    registry.setMap(map);
    return map;
}

// Leaves the game state of `registry`, takes its map away and lets `map` go.
inline void leaveTestMap(ActorManager& registry, Map*& map) {
    registry.onGameStateLeave();
    registry.setMap(nullptr);
    if (map) map->release();
    map = nullptr;
}

}  // namespace gameuitest
