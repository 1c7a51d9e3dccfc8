#pragma once
// The activity module's award rows ("guanka_monsterborn" of group "rank_Award"), filed by
// "ranktype" into four lists in table order: the overview awards (200-300, 310-400), the
// rank-list awards (up to 199), the guild awards (401 up) and the waterway awards (301-309).

#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"

struct AwardData {
    int kind = 2;  // 1 rank-list, 2 waterway, 0 overview and guild; stored only
    int rankmin = 0;
    int rankmax = 0;  // -1: no upper bound (waterway look-up)
    int item = 0;
    int count = 0;
    bool holds(int rank) const { return rankmin <= rank && rank <= rankmax; }
};

// instance() reads the award table first; the maze panels build apart (initMaze).
class CExpActivity : public panelroot::Life<CExpActivity> {
    friend struct panelroot::LifeAccess;

public:
    // Rebuilds the four lists from the table.
    void initAwardcfg();
    // The first waterway row with rankmin <= rank <= rankmax or rankmax -1; null when none.
    const AwardData* GetData(int rank) const;
    // The first rank-list / guild row holding the rank, or null.
    const AwardData* findRankPointItem(int rank) const;
    const AwardData* getGuildRankItem(int rank) const;
    // The item id / count of the first overview row holding the rank, or -1.
    int vfinditembyrank(int rank) const;
    int vfinditemcountbyrank(int rank) const;
    const std::vector<AwardData>& GetLuoYangShuiDaoCfg() const { return m_awards; }
    const std::vector<AwardData>& awards() const { return m_awards; }
    const std::vector<AwardData>& overviewAwards() const { return m_overview; }
    const std::vector<AwardData>& rankListAwards() const { return m_rankList; }
    const std::vector<AwardData>& guildAwards() const { return m_guild; }

    // ---- the maze event of the dark temple (ExpActivityMaze*.cpp) ----
    // The award lists again (the maze reads them when its panels build).
    void initMazeAwards() { initAwardcfg(); }
    static int awardListOf(int ranktype);  // 1 rank list, 2 waterway, 0 overview, 3 guild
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
    // The rank list's top three: each entry's model, fighting power, name and points.
    void setFristThreeRank();
    void setCurRewardPanel(int rank, bool own);
    // The own award of a rank: the last overview row holding it, else the seventh row.
    const AwardData* ownAward(int rank) const;

private:
    CExpActivity() = default;
    static constexpr auto kBuildStep = &CExpActivity::initAwardcfg;
    std::vector<AwardData> m_overview;
    std::vector<AwardData> m_rankList;
    std::vector<AwardData> m_guild;
    std::vector<AwardData> m_awards;  // the waterway's
    int m_doorMap = -1;
    long long m_flagId = -1;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CExpActivity::uninitMaze, panelroot::When::Always>;
};

class UI;
// A player model (body and weapon looks of the armour and weapon items) walking in the slot,
// which stops taking touches; it replaces any model the slot held.
void setPlayerAnim(UI* slot, int unused, int armour, int weapon, int camp, int sex);

// One player of the maze point ranking.
struct MazeRankPoint {
    int rank = 0;
    std::string name;
    int fightPower = 0;
    int points = 0;
    long long playerId = 0;
    int camp = 0, sex = 0, weapon = 0, armour = 0;
};
