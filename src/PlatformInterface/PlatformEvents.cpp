/*
 * Creates the shared event set on the first call and returns it.
 */
#include "PlatformInterface/PlatformEvents.h"

PlatformEvents& platformEvents() {
    static PlatformEvents* const s_events = new PlatformEvents();
    return *s_events;
}
