#include "gameui/EquipStrengthUIZOR.h"

#include "common/TableColumns.h"

EquipStrengthUIZOR* EquipStrengthUIZOR::instance() {
    static EquipStrengthUIZOR store;
    return &store;
}

pk::PlayerEquipEnhanceInfo* EquipStrengthUIZOR::GetEquipEnhanceInfoByType(int slotType) {
    auto it = m_records.find(slotType);
    return it == m_records.end() ? nullptr : &it->second;
}

int EquipStrengthUIZOR::CaculateEquipEnhanceAddByLevel(int level, int slotType) {
    if (slotType < 0 || slotType > kMaxSlotType) return -1;
    if (!m_tableRead) loadEnhanceTable("equipmentenhance");
    if (level == 0) level = 1;
    auto it = m_bonus.find({level, slotType});
    return it == m_bonus.end() ? 0 : it->second;
}

void EquipStrengthUIZOR::UpdateEnhanceInfoUI(const pk::PlayerEquipEnhanceInfo& info) {
    m_records[info.equipType] = info;
}

bool EquipStrengthUIZOR::loadEnhanceTable(const char* group) {
    m_tableRead = true;
    if (!group) return false;
    m_bonus.clear();
    struct Cells {
        int level, type, bonus;
    };
    return forEachRow<Cells>(
        group, "equipmentenhance",
        {{{"Level", &Cells::level}, {"Equipment_Type", &Cells::type}, {"equip_qianghua", &Cells::bonus}}},
        [&](const Cells& row) {
            m_bonus[{row.level, row.type}] = row.bonus;
        });
}

// Skeleton: the strengthen page comes with its own change.
int EquipStrengthUIZOR::CaculateNextEquipEnhanceByLevel(int, int) {
    return 0;
}
int EquipStrengthUIZOR::CaculateEquipEnhancePoint(int, int) {
    return 0;
}
int EquipStrengthUIZOR::InitEnhanceData(const pk::PlayerEquipEnhanceInIt* msg) {
    if (!msg) return 0;
    for (const pk::PlayerEquipEnhanceInfo& info : msg->enhanceInfos) UpdateEnhanceInfoUI(info);
    return 1;
}
UI* EquipStrengthUIZOR::GetEquipCellByType(int) {
    return nullptr;
}
bool EquipStrengthUIZOR::loadUI() {
    return false;
}

void EquipStrengthUIZOR::Uninit() {
    m_records.clear();
    m_shown = false;
}

namespace pk {

// Every slot's strengthen state after the hero's entry.
void OnPlayerEquipEnhanceInIt(PlayerEquipEnhanceInIt* msg) {
    if (!msg) return;
    for (const PlayerEquipEnhanceInfo& info : msg->enhanceInfos)
        EquipStrengthUIZOR::instance()->UpdateEnhanceInfoUI(info);
}

}  // namespace pk
