#pragma once
// What the quest manager tells the panels above it: typed events (ModelEvent, common/Events)
// that a panel subscribes to when it is built and leaves when it is released; what must follow
// the quests whether or not a panel is built (the tracker's pending redraws, the escort, the
// welcome window, the function announcer) joins for the whole run (the life-cycle table's
// Listen steps). Main thread only.

#include "common/Events/ModelEvents.h"

struct TaskEvents {
    // The accepted quests or their progress changed (the main screen's quest tracker redraws).
    ModelEvent<> acceptedQuestsChanged;
    // A quest was given up, with the first quest still accepted (0: none).
    ModelEvent<int> questGivenUp;
    // A quest message was applied (the weekly loop task panel's entries follow).
    ModelEvent<> questsUpdated;
    // Quest progress moved (the bag's quest items counted, a progress message, an accept
    // result): the companion window's interaction page and the guild window's base panel follow.
    ModelEvent<> companionAndGuildPagesStale;
    // The completed-quest list arrived and the quests are set from it: the main menu's full
    // unlocking pass, then the welcome window (open while the faction's first quest is ready
    // to deliver), then the function announcer takes the hero's state again.
    ModelEvent<> completedListArrived;
    // A quest was handed in: the main menu's unlocking for it, then the function announcer
    // looks for what it opened.
    ModelEvent<int> questCompleted;
    // An escort quest (first aim 8 or 9) was completed or given up: the escort ends.
    ModelEvent<int> escortEnded;
    // A quest with a reminder of its own (ids 11000 to 11200) was accepted: its reminder icon.
    ModelEvent<int> reminderQuestAccepted;
    // A hand-in was answered, whatever the result: the companion gift bag closes.
    ModelEvent<> handInAnswered;
    // The guild quest record arrived: a shown guild window rebuilds its page.
    ModelEvent<> guildQuestArrived;
    // The companion quest record arrived: a shown interaction page rebuilds.
    ModelEvent<> companionQuestArrived;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
TaskEvents& taskEvents();
