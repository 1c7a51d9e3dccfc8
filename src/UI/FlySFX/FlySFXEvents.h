#pragma once
// What the flying icons tell the panels above them: typed events (ModelEvent, common/Events).
// Main thread only.

#include "common/Events/ModelEvents.h"

struct FlySFXEvents {
    // A newly learned skill's icon landed on its bar button and the hero has the skill (its id):
    // the shortcut bar and the skill page redraw.
    ModelEvent<int> skillLanded;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
FlySFXEvents& flySFXEvents();
