/*
 * Keeps the hero's team in step with the server's messages and sends out invitations. The message
 * handlers edit the one CTeam_logicCfg instance first and call updateTeamUI afterwards, so
 * listeners see the finished state. Records are built by memberFrom, which reads leaderID, so the
 * leader has to be stored before the members. The hero's own departure empties the whole team,
 * while another member's departure removes one record.
 */
#include "game/Team/TeamLogicCfg.h"

#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorWorld.h"
#include "protocol/team.h"

namespace {

constexpr int kTextLeaderOnly = 653;
constexpr int kTextRemoved = 1282;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Gives 0 without a hero; the callers test for 0 first, so a message with player id 0 is not taken
// for the hero's own.
int64_t heroId() {
    Actor* hero = world::hero();
    return hero ? hero->getActorID() : 0;
}

}  // namespace

TeamEvents& teamEvents() {
    static TeamEvents* events = new TeamEvents;
    return *events;
}

CTeam_logicCfg* CTeam_logicCfg::Instance() {
    static CTeam_logicCfg s_team;
    return &s_team;
}

// Does not look at teamID: clearTeam sets leaderID to 0, which a hero with a nonzero id does not
// match.
bool CTeam_logicCfg::isHeroTeamLeader() {
    Actor* hero = world::hero();
    return hero && hero->getActorID() == leaderID;
}

// The pointer goes into the vector: an added or removed member or a new team info can leave it
// dangling, so use it at once.
const TeamMemberData* CTeam_logicCfg::getMemberDataByPlayerID(int64_t id) const {
    for (const auto& m : members)
        if (m.playerID == id) return &m;
    return nullptr;
}

TeamMemberData* CTeam_logicCfg::getMemberDataByPlayerID(int64_t id) {
    for (auto& m : members)
        if (m.playerID == id) return &m;
    return nullptr;
}

// leaderMark is a snapshot against the current leaderID; OnteamChangeLeader does not rewrite it.
TeamMemberData CTeam_logicCfg::memberFrom(const pk::teamMemberInfo& info) const {
    TeamMemberData m;
    m.playerID = info.playerId;
    m.memberLineMark = info.online != 0;
    m.leaderMark = info.playerId == leaderID;
    m.name = info.name;
    m.camp = info.camp;
    m.sex = info.sex;
    m.mapID = info.mapDataId;
    m.reserved = 0;
    m.posX = info.x;
    m.posY = info.y;
    m.hpPercent = info.lifePercent;
    m.level = info.level;
    return m;
}

bool CTeam_logicCfg::removeMember(int64_t id) {
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it->playerID != id) continue;
        // erase invalidates the iterator, so the loop must end here; the other members keep their
        // order.
        members.erase(it);
        return true;
    }
    return false;
}

void CTeam_logicCfg::clearTeam() {
    teamID = 0;
    leaderID = 0;
    members.clear();
}

// The leader test comes first because a leader is in a team too and would otherwise be refused.
// Only a request goes out here; members change when the server's messages arrive.
void CTeam_logicCfg::inviteCreateJoinTeam(int64_t id) {
    if (isHeroTeamLeader()) {
        pk::inviteJoinTeam m{};
        m.playerId = id;
        m.Send();
        Log::GetInstance()->info_out("team: invite %lld into the team", static_cast<long long>(id));
    } else if (ChickMySelfInTeam()) {
        tip(kTextLeaderOnly);
    } else {
        pk::inviteCreateTeam m{};
        m.playerId = id;
        m.Send();
        Log::GetInstance()->info_out("team: invite %lld to a new team", static_cast<long long>(id));
    }
}

void CTeam_logicCfg::updateTeamUI() {
    // Counted before the event, so a listener that reads refreshCount already sees this refresh.
    ++m_refreshes;
    teamEvents().changed.emit();
}

void CTeam_logicCfg::Uninitialize() {
    clearTeam();
    playerInviteState = false;
    leaderJoinState = false;
}

