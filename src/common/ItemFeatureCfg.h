#pragma once
// Item and equipment tables: skill-teaching items ("useitem"), where-to-get ways
// ("itemgetway"), decomposition results ("decomposition", loaded on the resource thread),
// total-strengthening bonuses ("equiplevel") and recommended equipment ("equip").

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Ref.h"

struct UseItemData {
    int item_id = 0;
    std::string item_name;
    int Skill_id[6] = {};
};

class UseItemCfg {
public:
    static UseItemCfg* instance();
    UseItemCfg();  // loads "useitem"
    int init(const char* group);
    const UseItemData* getUseItemCfgData(int itemId) const;

private:
    std::map<int, UseItemData> m_items;
};

struct ItemGetData {
    int id = 0;  // a bit number of the item's way mask
    std::string uiname;
    std::string buttonname;
    std::string description;
    int dailyID = 0;
};

class ItemGatDataCfg {
public:
    static ItemGatDataCfg* instance();
    ItemGatDataCfg();  // loads "itemgetway"
    int init(const char* group);
    const ItemGetData* getData(int id) const;
    // The table's row count (it can exceed the number of distinct ids).
    int getDataCount() const { return m_count; }

private:
    std::map<int, ItemGetData> m_ways;
    int m_count = 0;
};

// One yielded material.
struct ResolvedInfo {
    int decID = 0;
    int pro = 0;  // the amount yielded
};

struct CResolveEquipInfo {
    int itemID = 0;
    int refineLevel = 0;                  // refine level / 25
    std::map<int, ResolvedInfo> results;  // positions 1..6, all present
};

// Loaded on the resource thread and published whole: a lookup sees no rows or all of them.
class CResolveEquipCfg : public eng::Ref {
public:
    // Key itemID * 10 + refineLevel: a refine level of 10 or more folds into the next item's keys.
    using InfoMap = std::map<int, CResolveEquipInfo>;
    static CResolveEquipCfg* Instance();
    // Empty; the accessor posts the load.
    CResolveEquipCfg();
    ~CResolveEquipCfg() override;

    // Posts the load job to the resource thread.
    void postLoad();
    // The job's callback.
    void load(char* unused);
    // Builds rows 1 to R-1 (the table's last row is not loaded) aside and publishes them.
    bool init(const char* group);
    // key = item id * 10 + refine bracket.
    const CResolveEquipInfo* getResolveInfoByEquipIdAndRefineLeve(int key) const;

private:
    void loadJob(const char*) { init("decomposition"); }
    std::atomic<const InfoMap*> m_infos;
    std::mutex m_keepMutex;
    std::vector<std::unique_ptr<InfoMap>> m_keep;  // every published map lives with the table
};

struct EquipLevelData {
    int equipAllLevel = 0, effectID = 0, baseMax_HP = 0, damage = 0, def = 0, mDamage = 0, mDef = 0,
        baseCritical_Value = 0, basePhysic_Res = 0, nextLevel = 0, effectIDDown = 0;
};

class EquipLevelCfg {
public:
    static EquipLevelCfg* instance();
    EquipLevelCfg();  // loads "equiplevel"
    int init(const char* group);
    const EquipLevelData* getEquipLevelCfgData(int totalLevel) const;

private:
    std::map<int, EquipLevelData> m_levels;
};

class CGetEquipWayCfg {
public:
    static CGetEquipWayCfg* Instance();
    CGetEquipWayCfg();  // loads "equip"
    void Init(const char* group);
    // levelPart = hero level * 10 + slot; 0 without a row.
    int getItemIdById(int levelPart) const;

private:
    std::map<int, int> m_items;
};
