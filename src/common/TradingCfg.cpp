/*
 * Groups the rows of two market tables into ordered maps, filter menus by menu type and item
 * categories by sequence. Both classes load on the first use of their instance and drop the old
 * content before reading again. Callers get pointers to the stored maps and lists themselves, so
 * their changes are seen by all other users and a reload invalidates what they hold.
 */
#include "common/TradingCfg.h"

#include "common/FeatureTable.h"

CTradingMenuCfg* CTradingMenuCfg::GetInstance() {
    static CTradingMenuCfg cfg;
    return &cfg;
}

CTradingMenuCfg::CTradingMenuCfg() {
    Init("tradingmenu");
}

int CTradingMenuCfg::Init(const char* group) {
    if (!group) return 0;
    // Happens before the read, so a reload that fails does not keep the previous menus; only a
    // null group does.
    m_menus.clear();
    using D = TradingMenuItem;
    return forEachRow<D>(group, "tradingmenu",
                         {{{"id", &D::id},
                           {"smallTypeid", &D::smallTypeid},
                           {"smallLevel", &D::smallLevel},
                           {"largeLevel", &D::largeLevel}},
                          {{"selectTypeName", &D::selectTypeName}, {"smallTypename", &D::smallTypename}}},
                         [&](D& row) {
                             // The first row of a type creates its menu, and each further row
                             // overwrites the name and adds an item.
                             TradingMenu& menu = m_menus[row.id];
                             menu.type = row.id;
                             menu.name = row.selectTypeName;
                             menu.items.push_back(std::move(row));
                         })
               ? 1
               : 0;
}

int CTradingMenuCfg::GetTradingMenuListCount(int type) const {
    const TradingMenu* menu = ftab::find(m_menus, type);
    return menu ? static_cast<int>(menu->items.size()) : 0;
}

std::vector<TradingMenuItem>* CTradingMenuCfg::getTradinglItem(TradingMenuType type) {
    TradingMenu* menu = ftab::find(m_menus, type);
    return menu ? &menu->items : nullptr;
}

CTradingCfg* CTradingCfg::GetInstance() {
    static CTradingCfg cfg;
    return &cfg;
}

CTradingCfg::CTradingCfg() {
    Init("tradinglist");
}

int CTradingCfg::Init(const char* group) {
    if (!group) return 0;
    m_lists.clear();
    using D = TradingListItem;
    return forEachRow<D>(group, "tradinglist",
                         {{{"id", &D::id},
                           {"bigitemid", &D::bigitemid},
                           {"smitemid", &D::smitemid},
                           {"sequence", &D::sequence}},
                          {{"itemname", &D::itemname}, {"bigitem", &D::bigitem}, {"smitem", &D::smitem}}},
                         [&](D& row) {
                             // The key is the sequence, not the big type id, so walking the map
                             // gives the display order. One big type under two sequences makes two
                             // lists.
                             TradingList& list = m_lists[row.sequence];
                             // The shared fields are copied before the row is moved into the list,
                             // since a moved string no longer has dependable content.
                             list.bigTypeName = row.bigitem;
                             list.bigType = row.bigitemid;
                             list.sequence = row.sequence;
                             list.items.push_back(std::move(row));
                         })
               ? 1
               : 0;
}

int CTradingCfg::getBigTypeSmallCount(int bigType) const {
    // Only the first matching list counts. If sequences 1 and 4 both have big type 7, with 3 and 5
    // rows, the result is 3.
    for (const auto& [sequence, list] : m_lists) {
        if (list.bigType == bigType) return static_cast<int>(list.items.size());
    }
    return 0;
}
