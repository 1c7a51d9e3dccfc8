// The development game server's contact lists: the four lists on entering and on request,
// friend requests (asked of the other player, who must be on line, and kept on both sides once
// accepted), the black list, removal, and the on-line flags friends see change. The sender of
// every request is the character of its connection, never a field of the request.

#include <ctime>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// The question mark is for numbers outside the enum, which a cast from a request's integer could
// produce. The callers here check the range first.
const char* listName(int type) {
    switch (static_cast<ContactList>(type)) {
        case ContactList::friends:
            return "friend list";
        case ContactList::temporary:
            return "temporary list";
        case ContactList::black:
            return "black list";
        case ContactList::enemy:
            return "enemy list";
    }
    return "?";
}

// The entry carries the contact's VIP level, which the friend row shows on its badge.
srv::FriendInfo contactOf(ShopBook& shop, int64_t id, const Character& ch, ContactList type, bool online,
                          int value = 0) {
    srv::FriendInfo f;
    // The message fields are narrower than the stored integers, hence the explicit casts.
    f.listType = static_cast<int8_t>(type);
    f.playerId = id;
    f.name = ch.name;
    f.sex = static_cast<int8_t>(ch.sex);
    f.job = static_cast<int8_t>(ch.camp);
    f.level = static_cast<int16_t>(ch.level);
    // The cast takes its type from the message field itself, so it keeps matching if that field
    // changes width.
    f.vipLevel = static_cast<decltype(f.vipLevel)>(shop.of(ch.id).vipLevel);
    f.friendValue = value;
    f.online = online ? 1 : 0;
    return f;
}

}  // namespace

DevServer::Client* DevServer::playerById(int64_t playerId) {
    // Connections outside the world carry player id 0. Refusing ids below 1 keeps such an id from
    // matching one of them and lets callers pass 0 for "nobody".
    if (playerId <= 0) return nullptr;
    for (Client* o : inWorld())
        if (o->playerId == playerId) return o;
    return nullptr;
}

void DevServer::sendContacts(Client& c, ContactList type) {
    std::vector<srv::FriendInfo> entries;
    // Ids the store no longer knows are skipped, so the list sent can be shorter than the one
    // kept. The online flag is the pointer from playerById turned into a bool, and value() reads
    // friend entries only, so a contact that is no friend gets 0.
    for (int64_t id : m_social.list(c.playerId, type))
        if (const auto ch = m_store.character(id))
            entries.push_back(
                contactOf(m_shop, id, *ch, type, playerById(id), m_social.value(c.playerId, id)));
    // Each list has its own message type, and an empty list is sent as well.
    switch (type) {
        case ContactList::friends:
            return send(c, srv::GS2U_LoadFriend{std::move(entries)});
        case ContactList::black:
            return send(c, srv::GS2U_LoadBlack{std::move(entries)});
        case ContactList::temporary:
            return send(c, srv::GS2U_LoadTemp{std::move(entries)});
        case ContactList::enemy:
            return send(c, srv::GS2U_LoadEnemy{std::move(entries)});
    }
}

// Sends the newcomer its own four lists first, then tells the others. c.playerId must be set by
// then, because every lookup here starts from it.
void DevServer::socialEnter(Client& c) {
    for (ContactList t :
         {ContactList::friends, ContactList::black, ContactList::temporary, ContactList::enemy})
        sendContacts(c, t);
    // The friends on line see this one come.
    if (const auto me = m_store.character(c.playerId)) {
        // friendsOf gives the characters who list this one, not those it lists. The friendship
        // value is therefore read from the owner's side, as that is whose friend row is updated.
        for (int64_t owner : m_social.friendsOf(c.playerId))
            if (Client* o = playerById(owner); o && o != &c)
                send(*o, srv::GS2U_FriendInfo{contactOf(m_shop, c.playerId, *me, ContactList::friends, true,
                                                        m_social.value(owner, c.playerId))});
    }
    // The team saw this one arrive on its map already (teamMoved).
    if (TeamBook::Team* t = m_teams.teamOf(c.playerId)) sendTeam(*t, &c);
    if (GuildRecord* g = m_guilds.guildOf(c.playerId)) {
        for (Client* o : guildOnLine(*g))
            if (o != &c) send(*o, srv::GS2U_GuildMemberOnlineChanged{c.playerId, 1});
    }
}

