/*
 * Turns the item table into a map keyed by id and hands it to readers through one atomic pointer.
 * A load fills a private map, stores it in m_keep and only then swaps the pointer; lookups take no
 * lock, so a map must not change once published. ItemResolveCfg differs: it refills its single map
 * in place without locking, so loading and reading it must not overlap.
 */
#include "common/ItemCfg.h"

#include <charconv>
#include <cstring>

#include "common/BinTable.h"
#include "common/CText.h"
#include "common/TableColumns.h"
#include "common/base/Log.h"
#include "engine/ResourceThread.h"

namespace {

// Starting target of m_items, so the pointer is never null and getItemCfgMap can dereference it
// unchecked.
const ItemCfg::ItemMap& emptyItems() {
    static const ItemCfg::ItemMap empty;
    return empty;
}

// "eq<n>.png" for equipment (types 15, 16, 17), else "i<n>.png".
std::string iconFileName(int itemType, int icon) {
    const bool equipment = itemType == 15 || itemType == 16 || itemType == 17;
    char buf[24];
    char* p = buf;
    if (equipment)
        *p++ = 'e', *p++ = 'q';
    else
        *p++ = 'i';
    // An int takes at most 11 characters, so even after "eq" the number fits in the 19 allowed and
    // ".png" fits behind it. Type 16 with icon 305 gives "eq305.png", type 3 gives "i305.png".
    p = std::to_chars(p, buf + sizeof buf - 5, icon).ptr;
    std::memcpy(p, ".png", 4);
    return std::string(buf, static_cast<size_t>(p + 4 - buf));
}

}  // namespace

// The initializer runs once even when several threads call together, so one job is posted here.
ItemCfg* ItemCfg::instance() {
    static ItemCfg* table = [] {
        auto* t = new ItemCfg();
        t->postLoad();
        return t;
    }();
    return table;
}

ItemCfg::ItemCfg() : m_items(&emptyItems()) {}

ItemCfg::~ItemCfg() = default;

void ItemCfg::postLoad() {
    // Must come before the job is posted, since the worker may run Load at once and, finding null
    // here, would publish unconditionally over newer rows.
    m_queuedOver.store(m_items.load(std::memory_order_acquire), std::memory_order_release);
    eng::ResourceThread::getInstance()->addCallbackCommand(
        "skill", this, static_cast<eng::ResourceThread::SEL_TextCallback>(&ItemCfg::Load));
}

void ItemCfg::Load(const char*) {
    load("item", m_queuedOver.load(std::memory_order_acquire));
}

bool ItemCfg::init(const char* group) {
    return load(group, nullptr);
}

