#pragma once
// The hero's requests to sit down and stand up, and the map's vertical swipe that sends them or
// the mount's. The server decides and broadcasts the sit state (`CHero::getSitDownSate`); the
// sit panel above (gameui/SitDown) shows it.

#include <cstdint>

// Asks to sit (dismounting first); refused silently during the wedding procession, without a
// hero or on the bath map.
void requestSitDown();
// Asks to stand up.
void requestBreakSitDown();
// The sit of a hero left idle: asks to sit at once, dismounting first, for the idle timer that
// has made requestSitDown's checks itself; the guide hears it as the hero sitting down by itself
// (a sit the player asks for is no such event).
void sitDownNow();
// Asks to sit beside the player `partner` (the double seat), dismounting first.
void sitBeside(int64_t partner);
// A quick vertical swipe on the map: up stands up from a seat or mounts, down dismounts or sits
// down. Each is then a gesture step of the guide: 105 mounts, 106 dismounts, 107 sits, 108
// stands up.
void swipeSitOrMount(bool up);
