/*
 * Loads four guild tables into memory and answers lookups by level. Each class has a
 * function-local singleton whose constructor runs init on its own group, so the first instance()
 * call does the loading. The level and skill tables use fixed arrays where level n sits in slot n
 * - 1, while the two buff tables use maps keyed by the level as read. Lookups return pointers or
 * references into these containers, so what a caller holds may change or go stale when init runs
 * again.
 */
#include "common/GuildCfg.h"

#include "common/TableColumns.h"
#include "common/base/Log.h"

GuildLevelCfg* GuildLevelCfg::instance() {
    static GuildLevelCfg table;
    return &table;
}

GuildLevelCfg::GuildLevelCfg() {
    init("guild_level");
}

bool GuildLevelCfg::init(const char* group) {
    Log* log = Log::GetInstance();
    if (!group) {
        log->error_out("GuildLevelCfg::init false pszGuildLevelCfgName=NULL");
        return false;
    }
    using D = GuildLevelData;
    const bool found = withTable(*BinTable::GetTalbeGroup(group), "PlayerClass", [&](const TTable& t) {
        // The level is read by hand instead of being bound, because the row stores it zero-based:
        // level 3 gives levelIndex 2 in slot 2.
        const int cLevel = t.GetFiledIndex("level");
        forEachRow<D>(t,
                      {{{"maxMember", &D::maxMember},
                        {"buffID", &D::buffID},
                        {"exp", &D::exp},
                        {"viceChairmanCount", &D::viceChairmanCount},
                        {"elderCount", &D::elderCount},
                        {"addExp_Percent", &D::addExp_Percent}}},
                      [&](D& row, const TableRow& at) {
                          // Widened before the subtraction, so the lowest int cannot wrap round to
                          // a large index and pass the range check.
                          const long long i = static_cast<long long>(at.field(cLevel)) - 1;
                          if (i < 0 || i >= kLevels) return;
                          row.levelIndex = static_cast<int>(i);
                          // When two rows name the same level, the later one replaces the earlier.
                          m_levels[i] = row;
                      });
    });
    if (!found) log->error_out("GuildLevelCfg::init false GetTable pszItemCfgName[%s]", group);
    return found;
}

// The range test comes before the subtraction, so level 12 reads slot 11, while 0 or 13 never
// touches the array.
const GuildLevelData* GuildLevelCfg::getGuildLevelData(int level) const {
    return level >= 1 && level <= kLevels ? &m_levels[level - 1] : nullptr;
}

GuildSkillCfg* GuildSkillCfg::instance() {
    static GuildSkillCfg table;
    return &table;
}

GuildSkillCfg::GuildSkillCfg() {
    init("guild_skill");
}

bool GuildSkillCfg::init(const char* group) {
    Log* log = Log::GetInstance();
    if (!group) {
        log->error_out("GuildSkillCfg::init false pszGuildSkillCfgName=NULL");
        return false;
    }
    using D = GuildSkillData;
    const bool found = forEachRow<D>(
        *BinTable::GetTalbeGroup(group), "PlayerClass",
        {{{"level", &D::levelIndex}, {"skillGroupID", &D::skillGroupID}, {"contribute", &D::contribute}}},
        [&](D& row) {
            const long long i = static_cast<long long>(row.levelIndex) - 1;
            if (i < 0 || i >= GuildLevelCfg::kLevels) return;
            // levelIndex arrives as the table's one-based level and is stored zero-based from here
            // on, matching the slot.
            row.levelIndex = static_cast<int>(i);
            // Rows of one level add up here instead of replacing each other, since a level can
            // have several skills.
            m_skills[i].push_back(row);
        });
    if (!found) log->error_out("GuildSkillCfg::init false GetTable pszGuildSkillCfgName[%s]", group);
    return found;
}

const std::vector<GuildSkillData>& GuildSkillCfg::getSkills(int level) const {
    // The result is a reference, so the empty list must outlive the call.
    static const std::vector<GuildSkillData> none;
    return level >= 1 && level <= GuildLevelCfg::kLevels ? m_skills[level - 1] : none;
}

CGuild_BuffPlayerCfg* CGuild_BuffPlayerCfg::instance() {
    static CGuild_BuffPlayerCfg table;
    return &table;
}

CGuild_BuffPlayerCfg::CGuild_BuffPlayerCfg() {
    init("guild_zhenfa");
}

bool CGuild_BuffPlayerCfg::init(const char* group) {
    // Cleared before the null test, so a failed init leaves empty maps, not old rows.
    m_type1.clear();
    m_type2.clear();
    if (!group) return false;
    using D = Guild_BuffPlayerData;
    // The group's name is also the table's name here, unlike "PlayerClass" above.
    return forEachRow<D>(group, group,
                         {{{"type", &D::type},
                           {"level", &D::level},
                           {"atk", &D::atk},
                           {"matk", &D::matk},
                           {"needitem", &D::needitem},
                           {"num", &D::num}}},
                         [&](D& row) {
                             // Rows of another type are dropped.
                             if (row.type == 1) m_type1[row.level] = row;
                             if (row.type == 2) m_type2[row.level] = row;
                         });
}

const Guild_BuffPlayerData* CGuild_BuffPlayerCfg::getGuildBuffPlayer(int level, int type) const {
    const std::map<int, Guild_BuffPlayerData>* m = type == 1 ? &m_type1 : type == 2 ? &m_type2 : nullptr;
    if (!m) return nullptr;
    auto it = m->find(level);
    return it == m->end() ? nullptr : &it->second;
}

CGuild_BuffGuildCfg* CGuild_BuffGuildCfg::instance() {
    static CGuild_BuffGuildCfg table;
    return &table;
}

CGuild_BuffGuildCfg::CGuild_BuffGuildCfg() {
    init("guild_zhenfa2");
}

bool CGuild_BuffGuildCfg::init(const char* group) {
    m_levels.clear();
    if (!group) return false;
    using D = Guild_BuffGuildData;
    return forEachRow<D>(
        group, group,
        {{{"level", &D::level}, {"nextlevel", &D::nextlevel}, {"buff1", &D::buff1}, {"buff2", &D::buff2}}},
        [&](const D& row) { m_levels[row.level] = row; });
}

const Guild_BuffGuildData* CGuild_BuffGuildCfg::getGuildBuffGuild(int level) const {
    // find adds no entry for an unknown level, as operator[] would.
    auto it = m_levels.find(level);
    return it == m_levels.end() ? nullptr : &it->second;
}
