#pragma once
// Guild levels (group "guild_level"), guild skills per level (group "guild_skill"), and the
// formation buffs of members (group "guild_zhenfa") and of the guild (group "guild_zhenfa2").

#include <map>
#include <vector>

struct GuildLevelData {
    int levelIndex = 0;
    int maxMember = 0;
    int buffID = 0;
    int exp = 0;
    int viceChairmanCount = 0;
    int elderCount = 0;
    int addExp_Percent = 0;
};

class GuildLevelCfg {
public:
    static constexpr int kLevels = 12;
    static GuildLevelCfg* instance();
    GuildLevelCfg();  // loads "guild_level"
    bool init(const char* group);
    // Levels 1 to 12 (a level without a row is all zeros); null otherwise.
    const GuildLevelData* getGuildLevelData(int level) const;

private:
    GuildLevelData m_levels[kLevels] = {};
};

struct GuildSkillData {
    int levelIndex = 0;
    int skillGroupID = 0;
    int contribute = 0;
};

class GuildSkillCfg {
public:
    static GuildSkillCfg* instance();
    GuildSkillCfg();  // loads "guild_skill"
    bool init(const char* group);
    // Skills of guild level 1..12; empty for any other level.
    const std::vector<GuildSkillData>& getSkills(int level) const;

private:
    std::vector<GuildSkillData> m_skills[GuildLevelCfg::kLevels];
};

struct Guild_BuffPlayerData {
    int type = 0;
    int level = 0;
    int atk = 0;
    int matk = 0;
    int needitem = 0;
    int num = 0;
};

class CGuild_BuffPlayerCfg {
public:
    static CGuild_BuffPlayerCfg* instance();
    CGuild_BuffPlayerCfg();  // loads "guild_zhenfa"
    bool init(const char* group);
    const Guild_BuffPlayerData* getGuildBuffPlayer(int level, int type) const;

private:
    std::map<int, Guild_BuffPlayerData> m_type1;
    std::map<int, Guild_BuffPlayerData> m_type2;
};

struct Guild_BuffGuildData {
    int level = 0;
    int nextlevel = 0;
    int buff1 = 0;
    int buff2 = 0;
};

class CGuild_BuffGuildCfg {
public:
    static CGuild_BuffGuildCfg* instance();
    CGuild_BuffGuildCfg();  // loads "guild_zhenfa2"
    bool init(const char* group);
    const Guild_BuffGuildData* getGuildBuffGuild(int level) const;

private:
    std::map<int, Guild_BuffGuildData> m_levels;
};
