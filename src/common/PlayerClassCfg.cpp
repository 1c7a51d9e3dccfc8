/*
 * Loads four tables, for player classes, level experience, base points and companion levels, and
 * serves lookups from memory. The last three fill themselves when instance() first constructs
 * them, so their config groups must be ready by then; PlayerClassCfg starts empty and answers null
 * until someone calls its init(). Experience is held in arrays indexed by level and returned by
 * value, while the other three keep maps and return pointers into them, or null.
 */
#include "common/PlayerClassCfg.h"

#include "common/TableColumns.h"
#include "common/base/Log.h"

PlayerClassCfg* PlayerClassCfg::instance() {
    static PlayerClassCfg table;
    return &table;
}

// The map is not emptied first: a second load replaces rows with the same id and keeps the others.
// Both failures, a null group and a table that is not found, are logged and give false.
bool PlayerClassCfg::init(const char* group) {
    Log* log = Log::GetInstance();
    if (!group) {
        log->error_out("PlayerClassCfg::init false pszPlayerClassCfgName=NULL");
        return false;
    }
    using D = PlayerClassData;
    const bool found = forEachRow<D>(*BinTable::GetTalbeGroup(group), "PlayerClass",
                                     {{{"id", &D::id}},
                                      {{"name", &D::name},
                                       {"smallIconW", &D::smallIconW},
                                       {"smallIconM", &D::smallIconM},
                                       {"bigIconW", &D::bigIconW},
                                       {"bigIconM", &D::bigIconM},
                                       {"moveW", &D::moveW},
                                       {"moveM", &D::moveM},
                                       {"selectIconW", &D::selectIconW},
                                       {"selectIconM", &D::selectIconM},
                                       {"desc", &D::desc}}},
                                     [&](D& row) {
                                         // The id is read before the row's strings are moved into
                                         // the map.
                                         const int id = row.id;
                                         m_classes[id] = std::move(row);
                                     });
    if (!found) log->error_out("PlayerClassCfg::init false GetTable pszPlayerClassCfgName[%s]", group);
    return found;
}

const PlayerClassData* PlayerClassCfg::findClassDataByID(int id) const {
    auto it = m_classes.find(id);
    return it == m_classes.end() ? nullptr : &it->second;
}

PlayerLevelEXPCfg* PlayerLevelEXPCfg::instance() {
    static PlayerLevelEXPCfg table;
    return &table;
}

PlayerLevelEXPCfg::PlayerLevelEXPCfg() {
    init("player_exp");
}

// Returns true after the rows were actually taken over, which is stricter than the table being
// found.
bool PlayerLevelEXPCfg::init(const char* group) {
    Log* log = Log::GetInstance();
    if (!group) {
        log->error_out("PlayerClassCfg::init false pszPlayerClassCfgName=NULL");
        return false;
    }
    struct Row {
        int exp, fabao_exp;
    };
    // Kept apart from found because a table with too many rows is found but refused. That case
    // returns false with its own log line and without the one for a missing table.
    bool loaded = false;
    const bool found = withTable(*BinTable::GetTalbeGroup(group), "PlayerClass", [&](const TTable& t) {
        // Checked before either array is touched, so a refused table leaves the earlier values in
        // place. It also bounds the row index used for writing below: the arrays have 121 slots
        // and at most 120 rows get through.
        if (t.m_recordCount > Max_Player_Level) {
            log->error_out("PlayerClassCfg::init false GetTable m_recordCount[%d] > Max_Player_Level[%d]",
                           t.m_recordCount, Max_Player_Level);
            return;
        }
        for (int& v : m_exp) v = 0;
        forEachRow<Row>(t, {{{"exp", &Row::exp}, {"fabao_exp", &Row::fabao_exp}}},
                        [&](const Row& row, const TableRow& at) {
                            // The slot is the row's position in the table, not a level read from a
                            // column, so inserting or reordering rows shifts the experience of the
                            // levels after them.
                            m_exp[at.index] = row.exp;
                            m_faBaoExp[at.index] = row.fabao_exp;
                        });
        loaded = true;
    });
    if (!found) log->error_out("PlayerClassCfg::init false GetTable pszPlayerClassCfgName[%s]", group);
    return loaded;
}

