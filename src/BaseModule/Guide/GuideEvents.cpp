/*
 * Builds one shared event set on the first call and hands it out by reference.
 */
#include "BaseModule/Guide/GuideEvents.h"

GuideEvents& guideEvents() {
    static GuideEvents* const s_events = new GuideEvents();
    return *s_events;
}
