#pragma once
// The handlers that put the hero into the world and move it from map to map: the base info
// (730) builds the hero and enters the in-game state, the map change (756) loads a map and
// places the hero on it (the first arrival included), and a refused map entry becomes a
// floating tip.

#include "protocol/player_fwd.h"

namespace worldentry {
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