// The range check keeps the index inside the array: 119 reads m_exp[119], while 0, 120 and
// negative levels give 1. A level within the range for which no row was loaded can still give 0.
int PlayerLevelEXPCfg::getPlayerLevelEXP(int level) const {
    return level >= 1 && level < Max_Player_Level ? m_exp[level] : 1;
}

int PlayerLevelEXPCfg::getPlayerFaBaoEXP(int level) const {
    return level >= 1 && level < Max_Player_Level ? m_faBaoExp[level] : 1;
}

PlayerBaseCfg* PlayerBaseCfg::instance() {
    static PlayerBaseCfg table;
    return &table;
}

PlayerBaseCfg::PlayerBaseCfg() {
    init("player_base");
}

// Returns nothing, so a caller cannot tell a missing table from an empty one; in both cases
// lookups give null. A null group keeps the rows already loaded.
void PlayerBaseCfg::init(const char* group) {
    if (!group) return;
    m_bases.clear();
    using D = PlayerBaseData;
    forEachRow<D>(group, "player_base",
                  {{{"level", &D::level}, {"camp", &D::camp}, {"base_point", &D::base_point}}}, [&](D& row) {
                      // The camp takes the last decimal digit of the key, so it must stay below 10
                      // to keep keys distinct: level 35 with camp 2 is 352. Rows with a camp
                      // outside this range are skipped.
                      if (row.camp < 0 || row.camp > 4) return;
                      // The key in 64 bits: a level from the file cannot overflow it.
                      m_bases[static_cast<long long>(row.level) * 10 + row.camp] = row;
                  });
}

const PlayerBaseData* PlayerBaseCfg::getPlayerBaseData(int level, int camp) const {
    // Checked before the key is built, because a larger camp would run into another level: level 5
    // with camp 10 would give 60, the key of level 6 with camp 0.
    if (camp < 0 || camp > 3) return nullptr;
    auto it = m_bases.find(static_cast<long long>(level) * 10 + camp);
    return it == m_bases.end() ? nullptr : &it->second;
}

PetLevelPropetryCfg* PetLevelPropetryCfg::instance() {
    static PetLevelPropetryCfg table;
    return &table;
}

PetLevelPropetryCfg::PetLevelPropetryCfg() {
    init("petLevelProperty");
}

// The group and the table inside it have different names here, "petLevelProperty" and "petlevel".
// Old rows are dropped before the table is looked for, so a failed load leaves no levels.
bool PetLevelPropetryCfg::init(const char* group) {
    if (!group) return false;
    m_levels.clear();
    using D = PetLevelPropetryData;
    return forEachRow<D>(group, "petlevel",
                         {{{"level", &D::level},
                           {"exp", &D::exp},
                           {"strengthen", &D::strengthen},
                           {"intelligence", &D::intelligence},
                           {"dexterity", &D::dexterity},
                           {"vitality", &D::vitality},
                           {"atk", &D::atk},
                           {"mAtk", &D::mAtk},
                           {"def", &D::def},
                           {"mDef", &D::mDef},
                           {"hp", &D::hp},
                           {"speed", &D::speed},
                           {"criticalvalue", &D::criticalvalue},
                           {"criticalHurt", &D::criticalHurt},
                           {"tenacity", &D::tenacity},
                           {"pointFactor", &D::pointFactor}}},
                         [&](D& row) { m_levels[row.level] = row; });
}

// Needs an exact level: there is no fallback to the nearest one, and a level without a row gives
// null. If the table repeats a level, its last row is the one returned.
const PetLevelPropetryData* PetLevelPropetryCfg::getPetLevelCfgData(int level) const {
    auto it = m_levels.find(level);
    return it == m_levels.end() ? nullptr : &it->second;
}
