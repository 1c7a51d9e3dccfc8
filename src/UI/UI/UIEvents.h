#pragma once
// What the UI framework tells the modules above it: typed events (ModelEvent, common/Events).
// Main thread only.

#include "common/Events/ModelEvents.h"
#include "engine/Geometry.h"

class UI;

struct UIEvents {
    // Every touch the hub delegates leave (phase 0 began, 1 moved, 2 ended; the location with
    // the origin at the bottom left). A listener never takes the touch (the tutorial's taps).
    ModelEvent<int, const eng::Point&> touch;
    // A hidden widget became visible (the tutorial's open-window trigger).
    ModelEvent<UI*> widgetShown;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
UIEvents& uiEvents();
