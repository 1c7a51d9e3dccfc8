#pragma once
// The generic item picker of the equipment window ("itemchoicea.ui" with "itemchoiceb.ui" cells):
// lists bag items of given kinds in a big grid, remembers the clicked one and the items already
// chosen for the slots of the page that opened it, and leaves those out of its lists.

#include <cstddef>
#include <map>
#include <vector>

#include "gameui/Item/ClientItem.h"

class UI;
class UIScrollView;

enum ShowTagType {
    ShowTag_EquipedAndBag = 0,
    ShowTag_Equiped = 1,
    ShowTag_Bag = 2,
    ShowTag_Unchanged = 3,
};

enum EquipChoseBagType {
    EquipChoseBag_All = 0,
    EquipChoseBag_Bound = 1,
};

enum BagCellType {
    BagCell_Equiped = 0,
    BagCell_EquipInBag = 1,
};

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
    void CleanUpTenBagCellData();
    void CleanUpBigBagCellData();
    int GetBagTag() const { return m_bagTag; }
    void SetTagBtnShow();
    // Prepares the grid cells of a layout (rows x columns, each bound to the callback).
    void SetCellUIData(UI* layout, int rows, int columns, void (*onTap)(UI*, void*));
    // The bag's hero equipment of the slot type and the hero's camp, item level in the range,
    // quality at least the given one, minus the items already chosen.
    void LoadEquipBigBag(int detailedType, int minLevel, int maxLevel, int minQuality);
    void SetBagItemsDBID(int cellTag, long long id) { m_cellIds[cellTag] = id; }
    void SetBagCellCurrentType(int type) { m_cellType = type; }
    int getBagCellCurrentType() const { return m_cellType; }
    bool IsEquipedCellValid() const { return m_equipedValid; }
    bool IsEquipInBagValid() const { return m_bagValid; }
    UIScrollView* getEquipedCellUI() const { return m_equipedView; }
    UIScrollView* getEquipInBagCellUI() const { return m_bagView; }
    void UnInit();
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
    int m_bagTag = ShowTag_Unchanged;
    int m_cellType = BagCell_EquipInBag;
    bool m_equipedValid = false;
    bool m_bagValid = false;
    UIScrollView* m_equipedView = nullptr;
    UIScrollView* m_bagView = nullptr;
    std::map<int, long long> m_cellIds;  // cell tag -> server id shown
};

// The refine page's picker: the hero's worn equipment in the ten-cell view, the bag's equipment
// in the bag view.
class EquipmentBagForRefine : public EquipChoseBag {
public:
    static EquipmentBagForRefine* instance();
    void LoadItemEquip() override;
    void SetUIBtn() override;
    void SetEquipItemType(int type) { m_equipItemType = type; }
    int GetEquipItemType() const { return m_equipItemType; }

private:
    int m_equipItemType = 0;
};

// The quality-up page's twin of the refine picker.
class EquipmentBagForQualityUp : public EquipChoseBag {
public:
    static EquipmentBagForQualityUp* instance();
    void LoadItemEquip() override;
    void SetUIBtn() override;
    void SetEquipItemType(int type) { m_equipItemType = type; }
    int GetEquipItemType() const { return m_equipItemType; }

private:
    int m_equipItemType = 0;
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
// The picker's close button; pages also call it with two nulls.
void OnCloseBag(UI* button, void* data);
