/*
 * Creates the shared event set on first use and hands out that same object.
 */
#include "BaseModule/Combat/CombatEvents.h"

CombatEvents& combatEvents() {
    static CombatEvents* const s_events = new CombatEvents();
    return *s_events;
}
