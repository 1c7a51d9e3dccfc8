#pragma once
// The character panel ("EquipUI.ui" with its equipment and attribute pages): the hero's worn
// equipment cells with their hints, the dressed hero model, bars, fighting capacity, the master
// titles, the suit and strengthen bonus tips and the vigour purchase. It also keeps the hero's
// worn pieces by slot type, which other features query.
//
// One class over several files: each section below names the file that holds it.
#include <map>
#include <string>
#include <vector>

#include "gameui/Item/ClientItem.h"

class UI;
struct ItemData;
namespace pk {
struct GS2U_HeroPropertyResult;
}

// One suit among the worn pieces.
struct EquipSuitInfo {
    int suitId = 0;
    int count = 0;
    int quality = 0;  // of the first piece of the suit in slot order
};

// The two bonus tips: 0 the suit bonus, 1 the whole-body strengthen bonus.
enum EquipAbiAddType {
    EquipAbiAddType_Suit = 0,
    EquipAbiAddType_Strengthen = 1,
};

class CPlayerEquipAtrUI {
public:
    static constexpr int kSlotCount = 11;
    static CPlayerEquipAtrUI* instance();

    // --- Panel (PlayerEquipAtrUI.cpp) ---
    // Builds the window (the main screen's load); the argument is not used.
    void load(int);
    void ShowMainUI(int page);
    void UpdateBasePanel(int page);
    bool IsMainUIVisiable() const;
    void setPropertyValue(const pk::GS2U_HeroPropertyResult* msg);
    // The first kept property of the type, -1 when none.
    int getPropertyValueByType(int type) const;
    void UpdatePlayerAbilityInfo();
    void SetFightingCapacity();
    void SetSelectType(int slotType) { m_selectType = slotType; }
    int GetSlelectType() const { return m_selectType; }
    // Per frame (the put-on effect timer).
    void Update(float dt);
    void updateSpeed(float) {}
    // The in-game state ends: forgets the window and the worn pieces.
    void unInit();
    void clear() { unInit(); }
    // Panel: end.

    // --- Worn equipment cells (PlayerEquipAtrUICells.cpp) ---
    // Stores a copy under the row's slot type (detailedType); false for a null item.
    bool setPlayerEquipInfo(const ClientItem* item);
    // Null when the slot is empty, its item has no row, or the type is 11 or more.
    ClientItem* GetPlayerEquipInfoByType(int slotType);
    void GetPlayerEquipments(std::map<int, ClientItem>& out) const;
    void DeletePlayerEquipmentByType(int slotType);
    int getEquipSuitCount(int suitId) const;
    void getEquipSuitInfo(std::map<int, EquipSuitInfo>& out) const;
    void loadEquipUI();
    // Redraws the cells and their hints, then the model.
    void UpdatePlayerEquipUI();
    void onChangeEquipedSel(int slotType, UI* cell);
    void SetSFXPutOnEquip(int slotType);
    int CaculatePlayerEquipFightPoint() const;
    // Worn equipment cells: end.

    // --- Hero model (PlayerEquipAtrUIModel.cpp) ---
    void UpdateHeroModel();
    // Hero model: end.

    // --- Bonus tips (PlayerEquipAtrUITips.cpp) ---
    void SwithShowEquipAbi(int kind);
    void DeleteCurrentSuitUI(int kind);
    void ClearAllSuitUIData();
    // The open tip of a kind, or null.
    class EquipSuitAbiUI* getSuitUI(int kind) const;
    // The equipment page the tips and title badges sit on ("EquipUI_list.ui"), or null.
    static UI* equipPage();
    // Bonus tips: end.

    // --- Titles (PlayerEquipAtrUITitles.cpp) ---
    void LoadMasterTitle();
    void UpdateMasterTiTle();
    void ClearMasterTiTle();
    // Slot i (0 to 5) "chehao%d" of the equipment page, or null.
    UI* getTitleSlot(int i) const { return i >= 0 && i < kTitleSlots ? m_titleSlots[i] : nullptr; }
    static constexpr int kTitleSlots = 6;
    // Titles: end.

    // --- Vigour (PlayerEquipAtrUIVigour.cpp) ---
    // Writes the vigour text and bar.
    void OnUpdatePhyPower(int value);
    // Vigour: end.

private:
    // --- Panel members (PlayerEquipAtrUI.cpp) ---
    UI* m_root = nullptr;
    int m_selectType = 0;
    // Panel members: end.

    // --- Cell members (PlayerEquipAtrUICells.cpp) ---
    std::map<int, ClientItem> m_equips;
    // Cell members: end.

    // --- Model members (PlayerEquipAtrUIModel.cpp) ---
    // Model members: end.

    // --- Tips members (PlayerEquipAtrUITips.cpp) ---
    std::map<int, class EquipSuitAbiUI*> m_suitTips;  // owned, one per kind
    // Tips members: end.

    // --- Title members (PlayerEquipAtrUITitles.cpp) ---
    UI* m_titleSlots[kTitleSlots] = {};
    // Title members: end.

    // --- Vigour members (PlayerEquipAtrUIVigour.cpp) ---
    // Vigour members: end.
};

// --- Panel callbacks (PlayerEquipAtrUI.cpp) ---
void OnBtnPlayerEquipAbiUIQuit(UI* button, void* data);
void selectPlayerAbiPanelType(UI* tab, void* data);
void onShowWing(UI* button, void* data);
// Panel callbacks: end.

// --- Cell callbacks (PlayerEquipAtrUICells.cpp) ---
// The cells' touch-began callback; data is the slot type + 2.
void OnBtnEquipShowTips(UI* cell, void* data);
// Cell callbacks: end.

// --- Tips callbacks (PlayerEquipAtrUITips.cpp) ---
void onBtnShowEquipAbi(UI* button, void* kind);
void onBtnCloseEquipSuitUI(UI* button, void* kind);
// Tips callbacks: end.

// --- Title callbacks (PlayerEquipAtrUITitles.cpp) ---
void gPlayerMasterTiTleDown(UI* slot, void* data);
// Title callbacks: end.

// --- Vigour callbacks (PlayerEquipAtrUIVigour.cpp) ---
void OnBtnBuyPhyPower(UI* button, void* data);
// The purchase prompt (text 1588 with price, amount, VIP level, purchases left); empty without a
// hero or when no further purchase exists.
std::string BuyPhyPowerPrompt(int* remaining);
// Vigour callbacks: end.
