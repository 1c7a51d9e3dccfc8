/*
 * Loads the talisman, refine, anqi, mount skill and headwear tables into singletons, each of which
 * runs its loader in its constructor on first use. Rows are filled by column name and stored under
 * an id, level or class, and the getters return pointers to the stored records, or null when the
 * key is unknown. The loaders empty their main container before opening the table, so a failed
 * reload loses the old rows, and pointers obtained earlier must be dropped before any reload.
 * Unloading the talismans also unloads the refine levels.
 */
#include "common/TalismanCfg.h"

#include <algorithm>

#include "common/FeatureTable.h"

CTailsmanConfig* CTailsmanConfig::Instance() {
    static CTailsmanConfig cfg;
    return &cfg;
}

CTailsmanConfig::CTailsmanConfig() {
    Init("magic", "magic_item");
}

// Works in two stages, and true means both tables were found. If the first is missing the item
// list is not touched; if only the second is missing, the talismans stay loaded although the
// result is false.
bool CTailsmanConfig::Init(const char* group, const char* itemGroup) {
    if (!group) return false;
    m_talismans.clear();
    using D = TalismanInfo;
    if (!forEachRow<D>(group, "magic",
                       {{{"id", &D::id},
                         {"hp", &D::hp},
                         {"atk", &D::atk},
                         {"matk", &D::matk},
                         {"def", &D::def},
                         {"mdef", &D::mdef},
                         {"lei", &D::lei},
                         {"tu", &D::tu},
                         {"shui", &D::shui},
                         {"huo", &D::huo},
                         {"feng", &D::feng},
                         {"item", &D::item},
                         {"num", &D::num},
                         {"mod", &D::mod},
                         {"skill", &D::skill},
                         {"nextid", &D::nextid},
                         {"ambit", &D::ambit}},
                        {{"name", &D::name}}},
                       [&](D& row) {
                           // Copied first because the arguments of emplace have no fixed
                           // evaluation order, and make_unique moves the row.
                           const int id = row.id;
                           // Inserted: the first row of an id stays.
                           m_talismans.emplace(id, std::make_unique<D>(std::move(row)));
                       }))
        return false;
    // With a null itemGroup the result is false, but the talismans loaded above remain usable.
    if (!itemGroup) return false;
    m_createItems.clear();
    struct Row {
        int item;
    };
    return forEachRow<Row>(itemGroup, "magci_item", {{{"item", &Row::item}}}, [&](const Row& row) {
        // Keeps the first occurrence of each item in table order: 5, 3, 5 becomes 5, 3.
        if (std::find(m_createItems.begin(), m_createItems.end(), row.item) == m_createItems.end()) {
            m_createItems.push_back(row.item);
        }
    });
}

// Appends to out without clearing it, so a caller that reuses a vector must empty it first.
void CTailsmanConfig::getCreateItemVec(std::vector<int>& out) const {
    out.insert(out.end(), m_createItems.begin(), m_createItems.end());
}

// Returns at once when no talismans are held, and then the refine levels are left alone too. After
// unloading, Instance does not load again, since the constructor runs once; Init must be called.
void CTailsmanConfig::UnInit() {
    if (m_talismans.empty()) return;
    m_talismans.clear();
    CTalismanRefineConfig::Instance()->UnInit();
}

// The record is owned by the map and lives until Init or UnInit clears it.
const TalismanInfo* CTailsmanConfig::getTalismanInfoById(int id) const {
    auto it = m_talismans.find(id);
    return it == m_talismans.end() ? nullptr : it->second.get();
}

CTalismanRefineConfig* CTalismanRefineConfig::Instance() {
    static CTalismanRefineConfig cfg;
    return &cfg;
}

CTalismanRefineConfig::CTalismanRefineConfig() {
    Init("magic_up");
}

// Clears before reading, so false for a missing table also means that no levels are held; a null
// group returns earlier and keeps them.
bool CTalismanRefineConfig::Init(const char* group) {
    if (!group) return false;
    m_levels.clear();
    using D = TalismanRefineInfo;
    return forEachRow<D>(
        group, "magci_up", {{{"lv", &D::lv}, {"value", &D::value}, {"item", &D::item}, {"num", &D::num}}},
        [&](D& row) {
            const int lv = row.lv;
            m_levels.emplace(lv, std::make_unique<D>(std::move(row)));  // the first row of a level stays
        });
}

const TalismanRefineInfo* CTalismanRefineConfig::getTalismanRefineInfoByLevel(int level) const {
    auto it = m_levels.find(level);
    return it == m_levels.end() ? nullptr : it->second.get();
}

CAnQiSkillCfg* CAnQiSkillCfg::instance() {
    static CAnQiSkillCfg cfg;
    return &cfg;
}

CAnQiSkillCfg::CAnQiSkillCfg() {
    init("anqi_shuxing");
}

// Reports 1 when the table was found, even if it has no rows, and 0 otherwise. A repeated lv keeps
// its later row, unlike the refine levels above.
int CAnQiSkillCfg::init(const char* group) {
    if (!group) return 0;
    m_levels.clear();
    using D = AnQiSkillData;
    return forEachRow<D>(group, "anqi_shuxing",
                         {{{"lv", &D::lv},
                           {"comat", &D::comat},
                           {"realatk", &D::realatk},
                           {"atk", &D::atk},
                           {"matk", &D::matk},
                           {"hp", &D::hp},
                           {"ctl", &D::ctl},
                           {"result", &D::result}}},
                         [&](D& row) { m_levels[row.lv] = row; })
               ? 1
               : 0;
}

