// The game server's ladder: every character that opens it takes the next rank; it challenges a
// better-ranked one (on line or not), is moved to the duel map, readies and starts the duel,
// and after a short fight the result comes: the better level wins, the challenger on a tie, and
// a winning challenger takes the defender's rank. The leave request brings it back where it
// stood, once. The top ten, the daily rank gift and the fight history are answered too.
// Every list of opponents holds six entries, the asker's own among them: where the ladder has
// too few characters, the sample world's heroes stand behind the last rank and can be fought.

#include <algorithm>
#include <ctime>

#include "DevServer.h"
#include "SampleHeroes.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

constexpr int kChallengers = 5;
// A list of opponents always has this many entries (the asker's own is one of them).
constexpr size_t kTargetRows = 6;
// Where the duel map puts the challenger (cell 12, 16 of a 32-pixel grid).
constexpr int kDuelX = 12 * 32 + 16, kDuelY = 16 * 32 + 16;
// Where the defender's fighter stands: just right of the point the client walks the challenger
// to (766, 609) and three cells below the challenger's arrival, so that its caption (the name,
// the guild line and the two title plaques) stays inside a 4:3 view while the camera still holds
// the challenger at the map's left edge, and below the duel screen's heads on a 4:3 and a 16:9 view.
constexpr int kFoeX = 784, kFoeY = kDuelY - 3 * 32;
// What a duel brings (the end screen's two amounts): honour and money.
constexpr int kWinHonour = 100, kLoseHonour = 50, kWinMoney = 2000, kLoseMoney = 1000;

// The sample content's daily rank gifts ("tiantipaihangGift"): the last rank of each band and
// its items.
struct GiftBand {
    int lastRank;
    std::vector<std::pair<int, int>> items;
};
const GiftBand kGiftBands[] = {{1, {{7016, 1}, {7014, 3}, {1001, 10}, {4127, 2}}},
                               {3, {{7014, 2}, {1001, 8}, {4127, 1}}},
                               {10, {{7013, 2}, {1001, 5}}},
                               {50, {{7011, 5}, {1001, 3}}}};

int32_t nowSeconds() {
    return static_cast<int32_t>(std::time(nullptr));
}

// The sample hero of a made-up id, or null.
const SampleHero* sampleHero(int64_t id) {
    const int64_t i = id - kSampleHeroIds;
    return i >= 0 && i < kSampleHeroCount ? &kSampleHeroes[i] : nullptr;
}

// Sample hero i stands i + 1 places behind the ladder's last rank.
int sampleRank(const std::vector<std::pair<int, int64_t>>& ladder, int64_t id) {
    return (ladder.empty() ? 0 : ladder.back().first) + 1 + static_cast<int>(id - kSampleHeroIds);
}

}  // namespace

std::optional<Character> DevServer::ladderFoe(int64_t id) {
    if (const SampleHero* h = sampleHero(id))
        return Character{id, 0, h->name, h->level, h->camp, h->sex, 0, 0, 0};
    return m_store.character(id);
}

