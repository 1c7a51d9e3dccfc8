#pragma once
// What the map tells the panels above it: typed events (ModelEvent, common/Events) that a panel
// subscribes to when it is built and leaves when it is released. Main thread only.

#include "common/Events/ModelEvents.h"

namespace eng {
class Node;
}

struct MapEvents {
    // The hero left an instance map for another kind (the main screen's corner opens, the
    // buttons hidden in dungeons come back).
    ModelEvent<> instanceLeft;
    // The hero entered an instance map (the corner closes, an open function row closes, the
    // buttons hidden in dungeons go).
    ModelEvent<> instanceEntered;
    // An actor leaves the map's actor layer (the buff list stops showing it).
    ModelEvent<eng::Node*> actorLeaving;
    // A touch on the map ended: the direction pad goes back to rest.
    ModelEvent<> touchEnded;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
MapEvents& mapEvents();
