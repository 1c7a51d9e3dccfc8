/*
 * Builds the event set on first use and keeps it for the whole run.
 */
#include "game/Actor/HeroEvents.h"

HeroEvents& heroEvents() {
    static HeroEvents* const s_events = new HeroEvents();
    return *s_events;
}
