/*
 * Creates the shared event set on first call and returns that same object afterwards.
 */
#include "game/Map/MapEvents.h"

MapEvents& mapEvents() {
    static MapEvents* const s_events = new MapEvents();
    return *s_events;
}