// Mirrors socialEnter for a character going off line. It sends messages only and leaves lists,
// team and guild membership as they are. c.playerId must still hold the character's id when this
// runs.
void DevServer::socialLeave(Client& c) {
    if (const auto me = m_store.character(c.playerId)) {
        // The online flag is passed as a plain false instead of being looked up, since the leaving
        // client may still be found in the world at this point. The test against &c keeps it from
        // being told about itself.
        for (int64_t owner : m_social.friendsOf(c.playerId))
            if (Client* o = playerById(owner); o && o != &c)
                send(*o, srv::GS2U_FriendInfo{contactOf(m_shop, c.playerId, *me, ContactList::friends, false,
                                                        m_social.value(owner, c.playerId))});
    }
    if (TeamBook::Team* t = m_teams.teamOf(c.playerId)) {
        for (int64_t id : t->members)
            if (Client* o = playerById(id); o && o != &c) send(*o, srv::teamPlayerOffline{c.playerId});
    }
    if (GuildRecord* g = m_guilds.guildOf(c.playerId)) {
        for (Client* o : guildOnLine(*g))
            if (o != &c) send(*o, srv::GS2U_GuildMemberOnlineChanged{c.playerId, 0});
    }
}

// Removes a deleted character from contacts, team and guild in turn and informs the players on
// line. Unlike socialLeave this changes the stored membership.
void DevServer::socialForget(int64_t playerId) {
    m_social.forget(playerId);
    bool disbanded = false;
    int64_t last = 0;
    if (TeamBook::Team* t = m_teams.leave(playerId, disbanded, last)) {
        // The remaining members get the leader along with the departure, because the one who left
        // may have led the team.
        for (int64_t id : t->members)
            if (Client* o = playerById(id)) {
                send(*o, srv::teamPlayerQuit{playerId});
                send(*o, srv::teamChangeLeader{t->leader});
            }
        // last stays 0 unless leave() fills it in, and playerById(0) is null, so this block is
        // then skipped.
        if (Client* o = playerById(last)) {
            send(*o, srv::teamPlayerQuit{playerId});
            send(*o, srv::teamDisbanded{0});
        }
        // The team is dropped only after the messages above have read its members and leader
        // through t.
        if (disbanded) m_teams.drop(t->id);
    }
    GuildRecord* g = m_guilds.guildOf(playerId);
    if (!g) return m_guilds.withdraw(playerId);
    // Noted before the member is removed and before the leader is replaced below, as the
    // comparison needs the old leader.
    const bool chairman = g->leader == playerId;
    m_guilds.removeMember(*g, playerId);
    // A guild without members is dissolved and g is not touched afterwards. Returning here also
    // guarantees that front() below has an element to return.
    if (g->members.empty()) return m_guilds.dissolve(g->id);
    for (Client* o : guildOnLine(*g)) send(*o, srv::GS2U_GuildMemberQuit{playerId, 1});
    if (!chairman) return;
    // The longest-standing member takes the chair.
    GuildMember& next = g->members.front();
    next.rank = static_cast<int>(GuildRank::chairman);
    g->leader = next.player;
    // The rank lives in the member and the leader id in the guild, so both records have to be
    // saved for them to agree.
    m_guilds.saveMember(*g, next);
    m_guilds.save(*g);
    for (Client* o : guildOnLine(*g)) send(*o, srv::GS2U_GuildMemberRankChanged{next.player, 3});
    const auto heir = m_store.character(next.player);
    log("game: character %lld deleted: \"%s\" chairs guild \"%s\" now", static_cast<long long>(playerId),
        heir ? heir->name.c_str() : "?", g->name.c_str());
}

