/*
 * Six singletons each read one growth table when first used and answer lookups from memory. Most
 * keep two views of the same rows: a map by id or level, where the first row of a key stays, and
 * groups that list every row in table order. The two views hold separate copies. Lookups return
 * pointers into these containers, so a pointer must not be kept across another load of its table.
 */
#include "common/AlchemyCfg.h"

#include "common/FeatureTable.h"

CAlchemyCfg* CAlchemyCfg::Instance() {
    static CAlchemyCfg cfg;
    return &cfg;
}

CAlchemyCfg::CAlchemyCfg() {
    Init("liandan");
}

// The old rows are dropped before anything is read, so a null group or a missing table leaves the
// object empty.
void CAlchemyCfg::Init(const char* group) {
    m_levels.clear();
    m_groups.clear();
    if (!group) return;
    using D = AlchemyInfo;
    forEachRow<D>(group, "liandan",
                  {{{"dingID", &D::dingID},
                    {"ding_level", &D::ding_level},
                    {"starnum", &D::starnum},
                    {"dingModelID", &D::dingModelID},
                    {"ding_item", &D::ding_item},
                    {"ding_number", &D::ding_number},
                    {"Atk", &D::Atk},
                    {"Def", &D::Def},
                    {"Matk", &D::Matk},
                    {"Mdef", &D::Mdef},
                    {"max_life", &D::max_life},
                    {"dingluckly_max", &D::dingluckly_max},
                    {"ding_factor", &D::ding_factor},
                    {"elixirNumP", &D::elixirNumP}},
                   {{"danyao_newname", &D::danyao_newname}}},
                  [&](D& row) {
                      // This copy has to be made before the row is moved into its group below, or
                      // the map would get a row whose text had been moved away.
                      m_levels.emplace(row.ding_level, row);  // the first row of a level stays
                      // Integer division puts ten levels in a group: levels 30 to 39 go to group
                      // 3, and level 160 starts group 16.
                      const int g = row.ding_level / 10;
                      CAlchemyGroup& grp = m_groups[g];
                      grp.groupId = g;
                      grp.rows.push_back(std::move(row));
                  });
}

const AlchemyInfo* CAlchemyCfg::getAlchemyInfoByLevel(int level) const {
    return ftab::find(m_levels, level);
}

// Only the upper end is limited: 20 is looked up as 16, while a negative group is looked up as it
// is and gives null unless it has rows.
const AlchemyInfo* CAlchemyCfg::getGroupFirstInfoByGroupId(int group) const {
    if (group > kLastGroup) group = kLastGroup;
    const CAlchemyGroup* g = ftab::find(m_groups, group);
    return g && !g->rows.empty() ? &g->rows.front() : nullptr;
}

// The level must belong to the given group, otherwise the result is null. If group 3 holds levels
// 30 to 39 in order, level 34 gives the row of 35, and level 39 gives the first row of group 4, or
// null when group 4 has no rows. The group is not limited to 16 for the first lookup.
const AlchemyInfo* CAlchemyCfg::getNextDingInfo(int group, int level) const {
    const CAlchemyGroup* g = ftab::find(m_groups, group);
    if (!g) return nullptr;
    for (size_t i = 0; i < g->rows.size(); ++i) {
        if (g->rows[i].ding_level != level) continue;
        // "Next" means the next row in table order, not the next higher number, so the order of
        // the table's rows matters.
        if (i + 1 < g->rows.size()) return &g->rows[i + 1];
        return group < kLastGroup ? getGroupFirstInfoByGroupId(group + 1)
                                  : getGroupFirstInfoByGroupId(kLastGroup);
    }
    return nullptr;
}

CLevelAndRateCfg* CLevelAndRateCfg::instance() {
    static CLevelAndRateCfg cfg;
    return &cfg;
}

CLevelAndRateCfg::CLevelAndRateCfg() {
    init("guardbonus");
}

// As with the cauldron table, the counts are cleared first, so a failed load leaves none. When a
// level appears twice, emplace keeps its first count.
void CLevelAndRateCfg::init(const char* group) {
    m_counts.clear();
    if (!group) return;
    struct Row {
        int level, elixirNumP;
    };
    forEachRow<Row>(group, "guardbonus", {{{"level", &Row::level}, {"elixirNumP", &Row::elixirNumP}}},
                    [&](const Row& row) { m_counts.emplace(row.level, row.elixirNumP); });
}

// The value returned is the row's elixirNumP. A result of 0 can mean either a missing row or a
// stored 0.
int CLevelAndRateCfg::getAlchemyRateByLevel(int level) const {
    const int* count = ftab::find(m_counts, level);
    return count ? *count : 0;
}

