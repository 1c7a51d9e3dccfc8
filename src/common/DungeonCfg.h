#pragma once
// Dungeon tables: maps that warn a player without a team ("zuduifb"), item-map dungeons
// ("instance_itemmap"), first-clear rewards ("dungeonschallenge"), rumour tasks
// ("jianghumingxiu"), field bosses ("monsteryewai", with names and levels from "monster") and
// the relations between factions ("faction").

#include <map>
#include <string>
#include <vector>

#include "engine/Geometry.h"

class TeamNotifyCfg {
public:
    // Built empty; the main in-game screen's load step calls init.
    static TeamNotifyCfg* Instance();
    // Loads once: a filled list is kept, an empty one is tried again.
    void init();
    int MapIDIsInCfg(int mapId) const;

private:
    std::vector<int> m_maps;
};

struct ItemMapData {
    int mapid = 0;
    int qianzhi = 0;
    int needitem = 0;
    int count = 0;
    int boss = 0;
};

class CInstance_itemmap {
public:
    static CInstance_itemmap* instance();
    CInstance_itemmap();  // loads "instance_itemmap"
    bool init(const char* group);
    const ItemMapData* getItemMapData(int mapId) const;
    const CInstance_itemmap* getItemMapCfgTable() const { return this; }
    const std::map<int, ItemMapData>& getMap() const { return m_maps; }

private:
    std::map<int, ItemMapData> m_maps;
};

struct DungeonschallengeData {
    int id = 0;  // the map
    int first_itemId[4] = {};
    int first_itemNum[4] = {};
    int every_itemId = 0;
    int every_itemNum = 0;
};

class CDungeonschallengeCfg {
public:
    static CDungeonschallengeCfg* instance();
    CDungeonschallengeCfg();  // loads "dungeonschallenge"
    void Init(const char* group);
    const DungeonschallengeData* GetDungeonschallengeDataByMapId(int mapId) const;

private:
    std::vector<DungeonschallengeData> m_rows;
};

struct JiangHuData {
    int taskID = 0;
    int task2ID = 0;
    int level = 0;
    int camp = 0;
    int carbon = 0;  // the dungeon map
};

class CJiangHuCfg {
public:
    static CJiangHuCfg* instance();
    CJiangHuCfg();  // loads "jianghumingxiu"
    int init(const char* group);
    // The follow-up task of the first row (by row number) for the dungeon map; 0 when none.
    int getTaskbyCopyMap(int mapId) const;

private:
    std::map<int, JiangHuData> m_rows;  // by row number
};

struct FieldBossData {
    int monsterid = 0;
    int bossLevel = 0;  // from the monster table
    int bossicon = 0;
    int bossmapid = 0;
    eng::Point bossPos;
    std::string bossName;  // from the monster table
    std::string bosstips;
    std::string bossequip;
    std::string bossbaowu;
    int item1 = 0, item2 = 0, item3 = 0, item4 = 0;
    int type = 0;
    std::vector<int> refreshTimes;  // "timeshuaxin1".."timeshuaxin8", seconds since midnight
};

class FieldBossConfig {
public:
    static FieldBossConfig* instance();
    FieldBossConfig();  // loads "monsteryewai" and "monster"
    // False without the monster group's table too; the rows then stay without level and name.
    bool init(const char* group, const char* monsterGroup);
    const FieldBossConfig* getMapCfgTable() const { return this; }
    const std::map<int, FieldBossData>& getMap() const { return m_bosses; }
    // By row number from 1.
    const FieldBossData* getBossCfgData(int rowNumber) const;

private:
    std::map<int, FieldBossData> m_bosses;
};

struct NexusData {
    int target = 0;    // 0 "tianji", 1 "xuanzong", 2 "normal_monster", 3 "shouhu_monster"
    int relation = 0;  // -1: hostile
};

struct FactionData {
    int faction = 0;  // row number - 1
    std::map<int, NexusData> relations;
};

class FactionCfg {
public:
    static FactionCfg* instance();
    FactionCfg();  // loads "faction"
    bool init(const char* group);
    // 0 when the faction or the target is not in the table.
    int getFactionNexus(int faction, int target) const;

private:
    std::map<int, FactionData> m_factions;
};
