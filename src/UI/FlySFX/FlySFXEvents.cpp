/*
 * Builds the event set on the first call and returns it thereafter.
 */
#include "UI/FlySFX/FlySFXEvents.h"

FlySFXEvents& flySFXEvents() {
    static FlySFXEvents* const s_events = new FlySFXEvents();
    return *s_events;
}
