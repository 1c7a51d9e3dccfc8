#pragma once
// Meridians (group and table "nerve"): meridian -> stage -> point, walked point by point.

#include <map>
#include <string>

struct NerveInfo {
    int nerve_id = 0;
    std::string nerve_name;
    std::string super_book_name;
    int nerve_number = 0;     // stage
    int acupoint_number = 0;  // point
    std::string acupoint_name;
    int Study_level = 0, money_type = 0, money_quantity = 0, need_experience = 0, need_item = 0,
        item_quantity = 0, hp = 0, atk = 0, matk = 0, def = 0, mdef = 0, baseCritical_value = 0, tenacity = 0,
        point_factor = 0, enhance_rate = 0, Star_Zero_Rate = 0, Star_One_Rate = 0, Star_Two_Rate = 0,
        Star_Three_Rate = 0, extra_times = 0;
    std::string nerve_icon;  // "Icon/SkillIcon/" + cell
    std::string super_book_icon;
    std::string number_icon;
    std::string bottom_icon;  // "Origin/" + cell
    int skill = 0;
    int nerve_X = 0;
    int nerve_Y = 0;
};

struct NerveNumberGroup {
    int number = 0;
    std::string numberIcon;
    std::string bottomIcon;
    int pointCount = 0;
    std::map<int, NerveInfo> points;
};

struct NerveGroup {
    int nerveId = 0;
    int skill = 0;
    std::string bookIcon;
    std::string bookName;
    std::map<int, NerveNumberGroup> stages;
};

class CNerveCfg {
public:
    static CNerveCfg* GetInstance();
    CNerveCfg();  // loads "nerve"
    bool Init(const char* group);

    NerveInfo* getNerveInfo(int nerve, int stage, int point);
    NerveInfo* getNerveFirstInfo(int nerve);
    NerveGroup* getNerveGroup(int nerve);
    NerveNumberGroup* getNerveNumberGroup(int nerve, int stage);
    int* getNerverMax(int nerve, int stage);
    int getCheatsCount() const { return static_cast<int>(m_nerves.size()); }
    std::map<int, NerveGroup>* getNeverGroupTabel() { return &m_nerves; }

    // Each sets last to true only when the given point exists and has no neighbour of its kind.
    NerveInfo* getNextNerveInfo(int nerve, int stage, int point, bool& last);
    NerveInfo* getNextNerveInfo(NerveInfo* info, bool& last);
    NerveNumberGroup* getLastNerveGroup(int nerve, int stage, int point, bool& first);
    NerveNumberGroup* getLastNerveGroup(NerveInfo* info, bool& first);
    NerveNumberGroup* getNextNerveGroup(int nerve, int stage, int point, bool& last);
    NerveNumberGroup* getNextNerveGroup(NerveInfo* info, bool& last);
    // The next point within the same stage only.
    NerveInfo* getNextAcupointIdInfo(int nerve, int stage, int point);

private:
    std::map<int, NerveGroup> m_nerves;
};
