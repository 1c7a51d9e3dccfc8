/*
 * Builds the shared event set on first call, then reuses it.
 */
#include "game/Actor/PlayerEvents.h"

PlayerEvents& playerEvents() {
    static PlayerEvents* const s_events = new PlayerEvents();
    return *s_events;
}