// Returns false and leaves the published map alone when the group is null or the table is not
// found. A repeated id does not fail the load: the first row with it stays.
bool ItemCfg::load(const char* group, const ItemMap* over) {
    Log* log = Log::GetInstance();
    if (!group) {
        log->error_out("ItemCfg::init false pszItemCfgName=NULL");
        return false;
    }
    auto items = std::make_unique<ItemMap>();
    const bool found = withTable(group, "item", [&](const TTable& t) {
        const int cType = t.GetFiledIndex("itemType");
        const int cIcon = t.GetFiledIndex("iconPath");
        const int cId = t.GetFiledIndex("id");
        ItemData repeated;  // a row whose id came before: read, then dropped
        // The first callback chooses where a row is stored, so it takes the id straight from the
        // table; the second finishes the filled row.
        fillEachRow<ItemData>(
            t,
            {{{"id", &ItemData::id},
              {"Group_ID", &ItemData::Group_ID},
              {"UseSpriteID", &ItemData::UseSpriteID},
              {"maxAmount", &ItemData::maxAmount},
              {"itemType", &ItemData::itemType},
              {"detailedType", &ItemData::detailedType},
              {"isQuestItem", &ItemData::isQuestItem},
              {"useMaxCount", &ItemData::useMaxCount},
              {"useType", &ItemData::useType},
              {"level", &ItemData::level},
              {"usePlayerClass", &ItemData::usePlayerClass},
              {"price", &ItemData::price},
              {"quality", &ItemData::quality},
              {"cdTime", &ItemData::cdTime},
              {"dailyCDTypeID", &ItemData::dailyCDTypeID},
              {"dailyCDCount", &ItemData::dailyCDCount},
              {"bindType", &ItemData::bindType},
              {"usefulLife", &ItemData::usefulLife},
              {"needSaveLog ", &ItemData::needSaveLog},
              {"operate", &ItemData::operate},
              {"needBrodcast", &ItemData::needBrodcast},
              {"Buy_Type", &ItemData::Buy_Type},
              {"Buy_Price", &ItemData::Buy_Price},
              {"Sale_Type", &ItemData::Sale_Type},
              {"On_Off_Strengthen", &ItemData::On_Off_Strengthen},
              {"shengpin_money", &ItemData::shengpin_money},
              {"Atk_Delay", &ItemData::Atk_Delay},
              {"BaseMax_HP", &ItemData::BaseMax_HP},
              {"Damage", &ItemData::Damage},
              {"Def", &ItemData::Def},
              {"Mdamage", &ItemData::Mdamage},
              {"MDef", &ItemData::MDef},
              {"Strength", &ItemData::Strength},
              {"Intelligence", &ItemData::Intelligence},
              {"Dexterity", &ItemData::Dexterity},
              {"Vitality", &ItemData::Vitality},
              {"Damage_Add_Min", &ItemData::Damage_Add_Min},
              {"Damage_Add_Max", &ItemData::Damage_Add_Max},
              {"Def_Add_Min", &ItemData::Def_Add_Min},
              {"Def_Add_Max", &ItemData::Def_Add_Max},
              {"MDamage_Add_Min", &ItemData::MDamage_Add_Min},
              {"MDamage_Add_Max", &ItemData::MDamage_Add_Max},
              {"Mdef_Add_Min", &ItemData::Mdef_Add_Min},
              {"Mdef_Add_Max", &ItemData::Mdef_Add_Max},
              {"BaseCritical_Value_Min", &ItemData::BaseCritical_Value_Min},
              {"BaseCritical_Value_Max", &ItemData::BaseCritical_Value_Max},
              {"BasePhysic_Res_Min", &ItemData::BasePhysic_Res_Min},
              {"BasePhysic_Res_Max", &ItemData::BasePhysic_Res_Max},
              {"BaseCritical_hurt", &ItemData::BaseCritical_hurt},
              {"Speed", &ItemData::Speed},
              {"Base_point", &ItemData::Base_point},
              {"useParam1", &ItemData::useParam1},
              {"useParam2", &ItemData::useParam2},
              {"useParam3", &ItemData::useParam3},
              {"useParam4", &ItemData::useParam4},
              {"cdTypeID", &ItemData::cdTypeID},
              {"getway", &ItemData::getway},
              {"shengpin_RLevel", &ItemData::shengpin_RLevel},
              {"shengpin_NeedItem", &ItemData::shengpin_NeedItem},
              {"shengpin_NeedNum", &ItemData::shengpin_NeedNum},
              {"producer1", &ItemData::producer1},
              {"producer2", &ItemData::producer2},
              {"producer3", &ItemData::producer3},
              {"shengpin_MaxQ", &ItemData::shengpin_MaxQ},
              {"suitid", &ItemData::suitid},
              {"apply", &ItemData::apply},
              {"elixirValue", &ItemData::elixirValue},
              {"elixirMax", &ItemData::elixirMax},
              {"itemsex", &ItemData::itemsex}},
             {{"name", &ItemData::name},
              {"desc", &ItemData::desc},
              {"LvUp_Message", &ItemData::LvUp_Message}}},
            [&](const TableRow& at) -> ItemData& {
                const int id = at.field(cId);
                // Tables list their items by rising id: the end is the usual place, found without a search.
                auto hint =
                    items->empty() || items->rbegin()->first < id ? items->end() : items->lower_bound(id);
                // With ids 5 and 9 stored, 12 gets end() and is appended, 7 gets the position of 9
                // and goes in before it, and 9 finds itself and is a repeat.
                if (hint != items->end() && hint->first == id) {
                    log->error_out("ItemCfg::init false exist id[%d] pszItemCfgName[%s]", id, group);
                    repeated = ItemData{};
                    return repeated;
                }
                return items->try_emplace(hint, id)->second;  // filled in its map node
            },
            [&](ItemData& row, const TableRow& at) {
                // A repeat has the same id as the row that was kept, so reaching the erase below
                // could remove that earlier row.
                if (&row == &repeated) return;
                row.iconFile = iconFileName(at.field(cType), at.field(cIcon));
                if (!verifyItemData(row)) items->erase(row.id);
            });
    });
    if (!found) {
        log->error_out("ItemCfg::init false GetTable pszItemCfgName[%s]", group);
        return false;
    }
    // Publish whole: the main thread sees the empty table or the finished one.
    const ItemMap* published = items.get();
    {
        // m_keep must own the map before the pointer goes out, or the map would be freed on return
        // while readers use it. The mutex covers loads running at once. Each successful load adds
        // a map that stays in memory.
        std::lock_guard<std::mutex> lock(m_keepMutex);
        m_keep.push_back(std::move(items));
    }
    // The release pairs with the acquire in getItemCfgMap, so a reader that sees the new pointer
    // sees filled rows. If the job was queued while the empty map was shown and init has since
    // published map A, the exchange finds A, fails, and A stays; the result is still true.
    if (!over)
        m_items.store(published, std::memory_order_release);
    else
        m_items.compare_exchange_strong(over, published, std::memory_order_acq_rel);
    return true;
}

