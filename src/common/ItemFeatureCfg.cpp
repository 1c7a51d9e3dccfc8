/*
 * Loads five tables into maps with int keys and answers lookups by key. Four of the singletons
 * read their table in the constructor, so the first access does the reading on the calling thread.
 * CResolveEquipCfg instead posts a job to the resource thread, builds its map privately and
 * publishes it through an atomic pointer, so its lookups find nothing until a load is done. When
 * rows share a key, the last one read stays.
 */
#include "common/ItemFeatureCfg.h"

#include <cstdint>

#include "common/FeatureTable.h"
#include "engine/ResourceThread.h"

UseItemCfg* UseItemCfg::instance() {
    static UseItemCfg cfg;
    return &cfg;
}

UseItemCfg::UseItemCfg() {
    init("useitem");
}

// Clears before looking for the table, so a failed call leaves no rows, while a null group keeps
// the old ones. Row pointers handed out earlier do not survive the clear.
int UseItemCfg::init(const char* group) {
    if (!group) return 0;
    m_items.clear();
    using D = UseItemData;
    return withTable(group, "useitem",
                     [&](const TTable& t) {
                         const auto cSkill = ftab::columns(t, "Skill_id%d", 1, 6);
                         forEachRow<D>(t, {{{"item_id", &D::item_id}}, {{"item_name", &D::item_name}}},
                                       [&](D& row, const TableRow& at) {
                                           // Slots start at 0 and columns at 1: Skill_id[0] comes
                                           // from "Skill_id1", Skill_id[5] from "Skill_id6".
                                           for (int k = 0; k < 6; ++k) row.Skill_id[k] = at.field(cSkill[k]);
                                           const int key = row.item_id;
                                           m_items[key] = std::move(row);
                                       });
                     })
               ? 1
               : 0;
}

const UseItemData* UseItemCfg::getUseItemCfgData(int itemId) const {
    return ftab::find(m_items, itemId);
}

ItemGatDataCfg* ItemGatDataCfg::instance() {
    static ItemGatDataCfg cfg;
    return &cfg;
}

ItemGatDataCfg::ItemGatDataCfg() {
    init("itemgetway");
}

int ItemGatDataCfg::init(const char* group) {
    if (!group) return 0;
    m_ways.clear();
    using D = ItemGetData;
    return withTable(group, "itemgetway",
                     [&](const TTable& t) {
                         forEachRow<D>(t,
                                       {{{"id", &D::id}, {"dailyID", &D::dailyID}},
                                        {{"uiname", &D::uiname},
                                         {"buttonname", &D::buttonname},
                                         {"description", &D::description}}},
                                       [&](D& row) {
                                           const int key = row.id;
                                           m_ways[key] = std::move(row);
                                       });
                         // Counts the table's records, not the entries of m_ways: two rows with
                         // one id share an entry. A failed init leaves the old count.
                         m_count = t.m_recordCount;
                     })
               ? 1
               : 0;
}

const ItemGetData* ItemGatDataCfg::getData(int id) const {
    return ftab::find(m_ways, id);
}

namespace {
// Starting target of m_infos, so lookups can dereference it without a null check.
const CResolveEquipCfg::InfoMap& noInfos() {
    static const CResolveEquipCfg::InfoMap empty;
    return empty;
}
}  // namespace

CResolveEquipCfg* CResolveEquipCfg::Instance() {
    static CResolveEquipCfg* cfg = [] {
        auto* c = new CResolveEquipCfg();
        c->postLoad();
        return c;
    }();
    return cfg;
}

CResolveEquipCfg::CResolveEquipCfg() : m_infos(&noInfos()) {}

CResolveEquipCfg::~CResolveEquipCfg() = default;

// Called by Instance, not by the constructor: an object made directly stays empty until postLoad
// or init is called.
void CResolveEquipCfg::postLoad() {
    // The callback worker only runs jobs named like the skill loads.
    eng::ResourceThread::getInstance()->addCallbackCommand(
        "skill", this, static_cast<eng::ResourceThread::SEL_TextCallback>(&CResolveEquipCfg::loadJob));
}

void CResolveEquipCfg::load(char*) {
    init("decomposition");
}

