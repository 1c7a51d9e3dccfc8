#pragma once
// One container of the hero's items: a fixed row of cells, each showing an item by its local
// identifier, the items placed on it by the bag messages, and the counts the game asks of it.
// It also builds and draws the page's panel and grid, and acts on taps: the members are
// grouped by the file that holds them.

#include <cstddef>
#include <map>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "game/Item/ClientItem.h"
#include "gameui/Item/ItemCell.h"

class UI;
class UIScrollView;
class UIText;

class ItemPage : public panelroot::Life<ItemPage> {
    friend struct panelroot::LifeAccess;

public:
    // Its one object (object()) is a spare page without cells, widgets or location: the
    // receiver of the storage moves.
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
    ItemCell* getCell(int i) { return isValidCell(i) ? &m_cells[std::size_t(i)] : nullptr; }
    const ItemCell* getCell(int i) const { return isValidCell(i) ? &m_cells[std::size_t(i)] : nullptr; }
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
    // The local identifiers of the items placed on the page, in placing order.
    const std::vector<int>& getClientItems() const { return m_clientItems; }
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

    // --- Grid and selection (ItemPage.cpp, ItemPageSelect.cpp) ---
    ItemCell* getSelectedCell();
    // The reaction to a tap on a cell; null clears the selection.
    void onSelectedChange(ItemCell* cell);
    void showSelUI(ItemCell* cell);
    void updateItemShortInfoUI();
    void requestDestroySelItem();
    // A tap on a closed cell of the bag or the storage: the box that offers to open cells.
    void offerCellOpening(const ItemCell& cell);
    // The back widget of the first cell showing that row, or null (the bag guide points at it).
    UI* getClientItemBackUIByItemID(int itemDataId);
    void getAlchemyItem(std::map<int, ClientItem>& out) const;
    void updateCell(float dt);
    // The scroll view that holds the page's grid (bag, storage, temporary or companion bag);
    // the grid builders set it.
    void setCellScrollView(UIScrollView* view) { m_cellScrollView = view; }
    UIScrollView* getCellScrollView() const { return m_cellScrollView; }
    // The name of the grid's container inside the scroll view (it holds the frame
    // "Selected"), or null for a page without a grid.
    static const char* gridContainerName(int location);
    // grid: end

    // --- Bag panel (ItemPageBag.cpp) ---
    // Builds the panel of the page's location; false when a required widget is missing.
    bool loadUI();
    void loadBagPageItemCells();
    void show(bool open);
    bool isVisable() const;
    void updateMoneyUI();
    bool orderAllCell();
    void onTempBagAllPutInBag();
    void onTempBagPutInBag();
    void onTempBagClear();
    void setBagBtnDown(bool down);
    void setEquipBtnDown(bool down);
    void setOrderEnable(bool enable);
    void showOrderBtn(bool show);
    UI* getRootUI() const { return m_rootUI; }
    // bag panel: end

    // --- Using items (ItemPageUse.cpp) ---
    // The guarded use of a stack (shortcut: sent from the shortcut bar).
    void useItem(const ClientItem* item, int count, bool shortcut);
    // The first stack of that row, if any.
    void useItem(int itemDataId, int count);
    void AutouseItem(const ClientItem* item, int count, bool shortcut);
    // Second step of a use on a target: the gathering reply found no gathering under way.
    void useSpecificItem(long long actorId);
    // The panel and precondition decision of the use button.
    void Openpage(ClientItem* item, ItemCell* cell);
    // Function items open their panel by row id.
    void OpenFunctionPage(ClientItem* item, ItemCell* cell);
    // The count decision: one at once, or the count dialog for a stack.
    void OtherOperate(ItemCell* cell);
    // using: end

