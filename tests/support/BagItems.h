#pragma once
// Items laid into the item model for a case, registered as the server's records would be: each
// lies in the given cell of its container, or the first free open one. The item table must hold
// the rows, and the hero must exist with its open cells for them to count as placed.
#include "game/Item/BagState.h"
#include "game/Item/ClientItem.h"
#include "game/Item/ItemMgr.h"
#include "protocol/player.h"

namespace testsupport {

inline ClientItem* layItem(long long serverId, int itemDataId, int amount, int location = ItemLocation_Bag,
                           int cell = -1) {
    pk::ItemInfo info;
    info.id = serverId;
    info.item_data_id = itemDataId;
    info.amount = amount;
    info.location = static_cast<int8_t>(location);
    info.cell = static_cast<int16_t>(cell >= 0 ? cell : BagState::getFirstFreeCell(location));
    return ItemMgr::instance()->createClientItem(info);
}

// Every registered item goes.
inline void clearItems() {
    ItemMgr::instance()->Uninitialize();
}

}  // namespace testsupport
