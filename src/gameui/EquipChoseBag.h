#pragma once
// The modal item picker shared by the upgrade pages and other panels ("itemchoicea.ui"): a
// ten-cell view ("itemchoicec.ui", filled by a derived picker) and a 60-cell bag view
// ("itemchoiceb.ui", items of the bag by type, level, quality, bound state, slot type and camp)
// behind two tabs. It leaves the items a page has already chosen out of its lists, remembers
// the tapped item and shows its tooltip on a second tap of the same cell. Every derived picker
// is its own singleton; they share the one window, so only one is open at a time.

#include <cstdint>
#include <map>
#include <memory>

#include "UI/UI/PanelLife.h"
#include "game/Item/ClientItem.h"

class ItemCell;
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

// The layout x of "PageButton2", stored by the first LoadBagUI (0 until then).
extern float m_gBtn2Point;

class EquipChoseBag {
public:
    static constexpr int kBagCells = 60;
    static constexpr int kTenCells = 10;
    static constexpr int kColumns = 5;

    // Out of line: the cells are complete only there.
    EquipChoseBag();
    virtual ~EquipChoseBag();
    EquipChoseBag(const EquipChoseBag&) = delete;
    EquipChoseBag& operator=(const EquipChoseBag&) = delete;

    virtual void LoadItemEquip() {}
    virtual void SetUIBtn() {}

    // Opens the window (loading it on top the first time); both views are built again.
    void LoadBagUI();
    // Builds one view (BagCell_Equiped or BagCell_EquipInBag) into its scroll view, binds its
    // cells to onTap, makes it current and shows it.
    void SetBagCell(int view, void (*onTap)(UI*, void*));
    void SetCellUIData(UI* layout, int rows, int columns, void (*onTap)(UI*, void*));
    // A value outside 0 to 3 is stored as ShowTag_Unchanged.
    void SetBagTag(int tag);
    int GetBagTag() const { return m_bagTag; }
    void SetTagBtnShow();
    // Adds the bag's items of the type to the candidates and lists them all from cell 1: level
    // at least minLevel (0 any), quality at least minQuality (6 any), EquipChoseBag_Bound only
    // bound items; chosen items are left out.
    void LoadItemBigBag(int itemType, int minLevel, int minQuality, int bagType);
    // The bag's wearable equipment of the slot type for the hero's camp, level in the range.
    void LoadEquipBigBag(int detailedType, int minLevel, int maxLevel, int minQuality);
    void ChoseItemBylevel(int level, std::map<int64_t, ClientItem>& items) const;
    void ChoseItemByMaxlevel(int level, std::map<int64_t, ClientItem>& items) const;
    void ChoseItemByQuality(int quality, std::map<int64_t, ClientItem>& items) const;
    void ChoseEquipByDetialTypeAndCamp(int camp, int detailedType,
                                       std::map<int64_t, ClientItem>& items) const;
    void RemoveSlelectItemInMapRes(std::map<int64_t, ClientItem>& items) const;
    // A tap on the cell with that tag: the first moves the highlight there, the second shows the
    // item's tooltip; selected false also empties the cell.
    void OnShwoSelectTag(int cellTag, bool selected);
    void SetSlelectItem(int slot, const ClientItem* item);
    void ClearSelectItem();
    void ClickItemSet(long long id) { m_clickItem = id; }
    long long getClickItem() const { return m_clickItem; }
    void SetBagItemsDBID(int cellTag, long long id) { m_bagItemsDBID[cellTag] = id; }
    long long GetBagItemDBID(int cellTag) const;
    void SetBagCellCurrentType(int type) { m_bagCellCurrentType = type; }
    int getBagCellCurrentType() const { return m_bagCellCurrentType; }
    bool IsEquipedCellValid() const { return m_equipedCellValid; }
    bool IsEquipInBagValid() const { return m_equipInBagValid; }
    UI* getMainBagUI() const { return m_mainBagUI; }
    UIScrollView* getEquipedCellUI() const { return m_equipedCellUI; }
    UIScrollView* getEquipInBagCellUI() const { return m_equipInBagCellUI; }
    void CleanUpTenBagCellData();
    void CleanUpBigBagCellData();
    // Both views emptied and the candidates forgotten; the chosen items stay.
    void CleanUpCellData();
    void close();
    // The in-game state ends.
    void UnInit();
    void setMaxCellCount(int n);
    void ReleaseCellCount() { m_itemCellCount = 0; }
    int getItemCellCount() const { return m_itemCellCount; }