void DevServer::setUpSocial() {
    // Attached before any handler is registered, so the first request already works on the lists
    // in the file.
    m_social.attach(m_store.handle());
    // Shared guard for the handlers below: it marks and logs a request from a connection with no
    // character in the world. The handlers capture it by value, because this local is gone by the
    // time they run.
    auto ready = [this](const char* what) {
        if (m_current->playerId) return true;
        m_refused = true;
        log("game: client %d: %s outside the world ignored", m_current->serial, what);
        return false;
    };
    m_game.on<srv::U2GS_QueryFriend>([this, ready](srv::U2GS_QueryFriend&) {
        if (ready("friend list query")) sendContacts(*m_current, ContactList::friends);
    });
    m_game.on<srv::U2GS_QueryBlack>([this, ready](srv::U2GS_QueryBlack&) {
        if (ready("black list query")) sendContacts(*m_current, ContactList::black);
    });
    m_game.on<srv::U2GS_QueryTemp>([this, ready](srv::U2GS_QueryTemp&) {
        if (ready("temporary list query")) sendContacts(*m_current, ContactList::temporary);
    });

    m_game.on<srv::U2GS_AddFriend>([this, ready](srv::U2GS_AddFriend& m) {
        Client& c = *m_current;
        if (!ready("contact request")) return;
        const int type = m.listType;
        // A client can ask for these two lists only; a request for the temporary or enemy list is
        // refused here without a FriendTips reply.
        if (type != static_cast<int>(ContactList::friends) && type != static_cast<int>(ContactList::black)) {
            m_refused = true;
            return log("game: client %d: \"%s\" contact request for list %d ignored", c.serial,
                       c.name.c_str(), type);
        }
        // A positive id takes precedence and the name is looked up only without one. An unknown
        // name gives 0, which leaves other empty on the next line.
        const int64_t id = m.playerId > 0 ? m.playerId : characterNamed(m_store.handle(), m.name);
        const auto other = id > 0 ? m_store.character(id) : std::nullopt;
        const ContactList list = static_cast<ContactList>(type);
        ContactResult r = ContactResult::done;
        Client* to = other ? playerById(id) : nullptr;
        // The first matching case decides the answer. Someone already on a full list gives already
        // (-2) rather than full (-5), and an off-line player asked by someone with a full friend
        // list gives full, not notOnLine (-7).
        if (id == c.playerId)
            r = ContactResult::self;
        else if (!other)
            r = ContactResult::unknown;
        else if (m_social.has(c.playerId, list, id))
            r = ContactResult::already;
        else if (m_social.list(c.playerId, list).size() >= SocialBook::kMaxContacts)
            r = ContactResult::full;
        else if (list == ContactList::friends && !to)
            r = ContactResult::notOnLine;
        log("game: client %d: \"%s\" asks to put \"%s\" on the %s: %d", c.serial, c.name.c_str(),
            other ? other->name.c_str() : logText(m.name).c_str(), listName(type), static_cast<int>(r));
        m_refused = r != ContactResult::done;
        if (r == ContactResult::done && list == ContactList::friends) {
            // A player who black-listed the asker never hears of the request.
            if (!m_social.has(id, ContactList::black, c.playerId)) {
                m_social.ask(c.playerId, id);
                // to cannot be null here, because a friend request to a player off line has
                // already ended as notOnLine.
                send(*to, srv::GS2U_AddAcceptResult{0, c.playerId, c.name});
            }
        } else if (r == ContactResult::done) {
            // The checks above have ruled out a duplicate and a full list, the two cases in which
            // add() returns false.
            m_social.add(c.playerId, list, id);
            // A black-listed friend is a friend no more, on both sides.
            if (m_social.remove(c.playerId, ContactList::friends, id))
                send(c, srv::GS2U_DeteFriendBack{static_cast<int8_t>(ContactList::friends), id});
            // remove() stands before the test of to, so the friendship also ends for a player who
            // is off line; only the message depends on the connection.
            if (m_social.remove(id, ContactList::friends, c.playerId) && to)
                send(*to, srv::GS2U_DeteFriendBack{static_cast<int8_t>(ContactList::friends), c.playerId});
            send(c, srv::GS2U_FriendInfo{contactOf(m_shop, id, *other, list, to != nullptr)});
        }
        // Sent for each result, done included. An asker who is black-listed gets the same 0 as one
        // whose request was delivered, so the reply does not give the black list away.
        send(c, srv::GS2U_FriendTips{static_cast<int8_t>(type), static_cast<int8_t>(r)});
    });

    m_game.on<srv::U2GS_AcceptFriend>([this, ready](srv::U2GS_AcceptFriend& m) {
        Client& c = *m_current;
        if (!ready("friend answer")) return;
        // answer() erases the pending pair, so a request can be answered once, and nobody can
        // befriend a player who never asked. The asker comes from the message, but the answering
        // side is the character of this connection.
        if (!m_social.answer(m.playerId, c.playerId)) {
            m_refused = true;
            return log("game: client %d: \"%s\" answers no friend request of %lld", c.serial, c.name.c_str(),
                       static_cast<long long>(m.playerId));
        }
        const auto asker = m_store.character(m.playerId);
        const auto me = m_store.character(c.playerId);
        Client* to = playerById(m.playerId);
        // Either character may be gone from the store by now, and an acceptance then counts as a
        // refusal. Past the check below both optionals hold a value.
        const bool yes = m.accept != 0 && asker && me;
        log("game: client %d: \"%s\" %s the friend request of \"%s\"", c.serial, c.name.c_str(),
            yes ? "accepts" : "refuses", asker ? asker->name.c_str() : "?");
        if (!yes) {
            if (to) send(*to, srv::GS2U_FriendTips{static_cast<int8_t>(ContactList::friends), -3});
            return;
        }
        // Friendship is two entries, one per owner. raise() later requires both of them.
        m_social.add(c.playerId, ContactList::friends, m.playerId);
        m_social.add(m.playerId, ContactList::friends, c.playerId);
        send(c, srv::GS2U_FriendInfo{
                    contactOf(m_shop, m.playerId, *asker, ContactList::friends, to != nullptr)});
        if (to)
            send(*to, srv::GS2U_FriendInfo{contactOf(m_shop, c.playerId, *me, ContactList::friends, true)});
    });

    // Blessings: each friend once a day, kBlessingsPerDay a day; both sides' friendship grows.
    auto today = [] { return static_cast<int64_t>(std::time(nullptr)) / 86400; };
    m_game.on<srv::U2GS_FriendBlessQuest>([this, ready, today](srv::U2GS_FriendBlessQuest&) {
        if (!ready("blessing query")) return;
        // With two blessings given today this is 5 - 2 = 3. It does not drop below 0, because the
        // handler below refuses a sixth blessing.
        const int left = SocialBook::kBlessingsPerDay - m_social.blessedToday(m_current->playerId, today());
        send(*m_current, srv::U2GS_FriendBlessCnt{left});
    });
    m_game.on<srv::U2GS_StartFriendBless>([this, ready, today](srv::U2GS_StartFriendBless& m) {
        Client& c = *m_current;
        if (!ready("blessing")) return;
        // Read once and reused, so that the checks, the record and the remaining count agree even
        // if midnight UTC passes meanwhile. The division turns second 172799 into day 1 and second
        // 172800 into day 2.
        const int64_t day = today();
        // The first failing test gives the code. After five blessings a repeat for the same friend
        // answers 2, while a sixth friend answers 3. With four given, the fifth still passes.
        const int error = !m_social.has(c.playerId, ContactList::friends, m.playerId)              ? 1
                          : m_social.blessedToday(c.playerId, m.playerId, day)                     ? 2
                          : m_social.blessedToday(c.playerId, day) >= SocialBook::kBlessingsPerDay ? 3
                                                                                                   : 0;
        log("game: client %d: \"%s\" blesses %lld: %d", c.serial, c.name.c_str(),
            static_cast<long long>(m.playerId), error);
        m_refused = error != 0;
        if (error) return send(c, srv::U2GS_StartFriendBlessError{error});
        m_social.bless(c.playerId, m.playerId, day);
        // Has to come before the FriendInfo messages below, which read the value back: a
        // friendship of 20 is shown as 30.
        m_social.raise(c.playerId, m.playerId, SocialBook::kBlessValue);
        send(c, srv::U2GS_StartFriendBlessSucc{m.playerId, SocialBook::kBlessValue});
        Client* other = playerById(m.playerId);
        const auto me = m_store.character(c.playerId);
        if (const auto them = m_store.character(m.playerId))
            send(c,
                 srv::GS2U_FriendInfo{contactOf(m_shop, m.playerId, *them, ContactList::friends,
                                                other != nullptr, m_social.value(c.playerId, m.playerId))});
        // The other player sees the value from its own entry, hence the swapped arguments.
        if (other && me)
            send(*other, srv::GS2U_FriendInfo{contactOf(m_shop, c.playerId, *me, ContactList::friends, true,
                                                        m_social.value(m.playerId, c.playerId))});
        // The blessing just recorded is counted already, so the first one of a day reports 4 left.
        send(c,
             srv::U2GS_FriendBlessCnt{SocialBook::kBlessingsPerDay - m_social.blessedToday(c.playerId, day)});
    });

    m_game.on<srv::U2GS_DeleteFriend>([this, ready](srv::U2GS_DeleteFriend& m) {
        Client& c = *m_current;
        if (!ready("contact removal")) return;
        const int type = m.listType;
        // Checked before the cast to ContactList, so the code below handles only the four list
        // numbers. Unlike an add request, a removal may name any of them.
        if (type < 1 || type > 4) {
            m_refused = true;
            return log("game: client %d: contact removal from list %d ignored", c.serial, type);
        }
        const bool removed = m_social.remove(c.playerId, static_cast<ContactList>(type), m.playerId);
        log("game: client %d: \"%s\" removes %lld from the %s: %s", c.serial, c.name.c_str(),
            static_cast<long long>(m.playerId), listName(type), removed ? "done" : "not there");
        // With nothing removed the client gets no message, and the other side's friend list is
        // left alone.
        if (!removed) {
            m_refused = true;
            return;
        }
        send(c, srv::GS2U_DeteFriendBack{static_cast<int8_t>(type), m.playerId});
        // Friendship ends on both sides.
        if (type == static_cast<int>(ContactList::friends) &&
            m_social.remove(m.playerId, ContactList::friends, c.playerId))
            if (Client* o = playerById(m.playerId))
                send(*o, srv::GS2U_DeteFriendBack{static_cast<int8_t>(type), c.playerId});
    });
}

}  // namespace devserver
