/*
 * Each class owns a map of plain row structs, filled on construction and replaced by init(), and
 * gives out pointers into it that hold until the next init(). instance() returns the shared
 * object; the constructors are public, so a separately built object loads and holds rows of its
 * own.
 */
#pragma once
// Tables of the competitive features: cross-server battlefield divisions ("kuafuzhanchang"),
// guild-war rewards ("guildkuafu"), melee rewards ("mjzd_rank") and territory-war maps
// ("territoryWar").

#include <map>
#include <string>
#include <vector>

struct TerritoryWarData {
    int mapid = 0, revive_x1 = 0, revive_y1 = 0, revive_x2 = 0, revive_y2 = 0, level = 0, awardItem = 0,
        awardCount = 0;
};

class TerritoryWarCfg {
public:
    static TerritoryWarCfg* instance();
    TerritoryWarCfg();  // loads "territoryWar"
    int init(const char* group);
    const TerritoryWarData* getData(int mapId) const;
    // Returns this same object, not a copy, so a later init() shows through the pointer.
    const TerritoryWarCfg* getTable() const { return this; }
    const std::map<int, TerritoryWarData>& getMap() const { return m_maps; }

private:
    std::map<int, TerritoryWarData> m_maps;
};

// One reward band of a division: it covers the ranks from Intervalsta to Intervalend, both
// included.
struct CrossServerAreaData {
    int index = 0;        // 1..5
    int Intervalsta = 0;  // first rank
    int Intervalend = 0;  // last rank
    int itemId = 0;
    int itemNum = 0;
    int tokenNum = 0;
};

struct KuaFuZhanChangData {
    int Duan_id = 0;
    int Duan_integral1 = 0;                  // lowest score
    int Duan_integral2 = 0;                  // highest score
    std::vector<CrossServerAreaData> areas;  // five
};

class CKuaFuZhanChangCfg {
public:
    static CKuaFuZhanChangCfg* instance();
    CKuaFuZhanChangCfg();  // loads "kuafuzhanchang"
    bool init(const char* group);
    const KuaFuZhanChangData* getKuaFuZhanChangCfgData(int divisionId) const;
    const CrossServerAreaData* getKuaFuAreaData(int divisionId, int rank) const;
    // Overlapping ranges resolve to the smaller division id.
    const KuaFuZhanChangData* getKuaFuDataByScore(int score) const;

private:
    // Keyed by Duan_id; the ascending order decides which division getKuaFuDataByScore() meets
    // first.
    std::map<int, KuaFuZhanChangData> m_divisions;
};

struct GuildkuafuData {
    int ID = 0;
    std::string rank;
    // item[k] and num[k] belong together: element 0 holds "item1" and "num1".
    int item[3] = {};
    int num[3] = {};
};

class CGuildkuafuCfg {
public:
    static CGuildkuafuCfg* instance();
    CGuildkuafuCfg();  // loads "guildkuafu"
    bool init(const char* group);
    const GuildkuafuData* getGuildkuafuData(int id) const;
    const CGuildkuafuCfg* getGuildkuafuTable() const { return this; }
    const std::map<int, GuildkuafuData>& getMap() const { return m_rows; }

private:
    std::map<int, GuildkuafuData> m_rows;
};

struct CrossMeleeRankData {
    int rank = 0;
    int item[3] = {};
    int num[3] = {};
};

class CrossMeleeRankCfg {
public:
    static CrossMeleeRankCfg* instance();
    CrossMeleeRankCfg();  // loads "mjzd_rank"
    bool init(const char* group);
    // Exact rank only; a rank without a row of its own gives null.
    const CrossMeleeRankData* getRankData(int rank) const;

private:
    std::map<int, CrossMeleeRankData> m_ranks;
};
