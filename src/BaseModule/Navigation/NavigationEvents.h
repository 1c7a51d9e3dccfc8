#pragma once
// What the navigation module tells the panels above it: typed events (ModelEvent, common/Events)
// that a panel subscribes to when it is built and leaves when it is released. Main thread only.

#include "common/Events/ModelEvents.h"

struct NavigationEvents {
    // Automatic play in an instance has started hunting: the main screen's automatic-play marker.
    ModelEvent<> hangUpShown;
    // The hero asked an NPC to talk (its actor id): the dialogue window keeps whom it talks to.
    ModelEvent<long long> talkStarted;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
NavigationEvents& navigationEvents();
