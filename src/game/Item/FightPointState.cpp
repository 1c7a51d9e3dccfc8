/*
 * Keeps the worn pieces and the strengthen records in three maps keyed by slot type, and works out
 * from them the equipment and mount shares of the fight point. Pieces and records are stored
 * independently and joined by slot only when a share is asked for, so their order of arrival does
 * not matter. The shares are not cached: each call looks the table rows up again.
 */
#include "game/Item/FightPointState.h"

#include "common/EquipmentZORCfg.h"
#include "common/ItemCfg.h"
#include "common/MountCfg.h"

namespace {

const ItemData* rowOf(const ClientItem& item) {
    return item.getItemData();
}

}  // namespace

FightPointState& FightPointState::get() {
    static FightPointState state;
    return state;
}

void FightPointState::leaveWorld() {
    m_equips.clear();
    m_mountEquips.clear();
    m_records.clear();
}

void FightPointState::setPlayerEquipInfo(const ClientItem& item) {
    // Stored by value, so later changes to the registry's item do not reach this copy until it is
    // set again; an earlier piece of the same type is overwritten.
    if (const ItemData* row = rowOf(item)) m_equips[row->detailedType] = item;
}

ClientItem* FightPointState::GetPlayerEquipInfoByType(int slotType) {
    auto it = m_equips.find(slotType);
    return it == m_equips.end() ? nullptr : &it->second;
}

void FightPointState::DeletePlayerEquipmentByType(int slotType) {
    m_equips.erase(slotType);
}

void FightPointState::SetHorseEquipments(const ClientItem& item) {
    // Any type is kept; only 0 to 4 are ever looked up or removed, and 0 to 3 drawn and counted.
    if (const ItemData* row = rowOf(item)) m_mountEquips[row->detailedType] = item;
}

ClientItem* FightPointState::getMonutEquipInfoByType(int slotType) {
    if (slotType < 0 || slotType >= kMountSlots) return nullptr;
    auto it = m_mountEquips.find(slotType);
    return it == m_mountEquips.end() ? nullptr : &it->second;
}

void FightPointState::DeleteMountEquipByType(int slotType) {
    if (slotType < 0 || slotType >= kMountSlots) return;
    m_mountEquips.erase(slotType);
}

void FightPointState::InitEnhanceData(const pk::PlayerEquipEnhanceInIt& msg) {
    // Types missing from the message keep their earlier record.
    for (const pk::PlayerEquipEnhanceInfo& info : msg.enhanceInfos) m_records[info.equipType] = info;
}

pk::PlayerEquipEnhanceInfo* FightPointState::GetEquipEnhanceInfoByType(int slotType) {
    auto it = m_records.find(slotType);
    return it == m_records.end() ? nullptr : &it->second;
}

int FightPointState::CaculateEquipEnhancePoint(int level, int slotType) {
    const SEquipmentEnhanceZOR* row = CEquipmentZORCfg::GetInstance()->GetByLevel(level, slotType);
    return row ? row->Point_factor : 0;
}

int FightPointState::CaculateFightPoint(const ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return 0;
    const auto& r = item->getServerItem().refine_values;
    // Base 100 with refine values 10, 5, 0, 0, 3, 2 gives 100 + 15 + 2 * 5 = 125.
    return row->Base_point + r[0] + r[1] + r[2] + r[3] + 2 * (r[4] + r[5]);
}

int FightPointState::CaculatePlayerEquipFightPoint() const {
    int total = 0;
    for (int slot = 0; slot < kEquipCountedSlots; ++slot) {
        auto it = m_equips.find(slot);
        if (it == m_equips.end() || !it->second.getItemData()) continue;
        auto record = m_records.find(slot);
        if (record == m_records.end()) continue;
        const int point = CaculateFightPoint(&it->second);
        // Factor 12000 turns 250 points into 300. The product is formed in long long so that it
        // cannot overflow int, and the division drops the fraction. A level without an enhance row
        // has factor 0, so the piece adds nothing.
        if (record->second.level == 0)
            total += point;
        else
            total += static_cast<int>(static_cast<long long>(point) *
                                      CaculateEquipEnhancePoint(record->second.level, slot) / 10000);
    }
    return total;
}

int FightPointState::CaculateMountPoint(int mountLevel) const {
    const MountData* row = MountCfg::instance()->getMountCfgData(mountLevel);
    // The emptiness test covers every kept type, so a lone piece in slot 4 still brings the row's
    // points although the loop does not count it.
    if (!row || m_mountEquips.empty()) return 0;
    int sum = row->Point_factor;
    for (int type = 0; type < kMountCountedSlots; ++type) {
        auto it = m_mountEquips.find(type);
        const ItemData* item = it == m_mountEquips.end() ? nullptr : it->second.getItemData();
        // Refine values are not added here: row points 500 with base points 40 and 60 give 600.
        if (item) sum += item->Base_point;
    }
    return sum;
}
