#pragma once
// What the platform bridge tells the panels and tables above it: typed events (ModelEvent,
// common/Events). Main thread only.

#include "common/Events/ModelEvents.h"

struct PlatformEvents {
    // The store's pay list was replaced: the rebate table and an open recharge window reprice,
    // since their entries point into the list by index.
    ModelEvent<> payListChanged;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
PlatformEvents& platformEvents();