void DevServer::sendLadder(Client& c) {
    const int rank = m_events.ladderRank(c.playerId);
    // The page's second count is the honour in the purse, which the duels fill.
    send(c,
         srv::GS2U_MyLaddersInfo{rank, m_shop.of(c.playerId).honour, 0, m_events.fights[c.playerId], 0, 0});
    // The nearest better ranks; the first one sees the ranks below it.
    const auto ladder = m_events.ladder();
    std::vector<std::pair<int, int64_t>> picked;
    for (auto it = ladder.rbegin(); it != ladder.rend(); ++it)
        if (it->first < rank && static_cast<int>(picked.size()) < kChallengers) picked.push_back(*it);
    if (picked.empty())
        for (const auto& e : ladder)
            if (e.first > rank && static_cast<int>(picked.size()) < kChallengers) picked.push_back(e);
    std::sort(picked.begin(), picked.end());
    srv::GS2U_TargetLaddersInfo targets;
    auto add = [&](int r, int64_t id, const Character& ch, int power) {
        srv::TargetLaddersInfo t{};
        t.playerId = id;
        t.rank = r;
        t.name = ch.name;
        t.fightPower = power;
        t.sex = static_cast<int8_t>(ch.sex);
        t.camp = static_cast<int8_t>(ch.camp);
        targets.targets.push_back(t);
    };
    auto named = [&](const std::string& name) {
        return name == c.name || std::any_of(targets.targets.begin(), targets.targets.end(),
                                             [&](const auto& t) { return t.name == name; });
    };
    for (const auto& [r, id] : picked) {
        const auto ch = m_store.character(id);
        if (!ch) continue;
        const Client* on = playerById(id);
        add(r, id, *ch, fightPointsOf(id, std::max(on ? on->level : ch->level, 1)));
    }
    for (int i = 0; i < kSampleHeroCount && targets.targets.size() + 1 < kTargetRows; ++i) {
        const int64_t id = kSampleHeroIds + i;
        const auto ch = ladderFoe(id);
        if (!named(ch->name)) add(sampleRank(ladder, id), id, *ch, sampleHeroPower(ch->level));
    }
    if (const auto me = m_store.character(c.playerId))
        add(rank, c.playerId, *me, fightPointsOf(c.playerId, std::max(c.level, 1)));
    log("game: ladder: \"%s\" has rank %d, %zu challenger(s)", c.name.c_str(), rank,
        targets.targets.size() - 1);
    send(c, targets);
}

void DevServer::tickLadder() {
    const auto now = EventClock::now();
    for (auto& [id, d] : m_events.duels) {
        if (!d.started || d.over || now < d.resultAt) continue;
        Client* c = playerById(id);
        const auto target = ladderFoe(d.target);
        if (!c || !target) continue;
        d.over = true;
        const bool won = c->level >= target->level;
        const bool sample = sampleHero(d.target) != nullptr;
        const int oldRank = m_events.ladderRank(id);
        // A sample hero stands behind every rank: beating it moves none.
        if (won && !sample) m_events.swapRanks(id, d.target);
        const int newRank = m_events.ladderRank(id);
        const int honour = won ? kWinHonour : kLoseHonour, money = won ? kWinMoney : kLoseMoney;
        const int32_t t = nowSeconds();
        auto& mine = m_events.history[id];
        mine.insert(mine.begin(), LadderEntry{t, static_cast<int8_t>(won ? 1 : 2), d.target, target->name,
                                              newRank, honour});
        if (!sample) {
            auto& theirs = m_events.history[d.target];
            theirs.insert(theirs.begin(), LadderEntry{t, static_cast<int8_t>(won ? 6 : 5), id, c->name,
                                                      m_events.ladderRank(d.target), 0});
        }
        // What the end screen announces is paid: honour into the purse, money into the bag.
        m_shop.of(id).honour += honour;
        m_shop.save(id);
        m_items.setMoney(id, m_items.of(id).money + money);
        sendPurse(*c);
        sendMoney(*c);
        log("game: ladder duel won by \"%s\" over \"%s\": rank %d -> %d",
            won ? c->name.c_str() : target->name.c_str(), won ? target->name.c_str() : c->name.c_str(),
            oldRank, newRank);
        send(*c, srv::GS2U_LaddersChallengeResult{static_cast<int8_t>(won ? 0 : 1), oldRank, newRank, money,
                                                  honour});
    }
}

