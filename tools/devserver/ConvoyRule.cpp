// The game server's escorts: the convoy panel's request, carriage quality refreshes, the start of
// an escort with its carriage shown to everyone on the map, the time notices while it runs and
// its end.

#include <algorithm>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

constexpr int kLowestQuality = 2, kBestQuality = 5;
constexpr int kRefreshGold = 10;  // a refresh beyond the free ones
constexpr int kHighEscorts = 1;   // high-grade escorts a day
constexpr int kEscortAim = 8;     // a quest aim the escort's arrival reaches
// Refresh answers the client knows: done, not enough gold.
constexpr int kRefreshDone = 0, kRefreshBest = 4, kRefreshShort = 5;

}  // namespace

int DevServer::escortMsLeft(const Escort& e) const {
    if (!e.running) return 0;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(e.end - DungeonClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

void DevServer::sendConvoyInfo(Client& c, int8_t promptKind) {
    Escort& e = m_dungeons.escorts[c.playerId];
    if (e.quality < kLowestQuality) e.quality = kLowestQuality;
    const int left = std::max(0, m_options.dungeons.convoysPerDay - m_dungeons.escortsDone[c.playerId]);
    send(c, srv::GS2U_CurConvoyInfo{promptKind, e.type, e.quality, escortMsLeft(e), left, kHighEscorts,
                                    e.freeRefreshes});
}

void DevServer::broadcastCarriage(Client& c, bool on, int quality) {
    std::vector<Client*> there = neighbours(c);
    there.push_back(&c);
    for (Client* o : there)
        send(*o, srv::GS2U_ConvoyState{static_cast<int8_t>(on ? 1 : 0), quality, c.playerId});
}

void DevServer::convoyEnter(Client& c) {
    auto it = m_dungeons.escorts.find(c.playerId);
    if (it == m_dungeons.escorts.end() || !it->second.running) return;
    // A running escort comes back with its time and its carriage.
    // (its carriage was shown on arriving on the map).
    if (escortMsLeft(it->second) <= 0) return finishEscort(c);
    sendConvoyInfo(c, 0);
}

void DevServer::convoyArrive(Client& c) {
    // The newcomer sees the carriages of the map, and the map its own.
    for (Client* o : neighbours(c)) {
        auto it = m_dungeons.escorts.find(o->playerId);
        if (it != m_dungeons.escorts.end() && it->second.running)
            send(c, srv::GS2U_ConvoyState{1, it->second.quality, o->playerId});
    }
    auto own = m_dungeons.escorts.find(c.playerId);
    if (own != m_dungeons.escorts.end() && own->second.running)
        broadcastCarriage(c, true, own->second.quality);
}

void DevServer::convoyLeave(Client& c) {
    auto it = m_dungeons.escorts.find(c.playerId);
    if (it == m_dungeons.escorts.end() || !it->second.running) return;
    // The others stop seeing the carriage; the escort's time runs on.
    for (Client* o : neighbours(c)) send(*o, srv::GS2U_ConvoyState{0, it->second.quality, c.playerId});
}

void DevServer::finishEscort(Client& c) {
    Escort& e = m_dungeons.escorts[c.playerId];
    if (!e.running) return;
    e.running = false;
    const int quality = e.quality;
    log("game: escort of \"%s\" finished (carriage %d)", c.name.c_str(), quality);
    // The escort quest's aim is reached: it is handed in at its NPC.
    const std::vector<int> moved = m_quests.reachAims(c.playerId, kEscortAim);
    for (int id : moved) sendProgress(c, id);
    if (!moved.empty()) m_quests.save(c.playerId);
    send(c, srv::GS2U_FinishConvoyResult{e.type, quality});
    send(c, srv::GS2U_ConvoyNoticeTimerResult{0, 0});
    broadcastCarriage(c, false, quality);
    e.quality = kLowestQuality;
}

void DevServer::tickConvoy() {
    const auto now = DungeonClock::now();
    for (Client* c : inWorld()) {
        auto it = m_dungeons.escorts.find(c->playerId);
        if (it == m_dungeons.escorts.end() || !it->second.running) continue;
        Escort& e = it->second;
        if (e.end <= now) {
            finishEscort(*c);
        } else if (e.nextNotice <= now) {
            e.nextNotice = now + std::chrono::milliseconds(m_options.dungeons.convoyNoticeMs);
            send(*c, srv::GS2U_ConvoyNoticeTimerResult{0, escortMsLeft(e)});
        }
    }
}

void DevServer::setUpConvoy() {
    auto inWorld = [this](const char* what) { return senderInWorld(what); };

    m_game.on<srv::U2GS_ConvoyCDRequst>([this, inWorld](srv::U2GS_ConvoyCDRequst&) {
        Client* c = inWorld("convoy panel");
        if (!c) return;
        log("game: convoy panel for \"%s\"", c->name.c_str());
        sendConvoyInfo(*c, 0);
        send(*c, srv::GS2U_ConvoyCDResult{0});
    });
    m_game.on<srv::U2GS_CarriageQualityRefresh>([this, inWorld](srv::U2GS_CarriageQualityRefresh& m) {
        Client* c = inWorld("carriage refresh");
        if (!c) return;
        Escort& e = m_dungeons.escorts[c->playerId];
        if (e.quality < kLowestQuality) e.quality = kLowestQuality;
        int result = kRefreshDone;
        Purse& p = m_shop.of(c->playerId);
        if (e.running) {
            result = 1;  // no refresh while escorting
        } else if (e.quality >= kBestQuality) {
            result = kRefreshBest;
        } else if (e.freeRefreshes > 0) {
            --e.freeRefreshes;
        } else if (m.choice2 && p.gold >= kRefreshGold) {
            p.gold -= kRefreshGold;
            m_shop.save(c->playerId);
            sendPurse(*c);
        } else {
            result = kRefreshShort;
        }
        if (m.convoyType == 1 || m.convoyType == 2) e.type = m.convoyType;
        // The dev world's refresh always succeeds: one quality up (or the best at once with
        // the legend option).
        if (result == kRefreshDone) e.quality = m.choice1 ? kBestQuality : e.quality + 1;
        m_refused = result != kRefreshDone;
        log("game: carriage of \"%s\" refreshed: quality %d (%d), %d free", c->name.c_str(), e.quality,
            result, e.freeRefreshes);
        send(*c, srv::GS2U_CarriageQualityRefreshResult{result, e.type, e.quality, e.freeRefreshes});
    });
    m_game.on<srv::U2GS_BeginConvoy>([this, inWorld](srv::U2GS_BeginConvoy& m) {
        Client* c = inWorld("escort start");
        if (!c) return;
        const DungeonSettings& s = m_options.dungeons;
        Escort& e = m_dungeons.escorts[c->playerId];
        if (e.quality < kLowestQuality) e.quality = kLowestQuality;
        // 1 escorting already, 2 the day's escorts used, 3 not on an open map.
        int result = 0;
        if (e.running)
            result = 1;
        else if (m_dungeons.escortsDone[c->playerId] >= s.convoysPerDay)
            result = 2;
        else if (inInstance(c->mapDataId))
            result = 3;
        const int left = std::max(0, s.convoysPerDay - m_dungeons.escortsDone[c->playerId]);
        if (result != 0) {
            m_refused = true;
            log("game: escort of \"%s\" refused (%d)", c->name.c_str(), result);
            return send(*c, srv::GS2U_BeginConvoyResult{result, e.type, e.quality, 0, left, kHighEscorts});
        }
        // The escort quest is taken with the start (the dialogue's escort entry opens the panel
        // instead of accepting it), so the escort's end can reach its aim.
        if (m.taskId > 0 && !m_quests.accepted(c->playerId, m.taskId)) {
            const int npc = m.npcId ? npcData(*c, m.npcId) : 0;
            const int taken = npc < 0 ? -1 : m_quests.accept(c->playerId, m.taskId, c->level, npc);
            log("game: escort quest %d taken by \"%s\": %d", m.taskId, c->name.c_str(), taken);
            if (taken == 0) {
                m_quests.save(c->playerId);
                srv::GS2U_AcceptTaskResult r;
                r.taskId = m.taskId;
                r.result = 0;
                send(*c, r);
            }
        }
        if (m.convoyType == 1 || m.convoyType == 2) e.type = m.convoyType;
        e.running = true;
        e.end = DungeonClock::now() + std::chrono::milliseconds(s.convoyMs);
        e.nextNotice = DungeonClock::now() + std::chrono::milliseconds(s.convoyNoticeMs);
        ++m_dungeons.escortsDone[c->playerId];
        m_dungeons.activePoints[c->playerId] += 10;
        log("game: escort started carriage %d by \"%s\" (quest %d, %d s)", e.quality, c->name.c_str(),
            m.taskId, s.convoyMs / 1000);
        send(*c, srv::GS2U_BeginConvoyResult{0, e.type, e.quality, s.convoyMs, left - 1, kHighEscorts});
        broadcastCarriage(*c, true, e.quality);
    });
}

}  // namespace devserver