void CTeam_logicCfg::OnteamInfo(const pk::teamInfo& msg) {
    leaderID = msg.leaderId;
    teamID = msg.teamId;
    members.clear();
    members.reserve(msg.members.size());
    for (const pk::teamMemberInfo& info : msg.members) members.push_back(memberFrom(info));
    // The leader may be absent from the list; the log then shows a dash.
    const TeamMemberData* leader = getMemberDataByPlayerID(leaderID);
    Log::GetInstance()->info_out("team: %d members, leader %s", static_cast<int>(members.size()),
                                 leader ? leader->name.c_str() : "-");
    updateTeamUI();
}

void CTeam_logicCfg::OnaddTeamMember(const pk::addTeamMember& msg) {
    TeamMemberData m = memberFrom(msg.member);
    // A known id is overwritten in place, so it keeps its position and gets no second record.
    if (TeamMemberData* known = getMemberDataByPlayerID(m.playerID))
        *known = std::move(m);
    else
        members.push_back(std::move(m));
    Log::GetInstance()->info_out("team: %s joined, %d members", msg.member.name.c_str(),
                                 static_cast<int>(members.size()));
    updateTeamUI();
}

void CTeam_logicCfg::OnupdateTeamMemberInfo(const pk::updateTeamMemberInfo& msg) {
    // One flag for the whole message: five moved members cause one refresh, an identical report
    // causes none.
    bool changed = false;
    for (const pk::shortTeamMemberInfo& info : msg.members) {
        TeamMemberData* m = getMemberDataByPlayerID(info.playerId);
        if (!m) continue;
        const bool online = info.online != 0;
        if (m->level != info.level || m->mapID != info.mapDataId || m->memberLineMark != online ||
            m->hpPercent != info.lifePercent || m->posX != info.x || m->posY != info.y)
            changed = true;
        m->level = info.level;
        m->mapID = info.mapDataId;
        m->memberLineMark = online;
        m->hpPercent = info.lifePercent;
        m->posX = info.x;
        m->posY = info.y;
    }
    if (changed) updateTeamUI();
}

void CTeam_logicCfg::OnteamPlayerOffline(const pk::teamPlayerOffline& msg) {
    TeamMemberData* m = getMemberDataByPlayerID(msg.playerId);
    if (!m) return;
    m->memberLineMark = false;
    updateTeamUI();
}

void CTeam_logicCfg::OnteamPlayerQuit(const pk::teamPlayerQuit& msg) {
    const int64_t hero = heroId();
    if (hero != 0 && msg.playerId == hero) {
        clearTeam();
        Log::GetInstance()->info_out("team: left");
        updateTeamUI();
        return;
    }
    // An id outside the team removes nothing and causes no redraw.
    if (removeMember(msg.playerId)) updateTeamUI();
}

void CTeam_logicCfg::OnteamPlayerKickOut(const pk::teamPlayerKickOut& msg) {
    const int64_t hero = heroId();
    if (hero != 0 && msg.playerId == hero) {
        clearTeam();
        Log::GetInstance()->info_out("team: removed");
        updateTeamUI();
        tip(kTextRemoved);
        return;
    }
    if (removeMember(msg.playerId)) updateTeamUI();
}

void CTeam_logicCfg::OnteamDisbanded(const pk::teamDisbanded&) {
    clearTeam();
    Log::GetInstance()->info_out("team: disbanded");
    updateTeamUI();
}

void CTeam_logicCfg::OnteamChangeLeader(const pk::teamChangeLeader& msg) {
    leaderID = msg.playerId;
    updateTeamUI();
}

// Codes -1 to -20 index the table at -result - 1: -1 gives entry 0, text 646; -8 gives 653; -11
// gives 0, no text. The range test comes first, so the index stays within 0 to 19.
int CTeam_logicCfg::resultText(int result) {
    static constexpr int kTexts[] = {646, 647,  648,  649,  650,  651,  652,  653, 654, 671,
                                     0,   1099, 1100, 1257, 1258, 1373, 1374, 0,   0,   2621};
    if (result >= 0 || result < -20) return 0;
    return kTexts[-result - 1];
}
