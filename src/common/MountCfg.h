/*
 * Declares the row types of five mount tables and the classes that keep those rows in memory, in
 * maps with int keys. MountCfg holds two of the tables in one shared object reached through
 * instance(), and its row getters return const data. The other three classes share a smaller
 * pattern: the constructor passes a fixed group name to init, and getMap gives a read-only view of
 * the rows.
 */
#pragma once
// Mount growth levels (group and table "mount") and feeding steps (group and table
// "mount_feed"), loaded on the first instance() call; and three further mount tables that
// nothing creates yet.

#include <cstdint>
#include <map>
#include <string>

struct MountData {
    int mount_level = 0;
    int starnum = 0;
    int MountID = 0;
    std::string MountName;
    int MountModelID = 0;
    int MountHeadIco = 0;
    int mount_item = 0;
    int mount_number = 0;
    int mount_playerlv = 0;
    std::string mount_cartoon;
    int mount_chances = 0;
    int mount_chancesone = 0;
    int mount_chancestwo = 0;
    int mount_chancesthree = 0;
    int mount_chancesfour = 0;
    int mount_chancesfive = 0;
    int mountzhufu_min = 0;
    int mountzhufu_max = 0;
    int mountluckly_max = 0;
    int mount_times_min = 0;
    int mount_times_max = 0;
    int mount_money = 0;
    int damage_recover = 0;
    int crit_rate = 0;
    int attack_speed_rate = 0;
    int tough_rate = 0;
    int crit_damage_rate = 0;
    int Atk = 0;
    int Def = 0;
    int max_life = 0;
    int Matk = 0;
    int Mdef = 0;
    int move_speed = 0;
    int Point_factor = 0;
    int Player_layer = 0;
    int MountHeight = 0;
    int Strength = 0;
    int Intelligence = 0;
    int Dexterity = 0;
    int Vitality = 0;
    int quality = 0;
    // A stored product that nothing in the struct keeps in step: code that changes either factor
    // must set it again. A maximum of 200 and a number of 5 make it 1000.
    int mountzhufu_total = 0;  // mountzhufu_max x mount_number
    uint8_t isflymount = 0;    // 1 when the cell is above 0
    // Starts at 1, not at 0 like the other numbers, so a default-built row agrees with the rule
    // for a cell of 0. A cell of 150 gives 1.5.
    float scale = 1.f;         // cell / 100; 1 for a cell below 1
};

struct FeedMountData {
    int id = 0;
    int mountlevel = 0;
    int factor = 0;
    int item = 0;
    int itemnum = 0;
    int life = 0;
    int Atk = 0;
    int Def = 0;
    int Matk = 0;
    int Mdef = 0;
    int decelerate = 0;
    int Immobilized = 0;
    int repel = 0;
    int Blackout = 0;
    int fighting = 0;
};

class MountCfg {
public:
    // The public constructor also allows separate objects, each with maps of its own, so code that
    // means to share the rows must come through here.
    static MountCfg* instance();
    MountCfg();  // loads "mount" and "mount_feed"

    bool init(const char* group);
    // Returns nothing, so unlike with init the caller gets no sign of whether the feed rows were
    // loaded.
    void initFeedMount(const char* group);
    const MountData* getMountCfgData(int level) const;
    const FeedMountData* getFeedMountCfgData(int id) const;
    MountCfg* getMountCfgTable() { return this; }
    // Refers to the live map without copying it, so the reference must not outlive this object.
    const std::map<int, MountData>& getMountMap() const { return m_mounts; }

private:
    std::map<int, MountData> m_mounts;
    std::map<int, FeedMountData> m_feeds;
};

struct MountEnhanceData {
    int Level = 0, EnhanceCost = 0, itemid = 0, itemnumber = 0, EnhanceRate = 0, times = 0, benison_Max = 0;
};

struct MountLevelPropertyData {
    int Level = 0, life_recover_MaxLife = 0, damage_recover = 0, hit_rate_rate = 0, dodge_rate = 0,
        block_rate = 0, crit_rate = 0, pierce_rate = 0, attack_speed_rate = 0, tough_rate = 0,
        crit_damage_rate = 0, block_dec_damage = 0, coma_def_rate = 0, hold_def_rate = 0, silent_def_rate = 0,
        move_def_rate = 0, attack = 0, defence = 0, max_life = 0, ph_def = 0, fire_def = 0, ice_def = 0,
        elec_def = 0, poison_def = 0, move_speed = 0, phy_attack_rate = 0, fire_attack_rate = 0,
        ice_attack_rate = 0, elec_attack_rate = 0, poison_attack_rate = 0, phy_def_rate = 0,
        fire_def_rate = 0, ice_def_rate = 0, elec_def_rate = 0, poison_def_rate = 0, treat_rate = 0,
        treat_rate_been = 0, Base_point = 0;
};

struct MountFuseData {
    int LevelDifference = 0, money = 0;
};

class MountEnhanceCfg {
public:
    // The bool from init is dropped here, so code that needs the outcome has to call init itself.
    MountEnhanceCfg() { init("mountenhance"); }
    bool init(const char* group);
    const std::map<int, MountEnhanceData>& getMap() const { return m_map; }

private:
    std::map<int, MountEnhanceData> m_map;
};

class MountLevelPropertyCfg {
public:
    MountLevelPropertyCfg() { init("mountLevelProperty"); }
    bool init(const char* group);
    const std::map<int, MountLevelPropertyData>& getMap() const { return m_map; }

private:
    std::map<int, MountLevelPropertyData> m_map;
};

class MountFuseCfg {
public:
    MountFuseCfg() { init("FusionMounts"); }
    bool init(const char* group);
    const std::map<int, MountFuseData>& getMap() const { return m_map; }

private:
    std::map<int, MountFuseData> m_map;
};
