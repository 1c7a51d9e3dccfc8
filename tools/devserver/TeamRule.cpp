// The development game server's teams: an invitation makes a team of two (1901, 1903, 1904),
// the leader invites more (1912, 1913, 1914), a player applies to a member's team and its leader
// answers (1915, 1916, 1917); members quit (the leader hands over to the next), the leader
// removes members and hands the lead over; a team of one is disbanded. Every member on line
// sees who comes, goes, moves and goes off line.

#include <algorithm>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// Level, position and map come from the live client when there is one, because the stored record
// may lag behind it; otherwise the record supplies them. Name, camp and sex are read from the
// record in both cases.
template <class C>
srv::teamMemberInfo memberOf(int64_t id, const C* online, const Character& ch) {
    srv::teamMemberInfo m;
    m.playerId = id;
    m.name = ch.name;
    m.level = static_cast<int16_t>(online ? online->level : ch.level);
    m.x = static_cast<int16_t>(online ? online->x : ch.x);
    m.y = static_cast<int16_t>(online ? online->y : ch.y);
    m.mapDataId = static_cast<int16_t>(online ? online->mapDataId : ch.mapDataId);
    m.online = online ? 1 : 0;
    m.camp = static_cast<int8_t>(ch.camp);
    m.sex = static_cast<int8_t>(ch.sex);
    // Whole-number percent: 30 of 120 life gives 25. An off-line member shows 0, and a maximum of
    // zero or less gives 100 instead of a division by zero.
    m.lifePercent = static_cast<int8_t>(!online               ? 0
                                        : online->lifeMax > 0 ? online->life * 100 / online->lifeMax
                                                              : 100);
    return m;
}

}  // namespace

// The player id travels in extra1 and names the other party the result is about. m_refused is set
// for every result but done, and done clears it.
void DevServer::teamResult(Client& c, TeamResult r, int64_t playerId) {
    srv::teamOPResult out;
    out.extra1 = playerId;
    out.result = static_cast<int32_t>(r);
    m_refused = r != TeamResult::done;
    send(c, out);
}

// With `only` null the list goes to every member on line, otherwise to that client alone, and only
// if it belongs to the team. The message is built once, off-line members included; a member
// without a stored character is left out.
void DevServer::sendTeam(const TeamBook::Team& t, Client* only) {
    srv::teamInfo info;
    info.teamId = t.id;
    info.leaderId = t.leader;
    for (int64_t id : t.members)
        if (const auto ch = m_store.character(id)) info.members.push_back(memberOf(id, playerById(id), *ch));
    for (int64_t id : t.members)
        if (Client* o = playerById(id); o && (!only || o == only)) send(*o, info);
}

// Does nothing for a client without a character in the world, without a team or without a stored
// record. The others on line get the short form with the on-line flag fixed at 1, since the data
// comes from a live client; the mover itself is skipped.
void DevServer::teamMoved(Client& c) {
    TeamBook::Team* t = c.playerId ? m_teams.teamOf(c.playerId) : nullptr;
    const auto ch = t ? m_store.character(c.playerId) : std::nullopt;
    if (!ch) return;
    const srv::teamMemberInfo full = memberOf(c.playerId, &c, *ch);
    srv::updateTeamMemberInfo u;
    u.members.push_back(srv::shortTeamMemberInfo{full.playerId, full.level, full.x, full.y, full.mapDataId, 1,
                                                 full.lifePercent});
    for (int64_t id : t->members)
        if (Client* o = playerById(id); o && o != &c) send(*o, u);
}

