/*
 * Loads the award table into four lists and answers rank look-ups on them. Each look-up walks its
 * list in table order and stops at the first match, so row order matters where ranges overlap.
 * Returned pointers refer to elements of the lists and go stale once initAwardcfg() or
 * uninitMaze() clears them.
 */
#include "common/FeatureTable.h"
#include "gameui/ExpActivity/ExpActivity.h"

namespace {
const AwardData* firstHolding(const std::vector<AwardData>& rows, int rank) {
    for (const AwardData& row : rows)
        if (row.holds(rank)) return &row;
    return nullptr;
}
}  // namespace

void CExpActivity::initAwardcfg() {
    m_initialised = true;
    m_overview.clear();
    m_rankList.clear();
    m_guild.clear();
    m_awards.clear();
    withTable("rank_Award", "guanka_monsterborn", [&](const TTable& t) {
        const int cType = t.GetFiledIndex("ranktype");
        const int cMin = t.GetFiledIndex("rankmin");
        const int cMax = t.GetFiledIndex("rankmax");
        const int cItem = t.GetFiledIndex("item ");
        const int cCount = t.GetFiledIndex("count");
        for (int r = 1; r <= t.m_recordCount; ++r) {
            const int type = t.GetField(r, cType);
            AwardData row;
            row.rankmin = t.GetField(r, cMin);
            row.rankmax = t.GetField(r, cMax);
            row.item = t.GetField(r, cItem);
            row.count = t.GetField(r, cCount);
            // The order of the tests matters: 305 must be caught as waterway before the "up to
            // 400" test would file it as overview. 300 and 310 go to the overview, 401 to the
            // guild list.
            if (type <= 199) {
                row.kind = 1;
                m_rankList.push_back(row);
            } else if (type >= 301 && type <= 309) {
                row.kind = 2;
                m_awards.push_back(row);
            } else if (type <= 400) {
                row.kind = 0;
                m_overview.push_back(row);
            } else {
                row.kind = 0;
                m_guild.push_back(row);
            }
        }
    });
}

const AwardData* CExpActivity::GetData(int rank) const {
    // A row with rankmax -1 matches whatever the rank, even one below its rankmin, so rows after
    // it are never reached.
    for (const AwardData& row : m_awards)
        if (row.holds(rank) || row.rankmax == -1) return &row;
    return nullptr;
}

const AwardData* CExpActivity::findRankPointItem(int rank) const {
    return firstHolding(m_rankList, rank);
}

const AwardData* CExpActivity::getGuildRankItem(int rank) const {
    return firstHolding(m_guild, rank);
}

int CExpActivity::vfinditembyrank(int rank) const {
    const AwardData* row = firstHolding(m_overview, rank);
    return row ? row->item : -1;
}

int CExpActivity::vfinditemcountbyrank(int rank) const {
    const AwardData* row = firstHolding(m_overview, rank);
    return row ? row->count : -1;
}
