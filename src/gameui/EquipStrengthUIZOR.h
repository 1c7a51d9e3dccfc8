#pragma once
// The strengthen page's store: the hero's strengthen record of each equipment slot type (0 to
// 15) and the strengthen bonus of a level. The page itself (widgets, requests, results) comes
// with the equipment upgrade window; the tooltips and the character panel read the store now.
#include <map>
#include <utility>

#include "protocol/player.h"

class UI;

class EquipStrengthUIZOR {
public:
    static constexpr int kMaxSlotType = 15;
    static EquipStrengthUIZOR* instance();

    // The record of a slot type, or null.
    pk::PlayerEquipEnhanceInfo* GetEquipEnhanceInfoByType(int slotType);
    // The strengthen bonus, in ten-thousandths, of the enhance table's row for the level (0
    // counts as 1) and slot type; -1 for a slot type outside 0 to 15; 0 without a row.
    int CaculateEquipEnhanceAddByLevel(int level, int slotType);
    // The bonus shown as the next level's (equip_nextqianghua), ten-thousandths.
    int CaculateNextEquipEnhanceByLevel(int level, int slotType);
    // The fight-point factor (Point_factor, ten-thousandths) of the level and slot type.
    int CaculateEquipEnhancePoint(int level, int slotType);
    // Message 724: every slot's record; 0 for a null message.
    int InitEnhanceData(const pk::PlayerEquipEnhanceInIt* msg);
    int getEquipEnhanceLevel() const { return m_shownLevel; }
    int GetLevel() const { return m_shownLevel; }
    int getEquipType() const { return m_shownType; }
    int GetProcess() const { return m_shownProcess; }
    // The equipment cell of slot types 0 to 9, or null.
    UI* GetEquipCellByType(int slotType);
    // Builds the page into the equipment window's root (once).
    bool loadUI();
    // Stores (or replaces) the record of its slot type.
    void UpdateEnhanceInfoUI(const pk::PlayerEquipEnhanceInfo& info);
    void IsShowStrengthUI(bool show) { m_shown = show; }
    bool isShown() const { return m_shown; }
    // Reads the bonuses (columns Level, Equipment_Type, equip_qianghua) of the group's table
    // "equipmentenhance"; the first bonus lookup reads "equipmentenhance" when nothing was read.
    bool loadEnhanceTable(const char* group);
    // The in-game state ends: the records go, the bonuses stay.
    void Uninit();

private:
    std::map<int, pk::PlayerEquipEnhanceInfo> m_records;
    std::map<std::pair<int, int>, int> m_bonus;  // (level, slot type) -> equip_qianghua
    bool m_tableRead = false;
    bool m_shown = false;
    int m_shownLevel = 0;
    int m_shownType = 0;
    int m_shownProcess = 0;
};
