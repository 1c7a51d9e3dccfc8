// The game server's ties between players: guild alliances (proposed by a chairman, answered by
// the other guild's chairman, or by the server for a guild whose chairman is not on line), the
// members' two formation levels, the mentor finder with its requests and answers, and
// marriage proposals between two team mates.

#include <algorithm>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// GS2U_replayBuildCoalitions.
constexpr int kAllianceAsked = 0, kAllianceFormed = 1, kAllianceBroken = 2, kAllianceFailed = -1;
// The operations of U2GS_sendBuildCoalitions.
constexpr int kPropose = 0, kDissolve = 1, kAccept = 2, kRefuse = 3;
// GS2U_TrainResult; the client has one text for -1, which says the items fall short.
constexpr int8_t kTrained = 0, kNoGuild = -1, kItemsShort = -1, kTopLevel = -2;
// GS2U_MasterApprenticeResult.
constexpr int kBound = 1, kDeclined = 0, kNotOnLine = -1, kCannotBind = -3, kMentorLevelLow = -4,
              kHasMentor = -6, kApprenticesFull = -7;
// The operations of U2GS_MarryOperate and GS2U_MarryTips.
constexpr int kMarryPropose = 1, kMarryAgree = 2, kMarryRefuse = 3;
// Tips a proposer can get: 1 says the proposal went out, a value below 0 says why it did not or,
// for kRefused, that the partner declined. The handlers also send a plain 0 when an answer matches
// no proposal or a divorce finds no marriage.
constexpr int16_t kProposalSent = 1, kPartnerMarried = -1, kSelfMarried = -2, kPartnerOffLine = -4,
                  kLevelLow = -5, kPartnerLevelLow = -6, kSameSex = -7, kRefused = -8, kWaiting = -9,
                  kNotTwo = -14;
// The mentor finder stops after this many matching characters.
constexpr int kFinderRows = 5;

}  // namespace

// Creates the guilds and characters the world data asks for. It can run again over kept data,
// because a guild whose name already exists is left as it is, with its present level.
void DevServer::makeStandingPresets() {
    for (const PresetGuild& p : m_world.presetGuilds) {
        if (m_guilds.named(p.name)) continue;
        GuildRecord& g = m_guilds.create(p.name, 0);
        // The guild is created for player id 0, which stands for no character here, so that member
        // is taken out again.
        m_guilds.removeMember(g, 0);
        g.level = p.level;
        // The level was changed on the record in place, so it has to be saved after that.
        m_guilds.save(g);
        log("game: the server keeps the guild \"%s\" (level %d)", p.name.c_str(), p.level);
    }
    // Only characters marked for the start are made, and only when the store knows their account;
    // an account id of 0 skips the entry.
    for (const PresetCharacter& p : m_world.presets)
        if (p.atStart)
            if (const int64_t user = m_store.accountId(p.account)) makePreset(user, p.account);
}

// Sends a player's two formation levels along with the guild's level, which is 0 for a player
// without a guild.
void DevServer::sendFormations(Client& c) {
    const GuildRecord* g = m_guilds.guildOf(c.playerId);
    const int guildLevel = g ? g->level : 0;
    send(c,
         srv::GS2U_ResponesZFa{guildLevel, guildLevel, static_cast<int16_t>(m_kin.formation(c.playerId, 2)),
                               static_cast<int16_t>(m_kin.formation(c.playerId, 1))});
}

