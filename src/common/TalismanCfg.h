#pragma once
// Equipment-like growth tables: talismans ("magic", creation items in "magic_item"), talisman
// refining ("magic_up"), hidden-weapon attributes and re-roll costs ("anqi_shuxing",
// "anqi_cost"), mount skills with their prerequisites ("mountskill") and headwear ("toushi").

#include <map>
#include <memory>
#include <string>
#include <vector>

struct TalismanInfo {
    int id = 0, hp = 0, atk = 0, matk = 0, def = 0, mdef = 0, lei = 0, tu = 0, shui = 0, huo = 0, feng = 0,
        item = 0, num = 0, mod = 0, skill = 0;
    std::string name;
    int nextid = 0;
    int ambit = 0;
};

class CTailsmanConfig {
public:
    static CTailsmanConfig* Instance();
    CTailsmanConfig();  // loads "magic" and "magic_item"
    // True only when both tables were read; without "magic" the creation items stay unread.
    bool Init(const char* group, const char* itemGroup);
    // Appends the creation items to the caller's list.
    void getCreateItemVec(std::vector<int>& out) const;
    // Frees the rows and, when there were any, the refining rows too.
    void UnInit();
    const TalismanInfo* getTalismanInfoById(int id) const;

private:
    std::map<int, std::unique_ptr<TalismanInfo>> m_talismans;
    std::vector<int> m_createItems;
};

struct TalismanRefineInfo {
    int value = 0;
    int item = 0;
    int num = 0;
    int lv = 0;
};

class CTalismanRefineConfig {
public:
    static CTalismanRefineConfig* Instance();
    CTalismanRefineConfig();  // loads "magic_up"
    bool Init(const char* group);
    void UnInit() { m_levels.clear(); }
    const TalismanRefineInfo* getTalismanRefineInfoByLevel(int level) const;

private:
    std::map<int, std::unique_ptr<TalismanRefineInfo>> m_levels;
};

struct AnQiSkillData {
    int lv = 0, comat = 0, realatk = 0, atk = 0, matk = 0, hp = 0, ctl = 0, result = 0;
};

class CAnQiSkillCfg {
public:
    static CAnQiSkillCfg* instance();
    CAnQiSkillCfg();  // loads "anqi_shuxing"
    int init(const char* group);
    const AnQiSkillData* getAnQiSkillData(int level) const;

private:
    std::map<int, AnQiSkillData> m_levels;
};

struct AnQiCost {
    int num = 0;
    int gold = 0;
    int money = 0;
};

class CAnQiCostCfg {
public:
    static CAnQiCostCfg* instance();
    CAnQiCostCfg();  // loads "anqi_cost"
    bool init(const char* group);
    const AnQiCost* getAnQiTeXingData(int number) const;

private:
    std::map<int, AnQiCost> m_costs;
};

struct MountSkillData {
    int skillID = 0;
    int playerlevel = 0;
    int mountlevel = 0;
};

struct MountSkillPreData {
    int skillID = 0;
    int skillID1 = 0;  // the prerequisite
};

class MountSkillCfg {
public:
    static MountSkillCfg* instance();
    MountSkillCfg();  // loads "mountskill"
    // Rows 1 to 4 are the skill groups (always four); rows 5 to R-1 the prerequisites.
    bool init(const char* group);
    const MountSkillData* getMountSkillCfgData(int skillId) const;
    const MountSkillCfg* getMountSkillCfgTable() const { return this; }
    const std::map<int, MountSkillData>& getSkills() const { return m_skills; }
    int getMountPreSkillID(int skillId) const;  // 0 without a row

private:
    std::map<int, MountSkillData> m_skills;
    std::map<int, MountSkillPreData> m_prerequisites;
};

struct HeadWearData {
    int playerclass = 0, clotheid = 0, lv = 0;
    std::string clothename;
    std::string icon;  // "Icon/ItemIcon/i<n>.png"
    int hp = 0, atk = 0, matk = 0, def = 0, mdef = 0, item = 0, num = 0, mod = 0, off = 0;
};

class CTouShiCfg {
public:
    using LevelMap = std::map<int, HeadWearData>;
    using HeadWearMap = std::map<int, LevelMap>;
    static CTouShiCfg* instance();
    CTouShiCfg();  // loads "toushi"
    int init(const char* group);
    const HeadWearData* getTouShiData(int playerClass, int headwearId, int level) const;
    const HeadWearMap* getTouShiByCareer(int playerClass) const;

private:
    std::map<int, HeadWearMap> m_classes;
};