// The pointer outlives a reload but keeps showing the old row; look the id up again for new
// values.
const ItemData* ItemCfg::findItemDataByID(int id) const {
    const ItemMap& items = getItemCfgMap();
    auto it = items.find(id);
    return it == items.end() ? nullptr : &it->second;
}

// Fetches the map once, so search and scan use the same rows even if a load publishes in between.
// From group 7, quality 2 it gives the lowest id of group 7 with quality 3; a gap in the qualities
// gives null.
const ItemData* ItemCfg::findItemNextQualityByID(int id) const {
    const ItemMap& items = getItemCfgMap();
    auto it = items.find(id);
    if (it == items.end()) return nullptr;
    const int group = it->second.Group_ID;
    const int quality = it->second.quality + 1;
    for (const auto& [key, row] : items) {
        if (row.Group_ID == group && row.quality == quality) return &row;
    }
    return nullptr;
}

// Both values must match exactly; among several matches the lowest id wins.
const ItemData* ItemCfg::findItemByTypeAndLevel(int itemType, int level) const {
    for (const auto& [key, row] : getItemCfgMap()) {
        if (row.itemType == itemType && row.level == level) return &row;
    }
    return nullptr;
}

// A set bit forbids the action: with operate 5 (1 + 4) isCanTrade and isCanMail are false and
// isCanDiscard is true. An unknown id is refused everything.
bool ItemCfg::allows(int id, int bit) const {
    const ItemData* row = findItemDataByID(id);
    return row && (row->operate & bit) == 0;
}

// The type is the index: 0 gives text 27, 1 gives 15, 7 gives 21. Types outside the array, such as
// 15 to 17, get an empty name.
std::string getItemTypeName(int itemType) {
    static const int kTexts[8] = {27, 15, 16, 17, 18, 19, 20, 21};
    if (itemType < 0 || itemType > 7) return std::string();
    return CText::GetText(kTexts[itemType]);
}

// Old rows are cleared only once the table is found, so a failed call keeps them. Among rows with
// the same item_id the last one read stays, whereas ItemCfg keeps the first.
bool ItemResolveCfg::init(const char* group) {
    if (!group) return false;
    return withTable(group, "sign", [&](const TTable& t) {
        m_map.clear();
        forEachRow<ItemResolveData>(t,
                                    {{{"item_id", &ItemResolveData::item_id},
                                      {"item1", &ItemResolveData::item1},
                                      {"min1", &ItemResolveData::min1},
                                      {"max1", &ItemResolveData::max1},
                                      {"item2", &ItemResolveData::item2},
                                      {"min2", &ItemResolveData::min2},
                                      {"max2", &ItemResolveData::max2},
                                      {"item3", &ItemResolveData::item3},
                                      {"min3", &ItemResolveData::min3},
                                      {"max3", &ItemResolveData::max3}}},
                                    [&](ItemResolveData& row) { m_map[row.item_id] = row; });
    });
}
