#include "gameui/HorseGrowUI.h"

#include "common/ItemCfg.h"

CHorseGrowUI* CHorseGrowUI::instance() {
    static CHorseGrowUI window;
    return &window;
}

void CHorseGrowUI::SetHorseEquipments(const ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row || row->detailedType < 0 || row->detailedType >= kSlotCount) return;
    m_equips[row->detailedType] = *item;
}

ClientItem* CHorseGrowUI::getMonutEquipInfoByType(int slotType) {
    if (slotType < 0 || slotType >= kSlotCount) return nullptr;
    auto it = m_equips.find(slotType);
    return it == m_equips.end() ? nullptr : &it->second;
}

void CHorseGrowUI::DeleteMountEquipByType(int slotType) {
    m_equips.erase(slotType);
}

// The window's cells, effects, growth page and cost line belong to the mount window.
void CHorseGrowUI::UpdateMountEquipUI() {}
void CHorseGrowUI::SetSFXPutOnEquip(int) {}
void CHorseGrowUI::Show(bool) {}
void CHorseGrowUI::UpdateItem() {}
void CHorseGrowUI::UpdateMoney() {}