    // --- Storage and its password (ItemPageStorage.cpp) ---
    void loadStorageBagPageItemCells();
    void CloseStorageSelected();
    void showImportPassWordUI();
    void setStorageBagPassWordSuccess(int result);
    void setUnlocktimer(int value);
    void setIsUnlocking(bool unlocking);
    void updateUnlockingTime(float dt);
    void onMoveStoreBagItem(const ClientItem* item, int count, void* data);
    void onMoveBagItemStore(const ClientItem* item, int count, void* cell);
    // A tap on a bag or storage cell while the storage shows: the lock check, then the count
    // dialog of the move (or the enter-password dialog, or the full-bag/full-storage box).
    void startStorageMove(ItemCell* cell);
    // Sends the sort request of the storage (799, location 1) at once.
    void requestStorageOrder();
    // The expansion prompt's yes: opens up to the selected cell (803).
    void requestStorageExpand();
    // Hides the set, enter, change and list dialogs.
    void closePasswordDialogs();
    // The four password dialogs, built once (loadStorageBagPageItemCells builds them).
    void loadPasswordDialogs();
    // All four password dialogs are built with every button the storage binds.
    bool passwordDialogsComplete() const;
    // The storage panel's "Num1": free and enabled cells of this page.
    void updateFreeCellLabel();
    // Forgets the widgets (the UI layer owns them) and the lock: part of release().
    void releaseStorage();
    // 0 not yet known, 1 a password is set, 2 no password.
    int getPasswordState() const { return m_passwordState; }
    bool getIsUnlocking() const { return m_isUnlocking; }
    // Minutes left of a forced unlock (message 815); 0 when none runs.
    int getUnlocktimer() const { return m_unlocktimer; }
    UI* getSetPasswordUI() const { return m_setPasswordUI; }
    UI* getInputPasswordUI() const { return m_inputPasswordUI; }
    UI* getChangePasswordUI() const { return m_changePasswordUI; }
    UI* getPasswordListUI() const { return m_passwordListUI; }
    // storage: end

    // --- Temporary and companion bags (ItemPageTempBag.cpp) ---
    void loadTempBagPageItemCells();
    void loadZORPageItemCells();
    // temporary bags: end

private:
    template <class Keep>
    int sumAmounts(int itemDataId, Keep keep) const;
    template <class Keep>
    ClientItem* firstItem(Keep keep) const;

    std::vector<ItemCell> m_cells;
    // Local identifiers, resolved through the registry, so a deleted item is never reached.
    std::vector<int> m_clientItems;
    int m_location = 0;
    int m_selectedIndex = -1;
    int m_currentBagTab = 0;
    int m_tmpCellCount = 0;
    bool m_waitingForServerAckBagOrder = false;
    int m_changedCellPosition = -1;

    // grid and selection widgets
    UIScrollView* m_cellScrollView = nullptr;
    // grid widgets: end

    // bag panel widgets
    UI* m_rootUI = nullptr;
    UI* m_bagTabBtn = nullptr;
    UI* m_equipTabBtn = nullptr;
    UI* m_orderBtn = nullptr;
    UI* m_rechargeBtn = nullptr;
    UI* m_storeHouseBtn = nullptr;
    bool loadBagPanel();
    bool loadStoragePanel();
    bool loadTempBagPanel();
    // bag panel widgets: end

    // storage widgets and state
    UI* m_smallBagUI = nullptr;
    UI* m_setPasswordUI = nullptr;
    UI* m_inputPasswordUI = nullptr;
    UI* m_changePasswordUI = nullptr;
    UI* m_passwordListUI = nullptr;
    bool m_isUnlocking = false;
    int m_passwordState = 0;
    int m_unlocktimer = 0;        // minutes left of a forced unlock
    float m_unlockTickTimer = 0;  // seconds until the next step
    // storage widgets: end

    // temporary bag widgets
    // temporary bag widgets: end
};

enum enMSG : int;

