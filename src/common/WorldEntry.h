#pragma once
// The handlers that put the hero into the world and move it from map to map: the base info
// (730) builds the hero and enters the in-game state, the map change (756) loads a map and
// places the hero on it (the first arrival included), and a refused map entry becomes a
// floating tip.

#include <functional>

#include "protocol/player_fwd.h"

class Charactor;

// The hero's class and the HUD modules the map change reaches. An empty entry does nothing
// (no hero is made without createHero).
struct WorldEntryHooks {
    // Makes the hero (CHero::node), fills it from the record and registers it with the actor
    // registry (CHero::onPlayerBaseInfo); null when it could not be made.
    std::function<Charactor*(const pk::PlayerBaseInfo& record)> createHero;  // owner: src/game/Actor/Hero
    // The hero's current and last map (CHero::setCurMap, setLastMapID).
    std::function<void(int cur, int last)> setHeroMaps;  // owner: src/game/Actor/Hero
    // Titles hidden on the arena maps (CPlayer::SetIsVisibleTitle).
    std::function<void(bool visible)> setHeroTitleVisible;  // owner: src/game/Actor/Player
    // Entering a dungeon hides the quest and team tab (OnBtnHideUI); leaving shows it.
    std::function<void(int mapId)> hideTracker;  // owner: src/gameui/TaskTeamTabUI
    std::function<void()> showTracker;           // owner: src/gameui/TaskTeamTabUI
};

namespace worldentry {
void setHooks(const WorldEntryHooks& hooks);
const WorldEntryHooks& hooks();

// The map the hero stands on and the one before it (0 before the first map change).
int curMapId();
int lastMapId();
// The dungeon flags of the map change.
bool trackerHidden();
bool clearPathPending();
// Back to the state before the first map change (leaving the world).
void reset();

// The text of a refused map entry's code, 0 for none; -15, -30 and -31 and the codes with 13
// in their low 16 bits are handled by showEnterMap_Fail itself.
int enterMapFailText(int code);
}  // namespace worldentry

void showEnterMap_Fail(int code);
