#pragma once
// What the other players tell the panels above them: typed events (ModelEvent, common/Events)
// that a panel subscribes to when it is built and leaves when it is released. Main thread only.

#include "common/Events/ModelEvents.h"

struct PlayerEvents {
    // A player's life bar changed (its actor id, the fraction left): the coolie fight's bars.
    ModelEvent<long long, float> lifeShown;
    // The same, for a player marked as a fighter of the ladder duel: the duel's bars.
    ModelEvent<long long, float> ladderFighterLife;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
PlayerEvents& playerEvents();
