#pragma once
// The listeners of the bag's events that act whether or not their panel is built (the worn
// equipment of the hero, the mount and the companions, the bless reminders), subscribed in one
// place and, within each event, in the order the bag's handlers give: the hero's fight-point
// state and window, then the mount's, then the companions'; a piece put on reaches the hero's,
// the companions' and then the mount's window; an amount message redraws the companion page
// before the bless reminders judge the stack.

#include "common/Events/ModelEvents.h"

class ClientItem;

namespace itemlisteners {

// A piece worn or found worn (kind, the piece).
void fightPointWorn(int type, const ClientItem* item);
void heroEquipWorn(int type, const ClientItem* item);
void mountEquipWorn(int type, const ClientItem* item);
void petEquipWorn(int type, const ClientItem* item);
// A worn piece went back into the bag (kind, slot, the piece).
void fightPointTakenOff(int type, int slot, const ClientItem* item);
void heroEquipTakenOff(int type, int slot, const ClientItem* item);
void mountEquipTakenOff(int type, int slot, const ClientItem* item);
void petEquipTakenOff(int type, int slot, const ClientItem* item);
// That move is placed (kind).
void heroEquipTakenOffShown(int type);
void mountEquipTakenOffShown(int type);
void petEquipTakenOffShown(int type);
// A piece was put on (kind, slot, the hero's level).
void heroEquipPutOn(int type, int slot, int level);
void petEquipPutOn(int type, int slot, int level);
void mountEquipPutOn(int type, int slot, int level);
// A new item arrived or a stack's amount changed.
void petPageAmountChanged(const ClientItem& item);
void blessCheck(const ClientItem& item);

// Subscribes them all to itemEvents(), each event's listeners in the order above.
void listen(ModelSubscriptions& run);
// The same, for the run (worldlife::listening()): the life table's first listen line.
void listenToModels();

}  // namespace itemlisteners