// Tells a client about the ties its character already has: ally, mentor, apprentices and spouse. A
// tie that does not exist sends nothing, so the client has to start from having none.
void DevServer::kinEnter(Client& c) {
    if (const GuildRecord* g = m_guilds.guildOf(c.playerId)) {
        if (const int64_t ally = m_kin.ally(g->id)) send(c, srv::GS2U_BuildCoalitionsInfo{ally});
        // A kept guild's proposal waits for this chairman.
        for (const PresetGuild& p : m_world.presetGuilds) {
            const GuildRecord* from = m_guilds.named(p.name);
            // The proposal is raised just for the chairman of the guild the preset names, and not
            // once the two guilds are allied. Raising it at each call leaves one entry, since
            // proposals are kept in a set.
            if (p.proposesTo != g->name || g->leader != c.playerId || !from || m_kin.ally(g->id) == from->id)
                continue;
            // Recorded before it is sent, because the chairman's acceptance is honoured only when
            // takeProposal() finds this pair.
            m_kin.propose(from->id, g->id);
            log("game: client %d: \"%s\" asks \"%s\" for an alliance", c.serial, from->name.c_str(),
                g->name.c_str());
            send(c, srv::GS2U_sendCoalitionsApp{{srv::CoalitionsApp{from->id, g->id, from->name}}});
        }
    }
    if (const int64_t mentor = m_kin.mentorOf(c.playerId)) send(c, srv::GS2U_UpdateTeacher{mentor});
    const std::vector<int64_t> apprentices = m_kin.apprenticesOf(c.playerId);
    // An empty list is not sent.
    if (!apprentices.empty()) send(c, srv::GS2U_UpdateStudentList{apprentices});
    if (const int64_t spouse = m_kin.spouse(c.playerId))
        send(c, srv::GS2U_UpdateMarryInfo{spouse, KinBook::kRing});
}

