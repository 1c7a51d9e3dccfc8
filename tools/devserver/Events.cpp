/*
 * Keeps the ladder ranks in a map that answers every lookup, loaded once by open and written
 * through to SQLite on each change.
 */
#include "Events.h"

#include <algorithm>

#include "Store.h"

namespace devserver {

bool EventBook::open(sqlite3* db) {
    m_db = db;
    m_ranks.clear();
    if (!execSql(
            db, "CREATE TABLE IF NOT EXISTS ladder_rank (player INTEGER PRIMARY KEY, rank INTEGER NOT NULL)"))
        return false;
    Statement st(db, "SELECT player, rank FROM ladder_rank");
    while (st.step() == SQLITE_ROW) m_ranks[st.integer(0)] = static_cast<int>(st.integer(1));
    return true;
}

void EventBook::saveRank(int64_t player, int rank) {
    m_ranks[player] = rank;
    if (!m_db) return;
    Statement st(m_db, "INSERT OR REPLACE INTO ladder_rank (player, rank) VALUES (?1, ?2)");
    st.bind(1, player).bind(2, static_cast<int64_t>(rank));
    st.step();
}

int EventBook::ladderRank(int64_t player) {
    if (auto it = m_ranks.find(player); it != m_ranks.end()) return it->second;
    // One past the worst rank, so gaps stay unfilled: ranks 1 and 4 give 5, and an empty ladder
    // gives 1.
    int worst = 0;
    for (const auto& [p, r] : m_ranks) worst = std::max(worst, r);
    saveRank(player, worst + 1);
    return worst + 1;
}

std::vector<std::pair<int, int64_t>> EventBook::ladder() const {
    std::vector<std::pair<int, int64_t>> out;
    // Rank goes first in the pair because the default sort compares it first.
    for (const auto& [p, r] : m_ranks) out.emplace_back(r, p);
    std::sort(out.begin(), out.end());
    return out;
}

void EventBook::swapRanks(int64_t winner, int64_t loser) {
    // Looking up an unranked player also enrols it. With ranks 5 and 2, the winner gets 2 and the
    // loser 5.
    const int w = ladderRank(winner), l = ladderRank(loser);
    if (l >= w) return;
    saveRank(winner, l);
    saveRank(loser, w);
}

}  // namespace devserver
