#pragma once
// Welfare tables: the growth path ("growth", filled by the growth-path window), daily
// activeness tasks and rewards ("active", "activereward"), online-time rewards
// ("zaixianlingjiang"), seven-day gifts (group "qitianle", table "growth"), the
// become-stronger values per level ("bianqiang") and experience bases per level ("party_exp").

#include <map>
#include <string>
#include <vector>

#include "common/SevenDaysItem.h"
#include "protocol/player_fwd.h"

struct GrowUpItem {
    int ID = 0;
    int Big_label = 0;
    int give_cjz = 0;
    int NeedFinishCount = 0;
    std::string Task_name;
    std::string Task_description;
    std::string ImageName;
    int nextid = 0;
    int finished = 0;  // 1 once the server reported the target finished
};

struct GrowUpItemGroup {
    int bigLabel = 0;
    std::vector<GrowUpItem*> items;  // into the row index; table order until sorted for display
};

// Ascending by ID; equal ids keep their order.
void SortActive(std::vector<GrowUpItem*>& items);

class GrowUpCfg {
public:
    static GrowUpCfg* instance();
    GrowUpCfg() = default;  // empty until the growth-path window calls init("growth")
    // Reloads the table (the finished flags start again at 0).
    bool init(const char* group);
    void uninit();
    GrowUpItemGroup* getGrowUpGroup(int bigLabel);
    // The item of the smallest row number with that id.
    GrowUpItem* getGrowUpItem(int id);
    std::map<int, GrowUpItem>* getAllGrowUpCfgInfo() { return &m_items; }
    // Marks the targets that the server's list reports finished (a state of 0 clears nothing),
    // then sorts the groups.
    void UpdateGrowUpItemState(const std::vector<pk::GrowUpWayData>& list);
    // Each group: unfinished targets first, then finished ones, each part ascending by ID.
    void SortGrowUpData();
    // Reports every finished target to the Java side as an achievement.
    void unlockAllAchievement();
    void unlockAchievement(int id);

private:
    std::map<int, GrowUpItemGroup> m_groups;
    std::map<int, GrowUpItem> m_items;  // the row index: by row number
};

struct VitalityConvertInfo {
    int id = 0;
    std::string Active_name;
    int Active_num = 0, complete_num = 0, openui = 0, dstType = 0, dstDataID = 0, open = 0, level = 0;
};

struct VitalityItemInfo {
    int itemId = 0;
    int count = 0;
};

struct VitalityAwardItem {
    int id = 0;
    int Active_value = 0;                   // the activeness points that open the box
    std::map<int, VitalityItemInfo> items;  // slots 0..3, all present
};

struct GrowUpCovertItem {
    int id = 0;
    int Active_value = 0;  // growth points it costs
    int8_t reachable = 0;  // flags of the server's growth-point award message
    int8_t claimed = 0;
    int Item1 = 0;
    int ItemCount1 = 0;
};

class CVitalityConvertCfg {
public:
    static CVitalityConvertCfg* instance();
    CVitalityConvertCfg();  // loads "active" and "activereward"
    void initTaskTable(const char* group);
    void initCovertItem(const char* group);
    // 1415: the exchange items' flags; items the message leaves out keep theirs.
    void setGrowUpItemInfo(const pk::GS2U_ReturnGrowPointAward* msg);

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
    int classId = 0;                   // "class"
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

struct GrowpUpInfo {
    int level = 0, equipmentenhance = 0, equipmentquality = 0, mount = 0, skill = 0, petambit = 0,
        petgrow = 0, petskill = 0, nerve = 0, viplevel = 0;
};

class StrengthGrowpCfg {
public:
    static StrengthGrowpCfg* Instance();
    StrengthGrowpCfg();  // loads "bianqiang"
    void init(const char* group);
    const GrowpUpInfo* GetStrengthGrowUpInfoByLevel(int level) const;

private:
    std::map<int, GrowpUpInfo> m_levels;
};

struct CPartyExp {
    int level = 0;
    int bossinvade_35 = 0;
    int active_exp = 0;
    int zhuxianta_exp = 0;
};

class CPartExpManager {
public:
    static CPartExpManager* instance();
    CPartExpManager();  // init()
    void init();
    const CPartyExp* get_item(int level) const;

private:
    std::map<int, CPartyExp> m_levels;
};
