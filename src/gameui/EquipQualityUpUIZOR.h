#pragma once
// The quality-up page of the equipment window ("player_equipSH.ui" with its four list pages):
// the slot, the current and next quality's abilities, the senior material, the request and the
// equipment lists of the hero, the companion, the mount and the bag.
//
// One class over several files: each section below names the file that holds it.
#include <map>

#include "gameui/Item/ClientItem.h"

class UI;

class EquipQualityUpUIZOR {
public:
    static EquipQualityUpUIZOR* instance();

    // --- Page (EquipQualityUpUIZOR.cpp) ---
    bool Load();
    void Uninit();
    void IsShowEquipQualityMainUI(bool show);
    void IsShowBtnPutEquipOnce(bool show);
    void SetUseCell(int slot) { m_useCell = slot; }
    int GetUseCell() const { return m_useCell; }
    ClientItem* GetNeedQualityUpItem() { return &m_needQualityUpItem; }
    void SetNeedQualityUpItem(const ClientItem* item);
    long long GetBagItemDBID(int index) const;
    void SetBagItemsDBID(int index, long long id) { m_bagCellDBID[index] = id; }
    UI* getMainUI() const { return m_mainUI; }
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
    void GetEquipments(long long* out) const;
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
    UI* m_mainUI = nullptr;
    int m_useCell = 0;
    ClientItem m_needQualityUpItem;
    std::map<int, long long> m_bagCellDBID;
};

void OnPutDownItem(UI* widget, void* data);
void OnBtnToSwitchQualitUpPage(UI* button, void* data);
void OnSendRequest(UI* button, void* data);
void OnSelectItemForUp(UI* cell, void* data);
void OnBtnPutOnce(UI* button, void* data);
void onBagItemCellClick1(UI* cell, void* data);
void OnSelectBtnShow2(UI* button, void* data);
