#pragma once
// Player classes (group "player_class"), level experience (group "player_exp"), base fight
// points by level and camp (group "player_base") and companion level properties (group
// "petLevelProperty").

#include <map>
#include <string>

struct PlayerClassData {
    int id = 0;
    std::string name;
    std::string smallIconW;
    std::string smallIconM;
    std::string bigIconW;
    std::string bigIconM;
    std::string moveW;
    std::string moveM;
    std::string selectIconW;
    std::string selectIconM;
    std::string desc;
};

class PlayerClassCfg {
public:
    static PlayerClassCfg* instance();
    // Empty: the character lobby fills it with init("player_class").
    PlayerClassCfg() = default;
    bool init(const char* group);
    const PlayerClassData* findClassDataByID(int id) const;

private:
    std::map<int, PlayerClassData> m_classes;
};

class PlayerLevelEXPCfg {
public:
    static constexpr int Max_Player_Level = 120;

    static PlayerLevelEXPCfg* instance();
    PlayerLevelEXPCfg();  // loads "player_exp"
    bool init(const char* group);
    // Levels 1 to 119; 1 for any other level.
    int getPlayerLevelEXP(int level) const;
    int getPlayerFaBaoEXP(int level) const;

private:
    int m_exp[Max_Player_Level + 1] = {};
    int m_faBaoExp[Max_Player_Level + 1] = {};
};

struct PlayerBaseData {
    int level = 0;
    int camp = 0;
    int base_point = 0;
};

class PlayerBaseCfg {
public:
    static PlayerBaseCfg* instance();
    PlayerBaseCfg();  // loads "player_base"
    void init(const char* group);
    // Null for a camp outside 0..3 or no row.
    const PlayerBaseData* getPlayerBaseData(int level, int camp) const;

private:
    std::map<long long, PlayerBaseData> m_bases;
};

struct PetLevelPropetryData {
    int level = 0;
    int exp = 0;
    int strengthen = 0;
    int intelligence = 0;
    int dexterity = 0;
    int vitality = 0;
    int atk = 0;
    int mAtk = 0;
    int def = 0;
    int mDef = 0;
    int hp = 0;
    int speed = 0;
    int criticalvalue = 0;
    int criticalHurt = 0;
    int tenacity = 0;
    int pointFactor = 0;
};

class PetLevelPropetryCfg {
public:
    static PetLevelPropetryCfg* instance();
    PetLevelPropetryCfg();  // loads "petLevelProperty"
    bool init(const char* group);
    const PetLevelPropetryData* getPetLevelCfgData(int level) const;

private:
    std::map<int, PetLevelPropetryData> m_levels;
};
