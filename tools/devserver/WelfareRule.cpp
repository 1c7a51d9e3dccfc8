// The game server's seven-day gift, daily liveness and master contest (Welfare.h): the state
// each window asks for, its claims and the contest's worship, entry and registration. The
// contest is never open in the development world, so its entry is refused; registration,
// for a chairman of a guild from level 30, waits for the next contest.

#include <ctime>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// Used both on entering the world and after a worship; the two messages must name the same
// variable for the client to see one running count.
constexpr int16_t kWorshipVariable = 45;
// The lowest level that may register; level 30 itself passes the test below.
constexpr int kRegisterLevel = 30;
// The next contest: Saturday 2 January 2027, 20:00 UTC.
constexpr int32_t kNextContest = 1798920000;

// The seven-day claim's answers.
constexpr int8_t kDayClaimed = 1, kDayNotDue = -2, kDayTakenAlready = -3, kDayBagFull = -4;
// The liveness box's answers: 2 given, 1 not due, 0 opened already; the bag's lack of room has
// no text of its own.
constexpr int32_t kBoxGiven = 2, kBoxNotDue = 1, kBoxOpenedAlready = 0, kBoxBagFull = -1;
// Worship: 0 done, -1 none left today, -2 a vacant (or changed) seat, -4 oneself.
constexpr int8_t kWorshipped = 0, kNoWorshipsLeft = -1, kSeatVacant = -2, kWorshipSelf = -4;
constexpr int32_t kContestNotOpen = -1;
// Registration: 0 done, -1 closed (no such seat, or its list is full), -2 registered already,
// -3 level too low, -5 not a guild's chairman.
constexpr int8_t kRegistered = 0, kRegistrationClosed = -1, kRegisteredAlready = -2, kRegisterLevelLow = -3,
                 kNotChairman = -5;

// Whole days since the Unix epoch, so the number steps at midnight UTC: second 86399 is day 0 and
// second 86400 is day 1. worships() compares it to notice a new day.
int utcDay() {
    return static_cast<int>(std::time(nullptr) / 86400);
}

}  // namespace

void DevServer::sendLivenessCounts(Client& c) {
    srv::GS2U_OnlineLiveness r;
    for (const auto& [id, count] : m_welfare.liveness(c.playerId).counts)
        r.activityList.push_back(srv::GS2U_OneLiveness{id, count});
    send(c, r);
}

void DevServer::welfareEnter(Client& c) {
    // The liveness window draws its rows from these before it asks for anything.
    sendLivenessCounts(c);
    // Asking for the count also resets it when the day has changed. A count of 0 sends nothing.
    if (const int used = m_welfare.worships(c.playerId, utcDay()))
        send(c, srv::GS2U_VariantDataSet{1, {srv::VariantData{kWorshipVariable, used}}});
}

void DevServer::sendContestSeats(Client& c) {
    srv::GS2U_KungFuMasterInfoReslut r;
    r.nextTime = kNextContest;
    for (int k = 0; k < WelfareBook::kSeats; ++k) {
        const ContestSeat& s = m_welfare.seats[k];
        // The value is zeroed first, so a vacant seat still goes out as a row with only its title
        // set. All five seats are sent, with titles 1101 to 1105 in order.
        srv::kungFuMasterPlayerInfo p{};
        p.titleId = WelfareBook::kFirstTitle + k;
        if (s.holder) {
            p.playerId = s.holder;
            p.name = s.name;
            p.sex = static_cast<int8_t>(s.sex);
            p.camp = s.camp;
            p.guildName = s.guild;
            p.kneelTargetId = s.holder;
            p.popularity = static_cast<int16_t>(s.popularity);
            p.weaponId = s.weapon;
            p.coatId = s.coat;
        }
        r.playerList.push_back(p);
    }
    send(c, r);
}

