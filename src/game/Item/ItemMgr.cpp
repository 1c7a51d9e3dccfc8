/*
 * Keeps two maps over the same item pointers: one by local identifier, which serves as the owning
 * one, and one by server id. Creating enters both, and removing must clear both, or a lookup would
 * return a deleted item. A server id created twice leaves two items by identifier but only the
 * newer one by server id, which is why deleting the whole registry walks the identifier map.
 */
#include "game/Item/ItemMgr.h"

#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "game/Item/ItemEvents.h"
#include "protocol/player.h"

ItemMgr* ItemMgr::instance() {
    static ItemMgr mgr;
    return &mgr;
}

ItemMgr::~ItemMgr() {
    for (auto& [key, item] : m_byIdentifier) delete item;
    m_byIdentifier.clear();
    m_byServerId.clear();
}

ClientItem* ItemMgr::createClientItem(const pk::ItemInfo& info) {
    if (!ItemCfg::instance()->findItemDataByID(info.item_data_id)) {
        Log::GetInstance()->error_out("createClientItem item_data_id[%d] can not find", info.item_data_id);
        return nullptr;
    }
    auto* item = new ClientItem(++m_counter, info);
    m_byIdentifier[item->getIdentifier()] = item;
    m_byServerId[info.id] = item;
    return item;
}

void ItemMgr::destroyClientItem(int identifier) {
    auto it = m_byIdentifier.find(identifier);
    if (it == m_byIdentifier.end()) return;
    ClientItem* gone = it->second;
    m_byIdentifier.erase(it);
    // Only the entry of this very item: a later item of the same server id keeps its own.
    auto byId = m_byServerId.find(gone->getServerItem().id);
    // If items 5 and 8 were created for one server id, destroying 5 leaves the entry, which points
    // to 8.
    if (byId != m_byServerId.end() && byId->second == gone) m_byServerId.erase(byId);
    delete gone;
}

ClientItem* ItemMgr::findClientItem(int identifier) const {
    auto it = m_byIdentifier.find(identifier);
    return it == m_byIdentifier.end() ? nullptr : it->second;
}

ClientItem* ItemMgr::findClientItemByDBID(long long id) const {
    auto it = m_byServerId.find(id);
    return it == m_byServerId.end() ? nullptr : it->second;
}

void ItemMgr::Uninitialize() {
    // The views let go of every item while it still exists.
    itemEvents().clearing.emit();
    for (auto& [key, item] : m_byIdentifier) delete item;
    m_byIdentifier.clear();
    m_byServerId.clear();
}
