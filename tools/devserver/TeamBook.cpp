/*
 * Keeps two maps in step, teams by id and the team id of each member, so that finding a player's
 * team needs no search through the teams. Joining and leaving update both maps.
 */
#include "TeamBook.h"

#include <algorithm>

namespace devserver {

TeamBook::Team* TeamBook::teamOf(int64_t playerId) {
    auto it = m_memberOf.find(playerId);
    return it == m_memberOf.end() ? nullptr : team(it->second);
}

TeamBook::Team* TeamBook::team(int64_t teamId) {
    auto it = m_teams.find(teamId);
    return it == m_teams.end() ? nullptr : &it->second;
}

// Neither player may be in a team yet; this is not checked here, and an old team would keep
// listing them.
TeamBook::Team& TeamBook::create(int64_t leader, int64_t member) {
    Team& t = m_teams[m_next];
    t.id = m_next++;
    t.leader = leader;
    t.members = {leader, member};
    m_memberOf[leader] = m_memberOf[member] = t.id;
    return t;
}

bool TeamBook::join(int64_t teamId, int64_t playerId) {
    Team* t = team(teamId);
    if (!t || t->members.size() >= kMaxMembers || m_memberOf.count(playerId)) return false;
    t->members.push_back(playerId);
    m_memberOf[playerId] = teamId;
    return true;
}

TeamBook::Team* TeamBook::leave(int64_t playerId, bool& disbanded, int64_t& last) {
    disbanded = false;
    last = 0;
    Team* t = teamOf(playerId);
    if (!t) return nullptr;
    t->members.erase(std::remove(t->members.begin(), t->members.end(), playerId), t->members.end());
    m_memberOf.erase(playerId);
    // Members stand in joining order: when 7 leaves {7, 9, 12}, 9 leads.
    if (t->leader == playerId && !t->members.empty()) t->leader = t->members.front();
    if (t->members.size() <= 1) {
        disbanded = true;
        if (!t->members.empty()) {
            last = t->members.front();
            m_memberOf.erase(last);
        }
        // The emptied team stays in m_teams, so the returned pointer holds until the caller calls
        // drop.
        t->members.clear();
        t->leader = 0;
    }
    return t;
}

bool TeamBook::setLeader(int64_t teamId, int64_t playerId) {
    Team* t = team(teamId);
    if (!t || std::find(t->members.begin(), t->members.end(), playerId) == t->members.end()) return false;
    t->leader = playerId;
    return true;
}

}  // namespace devserver
