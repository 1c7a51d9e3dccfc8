#pragma once
// The activity module's award rows: the waterway event's rank awards of "guanka_monsterborn"
// (group "rank_Award", "ranktype" 301-309), kept in table order.

#include <vector>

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

private:
    std::vector<AwardData> m_awards;
};
