/*
 * Creates the shared event set on the first call and returns that same object afterwards.
 */
#include "game/Item/ItemEvents.h"

ItemEvents& itemEvents() {
    static ItemEvents* const s_events = new ItemEvents();
    return *s_events;
}
