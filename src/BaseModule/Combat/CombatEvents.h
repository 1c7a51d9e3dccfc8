#pragma once
// What combat tells the panels above it: typed events (ModelEvent, common/Events) that a panel
// subscribes to when it is built and leaves when it is released. Main thread only.

#include <string>

#include "common/Events/ModelEvents.h"

struct CombatEvents {
    // One more confirmed hit of the hero's basic attack (the hit streak).
    ModelEvent<> heroHit;
    // The hero's death effect plays: the main screen's automatic-play buttons go back to stopped,
    // the escort prompt takes its dead wording.
    ModelEvent<> heroDeathShown;
    // The hero fell where a revive box may open: the killer's name.
    ModelEvent<const std::string&> heroDied;
    // The companion fighting beside the hero fell (its return prompt).
    ModelEvent<> companionFell;
    // The hero's guild, guild name or rank changed.
    ModelEvent<> heroGuildChanged;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
CombatEvents& combatEvents();
