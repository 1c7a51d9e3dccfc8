#pragma once
// The strengthen page of the equipment window ("player_BWQH.ui") and its store: the hero's
// strengthen record of each equipment slot type (0 to 15), the bonus and fight-point factor of
// a level (table equipmentenhance), the ten worn-slot cells with the hero model, the panel of
// the selected slot, the strengthen requests (725) with their results (726) and the attribute
// and total-level lists. The tooltips, the other upgrade pages and the character panel read
// the store: it is the single source of a slot's strengthen level.
//
// Files: EquipStrengthUIZOR.cpp (store, tables, build, cells, selection, handlers),
// EquipStrengthUIZORPanel.cpp (panel, requests, result), EquipStrengthUIZORList.cpp (lists).
#include <map>
#include <string>

#include "UI/UI/PanelLife.h"
#include "game/Item/FightPointState.h"
#include "protocol/player.h"

class UI;
class UIAnimation;
enum enMSG : int;

class EquipStrengthUIZOR : public panelroot::Life<EquipStrengthUIZOR> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kMaxSlotType = 15;
    static constexpr int kShownSlots = 10;  // the page shows slot types 0 to 9
    static constexpr int kMaxLevel = 25;    // a level above 24 is the cap
    static constexpr int kStars = 10;

    // ---- store and computations ----
    // The record of a slot type, or null. Valid until the store is cleared.
    pk::PlayerEquipEnhanceInfo* GetEquipEnhanceInfoByType(int slotType);
    // equip_qianghua (hundredths of a percent) of the row (level, slot type), level 0 read as
    // 1; -1 for a slot type outside 0 to 15; 0 without a row.
    int CaculateEquipEnhanceAddByLevel(int level, int slotType);
    // equip_qianghua of exactly that row; 0 without one.
    int CaculateNextEquipEnhanceByLevel(int level, int slotType);
    // Point_factor (ten-thousandths) of exactly that row; 0 without one.
    int CaculateEquipEnhancePoint(int level, int slotType);
    // Message 724: each listed record replaces the one of its type, then slot 0 is selected.
    // 0 for a null message, else 1.
    int InitEnhanceData(const pk::PlayerEquipEnhanceInIt* msg);
    // The slot drawn last by the panel.
    int getEquipEnhanceLevel() const { return m_shownLevel; }
    int GetLevel() const { return m_shownLevel; }
    int getEquipType() const { return m_shownType; }
    int GetProcess() const { return m_shownProcess; }
    // The lowest level among slots 0 to 9 (no record: 0), as last drawn by a total-level view.
    int getTotalLevel() const { return m_totalLevel; }
    // The lowest level among slots 0 to 9 of the store now.
    int computeTotalLevel() const;
    // Reads the group's table "equipmentenhance" into the enhance table.
    bool loadEnhanceTable(const char* group);
    // The equipment window is torn down: unbuilt, shown slot 0 (the records stay with the world).
    void Uninit();

    // ---- page build, cells and selection ----
    // 1 when built (or already built), 0 while the equipment window's root is missing.
    int init();
    bool isBuilt() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    // Shows (selecting slot 0 or the first stored slot) or hides the page.
    void IsShowStrengthUI(bool show);
    bool isShown() const;
    // The equipment cell of slot types 0 to 9, or null.
    UI* GetEquipCellByType(int slotType);
    UIAnimation* getModel() const { return m_model; }
    void LoadPlayerEquip();
    void UpdatePlayerEquip();
    void OnCreateHero();
    // Selects a slot: from a touch only a stored slot; otherwise that slot or the first stored.
    void Update(int slotType, bool fromClick);
    void setEquipCellEnable(bool on);
    UI* MaterailUI();
    UI* NotEnoughUI();
    void OnShowEquipmentTips();

    // ---- panel ----
    // Stores the four values into the slot's record and redraws the panel for it.
    void UpdateEnhanceInfoUI(int slotType, int level, int process, int luck);

    // ---- requests and result ----
    // The client checks of one step (cap, money, material), then request 725; false when a
    // check stopped it.
    bool SendEnhance(bool oneKey);
    // Message 726: pulses the gained stars, then the animation, sound and redraw.
    void LevelUpEquipment(int slotType, int level, int process, int luck);
    // The last gained star ends its pulses.
    static void LevelUpEquipmentCallBack();
    // A request is open: no result shown yet.
    bool isWaitingReply() const { return m_waiting; }
    // The page's sound effects go to the audio engine; tests record them instead (null: the
    // audio engine again).
    using SoundPlayer = void (*)(const char* file);
    static void setSoundPlayer(SoundPlayer player);

    // ---- attribute and total-level lists ----
    void SetScrollViewInfo(pk::PlayerEquipEnhanceInfo* record);
    void SetScrollViewInfo(bool total);
    void OnTotalEquipmenBtn();
    void OnAllEquipmenLevelBtn();
    // Base attribute line with the bonus of (level, type) on value + extra.
    void SetScrollInfoForEquipItem(std::string& left, std::string& right, int value, int extra,
                                   const std::string& name, int level, int slotType);
    // Refined attribute line, the same in blue.
    void SetScrollInfoForEquipItem1(std::string& left, std::string& right, int value, int extra,
                                    const std::string& name, int level, int slotType);
    // Total-level bonus line.
    static void SetScrollInfoForEquipItem(std::string& left, std::string& right, int value,
                                          const std::string& name);

private:
    EquipStrengthUIZOR() = default;
    // The list's texts: a worn item's attributes (narrow left box, 7-pixel lift), the left text
    // alone (no worn item), or both texts (the total-level views).
    enum class ListKind { WornItem, LeftOnly, Both };
    void fillList(const std::string& left, const std::string& right, ListKind kind);
    void placeLevelMark(UI* icon, int level);
    void startStarPulses(int from, int to);
    void finishResult();

    // The records are the fight-point model's (game/Item/FightPointState.h).
    static std::map<int, pk::PlayerEquipEnhanceInfo>& records() {
        return FightPointState::get().enhanceRecords();
    }
    int m_shownLevel = 0;
    int m_shownType = 0;
    int m_shownProcess = 0;
    int m_totalLevel = 0;

    UI* m_root = nullptr;
    UI* m_cells[kShownSlots] = {};
    UIAnimation* m_model = nullptr;
    UI* m_totalBtn = nullptr;       // starb1
    UI* m_backBtn = nullptr;        // button_15
    UI* m_levelsBtn = nullptr;      // button_14
    UI* m_suitPanel = nullptr;      // nulltaozhuang4
    UI* m_strengthPanel = nullptr;  // null4

    bool m_waiting = false;  // a request is open (cells disabled)
    static SoundPlayer s_soundPlayer;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&EquipStrengthUIZOR::Uninit, panelroot::When::Always>;
};

// Widget callbacks of the page.
void OnBtnEquipItem(UI* cell, void* data);
void OnShowEquipmentTips(UI* button, void* data);
void OnBtnEquipEnhance(UI* button, void* data);
void OnBtnEquipOnce(UI* button, void* data);
void MsgEquipOnce(enMSG answer, void* data1, void* data2);
void OnBtnTotalEquipmen(UI* button, void* data);
void OnBtnAllEquipmenLevel(UI* button, void* data);