// Publishes over whatever map is shown, unlike ItemCfg's background load, so the call that
// finishes last wins. A failure leaves the shown map in place.
bool CResolveEquipCfg::init(const char* group) {
    if (!group) return false;
    using D = CResolveEquipInfo;
    auto infos = std::make_unique<InfoMap>();
    const bool found = withTable(group, "decomposition", [&](const TTable& t) {
        const auto cDec = ftab::columns(t, "decID%d", 1, 6), cPro = ftab::columns(t, "pro%d", 1, 6);
        forEachRow<D>(
            t, {{{"itemID", &D::itemID}, {"refineLevel", &D::refineLevel}}},
            [&](D& row, const TableRow& at) {
                // results is numbered like the columns: results[1] gets decID1 with pro1,
                // results[6] gets decID6 with pro6.
                for (int k = 0; k < 6; ++k) row.results[k + 1] = {at.field(cDec[k]), at.field(cPro[k])};
                // Computed wide and wrapped, as the callers' int arithmetic would be, without overflow.
                const int key = static_cast<int>(static_cast<uint32_t>(row.itemID) * 10u +
                                                 static_cast<uint32_t>(row.refineLevel));
                (*infos)[key] = std::move(row);
            },
            1, t.m_recordCount - 1);  // the last row is not an equipment
    });
    if (!found) return false;
    const InfoMap* published = infos.get();
    {
        // Ownership moves to m_keep before the pointer is shown; otherwise the map would be freed
        // on return.
        std::lock_guard<std::mutex> lock(m_keepMutex);
        m_keep.push_back(std::move(infos));
    }
    // Pairs with the acquire load in the lookup, so a reader that gets this pointer sees complete
    // rows.
    m_infos.store(published, std::memory_order_release);
    return true;
}

// The caller passes itemID * 10 + refineLevel, the key built in init.
const CResolveEquipInfo* CResolveEquipCfg::getResolveInfoByEquipIdAndRefineLeve(int key) const {
    const InfoMap& infos = *m_infos.load(std::memory_order_acquire);
    auto it = infos.find(key);
    return it == infos.end() ? nullptr : &it->second;
}

EquipLevelCfg* EquipLevelCfg::instance() {
    static EquipLevelCfg cfg;
    return &cfg;
}

EquipLevelCfg::EquipLevelCfg() {
    init("equiplevel");
}

int EquipLevelCfg::init(const char* group) {
    if (!group) return 0;
    m_levels.clear();
    using D = EquipLevelData;
    return forEachRow<D>(group, "equiplevel",
                         {{{"equipAllLevel", &D::equipAllLevel},
                           {"effectID", &D::effectID},
                           {"baseMax_HP", &D::baseMax_HP},
                           {"damage", &D::damage},
                           {"def", &D::def},
                           {"mDamage", &D::mDamage},
                           {"mDef", &D::mDef},
                           {"baseCritical_Value", &D::baseCritical_Value},
                           {"basePhysic_Res", &D::basePhysic_Res},
                           {"nextLevel", &D::nextLevel},
                           {"effectIDDown", &D::effectIDDown}}},
                         [&](D& row) { m_levels[row.equipAllLevel] = row; })
               ? 1
               : 0;
}

const EquipLevelData* EquipLevelCfg::getEquipLevelCfgData(int totalLevel) const {
    return ftab::find(m_levels, totalLevel);
}

CGetEquipWayCfg* CGetEquipWayCfg::Instance() {
    static CGetEquipWayCfg cfg;
    return &cfg;
}

CGetEquipWayCfg::CGetEquipWayCfg() {
    Init("equip");
}

// A null group empties this map too, whereas the other loaders return before touching theirs.
void CGetEquipWayCfg::Init(const char* group) {
    m_items.clear();
    if (!group) return;
    struct Row {
        int levelPart, itemID;
    };
    forEachRow<Row>(group, "equip", {{{"levelPart", &Row::levelPart}, {"itemID", &Row::itemID}}},
                    [&](const Row& row) { m_items[row.levelPart] = row.itemID; });
}

// 0 means no entry, so a row whose itemID is 0 looks the same as a missing one.
int CGetEquipWayCfg::getItemIdById(int levelPart) const {
    const int* item = ftab::find(m_items, levelPart);
    return item ? *item : 0;
}
