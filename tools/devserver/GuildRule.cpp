// The development game server's guilds: founding (the founder is chairman; money or the token
// item pays), the guild list and its pages, applications that the officers (vice chairman and
// chairman) approve or refuse, the full information to members, ranks, removal and leaving,
// the notice, contributions, renaming, the recruiting shout (posted once to world chat when it
// is switched on or its text changes) and dissolving. Every member on line sees each change.

#include <algorithm>
#include <ctime>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// The order of authority of the ranks (the rank numbers are not in it).
int power(int rank) {
    // Authority differs from the numbering: yuzuo is number 4 but ranks at 2, under vice, which is
    // number 2 and ranks at 3. An unknown number gives -1, which the rank change uses to refuse
    // it.
    switch (static_cast<GuildRank>(rank)) {
        case GuildRank::member:
            return 0;
        case GuildRank::elder:
            return 1;
        case GuildRank::yuzuo:
            return 2;
        case GuildRank::vice:
            return 3;
        case GuildRank::chairman:
            return 4;
    }
    return -1;
}

// A null member counts as no officer, so the result of GuildRecord::member() can be passed in
// unchecked.
bool officer(const GuildMember* m) {
    return m && power(m->rank) >= power(static_cast<int>(GuildRank::vice));
}

}  // namespace

// The list is a snapshot in join order. It does not follow later changes of the membership, which
// the leaving code makes use of.
std::vector<DevServer::Client*> DevServer::guildOnLine(const GuildRecord& g) {
    std::vector<Client*> out;
    for (const GuildMember& m : g.members)
        if (Client* o = playerById(m.player)) out.push_back(o);
    return out;
}

// Builds the whole information page anew for the guild the client is in at this moment; a client
// without a guild gets nothing.
void DevServer::sendGuildInfo(Client& c) {
    GuildRecord* g = m_guilds.guildOf(c.playerId);
    if (!g) return;
    srv::GS2U_GuildFullInfo info;
    srv::GS2U_GuildBaseData& b = info.baseData;
    b.guildId = g->id;
    b.leaderId = g->leader;
    b.level = static_cast<int8_t>(g->level);
    b.exp = g->exp;
    b.memberCount = static_cast<int32_t>(g->members.size());
    // Name and camp of the chairman come from the stored character and keep their defaults when
    // none is found.
    if (const auto leader = m_store.character(g->leader)) {
        b.leaderName = leader->name;
        b.camp = static_cast<int8_t>(leader->camp);
    }
    b.guildName = g->name;
    b.notice = g->notice;
    b.shoutOn = g->shoutOn ? 1 : 0;
    b.shoutText = g->shoutText;
    for (const GuildMember& m : g->members) {
        const auto ch = m_store.character(m.player);
        if (!ch) continue;
        const Client* on = playerById(m.player);
        // A player on line has its current level in the Client; for the others the stored level is
        // used. Members without a stored character are left out of the list, though memberCount
        // still includes them.
        const int level = on ? on->level : ch->level;
        info.members.push_back(srv::GS2U_GuildMemberData{
            m.player, ch->name, static_cast<int16_t>(level), static_cast<int8_t>(m.rank),
            static_cast<int8_t>(ch->camp), m.contribution, static_cast<int8_t>(on ? 1 : 0),
            fightPointsOf(m.player, level)});
    }
    for (int64_t id : g->applicants)
        if (const auto ch = m_store.character(id)) {
            const Client* on = playerById(id);
            const int level = on ? on->level : ch->level;
            info.applicants.push_back(srv::GS2U_GuildApplicantData{id, ch->name, static_cast<int16_t>(level),
                                                                   static_cast<int8_t>(ch->camp),
                                                                   fightPointsOf(id, level)});
        }
    send(c, info);
}

// Passing null for except leaves nobody out. Each receiver gets a page built separately, so the
// cost grows with members on line times members listed.
void DevServer::resendGuildInfo(GuildRecord& g, const Client* except) {
    for (Client* o : guildOnLine(g))
        if (o != except) sendGuildInfo(*o);
}

// The common last step of automatic approval, an officer's approval and an accepted invitation.
// officerClient gets the completion message and may be the joining player itself. The player can
// also be off line, in which case only the others are told.
void DevServer::addGuildMember(Client& officerClient, GuildRecord& g, int64_t player) {
    const auto ch = m_store.character(player);
    // The character is looked up first, so a player without one is never added. addMember() makes
    // the final decision on membership and the limit of 50, which may have changed since the
    // application or invitation.
    if (!ch || !m_guilds.addMember(g, player)) {
        // Joined another guild meanwhile, or the guild is full: the application goes.
        m_guilds.removeApplicant(g, player);
        log("game: \"%s\" cannot join guild \"%s\"", ch ? ch->name.c_str() : "?", g.name.c_str());
        return send(officerClient, srv::GS2U_AllowOpComplete{player});
    }
    Client* joined = playerById(player);
    const int level = joined ? joined->level : ch->level;
    // The rank and contribution sent as 0 match the values addMember() gives a new member.
    const srv::GS2U_GuildMemberAdd add{srv::GS2U_GuildMemberData{
        player, ch->name, static_cast<int16_t>(level), 0, static_cast<int8_t>(ch->camp), 0,
        static_cast<int8_t>(joined ? 1 : 0), fightPointsOf(player, level)}};
    for (Client* o : guildOnLine(g))
        if (o != joined) send(*o, add);
    send(officerClient, srv::GS2U_AllowOpComplete{player});
    if (joined) send(*joined, srv::GS2U_JoinGuildSuccess{g.id, g.name});
    // The member count of the information page comes only with the full information; the one
    // who joined asks for it after the success.
    resendGuildInfo(g, joined);
    log("game: \"%s\" joins guild \"%s\" (%zu members)", ch->name.c_str(), g.name.c_str(), g.members.size());
}