void DevServer::setUpTeam() {
    // The handlers take these helpers by copy, because the locals are gone once setUpTeam returns
    // while the handlers run later. This one stops a request from a client whose playerId is still
    // 0: it marks the request refused and logs it, but sends no reply.
    auto ready = [this](const char* what) {
        if (m_current->playerId) return true;
        m_refused = true;
        log("game: client %d: %s outside the world ignored", m_current->serial, what);
        return false;
    };
    // Tells every member on line that one joined, and the newcomer the whole team.
    auto joined = [this](TeamBook::Team& t, int64_t newcomer) {
        // The newcomer has to be in t.members already, so that the full list it receives includes
        // itself. It may also be off line, as when an application is accepted after the applicant
        // left; then n is null, the members on line are still told, and no full list is sent.
        const auto ch = m_store.character(newcomer);
        Client* n = playerById(newcomer);
        if (ch) {
            const srv::addTeamMember add{memberOf(newcomer, n, *ch)};
            for (int64_t id : t.members)
                if (Client* o = playerById(id); o && o != n) send(*o, add);
        }
        if (n) sendTeam(t, n);
        log("game: \"%s\" joins team %lld (%zu members)", ch ? ch->name.c_str() : "?",
            static_cast<long long>(t.id), t.members.size());
    };
    // Takes a member out; the others see it go, the last one sees the team end.
    auto left = [this](int64_t playerId, bool kicked) {
        TeamBook::Team* before = m_teams.teamOf(playerId);
        if (!before) return;
        // The member list and leader are copied first because leave changes that same team object.
        // Without the copies the leaving player could not be told, nor a change of leader noticed.
        const std::vector<int64_t> seen = before->members;
        const int64_t oldLeader = before->leader;
        bool disbanded = false;
        int64_t last = 0;
        TeamBook::Team* t = m_teams.leave(playerId, disbanded, last);
        // The copy still contains the leaving player, so it gets the quit or removal message along
        // with the rest.
        for (int64_t id : seen) {
            Client* o = playerById(id);
            if (!o) continue;
            if (kicked)
                send(*o, srv::teamPlayerKickOut{playerId});
            else
                send(*o, srv::teamPlayerQuit{playerId});
        }
        // leave has already emptied the team, so only `last` remains to be told. The drop comes
        // after the log line because it destroys the team t points to, and the return keeps the
        // code below from using it.
        if (disbanded) {
            if (Client* o = playerById(last)) send(*o, srv::teamDisbanded{0});
            log("game: team %lld disbanded", static_cast<long long>(t->id));
            m_teams.drop(t->id);
            return;
        }
        // The leader differs only when the one who left was leading. If 7 led {7, 9, 12} and
        // quits, 9 and 12 are both told that 9 leads.
        if (t->leader != oldLeader)
            for (int64_t id : t->members)
                if (Client* o = playerById(id)) send(*o, srv::teamChangeLeader{t->leader});
    };

    m_game.on<srv::inviteCreateTeam>([this, ready](srv::inviteCreateTeam& m) {
        Client& c = *m_current;
        if (!ready("team invitation")) return;
        Client* to = playerById(m.playerId);
        // The first condition that holds decides the result. Inviting oneself counts as notOnLine,
        // and an asker who already has a team gets notLeader, since adding to a team goes through
        // inviteJoinTeam. The null test on `to` comes first because a later condition reads its
        // playerId.
        const TeamResult r = !to || to == &c                ? TeamResult::notOnLine
                             : m_teams.teamOf(c.playerId)   ? TeamResult::notLeader
                             : m_teams.teamOf(to->playerId) ? TeamResult::inTeam
                                                            : TeamResult::done;
        log("game: client %d: \"%s\" invites %lld to a new team: %d", c.serial, c.name.c_str(),
            static_cast<long long>(m.playerId), static_cast<int>(r));
        if (r == TeamResult::done) {
            // The invitation is remembered so that only an answer from this player to this inviter
            // is accepted. Asking twice leaves a single entry, as the entries form a set.
            m_teams.ask(TeamBook::Ask::create, c.playerId, to->playerId);
            send(*to, srv::beenInviteCreateTeam{c.playerId, c.name});
        }
        teamResult(c, r, m.playerId);
    });

    m_game.on<srv::ackInviteCreateTeam>([this, ready](srv::ackInviteCreateTeam& m) {
        Client& c = *m_current;
        if (!ready("team answer")) return;
        Client* inviter = playerById(m.inviterId);
        // answer removes the invitation while checking it, so it can be used once, whether
        // accepted or refused. It stands first so that the entry is removed even when the inviter
        // has gone off line.
        if (!m_teams.answer(TeamBook::Ask::create, m.inviterId, c.playerId) || !inviter)
            return teamResult(c, TeamResult::noRequest, m.inviterId);
        if (!m.accept) {
            log("game: client %d: \"%s\" refuses the team of \"%s\"", c.serial, c.name.c_str(),
                inviter->name.c_str());
            // A refusal is reported to the inviter, not to the player who answered.
            return teamResult(*inviter, TeamResult::refused, c.playerId);
        }
        // Either player may have joined a team since the invitation was sent, and create does not
        // check this itself.
        if (m_teams.teamOf(inviter->playerId) || m_teams.teamOf(c.playerId))
            return teamResult(c, TeamResult::inTeam, m.inviterId);
        TeamBook::Team& t = m_teams.create(inviter->playerId, c.playerId);
        log("game: client %d: \"%s\" and \"%s\" make team %lld", c.serial, inviter->name.c_str(),
            c.name.c_str(), static_cast<long long>(t.id));
        sendTeam(t);
    });

    m_game.on<srv::inviteJoinTeam>([this, ready](srv::inviteJoinTeam& m) {
        Client& c = *m_current;
        if (!ready("team invitation")) return;
        TeamBook::Team* t = m_teams.teamOf(c.playerId);
        Client* to = playerById(m.playerId);
        // The team and leader test must come first, because the size test further down reads t. A
        // player without a team gets notLeader as well. With kMaxMembers at 5, a team of four can
        // still invite and a team of five gets full.
        const TeamResult r = !t || t->leader != c.playerId                ? TeamResult::notLeader
                             : !to || to == &c                            ? TeamResult::notOnLine
                             : m_teams.teamOf(to->playerId)               ? TeamResult::inTeam
                             : t->members.size() >= TeamBook::kMaxMembers ? TeamResult::full
                                                                          : TeamResult::done;
        log("game: client %d: \"%s\" invites %lld into the team: %d", c.serial, c.name.c_str(),
            static_cast<long long>(m.playerId), static_cast<int>(r));
        if (r == TeamResult::done) {
            m_teams.ask(TeamBook::Ask::join, c.playerId, to->playerId);
            send(*to, srv::beenInviteJoinTeam{c.playerId, c.name});
        }
        teamResult(c, r, m.playerId);
    });

    m_game.on<srv::ackInviteJointTeam>([this, ready, joined](srv::ackInviteJointTeam& m) {
        Client& c = *m_current;
        if (!ready("team answer")) return;
        Client* inviter = playerById(m.inviterId);
        TeamBook::Team* t = m_teams.teamOf(m.inviterId);
        // The invitation is void if the inviter no longer leads a team, even when it is still a
        // member. The inviter need not be on line, since the team outlasts its connection; that is
        // why the refusal below tests for null.
        if (!m_teams.answer(TeamBook::Ask::join, m.inviterId, c.playerId) || !t || t->leader != m.inviterId)
            return teamResult(c, TeamResult::noRequest, m.inviterId);
        if (!m.accept) {
            if (inviter) teamResult(*inviter, TeamResult::refused, c.playerId);
            return;
        }
        // Places are not reserved by invitations, so join checks again. If a team of four invites
        // two players, the first to accept makes five and the second gets full. The team is known
        // to exist here, so a failure means either that or a player already in a team.
        if (!m_teams.join(t->id, c.playerId))
            return teamResult(c, m_teams.teamOf(c.playerId) ? TeamResult::inTeam : TeamResult::full,
                              m.inviterId);
        joined(*t, c.playerId);
    });

    m_game.on<srv::applyJoinTeam>([this, ready](srv::applyJoinTeam& m) {
        Client& c = *m_current;
        if (!ready("team application")) return;
        // The target may be any member, not just the leader; the application is passed on to
        // whoever leads that member's team.
        TeamBook::Team* t = m_teams.teamOf(m.targetId);
        Client* leader = t ? playerById(t->leader) : nullptr;
        // Here notMember means the target has no team, and notOnLine that its leader is absent and
        // could not answer. Reaching done therefore guarantees that leader is not null below.
        const TeamResult r = m_teams.teamOf(c.playerId)                   ? TeamResult::inTeam
                             : !t                                         ? TeamResult::notMember
                             : !leader                                    ? TeamResult::notOnLine
                             : t->members.size() >= TeamBook::kMaxMembers ? TeamResult::full
                                                                          : TeamResult::done;
        log("game: client %d: \"%s\" applies to the team of %lld: %d", c.serial, c.name.c_str(),
            static_cast<long long>(m.targetId), static_cast<int>(r));
        if (r == TeamResult::done) {
            m_teams.ask(TeamBook::Ask::apply, c.playerId, leader->playerId);
            send(*leader, srv::queryApplyJoinTeam{c.playerId, c.name});
        }
        teamResult(c, r, m.targetId);
    });

    m_game.on<srv::ackQueryApplyJoinTeam>([this, ready, joined](srv::ackQueryApplyJoinTeam& m) {
        Client& c = *m_current;
        if (!ready("application answer")) return;
        TeamBook::Team* t = m_teams.teamOf(c.playerId);
        Client* applicant = playerById(m.applicantId);
        // The application was stored under the leader of that moment. If the lead has passed on
        // since, the old leader gets noRequest, and the new one has no entry under its own id, so
        // the player must apply again.
        if (!m_teams.answer(TeamBook::Ask::apply, m.applicantId, c.playerId) || !t || t->leader != c.playerId)
            return teamResult(c, TeamResult::noRequest, m.applicantId);
        if (!m.accept) {
            if (applicant) teamResult(*applicant, TeamResult::refused, c.playerId);
            return;
        }
        // The applicant may have found another team, or this one may have filled up, while the
        // application waited. The leader who accepted gets that result.
        if (!m_teams.join(t->id, m.applicantId))
            return teamResult(c, m_teams.teamOf(m.applicantId) ? TeamResult::inTeam : TeamResult::full,
                              m.applicantId);
        joined(*t, m.applicantId);
    });

    m_game.on<srv::teamQuitRequest>([this, ready, left](srv::teamQuitRequest&) {
        Client& c = *m_current;
        if (!ready("team quit")) return;
        if (!m_teams.teamOf(c.playerId)) return teamResult(c, TeamResult::notMember, c.playerId);
        log("game: client %d: \"%s\" quits the team", c.serial, c.name.c_str());
        left(c.playerId, false);
    });

    m_game.on<srv::teamKickOutPlayer>([this, ready, left](srv::teamKickOutPlayer& m) {
        Client& c = *m_current;
        if (!ready("team removal")) return;
        TeamBook::Team* t = m_teams.teamOf(c.playerId);
        if (!t || t->leader != c.playerId) return teamResult(c, TeamResult::notLeader, m.playerId);
        // Players of one team get the same pointer from teamOf, so comparing addresses compares
        // teams; a player without a team gives null and fails too. Leaders cannot remove
        // themselves this way and have to quit.
        if (m.playerId == c.playerId || m_teams.teamOf(m.playerId) != t)
            return teamResult(c, TeamResult::notMember, m.playerId);
        log("game: client %d: \"%s\" removes %lld from the team", c.serial, c.name.c_str(),
            static_cast<long long>(m.playerId));
        left(m.playerId, true);
    });

    m_game.on<srv::teamChangeLeaderRequest>([this, ready](srv::teamChangeLeaderRequest& m) {
        Client& c = *m_current;
        if (!ready("team leader change")) return;
        TeamBook::Team* t = m_teams.teamOf(c.playerId);
        if (!t || t->leader != c.playerId) return teamResult(c, TeamResult::notLeader, m.playerId);
        // setLeader accepts any member, including one who is off line, and leaves the joining
        // order alone. It returns false for an outsider, which becomes notMember.
        if (!m_teams.setLeader(t->id, m.playerId)) return teamResult(c, TeamResult::notMember, m.playerId);
        log("game: client %d: \"%s\" hands the lead to %lld", c.serial, c.name.c_str(),
            static_cast<long long>(m.playerId));
        // The former leader is told as well; no separate teamResult is sent on success.
        for (int64_t id : t->members)
            if (Client* o = playerById(id)) send(*o, srv::teamChangeLeader{m.playerId});
    });

    m_game.on<srv::teamQueryLeaderInfoRequest>([this, ready](srv::teamQueryLeaderInfoRequest&) {
        Client& c = *m_current;
        if (!ready("team list query")) return;
        // The teams whose leader stands on the asker's map.
        srv::teamQueryLeaderInfoOnMyMap out;
        // Going through the clients in the world leaves out teams whose leader is off line. Each
        // team has one leader, so it yields one entry, and the size sent counts its off-line
        // members too.
        for (Client* o : inWorld()) {
            TeamBook::Team* t = m_teams.teamOf(o->playerId);
            if (!t || t->leader != o->playerId || o->mapDataId != c.mapDataId) continue;
            out.leaders.push_back(srv::teamQueryLeaderInfo{o->playerId, o->name,
                                                           static_cast<int16_t>(o->level),
                                                           static_cast<int8_t>(t->members.size())});
        }
        send(c, out);
    });

    // The client answers invitations by its own settings; the server needs nothing of them.
    m_game.on<srv::beenInviteState>([](srv::beenInviteState&) {});
}

}  // namespace devserver
