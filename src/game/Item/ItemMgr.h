#pragma once
// The one registry of the client's items, by local identifier and by the server's item id.
// It owns every item it creates; which page and cell shows an item is the bag's business.

#include <map>

#include "UI/UI/PanelLife.h"
#include "game/Item/ClientItem.h"

class ItemMgr {
public:
    using ItemMap = std::map<long long, ClientItem*>;

    static ItemMgr* instance();
    ~ItemMgr();

    // Null (and nothing registered, the counter unchanged) when the item table has no row.
    ClientItem* createClientItem(const pk::ItemInfo& info);
    void destroyClientItem(int identifier);
    ClientItem* findClientItem(int identifier) const;
    // The last item created for that server id.
    ClientItem* findClientItemByDBID(long long id) const;
    const ItemMap& getClientItemListByIdentifier() const { return m_byIdentifier; }
    const ItemMap& getClientItemListByDBID() const { return m_byServerId; }
    // The in-game state ends: the pages empty the cells that show items (itemEvents().clearing)
    // and every item is deleted. The counter goes on, so identifiers stay unique over re-logins.
    void Uninitialize();

private:
    ItemMgr() = default;
    ItemMgr(const ItemMgr&) = delete;
    ItemMgr& operator=(const ItemMgr&) = delete;

    ItemMap m_byIdentifier;
    ItemMap m_byServerId;
    int m_counter = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&ItemMgr::Uninitialize, panelroot::When::Always>;
};
