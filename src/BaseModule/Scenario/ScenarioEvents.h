#pragma once
// What the scripted scenes tell the screen above them when a scene starts and ends: typed events
// (ModelEvent, common/Events) that a panel subscribes to when it is built and leaves when it is
// released. Main thread only.

#include "common/Events/ModelEvents.h"

struct ScenarioEvents {
    // The companion is under the player's control again (true) or not (false).
    ModelEvent<bool> petControl;
    // The ride button and the automatic-play button shown or hidden.
    ModelEvent<bool> rideButton;
    ModelEvent<bool> hangUpButton;
    // The sit marker, from the hero's sit state.
    ModelEvent<bool, int> sitMarker;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
ScenarioEvents& scenarioEvents();