// Registers the handlers for the guild messages. They run for m_current, the client whose request
// is being handled, and set m_refused when they turn it down. The shared helper lambdas are
// captured by value, since the handlers outlive this function and references to its locals would
// dangle.
void DevServer::setUpGuild() {
    // attach() empties the maps before loading, so it has to come before anything that adds
    // guilds.
    m_guilds.attach(m_store.handle());
    makeStandingPresets();
    auto ready = [this](const char* what) {
        // A playerId of 0 means that the client has not entered the world, so there is no player
        // to act for.
        if (m_current->playerId) return true;
        m_refused = true;
        log("game: client %d: %s outside the world ignored", m_current->serial, what);
        return false;
    };
    // Builds one entry of the guild lists. A guild with leader 0 is matched by name to its preset,
    // whose member number is added to the real one: 2 joined members and a preset of 30 show as
    // 32.
    auto shortInfo = [this](const GuildRecord& g) {
        srv::GS2U_GuildAllShortInfo s;
        s.guildId = g.id;
        s.leaderId = g.leader;
        if (const auto leader = m_store.character(g.leader)) {
            s.leaderName = leader->name;
            s.camp = static_cast<int8_t>(leader->camp);
        }
        s.level = static_cast<int8_t>(g.level);
        s.memberCount = static_cast<int16_t>(g.members.size());
        // A kept guild's absent chairman and members, as the list would show them.
        if (!g.leader)
            for (const PresetGuild& p : m_world.presetGuilds)
                if (p.name == g.name) {
                    s.leaderName = p.leader;
                    s.memberCount = static_cast<int16_t>(s.memberCount + p.members);
                }
        s.guildName = g.name;
        s.autoAccept = g.autoAccept ? 1 : 0;
        // The approval level may be set up to 200, but the field is a signed byte. 200 is
        // therefore sent as 127, where a plain cast would give -56.
        s.minJoinLevel = static_cast<int8_t>(std::min(g.autoLevel, 127));
        s.exp = g.exp;
        return s;
    };
    // The caller's guild and its member record; null (with a log line) for a guildless caller.
    auto mine = [this](const char* what, GuildMember** me) -> GuildRecord* {
        Client& c = *m_current;
        // The member pointer handed out leads into the guild's members vector. Handlers must
        // finish with it before they add or remove a member.
        GuildRecord* g = m_guilds.guildOf(c.playerId);
        *me = g ? g->member(c.playerId) : nullptr;
        if (!g) {
            m_refused = true;
            log("game: client %d: \"%s\" %s without a guild ignored", c.serial, c.name.c_str(), what);
        }
        return g;
    };

    m_game.on<srv::U2GS_RequestCreateGuild>([this, ready](srv::U2GS_RequestCreateGuild& m) {
        Client& c = *m_current;
        if (!ready("guild creation")) return;
        // The name is judged first, but membership and level outrank it in the answer: a level 10
        // player with a bad name is told lowLevel. The remaining tests need r to be created still,
        // so a bad name passes through them unchanged.
        GuildCreateResult r = checkGuildName(m.guildName);
        // Type 1 pays with the token item; any other value pays with money.
        const bool token = m.createType == 1;
        if (m_guilds.guildOf(c.playerId))
            r = GuildCreateResult::inGuild;
        else if (c.level < GuildBook::kCreateLevel)
            r = GuildCreateResult::lowLevel;
        else if (r == GuildCreateResult::created && m_guilds.named(m.guildName))
            r = GuildCreateResult::nameTaken;
        else if (r == GuildCreateResult::created && token &&
                 m_items.count(c.playerId, GuildBook::kCreateToken) < 1)
            r = GuildCreateResult::noToken;
        else if (r == GuildCreateResult::created && !token &&
                 m_items.of(c.playerId).money < GuildBook::kCreateMoney)
            r = GuildCreateResult::moneyShort;
        srv::GS2U_CreateGuildResult out;
        out.result = static_cast<int32_t>(r);
        // Payment is taken only once all tests have passed, so a refusal costs nothing. A player
        // with exactly 20000 money may found a guild and is left with 0.
        if (r == GuildCreateResult::created) {
            if (token) {
                sendBagChanges(c, m_items.take(c.playerId, GuildBook::kCreateToken, 1));
            } else {
                m_items.setMoney(c.playerId, m_items.of(c.playerId).money - GuildBook::kCreateMoney);
                sendMoney(c);
            }
            out.guildId = m_guilds.create(m.guildName, c.playerId).id;
        }
        log("game: client %d: \"%s\" creates guild \"%s\" (%lld): %d", c.serial, c.name.c_str(),
            logText(m.guildName).c_str(), static_cast<long long>(out.guildId), out.result);
        m_refused = r != GuildCreateResult::created;
        send(c, out);
    });

    // The players' guilds in the order they were made, then the ones the server keeps.
    auto listed = [this] {
        std::vector<GuildRecord*> all = m_guilds.all();
        // The partition must be stable to keep the id order inside both groups: player guild A,
        // kept guild B, player guild C become A, C, B.
        std::stable_partition(all.begin(), all.end(), [](const GuildRecord* g) { return g->leader != 0; });
        return all;
    };

    m_game.on<srv::U2GS_QueryGuildList>([this, ready, shortInfo, listed](srv::U2GS_QueryGuildList&) {
        if (!ready("guild list")) return;
        srv::GS2U_GuildAllShortInfoList out;
        for (const GuildRecord* g : listed()) out.guilds.push_back(shortInfo(*g));
        send(*m_current, out);
    });

    m_game.on<srv::U2GS_RequestGuildList>([this, ready, shortInfo, listed](srv::U2GS_RequestGuildList& m) {
        Client& c = *m_current;
        if (!ready("guild list page")) return;
        // Pages are cut from the same order as the full list. It is rebuilt for each request, so a
        // guild founded or dissolved in between can shift entries to another page.
        const std::vector<GuildRecord*> all = listed();
        srv::GS2U_GuildInfoList out;
        out.page = m.page;
        // Page 2 starts at index 20, so with 25 guilds it holds five, and page 3 is empty. The
        // clamp keeps a negative page from turning into a huge size_t, and the loop condition then
        // returns no entries for it.
        const size_t first =
            static_cast<size_t>(std::max(0, static_cast<int>(m.page))) * GuildBook::kPageSize;
        for (size_t i = first; m.page >= 0 && i < all.size() && i < first + GuildBook::kPageSize; ++i)
            out.guilds.push_back(shortInfo(*all[i]));
        log("game: client %d: \"%s\" lists guild page %d: %zu guild(s)", c.serial, c.name.c_str(), m.page,
            out.guilds.size());
        send(c, out);
    });

    m_game.on<srv::U2GS_QueryGuildShortInfoEx>([this, ready](srv::U2GS_QueryGuildShortInfoEx& m) {
        if (!ready("guild names")) return;
        srv::GS2U_GuildShortInfoExList out;
        for (int64_t id : m.guildIds) {
            const GuildRecord* g = m_guilds.guild(id);
            // Unknown ids are passed over, so the answer can be shorter than the request; each
            // entry carries its id for matching.
            if (!g) continue;
            srv::GS2U_GuildShortInfoEx e;
            e.guildId = id;
            e.guildName = g->name;
            if (const auto leader = m_store.character(g->leader)) {
                e.leaderName = leader->name;
                e.camp = static_cast<int8_t>(leader->camp);
            }
            out.guilds.push_back(std::move(e));
        }
        send(*m_current, out);
    });

    m_game.on<srv::U2GS_GetMyGuildInfo>([this, ready, mine](srv::U2GS_GetMyGuildInfo&) {
        GuildMember* me = nullptr;
        // mine() runs only after ready() has succeeded, so a client outside the world gets one log
        // line and not a second one about lacking a guild. The other handlers chain the two in the
        // same order.
        if (ready("guild information") && mine("asks for its guild", &me)) sendGuildInfo(*m_current);
    });

    m_game.on<srv::U2GS_GetMyGuildApplicantShortInfo>(
        [this, ready, mine](srv::U2GS_GetMyGuildApplicantShortInfo&) {
            GuildMember* me = nullptr;
            GuildRecord* g = ready("applicant list") ? mine("asks for applicants", &me) : nullptr;
            if (!g) return;
            srv::GS2U_GuildApplicantShortList out;
            for (int64_t id : g->applicants)
                if (const auto ch = m_store.character(id))
                    out.applicants.push_back(
                        srv::GS2U_GuildApplicantShortData{id, static_cast<int16_t>(ch->level), 0});
            send(*m_current, out);
            // The approval settings of the applicant dialog.
            srv::GS2U_GuildApproveInfo approve;
            approve.approveSwitch = g->autoAccept ? 1 : 0;
            // Condition type 1 carries the minimum level, the same number that the handler for
            // changing the settings reads back.
            approve.conditionList.push_back(srv::guildApproveInfo{1, g->autoLevel});
            send(*m_current, approve);
        });

    m_game.on<srv::U2GS_RequestJoinGuld>([this, ready](srv::U2GS_RequestJoinGuld& m) {
        Client& c = *m_current;
        if (!ready("guild application")) return;
        GuildRecord* g = m_guilds.guild(m.guildId);
        // apply() needs a known guild and changes its list, so it comes last in the chain.
        const bool done = g && !m_guilds.guildOf(c.playerId) && m_guilds.apply(*g, c.playerId);
        log("game: client %d: \"%s\" applies to guild %lld: %s", c.serial, c.name.c_str(),
            static_cast<long long>(m.guildId), done ? "waiting" : "refused");
        m_refused = !done;
        if (!done) return;
        // The application is already on the list here; joining withdraws it, and a full guild
        // makes addGuildMember() remove it. With autoLevel 20, a level 20 player joins at once and
        // a level 19 player waits.
        if (g->autoAccept && c.level >= g->autoLevel) return addGuildMember(c, *g, c.playerId);
        // The officers on line see the new applicant in their list.
        for (Client* o : guildOnLine(*g))
            if (officer(g->member(o->playerId))) sendGuildInfo(*o);
    });

    // Shared by the single approval, the single refusal and the answer to all applicants, so the
    // rights are tested in one place.
    auto answerApplicant = [this, ready, mine](int64_t player, bool allow) {
        Client& c = *m_current;
        GuildMember* me = nullptr;
        GuildRecord* g = ready("applicant answer") ? mine("answers an applicant", &me) : nullptr;
        if (!g) return;
        // The player must be on the applicant list, otherwise an officer could pull in somebody
        // who never asked to join.
        if (!officer(me) || !g->applied(player)) {
            m_refused = true;
            return log("game: client %d: \"%s\" cannot answer applicant %lld", c.serial, c.name.c_str(),
                       static_cast<long long>(player));
        }
        log("game: client %d: \"%s\" %s applicant %lld", c.serial, c.name.c_str(),
            allow ? "approves" : "refuses", static_cast<long long>(player));
        // An approval is confirmed inside addGuildMember(), a refusal by the message below. Either
        // way the asking officer gets GS2U_AllowOpComplete for the player.
        if (allow) return addGuildMember(c, *g, player);
        m_guilds.removeApplicant(*g, player);
        send(c, srv::GS2U_AllowOpComplete{player});
    };
    m_game.on<srv::U2GS_RequestGuildApplicantAllow>(
        [answerApplicant](srv::U2GS_RequestGuildApplicantAllow& m) { answerApplicant(m.playerId, true); });
    m_game.on<srv::U2GS_RequestGuildApplicantRefuse>(
        [answerApplicant](srv::U2GS_RequestGuildApplicantRefuse& m) { answerApplicant(m.playerId, false); });
    m_game.on<srv::U2GS_RequestGuildApplicantOPAll>(
        [this, answerApplicant](srv::U2GS_RequestGuildApplicantOPAll& m) {
            GuildRecord* g = m_current->playerId ? m_guilds.guildOf(m_current->playerId) : nullptr;
            // A copy is walked because each answer takes entries out of the guild's own list,
            // which would invalidate the loop.
            const std::vector<int64_t> applicants = g ? g->applicants : std::vector<int64_t>{};
            // Operation 0 approves and any other value refuses. With 48 members and four
            // applicants who can join, the first two are taken in; the other two meet the limit of
            // 50 and are dropped from the list.
            for (int64_t id : applicants) answerApplicant(id, m.operation == 0);
        });

    // An officer invites a guildless player (kind 0); a guildless player applies to a guild,
    // named or the one of a player (kind 1). Applying to a guild that invited the player, as
    // the client does to accept an invitation, joins at once.
    m_game.on<srv::U2GS_GuildInviteAndApply>([this, ready](srv::U2GS_GuildInviteAndApply& m) {
        Client& c = *m_current;
        if (!ready("guild invitation")) return;
        srv::GS2U_GuildInviteAndApplyResult out;
        out.kind = m.kind;
        if (m.kind == 0) {
            GuildRecord* g = m_guilds.guildOf(c.playerId);
            Client* to = playerById(m.playerId);
            // The order of the tests matters: a missing guild ends the chain at once, and the
            // target is known to be on line before its playerId is read. Inviting oneself is
            // answered with notOnLine.
            const GuildInviteResult r = !g || !officer(g->member(c.playerId)) ? GuildInviteResult::notOfficer
                                        : !to || to == &c                     ? GuildInviteResult::notOnLine
                                        : m_guilds.guildOf(to->playerId)      ? GuildInviteResult::inGuild
                                                                              : GuildInviteResult::sent;
            log("game: client %d: \"%s\" invites %lld into its guild: %d", c.serial, c.name.c_str(),
                static_cast<long long>(m.playerId), static_cast<int>(r));
            m_refused = r != GuildInviteResult::sent;
            if (r == GuildInviteResult::sent) {
                // Invitations are a set of guild and player pairs, so inviting the same player
                // twice leaves one entry. The guild needs this entry to recognise the later
                // acceptance.
                m_guilds.invite(g->id, to->playerId);
                send(*to, srv::GS2U_GuildInviteAndApplyTip{0, c.playerId, g->id, c.name, g->name});
            }
            out.result = static_cast<int8_t>(r);
            return send(c, out);
        }
        // A positive guildId decides; otherwise the guild of the named player is meant.
        GuildRecord* g = m.guildId > 0 ? m_guilds.guild(m.guildId) : m_guilds.guildOf(m.playerId);
        GuildInviteResult r = !g                             ? GuildInviteResult::noGuild
                              : m_guilds.guildOf(c.playerId) ? GuildInviteResult::inGuild
                              : g->applied(c.playerId)       ? GuildInviteResult::applied
                                                             : GuildInviteResult::sent;
        // The invitation is taken only when nothing else refuses the request, so a refused attempt
        // does not use it up.
        const bool invited = r == GuildInviteResult::sent && m_guilds.takeInvitation(g->id, c.playerId);
        // apply() can fail here for one reason only, the limit of 100 applicants, because a
        // waiting application and an existing membership were ruled out above. That is why failure
        // is reported as full.
        if (r == GuildInviteResult::sent && !invited && !m_guilds.apply(*g, c.playerId))
            r = GuildInviteResult::full;
        log("game: client %d: \"%s\" %s guild %lld: %d", c.serial, c.name.c_str(),
            invited ? "accepts the invitation of" : "applies to", static_cast<long long>(g ? g->id : 0),
            static_cast<int>(r));
        m_refused = r != GuildInviteResult::sent;
        out.result = static_cast<int8_t>(r);
        // The result goes out before the join itself, so the player hears of the accepted request
        // first and then receives the messages of addGuildMember().
        send(c, out);
        if (r != GuildInviteResult::sent) return;
        if (invited) {
            // The inviting officer may have gone; the new member is told in any case.
            Client* inviter = playerById(m.playerId);
            return addGuildMember(inviter ? *inviter : c, *g, c.playerId);
        }
        for (Client* o : guildOnLine(*g)) {
            if (!officer(g->member(o->playerId))) continue;
            send(*o, srv::GS2U_GuildInviteAndApplyTip{1, c.playerId, g->id, c.name, g->name});
            sendGuildInfo(*o);
        }
    });

    m_game.on<srv::U2GS_GuildInviteResult>([this, ready](srv::U2GS_GuildInviteResult& m) {
        Client& c = *m_current;
        if (!ready("guild invitation answer")) return;
        GuildRecord* g = m_guilds.guild(m.guildId);
        // Taking the invitation removes it whether the answer is yes or no, so a second answer
        // finds none waiting. Without an entry nobody gets in, whatever guild id the message
        // names.
        const bool invited = g && m_guilds.takeInvitation(g->id, c.playerId);
        log("game: client %d: \"%s\" answers the invitation of guild %lld: %s", c.serial, c.name.c_str(),
            static_cast<long long>(m.guildId),
            !invited   ? "none waiting"
            : m.answer ? "yes"
                       : "no");
        m_refused = !invited;
        if (!invited || !m.answer) return;
        Client* inviter = playerById(m.playerId);
        // The player may have joined another guild since the invitation; addGuildMember() finds
        // that out and leaves the membership unchanged.
        addGuildMember(inviter ? *inviter : c, *g, c.playerId);
    });

    m_game.on<srv::U2GS_RequestChangeGuildApproveInfo>([this, ready,
                                                        mine](srv::U2GS_RequestChangeGuildApproveInfo& m) {
        Client& c = *m_current;
        GuildMember* me = nullptr;
        GuildRecord* g = ready("approval settings") ? mine("sets the approval", &me) : nullptr;
        // The result codes are -2 without a usable guild, -1 for a refusal and 0 when the settings
        // are stored.
        if (!g) return send(c, srv::GS2U_ResponseChangeGuildApproveInfo{-2});
        // Starting from the kept level lets a request without condition type 1 change the switch
        // alone. If the type occurs more than once, the last value counts.
        int level = g->autoLevel;
        for (const srv::guildApproveInfo& k : m.conditionList)
            if (k.conditionType == 1) level = k.value;
        const bool ok = officer(me) && level >= 1 && level <= 200;
        log("game: client %d: \"%s\" sets the approval of guild \"%s\" %s from level %d: %s", c.serial,
            c.name.c_str(), g->name.c_str(), m.approveSwitch ? "on" : "off", level, ok ? "done" : "refused");
        m_refused = !ok;
        if (!ok) return send(c, srv::GS2U_ResponseChangeGuildApproveInfo{-1});
        g->autoAccept = m.approveSwitch != 0;
        g->autoLevel = level;
        m_guilds.save(*g);
        send(c, srv::GS2U_ResponseChangeGuildApproveInfo{0});
    });

    // The salary: once a day (UTC) a member draws money by the guild's level and one item.
    auto salaryDay = [] { return static_cast<int64_t>(std::time(nullptr)) / 86400; };
    // salaryDay() numbers the days by whole division, so second 172799 falls in day 1 and second
    // 172800 in day 2. The flag is 1 while today's salary can still be drawn, and a level 3 guild
    // shows 300 money.
    auto salaryInfo = [this, salaryDay](const GuildRecord& g, const GuildMember& me) {
        srv::GS2U_ResponseGuildCashInfo out;
        // find() is used so that merely asking does not add an entry for the player.
        auto it = m_guilds.salaryDays().find(me.player);
        out.flag = it != m_guilds.salaryDays().end() && it->second == salaryDay() ? 0 : 1;
        out.wageNumber1 = g.level;
        out.wageNumber2 = g.level * GuildBook::kSalaryPerLevel;
        out.wageItemId = GuildBook::kSalaryItem;
        out.wageNumber3 = me.contribution;
        return out;
    };
    m_game.on<srv::U2GS_RequestGuildCashInfo>(
        [this, ready, mine, salaryInfo](srv::U2GS_RequestGuildCashInfo&) {
            GuildMember* me = nullptr;
            GuildRecord* g = ready("salary information") ? mine("asks for its salary", &me) : nullptr;
            if (g && me) send(*m_current, salaryInfo(*g, *me));
        });
    m_game.on<srv::U2GS_RequestGetGuildCash>([this, ready, mine, salaryDay](srv::U2GS_RequestGetGuildCash&) {
        Client& c = *m_current;
        GuildMember* me = nullptr;
        GuildRecord* g = ready("salary") ? mine("draws its salary", &me) : nullptr;
        if (!g || !me) return send(c, srv::GS2U_ResponseGetGuildCash{-2});
        // A player without an entry gets 0 here, which differs from today's number, so the first
        // draw succeeds. The entry belongs to the player and not to the guild, so changing guilds
        // does not give a second salary on the same day.
        int64_t& day = m_guilds.salaryDays()[c.playerId];
        const bool ok = day != salaryDay();
        log("game: client %d: \"%s\" draws the salary of guild \"%s\": %s", c.serial, c.name.c_str(),
            g->name.c_str(), ok ? "done" : "drawn today already");
        m_refused = !ok;
        if (!ok) return send(c, srv::GS2U_ResponseGetGuildCash{-1});
        day = salaryDay();
        m_items.setMoney(c.playerId, m_items.of(c.playerId).money + g->level * GuildBook::kSalaryPerLevel);
        sendMoney(c);
        sendBagChanges(c, m_items.add(c.playerId, GuildBook::kSalaryItem, 1));
        send(c, srv::GS2U_ResponseGetGuildCash{0});
    });

    m_game.on<srv::U2GS_RequestChangeGuildAffiche>([this, ready,
                                                    mine](srv::U2GS_RequestChangeGuildAffiche& m) {
        Client& c = *m_current;
        GuildMember* me = nullptr;
        GuildRecord* g = ready("guild notice") ? mine("changes the notice", &me) : nullptr;
        if (!g) return;
        // The limit of 256 counts bytes: 85 characters of three bytes take 255 and fit, 86 do not.
        const bool ok = officer(me) && m.notice.size() <= GuildBook::kMaxNotice && !hasControlBytes(m.notice);
        log("game: client %d: \"%s\" changes the notice of guild \"%s\": %s", c.serial, c.name.c_str(),
            g->name.c_str(), ok ? logText(m.notice).c_str() : "refused");
        m_refused = !ok;
        // A refused change shows the kept notice again.
        if (!ok) return send(c, srv::GS2U_GuildAfficheChanged{g->notice});
        g->notice = m.notice;
        m_guilds.save(*g);
        // The sender is among the receivers, and this message is also its confirmation.
        for (Client* o : guildOnLine(*g)) send(*o, srv::GS2U_GuildAfficheChanged{g->notice});
    });

    m_game.on<srv::U2GS_RequestGuildContribute>([this, ready, mine](srv::U2GS_RequestGuildContribute& m) {
        Client& c = *m_current;
        GuildMember* me = nullptr;
        GuildRecord* g = ready("guild contribution") ? mine("contributes", &me) : nullptr;
        if (!g || !me) return;
        // Gold costs nothing here (the server keeps no gold); stones leave the bag.
        constexpr int kMaxGold = 1000000;
        // Both amounts must be zero or more and at least one above zero. Stones are limited by
        // what the bag holds, gold by the constant above.
        const bool ok = m.gold >= 0 && m.stone >= 0 && m.gold <= kMaxGold && (m.gold > 0 || m.stone > 0) &&
                        m_items.count(c.playerId, GuildBook::kStoneItem) >= m.stone;
        log("game: client %d: \"%s\" gives guild \"%s\" gold %d and %d stone(s): %s", c.serial,
            c.name.c_str(), g->name.c_str(), m.gold, m.stone, ok ? "done" : "refused");
        m_refused = !ok;
        if (!ok) return;
        if (m.stone > 0) sendBagChanges(c, m_items.take(c.playerId, GuildBook::kStoneItem, m.stone));
        // 500 gold and 60 stones give 500 + 600 = 1100 points, added alike to the member's
        // contribution and the guild's experience.
        const int gained = m.gold + m.stone * GuildBook::kStonePoints;
        me->contribution += gained;
        g->exp += gained;
        // The level is derived from the total experience: 999 is level 1, 1000 is level 2, and
        // from 9000 on it stays at 10 while the experience keeps growing.
        g->level = std::min(10, 1 + g->exp / GuildBook::kExpPerLevel);
        // The two calls store different parts: the member row holds the contribution, the guild
        // row the experience and level.
        m_guilds.saveMember(*g, *me);
        m_guilds.save(*g);
        for (Client* o : guildOnLine(*g)) {
            // The points gained are sent to the contributor alone; the others get 0 there, along
            // with the new total.
            send(*o,
                 srv::GS2U_GuildMemberContributeChanged{c.playerId, me->contribution, o == &c ? gained : 0});
            send(*o, srv::GS2U_GuildLevelEXPChanged{static_cast<int16_t>(g->level), g->exp});
        }
    });

    m_game.on<srv::U2GS_RequestGuildMemberRankChange>([this, ready,
                                                       mine](srv::U2GS_RequestGuildMemberRankChange& m) {
        Client& c = *m_current;
        GuildMember* me = nullptr;
        GuildRecord* g = ready("rank change") ? mine("appoints", &me) : nullptr;
        if (!g || !me) return;
        GuildMember* target = g->member(m.playerId);
        const int rank = m.rank;
        const bool chairman = me->rank == static_cast<int>(GuildRank::chairman);
        // Own rank changes are excluded, so a chairman can give up the chair only by naming a
        // successor. The power test turns away rank numbers that are not in the enum.
        bool ok = target && target != me && power(rank) >= 0;
        // A vice chairman gives and takes only the ranks below its own.
        if (ok && !chairman)
            ok = officer(me) && power(target->rank) < power(me->rank) && power(rank) < power(me->rank);
        // The limits apply only when the rank really changes, so giving a vice chairman the same
        // rank again passes even with both places taken. Here and for the elders, the count is
        // taken before the new rank is set.
        if (ok && target->rank != rank && rank == static_cast<int>(GuildRank::vice))
            ok = GuildBook::count(*g, GuildRank::vice) < GuildBook::kMaxVice;
        if (ok && target->rank != rank && rank == static_cast<int>(GuildRank::elder))
            ok = GuildBook::count(*g, GuildRank::elder) < GuildBook::kMaxElder;
        log("game: client %d: \"%s\" gives %lld rank %d in guild \"%s\": %s", c.serial, c.name.c_str(),
            static_cast<long long>(m.playerId), rank, g->name.c_str(), ok ? "done" : "refused");
        m_refused = !ok;
        if (!ok) {
            // The asker's list shows the kept rank again.
            if (target)
                send(c, srv::GS2U_GuildMemberRankChanged{target->player, static_cast<int8_t>(target->rank)});
            return;
        }
        std::vector<GuildMember*> changed{target};
        target->rank = rank;
        // Only a chairman gets this far with this rank, since a vice chairman may not give ranks
        // at or above its own. The old chairman's rank and the leader field change along with the
        // target's rank, so the guild keeps one chairman and both records agree.
        if (rank == static_cast<int>(GuildRank::chairman)) {
            // The chair is handed over: the old chairman becomes an ordinary member.
            me->rank = static_cast<int>(GuildRank::member);
            g->leader = target->player;
            m_guilds.save(*g);
            changed.push_back(me);
        }
        // After a handover this runs twice, for the new chairman and then the old one, so both
        // rows are stored and clients see both changes.
        for (GuildMember* gm : changed) {
            m_guilds.saveMember(*g, *gm);
            for (Client* o : guildOnLine(*g))
                send(*o, srv::GS2U_GuildMemberRankChanged{gm->player, static_cast<int8_t>(gm->rank)});
        }
    });

    // Someone leaves: every member on line (and the one who leaves) hears it.
    auto leaves = [this](GuildRecord& g, int64_t player, int kind) {
        // The receivers are collected before the removal, because afterwards the leaving player
        // would no longer be among them. The full information then goes to the remaining members
        // only. Kind 0 stands for quitting and 1 for being removed.
        std::vector<Client*> told = guildOnLine(g);
        m_guilds.removeMember(g, player);
        for (Client* o : told) send(*o, srv::GS2U_GuildMemberQuit{player, static_cast<int8_t>(kind)});
        resendGuildInfo(g, nullptr);
    };

    m_game.on<srv::U2GS_RequestGuildKickOutMember>(
        [this, ready, mine, leaves](srv::U2GS_RequestGuildKickOutMember& m) {
            Client& c = *m_current;
            GuildMember* me = nullptr;
            GuildRecord* g = ready("guild removal") ? mine("removes a member", &me) : nullptr;
            if (!g) return;
            const GuildMember* target = g->member(m.playerId);
            // The target must have less power than the asker: a vice chairman can remove an elder
            // but not another vice chairman, and nobody removes the chairman. The null tests come
            // before the ranks are read.
            const bool ok = officer(me) && target && target != me && power(target->rank) < power(me->rank);
            log("game: client %d: \"%s\" removes %lld from guild \"%s\": %s", c.serial, c.name.c_str(),
                static_cast<long long>(m.playerId), g->name.c_str(), ok ? "done" : "refused");
            m_refused = !ok;
            if (ok) leaves(*g, m.playerId, 1);
        });

    m_game.on<srv::U2GS_RequestGuildQuit>([this, ready, mine, leaves](srv::U2GS_RequestGuildQuit&) {
        Client& c = *m_current;
        GuildMember* me = nullptr;
        GuildRecord* g = ready("guild quit") ? mine("quits", &me) : nullptr;
        if (!g || !me) return;
        // The chairman hands the chair over first, unless nobody else is left.
        if (me->rank == static_cast<int>(GuildRank::chairman) && g->members.size() > 1) {
            m_refused = true;
            return log("game: client %d: \"%s\" cannot quit guild \"%s\" as its chairman", c.serial,
                       c.name.c_str(), g->name.c_str());
        }
        log("game: client %d: \"%s\" quits guild \"%s\"", c.serial, c.name.c_str(), g->name.c_str());
        const int64_t id = g->id;
        leaves(*g, c.playerId, 0);
        // leaves() takes out the member but not the guild, so g can still be read here. An empty
        // guild is dissolved whatever rank its last member had, and its waiting applications go
        // with it.
        if (g->members.empty()) m_guilds.dissolve(id);
    });

    m_game.on<srv::U2GS_RequestDissolveGuild>([this, ready, mine](srv::U2GS_RequestDissolveGuild& m) {
        Client& c = *m_current;
        GuildMember* me = nullptr;
        GuildRecord* g = ready("guild dissolving") ? mine("dissolves", &me) : nullptr;
        if (!g) return;
        // The request must name the asker's own guild, so a message with an outdated or different
        // id does not dissolve the present one.
        const bool ok = g->id == m.guildId && me && me->rank == static_cast<int>(GuildRank::chairman);
        log("game: client %d: \"%s\" dissolves guild \"%s\": %s", c.serial, c.name.c_str(), g->name.c_str(),
            ok ? "done" : "refused");
        m_refused = !ok;
        if (!ok) return send(c, srv::GS2U_DissolveGuildResult{-1});
        // The members are told first, since the list of receivers comes from the record that
        // dissolve() destroys; g must not be used after that call. They receive the same kind 1 as
        // a removed member.
        for (Client* o : guildOnLine(*g))
            if (o != &c) send(*o, srv::GS2U_GuildMemberQuit{o->playerId, 1});
        m_guilds.dissolve(g->id);
        send(c, srv::GS2U_DissolveGuildResult{0});
    });

    m_game.on<srv::U2GS_RequestChangeGuildName>([this, ready, mine](srv::U2GS_RequestChangeGuildName& m) {
        Client& c = *m_current;
        GuildMember* me = nullptr;
        GuildRecord* g = ready("guild rename") ? mine("renames", &me) : nullptr;
        if (!g) return;
        // The tests run from right to name to availability, and the first failure is the answer.
        // The asker's own guild also counts for named(), so renaming to the present name gives
        // nameTaken.
        GuildRenameResult r = GuildRenameResult::renamed;
        if (!me || me->rank != static_cast<int>(GuildRank::chairman))
            r = GuildRenameResult::notChairman;
        else if (checkGuildName(m.newName) != GuildCreateResult::created)
            r = GuildRenameResult::badName;
        else if (m_guilds.named(m.newName))
            r = GuildRenameResult::nameTaken;
        log("game: client %d: \"%s\" renames guild \"%s\" to \"%s\": %d", c.serial, c.name.c_str(),
            g->name.c_str(), logText(m.newName).c_str(), static_cast<int>(r));
        m_refused = r != GuildRenameResult::renamed;
        // The asker gets the result first and then, as a member on line, the same name change
        // message as the others.
        send(c, srv::GS2U_ChangeGuildNameResult{static_cast<int32_t>(r)});
        if (r != GuildRenameResult::renamed) return;
        g->name = m.newName;
        m_guilds.save(*g);
        for (Client* o : guildOnLine(*g)) send(*o, srv::GS2U_GuildNameChanged{g->id, g->name});
    });

    m_game.on<srv::U2GS_WorldChatInfo>([this, ready, mine](srv::U2GS_WorldChatInfo& m) {
        Client& c = *m_current;
        GuildMember* me = nullptr;
        GuildRecord* g = ready("guild shout") ? mine("shouts", &me) : nullptr;
        if (!g) return;
        const bool ok =
            officer(me) && m.shoutText.size() <= GuildBook::kMaxNotice && !hasControlBytes(m.shoutText);
        if (!ok) {
            m_refused = true;
            return log("game: client %d: \"%s\" guild shout refused", c.serial, c.name.c_str());
        }
        // Whether to post depends on the old switch and text, so it has to be settled before they
        // are overwritten. Switching on with text A posts, the same request again does not, a new
        // text B posts, and switching off and on again posts B once more.
        const bool on = m.shoutOn != 0;
        // The client sends each switch twice: the world hears a shout once per switch or text.
        const bool post = on && !m.shoutText.empty() && (!g->shoutOn || g->shoutText != m.shoutText);
        g->shoutOn = on;
        g->shoutText = m.shoutText;
        m_guilds.save(*g);
        // Members get the new text even when nothing is posted to the world; the message does not
        // carry the switch.
        for (Client* o : guildOnLine(*g)) send(*o, srv::GS2U_WorldChatInfoChanged{g->shoutText});
        log("game: client %d: \"%s\" guild \"%s\" shout %s: \"%s\"", c.serial, c.name.c_str(),
            g->name.c_str(), on ? "on" : "off", logText(g->shoutText).c_str());
        if (!post) return;
        // The shout appears as an ordinary world chat line spoken by the officer, with the guild's
        // id added. It goes to the clients in the world, whether or not they belong to the guild.
        srv::Chat2Player line;
        line.channel = static_cast<int8_t>(ChatChannel::world);
        line.senderId = c.playerId;
        line.senderGuildId = g->id;
        line.senderName = c.name;
        line.text = g->shoutText;
        line.titleIds = m_world.masterTitles;
        line.sex = static_cast<int8_t>(c.sex);
        line.camp = static_cast<int8_t>(c.camp);
        line.level = static_cast<int8_t>(c.level);
        const std::vector<Client*> to = inWorld();
        for (Client* o : to) send(*o, line);
        log("game: client %d: \"%s\" on world: \"%s\" to %zu player(s)", c.serial, c.name.c_str(),
            logText(line.text).c_str(), to.size());
    });
}

}  // namespace devserver
