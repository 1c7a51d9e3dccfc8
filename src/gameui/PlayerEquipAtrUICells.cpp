#include "common/ItemCfg.h"
#include "gameui/PlayerEquipAtrUI.h"

bool CPlayerEquipAtrUI::setPlayerEquipInfo(const ClientItem* item) {
    if (!item) return false;
    const ItemData* row = item->getItemData();
    if (row) m_equips[row->detailedType] = *item;
    return true;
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

// Skeleton: the worn cells and their hints.
void CPlayerEquipAtrUI::GetPlayerEquipments(std::map<int, ClientItem>&) const {}
int CPlayerEquipAtrUI::getEquipSuitCount(int) const {
    return 0;
}
void CPlayerEquipAtrUI::getEquipSuitInfo(std::map<int, EquipSuitInfo>&) const {}
void CPlayerEquipAtrUI::loadEquipUI() {}
void CPlayerEquipAtrUI::UpdatePlayerEquipUI() {}
void CPlayerEquipAtrUI::onChangeEquipedSel(int, UI*) {}
void CPlayerEquipAtrUI::SetSFXPutOnEquip(int) {}
int CPlayerEquipAtrUI::CaculatePlayerEquipFightPoint() const {
    return 0;
}
void OnBtnEquipShowTips(UI*, void*) {}
