// The development game server's skill growth: skill books and meridian points, the five
// spirits, the hidden weapon's traits and their re-roll, the studied skills kept over a restart,
// and what a character's entry sends of its mount, wings and growth.

#include <limits>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

constexpr int kBookMoney = 100;  // a book level or meridian point costs its level times this
// Skill-book results (the error of GS2U_updateCheatsResult).
constexpr int kCheatsDone = 0, kCheatsNotNext = -1, kCheatsMoneyShort = -2, kCheatsKind = -3;

// The remainder by 100 takes the level out of an id: book 203 with point 202 gives 10 * 3 + 5 * 2
// = 40. A point of 0 adds nothing.
int cheatsFightPower(const GrowthRecord& g) {
    int sum = 0;
    for (const auto& [book, point] : g.cheats) sum += 10 * (book % 100) + 5 * (point % 100);
    return sum;
}

std::vector<srv::Arm> armList(const std::vector<ArmTrait>& list) {
    std::vector<srv::Arm> out;
    for (const ArmTrait& a : list)
        out.push_back(srv::Arm{static_cast<int8_t>(a.kind), static_cast<int8_t>(a.quality), a.value});
    return out;
}

}  // namespace

void DevServer::sendSpirits(Client& c) {
    const auto& s = m_growth.of(c.playerId).spirits;
    send(c, srv::GS2U_PlayerSpirits{s[0].first, s[0].second, s[1].first, s[1].second, s[2].first, s[2].second,
                                    s[3].first, s[3].second, s[4].first, s[4].second});
}

void DevServer::sendArms(Client& c) {
    const GrowthRecord& g = m_growth.of(c.playerId);
    send(c, srv::GS2U_ArmSkillInfo{armList(g.arms), armList(g.washed)});
}

// Replays the kept ids into m_skills in the order skillStudied stored them; the record itself is
// only read.
void DevServer::restoreSkills(Client& c) {
    for (int s : m_growth.of(c.playerId).skills) m_skills.study(c.playerId, s);
}

void DevServer::skillStudied(Client& c, int skillId) {
    GrowthRecord& g = m_growth.of(c.playerId);
    // A skill already kept is ignored, which avoids both a duplicate entry and a needless write.
    if (std::find(g.skills.begin(), g.skills.end(), skillId) != g.skills.end()) return;
    g.skills.push_back(skillId);
    m_growth.save(c.playerId);
}

void DevServer::growthLook(int64_t playerId, srv::LookInfoPlayer& l) {
    GrowthRecord& g = m_growth.of(playerId);
    // On foot the mount field is left as the caller set it, while the wing fields below are
    // overwritten in either case.
    if (g.mount.riding) l.mountModelLevel = static_cast<int16_t>(mountLook(g.mount));
    const srv::BroadCast_Wings w = wingLook(playerId);
    l.wingType = w.wingDataId;
    l.wingLevel = w.level;
    l.wingGemLevel = w.gemLevel;
}

void DevServer::sendGrowth(Client& c) {
    // A character enters on foot.
    m_growth.of(c.playerId).mount.riding = false;
    sendMounts(c);
    sendWings(c);
    if (m_growth.of(c.playerId).wing(m_growth.of(c.playerId).wornWing)) broadcastWing(c);
    sendMagic(c);
    sendArms(c);
    sendSpirits(c);
}

