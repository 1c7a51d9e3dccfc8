/*
 * Builds the quest event set on first use and shares it.
 */
#include "game/Task/TaskEvents.h"

TaskEvents& taskEvents() {
    static TaskEvents* const s_events = new TaskEvents();
    return *s_events;
}