// --- Grid and selection callbacks (ItemPageSelect.cpp) ---
// Click on a cell's back widget: user data = location << 16 | cell.
void onPlayerBagItemCellClick(UI* widget, void* data);
void MSGBoxOnExpandBag(enMSG answer, void* data1, void* data2);
// The page is the widget's user data (the tooltip leaves it unset: the bag).
void OnBtnPlayerBagDestroyItem(UI* widget, void* data);
void MSGBoxOnDestroySelItem(enMSG answer, void* data1, void* data2);
// The row of the item selected in the bag and whether it is bound; false without one.
bool selectedBagItemForBox(const ItemData*& item, bool& bound);
// grid callbacks: end

// --- Bag panel callbacks (ItemPageBag.cpp) ---
void OnBtnPlayerBagClose(UI* widget, void* data);
// Hides the item tooltip; every grid's back binds it.
void onItemCellsBackDown(UI* widget, void* data);
void OnBtnPlayerBagOrder(UI* widget, void* data);
void OnBtnPlayerBagRecharge(UI* widget, void* data);
void OnBtnStoreHouseBtn(UI* widget, void* data);
void OnBtnPlayerBagDetail(UI* widget, void* data);
void OnBtnPlayerOpenTempBag(UI* widget, void* data);
// The tabs act on the bag page whatever widget calls them.
void OnBtnPlayerOpenBag(UI* widget, void* data);
void OnBtnPlayerOpenEquip(UI* widget, void* data);
void OnBtnPlayerOpenpVIPStore(UI* widget, void* data);
void OnBtnPlayerTempBagAllPutInBag(UI* widget, void* data);
void OnBtnPlayerTempBagPutInBag(UI* widget, void* data);
// A YES/NO box first; its YES empties the temporary bag.
void OnBtnPlayerTempBagClear(UI* widget, void* data);
void onMsgBoxTempBagClear(enMSG answer, void* data1, void* data2);
void OnBtnVIPLevelNotEnoughBuyVIPYES(enMSG answer, void* data1, void* data2);
// Forwards a click on the grid's scroll view to the cell under the touch's start.
void onPlayerBagItemCellBackClick(UI* widget, void* data);
// Touch moves on the grid and the end of a drag: nothing is dragged.
void onItemBagScrollViewBackMoveTouch(UI* widget, void* data);
void ItemDragEnd(UI* widget, void* data);
// A 64 x 64 icon of the item in the cell a back widget names (its user data), or null.
UI* CreateDragItemIconUI(UI* widget);
// bag panel callbacks: end

// --- Using items (ItemPageUse.cpp) ---
// The use button of the bag panel and of the item tooltip.
void OnBtnPlayerBagUseItem(UI* widget, void* data);
// The count dialog's callback: uses that many (data 1: from the shortcut bar).
int UseItem(const ClientItem* item, int count, void* data);
bool isCanOpenPage(int index);
// Completion of the progress bar of a use on the target: the pending request goes out.
void UseItemTohitMonsterCallBack();
// using callbacks: end

// --- Storage callbacks (ItemPageStorage.cpp) ---
int MoveStoreBagItem(const ClientItem* item, int count, void* data);
int MoveBagItemStore(const ClientItem* item, int count, void* data);
void StorageBagPasswordManage(UI* widget, void* data);
void onStorageOrder(UI* widget, void* data);
void SetStorageBagPassWord(UI* widget, void* data);
void ShowModificationPassWord_ui(UI* widget, void* data);
void ModificationPassword(UI* widget, void* data);
void CloseStorageBagPasswordUIs(UI* widget, void* data);
void UnlockingPassWord(UI* widget, void* data);
void CancelUnlockingPassWord(UI* widget, void* data);
void OnBtnDefinePassword(UI* widget, void* data);
void MSGBoxOnUNLOCKINGPASSWORD(enMSG answer, void* data1, void* data2);
void MSGBoxOnCancelUNLOCKINGPASSWORD(enMSG answer, void* data1, void* data2);
void MSGStorageBagOnExpandBag(enMSG answer, void* data1, void* data2);
// storage callbacks: end
