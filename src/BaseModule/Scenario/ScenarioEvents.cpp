/*
 * Creates the event set on first use and returns that object.
 */
#include "BaseModule/Scenario/ScenarioEvents.h"

ScenarioEvents& scenarioEvents() {
    static ScenarioEvents* const s_events = new ScenarioEvents();
    return *s_events;
}
