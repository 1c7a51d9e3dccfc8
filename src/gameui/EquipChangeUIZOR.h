#pragma once
// The refine page of the equipment window ("player_equipjy.ui" with its four list pages): the
// refine slot, the refine display, the material cells, the slot machine with one-key refine and
// the equipment lists of the hero, the companion, the mount and the bag.
//
// One class over several files: each section below names the file that holds it.
#include <map>
#include <vector>

#include "gameui/Item/ClientItem.h"

class UI;
namespace pk {
struct EquipRefineBack;
}

class EquipChangeUIZOR {
public:
    static EquipChangeUIZOR* instance();

    // --- Page (EquipChangeUIZOR.cpp) ---
    // Builds the page into the equipment window's root (the main screen's load).
    bool load();
    void Uninit();
    void IsShowEquipChangeMainUI(bool show);
    void ClearAllUIData();
    void ClearSelectedData();
    void ClearIttemForMaterail();
    void getEquipments(long long* out) const { *out = m_equipDBID; }
    ClientItem* GetNeedChangeItem() { return &m_needChangeItem; }
    void SetNeedChangItem(const ClientItem* item);
    long long GetBagItemDBID(int cell) const;
    void SetBagItemsDBID(int cell, long long id) { m_bagCellDBID[cell] = id; }
    UI* getCellUI() const { return m_cellUI; }
    UI* getMainUI() const { return m_mainUI; }
    void setUseCell(int cell) { m_useCell = cell; }
    int getUseCell() const { return m_useCell; }
    // Page: end.

    // --- Refine display, choice and result lines (EquipChangeUIZORRefine.cpp) ---
    // Shows the item's stage, bar, lines, cost and values after a choice or a result.
    void UpdateUIAfterReq(ClientItem* item);
    // Puts an item into the picker slot (slot 0: the refine item).
    void SetReinEquipmentItems(ClientItem* item);
    // One result line of the refine reply.
    void SetReineMessage(int attrType, int point, int bonus);
    void ShowReineMessage();
    // Refine display, choice and result lines: end.

    // --- Slot machine and one-key refine (EquipChangeUIZORMachine.cpp) ---
    void SetScrollShow();
    void ShowScroll(const pk::EquipRefineBack* reply);
    // Per frame, in this order, open or not.
    void Update(float dt);
    void OneKeyRefineUpdate(float dt);
    void OneKeySendRefineToServer(float dt);
    void setUIEnable(bool enable);
    void setYaoGanEnable(bool enable);
    void stopTargetMachine();
    bool isInUpdate() const { return m_isInUpdate; }
    void setIsInUpdate(bool on) { m_isInUpdate = on; }
    // Slot machine and one-key refine: end.

    // --- Equipment lists (EquipChangeUIZORList.cpp) ---
    // Shows list page 0 to 3 (hero, companion, mount, bag) and fills it.
    void SwicthPageShow(int page);
    void UpdatePlayerEquip();
    void UpdateZOREquip();
    void UpdateMountEquip();
    void UpdateBagEquip();
    void FilterItem();
    void CleanUpItemInfoCell();
    void SetCellUIData(UI* parent, int rows, int cols, void (*onClick)(UI*, void*));
    void OnCreateHero();
    void OnCreateZOR();
    void OnCreateMount();
    // The list shown (0 hero, 1 companion, 2 mount, 3 bag, 4 none), the slot type of the item
    // last put into the refine slot from a list (-1 after a switch) and the bag cell (1-based).
    int getcurPage() const { return m_curPage; }
    void setcurPage(int page) { m_curPage = page; }
    int getselectType() const { return m_selectType; }
    void setselectType(int type) { m_selectType = type; }
    int getselectedCell() const { return m_selectedCell; }
    void setselectedCell(int cell) { m_selectedCell = cell; }
    const std::map<long long, ClientItem>& getBagItems() const { return m_bagItems; }
    // Equipment lists: end.

private:
    // --- Page members (EquipChangeUIZOR.cpp) ---
    UI* m_mainUI = nullptr;
    UI* m_cellUI = nullptr;
    long long m_equipDBID = -1;
    ClientItem m_needChangeItem;
    std::map<int, long long> m_bagCellDBID;
    int m_useCell = 0;
    bool m_isInUpdate = false;
    // Page members: end.

    // --- Refine members (EquipChangeUIZORRefine.cpp) ---
    // Refine members: end.

    // --- Machine members (EquipChangeUIZORMachine.cpp) ---
    // Machine members: end.

    // --- List members (EquipChangeUIZORList.cpp) ---
    // The list widgets are found by name: the page build (load) creates them.
    UI* listPage(int page) const;
    UI* listCell(int kind, int n) const;
    void updateWornList(int kind);
    int m_curPage = 4;
    int m_selectType = -1;
    int m_selectedCell = 0;
    std::map<long long, ClientItem> m_bagItems;
    // List members: end.
};

// --- Callbacks (EquipChangeUIZORRefine.cpp) ---
void OnSelectEquip(UI* widget, void* data);
void onBagItemCellClick(UI* cell, void* data);
void OnSelectBtnShow1(UI* button, void* data);
void OnPutDownItemForChange(UI* widget, void* data);
void OnSetNowRefineType(UI* lever, void* data);
void OnRequestEquipRefine(UI* widget, void* data);
// Callbacks: end.

// --- List callbacks (EquipChangeUIZORList.cpp) ---
void OnBtnToSwitchPage(UI* button, void* data);
// List callbacks: end.
