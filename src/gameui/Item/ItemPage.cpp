/*
 * Keeps a page's cells in step with a list of local item identifiers. setClientItem puts an item
 * in a cell, or hands worn equipment to its own panel. onShowAllItem and onShowEquip rebuild the
 * cells from the list, the first by each item's own cell number, the second packed from cell 0.
 * Counts and searches walk the cells and not the list, so they cover what the current tab shows.
 * Identifiers are resolved through ItemMgr at each use.
 */
#include "gameui/Item/ItemPage.h"

#include <algorithm>

#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/ZORUI/ZORUI.h"

ItemPage::~ItemPage() {
    release();
}

void ItemPage::release() {
    m_cells.clear();
    m_tmpCellCount = 0;
    m_currentBagTab = 0;
    m_selectedIndex = -1;
    releaseStorage();
}

void ItemPage::setMaxCellCount(int n) {
    if (n <= 0) {
        release();
        return;
    }
    // The new row is filled before release() empties the old one. Going from 30 cells to 40 copies
    // 30 and leaves 10 in their default state; going from 40 to 30 drops the last 10. The
    // selection and the tab are reset either way.
    std::vector<ItemCell> cells(static_cast<size_t>(n));
    std::copy_n(m_cells.begin(), std::min(m_cells.size(), cells.size()), cells.begin());
    release();
    m_cells = std::move(cells);
}

ClientItem* ItemPage::getCellItem(int i) const {
    const ItemCell* c = getCell(i);
    // An identifier of 0 or less marks an empty cell, so the registry is asked only for positive
    // ones.
    return c && c->getIdentifier() > 0 ? ItemMgr::instance()->findClientItem(c->getIdentifier()) : nullptr;
}

void ItemPage::resetCell(int i) {
    if (ItemCell* c = getCell(i)) c->reset(m_location, i);
}

void ItemPage::resetAllCell() {
    for (int i = 0; i < getMaxCellCount(); ++i) resetCell(i);
}

void ItemPage::setCellEnable(int i, bool enabled) {
    if (ItemCell* c = getCell(i)) c->setEnable(enabled);
}

void ItemPage::clearCell(int i) {
    ItemCell* c = getCell(i);
    if (!c) return;
    // Read before the reset, because the tooltip test below needs to know what the cell held.
    const int gone = c->getIdentifier();
    c->reset(m_location, i);
    if (i == m_selectedIndex) updateItemShortInfoUI();
    ItemTipsUI* tips = ItemTipsUI::instance();
    // Closes the tooltip only if it shows the item that just left; the test for a positive
    // identifier keeps an already empty cell from matching.
    if (gone > 0 && gone == tips->getSelectedItemIdentifier()) tips->setSelectedCell(nullptr, false);
}

// With 40 cells of which 20 is the first closed one, n = 25 opens cells 20 to 24. It never closes
// a cell: an n at or below the first closed one changes nothing, and neither does an n beyond the
// page's size.
void ItemPage::onEnableChanged(int n) {
    int first = 0;
    while (first < getMaxCellCount() && m_cells[size_t(first)].getEnable()) ++first;
    if (first == getMaxCellCount() || n <= first || n > getMaxCellCount()) return;
    for (int i = first; i < n; ++i) {
        // The reset comes first so that the enabled flag set after it stands.
        resetCell(i);
        m_cells[size_t(i)].setEnable(true);
    }
}

// The limit comes from the hero and not from the cells, unlike getEnabledCellCount. It is 0
// without a hero and for locations other than the bag and the storage.
int ItemPage::getBagEnableCells() const {
    const CHero* hero = currentHero();
    if (!hero) return 0;
    if (m_location == ItemLocation_Bag) return hero->getmaxEnabledBagCells();
    if (m_location == ItemLocation_Storage) return hero->getmaxEnabledStorageBagCells();
    return 0;
}

int ItemPage::getBagSurplusCells() const {
    int n = 0;
    for (const ItemCell& c : m_cells) n += c.getEnable() && c.getIdentifier() <= 0;
    return n;
}

int ItemPage::getEnabledCellCount() const {
    int n = 0;
    for (const ItemCell& c : m_cells) n += c.getEnable();
    return n;
}

int ItemPage::getFirstFreeCell() const {
    for (int i = 0; i < getMaxCellCount(); ++i)
        if (m_cells[size_t(i)].getEnable() && m_cells[size_t(i)].getIdentifier() <= 0) return i;
    return -1;
}

