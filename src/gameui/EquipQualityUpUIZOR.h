#pragma once
// The quality-up page of the equipment window ("player_equipSH.ui" with its four list pages):
// the slot, the current and next quality's abilities, the senior material, the request and the
// equipment lists of the hero, the companion, the mount and the bag.
//
// One class over several files: each section below names the file that holds it.
#include <map>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "game/Item/ClientItem.h"

class UI;
class UIAnimation;
class UIScrollView;

// The equipment list shown.
enum QualityUpPageType : int {
    QualityUpPage_Hero = 0,
    QualityUpPage_ZOR = 1,
    QualityUpPage_Mount = 2,
    QualityUpPage_Bag = 3,
    QualityUpPage_None = 4,
};

class EquipQualityUpUIZOR : public panelroot::Life<EquipQualityUpUIZOR> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kSlots = 5;
    static constexpr int kListPages = 4;
    static constexpr int kHeroCells = 10;
    static constexpr int kZORCells = 5;
    static constexpr int kMountCells = 4;

    EquipQualityUpUIZOR();
    virtual ~EquipQualityUpUIZOR();
    EquipQualityUpUIZOR(const EquipQualityUpUIZOR&) = delete;
    EquipQualityUpUIZOR& operator=(const EquipQualityUpUIZOR&) = delete;

    virtual int getselectType() const { return m_selectType; }
    virtual void setselectType(int type) { m_selectType = type; }
    virtual QualityUpPageType getcurPage() const { return m_curPage; }
    virtual void setcurPage(QualityUpPageType page) { m_curPage = page; }
    virtual int getselectedCell() const { return m_selectedCell; }
    virtual void setselectedCell(int cell) { m_selectedCell = cell; }

    // --- Page (EquipQualityUpUIZOR.cpp) ---
    bool Load();
    void Uninit();
    void IsShowEquipQualityMainUI(bool show);
    void IsShowBtnPutEquipOnce(bool show);
    void SetUseCell(int slot) { m_useCell = slot; }
    int GetUseCell() const { return m_useCell; }
    ClientItem* GetNeedQualityUpItem() { return m_needQualityUpItem; }
    void SetNeedQualityUpItem(const ClientItem* item);
    long long GetBagItemDBID(int index) const;
    void SetBagItemsDBID(int index, long long id) { m_bagCellDBID[index] = id; }
    UI* getMainUI() const { return m_mainUI; }
    bool isLoaded() const { return m_isLoaded; }
    UI* getSlotCell(int slot) const { return slot >= 0 && slot < kSlots ? m_slotCell[slot] : nullptr; }
    UI* getSeniorCell() const { return m_seniorCell; }
    UI* getListPage(int page) const { return page >= 0 && page < kListPages ? m_listPage[page] : nullptr; }
    UIScrollView* getBagScroll() const { return m_bagScroll; }
    const std::map<long long, ClientItem>& getBagItems() const { return m_bagItems; }
    // Page: end.

    // --- Choice and request (EquipQualityUpUIZORChoice.cpp) ---
    void SetQualityUpEquipmentItems(ClientItem* item);
    void SetNeedQualityUPEquipInfo();
    void ClearAllUIData();
    void ClearItemForMaterail();
    void ClearItemChosed();
    void UpdateAfterQualityUpUI();
    void setRefineNeedLevel(int level, bool met);
    void setSeniorItemData();
    // The five slot ids (slot 0 the item to raise, -1 for an empty slot).
    void GetEquipments(long long* out) const;
    // The unbound item that waits for the bind confirmation.
    const ClientItem& getCandidate() const { return m_candidate; }
    void acceptCandidate();
    // Choice and request: end.

    // --- Ability display (EquipQualityUpUIZORAbi.cpp) ---
    void UpdateEquipItemInfoUI(ClientItem* item);
    void SetIconForQualityUpUI(ClientItem* item);
    // Ability display: end.

    // --- Equipment lists (EquipQualityUpUIZORList.cpp) ---
    // Shows list page 0 to 3 and fills it; keepChoice keeps the chosen item.
    void SwicthPageShow(int page, bool keepChoice);
    void UpdatePlayerEquip(bool autoSelect);
    void UpdateZOREquip(bool autoSelect);
    void UpdateMountEquip(bool autoSelect);
    void UpdateBagEquip(bool autoSelect);
    void CleanUpItemInfoCell();
    void SetCellUIData(UI* parent, int rows, int cols, void (*onClick)(UI*, void*));
    void OnCreateHero();
    void OnCreateZOR();
    void OnCreateMount();
    // Equipment lists: end.

private:
    void updateWornList(int kind, bool autoSelect);

    int m_selectType = -1;
    QualityUpPageType m_curPage = QualityUpPage_None;
    int m_selectedCell = 0;
    UI* m_mainUI = nullptr;
    UI* m_slotCell[kSlots] = {};
    long long m_equipmentIDs[kSlots] = {-1, -1, -1, -1, -1};
    int m_useCell = 0;
    ClientItem* m_needQualityUpItem = nullptr;
    UI* m_seniorCell = nullptr;
    bool m_isLoaded = false;
    UIAnimation* m_upBtnAnim = nullptr;
    UI* m_listPage[kListPages] = {};
    UI* m_heroCell[kHeroCells] = {};
    UI* m_zorCell[kZORCells] = {};
    UI* m_mountCell[kMountCells] = {};
    UIAnimation* m_heroShow = nullptr;
    UIAnimation* m_zorShow = nullptr;
    UIAnimation* m_mountShow = nullptr;
    UIScrollView* m_bagScroll = nullptr;
    std::map<long long, ClientItem> m_bagItems;
    std::map<int, long long> m_bagCellDBID;
    ClientItem m_candidate;
};

void OnPutDownItem(UI* widget, void* data);
void OnBtnToSwitchQualitUpPage(UI* button, void* data);
void OnSendRequest(UI* button, void* data);
void OnSelectItemForUp(UI* cell, void* data);
void OnBtnPutOnce(UI* button, void* data);
void onBagItemCellClick1(UI* cell, void* data);
void OnSelectBtnShow2(UI* button, void* data);
// The bind confirmation's answer (1 YES, 2 NO).
void OnPutDownItemForQualityUP1(enMSG answer, void* data1, void* data2);
