/*
 * Holds the guild data in memory and answers lookups on it by player or guild id. The finders walk
 * the lists and hand out pointers into them, the rank tests build on the member finder, and the
 * removers erase one entry by the same id. Waiting proposals sit in a map and leave it from the
 * lowest key upward. Nothing here sends a message or touches a widget, so callers redraw for
 * themselves after a change.
 */
#include "gameui/Guild/Guild.h"

#include <algorithm>

#include "game/Actor/Actor.h"
#include "game/Actor/ActorWorld.h"

// The pointer leads into the list itself, so it stays good while other entries come and go and
// dies when its own entry is erased or the list is cleared.
GuildShortData* Guild::isHaveGuildByID(int64_t guildId) {
    for (auto& g : m_guilds)
        if (g.guildId == guildId) return &g;
    return nullptr;
}

GuildMemberData* Guild::isHaveMemberByPlayerID(int64_t playerId) {
    for (auto& m : m_members)
        if (m.playerId == playerId) return &m;
    return nullptr;
}

GuildApplicantData* Guild::isHaveApplicantByPlayerID(int64_t playerId) {
    for (auto& a : m_applicants)
        if (a.playerId == playerId) return &a;
    return nullptr;
}

void Guild::removeMemberByPlayerID(int64_t playerId) {
    auto it = std::find_if(m_members.begin(), m_members.end(),
                           [&](const GuildMemberData& m) { return m.playerId == playerId; });
    if (it != m_members.end()) m_members.erase(it);
}

void Guild::removeApplicantByPlayerID(int64_t playerId) {
    auto it = std::find_if(m_applicants.begin(), m_applicants.end(),
                           [&](const GuildApplicantData& a) { return a.playerId == playerId; });
    if (it != m_applicants.end()) m_applicants.erase(it);
}

// An id that is not in the member list gives false, the same answer as a member of another rank.
bool Guild::isFuBangZhu(int64_t playerId) {
    const GuildMemberData* m = isHaveMemberByPlayerID(playerId);
    return m && m->rank == GuildRank_ViceChairman;
}

bool Guild::isYuZuo(int64_t playerId) {
    const GuildMemberData* m = isHaveMemberByPlayerID(playerId);
    return m && m->rank == GuildRank_YuZuo;
}

// With (rank 3, online 0), (rank 1, online 1) and (rank 0, online 1), the result is ranks 1, 0, 3.
// Negative online values fall below 0, so -50 comes before -300. The hero's own entry then moves
// to the front whatever its rank.
void Guild::sortMemberInfoList() {
    // list::sort is stable: rank first, then online, so equal online values keep the rank order.
    m_members.sort([](const GuildMemberData& a, const GuildMemberData& b) { return a.rank > b.rank; });
    m_members.sort([](const GuildMemberData& a, const GuildMemberData& b) { return a.online > b.online; });
    Actor* hero = world::hero();
    if (!hero) return;
    const int64_t heroId = hero->getActorID();
    for (auto it = m_members.begin(); it != m_members.end(); ++it) {
        if (it->playerId == heroId) {
            // Splicing relinks the node without copying it, so pointers to members stay valid.
            m_members.splice(m_members.begin(), m_members, it);
            break;
        }
    }
}

parterRequestNode* Guild::getRequestNode() {
    return m_requests.empty() ? nullptr : &m_requests.begin()->second;
}

void Guild::popRequestNode() {
    if (!m_requests.empty()) m_requests.erase(m_requests.begin());
}

void Guild::Uninitialize() {
    // The shout text and its switch are copied out first, because the reset of the base info would
    // wipe them and they have to outlive it.
    const std::string shout = m_base.worldShout;
    const int shoutOn = m_base.worldShoutOn;
    m_base = GuildBaseInfo{};
    m_base.worldShout = shout;
    m_base.worldShoutOn = shoutOn;
    m_counts = GuildRankMemberCount{};
    m_members.clear();
    m_applicants.clear();
    m_guilds.clear();
    m_pendingIds.clear();
}
