#pragma once
// Growth tables of the character: cauldron levels in groups of ten ("liandan"), medicines per
// cauldron level ("guardbonus"), medicines ("elixir"), skill secret books ("acupoint_book"),
// the points the books open ("acupoint") and spirit levels ("yuanshen").

#include <map>
#include <string>
#include <vector>

struct AlchemyInfo {
    int dingID = 0, ding_level = 0, starnum = 0, dingModelID = 0, ding_item = 0, ding_number = 0, Atk = 0,
        Def = 0, Matk = 0, Mdef = 0, max_life = 0, dingluckly_max = 0;
    std::string danyao_newname;
    int ding_factor = 0;
    int elixirNumP = 0;
};

struct CAlchemyGroup {
    int groupId = 0;
    std::vector<AlchemyInfo> rows;  // table order
};

class CAlchemyCfg {
public:
    static constexpr int kLastGroup = 16;
    static CAlchemyCfg* Instance();
    CAlchemyCfg();  // loads "liandan"
    void Init(const char* group);
    const AlchemyInfo* getAlchemyInfoByLevel(int level) const;
    // A group above 16 is taken as 16.
    const AlchemyInfo* getGroupFirstInfoByGroupId(int group) const;
    // The row after the level within its group, else the first row of the next group.
    const AlchemyInfo* getNextDingInfo(int group, int level) const;

private:
    std::map<int, AlchemyInfo> m_levels;
    std::map<int, CAlchemyGroup> m_groups;
};

class CLevelAndRateCfg {
public:
    static CLevelAndRateCfg* instance();
    CLevelAndRateCfg();  // loads "guardbonus"
    void init(const char* group);
    int getAlchemyRateByLevel(int level) const;  // 0 without a row

private:
    std::map<int, int> m_counts;
};

struct MedicineInfo {
    int itemID = 0, atk = 0, def = 0, mAtk = 0, mDef = 0, hp = 0, watAtk = 0, flaAtk = 0, winAtk = 0,
        thuAtk = 0, soiAtk = 0, watDef = 0, flaDef = 0, thuDef = 0, winDef = 0, soiDef = 0, pointFactor = 0,
        elixirNum = 0;
};

class CMedicineCfg {
public:
    static CMedicineCfg* instance();
    CMedicineCfg();  // loads "elixir"
    void init(const char* group);
    const MedicineInfo* getMedicineInfoById(int itemId) const;

private:
    std::map<int, MedicineInfo> m_medicines;
};

struct CheatsItemInfo {
    int ID = 0, ID_next = 0, ID_last = 0, type = 0, level = 0;
    std::string name, desc, icon;
    int itemID = 0, itemE = 0, num = 0, skillID = 0;
};

struct CheatsGroup {
    int type = 0;
    std::vector<CheatsItemInfo> rows;
};

class CCheatsCfg {
public:
    static CCheatsCfg* Instance();
    CCheatsCfg();  // loads "acupoint_book"
    // A missing table keeps what was loaded.
    void Init(const char* group);
    const CheatsItemInfo* getCheatsInfoById(int id) const;
    const CheatsGroup* getCheatsGroup(int type) const;
    int getCheatsGroupFirstId(int type) const;  // -1 without rows

private:
    std::map<int, CheatsItemInfo> m_books;
    std::map<int, CheatsGroup> m_groups;
};

struct JMInfo {
    int ID = 0, ID_next = 0;
    std::string name;
    int ID_last = 0, type = 0, needBookLevel = 0, level = 0, seat = 0;
    int hp = 0, atk = 0, mAtk = 0, def = 0, mDef = 0, criticalValue = 0, tenacity = 0, pointFactor = 0;
    int hp_show = 0, atk_show = 0, mAtk_show = 0, def_show = 0, mDef_show = 0, criticalValue_show = 0,
        tenacity_show = 0, pointFactor_show = 0;
    int experience = 0;
};

struct JMGroup {
    int type = 0;
    std::vector<JMInfo> rows;
};

class CJMCfg {
public:
    static CJMCfg* Instance();
    CJMCfg();  // loads "acupoint"
    void Init(const char* group);
    const JMInfo* getJMInfoById(int id) const;
    const JMGroup* getJMGroupById(int type) const;
    const JMInfo* getGroupOneLevelFirstInfo(int type, int level) const;

private:
    std::map<int, JMInfo> m_points;
    std::map<int, JMGroup> m_groups;
};

struct YuanShenData {
    int soul_id = 0, add_pro = 0, ambit_Level = 0, atk_show = 0, base_pro = 0, def_show = 0, hp_show = 0,
        item_id = 0, item_num = 0, level = 0, level_max = 0, mAtk_show = 0, mDef_show = 0, put_exp = 0,
        soul_icom = 0, soul_model = 0, need_exp = 0;
    std::string soul_name;
    int atk = 0, mAtk = 0, def = 0, mDef = 0, hp = 0, pointFactor = 0;
    // A break-through step: the level is the stage's highest.
    bool isTuPo() const { return level == level_max; }
};

class CYuanShenCfg {
public:
    static CYuanShenCfg* instance();
    CYuanShenCfg();  // Init()
    void Init();
    // Searched in the rows of id / 10000.
    const YuanShenData* GetYuanShenData(int id) const;
    const YuanShenData* GetYuanShenNextData(int id) const;  // the row of id + 1

private:
    std::map<int, std::vector<YuanShenData>> m_spirits;
};
