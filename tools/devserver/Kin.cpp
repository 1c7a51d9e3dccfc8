/*
 * Holds the crafting and kinship state in maps keyed by player, guild or item id, and answers
 * lookups with 0, null or an empty cost when there is no entry. Alliances and marriages are stored
 * once from each side, so they are written and erased in pairs. The rules on who may form a tie
 * are left to the caller.
 */
#include "Kin.h"

#include "Items.h"

namespace devserver {

bool CraftBook::loadGems(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::map<std::string, Json::Value>> rows;
    if (!readTable(path, "PointCompose", rows, errors)) return false;
    for (const auto& r : rows) {
        GemRecipe g{intOf(r, "itemid"), intOf(r, "targetid"), intOf(r, "costmoney"), intOf(r, "succ_rate"),
                    intOf(r, "perfect_item")};
        // Rows lacking either gem are skipped; a later row for the same gem replaces the earlier
        // one.
        if (g.item > 0 && g.target > 0) m_gems[g.item] = g;
    }
    return true;
}

const GemRecipe* CraftBook::gem(int item) const {
    auto it = m_gems.find(item);
    return it == m_gems.end() ? nullptr : &it->second;
}

int CraftBook::locked(int64_t player) const {
    auto it = m_locked.find(player);
    return it == m_locked.end() ? 0 : it->second;
}

int CraftBook::medicineRate(int elixirValue, int amount) {
    if (elixirValue <= 0 || amount <= 0) return 0;
    const long long product = static_cast<long long>(elixirValue) * amount * 100;
    // Adding 155 before dividing rounds up: value 10 with amount 5 gives 5000 / 156, so 33. A
    // value times amount of 155 already reaches 100.
    const long long rate = (product + 155) / 156;
    return rate > 100 ? 100 : static_cast<int>(rate);
}

int64_t KinBook::ally(int64_t guild) const {
    auto it = m_allies.find(guild);
    return it == m_allies.end() ? 0 : it->second;
}

void KinBook::ally(int64_t a, int64_t b) {
    // Both old alliances go first, so no former ally keeps pointing at a or b.
    breakAlliance(a);
    breakAlliance(b);
    m_allies[a] = b;
    m_allies[b] = a;
}

void KinBook::breakAlliance(int64_t guild) {
    // Read before the erase, which would lose the other side's id.
    const int64_t other = ally(guild);
    m_allies.erase(guild);
    if (other) m_allies.erase(other);
}

int KinBook::formation(int64_t player, int line) const {
    auto it = m_formations.find({player, line});
    return it == m_formations.end() ? 0 : it->second;
}

bool KinBook::loadFormationCosts(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::map<std::string, Json::Value>> rows;
    if (!readTable(path, "guild_zhenfa", rows, errors)) return false;
    for (const auto& r : rows) {
        const FormationCost cost{intOf(r, "needitem"), intOf(r, "num")};
        // Rows without an item or amount are dropped, so formationCost() answers amount 0 for
        // them.
        if (cost.item > 0 && cost.amount > 0) m_formationCosts[{intOf(r, "type"), intOf(r, "level")}] = cost;
    }
    return true;
}

FormationCost KinBook::formationCost(int line, int level) const {
    auto it = m_formationCosts.find({line, level});
    return it == m_formationCosts.end() ? FormationCost{} : it->second;
}

int64_t KinBook::mentorOf(int64_t player) const {
    auto it = m_mentors.find(player);
    return it == m_mentors.end() ? 0 : it->second;
}

std::vector<int64_t> KinBook::apprenticesOf(int64_t mentor) const {
    std::vector<int64_t> out;
    // Scans every tie, since the map is keyed by apprentice; the result is in ascending apprentice
    // id.
    for (const auto& [apprentice, m] : m_mentors)
        if (m == mentor) out.push_back(apprentice);
    return out;
}

int KinBook::takeMentorAsk(int64_t inviter, int64_t target) {
    auto it = m_mentorAsks.find({inviter, target});
    if (it == m_mentorAsks.end()) return 0;
    const int kind = it->second;
    // A request can be answered once; a second take finds 0.
    m_mentorAsks.erase(it);
    return kind;
}

int64_t KinBook::spouse(int64_t player) const {
    auto it = m_spouses.find(player);
    return it == m_spouses.end() ? 0 : it->second;
}

void KinBook::marry(int64_t a, int64_t b) {
    m_spouses[a] = b;
    m_spouses[b] = a;
}

void KinBook::divorce(int64_t player) {
    const int64_t other = spouse(player);
    m_spouses.erase(player);
    if (other) m_spouses.erase(other);
}

bool KinBook::hasMarriageProposal(int64_t from) const {
    // The set is sorted by proposer first, so the smallest possible partner id lands on this
    // proposer's first entry, if there is one.
    auto it = m_marryAsks.lower_bound({from, INT64_MIN});
    return it != m_marryAsks.end() && it->first == from;
}

}  // namespace devserver
