#pragma once
// The development game server's teams: who leads, who belongs (in the order they joined) and
// the invitations and applications waiting for an answer. Teams live while the server runs; a
// member who goes off line stays in its team.

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace devserver {

// The results of a team request (teamOPResult), as the client shows them.
enum class TeamResult : int {
    done = 0,
    refused = -6,    // the other player said no
    notOnLine = -7,  // nobody of that id is in the world
    notLeader = -8,  // only the leader may do that; or the asker is in a team already
    inTeam = -2,     // the other player is in a team already
    full = -3,       // the team holds kMaxMembers
    noRequest = -5,  // an answer to no invitation or application (or one that is no longer valid)
    notMember = -4,  // the named player is not in the team
};

class TeamBook {
public:
    static constexpr size_t kMaxMembers = 5;

    struct Team {
        int64_t id = 0;
        int64_t leader = 0;
        std::vector<int64_t> members;
    };
    enum class Ask { create, join, apply };

    // The team of a player, null when it has none.
    Team* teamOf(int64_t playerId);
    Team* team(int64_t teamId);
    // A new team of the two, the first leading.
    Team& create(int64_t leader, int64_t member);
    // Adds a member; false when the team is full or the player is in a team.
    bool join(int64_t teamId, int64_t playerId);
    // Takes a member out; a leader who leaves hands over to the next member. Returns the team
    // (null when the player had none); a team of one left is disbanded (`disbanded` set, the
    // last member in `last`).
    Team* leave(int64_t playerId, bool& disbanded, int64_t& last);
    bool setLeader(int64_t teamId, int64_t playerId);
    // Forgets a disbanded team.
    void drop(int64_t teamId) { m_teams.erase(teamId); }

    // Invitations (from -> to) and applications (applicant -> leader) waiting for an answer.
    void ask(Ask kind, int64_t from, int64_t to) { m_asks.insert({kind, from, to}); }
    bool answer(Ask kind, int64_t from, int64_t to) { return m_asks.erase({kind, from, to}) > 0; }

private:
    std::map<int64_t, Team> m_teams;
    std::map<int64_t, int64_t> m_memberOf;  // player -> team id
    std::set<std::tuple<Ask, int64_t, int64_t>> m_asks;
    int64_t m_next = 1;
};

}  // namespace devserver