    // Cells filled by the last bag fill, and whether an item is chosen for a slot.
    int listedCount() const { return m_listed; }
    bool isChosen(long long id) const;
    size_t candidateCount() const { return m_bagItems.size(); }

protected:
    // The layout a view holds in its scroll view, or null.
    UI* viewLayout(int view) const;
    // Shows the candidates in the bag view from cell 1; bound only with EquipChoseBag_Bound.
    void fillBagView(bool boundOnly, bool equipmentFolderFor17);

private:
    UI* m_mainBagUI = nullptr;
    UI* m_pageButton1 = nullptr;
    UI* m_pageButton2 = nullptr;
    std::unique_ptr<ItemCell[]> m_itemCells;
    int m_itemCellCount = 0;
    UIScrollView* m_equipedCellUI = nullptr;
    UIScrollView* m_equipInBagCellUI = nullptr;
    std::map<int64_t, ClientItem> m_selectItems;
    bool m_equipedCellValid = false;
    bool m_equipInBagValid = false;
    int m_bagTag = ShowTag_EquipedAndBag;
    std::map<int64_t, ClientItem> m_bagItems;
    long long m_clickItem = 0;
    int m_bagCellCurrentType = BagCell_Equiped;
    UI* m_lastSelectCell = nullptr;
    std::map<int, long long> m_bagItemsDBID;
    int m_listed = 0;
};

// The refine page's picker: the hero's worn equipment in the ten-cell view (tags 61 to 70), the
// bag's equipment in the bag view.
class EquipmentBagForRefine : public EquipChoseBag, public panelroot::Life<EquipmentBagForRefine> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kFirstWornTag = 61;
    void LoadItemEquip() override;
    void SetUIBtn() override;
    void SetEquipItemType(int type) { m_equipItemType = type; }
    int GetEquipItemType() const { return m_equipItemType; }

private:
    int m_equipItemType = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&EquipmentBagForRefine::UnInit, panelroot::When::Always>;
};

// The quality-up page's twin of the refine picker.
class EquipmentBagForQualityUp : public EquipChoseBag, public panelroot::Life<EquipmentBagForQualityUp> {
    friend struct panelroot::LifeAccess;

public:
    void LoadItemEquip() override;
    void SetUIBtn() override;
    void SetEquipItemType(int type) { m_equipItemType = type; }
    int GetEquipItemType() const { return m_equipItemType; }

private:
    int m_equipItemType = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&EquipmentBagForQualityUp::UnInit, panelroot::When::Always>;
};

// Picks equipment for a slot of the resolving page.
class EquipBagForReslove : public EquipChoseBag, public panelroot::Life<EquipBagForReslove> {
    friend struct panelroot::LifeAccess;

public:
    void SetUIBtn() override;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&EquipBagForReslove::UnInit, panelroot::When::Always>;
};

// Picks bound equipment for the unbinding page.
class EquipBagForJBEquip : public EquipChoseBag, public panelroot::Life<EquipBagForJBEquip> {
    friend struct panelroot::LifeAccess;

public:
    void SetUIBtn() override;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&EquipBagForJBEquip::UnInit, panelroot::When::Always>;
};

void onBagEqiupItemCellClick(UI* cell, void* data);
void OnPutDownEquip(UI* button, void* data);
void onBagJBEqiupItemCellClick(UI* cell, void* data);
void OnPutDownJBEquip(UI* button, void* data);
// The picker's close button; pages also call it with two nulls.
void OnCloseBag(UI* button, void* data);
