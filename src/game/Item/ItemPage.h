#pragma once
// One container of the hero's items: a fixed row of cells, each showing an item by its local
// identifier, the items placed on it by the bag messages, and the counts the game asks of it.
// The drawn grid (cells, panels, tooltips) sits on top of this model.

#include <cstddef>
#include <map>
#include <vector>

#include "game/Item/ClientItem.h"

enum ItemLocation {
    ItemLocation_Bag = 0,
    ItemLocation_Storage = 1,
    ItemLocation_TempBag = 2,
    ItemLocation_HeroEquip = 6,
    ItemLocation_MountEquip = 7,
    ItemLocation_PetEquip = 8,
    ItemLocation_ZORBag = 9,
};

enum ItemTypeKind {
    ItemType_Task = 10,
    ItemType_HeroEquip = 15,
    ItemType_PetEquip = 16,
    ItemType_MountEquip = 17,
};

class ItemPage {
public:
    // What one grid cell holds: the identifier of the item it shows (0: empty) and whether
    // the hero has opened it.
    struct Cell {
        int identifier = 0;
        bool enabled = false;
    };

    ItemPage() = default;
    ~ItemPage();
    ItemPage(const ItemPage&) = delete;
    ItemPage& operator=(const ItemPage&) = delete;

    // Drops the cells, the selection and the tab; the item list stays.
    void release();
    void setLocation(int location) { m_location = location; }
    int getLocation() const { return m_location; }
    // Keeps the state of the cells both counts share.
    void setMaxCellCount(int n);
    int getMaxCellCount() const { return static_cast<int>(m_cells.size()); }

    bool isValidCell(int i) const { return i >= 0 && i < getMaxCellCount(); }
    Cell* getCell(int i) { return isValidCell(i) ? &m_cells[std::size_t(i)] : nullptr; }
    const Cell* getCell(int i) const { return isValidCell(i) ? &m_cells[std::size_t(i)] : nullptr; }
    ClientItem* getCellItem(int i) const;
    int getSelectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int i) { m_selectedIndex = isValidCell(i) ? i : -1; }
    int getTmpCell() { return m_tmpCellCount++; }
    void resetCell(int i);
    void resetAllCell();
    void setCellEnable(int i, bool enabled);
    void clearCell(int i);
    // n cells are enabled now: opens those from the first closed one up to n - 1.
    void onEnableChanged(int n);
    int getBagEnableCells() const;
    // Enabled cells without an item.
    int getBagSurplusCells() const;
    int getEnabledCellCount() const;
    // The first open cell without an item, -1 when none.
    int getFirstFreeCell() const;

    // Places an item in its cell (or, worn equipment, hands it on); false when refused.
    bool setClientItem(ClientItem* item);
    void addClientCell(ClientItem* item);
    void delClientCell(ClientItem* item);
    // Every item leaves the list (the registry deletes them).
    void forgetItems() { m_clientItems.clear(); }
    const std::vector<ClientItem*>& getClientItems() const { return m_clientItems; }
    void onDestroyItem(ClientItem* item, int unused = 0);
    void onShowAllItem();
    void onShowEquip();
    int getCurrentBagTab() const { return m_currentBagTab; }

    void setWaitingForServerAckBagOrder(bool waiting) { m_waitingForServerAckBagOrder = waiting; }
    bool isWaitingForServerAckBagOrder() const { return m_waitingForServerAckBagOrder; }
    void setChangedCellPosition(int cell) { m_changedCellPosition = cell; }
    int getChangedCellPosition() const { return m_changedCellPosition; }
    void updateSelectedEquipStateInBag(int itemType);

    // Counts over the items the cells show now; expired stacks are left out where noted.
    int getItemCount(int itemDataId) const;  // without expired stacks
    int getItemNotLimitCount(int itemDataId) const;
    int getItemNoRemaintimeCount(int itemDataId) const;
    int getBindedItemCount(int itemDataId) const;    // bound, without expired stacks
    int getUnBindedItemCount(int itemDataId) const;  // not bound, without expired stacks
    int getItemNumInItemPage(int itemDataId) const;  // every stack
    ClientItem* getClientItemByItemID(int itemDataId) const;
    ClientItem* getClientNoRemainItemByItemID(int itemDataId) const;
    ClientItem* getClientItemByDBID(long long id) const;
    void getClientItemByItemType(int itemType, std::map<long long, ClientItem>& out) const;
    void getClientItemByItemTyepAndQuality(int itemType, int quality,
                                           std::map<long long, ClientItem>& out) const;
    bool isItemInItemPage(int useType) const;

private:
    template <class Keep>
    int sumAmounts(int itemDataId, Keep keep) const;
    template <class Keep>
    ClientItem* firstItem(Keep keep) const;

    std::vector<Cell> m_cells;
    std::vector<ClientItem*> m_clientItems;  // not owned
    int m_location = 0;
    int m_selectedIndex = -1;
    int m_currentBagTab = 0;
    int m_tmpCellCount = 0;
    bool m_waitingForServerAckBagOrder = false;
    int m_changedCellPosition = -1;
};
