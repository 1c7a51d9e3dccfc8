#pragma once
// What the bag tells the panels that keep or show its items: typed events (ModelEvent,
// common/Events) so that the bag names no panel. Panels that keep item state even when they are
// not built (the worn equipment of the character, the mount and the companions) connect for the
// whole run in one place, in the bag's order (gameui/WorldLife/ItemListeners.h); the others may
// join while they are built. Main thread only.

#include "common/Events/ModelEvents.h"

class ClientItem;

struct ItemEvents {
    // The registry is about to delete every item (ItemMgr::Uninitialize): the cells that show
    // them empty and the pages forget their lists.
    ModelEvent<> clearing;
    // An item came in or a stack grew, outside the companion bag: item data id and the amount
    // gained (the rising gain notice).
    ModelEvent<int, int> gained;
    // A new item was placed by the server's gain message (the bless reminders judge it).
    ModelEvent<const ClientItem&> arrived;
    // A new item outside the companion bag: the better-equipment popup judges the piece.
    ModelEvent<ClientItem*> newPiece;
    // A stack's amount changed; the bag's own cells have redrawn (an open tooltip on it follows).
    ModelEvent<const ClientItem&> amountShown;
    // The amount message is handled whole (the companion window's page, the bless reminders).
    ModelEvent<const ClientItem&> amountChanged;
    // A piece is worn or found worn: the window of its kind (ItemType_HeroEquip, _MountEquip,
    // _PetEquip) keeps it.
    ModelEvent<int, const ClientItem*> worn;
    // A worn piece went back into the bag: its kind, its slot (the row's detailed type).
    ModelEvent<int, int, const ClientItem*> takenOff;
    // After that move is placed: the window of that kind redraws.
    ModelEvent<int> takenOffShown;
    // A piece was put on: its kind, its slot and the hero's level (low levels open the window).
    ModelEvent<int, int, int> putOn;
    // An item moved or went: the open equipment tips close.
    ModelEvent<> placesChanged;
    // A move is placed whole: the equipment popup follows a wear.
    ModelEvent<ClientItem*> moved;
    // The bag's cells were laid out again (the small bag redraws its counts).
    ModelEvent<> laidOut;
    // The weapon look the hero's wings give its camp (set `look`; left 0 when none).
    ModelEvent<int, int&> weaponLook;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
ItemEvents& itemEvents();
