/*
 * Creates the shared event set on first use.
 */
#include "BaseModule/Navigation/NavigationEvents.h"

NavigationEvents& navigationEvents() {
    static NavigationEvents* const s_events = new NavigationEvents();
    return *s_events;
}
