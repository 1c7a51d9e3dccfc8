/*
 * Creates the single event set on the first call and returns that same object afterwards.
 */
#include "UI/UI/UIEvents.h"

UIEvents& uiEvents() {
    static UIEvents* const s_events = new UIEvents();
    return *s_events;
}
