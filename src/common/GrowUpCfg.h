#pragma once
// Welfare tables: the growth path ("growth", filled by the growth-path window), daily
// activeness tasks and rewards ("active", "activereward"), online-time rewards
// ("zaixianlingjiang"), seven-day gifts (group "qitianle", table "growth") and the
// become-stronger values per level ("bianqiang").

#include <map>
#include <string>
#include <vector>

#include "common/SevenDaysItem.h"

struct GrowUpItem {
    int ID = 0;
    int Big_label = 0;
    int give_cjz = 0;
    int NeedFinishCount = 0;
    std::string Task_name;
    std::string Task_description;
    std::string ImageName;
    int nextid = 0;
    bool finished = false;  // from the server's growth-path data
};

struct GrowUpItemGroup {
    int bigLabel = 0;
    std::vector<GrowUpItem*> items;  // into the item map, in table order
};

class GrowUpCfg {
public:
    static GrowUpCfg* instance();
    GrowUpCfg() = default;  // empty until the growth-path window calls init("growth")
    int init(const char* group);
    GrowUpItemGroup* getGrowUpGroup(int bigLabel);
    // The item of the smallest row number with that id.
    GrowUpItem* getGrowUpItem(int id);

private:
    std::map<int, GrowUpItemGroup> m_groups;
    std::map<int, GrowUpItem> m_items;  // by row number
};

struct VitalityConvertInfo {
    int id = 0;
    std::string Active_name;
    int Active_num = 0, complete_num = 0, openui = 0, dstType = 0, dstDataID = 0, open = 0, level = 0;
};

struct VitalityAwardItem {
    struct Item {
        int itemId = 0;
        int count = 0;
    };
    int id = 0;
    int Active_value = 0;
    std::map<int, Item> items;  // slots 0..3
};

struct GrowUpCovertItem {
    int id = 0;
    int Active_value = 0;  // points needed
    bool reached = false;  // flags from the server's growth-point award message
    bool received = false;
    int Item1 = 0;
    int ItemCount1 = 0;
};

class CVitalityConvertCfg {
public:
    static CVitalityConvertCfg* instance();
    CVitalityConvertCfg();  // loads "active" and "activereward"
    void initTaskTable(const char* group);
    void initCovertItem(const char* group);

    const VitalityConvertInfo* getConvertInfoByID(int id) const;
    const std::map<int, VitalityConvertInfo>* getVitalityInfoMap() const { return &m_tasks; }
    const VitalityAwardItem* getConvertItemByID(int id) const;
    // The n-th threshold from 0; 0 for an index outside the list.
    int getVitalityValueByLevel(int n) const;
    int getVitalityValueCount() const { return static_cast<int>(m_thresholds.size()); }
    GrowUpCovertItem* getGrowUpItemByID(int id);
    std::map<int, GrowUpCovertItem>* getGrowupItemInfo() { return &m_growAwards; }

private:
    std::map<int, VitalityConvertInfo> m_tasks;
    std::map<int, VitalityAwardItem> m_awards;
    std::vector<int> m_thresholds;
    std::map<int, GrowUpCovertItem> m_growAwards;
};

struct OnlineAwardInfo {
    int time = 0;
    int item1 = 0;
    int item2 = 0;
    int item1num = 0;
    int itemnum = 0;
};

class COnlineAwardCfg {
public:
    static COnlineAwardCfg* instance();
    COnlineAwardCfg();  // loads "zaixianlingjiang"
    void init(const char* group);
    // By row number from 1.
    const OnlineAwardInfo* getOnlineAwardInfoByTag(int tag) const;

private:
    std::map<int, OnlineAwardInfo> m_rows;
};

struct SevenDaysGiftInfo {
    int ID = 0;  // the day
    int label = 0;
    std::string label_name, Task_name, Task_description1, Task_description2, Task_Complete, Text;
    int classId = 0;  // "class"
    std::string icon;                  // "zoricom"
    std::vector<SevenDaysItem> items;  // always five
};

class CSevenDaysGiftCfg {
public:
    static CSevenDaysGiftCfg* instance();
    CSevenDaysGiftCfg();  // loads "qitianle"
    void init(const char* group);
    void uninit() { m_days.clear(); }
    const SevenDaysGiftInfo* getDayInfoByDay(int id) const;

private:
    std::map<int, SevenDaysGiftInfo> m_days;
};

struct StrengthGrowUpInfo {
    int level = 0, equipmentenhance = 0, equipmentquality = 0, mount = 0, skill = 0, petambit = 0, petgrow = 0,
        petskill = 0, nerve = 0, viplevel = 0;
};

class StrengthGrowpCfg {
public:
    static StrengthGrowpCfg* Instance();
    StrengthGrowpCfg();  // loads "bianqiang"
    void init(const char* group);
    const StrengthGrowUpInfo* GetStrengthGrowUpInfoByLevel(int level) const;

private:
    std::map<int, StrengthGrowUpInfo> m_levels;
};