void DevServer::setUpGrowth() {
    // Comes first because `of` caches what it loads: a record made before the database is set
    // would stay at its defaults.
    m_growth.attach(m_store.handle());
    // Gives the client whose request is being handled, or null while it has no character. Handlers
    // then return without a reply. Each handler captures its own copy, since this local is gone
    // once the set-up returns.
    auto inWorld = [this]() -> Client* {
        Client& c = *m_current;
        if (c.playerId) return &c;
        m_refused = true;
        log("game: client %d: growth request outside the world ignored", c.serial);
        return nullptr;
    };

    m_game.on<srv::U2GS_getCheatsInfo>([this, inWorld](srv::U2GS_getCheatsInfo&) {
        Client* c = inWorld();
        if (!c) return;
        const GrowthRecord& g = m_growth.of(c->playerId);
        srv::GS2U_CheatsInfo info;
        for (const auto& [book, point] : g.cheats) info.cheats.push_back(srv::MyCheatsInfo{book, point});
        info.fightPower = cheatsFightPower(g);
        send(*c, info);
    });

    // A book level id is book * 100 + level, a meridian point id book * 100 + point; each step
    // must be the next one of its book, and a point needs the book's level at least as high.
    m_game.on<srv::U2GS_updateCheats>([this, inWorld](srv::U2GS_updateCheats& m) {
        Client* c = inWorld();
        if (!c) return;
        GrowthRecord& g = m_growth.of(c->playerId);
        // A targetId of 203 means book 2, step 3.
        const int book = m.targetId / 100, step = m.targetId % 100;
        std::pair<int, int>* entry = nullptr;
        for (auto& e : g.cheats)
            if (e.first / 100 == book) entry = &e;
        // The order of the checks matters, as payMoney takes the money and so must come last. With
        // book 203 and point 201 kept, operation 1 accepts only 204 for 400 money, and operation 2
        // accepts only 202.
        int error = kCheatsDone;
        if (m.operation != 1 && m.operation != 2)
            error = kCheatsKind;
        else if (book <= 0 || step <= 0)
            error = kCheatsNotNext;
        else if (m.operation == 1 && step != (entry ? entry->first % 100 : 0) + 1)
            error = kCheatsNotNext;
        else if (m.operation == 2 && (!entry || step != entry->second % 100 + 1 || step > entry->first % 100))
            error = kCheatsNotNext;
        else if (!payMoney(*c, kBookMoney * step))
            error = kCheatsMoneyShort;
        if (error == kCheatsDone) {
            // The list grows only when entry is null, so the pointer into it is never used after a
            // reallocation.
            if (m.operation == 1 && !entry)
                g.cheats.emplace_back(m.targetId, 0);
            else if (m.operation == 1)
                entry->first = m.targetId;
            else
                entry->second = m.targetId;
            m_growth.save(c->playerId);
        }
        log("game: client %d: \"%s\" raises %s %d: %d", c->serial, c->name.c_str(),
            m.operation == 2 ? "meridian point" : "skill book", m.targetId, error);
        // A refusal is answered too, with target 0 and the error; the fight power is taken after
        // the change.
        send(*c, srv::GS2U_updateCheatsResult{m.operation, error == kCheatsDone ? m.targetId : 0, error,
                                              cheatsFightPower(g)});
    });

    m_game.on<srv::U2GS_PlayerUpLevelSpirit>([this, inWorld](srv::U2GS_PlayerUpLevelSpirit& m) {
        Client* c = inWorld();
        if (!c) return;
        GrowthRecord& g = m_growth.of(c->playerId);
        int result = -1;
        for (auto& [id, exp] : g.spirits) {
            if (id != m.spiritId || m.exp <= 0) continue;
            // 64-bit all the way: a poured amount never wraps the kept experience.
            const int64_t room = std::numeric_limits<int64_t>::max() - exp;
            exp += m.exp < room ? m.exp : room;
            result = 0;
        }
        if (result == 0) m_growth.save(c->playerId);
        log("game: client %d: \"%s\" pours %lld into spirit %d: %d", c->serial, c->name.c_str(),
            static_cast<long long>(m.exp), m.spiritId, result);
        send(*c, srv::GS2U_UpAndBreakResponse{static_cast<int8_t>(result)});
        if (result == 0) sendSpirits(*c);
    });

    m_game.on<srv::U2GS_PlayerSpiritBreak>([this, inWorld](srv::U2GS_PlayerSpiritBreak& m) {
        Client* c = inWorld();
        if (!c) return;
        GrowthRecord& g = m_growth.of(c->playerId);
        int result = -1;
        for (auto& [id, exp] : g.spirits) {
            if (id != m.spiritId || m.mode != 1) continue;
            // Row 10001 becomes 10002. Spirits are matched by this row id, so the next request has
            // to name the new one, which sendSpirits delivers below.
            ++id;  // the spirit's row of the next level
            exp = 0;
            result = 0;
        }
        if (result == 0) m_growth.save(c->playerId);
        log("game: client %d: \"%s\" breaks spirit %d through: %d", c->serial, c->name.c_str(), m.spiritId,
            result);
        send(*c, srv::GS2U_UpAndBreakResponse{static_cast<int8_t>(result)});
        if (result == 0) sendSpirits(*c);
    });

    m_game.on<srv::U2GS_washSkill>([this, inWorld](srv::U2GS_washSkill& m) {
        Client* c = inWorld();
        if (!c) return;
        GrowthRecord& g = m_growth.of(c->playerId);
        int locked = 0;
        // Locks beyond the trait list are not counted, so they cannot raise the price.
        for (size_t i = 0; i < m.locks.size() && i < g.arms.size(); ++i) locked += m.locks[i] != 0 ? 1 : 0;
        int result = 0;
        // Also refuses a character without traits, as 0 >= 0 holds. Payment 1 is charged only
        // after this check: with two traits locked it costs 100 * 3 = 300.
        if (locked >= static_cast<int>(g.arms.size()))
            result = -2;  // every trait locked: nothing to re-roll
        else if (m.payment == 1 && !payMoney(*c, GrowthBook::kWashMoney * (1 + locked)))
            result = -1;
        else if (m.payment != 1 && m.payment != 0)
            result = -3;
        if (result == 0) {
            // The result waits in washed while arms stays in force. Another re-roll starts from
            // arms again and replaces the waiting result.
            g.washed = GrowthBook::wash(g.arms, m.locks, ++g.washTurns);
            m_growth.save(c->playerId);
        }
        log("game: client %d: \"%s\" re-rolls its hidden weapon (%d locked): %d", c->serial, c->name.c_str(),
            locked, result);
        send(*c, srv::GS2U_ArmWashResult{static_cast<int8_t>(result),
                                         result == 0 ? armList(g.washed) : std::vector<srv::Arm>{}});
    });

    m_game.on<srv::U2GS_ReplaceArmInfo>([this, inWorld](srv::U2GS_ReplaceArmInfo&) {
        Client* c = inWorld();
        if (!c) return;
        GrowthRecord& g = m_growth.of(c->playerId);
        // An empty washed list means no re-roll is waiting. Clearing it after the copy makes a
        // repeated request end with -1.
        const int result = g.washed.empty() ? -1 : 0;
        if (result == 0) {
            g.arms = g.washed;
            g.washed.clear();
            m_growth.save(c->playerId);
        }
        log("game: client %d: \"%s\" keeps its re-rolled traits: %d", c->serial, c->name.c_str(), result);
        send(*c, srv::GS2U_ReplaceArmInfoResult{static_cast<int8_t>(result)});
        if (result == 0) sendArms(*c);
    });
}

}  // namespace devserver