CMedicineCfg* CMedicineCfg::instance() {
    static CMedicineCfg cfg;
    return &cfg;
}

CMedicineCfg::CMedicineCfg() {
    init("elixir");
}

// Clears first, so after a null group or a missing table every lookup gives null.
void CMedicineCfg::init(const char* group) {
    m_medicines.clear();
    if (!group) return;
    using D = MedicineInfo;
    forEachRow<D>(group, "elixir",
                  {{{"itemID", &D::itemID},
                    {"atk", &D::atk},
                    {"def", &D::def},
                    {"mAtk", &D::mAtk},
                    {"mDef", &D::mDef},
                    {"hp", &D::hp},
                    {"watAtk", &D::watAtk},
                    {"flaAtk", &D::flaAtk},
                    {"winAtk", &D::winAtk},
                    {"thuAtk", &D::thuAtk},
                    {"soiAtk", &D::soiAtk},
                    {"watDef", &D::watDef},
                    {"flaDef", &D::flaDef},
                    {"thuDef", &D::thuDef},
                    {"winDef", &D::winDef},
                    {"soiDef", &D::soiDef},
                    {"pointFactor", &D::pointFactor},
                    {"elixirNum", &D::elixirNum}}},
                  [&](D& row) {
                      m_medicines.emplace(row.itemID, row);  // the first row of an item stays
                  });
}

const MedicineInfo* CMedicineCfg::getMedicineInfoById(int itemId) const {
    return ftab::find(m_medicines, itemId);
}

CCheatsCfg* CCheatsCfg::Instance() {
    static CCheatsCfg cfg;
    return &cfg;
}

CCheatsCfg::CCheatsCfg() {
    Init("acupoint_book");
}

void CCheatsCfg::Init(const char* group) {
    if (!group) return;
    using D = CheatsItemInfo;
    // Both containers are cleared inside the callback, together, so the map and the groups always
    // come from the same reading.
    withTable(group, "acupoint_book", [&](const TTable& t) {
        m_books.clear();
        m_groups.clear();
        forEachRow<D>(t,
                      {{{"ID", &D::ID},
                        {"ID_next", &D::ID_next},
                        {"ID_last", &D::ID_last},
                        {"type", &D::type},
                        {"level", &D::level},
                        {"itemID", &D::itemID},
                        {"itemE", &D::itemE},
                        {"num", &D::num},
                        {"skillID", &D::skillID}},
                       {{"name", &D::name}, {"desc", &D::desc}, {"icon", &D::icon}}},
                      [&](D& row) {
                          // The group is created by its first row, so a group found later has at
                          // least one row. The row is copied into the map before it is moved into
                          // the group, because the move takes its name, desc and icon.
                          CheatsGroup& g = m_groups[row.type];
                          g.type = row.type;
                          // The first row of an id stays; later ones are still listed.
                          m_books.emplace(row.ID, row);
                          g.rows.push_back(std::move(row));
                      });
    });
}

const CheatsItemInfo* CCheatsCfg::getCheatsInfoById(int id) const {
    return ftab::find(m_books, id);
}

const CheatsGroup* CCheatsCfg::getCheatsGroup(int type) const {
    return ftab::find(m_groups, type);
}

// Returns the ID of the first row in table order, which need not be the lowest ID of the type.
int CCheatsCfg::getCheatsGroupFirstId(int type) const {
    const CheatsGroup* g = getCheatsGroup(type);
    return g && !g->rows.empty() ? g->rows.front().ID : -1;
}

CJMCfg* CJMCfg::Instance() {
    static CJMCfg cfg;
    return &cfg;
}

CJMCfg::CJMCfg() {
    Init("acupoint");
}

