#pragma once
// Prompt, tip and text tables: timed activity prompts ("tsxx"), things to do now ("wxts"),
// pushed notices ordered by weight ("playgonggao"), skill and skill-book tooltip tips
// ("skilltips", "skilltips2"), loading-screen tips ("tishitxt") and jinyindao cues
// ("jinyindao").

#include <map>
#include <string>
#include <vector>

struct ActivePromptInfo {
    int id = 0;
    std::string name;
    int bossday1 = 0;      // 1..7 (7 Sunday), 0 every day
    int timeshuaxin1 = 0;  // time of day
    int tag = 0;
    std::string text;
    int groupID = 0;
};

struct ActivePromptGroup {
    int groupId = 0;
    std::vector<ActivePromptInfo> prompts;  // table order
};

class CActivePromptCfg {
public:
    static CActivePromptCfg* Instance();
    CActivePromptCfg();  // loads "tsxx"
    void init(const char* group);
    // Walks the groups by id and their prompts in table order.
    const ActivePromptInfo* getActiveGroupDataByDayAndTime(int day, int time) const;
    const ActivePromptInfo* getActiveGroupDataByTagDayAndTime(int tag, int day, int time) const;

private:
    std::map<int, ActivePromptGroup> m_groups;
};

struct ActiveInfo {
    int id = 0;
    std::string Active_name;
    int gongneng = 0;  // the feature the row's button opens
    int Loop = 0;
    int loopLevel = 0;
};

class CHotActiveTipCfg {
public:
    static CHotActiveTipCfg* Instance();
    CHotActiveTipCfg();  // loads "wxts"
    void Init(const char* group);
    const ActiveInfo* getTaskNameById(int id) const;

private:
    std::map<int, ActiveInfo> m_tips;
};

struct CPushActiveData {
    int ID = 0;
    std::string name;
    std::string iconPath;
    int Level = 0;
    int weight = 0;
    int Index = 0;
};

class CPushActiveInfoCfg {
public:
    static CPushActiveInfoCfg* Instance();
    CPushActiveInfoCfg();  // loads "playgonggao"
    void Init(const char* group);
    // Orders the rows so that the weights ascend with the key; equal weights keep their order.
    void SortActive();
    const CPushActiveInfoCfg* getAllActiveInfo() const { return this; }
    const std::map<int, CPushActiveData>& getMap() const { return m_rows; }

private:
    std::map<int, CPushActiveData> m_rows;  // key: row number - 1, rows of weight 0 left out
};

struct SkillTipsData {
    std::string title;  // "tips%d"
    int level = 0;
    std::string description;  // a printf format for the entry's value
    int type = 0;
    int icon = 0;  // -1: no icon
};

struct SkillTipsGroup {
    int Skillgroup = 0;
    std::vector<SkillTipsData> tips;  // three
};

class CSkillTipCfg {
public:
    static CSkillTipCfg* instance();
    CSkillTipCfg();  // Init()
    void Init();
    const SkillTipsGroup* GetSkillTipsGroup(int group) const;

private:
    std::vector<SkillTipsGroup> m_groups;
};

struct SkillTipsCheatsData {
    int level = 0;
    int effectType = 0;  // "BUFF_Effect_Type%d"
    std::string description;
};

struct SkillTipsCheatsGroup {
    int Skillgroup = 0;
    std::vector<SkillTipsCheatsData> entries;  // five
};

class SkillTipsCheatsCfg {
public:
    static SkillTipsCheatsCfg* instance();
    SkillTipsCheatsCfg();  // Init()
    void Init();
    const SkillTipsCheatsGroup* GetSkillTipsGroup(int group) const;

private:
    std::vector<SkillTipsCheatsGroup> m_groups;
};

class CtishitxtCfg {
public:
    static CtishitxtCfg* instance();
    CtishitxtCfg();  // loads "tishitxt"
    void init(const char* group);
    // One tip at random; "" when there is none.
    std::string getloadString() const;
    const std::vector<std::string>& getTips() const { return m_tips; }

private:
    std::vector<std::string> m_tips;
};

struct JinYinDaoData {
    int ID = 0;
    std::string cue;
};

class JinYinDaoCfg {
public:
    // Built empty; the main in-game screen's load step calls initJinYinDaoCfg.
    static JinYinDaoCfg* Instance();
    JinYinDaoCfg() = default;
    virtual ~JinYinDaoCfg() = default;
    // Stores the rows over what is there (rows of the same id are overwritten).
    void initJinYinDaoCfg();
    const JinYinDaoData* getJinYinDaoDataOfID(int id) const;

private:
    std::map<int, JinYinDaoData> m_cues;
};