void DevServer::sendRegistrations(Client& c, int place) {
    srv::GS2U_KungFuMasterRegisterInfo r;
    r.place = static_cast<int8_t>(place);
    // Places are numbered from 1 while the array starts at 0. A place outside 1 to 5 is answered
    // with an empty list rather than read past the array.
    if (place >= 1 && place <= WelfareBook::kSeats)
        for (const auto& [id, name] : m_welfare.seats[place - 1].registered)
            r.registerList.push_back(srv::kungFuMasterRegisterInfo{id, name});
    send(c, r);
}

void DevServer::setUpWelfare() {
    // Each handler stops without an answer when this returns null. The handlers capture it by copy
    // because they run after setUpWelfare() has returned and its locals are gone.
    auto inWorld = [this](const char* what) { return senderInWorld(what); };

    m_game.on<srv::U2GS_RequestQiTianLeData>([this, inWorld](srv::U2GS_RequestQiTianLeData&) {
        Client* c = inWorld("seven-day gift");
        if (!c) return;
        const SevenDays& s = m_welfare.sevenDays(c->playerId);
        srv::GS2U_ReturnQiTianLeData r;
        r.totalDays = s.reached;
        int claimed = 0;
        // All seven days are listed, including those not reached yet; the client gets them
        // numbered from 1. The claimed flags are added up on the way for the log.
        for (int d = 0; d < WelfareBook::kDays; ++d) {
            claimed += s.claimed[d];
            r.dayList.push_back(srv::QiTianLeData{d + 1, static_cast<int8_t>(s.finished[d]),
                                                  static_cast<int8_t>(s.claimed[d]),
                                                  static_cast<int8_t>(s.claimed[d]), 0});
        }
        log("game: seven-day gift of \"%s\": %d day(s) reached, %d claimed", c->name.c_str(), s.reached,
            claimed);
        send(*c, r);
    });
    m_game.on<srv::U2GS_RequestQTLAward>([this, inWorld](srv::U2GS_RequestQTLAward& m) {
        Client* c = inWorld("seven-day claim");
        if (!c) return;
        SevenDays& s = m_welfare.sevenDays(c->playerId);
        const bool known = m.day >= 1 && m.day <= WelfareBook::kDays;
        // The range test must come first, because m.day - 1 indexes the seven-element arrays in
        // the later tests. With the starting state, day 1 gives -3 (claimed already), day 2 gives
        // 1 and day 3 gives -2 (not reached).
        int8_t result = !known || m.day > s.reached || !s.finished[m.day - 1] ? kDayNotDue
                        : s.claimed[m.day - 1]                                ? kDayTakenAlready
                                                                              : kDayClaimed;
        if (result == kDayClaimed) {
            const Rewards* rewards = m_welfare.dayRewards(m.day);
            bool fits = false;
            // dayRewards() returns null for a day the table lacks, and an empty list stands in for
            // it.
            const std::vector<BagChange> changes = giveItems(*c, rewards ? *rewards : Rewards{}, fits);
            if (fits) {
                // The day is marked only once the items fit, so a full bag leaves it open for
                // another try.
                s.claimed[m.day - 1] = true;
                sendBagChanges(*c, changes);
            } else {
                result = kDayBagFull;
            }
        }
        if (result != kDayClaimed) m_refused = true;
        log("game: seven-day gift: \"%s\" claims day %d: %s", c->name.c_str(), m.day,
            result == kDayClaimed        ? "given"
            : result == kDayNotDue       ? "refused (not due)"
            : result == kDayTakenAlready ? "refused (claimed already)"
                                         : "refused (bag full)");
        send(*c, srv::U2GS_RequestQTLAwardResult{m.day, result});
    });

    // Shared by the request for the window and by a successful box claim, so both send the same
    // picture. The points are worked out from the counts each time and not stored.
    auto livenessInfo = [this](Client& c) {
        const Liveness& l = m_welfare.liveness(c.playerId);
        srv::GS2U_LivenessInfo r;
        r.liveness = m_welfare.points(l);
        r.takenLevels.assign(l.claimed.begin(), l.claimed.end());
        send(c, r);
    };
    m_game.on<srv::U2GS_RequestLiveness>([this, inWorld, livenessInfo](srv::U2GS_RequestLiveness&) {
        Client* c = inWorld("liveness");
        if (!c) return;
        const Liveness& l = m_welfare.liveness(c->playerId);
        log("game: liveness of \"%s\": %d point(s), %d box(es) opened", c->name.c_str(), m_welfare.points(l),
            static_cast<int>(l.claimed.size()));
        livenessInfo(*c);
    });
    m_game.on<srv::U2GS_DrawLiveNessGift>([this, inWorld, livenessInfo](srv::U2GS_DrawLiveNessGift& m) {
        Client* c = inWorld("liveness box");
        if (!c) return;
        Liveness& l = m_welfare.liveness(c->playerId);
        // A level outside 1 to 6 and a box missing from the table both end up as -1.
        const int needed = m.level >= 1 && m.level <= WelfareBook::kBoxes ? m_welfare.threshold(m.level) : -1;
        // The test for a negative value is needed because even 0 points are not below -1, and an
        // unknown box would pass as due. Being due is tested before being opened, so a box already
        // opened answers 1, not 0, while the points fall short of it.
        int32_t result = needed < 0 || m_welfare.points(l) < needed ? kBoxNotDue
                         : l.claimed.count(m.level)                 ? kBoxOpenedAlready
                                                                    : kBoxGiven;
        if (result == kBoxGiven) {
            bool fits = false;
            // The pointer cannot be null here: a box counts as due only when threshold() found its
            // row, and the rewards sit in that same row.
            const std::vector<BagChange> changes = giveItems(*c, *m_welfare.boxRewards(m.level), fits);
            if (fits) {
                // Recorded only after the items fit, so a refusal for lack of room does not use up
                // the box.
                l.claimed.insert(m.level);
                sendBagChanges(*c, changes);
            } else {
                result = kBoxBagFull;
            }
        }
        log("game: liveness: \"%s\" opens box %d: %s", c->name.c_str(), m.level,
            result == kBoxGiven           ? "given"
            : result == kBoxNotDue        ? "refused (not due)"
            : result == kBoxOpenedAlready ? "refused (opened already)"
                                          : "refused (bag full)");
        send(*c, srv::GS2U_LiveNessGiftResult{result});
        // The window redraws its boxes from the points and the opened boxes only.
        if (result == kBoxGiven)
            livenessInfo(*c);
        else
            m_refused = true;
    });

    m_game.on<srv::U2GS_KungFuMasterInfo>([this, inWorld](srv::U2GS_KungFuMasterInfo&) {
        if (Client* c = inWorld("contest seats")) sendContestSeats(*c);
    });
    m_game.on<srv::U2GS_KungFuMasterKneel>([this, inWorld](srv::U2GS_KungFuMasterKneel& m) {
        Client* c = inWorld("contest worship");
        if (!c) return;
        // Title 1101 is seat 0 and title 1105 is seat 4; other ids leave the seat null.
        const int k = m.titleId - WelfareBook::kFirstTitle;
        ContestSeat* seat = k >= 0 && k < WelfareBook::kSeats ? &m_welfare.seats[k] : nullptr;
        // A reference into the book, so the increment below is stored without a further call and
        // the log and the message show the new count.
        int& used = m_welfare.worships(c->playerId, utcDay());
        // The order matters. The null test guards the later reads, and the vacancy test keeps a
        // playerId of 0 from matching an empty seat. The holder must also be the one the client
        // named, so a worship aimed at a former holder is refused. Worshipping oneself is reported
        // even when the day's three are used up.
        const int8_t result = !seat || !seat->holder || seat->holder != m.playerId ? kSeatVacant
                              : seat->holder == c->playerId                        ? kWorshipSelf
                              : used >= WelfareBook::kWorshipsADay                 ? kNoWorshipsLeft
                                                                                   : kWorshipped;
        if (result == kWorshipped) {
            // The character's count for the day and the seat's popularity rise together. The seat
            // is shared, so every character sees the new popularity the next time the seats are
            // sent to them.
            ++used;
            ++seat->popularity;
        } else {
            m_refused = true;
        }
        log("game: contest: \"%s\" worships title %d: %s (%d of %d today)", c->name.c_str(), m.titleId,
            result == kWorshipped    ? "done"
            : result == kSeatVacant  ? "refused (vacant)"
            : result == kWorshipSelf ? "refused (oneself)"
                                     : "refused (none left)",
            used, WelfareBook::kWorshipsADay);
        send(*c, srv::GS2U_KungFuMasterKneelResult{m.titleId, result});
        if (result != kWorshipped) return;
        send(*c, srv::GS2U_VariantDataSet{1, {srv::VariantData{kWorshipVariable, used}}});
        // The page writes the count and the popularity only with the seats.
        sendContestSeats(*c);
    });
    m_game.on<srv::U2GS_RequestEnterKungFuMaster>([this, inWorld](srv::U2GS_RequestEnterKungFuMaster& m) {
        Client* c = inWorld("contest entry");
        if (!c) return;
        // No place is looked at: every entry request counts as refused and gets the same answer,
        // -1.
        m_refused = true;
        log("game: contest: \"%s\" asks to enter for seat %d: refused (not open)", c->name.c_str(), m.place);
        send(*c, srv::GS2U_EnterKungFuMasterResult{kContestNotOpen});
    });
    m_game.on<srv::U2GS_KungFuMasterRegisterInfo>([this, inWorld](srv::U2GS_KungFuMasterRegisterInfo& m) {
        Client* c = inWorld("contest registrations");
        if (!c) return;
        const int place = m.place;
        // An unknown place is logged as 0 registrations, matching the empty list that
        // sendRegistrations() sends for it.
        const size_t n =
            place >= 1 && place <= WelfareBook::kSeats ? m_welfare.seats[place - 1].registered.size() : 0;
        log("game: contest: registrations for seat %d: %d", place, static_cast<int>(n));
        sendRegistrations(*c, place);
    });
    m_game.on<srv::U2GS_KungFuMasterRegister>([this, inWorld](srv::U2GS_KungFuMasterRegister& m) {
        Client* c = inWorld("contest registration");
        if (!c) return;
        const int place = m.place;
        ContestSeat* seat =
            place >= 1 && place <= WelfareBook::kSeats ? &m_welfare.seats[place - 1] : nullptr;
        const GuildRecord* g = m_guilds.guildOf(c->playerId);
        bool already = false;
        // Searches the lists of all seats, not just the one asked for, so a character can stand
        // for one seat at a time: being listed for seat 1 also blocks seat 2.
        for (const ContestSeat& s : m_welfare.seats)
            for (const auto& r : s.registered) already = already || r.first == c->playerId;
        // The first failing test decides the answer. A seat takes three names, so a fourth gets
        // -1, and so does someone already on that full list, because room is tested before the
        // earlier registration. Having no guild and being a member but not its leader both give
        // -5.
        const int8_t result =
            !seat || seat->registered.size() >= static_cast<size_t>(WelfareBook::kRegistrationsASeat)
                ? kRegistrationClosed
            : already                        ? kRegisteredAlready
            : c->level < kRegisterLevel      ? kRegisterLevelLow
            : !g || g->leader != c->playerId ? kNotChairman
                                             : kRegistered;
        log("game: contest: \"%s\" registers for seat %d: %s", c->name.c_str(), place,
            result == kRegistered           ? "done"
            : result == kRegistrationClosed ? "refused (closed)"
            : result == kRegisteredAlready  ? "refused (registered already)"
            : result == kRegisterLevelLow   ? "refused (level)"
                                            : "refused (not a chairman)");
        // A result of 0 implies that the seat was found, so the pointer is valid here. Names are
        // appended, which keeps the order of registration.
        if (result == kRegistered)
            seat->registered.emplace_back(c->playerId, c->name);
        else
            m_refused = true;
        send(*c, srv::GS2U_KungFuMasterRegisterResult{result, 0});
        // The list is sent again after the answer so that the client sees the new name; a refusal
        // changes nothing and sends no list.
        if (result == kRegistered) sendRegistrations(*c, place);
    });
}

}  // namespace devserver
