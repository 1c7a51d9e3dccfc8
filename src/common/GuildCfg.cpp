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
    const TTable* t = BinTable::GetTalbeGroup(group)->GetTable("PlayerClass");
    if (!t) {
        log->error_out("GuildLevelCfg::init false GetTable pszItemCfgName[%s]", group);
        return false;
    }
    using D = GuildLevelData;
    const int cLevel = t->GetFiledIndex("level");
    ColumnReader<D> reader(*t, {{"maxMember", &D::maxMember},
                                {"buffID", &D::buffID},
                                {"exp", &D::exp},
                                {"viceChairmanCount", &D::viceChairmanCount},
                                {"elderCount", &D::elderCount},
                                {"addExp_Percent", &D::addExp_Percent}});
    for (int r = 1; r <= t->m_recordCount; ++r) {
        const long long i = static_cast<long long>(t->GetField(r, cLevel)) - 1;
        if (i < 0 || i >= kLevels) continue;
        D row;
        reader.read(r, row);
        row.levelIndex = static_cast<int>(i);
        m_levels[i] = row;
    }
    return true;
}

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
    const TTable* t = BinTable::GetTalbeGroup(group)->GetTable("PlayerClass");
    if (!t) {
        log->error_out("GuildSkillCfg::init false GetTable pszGuildSkillCfgName[%s]", group);
        return false;
    }
    const int cLevel = t->GetFiledIndex("level"), cSkill = t->GetFiledIndex("skillGroupID"),
              cContribute = t->GetFiledIndex("contribute");
    for (int r = 1; r <= t->m_recordCount; ++r) {
        const long long i = static_cast<long long>(t->GetField(r, cLevel)) - 1;
        if (i < 0 || i >= GuildLevelCfg::kLevels) continue;
        m_skills[i].push_back({static_cast<int>(i), t->GetField(r, cSkill), t->GetField(r, cContribute)});
    }
    return true;
}

const std::vector<GuildSkillData>& GuildSkillCfg::getSkills(int level) const {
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
    m_type1.clear();
    m_type2.clear();
    if (!group) return false;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable(group);
    if (!t) return false;
    using D = Guild_BuffPlayerData;
    ColumnReader<D> reader(*t, {{"type", &D::type},
                                {"level", &D::level},
                                {"atk", &D::atk},
                                {"matk", &D::matk},
                                {"needitem", &D::needitem},
                                {"num", &D::num}});
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        if (row.type == 1) m_type1[row.level] = row;
        if (row.type == 2) m_type2[row.level] = row;
    }
    return true;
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
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable(group);
    if (!t) return false;
    using D = Guild_BuffGuildData;
    ColumnReader<D> reader(
        *t, {{"level", &D::level}, {"nextlevel", &D::nextlevel}, {"buff1", &D::buff1}, {"buff2", &D::buff2}});
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        m_levels[row.level] = row;
    }
    return true;
}

const Guild_BuffGuildData* CGuild_BuffGuildCfg::getGuildBuffGuild(int level) const {
    auto it = m_levels.find(level);
    return it == m_levels.end() ? nullptr : &it->second;
}
