#pragma once
// Wings (groups "chibang" and "chibanglevel"), gems (group "gem"), gem total-level bonuses
// (group "gemlevel") and gem combinations (group "hechengitem").

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct WingBaseData {
    int chibangID = 0;
    std::string chibangName;
    int open = 0;
    int getWayType = 0;
    // Get-way type 3: cut from the text "a_b_c_d" (the last piece repeats); else the cell four times.
    int getWayType_ID[4] = {};
    int getWayType_Num = 0;
    int vipGet = 0;
    std::string card_Name;  // "Icon/ZorIcon/" + cell
    int baoshi[10] = {};
    int levelmin[10] = {};
    int levelmax[10] = {};
    int ambitLevel[10] = {};
    int chibang_waiguan = 0;
    int chibang_baoshiwaiguan = 0;
    int ambit_max = 0;
    int baoshitest_max = 0;
};

class CChibangCfg {
public:
    static CChibangCfg* instance();
    CChibangCfg();  // loads "chibang"
    int init(const char* group);
    const WingBaseData* getWingBaseCfgData(int wingId) const;
    // The wing id a class's divine weapon takes its look from (101 on); -1 for a class whose id
    // would not fit an int, as the class comes from the server.
    static int artifactWingId(int camp);
    // That wing's row, when the table has one.
    const WingBaseData* getArtifactWingData(int camp) const;
    const std::map<int, WingBaseData>* getWingCfgTable() const { return &m_wings; }

private:
    std::map<int, WingBaseData> m_wings;
};

struct WingLevelData {
    int chibangID = 0, ambit_Level = 0, star_Num = 0, demand_Level = 0, need_ItemID = 0, need_ItemNum = 0,
        strengthen = 0, intelligence = 0, dexterity = 0, vitality = 0, atk = 0, mAtk = 0, def = 0, mDef = 0,
        hp = 0, speed = 0, criticalValue = 0, criticalHurt = 0, tenacity = 0, pointFactor = 0, tunder = 0,
        soil = 0, flame = 0, wind = 0, water = 0;
    float showscale = 0.f;  // the cell / 100
};

class CChibangLevelCfg {
public:
    static CChibangLevelCfg* instance();
    CChibangLevelCfg();  // loads "chibanglevel"
    int init(const char* group);
    // The first row in table order with both values.
    const WingLevelData* getWingLevelCfgData(int wingId, int stage) const;

private:
    std::vector<WingLevelData> m_levels;
    // (wing id, level) -> the first row with both; the wing pages look rows up on every redraw.
    std::unordered_map<int64_t, size_t> m_index;
};

struct GemData {
    int gemID = 0, gemLevel = 0, demand_Level = 0, need_ItemID = 0, need_ItemNum = 0, water = 0, flame = 0,
        tunder = 0, wind = 0, soil = 0, pointFactor = 0;
    std::string gem_icon;  // "Icon/ItemIcon/" + cell
};

class CGemCfg {
public:
    static CGemCfg* instance();
    CGemCfg();  // loads "gem"
    int init(const char* group);
    const GemData* getGemCfgData(int gemId, int gemLevel) const;

private:
    std::vector<GemData> m_gems;
    std::unordered_map<int64_t, size_t> m_index;  // (gem id, level) -> first row
};

struct GemLevelData {
    int equipAllLevel = 0, baseMax_HP = 0, damage = 0, def = 0, mDamage = 0, mDef = 0, baseCritical_Value = 0,
        basePhysic_Res = 0, nextLevel = 0;
};

class CGemLevelCfg {
public:
    static CGemLevelCfg* instance();
    CGemLevelCfg();  // loads "gemlevel"
    int init(const char* group);
    // Exactly that total level; a level between two rows has none.
    const GemLevelData* getGemLevelCfgData(int totalLevel) const;

private:
    std::map<int, GemLevelData> m_levels;
};

struct GemCombineData {
    int itemID = 0;
    int cheng_ID = 0;
    int NeedNum = 0;
    int cai_ID1 = 0, cai_ID2 = 0, cai_ID3 = 0, cai_ID4 = 0;  // 0: no such material
};

class CHechengItemCfg {
public:
    static CHechengItemCfg* instance();
    CHechengItemCfg();  // loads "hechengitem"
    bool init(const char* group);
    const GemCombineData* getCombineCfgData(int itemId) const;
    const std::map<int, GemCombineData>* getCombineCfgTable() const { return &m_combines; }

private:
    std::map<int, GemCombineData> m_combines;
};

// Up to four ids cut at '_' from the text; when no '_' is left the rest fills every remaining
// slot ("301_302" -> 301, 302, 302, 302). Shared with the companion table.
void splitGetWayIds(std::string_view text, int out[4]);