// Registers the handlers for alliance, formation, mentor and marriage messages. Each takes the
// sender from m_current and stops without a reply of its own when the sender is not in the world.
void DevServer::setUpKin() {
    // The handlers outlive this function, so they capture this helper and the ones below by value;
    // a reference would dangle once setUpKin() returns.
    auto inWorld = [this](const char* what) { return senderInWorld(what) != nullptr; };
    // Both guilds' members on line hear the ally (0: none).
    auto tellAlly = [this](const GuildRecord& g) {
        // The ally is looked up at the moment of sending, so the tie has to be made or broken in
        // m_kin before this is called.
        for (Client* o : guildOnLine(g)) send(*o, srv::GS2U_BuildCoalitionsInfo{m_kin.ally(g.id)});
    };

    m_game.on<srv::U2GS_sendBuildCoalitions>([this, inWorld, tellAlly](srv::U2GS_sendBuildCoalitions& m) {
        Client& c = *m_current;
        if (!inWorld("alliance request")) return;
        GuildRecord* own = m_guilds.guildOf(c.playerId);
        const bool chairman = own && own->leader == c.playerId;
        // Result and text start as a refusal and are overwritten by the branch that succeeds; an
        // operation outside 0 to 3 leaves both as they are.
        int result = kAllianceFailed;
        std::string what = "refused";
        if (!chairman) {
            what = "refused (not a chairman)";
        } else if (m.operation == kPropose) {
            GuildRecord* other = m_guilds.guild(m.targetGuildId);
            // The comparison with the own id keeps a guild from allying with itself.
            if (!other || other->id == own->id || m_kin.ally(own->id) == other->id) {
                what = "refused (no such guild or allied already)";
            } else if (Client* head = playerById(other->leader)) {
                // The pair is directed, asker first. The accepting side looks it up in the same
                // order, so a guild cannot accept its own proposal.
                m_kin.propose(own->id, other->id);
                send(*head, srv::GS2U_sendCoalitionsApp{{srv::CoalitionsApp{own->id, other->id, own->name}}});
                result = kAllianceAsked;
                what = "asked of \"" + other->name + "\"";
            } else {
                // Nobody answers for that guild: the server says yes for its absent chairman.
                m_kin.ally(own->id, other->id);
                tellAlly(*own);
                tellAlly(*other);
                result = kAllianceFormed;
                what = "formed with \"" + other->name + "\" (its chairman is away)";
            }
        } else if (m.operation == kDissolve) {
            GuildRecord* other = m_guilds.guild(m.targetGuildId);
            // The target must be the present ally; naming some other guild breaks nothing.
            if (!other || m_kin.ally(own->id) != other->id) {
                what = "refused (not allied)";
            } else {
                m_kin.breakAlliance(own->id);
                // The tie is gone by now, so both guilds' members are told ally 0.
                tellAlly(*own);
                tellAlly(*other);
                result = kAllianceBroken;
                what = "broken with \"" + other->name + "\"";
            }
        } else if (m.operation == kAccept || m.operation == kRefuse) {
            GuildRecord* asker = m_guilds.guild(m.requesterGuildId);
            // The proposal is removed whichever way it is answered, so a second answer to it ends
            // here.
            if (!asker || !m_kin.takeProposal(asker->id, own->id)) {
                what = "refused (no such proposal)";
            } else if (m.operation == kRefuse) {
                // The asking chairman, if on line, and the one who declines both get the failed
                // result. The text says "declined" and not "refused", so the request itself counts
                // as carried out.
                result = kAllianceFailed;
                what = "declined to \"" + asker->name + "\"";
                if (Client* head = playerById(asker->leader))
                    send(*head, srv::GS2U_replayBuildCoalitions{result});
            } else {
                m_kin.ally(asker->id, own->id);
                tellAlly(*own);
                tellAlly(*asker);
                result = kAllianceFormed;
                what = "formed with \"" + asker->name + "\"";
                if (Client* head = playerById(asker->leader))
                    send(*head, srv::GS2U_replayBuildCoalitions{result});
            }
        }
        // An answer names the guild in requesterGuildId, the other operations in targetGuildId, so
        // the log picks the field that was used.
        log("game: client %d: \"%s\" alliance %d of guild %lld: %s", c.serial, c.name.c_str(), m.operation,
            static_cast<long long>(m.operation == kAccept || m.operation == kRefuse ? m.requesterGuildId
                                                                                    : m.targetGuildId),
            what.c_str());
        // The flag is read off the text: a new branch that turns a request down must start its
        // text with "refused", and one that succeeds must not.
        m_refused = what.rfind("refused", 0) == 0;
        send(c, srv::GS2U_replayBuildCoalitions{result});
    });

    m_game.on<srv::U2GS_RequestGuildZFaInfo>([this, inWorld](srv::U2GS_RequestGuildZFaInfo&) {
        Client& c = *m_current;
        if (!inWorld("formation info")) return;
        log("game: client %d: \"%s\" formation levels %d and %d", c.serial, c.name.c_str(),
            m_kin.formation(c.playerId, 1), m_kin.formation(c.playerId, 2));
        sendFormations(c);
    });

    m_game.on<srv::U2GS_TrainZfa>([this, inWorld](srv::U2GS_TrainZfa& m) {
        Client& c = *m_current;
        if (!inWorld("formation training")) return;
        const int line = m.formation;
        // A line other than 1 or 2 is not looked up; it counts as level 0 here and is turned down
        // below.
        const int level = line == 1 || line == 2 ? m_kin.formation(c.playerId, line) : 0;
        // The table's row of the level trained from names the item and amount it takes.
        const FormationCost cost = m_kin.formationCost(line, level);
        int8_t result = kTrained;
        std::vector<BagChange> paid;
        // The first failing test decides the answer: guild and line, then the top level, then the
        // items. Nothing is taken until all have passed. At level 9 training still leads to 10; at
        // 10 it is refused.
        if (!m_guilds.guildOf(c.playerId) || (line != 1 && line != 2))
            result = kNoGuild;
        else if (level >= KinBook::kTopFormation)
            result = kTopLevel;
        else if (cost.amount > 0 && m_items.count(c.playerId, cost.item) < cost.amount)
            result = kItemsShort;
        else {
            // An amount of 0 means the table holds no cost for this level, so there is nothing to
            // take.
            if (cost.amount > 0) {
                // The changes are held back and sent after the log line, ahead of the training
                // result.
                paid = m_items.take(c.playerId, cost.item, cost.amount);
                log("game: client %d: \"%s\" pays %d of item %d for formation %d", c.serial, c.name.c_str(),
                    cost.amount, cost.item, line);
            }
            m_kin.setFormation(c.playerId, line, level + 1);
        }
        // The level is read again, so the line shows the new one after a success and the old one
        // after a refusal.
        log("game: client %d: \"%s\" trains formation %d to level %d: %d", c.serial, c.name.c_str(), line,
            line == 1 || line == 2 ? m_kin.formation(c.playerId, line) : 0, result);
        m_refused = result != kTrained;
        sendBagChanges(c, paid);
        send(c, srv::GS2U_TrainResult{result});
        // The new levels follow the result, and only when something changed.
        if (result == kTrained) sendFormations(c);
    });

    // The mentor finder: list 1 the players who want a mentor, 2 those who would be one; the
    // development world lists the other characters by level, mentors from the mentor level.
    m_game.on<srv::U2GS_RequestTeacherStudentInfo>([this, inWorld](srv::U2GS_RequestTeacherStudentInfo& m) {
        Client& c = *m_current;
        if (!inWorld("mentor finder")) return;
        srv::GS2U_ResponseTeacherStudentInfo reply;
        reply.listType = m.listType;
        for (const Character& ch : m_store.allCharacters(200)) {
            // Checked before a row is added, so the reply has at most five.
            if (static_cast<int>(reply.rowList.size()) >= kFinderRows) break;
            if (ch.id == c.playerId) continue;
            const bool mentorLevel = ch.level >= KinBook::kMentorLevel;
            // List 2 keeps characters from level 30 on, another list type those below. A level 29
            // character is skipped for list 2 (true against false) and kept for list 1 (false
            // against false).
            if ((m.listType == 2) != mentorLevel) continue;
            // The level travels in a signed byte, so it is capped: 200 is sent as 127, where a
            // bare cast would turn it negative.
            reply.rowList.push_back(srv::teacherStudentInfo{ch.id, static_cast<int8_t>(ch.camp),
                                                            static_cast<int8_t>(std::min(ch.level, 127)), 0,
                                                            static_cast<int8_t>(ch.sex), ch.name});
        }
        log("game: client %d: mentor finder list %d for \"%s\": %zu row(s)", c.serial,
            static_cast<int>(m.listType), c.name.c_str(), reply.rowList.size());
        send(c, reply);
    });

    m_game.on<srv::U2GS_RequestTobeTeacherOrStudent>(
        [this, inWorld](srv::U2GS_RequestTobeTeacherOrStudent& m) {
            Client& c = *m_current;
            if (!inWorld("mentor finder entry")) return;
            log("game: client %d: \"%s\" enters the mentor finder as %d", c.serial, c.name.c_str(),
                static_cast<int>(m.role));
            send(c, srv::GS2U_ResponseTobeTeacherStudent{0});
        });

    m_game.on<srv::U2GS_RequestMasterApprentice>([this, inWorld](srv::U2GS_RequestMasterApprentice&) {
        if (!inWorld("mentor prizes")) return;
        send(*m_current, srv::GS2U_ReplyMasterApprentice{});
    });

    m_game.on<srv::U2GS_RequestTeacherExp>([this, inWorld](srv::U2GS_RequestTeacherExp&) {
        if (!inWorld("mentor experience")) return;
        send(*m_current, srv::GS2U_ReplyTeacherExp{0});
    });

    // A tie asked: kind 1 the inviter asks the target to be its mentor, 2 offers to be the target's.
    auto bindResult = [this](int64_t mentor, int64_t apprentice) {
        // Decides whether a tie may be formed. It runs when the request is made and again when it
        // is accepted, because levels, mentors and apprentice counts can change while the request
        // waits. Characters are read from the store, so neither has to be on line.
        const auto m = m_store.character(mentor);
        // Both characters must exist and differ; this comes first because the level test reads the
        // mentor's record.
        if (!m || !m_store.character(apprentice) || mentor == apprentice) return kCannotBind;
        if (m->level < KinBook::kMentorLevel) return kMentorLevelLow;
        if (m_kin.mentorOf(apprentice)) return kHasMentor;
        // With three apprentices bound already, a fourth is turned away.
        if (static_cast<int>(m_kin.apprenticesOf(mentor).size()) >= KinBook::kMaxApprentices)
            return kApprenticesFull;
        return kBound;
    };

    m_game.on<srv::U2GS_JustMasterApprentice>([this, inWorld, bindResult](srv::U2GS_JustMasterApprentice& m) {
        Client& c = *m_current;
        if (!inWorld("mentor request")) return;
        Client* target = playerById(m.targetId);
        int result = kBound;
        // Kind and presence are checked before the tie rules. The kind then sets the order of the
        // arguments: for 1 the target is the mentor, for 2 the sender is.
        if (m.relation != 1 && m.relation != 2)
            result = kCannotBind;
        else if (!target)
            result = kNotOnLine;
        else
            result =
                m.relation == 1 ? bindResult(m.targetId, c.playerId) : bindResult(c.playerId, m.targetId);
        // The name comes from the store, so a target that is off line is still named in the log;
        // an unknown one appears as its id.
        const auto named = m_store.character(m.targetId);
        const std::string who = named ? "\"" + named->name + "\"" : std::to_string(m.targetId);
        // The sender gets no result yet; it comes with the target's answer. The target is on line
        // here, since kBound is not reached without it.
        if (result == kBound) {
            // Asking the same player again replaces the kind of the waiting request.
            m_kin.askMentor(c.playerId, m.targetId, m.relation);
            send(*target, srv::GS2U_JustMasterApprentice{c.playerId, c.name, m.relation});
            log("game: client %d: \"%s\" asks %s for a tie of kind %d", c.serial, c.name.c_str(), who.c_str(),
                m.relation);
            return;
        }
        log("game: client %d: \"%s\" asks %s for a tie of kind %d: refused (%d)", c.serial, c.name.c_str(),
            who.c_str(), m.relation, result);
        m_refused = true;
        send(c, srv::GS2U_MasterApprenticeResult{result});
    });

    m_game.on<srv::U2GS_agreeMasterApprentice>(
        [this, inWorld, bindResult](srv::U2GS_agreeMasterApprentice& m) {
            Client& c = *m_current;
            if (!inWorld("mentor answer")) return;
            // Taken before the answer is looked at, so a yes and a no both use the request up.
            const int kind = m_kin.takeMentorAsk(m.inviterId, c.playerId);
            Client* inviter = playerById(m.inviterId);
            if (kind == 0) {
                m_refused = true;
                log("game: client %d: \"%s\" answers a tie nobody asked", c.serial, c.name.c_str());
                send(c, srv::GS2U_MasterApprenticeResult{-2});
                return;
            }
            // If player 7 asked player 9 with kind 1, 9 answers and becomes the mentor of 7; with
            // kind 2, 7 is the mentor of 9.
            const int64_t mentor = kind == 1 ? c.playerId : m.inviterId;
            const int64_t apprentice = kind == 1 ? m.inviterId : c.playerId;
            // The rules are tested again only for a yes; a no is reported as declined.
            int result = m.answer ? bindResult(mentor, apprentice) : kDeclined;
            // Bound before the messages go out, because the apprentice list sent below is read
            // from m_kin and must include the new one.
            if (result == kBound) m_kin.bind(mentor, apprentice);
            log("game: client %d: \"%s\" answers the tie of %lld: %d", c.serial, c.name.c_str(),
                static_cast<long long>(m.inviterId), result);
            // The inviter may have left in the meantime. The tie is bound all the same, and
            // kinEnter() reports it from m_kin later.
            for (Client* o : {&c, inviter}) {
                if (!o) continue;
                send(*o, srv::GS2U_MasterApprenticeResult{result});
                // Both sides get the result, but the updates of mentor and apprentices follow only
                // a new tie.
                if (result != kBound) continue;
                if (o->playerId == apprentice) send(*o, srv::GS2U_UpdateTeacher{mentor});
                if (o->playerId == mentor) send(*o, srv::GS2U_UpdateStudentList{m_kin.apprenticesOf(mentor)});
            }
        });

    m_game.on<srv::U2GS_MarryOperate>([this, inWorld](srv::U2GS_MarryOperate& m) {
        Client& c = *m_current;
        if (!inWorld("marriage")) return;
        // For a proposal this is the one proposed to, for an answer the proposer; null when that
        // player is not on line.
        Client* partner = playerById(m.targetId);
        if (m.operation == kMarryPropose) {
            const TeamBook::Team* team = m_teams.teamOf(c.playerId);
            int16_t tip = kProposalSent;
            // The first failing test sets the tip, and the later ones rely on the partner being on
            // line. The team must be exactly the two of them. A player naming itself can pass the
            // team test but is stopped by the same-sex test at the latest.
            if (!team || team->members.size() != 2 ||
                std::find(team->members.begin(), team->members.end(), m.targetId) == team->members.end())
                tip = kNotTwo;
            else if (!partner)
                tip = kPartnerOffLine;
            else if (m_kin.spouse(c.playerId))
                tip = kSelfMarried;
            else if (m_kin.spouse(partner->playerId))
                tip = kPartnerMarried;
            else if (c.sex == partner->sex)
                tip = kSameSex;
            else if (c.level < KinBook::kMarryLevel)
                tip = kLevelLow;
            else if (partner->level < KinBook::kMarryLevel)
                tip = kPartnerLevelLow;
            else if (m_kin.hasMarriageProposal(c.playerId))
                tip = kWaiting;
            // The proposal is stored before the partner is asked, so that the answer finds it.
            // This tip also means the partner pointer is set.
            if (tip == kProposalSent) {
                m_kin.proposeMarriage(c.playerId, partner->playerId);
                send(*partner, srv::GS2U_MarryAgree{c.playerId, c.name});
            }
            log("game: client %d: \"%s\" proposes to %lld: %d", c.serial, c.name.c_str(),
                static_cast<long long>(m.targetId), tip);
            m_refused = tip != kProposalSent;
            send(c, srv::GS2U_MarryTips{tip});
            return;
        }
        // Any other operation is logged and marked as refused, without a message to the client.
        if (m.operation != kMarryAgree && m.operation != kMarryRefuse) {
            m_refused = true;
            log("game: client %d: \"%s\" marriage operation %d refused", c.serial, c.name.c_str(),
                m.operation);
            return;
        }
        // The answer names the proposer.
        if (!m_kin.takeMarriageProposal(m.targetId, c.playerId)) {
            // Nothing waits from that player to this one. A repeated answer ends here too, since
            // the first one removed the proposal.
            m_refused = true;
            log("game: client %d: \"%s\" answers a proposal nobody made", c.serial, c.name.c_str());
            send(c, srv::GS2U_MarryTips{0});
            return;
        }
        if (m.operation == kMarryRefuse) {
            log("game: client %d: \"%s\" refuses the proposal of %lld", c.serial, c.name.c_str(),
                static_cast<long long>(m.targetId));
            // The proposer hears of the refusal if on line; the one who refused gets no message.
            if (partner) send(*partner, srv::GS2U_MarryTips{kRefused});
            return;
        }
        m_kin.marry(m.targetId, c.playerId);
        // The temporary strings behind both c_str() calls live until the log call has ended, so
        // the pointer stays valid for it.
        log("game: client %d: \"%s\" marries %s", c.serial, c.name.c_str(),
            partner ? ("\"" + partner->name + "\"").c_str() : std::to_string(m.targetId).c_str());
        // Each side is sent the other's id; a proposer who is off line learns of the marriage
        // through kinEnter().
        send(c, srv::GS2U_UpdateMarryInfo{m.targetId, KinBook::kRing});
        if (partner) send(*partner, srv::GS2U_UpdateMarryInfo{c.playerId, KinBook::kRing});
    });

    m_game.on<srv::U2GS_RemoveMarry>([this, inWorld](srv::U2GS_RemoveMarry& m) {
        Client& c = *m_current;
        if (!inWorld("divorce")) return;
        // Read before divorce(), which erases the entry from both sides; the id is still needed to
        // log and to reach the former spouse.
        const int64_t spouse = m_kin.spouse(c.playerId);
        if (!spouse) {
            m_refused = true;
            log("game: client %d: \"%s\" is not married", c.serial, c.name.c_str());
            send(c, srv::GS2U_MarryTips{0});
            return;
        }
        m_kin.divorce(c.playerId);
        // The kind of divorce asked for is logged and has no effect on what happens.
        log("game: client %d: \"%s\" divorces %lld (kind %d)", c.serial, c.name.c_str(),
            static_cast<long long>(spouse), m.removeType);
        Client* other = playerById(spouse);
        // One player's request is enough, and the other is told if on line. One who is away needs
        // no message, as kinEnter() sends marriage data only where a spouse is recorded.
        for (Client* o : {&c, other}) {
            if (!o) continue;
            send(*o, srv::GS2U_RemoveMarry{});
            // Spouse 0 and ring 0 clear what the client was told at the marriage.
            send(*o, srv::GS2U_UpdateMarryInfo{0, 0});
        }
    });
}

}  // namespace devserver