void DevServer::setUpLadder() {
    auto inWorld = [this](const char* what) { return senderInWorld(what); };

    m_game.on<srv::U2GS_LaddersInit>([this, inWorld](srv::U2GS_LaddersInit&) {
        if (Client* c = inWorld("ladder")) sendLadder(*c);
    });
    m_game.on<srv::U2GS_LaddersRankingInit>([this, inWorld](srv::U2GS_LaddersRankingInit&) {
        Client* c = inWorld("ladder top ten");
        if (!c) return;
        srv::GS2U_LaddersTopTen top;
        for (const auto& [rank, id] : m_events.ladder()) {
            if (top.rows.size() >= 10) break;
            const auto ch = m_store.character(id);
            if (!ch) continue;
            const GuildRecord* g = m_guilds.guildOf(id);
            top.rows.push_back(srv::LaddersTopTen{rank, id, ch->name, ch->level, g ? g->name : "",
                                                  static_cast<int8_t>(ch->sex),
                                                  static_cast<int8_t>(ch->camp)});
        }
        log("game: ladder top ten for \"%s\": %zu row(s)", c->name.c_str(), top.rows.size());
        send(*c, top);
    });
    m_game.on<srv::U2GS_LadderstCanChallenge>([this, inWorld](srv::U2GS_LadderstCanChallenge& m) {
        Client* c = inWorld("ladder challenge");
        if (!c) return;
        const auto target = ladderFoe(m.targetId);
        const auto ladder = m_events.ladder();
        const bool sample = sampleHero(m.targetId) != nullptr;
        const bool ranked = sample || std::any_of(ladder.begin(), ladder.end(),
                                                  [&](const auto& e) { return e.second == m.targetId; });
        int8_t result = 0;
        if (!target || !ranked || m.targetId == c->playerId)
            result = 1;  // nobody of that id on the ladder
        else if ((sample ? sampleRank(ladder, m.targetId) : m_events.ladderRank(m.targetId)) != m.targetRank)
            result = 2;  // the rank changed since the list
        else if (m_events.duels.count(c->playerId))
            result = 3;  // a duel runs already
        if (result != 0) {
            m_refused = true;
            log("game: ladder: challenge of \"%s\" refused (%d)", c->name.c_str(), result);
            return send(*c, srv::GS2U_LaddersCanChallengeResult{result});
        }
        LadderDuel d;
        d.target = m.targetId;
        d.targetRank = m.targetRank;
        d.returnMap = c->mapDataId;
        d.returnX = c->x;
        d.returnY = c->y;
        m_events.duels[c->playerId] = d;
        ++m_events.fights[c->playerId];
        log("game: ladder: \"%s\" challenges \"%s\" (rank %d) on duel map %d", c->name.c_str(),
            target->name.c_str(), m.targetRank, m_options.events.duelMap);
        send(*c, srv::GS2U_LaddersCanChallengeResult{0});
        moveTo(*c, m_options.events.duelMap, kDuelX, kDuelY);
    });
    m_game.on<srv::U2GS_LadderstChallengeReady>([this, inWorld](srv::U2GS_LadderstChallengeReady& m) {
        Client* c = inWorld("ladder duel ready");
        if (!c) return;
        auto it = m_events.duels.find(c->playerId);
        srv::GS2U_LadderstChallengeReadyResult r{};
        if (it == m_events.duels.end() || it->second.target != m.targetId || it->second.ready) {
            m_refused = true;
            r.result = -1;
            return send(*c, r);
        }
        it->second.ready = true;
        const auto target = ladderFoe(m.targetId);
        r.attackerId = c->playerId;
        r.targetId = m.targetId;
        r.targetLevel = static_cast<int8_t>(target ? target->level : 1);
        r.targetCamp = static_cast<int8_t>(target ? target->camp : 0);
        r.targetSex = static_cast<int8_t>(target ? target->sex : 0);
        log("game: ladder duel ready: \"%s\" against \"%s\"", c->name.c_str(),
            target ? target->name.c_str() : "?");
        // The defender fights as a copy on the challenger's duel map, seen before the duel screen
        // names it; a defender standing there in person is seen already.
        const auto here = neighbours(*c);
        const bool present =
            std::any_of(here.begin(), here.end(), [&](const Client* o) { return o->playerId == m.targetId; });
        if (target && !present) {
            send(*c, srv::LookInfoPlayerList{{playerLook(target->id, target->name, target->level, target->sex,
                                                         target->camp, kFoeX, kFoeY)}});
            log("game: ladder: \"%s\" stands on the duel map at %d,%d", target->name.c_str(), kFoeX, kFoeY);
        }
        send(*c, r);
    });
    m_game.on<srv::U2GS_LadderstChallengeStart>([this, inWorld](srv::U2GS_LadderstChallengeStart& m) {
        Client* c = inWorld("ladder duel start");
        if (!c) return;
        auto it = m_events.duels.find(c->playerId);
        if (it == m_events.duels.end() || !it->second.ready || it->second.started ||
            it->second.target != m.targetId) {
            m_refused = true;
            return log("game: ladder: duel start of \"%s\" ignored", c->name.c_str());
        }
        it->second.started = true;
        it->second.resultAt = EventClock::now() + std::chrono::milliseconds(m_options.events.ladderFightMs);
        log("game: ladder duel starts: \"%s\"", c->name.c_str());
    });
    m_game.on<srv::U2GS_LaddersLeaveMap>([this, inWorld](srv::U2GS_LaddersLeaveMap&) {
        Client* c = inWorld("duel map leave");
        if (!c) return;
        auto it = m_events.duels.find(c->playerId);
        // One leave per duel: a second request finds no duel and moves nobody.
        if (it == m_events.duels.end() || c->mapDataId != m_options.events.duelMap) {
            m_refused = true;
            log("game: ladder: \"%s\" is on no duel map", c->name.c_str());
            return send(*c, srv::GS2U_LaddersLeaveMapResult{-1});
        }
        const LadderDuel d = it->second;
        m_events.duels.erase(it);
        const int map = d.returnMap ? d.returnMap : m_world.mapDataId;
        log("game: ladder: \"%s\" leaves the duel map for map %d", c->name.c_str(), map);
        send(*c, srv::GS2U_LaddersLeaveMapResult{0});
        moveTo(*c, map, d.returnMap ? d.returnX : m_world.startX, d.returnMap ? d.returnY : m_world.startY);
    });
    m_game.on<srv::U2GS_LaddersEveryDayGift>([this, inWorld](srv::U2GS_LaddersEveryDayGift&) {
        Client* c = inWorld("ladder rank gift");
        if (!c) return;
        const int day = static_cast<int>(std::time(nullptr) / 86400);
        const int rank = m_events.ladderRank(c->playerId);
        int& taken = m_events.giftDay[c->playerId];
        const GiftBand* band = nullptr;
        for (const GiftBand& b : kGiftBands)
            if (!band && rank <= b.lastRank) band = &b;
        // 1 taken today, 2 no band for the rank, 3 the bag lacks room.
        int8_t result = taken == day ? 1 : !band ? 2 : 0;
        std::vector<BagChange> changes;
        if (result == 0) {
            bool fits = false;
            changes = giveItems(*c, band->items, fits);
            if (!fits) result = 3;
        }
        if (result == 0) {
            taken = day;
            sendBagChanges(*c, changes);
        } else {
            m_refused = true;
        }
        log("game: ladder: \"%s\" rank %d gift %s", c->name.c_str(), rank,
            result == 0   ? "taken"
            : result == 1 ? "taken already today"
            : result == 2 ? "refused (no band)"
                          : "refused (bag full)");
        send(*c, srv::U2GS_LaddersEveryDayGiftResult{rank, result});
    });
    m_game.on<srv::U2GS_LaddersHistory>([this, inWorld](srv::U2GS_LaddersHistory&) {
        Client* c = inWorld("ladder history");
        if (!c) return;
        srv::GS2U_LaddersHistoryResult r;
        for (const LadderEntry& e : m_events.history[c->playerId])
            r.entries.push_back(srv::LaddersHistory{e.time, e.kind, e.other, e.name, e.rank, 0, e.honour});
        send(*c, r);
    });
    m_game.on<srv::U2GS_LaddersClearTime>([this, inWorld](srv::U2GS_LaddersClearTime&) {
        if (Client* c = inWorld("ladder cool-down")) send(*c, srv::GS2U_LaddersClearTimeResult{0});
    });
    m_game.on<srv::U2GS_LaddersAddFightCount>([this, inWorld](srv::U2GS_LaddersAddFightCount&) {
        if (Client* c = inWorld("ladder fights")) send(*c, srv::GS2U_LaddersAddFightCountResult{0});
    });
}

}  // namespace devserver
