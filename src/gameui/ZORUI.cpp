/*
 * Keeps one copy of a worn item per detailedType, so setting a second item of a type replaces the
 * first and deleting goes by type.
 */
#include "gameui/ZORUI.h"

#include "common/ItemCfg.h"

ZORUI* ZORUI::instance() {
    static ZORUI window;
    return &window;
}

void ZORUI::setEquip(const ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (row) m_equips[row->detailedType] = *item;
}

// Points into the store; invalid once that type is deleted or the store cleared.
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
