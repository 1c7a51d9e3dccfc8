#pragma once
// The activity module's award rows ("guanka_monsterborn" of group "rank_Award"), filed by
// "ranktype" into four lists in table order: the overview awards (200-300, 310-400), the
// rank-list awards (up to 199), the guild awards (401 up) and the waterway awards (301-309).

#include <vector>

struct AwardData {
    int kind = 2;  // 1 rank-list, 2 waterway, 0 overview and guild; stored only
    int rankmin = 0;
    int rankmax = 0;  // -1: no upper bound (waterway look-up)
    int item = 0;
    int count = 0;
    bool holds(int rank) const { return rankmin <= rank && rank <= rankmax; }
};

class CExpActivity {
public:
    static CExpActivity* instance();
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

private:
    bool m_loaded = false;
    std::vector<AwardData> m_overview;
    std::vector<AwardData> m_rankList;
    std::vector<AwardData> m_guild;
    std::vector<AwardData> m_awards;  // the waterway's
};
