/*
 * Copies a wire item record into the client's item and, from that copy, looks up the table row on
 * each call and judges expiry.
 */
#include "game/Item/ClientItem.h"

#include "common/ItemCfg.h"
#include "protocol/player.h"

ClientItem::ClientItem(int identifier, const pk::ItemInfo& info) : m_identifier(identifier) {
    m_item.id = info.id;
    m_item.owner_type = info.owner_type;
    m_item.owner_id = info.owner_id;
    m_item.location = info.location;
    m_item.cell = info.cell;
    m_item.amount = info.amount;
    m_item.item_data_id = info.item_data_id;
    m_item.param1 = info.param1;
    m_item.param2 = info.param2;
    m_item.binded = info.binded != 0;
    m_item.remain_time = info.remain_time;
    // The order matters: CaculateFightPoint reads these by index and counts the last two twice.
    m_item.refine_values = {info.damage_add, info.def_add,        info.mdamage_add,
                            info.mdef_add,   info.critical_value, info.physic_res};
}

const ItemData* ClientItem::getItemData() const {
    if (m_item.item_data_id <= 0) return nullptr;
    return ItemCfg::instance()->findItemDataByID(m_item.item_data_id);
}

bool ClientItem::isExpired(double serverTime) const {
    // With remain_time 1000 the item is expired at server time 1000.0 but not at 999.5; the test
    // against 0 keeps unlimited items from counting as expired.
    return m_item.remain_time != 0 && static_cast<double>(m_item.remain_time) <= serverTime;
}