const AnQiSkillData* CAnQiSkillCfg::getAnQiSkillData(int level) const {
    return ftab::find(m_levels, level);
}

CAnQiCostCfg* CAnQiCostCfg::instance() {
    static CAnQiCostCfg cfg;
    return &cfg;
}

CAnQiCostCfg::CAnQiCostCfg() {
    init("anqi_cost");
}

// The costs are keyed by num, the value getAnQiTeXingData looks up; a repeated num keeps the later
// row.
bool CAnQiCostCfg::init(const char* group) {
    if (!group) return false;
    m_costs.clear();
    using D = AnQiCost;
    return forEachRow<D>(group, "anqi_cost", {{{"num", &D::num}, {"gold", &D::gold}, {"money", &D::money}}},
                         [&](D& row) { m_costs[row.num] = row; });
}

const AnQiCost* CAnQiCostCfg::getAnQiTeXingData(int number) const {
    return ftab::find(m_costs, number);
}

MountSkillCfg* MountSkillCfg::instance() {
    static MountSkillCfg cfg;
    return &cfg;
}

MountSkillCfg::MountSkillCfg() {
    init("mountskill");
}

bool MountSkillCfg::init(const char* group) {
    if (!group) return false;
    m_skills.clear();
    return withTable(group, "mountskill", [&](const TTable& t) {
        // Rows 1 to 4 are the skill groups, also in a shorter table (missing rows read as 0);
        // rows 5 on name prerequisites, the last row excepted.
        using S = MountSkillData;
        // The fixed bound of 4 goes past the end of a shorter table: with 3 records, row 4 reads
        // as zeros and is stored under skillID 0.
        forEachRow<S>(
            t, {{{"skillID", &S::skillID}, {"playerlevel", &S::playerlevel}, {"mountlevel", &S::mountlevel}}},
            [&](const S& row) { m_skills[row.skillID] = row; }, 1, 4);
        using P = MountSkillPreData;
        // With 10 records this takes rows 5 to 9. With 5 or fewer the range is empty and no
        // prerequisite is added.
        forEachRow<P>(
            t, {{{"skillID", &P::skillID}, {"skillID1", &P::skillID1}}},
            [&](const P& row) { m_prerequisites[row.skillID] = row; }, 5, t.m_recordCount - 1);
    });
}

const MountSkillData* MountSkillCfg::getMountSkillCfgData(int skillId) const {
    return ftab::find(m_skills, skillId);
}

// Returns 0 when the skill has no prerequisite row, so callers need no null check.
int MountSkillCfg::getMountPreSkillID(int skillId) const {
    const MountSkillPreData* pre = ftab::find(m_prerequisites, skillId);
    return pre ? pre->skillID1 : 0;
}

CTouShiCfg* CTouShiCfg::instance() {
    static CTouShiCfg cfg;
    return &cfg;
}

CTouShiCfg::CTouShiCfg() {
    init("toushi");
}

// Builds a three-step index, class, then headwear id, then level, which getTouShiData walks in the
// same order.
int CTouShiCfg::init(const char* group) {
    if (!group) return 0;
    m_classes.clear();
    using D = HeadWearData;
    return withTable(group, "toushi",
                     [&](const TTable& t) {
                         // Resolved once before the loop, because the icon number is turned into a
                         // path instead of being copied into a field.
                         const int cIcon = t.GetFiledIndex("icon");
                         forEachRow<D>(t,
                                       {{{"playerclass", &D::playerclass},
                                         {"clotheid", &D::clotheid},
                                         {"lv", &D::lv},
                                         {"hp", &D::hp},
                                         {"atk", &D::atk},
                                         {"matk", &D::matk},
                                         {"def", &D::def},
                                         {"mdef", &D::mdef},
                                         {"item", &D::item},
                                         {"num", &D::num},
                                         {"mod", &D::mod},
                                         {"off", &D::off}},
                                        {{"clothename", &D::clothename}}},
                                       [&](D& row, const TableRow& at) {
                                           // An icon cell of 57 gives "Icon/ItemIcon/i57.png";
                                           // without the column the cell reads as 0 and the path
                                           // ends in i0.png.
                                           row.icon =
                                               "Icon/ItemIcon/i" + std::to_string(at.field(cIcon)) + ".png";
                                           const int cls = row.playerclass, id = row.clotheid, lv = row.lv;
                                           // The index operators create the class and headwear
                                           // maps on demand; a repeated class, id and level keeps
                                           // the later row.
                                           m_classes[cls][id][lv] = std::move(row);
                                       });
                     })
               ? 1
               : 0;
}

// Stops with null at the first step that has no entry, so an unknown class, id or level looks the
// same to the caller.
const HeadWearData* CTouShiCfg::getTouShiData(int playerClass, int headwearId, int level) const {
    const HeadWearMap* cls = getTouShiByCareer(playerClass);
    if (!cls) return nullptr;
    const LevelMap* levels = ftab::find(*cls, headwearId);
    return levels ? ftab::find(*levels, level) : nullptr;
}

// Gives the whole id-to-level index of one class, for callers that list its headwear; null when
// the class has no rows.
const CTouShiCfg::HeadWearMap* CTouShiCfg::getTouShiByCareer(int playerClass) const {
    return ftab::find(m_classes, playerClass);
}
