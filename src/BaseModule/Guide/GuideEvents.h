#pragma once
// What the guide module tells the panels above it: typed events (ModelEvent, common/Events)
// that a panel subscribes to when it is built and leaves when it is released. Main thread only.

#include "common/Events/ModelEvents.h"

struct GuideEvents {
    // No guide runs: the quest tracker's hint animation shows (true) or hides.
    ModelEvent<bool> taskHint;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
GuideEvents& guideEvents();