void CJMCfg::Init(const char* group) {
    if (!group) return;
    using D = JMInfo;
    // Nothing is cleared until the table is found, so a null group or a missing table keeps the
    // points loaded before.
    withTable(group, "acupoint", [&](const TTable& t) {
        m_points.clear();
        m_groups.clear();
        forEachRow<D>(t,
                      {{{"ID", &D::ID},
                        {"ID_next", &D::ID_next},
                        {"ID_last", &D::ID_last},
                        {"type", &D::type},
                        {"needBookLevel", &D::needBookLevel},
                        {"level", &D::level},
                        {"seat", &D::seat},
                        {"hp", &D::hp},
                        {"atk", &D::atk},
                        {"mAtk", &D::mAtk},
                        {"def", &D::def},
                        {"mDef", &D::mDef},
                        {"criticalValue", &D::criticalValue},
                        {"tenacity", &D::tenacity},
                        {"pointFactor", &D::pointFactor},
                        {"hp_show", &D::hp_show},
                        {"atk_show", &D::atk_show},
                        {"mAtk_show", &D::mAtk_show},
                        {"def_show", &D::def_show},
                        {"mDef_show", &D::mDef_show},
                        {"criticalValue_show", &D::criticalValue_show},
                        {"tenacity_show", &D::tenacity_show},
                        {"pointFactor_show", &D::pointFactor_show},
                        {"experience", &D::experience}},
                       {{"name", &D::name}}},
                      [&](D& row) {
                          // The same row goes to both containers: copied into the map by ID, then
                          // moved into the group of its type. Swapping these two steps would leave
                          // the map's copy without its name.
                          JMGroup& g = m_groups[row.type];
                          g.type = row.type;
                          // The first row of an id stays; later ones are still listed.
                          m_points.emplace(row.ID, row);
                          g.rows.push_back(std::move(row));
                      });
    });
}

const JMInfo* CJMCfg::getJMInfoById(int id) const {
    return ftab::find(m_points, id);
}

const JMGroup* CJMCfg::getJMGroupById(int type) const {
    return ftab::find(m_groups, type);
}

// Searches the group in table order and returns the first row with exactly this level. With rows
// of levels 1, 1 and 2, level 1 gives the first row and level 2 the third; level 3 gives null.
const JMInfo* CJMCfg::getGroupOneLevelFirstInfo(int type, int level) const {
    const JMGroup* g = getJMGroupById(type);
    if (!g) return nullptr;
    for (const JMInfo& p : g->rows) {
        if (p.level == level) return &p;
    }
    return nullptr;
}

CYuanShenCfg* CYuanShenCfg::instance() {
    static CYuanShenCfg cfg;
    return &cfg;
}

CYuanShenCfg::CYuanShenCfg() {
    Init();
}

void CYuanShenCfg::Init() {
    using D = YuanShenData;
    // Read again, the table replaces the rows of the last reading; a missing one keeps them.
    std::map<int, std::vector<YuanShenData>> spirits;
    forEachRow<D>("yuanshen", "yuanshen",
                  {{{"soul_id", &D::soul_id},
                    {"add_pro", &D::add_pro},
                    {"ambit_Level", &D::ambit_Level},
                    {"atk_show", &D::atk_show},
                    {"base_pro", &D::base_pro},
                    {"def_show", &D::def_show},
                    {"hp_show", &D::hp_show},
                    {"item_id", &D::item_id},
                    {"item_num", &D::item_num},
                    {"level", &D::level},
                    {"level_max", &D::level_max},
                    {"mAtk_show", &D::mAtk_show},
                    {"mDef_show", &D::mDef_show},
                    {"put_exp", &D::put_exp},
                    {"soul_icom", &D::soul_icom},
                    {"soul_model", &D::soul_model},
                    {"need_exp", &D::need_exp},
                    {"atk", &D::atk},
                    {"mAtk", &D::mAtk},
                    {"def", &D::def},
                    {"mDef", &D::mDef},
                    {"hp", &D::hp},
                    {"pointFactor", &D::pointFactor}},
                   {{"soul_name", &D::soul_name}}},
                  [&](D& row) {
                      // The rows are split by the id without its last four digits: 20015 goes
                      // under key 2. GetYuanShenData divides by the same number, so both places
                      // must change together.
                      const int key = row.soul_id / 10000;
                      // Rows with the same id are all kept here; the lookup returns the first of
                      // them.
                      spirits[key].push_back(std::move(row));
                  });
    // Swapping only a filled map means that a table without rows also keeps the old data. After a
    // swap the old rows are destroyed on return, and pointers to them become invalid.
    if (!spirits.empty()) m_spirits.swap(spirits);
}

// The largest int is refused because adding 1 to it would overflow. The next id may fall under
// another key: after 19999 comes 20000, which is searched under key 2. A gap in the ids gives
// null, not the next existing row.
const YuanShenData* CYuanShenCfg::GetYuanShenNextData(int id) const {
    return id == 2147483647 ? nullptr : GetYuanShenData(id + 1);
}

// The key narrows the search to one list, which is then scanned for the exact id. An unknown key
// and an unknown id both give null.
const YuanShenData* CYuanShenCfg::GetYuanShenData(int id) const {
    const auto* rows = ftab::find(m_spirits, id / 10000);
    if (!rows) return nullptr;
    for (const YuanShenData& d : *rows) {
        if (d.soul_id == id) return &d;
    }
    return nullptr;
}
