/*
 * Declares the panel's state and the free functions bound to its buttons. A making is described by
 * three fields: the copied material, its amount and the chosen medicine; the rate is derived from
 * the first two. The remaining members are widget pointers found by init, and two maps that tie
 * the bag cells to the items listed in them. Setters store a value without redrawing, so callers
 * follow them with the matching update method.
 */
#pragma once
// The medicine-making panel of the alchemy cauldron: an amount of one alchemy material from
// the bag gives a success rate; the making may be locked to one of sixteen medicines, of which
// the cauldron's grade unlocks the first ones. The server owns the making and the lock.

#include <cstdint>
#include <map>
#include <optional>

#include "UI/UI/PanelLife.h"
#include "game/Item/ClientItem.h"
#include "protocol/player_fwd.h"

class UI;
class UIScrollView;

class CreateMedicineUI : public panelroot::Life<CreateMedicineUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kMedicines = 16;
    // The sixteen medicines have consecutive item ids, 7401 to 7416. The code converts between id
    // and array index by subtracting this value, so a gap in the ids would break it.
    static constexpr int kFirstMedicine = 7401;
    static constexpr int kBagCells = 60;

    virtual ~CreateMedicineUI() = default;

    virtual int getselectCount() const { return m_selectCount; }
    // Stores the amount only. The rate and its text stay as they were until UpdateRateAndSelectUI
    // runs.
    virtual void setselectCount(int n) { m_selectCount = n; }
    virtual float getRate() const { return m_rate; }
    virtual void setRate(float r) { m_rate = r; }
    virtual int getSelectMedicine() const { return m_selectedMedicine; }
    virtual void setSelectMedicine(int id) { m_selectedMedicine = id; }

    void init();
    void UnInit();
    void ShowMainUI(bool show);
    void LoadBagData();
    void ClearBagData();
    void OnShwoSelectTag(int tag, bool show);
    void UpdateRateAndSelectUI();
    void SetSelectMedicineTagShow(int tag);
    void LockMedicineOperate();
    void SendLockToServer();
    void SendToServer();
    void LockMedicineTagShow();
    void ClearAllUIData();
    void updateLockInfo();
    void LoadCell();
    void SetCellUIData();
    void OnGS2U_CreateDrugReturn(const pk::GS2U_CreateDrugReturn* msg);

    // The chosen material is kept as a copy: the bag may drop its stack before the next use.
    void setSelectItem(const ClientItem* item);
    // Points into m_selected, so the pointer must not be kept across setSelectItem, ClearAllUIData
    // or UnInit.
    const ClientItem* getSelectItem() const { return m_selected ? &*m_selected : nullptr; }
    // `cell` counts from 0 here, whereas bagCell and the cell tags count from 1.
    void SetBagItemsDBID(int cell, int64_t id) { m_cellIds[cell] = id; }
    int64_t GetBagItemDBID(int cell) const;

    bool isInitialised() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    // Takes the medicine's number from 1 to 16 and gives null outside that range. getLockMark
    // starts at 3 in the same numbering.
    UI* getMedicineCell(int k) const { return k >= 1 && k <= kMedicines ? m_cells[k - 1] : nullptr; }
    UI* getLockMark(int k) const { return k >= 3 && k <= kMedicines ? m_locks[k - 1] : nullptr; }
    UI* getMaterialCell() const { return m_material; }
    UI* getLockButton() const { return m_lockButton; }
    UI* getLockedMark() const { return m_lockedMark; }
    UI* getMedicineFrame() const { return m_frame; }
    UI* getBagGrid() const { return m_grid; }
    UI* getLockDialog() const { return m_lockDialog; }
    UI* getLockCost() const { return m_lockCost; }
    const std::map<int32_t, ClientItem>& getMaterials() const { return m_materials; }

private:
    CreateMedicineUI() = default;
    int unlockedGrade() const;
    UI* bagCell(int n) const;

    int32_t m_selectCount = 0;
    float m_rate = 0.f;
    // Item id of the chosen medicine, or 0 for none.
    int32_t m_selectedMedicine = 0;
    // The widget pointers are borrowed: this class never deletes them. init resets them when the
    // main layout has to be loaded again.
    UI* m_root = nullptr;
    UI* m_cells[kMedicines] = {};
    UI* m_locks[kMedicines] = {};  // 3 .. 16 used
    UI* m_material = nullptr;
    UI* m_lockButton = nullptr;
    UI* m_frame = nullptr;
    UI* m_lockedMark = nullptr;
    UIScrollView* m_bagView = nullptr;
    UI* m_grid = nullptr;
    // Iterated in ascending key order, which decides the bag cell each material gets.
    std::map<int32_t, ClientItem> m_materials;
    // List index from 0 to the item's id in the bag. Rebuilt with m_materials, so the two must be
    // cleared together.
    std::map<int, int64_t> m_cellIds;
    std::optional<ClientItem> m_selected;
    UI* m_lockDialog = nullptr;
    UI* m_lockCost = nullptr;
};

void OnClickToSelectMedicine(UI* ui, void* data);
void OnBtnSelectNeedItem(UI* ui, void* data);
void OnBtnToLockMedicine(UI* ui, void* data);
void OnBtnToCloseMedicineMainUI(UI* ui, void* data);
void OnBtnSendToServerCreateMedicine(UI* ui, void* data);
void OnBtnToConfirmLock(UI* ui, void* data);
int PutItemInCell(const ClientItem* item, int count, void* data);