// False means that no cell took the item: it has no data row, belongs to another location, has a
// cell number outside the page, or its target cell is closed. Worn equipment returns true without
// touching a cell.
bool ItemPage::setClientItem(ClientItem* item) {
    if (m_location == ItemLocation_Storage) updateFreeCellLabel();
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return false;
    ClientItem::ServerItem& s = item->getServerItem();
    // Type and location must match as a pair, so hero equipment lying in the bag is not worn and
    // goes on to a cell.
    const bool worn = (row->itemType == ItemType_HeroEquip && s.location == ItemLocation_HeroEquip) ||
                      (row->itemType == ItemType_MountEquip && s.location == ItemLocation_MountEquip) ||
                      (row->itemType == ItemType_PetEquip && s.location == ItemLocation_PetEquip);
    if (worn) {
        // Worn equipment always shows as bound; the character, mount and companion panels
        // show it.
        s.binded = true;
        if (s.location == ItemLocation_HeroEquip)
            CPlayerEquipAtrUI::object().setPlayerEquipInfo(item);
        else if (s.location == ItemLocation_MountEquip)
            CHorseGrowUI::instance()->SetHorseEquipments(item);
        else
            ZORUI::instance()->setEquip(item);
        return true;
    }
    // This check also guarantees that getCell(s.cell) below is not null, which is why that branch
    // uses the target without a test.
    if (!isValidCell(s.cell) || s.location != m_location) return false;
    ItemCell* target = nullptr;
    if (m_currentBagTab != 0) {
        // Off the main tab, items take the next cell in turn: three items stored in cells 4, 9 and
        // 17 appear in 0, 1 and 2. The counter moves on even if the cell turns out to be closed.
        target = getCell(getTmpCell());
        if (!target || !target->getEnable()) return false;
    } else {
        target = getCell(s.cell);
        if (!target->getEnable()) return false;
    }
    ItemTipsUI* tips = ItemTipsUI::instance();
    // Must be worked out before setIdentifier overwrites the identifier of the item being
    // replaced.
    const bool tipOnReplaced =
        target->getIdentifier() > 0 && target->getIdentifier() == tips->getSelectedItemIdentifier();
    target->setIdentifier(item->getIdentifier(), true);
    if (m_selectedIndex == s.cell) {
        updateItemShortInfoUI();
        if (tipOnReplaced) tips->setSelectedCell(target, false);
    }
    return true;
}

// An identifier enters the list once. A duplicate would give the same item two cells in
// onShowEquip.
void ItemPage::addClientCell(ClientItem* item) {
    if (!item) return;
    const int id = item->getIdentifier();
    if (std::find(m_clientItems.begin(), m_clientItems.end(), id) == m_clientItems.end())
        m_clientItems.push_back(id);
}

void ItemPage::delClientCell(ClientItem* item) {
    if (!item) return;
    auto it = std::find(m_clientItems.begin(), m_clientItems.end(), item->getIdentifier());
    if (it != m_clientItems.end()) m_clientItems.erase(it);
}

// Works on the cells and the selection only; taking the identifier off the list is left to
// delClientCell.
void ItemPage::onDestroyItem(ClientItem* item, int) {
    if (!item) return;
    const int cell = item->getServerItem().cell;
    if (m_selectedIndex == cell) onSelectedChange(nullptr);
    // Only the cell that shows this item: another item may sit there by now.
    const ItemCell* c = getCell(cell);
    if (c && c->getIdentifier() == item->getIdentifier()) clearCell(cell);
}

void ItemPage::onShowAllItem() {
    resetAllCell();
    m_tmpCellCount = 0;
    // Has to be set before the loop, since setClientItem chooses the target cell by the tab.
    m_currentBagTab = 0;
    ItemMgr* items = ItemMgr::instance();
    for (int id : m_clientItems)
        if (ClientItem* item = items->findClientItem(id)) setClientItem(item);
}

void ItemPage::onShowEquip() {
    resetAllCell();
    m_tmpCellCount = 0;
    m_currentBagTab = 1;
    ItemMgr* items = ItemMgr::instance();
    for (int id : m_clientItems) {
        ClientItem* item = items->findClientItem(id);
        const ItemData* row = item ? item->getItemData() : nullptr;
        // The location test keeps worn equipment out, which setClientItem would otherwise send to
        // its panel again.
        if (row && row->itemType == ItemType_HeroEquip && item->getServerItem().location == ItemLocation_Bag)
            setClientItem(item);
    }
}

void ItemPage::updateSelectedEquipStateInBag(int itemType) {
    for (ItemCell& c : m_cells) {
        const ItemData* row = c.getItemData();
        if (row && row->itemType == itemType) c.updateUI();
    }
}

// Adds up amounts and not stacks: stacks of 20 and 5 give 25. Items without a data row are
// skipped, and keep decides on the rest. The template's body is here, so its callers belong in
// this file too.
template <class Keep>
int ItemPage::sumAmounts(int itemDataId, Keep keep) const {
    if (itemDataId == 0) return 0;
    int total = 0;
    for (int i = 0; i < getMaxCellCount(); ++i) {
        const ClientItem* item = getCellItem(i);
        if (!item) continue;
        const ItemData* row = item->getItemData();
        if (row && row->id == itemDataId && keep(item->getServerItem(), *item))
            total += item->getServerItem().amount;
    }
    return total;
}

