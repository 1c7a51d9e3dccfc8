#pragma once
// Acupoints of the character panel (group "PointLevel") with their levels (group "PointValue"),
// and the gem composition rules (group "PointCompose").

#include <map>
#include <string>
#include <vector>

struct AcupointLevelData {
    int pointID = 0;
    int level = 0;
    int p1_type = 0;
    int p1_fix = 0;
    int p1_value = 0;
    int p2_type = 0;
    int p2_fix = 0;
    int p2_value = 0;
    int point_item = 0;  // the gem that opens this level
    std::vector<int> affectSkill;
    int effectType = 0;
    int fix_percent = 0;
    int fix_value = 0;
    std::string skillinfo;
};

struct AcupointData {
    int point = 0;
    int camp = 0;
    std::string name;
    int level = 0;
    std::map<int, AcupointLevelData> levels;
};

class CAcupointCfg {
public:
    static CAcupointCfg* instance();
    CAcupointCfg();  // loads "PointLevel" and "PointValue"
    // The levels group is read only when the points' table exists.
    void init(const char* pointGroup, const char* levelGroup);

    const AcupointData* getAcupointData(int point) const;
    const AcupointLevelData* getAcupointLevelDataByLevel(int point, int level) const;
    // The lowest level of the point that the gem opens.
    const AcupointLevelData* getAcupointLevelDataByItem(int point, int item) const;

private:
    std::map<int, AcupointData> m_points;
};

struct JewelComposeData {
    int itemid = 0;
    int targetid = 0;
    int costmoney = 0;
    int succ_rate = 0;
    int perfect_item = 0;
};

class CJewelComposeCfg {
public:
    static CJewelComposeCfg* instance();
    CJewelComposeCfg();  // loads "PointCompose"
    void init(const char* group);
    const JewelComposeData* getJewelComposeData(int item) const;

private:
    std::map<int, JewelComposeData> m_rules;
};

// "12#40#7" -> {12, 40, 7}; every piece read from its leading digits; "" -> {0}.
std::vector<int> splitAffectSkills(std::string_view text);
