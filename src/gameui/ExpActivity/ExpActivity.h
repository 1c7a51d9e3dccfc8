#pragma once
// The activity module's award rows: the waterway event's rank awards of "guanka_monsterborn"
// (group "rank_Award", "ranktype" 301-309), kept in table order.

#include <string>
#include <vector>

#include "engine/Geometry.h"

struct AwardData {
    int kind = 2;
    int rankmin = 0;
    int rankmax = 0;
    int item = 0;
    int count = 0;
};

class CExpActivity {
public:
    static CExpActivity* instance();
    void initAwardcfg();
    // The first row with rankmin <= rank <= rankmax or rankmax -1; null when none.
    const AwardData* GetData(int rank) const;
    const std::vector<AwardData>& awards() const { return m_awards; }

    // ---- the maze event of the dark temple (ExpActivityMaze*.cpp) ----
    // The maze's own award lists of the same table: ranktype 1-199 the rank list, 200-300 and
    // 310-400 the overview, 401 and above the guild ranking.
    void initMazeAwards();
    static int awardListOf(int ranktype);  // 1 rank list, 2 waterway, 0 overview, 3 guild
    const AwardData* findRankPointItem(int rank) const;
    const AwardData* getGuildRankItem(int rank) const;
    int vfinditembyrank(int rank) const;
    int vfinditemcountbyrank(int rank) const;
    const std::vector<AwardData>& overviewAwards() const;
    const std::vector<AwardData>& rankListAwards() const;
    // Builds the maze panels once (again after uninitMaze).
    void initMaze();
    void uninitMaze();
    void ShowNpcUI(bool show);
    void showEnterMapUI(bool show);
    void showCurStateUI(bool show);
    void setCurPoint(int points);
    // The right door's flag: a client marker at the point, on the door map.
    void createFlagEffect(const eng::Point& point);
    void ReleaseFlAgEffect();
    void setSpecificMapId(int mapId) { m_doorMap = mapId; }
    bool isInSpecificMap(int mapId) const { return mapId == m_doorMap; }
    long long getFlagActorID() const { return m_flagId; }
    // The maze point ranking: ten rows of the last ranking and the reward overview.
    void setRankListData(const std::vector<struct MazeRankPoint>& entries);
    void flushRankListUI();
    void setCurRewardPanel(int rank, bool own);
    // The own award of a rank: the last overview row holding it, else the seventh row.
    const AwardData* ownAward(int rank) const;

private:
    std::vector<AwardData> m_awards;
    int m_doorMap = -1;
    long long m_flagId = -1;
};

// One player of the maze point ranking.
struct MazeRankPoint {
    int rank = 0;
    std::string name;
    int fightPower = 0;
    int points = 0;
    long long playerId = 0;
    int camp = 0, sex = 0, weapon = 0, armour = 0;
};
