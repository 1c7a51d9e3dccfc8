#include "gameui/PlayerEquipAtrUI.h"

#include "common/ItemCfg.h"

CPlayerEquipAtrUI* CPlayerEquipAtrUI::instance() {
    static CPlayerEquipAtrUI panel;
    return &panel;
}

void CPlayerEquipAtrUI::setPlayerEquipInfo(const ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    m_equips[row->detailedType] = *item;
}

ClientItem* CPlayerEquipAtrUI::GetPlayerEquipInfoByType(int slotType) {
    if (slotType < 0 || slotType >= kSlotCount) return nullptr;
    auto it = m_equips.find(slotType);
    if (it == m_equips.end() || !it->second.getItemData()) return nullptr;
    return &it->second;
}

void CPlayerEquipAtrUI::DeletePlayerEquipmentByType(int slotType) {
    m_equips.erase(slotType);
}

// The worn-equipment cells and the put-on effect belong to the character panel.
void CPlayerEquipAtrUI::UpdatePlayerEquipUI() {}
void CPlayerEquipAtrUI::SetSFXPutOnEquip(int) {}
