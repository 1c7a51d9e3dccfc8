#include "gameui/ZORUI/ZORUI.h"

#include "common/ItemCfg.h"
#include "game/Actor/HeroPet.h"
#include "protocol/player.h"

ZORUI* ZORUI::instance() {
    static ZORUI window;
    return &window;
}

void ZORUI::setEquip(const ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (row) m_equips[row->detailedType] = *item;
}

ClientItem* ZORUI::get_ZOR_Equip_by_Type(int slotType) {
    auto it = m_equips.find(slotType);
    return it == m_equips.end() ? nullptr : &it->second;
}

void ZORUI::delEquip(const ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (row) m_equips.erase(row->detailedType);
}

// The window's pages and effects belong to the companion window.
void ZORUI::UpdatePage() {}
void ZORUI::SetSFXPutOnEquip(int) {}

void ZORUI::onXiuXiBtn() {
    CHeroPet* roster = CHeroPet::instance();
    const PlayerPetData* fighting = roster->FindPetDataByLocation(1);
    // A companion that is not out already rests.
    if (!fighting || fighting->petId != roster->getOutFightPetId()) return;
    pk::PetTakeRest rest;
    rest.petId = fighting->petId;
    rest.Send();
}
