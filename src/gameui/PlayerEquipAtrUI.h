#pragma once
#include <optional>
// The character panel ("EquipUI.ui" with its equipment and attribute pages): the hero's worn
// equipment cells with their hints, the dressed hero model, bars, fighting capacity, the master
// titles, the suit and strengthen bonus tips and the vigour purchase. It also keeps the hero's
// worn pieces by slot type, which other features query.
//
// One class over several files: each section below names the file that holds it.
#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "game/Item/ClientItem.h"
#include "game/Item/FightPointState.h"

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

class CPlayerEquipAtrUI : public panelroot::Life<CPlayerEquipAtrUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kSlotCount = 11;
    // Adds its main-menu buttons (the world's life table runs this once).
    static void addMenuButtons();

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
    // The two above, in that order: the world's frame step.
    void frame(float dt) {
        Update(dt);
        updateSpeed(dt);
    }
    // The in-game state ends: forgets the window and the worn pieces.
    void unInit();
    void clear() { unInit(); }
    virtual int getCurPanelType() const { return m_curPanel; }
    virtual void setCurPanelType(int page) { m_curPanel = page; }
    // The fighting capacity last written by SetFightingCapacity.
    int getShownFightingCapacity() const { return m_shownFight; }
    UI* getRoot() const { return m_root; }
    UI* getEquipPage() const { return m_equipPage; }
    UI* getAttributePage() const { return m_attrPage; }
    UI* getVigourText() const { return m_vigourText; }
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
    void setEquipCellData(const ItemData* row);
    // A bag piece of the slot that beats the worn one (higher level at no lower quality, or the
    // same level at a higher quality).
    bool isEquipCanChange(const ItemData* worn) const;
    // The bag's hero equipment of the slot type that the hero may wear.
    void IsHaveValuableEquipInBag(int slotType, std::vector<ClientItem>* out) const;
    // The cell widget of slot types 0 to 9, or null.
    UI* getEquipCell(int slotType) const;
    float getPutOnEffectDuration() const { return m_sfxDuration; }
    float getPutOnEffectElapsed() const { return m_sfxElapsed; }
    // Worn equipment cells: end.

    // --- Hero model (PlayerEquipAtrUIModel.cpp) ---
    // Redraws the dressed model, the bonus tip buttons and the whole-set glow.
    void onHeroCreated();
    void UpdateHeroModel() { onHeroCreated(); }
    UI* getModel() const { return m_model; }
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
    int m_curPanel = 0;
    UI* m_attrPage = nullptr;
    UI* m_equipPage = nullptr;
    UI* m_vigourText = nullptr;
    UI* m_battlePoint = nullptr;
    UI* m_attrFight = nullptr;  // "null11"
    int m_shownFight = 0;
    std::vector<std::pair<int, int>> m_properties;  // (type, value), the latest answer
    // Panel members: end.

    // --- Cell members (PlayerEquipAtrUICells.cpp) ---
    // The worn pieces are the fight-point model's (game/Item/FightPointState.h).
    static std::map<int, ClientItem>& equips() { return FightPointState::get().playerEquips(); }
    static constexpr int kCells = 10;
    UI* m_cells[kCells] = {};
    UI* m_noEquip[kCells] = {};     // wuzb
    UI* m_canEquip[kCells] = {};    // weizb
    UI* m_canChange[kCells] = {};   // kgh
    UI* m_canImprove[kCells] = {};  // kts
    UI* m_canRaise[kCells] = {};    // ksp
    std::map<long long, ClientItem> m_bagEquips;
    UI* m_sfxCell = nullptr;
    float m_sfxDuration = 0.f;
    float m_sfxElapsed = 0.f;
    // Cell members: end.

    // --- Model members (PlayerEquipAtrUIModel.cpp) ---
    UI* m_model = nullptr;     // "PlayerShow"
    UI* m_wholeSet = nullptr;  // "Player4"
    // Model members: end.

    // --- Tips members (PlayerEquipAtrUITips.cpp) ---
    std::map<int, class EquipSuitAbiUI*> m_suitTips;  // owned, one per kind
    // Tips members: end.

    // --- Title members (PlayerEquipAtrUITitles.cpp) ---
    UI* m_titleSlots[kTitleSlots] = {};
    // Title members: end.

    // --- Vigour members (PlayerEquipAtrUIVigour.cpp) ---
    // Vigour members: end.
public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CPlayerEquipAtrUI::frame, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CPlayerEquipAtrUI::clear, panelroot::When::Always>;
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
// The purchase prompt (text 1588 with price, amount, VIP level, purchases left); none without a
// hero or when no further purchase exists (a prompt that formats to nothing is still a prompt).
std::optional<std::string> BuyPhyPowerPrompt(int* remaining);
// Vigour callbacks: end.
