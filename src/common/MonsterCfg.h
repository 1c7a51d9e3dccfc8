/*
 * Keeps template rows in one map per kind, with the id as key. Callers reach a table through its
 * shared instance and get const pointers into the map, or null for an unknown id. The rows are
 * written by init, which the constructors call, and the lookups do not change them. Derived fields
 * hold converted values, not the raw cells.
 */
#pragma once
// Templates of monsters (group "monster", from the run-long group cache), NPCs (group "npc")
// and scene objects (group "object"), each loaded on its first instance() call.

#include <map>
#include <string>

#include "common/Singleton.h"

// Most fields are raw integer cells; the two floats are already scaled and the two sound paths
// already prefixed, so users must not convert them again.
struct MonsterData {
    int id = 0;
    std::string name;
    int animation = 0;
    int fuyong = 0;
    int mobhead = 0;
    int level = 0;
    int exp = 0;
    int attackSpeed = 0;
    int attack = 0;
    int defence = 0;
    int max_life = 0;
    int ph_def = 0;
    int fire_def = 0;
    int ice_def = 0;
    int elec_def = 0;
    int poison_def = 0;
    int hit_rate_rate = 0;
    int dodge_rate = 0;
    int block_rate = 0;
    int crit_rate = 0;
    int coma_def_rate = 0;
    int hold_def_rate = 0;
    int silent_def_rate = 0;
    int move_def_rate = 0;
    int BaseSkill_ID = 0;
    int monsterCd = 0;
    int PatrolRadius = 0;
    int WatchRadius = 0;
    int FollowRadius = 0;
    int Active = 0;
    int droplist = 0;
    int faction = 0;
    int attack_mode = 0;
    float modelscal = 0.f;   // cell / 10000
    float wildFigure = 0.f;  // cell / 10
    int monstertype = 0;
    std::string bornsound;   // "Music/" + cell
    std::string deathsound;  // "Music/" + cell
    int isShow = 0;
    int base_point = 0;
};

class MonsterCfg {
public:
    static MonsterCfg* instance();
    MonsterCfg();  // loads "monster"
    // Returns false for a null group and keeps the rows already loaded.
    bool init(const char* group);
    const MonsterData* getMonsterCfgData(int id) const;

private:
    std::map<int, MonsterData> m_monsters;
};

// type is text here, while ObjectData has an integer type, so the two cannot be compared.
struct NpcData {
    int id = 0;
    std::string name;
    std::string type;  // "transport" makes a transport point
    int animation = 0;
    int npcico = 0;
    std::string commonTalk;
    int collectTime = 0;
    int cdTime = 0;
    int ncphead = 0;
    int shopid = 0;
    std::string title;
};

class NpcCfg {
public:
    static NpcCfg* instance();
    NpcCfg();  // loads "npc"
    bool init(const char* group);
    const NpcData* getNpcCfgData(int id) const;

private:
    std::map<int, NpcData> m_npcs;
};

struct ObjectData {
    int id = 0;
    std::string name;
    int type = 0;
    int animation = 0;
    int icon = 0;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int param4 = 0;
    int minimapshow = 0;
};

// instance() is not declared here as in the other two classes; it comes from the Singleton base.
class ObjectCfg : public Singleton<ObjectCfg, Tag_Singleton_Auto> {
public:
    ObjectCfg();  // loads "object"
    bool init(const char* group);
    const ObjectData* findObjectDataByID(int id) const;

private:
    std::map<int, ObjectData> m_objects;
};
