#pragma once
// The generic item picker of the equipment window ("itemchoicea.ui" with "itemchoiceb.ui" cells):
// lists bag items of given kinds in a big grid, remembers the clicked one and the items already
// chosen for the slots of the page that opened it, and leaves those out of its lists.

#include <cstddef>
#include <map>
#include <vector>

#include "gameui/Item/ClientItem.h"

class UI;

class EquipChoseBag {
public:
    static constexpr int kMaxCells = 60;
    static constexpr int kSlots = 5;

    EquipChoseBag() = default;
    virtual ~EquipChoseBag() = default;

    virtual void LoadItemEquip() {}
    virtual void SetUIBtn() {}

    // Loads the picker once (later calls find it) and shows it.
    void LoadBagUI();
    void close();
    UI* getMainBagUI() const { return m_root; }
    // 2: the second tab stands in the first tab's place, pressed.
    void SetBagTag(int tag);
    // 1: lays the big grid out and binds every cell to the callback (touch began).
    void SetBagCell(int kind, void (*callback)(UI*, void*));
    void CleanUpCellData();
    // Appends the bag's items of the type: level 0 any, quality 6 any, mode 1 bound only.
    void LoadItemBigBag(int itemType, int level, int quality, int mode);
    void SetSlelectItem(int slot, const ClientItem* item);
    void ClearSelectItem();
    void ClickItemSet(long long id) { m_clicked = id; }
    long long getClickItem() const { return m_clicked; }
    long long GetBagItemDBID(int cellTag) const;
    void OnShwoSelectTag(int cellTag, bool showTips);
    size_t listedCount() const { return m_listed.size(); }
    bool isChosen(long long id) const;
    // Forgets the widgets (the equipment window's tear-down).
    void release();

private:
    void drawCell(int index);

    UI* m_root = nullptr;
    std::vector<UI*> m_cells;
    std::vector<long long> m_listed;  // server ids, cell order
    std::map<int, ClientItem> m_chosen;
    long long m_clicked = 0;
};

// Picks equipment for a slot of the resolving page.
class EquipBagForReslove : public EquipChoseBag {
public:
    static EquipBagForReslove* instance();
    void SetUIBtn() override;
};

// Picks equipment for the unbinding panel.
class EquipBagForJBEquip : public EquipChoseBag {
public:
    static EquipBagForJBEquip* instance();
    void SetUIBtn() override;
};

void onBagEqiupItemCellClick(UI* cell, void* data);
void OnPutDownEquip(UI* button, void* data);
void onBagJBEqiupItemCellClick(UI* cell, void* data);
void OnPutDownJBEquip(UI* button, void* data);