// Walks the cells in ascending order, so of several matches the one in the lowest cell wins.
template <class Keep>
ClientItem* ItemPage::firstItem(Keep keep) const {
    for (int i = 0; i < getMaxCellCount(); ++i) {
        ClientItem* item = getCellItem(i);
        if (item && keep(*item)) return item;
    }
    return nullptr;
}

int ItemPage::getItemCount(int itemDataId) const {
    // Read once, so that every stack is judged against the same moment.
    const double now = Session::get().serverTime();
    return sumAmounts(itemDataId, [now](const auto&, const ClientItem& c) { return !c.isExpired(now); });
}

int ItemPage::getItemNotLimitCount(int itemDataId) const {
    // Takes any value below 1, where getItemNoRemaintimeCount insists on exactly 0.
    return sumAmounts(itemDataId,
                      [](const ClientItem::ServerItem& s, const auto&) { return s.remain_time < 1; });
}

int ItemPage::getItemNoRemaintimeCount(int itemDataId) const {
    return sumAmounts(itemDataId,
                      [](const ClientItem::ServerItem& s, const auto&) { return s.remain_time == 0; });
}

int ItemPage::getBindedItemCount(int itemDataId) const {
    const double now = Session::get().serverTime();
    return sumAmounts(itemDataId, [now](const ClientItem::ServerItem& s, const ClientItem& c) {
        return s.binded && !c.isExpired(now);
    });
}

int ItemPage::getUnBindedItemCount(int itemDataId) const {
    const double now = Session::get().serverTime();
    return sumAmounts(itemDataId, [now](const ClientItem::ServerItem& s, const ClientItem& c) {
        return !s.binded && !c.isExpired(now);
    });
}

int ItemPage::getItemNumInItemPage(int itemDataId) const {
    int total = 0;
    for (int i = 0; i < getMaxCellCount(); ++i)
        if (const ClientItem* item = getCellItem(i))
            if (item->getServerItem().item_data_id == itemDataId) total += item->getServerItem().amount;
    return total;
}

ClientItem* ItemPage::getClientItemByItemID(int itemDataId) const {
    return firstItem([itemDataId](const ClientItem& c) {
        const ItemData* row = c.getItemData();
        return row && row->id == itemDataId;
    });
}

ClientItem* ItemPage::getClientNoRemainItemByItemID(int itemDataId) const {
    return firstItem([itemDataId](const ClientItem& c) {
        const ItemData* row = c.getItemData();
        return row && row->id == itemDataId && c.getServerItem().remain_time == 0;
    });
}

ClientItem* ItemPage::getClientItemByDBID(long long id) const {
    return firstItem([id](const ClientItem& c) { return c.getServerItem().id == id; });
}

// Adds to out without clearing it first. The entries are copies, so later changes to the items do
// not reach them.
void ItemPage::getClientItemByItemType(int itemType, std::map<long long, ClientItem>& out) const {
    for (int i = 0; i < getMaxCellCount(); ++i) {
        const ClientItem* item = getCellItem(i);
        const ItemData* row = item ? item->getItemData() : nullptr;
        if (row && row->itemType == itemType) out[item->getServerItem().id] = *item;
    }
}

void ItemPage::getClientItemByItemTyepAndQuality(int itemType, int quality,
                                                 std::map<long long, ClientItem>& out) const {
    for (int i = 0; i < getMaxCellCount(); ++i) {
        const ClientItem* item = getCellItem(i);
        const ItemData* row = item ? item->getItemData() : nullptr;
        if (row && row->itemType == itemType && row->quality == quality)
            out[item->getServerItem().id] = *item;
    }
}

bool ItemPage::isItemInItemPage(int useType) const {
    return firstItem([useType](const ClientItem& c) {
               const ItemData* row = c.getItemData();
               return row && row->useType == useType;
           }) != nullptr;
}

// Keyed by the row and not by the stack: if two stacks of one row qualify, the one in the higher
// cell replaces the other.
void ItemPage::getAlchemyItem(std::map<int, ClientItem>& out) const {
    for (int i = 0; i < getMaxCellCount(); ++i) {
        const ClientItem* item = getCellItem(i);
        const ItemData* row = item ? item->getItemData() : nullptr;
        if (row && row->elixirValue > 0 && item->getServerItem().remain_time < 1)
            out[item->getServerItem().item_data_id] = *item;
    }
}

void ItemPage::updateCell(float dt) {
    for (ItemCell& c : m_cells) {
        const ClientItem* item = c.getClientItem();
        // Items with a remaining time of 0 have no time limit to follow, so their cells are
        // skipped.
        if (item && item->getItemData() && item->getServerItem().remain_time != 0) c.update(dt);
    }
}
