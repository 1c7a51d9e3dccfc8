/*
 * Answers each question by walking the whole ItemMgr registry anew; nothing is cached, so a result
 * reflects the item records and the hero's open cell counts at that moment. Amount questions go
 * through sumAmounts with a filter, free-cell questions through takenCells. Both rest on
 * enabledCells, which is 0 without a hero: then amounts are 0, finds give null or false, and no
 * cell is free.
 */
#include "game/Item/BagState.h"

#include <algorithm>
#include <vector>

#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "game/Actor/Hero.h"
#include "game/Item/ClientItem.h"
#include "game/Item/ItemMgr.h"

namespace {

template <class Keep>
int sumAmounts(int location, int itemDataId, Keep keep) {
    if (itemDataId == 0) return 0;
    int total = 0;
    for (const auto& [key, item] : ItemMgr::instance()->getClientItemListByIdentifier()) {
        const ClientItem::ServerItem& s = item->getServerItem();
        // An item in a closed cell is skipped too: with 40 open bag cells, a stack in cell 39
        // counts and one in cell 40 does not.
        if (s.location != location || s.item_data_id != itemDataId || !BagState::isPlaced(*item)) continue;
        if (keep(*item)) total += s.amount;
    }
    return total;
}

// Per open cell of a container: whether an item lies in it.
std::vector<bool> takenCells(int location) {
    std::vector<bool> taken(static_cast<size_t>(std::max(BagState::enabledCells(location), 0)), false);
    for (const auto& [key, item] : ItemMgr::instance()->getClientItemListByIdentifier()) {
        const ClientItem::ServerItem& s = item->getServerItem();
        // The range test guards the index and leaves out items beyond the open cells. Two items
        // naming the same cell mark it once, so free cells are counted by cell, not by item.
        if (s.location == location && s.cell >= 0 && s.cell < static_cast<int>(taken.size()))
            taken[size_t(s.cell)] = true;
    }
    return taken;
}

}  // namespace

int BagState::cellCount(int location) {
    switch (location) {
        case ItemLocation_Bag:
            return kBagCells;
        case ItemLocation_Storage:
            return kStorageCells;
        case ItemLocation_TempBag:
            return kTempBagCells;
        case ItemLocation_ZORBag:
            return kZORBagCells;
        default:
            return 0;
    }
}

int BagState::enabledCells(int location) {
    const CHero* hero = currentHero();
    if (!hero) return 0;
    const int cells = cellCount(location);
    // The hero's number is held to the container's size: 200 gives 140, -1 gives 0.
    if (location == ItemLocation_Bag) return std::clamp(hero->getmaxEnabledBagCells(), 0, cells);
    if (location == ItemLocation_Storage) return std::clamp(hero->getmaxEnabledStorageBagCells(), 0, cells);
    return cells;
}

bool BagState::isPlaced(const ClientItem& item) {
    const ClientItem::ServerItem& s = item.getServerItem();
    return s.cell >= 0 && s.cell < enabledCells(s.location);
}

int BagState::freeCells(int location) {
    const std::vector<bool> taken = takenCells(location);
    return static_cast<int>(std::count(taken.begin(), taken.end(), false));
}

int BagState::getFirstFreeCell(int location) {
    const std::vector<bool> taken = takenCells(location);
    const auto free = std::find(taken.begin(), taken.end(), false);
    return free == taken.end() ? -1 : static_cast<int>(free - taken.begin());
}

bool BagState::bagsFull() {
    // Without a hero both counts are 0, so this reports full.
    return freeCells(ItemLocation_Bag) <= 0 && freeCells(ItemLocation_TempBag) <= 0;
}

int BagState::getItemCount(int location, int itemDataId) {
    const double now = Session::get().serverTime();
    return sumAmounts(location, itemDataId, [now](const ClientItem& c) { return !c.isExpired(now); });
}

int BagState::getItemNoRemaintimeCount(int location, int itemDataId) {
    // Tests the raw field, not the clock: a time-limited stack is left out even while it still
    // runs.
    return sumAmounts(location, itemDataId,
                      [](const ClientItem& c) { return c.getServerItem().remain_time == 0; });
}

int BagState::getItemCountInBag(int itemDataId) {
    return getItemCount(ItemLocation_Bag, itemDataId) + getItemCount(ItemLocation_TempBag, itemDataId);
}

bool BagState::isItemInItemPage(int location, int useType) {
    for (const auto& [key, item] : ItemMgr::instance()->getClientItemListByIdentifier()) {
        const ItemData* row = item->getItemData();
        // Expiry is not looked at, so an expired item still gives true.
        if (item->getServerItem().location == location && row && row->useType == useType && isPlaced(*item))
            return true;
    }
    return false;
}

ClientItem* BagState::getClientItemByDBID(int location, long long id) {
    // The registry gives one item per server id whatever its container, so the location is checked
    // afterwards.
    ClientItem* item = ItemMgr::instance()->findClientItemByDBID(id);
    return item && item->getServerItem().location == location && isPlaced(*item) ? item : nullptr;
}
