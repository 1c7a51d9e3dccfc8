// The game server's dungeons and tower: the day's entry counts, entering and leaving, the
// progress of a run as its monsters fall, the clearance with its rating and chests, sweeps
// (at once or timed, and sped up), extra entries bought with gold, the stamina they take, the
// tower's floors one after another, and the daily window's activity counts.

#include <algorithm>
#include <chrono>
#include <ctime>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// What the chests hold, drawn in turn from a place the clearance id picks: item and count.
constexpr std::pair<int, int> kChests[8] = {{1001, 3}, {7011, 5}, {7012, 2}, {7013, 2},
                                            {4127, 1}, {7014, 1}, {7017, 1}, {7016, 1}};
// Where the player stands on arriving in a dungeon or on a tower floor (cell 16, 5 from the
// bottom: 16, 18 of a 24-row map source, the cell of their "mapsetting" rows): on the lowest
// open row, so that the hero's title plaques stay below the quit bar and its waves box, and
// right of the row where the reminder icons come to rest, so they settle clear of the hero.
constexpr int kDungeonX = 16 * 32 + 16, kDungeonY = 5 * 32 + 16;
// Activity ids of the daily window's counts (rows of table "daily").
constexpr int kSoloActivity = 3010, kTeamActivity = 3020, kTowerActivity = 3100, kEscortActivity = 3800;
constexpr int kActivityPoints = 10;     // points an entry, a tower floor or an escort brings
// Index 0 is the solo dungeon's level and index 1 the team dungeon's; the entry handler picks the
// index by comparing the map with teamMap.
constexpr int kMinLevel[2] = {20, 30};  // solo and team dungeon
constexpr int kTowerLevel = 30;
// The pushed limited-time activities: the id's hundreds give the feature each jumps to (5 the
// daily window, 6 the tower, 9 the mount window).
constexpr int kPushDungeon = 501, kPushTower = 601, kPushMount = 901;
// The one-key finish: runs of each type a day, and the gold and experience of one.
constexpr int kOneKeyTimes = 3, kOneKeyGold = 10, kOneKeyExp = 1000;
constexpr int kClearExp = 500, kClearMoney = 200, kClearBonusExp = 100;
// A chest answer the client reads as "no picks left".
constexpr int kNoPicks = 3;
// Sweep answers the client knows: done, no entries left, stamina short, gold short, a timed
// sweep runs already, no timed sweep runs.
constexpr int8_t kSweepDone = 1, kSweepNoEntries = -2, kSweepStamina = -10, kSweepGold = -11,
                 kSweepRunning = -12, kSweepNone = -13;

// Faster clears grade higher, and each bound belongs to the slower grade: 59 s gives 4, 60 s gives
// 3, 120 s gives 2, and 300 s or more gives 1.
int grade(int seconds) {
    return seconds < 60 ? 4 : seconds < 120 ? 3 : seconds < 300 ? 2 : 1;
}

}  // namespace

// Covers the solo and team dungeons alone. Entry, sweeps, extra entries and quick teams test with
// it, so they turn away the item dungeon and the tower floors, which have handlers of their own.
bool DevServer::isDungeon(int map) const {
    return map == m_options.dungeons.soloMap || map == m_options.dungeons.teamMap;
}

// Wider than isDungeon: the item dungeon and the tower floors count too. Entry checks use it so
// that a character inside one instance does not start another, except when climbing from floor to
// floor.
bool DevServer::inInstance(int map) const {
    return isDungeon(map) || map == m_options.dungeons.itemMap || towerFloorOf(map);
}

int DevServer::towerFloorOf(int map) const {
    // With the first floor at 510 and three floors, map 510 gives 1 and 512 gives 3, while 509
    // gives 0 and 513 gives 4, both out of range. The result 0 means "not a tower floor", so
    // callers also use it as a yes or no.
    const int n = map - m_options.dungeons.towerFirst + 1;
    return n >= 1 && n <= m_options.dungeons.towerFloors ? n : 0;
}

bool DevServer::clearedOnce(int64_t player, int map) {
    const auto& cleared = m_dungeons.firstClears[player];
    // The item dungeon's clear is stored in the same list, so isDungeon is tested as well; without
    // it the item dungeon would pass as sweepable.
    return isDungeon(map) && std::find(cleared.begin(), cleared.end(), map) != cleared.end();
}

void DevServer::sendDungeonCounts(Client& c) {
    const DungeonSettings& s = m_options.dungeons;
    srv::GS2U_MyCopyMapCDInfo r;
    // The item dungeon's count is left out here; it travels in the messages of sendItemMaps.
    for (int map : {s.soloMap, s.teamMap})
        r.infos.push_back(
            srv::MyCopyMapCDInfo{static_cast<int16_t>(map),
                                 static_cast<int16_t>(m_dungeons.left(c.playerId, map, s.entriesPerDay)), 0});
    send(c, r);
}

void DevServer::sendPassedMaps(Client& c) {
    // The client's sweeps and the daily window's passed marks read this list.
    srv::GS2U_PlayerAcrossMapIds r;
    // firstClears also holds the item dungeon once it is cleared, which sendItemMaps reports, so
    // it is filtered out of this list.
    for (int map : m_dungeons.firstClears[c.playerId])
        if (isDungeon(map)) r.mapIds.push_back(static_cast<int16_t>(map));
    send(c, r);
}

// Both messages carry the same entries left and passed mark. The flag picks the one to send: true
// after a clear, which also names the map, and false to answer a request for the list.
void DevServer::sendItemMaps(Client& c, bool ended) {
    const DungeonSettings& s = m_options.dungeons;
    const int16_t left = static_cast<int16_t>(m_dungeons.left(c.playerId, s.itemMap, s.entriesPerDay));
    const std::vector<srv::MyCopyMapCDInfo> counts{{static_cast<int16_t>(s.itemMap), left, 0}};
    std::vector<int16_t> passed;
    const auto& once = m_dungeons.firstClears[c.playerId];
    if (std::find(once.begin(), once.end(), s.itemMap) != once.end())
        passed.push_back(static_cast<int16_t>(s.itemMap));
    if (ended)
        send(c, srv::GS2U_CopyMapUIInfo{counts, passed, s.itemMap});
    else
        send(c, srv::GS2U_CopyMapInfo{counts, passed});
}

void DevServer::sendStamina(Client& c) {
    send(c, srv::GS2U_PlayerVigourChange{m_upgrade.vigour(c.playerId), 0});
}

// Gathers numbers from two places: the dungeon entries come from today's database rows, while the
// tower floor, the escorts and the points come from maps in memory. The tower's "count" is the
// highest floor passed since the last reset, not a number of entries.
void DevServer::sendActiveCount(Client& c) {
    const DungeonSettings& s = m_options.dungeons;
    srv::GS2U_ActiveCount r;
    r.activePoints = m_dungeons.activePoints[c.playerId];
    r.activities.push_back(srv::ActiveCountData{kSoloActivity, m_dungeons.used(c.playerId, s.soloMap)});
    r.activities.push_back(srv::ActiveCountData{kTeamActivity, m_dungeons.used(c.playerId, s.teamMap)});
    r.activities.push_back(srv::ActiveCountData{kTowerActivity, m_dungeons.towerFloor[c.playerId]});
    r.activities.push_back(srv::ActiveCountData{kEscortActivity, m_dungeons.escortsDone[c.playerId]});
    send(c, r);
}

void DevServer::dungeonsEnter(Client& c) {
    sendDungeonCounts(c);
    // A character that went off line inside a dungeon or on a tower floor is back outside.
    if (inInstance(c.mapDataId) && !m_dungeons.runs.count(c.playerId)) {
        log("game: \"%s\" comes back from map %d to map %d", c.name.c_str(), c.mapDataId, m_world.mapDataId);
        moveTo(c, m_world.mapDataId, m_world.startX, m_world.startY);
    }
    convoyEnter(c);
}

// Stores the place outside, not the one in the dungeon, as the character's position, then drops
// the run. An unfinished run is therefore not resumed, and its unused chest picks go with it. A
// returnMap of 0 means no place was recorded, and then nothing is saved.
void DevServer::dungeonsLeave(Client& c) {
    auto it = m_dungeons.runs.find(c.playerId);
    if (it != m_dungeons.runs.end()) {
        if (it->second.returnMap)
            m_store.savePosition(c.playerId, it->second.returnMap, it->second.returnX, it->second.returnY);
        m_dungeons.runs.erase(it);
    }
}

// Works out where the run will lead back to, counts the monsters to fell, stores the run and moves
// the character in. Callers make their checks and take the price beforehand, as nothing is refused
// here.
void DevServer::startRun(Client& c, int map, bool tower) {
    DungeonRun run;
    // The earlier run must be read before the new one replaces it below. A climb from floor 1 to
    // floor 3 thus keeps the return place of floor 1, instead of leading back to the floor just
    // left.
    if (auto old = m_dungeons.runs.find(c.playerId); old != m_dungeons.runs.end() && old->second.returnMap) {
        run.returnMap = old->second.returnMap;  // the next floor returns where the first began
        run.returnX = old->second.returnX;
        run.returnY = old->second.returnY;
    } else if (tower) {
        // The tower is entered from the elder's dialogue, at his side, where the hero's captions
        // would lie over his: its floors lead back to the world's start instead.
        run.returnMap = m_world.mapDataId;
        run.returnX = m_world.startX;
        run.returnY = m_world.startY;
    } else {
        // Read before moveTo at the end, while the client still stands outside the dungeon.
        run.returnMap = c.mapDataId;
        run.returnX = c.x;
        run.returnY = c.y;
    }
    run.map = map;
    run.tower = tower;
    run.started = DungeonClock::now();
    // The count is taken once at the start and is the goal dungeonHit compares kills with. Actors
    // of other kinds on the map do not count, and an unknown map leaves the goal at 0.
    if (const WorldMap* m = m_maps.map(map))
        for (const WorldActor& a : m->actors)
            if (a.kind == WorldActor::Kind::monster) ++run.monsters;
    // Replaces the player's earlier run whole, so kills, the cleared flag, the clearance id and
    // chest picks start afresh on the next floor.
    m_dungeons.runs[c.playerId] = run;
    moveTo(c, map, kDungeonX, kDungeonY);
}

void DevServer::leaveRun(Client& c) {
    auto it = m_dungeons.runs.find(c.playerId);
    // Off a dungeon or tower floor the request leaves a companion expedition's stage.
    if (it == m_dungeons.runs.end() || it->second.map != c.mapDataId) return leaveExpedition(c);
    // A copy, not a reference: the erase on the next line destroys the stored run, and its return
    // place is still needed for the move.
    const DungeonRun run = it->second;
    m_dungeons.runs.erase(it);
    // Map 0 stands for "no return place", and then the map and both coordinates fall back together
    // to the world's start.
    const int map = run.returnMap ? run.returnMap : m_world.mapDataId;
    log("game: dungeon %d left by \"%s\" for map %d", run.map, c.name.c_str(), map);
    moveTo(c, map, run.returnMap ? run.returnX : m_world.startX,
           run.returnMap ? run.returnY : m_world.startY);
}

// Handles two separate things for a hit that kills: the list of last killers, kept for monsters on
// whatever map the client is on, and the progress of the player's own run. The last monster of a
// run ends it in one of three ways, for a tower floor, the item dungeon, or a solo or team
// dungeon.
void DevServer::dungeonHit(Client& c, const Combat::Hit& h) {
    // The field boss page lists the last killers of a monster (newest first, five at most).
    if (h.dead)
        if (const WorldActor* a = m_maps.actor(c.mapDataId, h.targetId);
            a && a->kind == WorldActor::Kind::monster) {
            // Keyed by the monster's data id and not by the target's id, so several monsters with
            // the same data share one list. A name can appear more than once.
            auto& killers = m_dungeons.bossKillers[a->dataId];
            killers.insert(killers.begin(), c.name);
            // One name goes in per kill, so dropping one from the back is enough to hold the list
            // at five.
            if (killers.size() > 5) killers.pop_back();
        }
    auto it = m_dungeons.runs.find(c.playerId);
    // A kill counts for the run only on the run's own map and before it is cleared. The cleared
    // test keeps later kills from giving a second clearance id and with it new chest picks.
    if (!h.dead || it == m_dungeons.runs.end() || it->second.map != c.mapDataId || it->second.cleared) return;
    DungeonRun& run = it->second;
    const WorldActor* a = m_maps.actor(c.mapDataId, h.targetId);
    // The insert reports false for a target already in the set, so a monster whose death is
    // reported twice under one id raises the progress once.
    if (!a || a->kind != WorldActor::Kind::monster || !run.killed.insert(h.targetId).second) return;
    const int killed = static_cast<int>(run.killed.size());
    // The floor of 1 keeps the percentage from dividing by zero when no monsters were counted.
    const int total = std::max(run.monsters, 1);
    // Integer division rounds down: 2 of 3 gives 66, and 100 is reached only when the last one
    // falls.
    const int percent = killed * 100 / total;
    log("game: %s %d progress %d%% (%d of %d)", run.tower ? "tower floor" : "dungeon",
        run.tower ? towerFloorOf(run.map) : run.map, percent, killed, total);
    send(c, srv::GS2U_CopyProgressUpdate{static_cast<int8_t>(percent)});
    // The banner: the boss is all that is left before the end.
    send(c, srv::GS2U_UiCopyMapInfo{killed, total, 0, killed + 1 == total ? -2 : 0, 0});
    if (killed < run.monsters) return;
    // Set before the three endings part, as each relies on it: the guard above ignores further
    // kills, and on a tower floor the next entry is allowed.
    run.cleared = true;
    // Tower floors and the item dungeon return before a clearance id is given. Their settlement
    // stays 0, so drawChest refuses picks for them.
    if (run.tower) return towerFloorPassed(c, run);
    if (run.map == m_options.dungeons.itemMap) {
        auto& once = m_dungeons.firstClears[c.playerId];
        if (std::find(once.begin(), once.end(), run.map) == once.end()) once.push_back(run.map);
        log("game: item dungeon %d cleared by \"%s\"", run.map, c.name.c_str());
        return sendItemMaps(c, true);
    }
    // Whole seconds, rounded down, so 59.9 s still rates as 59. The steady clock does not jump
    // when the system time is set.
    const int seconds = static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(DungeonClock::now() - run.started).count());
    // The counter starts at 1, which leaves 0 free to mean "not cleared yet". The id also picks
    // where in the chest table this clearance begins.
    run.settlement = m_dungeons.nextSettlement++;
    srv::GS2U_CopyMapSAData r{};
    r.settlementId = run.settlement;
    r.mapDataId = run.map;
    r.clearTime = seconds;
    r.exp1 = kClearExp;
    r.money = kClearMoney;
    r.grade = static_cast<int8_t>(grade(seconds));
    r.exp2 = kClearBonusExp;
    auto& cleared = m_dungeons.firstClears[c.playerId];
    // Must be worked out before the map is added to the list, or a first clear could not be told
    // from a repeat.
    const bool first = std::find(cleared.begin(), cleared.end(), run.map) == cleared.end();
    if (first) cleared.push_back(run.map);
    log("game: dungeon %d cleared rating %d by \"%s\" in %d s%s", run.map, r.grade, c.name.c_str(), seconds,
        first ? " (first clear)" : "");
    send(c, r);
    // The passed list changes only with a first clear, so repeats do not resend it.
    if (first) sendPassedMaps(c);
}

// Gives one chest of the player's current clearance. The id sent must match the stored run's, so a
// panel left open from an earlier clearance draws nothing from the present one. A refusal leaves
// the pick count as it was.
void DevServer::drawChest(Client& c, int64_t settlement) {
    auto it = m_dungeons.runs.find(c.playerId);
    srv::GS2U_SettleAccountsResult r{};
    if (it == m_dungeons.runs.end() || !it->second.settlement || it->second.settlement != settlement) {
        m_refused = true;
        r.result = 1;  // no such clearance: the panel closes
        log("game: \"%s\" draws a chest of unknown clearance %lld", c.name.c_str(),
            static_cast<long long>(settlement));
        return send(c, r);
    }
    DungeonRun& run = it->second;
    // A character with a VIP level draws three chests, others two; the same limit decides below
    // when the rest are shown.
    const int allowed = m_shop.of(c.playerId).vipLevel > 0 ? 3 : 2;
    if (run.picks >= allowed) {
        m_refused = true;
        r.result = kNoPicks;
        log("game: \"%s\" has no chest picks left", c.name.c_str());
        return send(c, r);
    }
    // The draw steps through the table from a start set by the clearance id. Clearance 7 gives row
    // 7 first (item 7016, 1 piece), then 8 % 8 = row 0 (item 1001, 3 pieces). The order is fixed
    // by the id, with no random number.
    const auto& [item, count] = kChests[(run.settlement + run.picks) % 8];
    bool fits = false;
    const auto changes = giveItems(c, {{item, count}}, fits);
    // The pick is not counted yet, so after making room in the bag the player can draw the same
    // chest again.
    if (!fits) {
        m_refused = true;
        r.result = 2;  // the bag is full
        log("game: \"%s\" draws a chest: bag full", c.name.c_str());
        return send(c, r);
    }
    ++run.picks;
    sendBagChanges(c, changes);
    r.itemDataId = item;
    r.count = count;
    log("game: chest %d drawn by \"%s\": item %d x%d", run.picks, c.name.c_str(), item, count);
    send(c, r);
    if (run.picks < allowed) return;
    // The picks are used up: the other chests show what they held.
    srv::GS2U_SettleAccountsList rest;
    // Goes on with the same formula where the picks stopped. After two picks it lists offsets 2 to
    // 7, six chests, so drawn and shown ones together cover the eight rows once.
    for (int i = run.picks; i < 8; ++i) {
        const auto& [other, n] = kChests[(run.settlement + i) % 8];
        rest.results.push_back(srv::GS2U_SettleAccountsResult{0, 0, other, n});
    }
    send(c, rest);
}

// The common price of a dungeon entry and of both kinds of sweep: entries, stamina, and activity
// points in return. result is written only on a refusal, so callers that read it set it to success
// beforehand.
bool DevServer::takeEntries(Client& c, int map, int count, int8_t& result) {
    const DungeonSettings& s = m_options.dungeons;
    // Entries are tested before stamina is spent, so a request with too few entries left costs no
    // stamina. A count of zero or less gets the same answer.
    if (count < 1 || m_dungeons.left(c.playerId, map, s.entriesPerDay) < count) {
        result = kSweepNoEntries;
        return false;
    }
    // The last test, because it spends as it checks. Two entries at the default 5 take 10 stamina,
    // and below they use up 2 entries and bring 20 activity points.
    if (!m_upgrade.spendVigour(c.playerId, s.staminaPerEntry * count)) {
        result = kSweepStamina;
        return false;
    }
    m_dungeons.use(c.playerId, map, count);
    m_dungeons.activePoints[c.playerId] += kActivityPoints * count;
    sendStamina(c);
    return true;
}

// Ends a timed sweep, whether its time ran out or it was paid to end early. The entries and
// stamina were taken when it started, so this clears the record and tells the client. Without a
// sweep it does nothing.
void DevServer::finishSweep(Client& c) {
    auto it = m_dungeons.sweeps.find(c.playerId);
    if (it == m_dungeons.sweeps.end()) return;
    // Copied out because the erase invalidates the iterator, while the messages below still need
    // the map.
    const TimedSweep sw = it->second;
    m_dungeons.sweeps.erase(it);
    log("game: sweep of %d done (%d) for \"%s\"", sw.map, sw.count, c.name.c_str());
    // Zero seconds left goes out first, then the result, then the counts.
    send(c, srv::GS2U_MopUpTime{sw.map, 0});
    send(c, srv::GS2U_MopUpResult{sw.map, kSweepDone});
    sendDungeonCounts(c);
}

// Sweeps end here by polling. Only clients given by inWorld() are looked at, so a sweep whose
// player is away stays stored and ends on the first tick that finds the player again. The time is
// read once, so one tick judges them all by the same moment.
void DevServer::tickDungeons() {
    const auto now = DungeonClock::now();
    for (Client* c : inWorld())
        if (auto it = m_dungeons.sweeps.find(c->playerId);
            it != m_dungeons.sweeps.end() && it->second.end <= now)
            finishSweep(*c);
    tickConvoy();
}

void DevServer::sendTowerData(Client& c, bool passed) {
    const DungeonSettings& s = m_options.dungeons;
    const int done = m_dungeons.towerFloor[c.playerId];
    srv::GS2U_RequestZXTDataResult r{};
    r.resetCount = m_dungeons.towerResets[c.playerId];
    r.tower = 1;
    // After a pass the storey is the floor just finished; otherwise it is the next one to climb,
    // held at the top. With floor 1 of 3 done, that is 1 when passed is set and 2 when not, and
    // shownNumber is 2 in both cases.
    r.storey = passed ? done : std::min(done + 1, s.towerFloors);
    r.shownNumber = s.towerFloors - done;
    r.weekBestTower = done ? 1 : 0;
    r.weekBestStorey = done;
    r.passed = static_cast<int8_t>(passed ? 1 : 0);
    r.finished = static_cast<int8_t>(done >= s.towerFloors ? 1 : 0);
    send(c, r);
}

void DevServer::towerFloorPassed(Client& c, DungeonRun& run) {
    const int floor = towerFloorOf(run.map);
    // A reference into the map, so the assignment below stores the new height. Taking the larger
    // value means a pass cannot lower it.
    int& done = m_dungeons.towerFloor[c.playerId];
    done = std::max(done, floor);
    m_dungeons.activePoints[c.playerId] += kActivityPoints;
    log("game: tower floor %d passed by \"%s\"%s", floor, c.name.c_str(),
        floor >= m_options.dungeons.towerFloors ? " (tower finished)" : "");
    sendTowerData(c, true);
}

// Returns true when the text was one of the two exact commands and has been handled, false for
// other text, which is left to the caller. "@push off" sends the same message with open at 0 and
// both lists empty.
bool DevServer::pushCommand(Client& c, const std::string& text) {
    if (text != "@push" && text != "@push off") return false;
    log("game: client %d: \"%s\" command: %s", c.serial, c.name.c_str(), text.c_str());
    const bool on = text == "@push";
    srv::GS2U_ActiveLimitTimeUi r{};
    r.iconId = 1;
    r.startTime = static_cast<int32_t>(std::time(nullptr));
    // The window lasts one hour from now, in seconds since the epoch.
    r.endTime = r.startTime + 3600;
    r.open = on ? 1 : 0;
    if (on) {
        // Enter a dungeon (type 5: the daily window), climb the tower (6), refresh a mount (9).
        r.activities = {{kPushDungeon, 1, 1001, 5, 7011, 2, 1, 1},
                        {kPushTower, 3, 7012, 2, 0, 0, 2, 1},
                        {kPushMount, 1, 7013, 1, 0, 0, 3, 1}};
        // Five point awards, at 20, 40, 60, 80 and 100 points. The handler that grants them
        // repeats the rule of 20 points a step and five steps, so the two must change together.
        for (int i = 1; i <= 5; ++i) r.pointAwards.push_back(srv::activeOnePonitUi{i, 20 * i, 1001, i});
    }
    log("game: activity push %s for \"%s\"", on ? "on" : "off", c.name.c_str());
    send(c, r);
    return true;
}

int DevServer::pushProgress(Client& c, int activity) {
    const DungeonSettings& s = m_options.dungeons;
    // Solo and team entries used today are added up. Sweeps are included, since they use entries
    // through the same book.
    if (activity == kPushDungeon)
        return m_dungeons.used(c.playerId, s.soloMap) + m_dungeons.used(c.playerId, s.teamMap);
    if (activity == kPushTower) return m_dungeons.towerFloor[c.playerId];
    return 0;
}

void DevServer::sendPushData(Client& c) {
    srv::GS2U_ActiveRealData r;
    r.points = m_dungeons.activePoints[c.playerId];
    r.claimedAwards = m_dungeons.pushClaimedAwards[c.playerId];
    const auto& claimed = m_dungeons.pushClaimed[c.playerId];
    // One row for each pushed activity, in the order pushCommand lists them, with its progress and
    // whether it was claimed.
    for (int id : {kPushDungeon, kPushTower, kPushMount})
        r.activities.push_back(srv::activeRealData{id, pushProgress(c, id), claimed.count(id) ? 1 : 0});
    send(c, r);
}

// Registers the handlers for the dungeon, sweep, tower and daily window requests. Each looks up
// its sender first and drops the message without an answer when there is none. They hold the
// server's this pointer, so it must outlive them.
void DevServer::setUpDungeons() {
    // Hides the member function inWorld() that tickDungeons loops over; within this function the
    // name means the lookup of one sender. Each handler keeps its own copy of it.
    auto inWorld = [this](const char* what) { return senderInWorld(what); };

    m_game.on<srv::U2GS_QueryMyCopyMapCD>([this, inWorld](srv::U2GS_QueryMyCopyMapCD&) {
        if (Client* c = inWorld("dungeon counts")) sendDungeonCounts(*c);
    });
    m_game.on<srv::U2GS_EnterCopyMapRequest>([this, inWorld](srv::U2GS_EnterCopyMapRequest& m) {
        Client* c = inWorld("dungeon entry");
        if (!c) return;
        const DungeonSettings& s = m_options.dungeons;
        int result = 0;
        const char* why = "";
        // The first test that fails decides the answer. This one has to lead, because the level
        // test below takes a map that is not the team dungeon for the solo one.
        if (!isDungeon(m.mapDataId) || !m_maps.map(m.mapDataId)) {
            result = -1, why = "no such dungeon";
        } else if (inInstance(c->mapDataId)) {
            result = -3, why = "already in a dungeon";
        } else if (c->level < kMinLevel[m.mapDataId == s.teamMap ? 1 : 0]) {
            result = -4, why = "level too low";
        } else if (m_dungeons.left(c->playerId, m.mapDataId, s.entriesPerDay) < 1) {
            // Stamina is compared but not spent at this point; takeEntries does that once the
            // tests have passed.
            result = -2, why = "no entries left today";
        } else if (m_upgrade.vigour(c->playerId) < s.staminaPerEntry) {
            result = -15, why = "stamina short";
        }
        if (result != 0) {
            m_refused = true;
            log("game: dungeon %d refused to \"%s\" (%d: %s)", m.mapDataId, c->name.c_str(), result, why);
            return send(*c, srv::GS2U_EnterMapResult{result});
        }
        int8_t unused = 0;
        // The entry count and the stamina it tests were both checked above, so its answer is not
        // read.
        takeEntries(*c, m.mapDataId, 1, unused);
        log("game: dungeon %d entered by \"%s\" (%d entries left)", m.mapDataId, c->name.c_str(),
            m_dungeons.left(c->playerId, m.mapDataId, s.entriesPerDay));
        send(*c, srv::GS2U_EnterMapResult{0});
        // Comes after the result message, and after the price is paid. It notes where the
        // character stands as the return place and then moves it.
        startRun(*c, m.mapDataId, false);
        sendDungeonCounts(*c);
    });
    m_game.on<srv::U2GS_LeaveCopyMap>([this, inWorld](srv::U2GS_LeaveCopyMap&) {
        if (Client* c = inWorld("dungeon leave")) leaveRun(*c);
    });
    m_game.on<srv::U2GS_SettleAccounts>([this, inWorld](srv::U2GS_SettleAccounts& m) {
        if (Client* c = inWorld("chest")) drawChest(*c, m.settlementId);
    });
    m_game.on<srv::U2GS_CopyMapAddActiveCount>([this, inWorld](srv::U2GS_CopyMapAddActiveCount& m) {
        Client* c = inWorld("extra dungeon entry");
        if (!c) return;
        const DungeonSettings& s = m_options.dungeons;
        // A reference to the stored purse: the gold is changed in place, and save() must follow
        // the change.
        Purse& p = m_shop.of(c->playerId);
        // 1 bought, -1 no such dungeon, -3 the day's purchases used, -5 gold short.
        int16_t result = 1;
        if (!isDungeon(m.mapDataId))
            result = -1;
        else if (m_dungeons.bought(c->playerId, m.mapDataId) >= s.buyMax)
            result = -3;
        else if (p.gold < s.buyGold)
            result = -5;
        // With the defaults, 3 daily entries and 2 bought ones make 5 at most in one UTC day, for
        // 20 gold. The purchase is stored under today, so an unused one does not carry over.
        if (result == 1) {
            p.gold -= s.buyGold;
            m_shop.save(c->playerId);
            m_dungeons.buy(c->playerId, m.mapDataId);
            sendPurse(*c);
        } else {
            m_refused = true;
        }
        log("game: extra entry of dungeon %d for \"%s\": %d", m.mapDataId, c->name.c_str(), result);
        send(*c, srv::U2GS_CopyMapAddActiveCountResult{result});
        if (result == 1) sendDungeonCounts(*c);
    });
    // The sweep of the sweep choice panel: count entries at once.
    m_game.on<srv::U2GS_MopUp>([this, inWorld](srv::U2GS_MopUp& m) {
        Client* c = inWorld("sweep");
        if (!c) return;
        // Preset to success, as takeEntries writes the result only when it refuses.
        int8_t result = kSweepDone;
        if (!clearedOnce(c->playerId, m.mapDataId))
            result = -3;  // a dungeon is swept only once cleared
        else if (m_dungeons.sweeps.count(c->playerId))
            result = kSweepRunning;
        else
            takeEntries(*c, m.mapDataId, m.times, result);
        // Assigned both ways here, so a sweep that goes through also clears the flag.
        m_refused = result != kSweepDone;
        log("game: sweep of %d (%d) for \"%s\": %s", m.mapDataId, m.times, c->name.c_str(),
            result == kSweepDone ? "done" : "refused");
        send(*c, srv::GS2U_MopUpResult{m.mapDataId, result});
    });
    // Sweeps in one of two modes: mode 1 pays 5 gold for each entry and finishes at once, mode 2
    // costs no gold and runs on a timer that tickDungeons ends. Both take entries and stamina at
    // the start, and neither starts while a timed sweep is running.
    m_game.on<srv::U2GS_MopUpCopyMap>([this, inWorld](srv::U2GS_MopUpCopyMap& m) {
        Client* c = inWorld("timed sweep");
        if (!c) return;
        const DungeonSettings& s = m_options.dungeons;
        int8_t result = kSweepDone;
        Purse& p = m_shop.of(c->playerId);
        // The count is held to 1 to 20 before it is multiplied below, so the gold of mode 1 lies
        // between 5 and 100.
        if (!clearedOnce(c->playerId, m.copyMapId) || m.count < 1 || m.count > 20 ||
            (m.mode != 1 && m.mode != 2))
            result = -3;
        else if (m_dungeons.sweeps.count(c->playerId))
            result = kSweepRunning;
        else if (m.mode == 1 && p.gold < 5 * m.count)
            result = kSweepGold;
        // Runs after the gold test, since it spends entries and stamina: a player who cannot pay
        // for mode 1 loses neither.
        if (result == kSweepDone) takeEntries(*c, m.copyMapId, m.count, result);
        if (result != kSweepDone) {
            m_refused = true;
            log("game: sweep of %d (%d) for \"%s\" refused (%d)", m.copyMapId, m.count, c->name.c_str(),
                result);
            return send(*c, srv::GS2U_MopUpResult{m.copyMapId, result});
        }
        if (m.mode == 1) {
            p.gold -= 5 * m.count;
            m_shop.save(c->playerId);
            sendPurse(*c);
            log("game: sweep of %d done (%d) for \"%s\"", m.copyMapId, m.count, c->name.c_str());
            send(*c, srv::GS2U_MopUpResult{m.copyMapId, kSweepDone});
            return sendDungeonCounts(*c);
        }
        // Creates the record, and its presence is what marks a sweep as running for the other
        // handlers. It is made only after the last refusal.
        TimedSweep& sw = m_dungeons.sweeps[c->playerId];
        sw.map = m.copyMapId;
        sw.count = m.count;
        // Widened to 64 bits before the product, so a long sweep time in the settings does not
        // overflow an int. Three sweeps at 180000 ms end after 540000 ms.
        sw.end = DungeonClock::now() + std::chrono::milliseconds(static_cast<int64_t>(s.sweepMs) * m.count);
        // The client's countdown comes from its own setting, apart from the server's sweepMs. With
        // a shorter sweepMs the sweep ends while the client still shows time left.
        const int seconds = s.sweepSeconds * m.count;
        log("game: timed sweep of %d started (%d, %d s) for \"%s\"", m.copyMapId, m.count, seconds,
            c->name.c_str());
        send(*c, srv::GS2U_MopUpTime{m.copyMapId, seconds});
        sendDungeonCounts(*c);
    });
    m_game.on<srv::U2GS_SpeedCopyMap>([this, inWorld](srv::U2GS_SpeedCopyMap&) {
        Client* c = inWorld("sweep speed-up");
        if (!c) return;
        auto it = m_dungeons.sweeps.find(c->playerId);
        if (it == m_dungeons.sweeps.end()) {
            m_refused = true;
            log("game: \"%s\" speeds up no sweep", c->name.c_str());
            return send(*c, srv::GS2U_MopUpResult{0, kSweepNone});
        }
        Purse& p = m_shop.of(c->playerId);
        // The price goes by the count the sweep was started with, not by the time that remains:
        // three sweeps cost 15 gold at the default 5, even shortly before the end.
        const int price = m_options.dungeons.speedGold * it->second.count;
        if (p.gold < price) {
            m_refused = true;
            log("game: \"%s\" cannot pay %d gold to speed a sweep up", c->name.c_str(), price);
            return send(*c, srv::GS2U_MopUpResult{it->second.map, kSweepGold});
        }
        p.gold -= price;
        m_shop.save(c->playerId);
        sendPurse(*c);
        log("game: sweep of %d sped up for %d gold", it->second.map, price);
        // Must come last: it erases the sweep that the iterator points to, and the log line above
        // still reads from it.
        finishSweep(*c);
    });

    // ---- the tower
    m_game.on<srv::U2GS_RequestZXTData>([this, inWorld](srv::U2GS_RequestZXTData&) {
        Client* c = inWorld("tower data");
        if (!c) return;
        auto it = m_dungeons.runs.find(c->playerId);
        // Tells a player who stands on a finished floor from one about to climb; sendTowerData
        // chooses the storey to show by it.
        const bool passed = it != m_dungeons.runs.end() && it->second.tower && it->second.cleared;
        sendTowerData(*c, passed);
    });
    m_game.on<srv::U2GS_EnterZXT>([this, inWorld](srv::U2GS_EnterZXT&) {
        Client* c = inWorld("tower entry");
        if (!c) return;
        const DungeonSettings& s = m_options.dungeons;
        // The client does not name a floor: the next one follows from the highest passed. With
        // none passed it is floor 1 on map 510, and with all three passed it is 4, which is
        // refused as finished.
        const int next = m_dungeons.towerFloor[c->playerId] + 1;
        auto it = m_dungeons.runs.find(c->playerId);
        const bool onFloor = towerFloorOf(c->mapDataId) != 0;
        // 1 entered (the client's tower panel closes on it); -3 level too low, -4 the tower is
        // finished, -5 the floor stood on is not passed yet.
        int8_t result = 1;
        if (c->level < kTowerLevel)
            result = -3;
        else if (next > s.towerFloors)
            result = -4;
        else if (onFloor && (it == m_dungeons.runs.end() || !it->second.cleared))
            result = -5;
        else if ((inInstance(c->mapDataId) && !onFloor) || !m_maps.map(s.towerFirst + next - 1))
            result = -3;
        // Sent once for both outcomes, before the refusal branch, so on success the client has its
        // answer before it is moved.
        send(*c, srv::GS2U_EnterZXTResult{result});
        if (result != 1) {
            m_refused = true;
            return log("game: tower floor %d refused to \"%s\" (%d)", next, c->name.c_str(), result);
        }
        log("game: tower floor %d entered by \"%s\"", next, c->name.c_str());
        // The run of the floor below is still stored here, and startRun takes the return place
        // over from it.
        startRun(*c, s.towerFirst + next - 1, true);
    });
    m_game.on<srv::U2GS_RequestResetZXT>([this, inWorld](srv::U2GS_RequestResetZXT&) {
        Client* c = inWorld("tower reset");
        if (!c) return;
        // -3: not on a tower floor's way out (a run is under way).
        const bool running = towerFloorOf(c->mapDataId) != 0;
        if (running) {
            m_refused = true;
            log("game: tower reset refused to \"%s\" (on a floor)", c->name.c_str());
            return send(*c, srv::GS2U_RequestResetZXTResult{-3});
        }
        // The next entry leads to floor 1 again, and the tower count of the daily window falls
        // back to 0 as well.
        m_dungeons.towerFloor[c->playerId] = 0;
        ++m_dungeons.towerResets[c->playerId];
        log("game: tower reset by \"%s\"", c->name.c_str());
        send(*c, srv::GS2U_RequestResetZXTResult{1});  // 1: the client's "reset done" tip
    });

    // ---- the daily window's one-key finish (types 1..5: three runs a day each) and quick team
    m_game.on<srv::U2GS_OnekeyCompleteInfo>([this, inWorld](srv::U2GS_OnekeyCompleteInfo& m) {
        Client* c = inWorld("one-key offer");
        if (!c) return;
        // The type is checked before the lookup, so an unknown one is offered 0 times and adds no
        // entry to the map. With no runs finished the offer is 3 times, 30 gold and 3000
        // experience.
        const int times =
            m.kind >= 1 && m.kind <= 5 ? kOneKeyTimes - m_dungeons.oneKeyDone[c->playerId][m.kind] : 0;
        log("game: one-key offer of type %d for \"%s\": %d time(s)", m.kind, c->name.c_str(), times);
        send(*c, srv::GS2U_OnekeyCompleteInfo{m.kind, static_cast<int8_t>(times), kOneKeyGold * times, times,
                                              kOneKeyExp * times});
    });
    m_game.on<srv::U2GS_OnekeyComplete>([this, inWorld](srv::U2GS_OnekeyComplete& m) {
        Client* c = inWorld("one-key finish");
        if (!c) return;
        Purse& p = m_shop.of(c->playerId);
        // A reference into the stored counts, so setting it below marks the type as finished.
        int& done = m_dungeons.oneKeyDone[c->playerId][m.kind];
        const int times = kOneKeyTimes - done;
        // -1 nothing left to finish (or no such type), -2 gold short.
        int8_t result = 0;
        if (m.kind < 1 || m.kind > 5 || times <= 0)
            result = -1;
        else if (p.gold < kOneKeyGold * times)
            result = -2;
        if (result == 0) {
            p.gold -= kOneKeyGold * times;
            m_shop.save(c->playerId);
            sendPurse(*c);
            // The runs left are finished together, not one by one: a first use pays 30 gold,
            // brings 30 activity points and leaves nothing for a second.
            done = kOneKeyTimes;
            m_dungeons.activePoints[c->playerId] += kActivityPoints * times;
        } else {
            m_refused = true;
        }
        log("game: one-key finish of type %d for \"%s\": %d", m.kind, c->name.c_str(), result);
        send(*c, srv::GS2U_OnekeyComplete{m.kind, result});
    });
    m_game.on<srv::U2GS_applyForFastTeam>([this, inWorld](srv::U2GS_applyForFastTeam& m) {
        Client* c = inWorld("quick team");
        if (!c) return;
        const bool ok = isDungeon(m.mapDataId);
        // One waiting dungeon is kept per player, so a later application replaces an earlier one.
        if (ok) m_dungeons.quickTeam[c->playerId] = m.mapDataId;
        m_refused = !ok;
        log("game: quick team for dungeon %d: \"%s\" %s", m.mapDataId, c->name.c_str(),
            ok ? "waits" : "refused");
        send(*c, srv::GS2U_applyForFastTeamResult{static_cast<int8_t>(ok ? 0 : -1)});
    });
    m_game.on<srv::U2GS_cancelFastTeam>([this, inWorld](srv::U2GS_cancelFastTeam&) {
        Client* c = inWorld("quick team cancel");
        if (!c) return;
        // The erase returns how many entries it removed, so a cancel without a wait is answered
        // with -1.
        const bool waited = m_dungeons.quickTeam.erase(c->playerId) > 0;
        log("game: quick team of \"%s\" cancelled", c->name.c_str());
        send(*c, srv::GS2U_cancelFastTeamResult{static_cast<int8_t>(waited ? 0 : -1)});
    });
    m_game.on<srv::U2GS_FastTeamCopyMapRequest>([this, inWorld](srv::U2GS_FastTeamCopyMapRequest& m) {
        Client* c = inWorld("quick team");
        if (!c) return;
        if (!isDungeon(m.mapDataId)) {
            m_refused = true;
            return send(*c, srv::GS2U_FastTeamCopyMapResult{m.mapDataId, -1, 0});
        }
        // Joining and leaving share this message. Leaving is answered with 0 even when no wait was
        // stored, unlike the cancel request above.
        if (m.quit)
            m_dungeons.quickTeam.erase(c->playerId);
        else
            m_dungeons.quickTeam[c->playerId] = m.mapDataId;
        log("game: quick team for dungeon %d: \"%s\" %s", m.mapDataId, c->name.c_str(),
            m.quit ? "leaves" : "waits");
        send(*c, srv::GS2U_FastTeamCopyMapResult{m.mapDataId, 0, static_cast<int8_t>(m.quit ? 0 : 1)});
    });

    // ---- the limited-time activity push (only after "@push")
    m_game.on<srv::U2GS_OpenALTUi>([this, inWorld](srv::U2GS_OpenALTUi&) {
        Client* c = inWorld("activity push panel");
        if (!c) return;
        log("game: activity push data for \"%s\"", c->name.c_str());
        sendPushData(*c);
    });
    m_game.on<srv::U2GS_DrewLimitActive>([this, inWorld](srv::U2GS_DrewLimitActive& m) {
        Client* c = inWorld("activity push claim");
        if (!c) return;
        // The targets repeat those in the rows pushCommand sends, 3 floors for the tower and 1 for
        // the others, so a change there is needed here too.
        const int target = m.activityId == kPushTower ? 3 : 1;
        auto& claimed = m_dungeons.pushClaimed[c->playerId];
        // 1 claimed, -1 not reached (or no such activity), -2 claimed already.
        int result = 1;
        if (m.activityId != kPushDungeon && m.activityId != kPushTower && m.activityId != kPushMount)
            result = -1;
        else if (claimed.count(m.activityId))
            result = -2;
        else if (pushProgress(*c, m.activityId) < target)
            result = -1;
        // Remembering the id is what makes a second claim answer -2.
        if (result == 1) claimed.insert(m.activityId);
        m_refused = result != 1;
        log("game: activity push claim %d for \"%s\": %d", m.activityId, c->name.c_str(), result);
        send(*c, srv::GS2U_DrewLimitActiveTips{result, m.activityId, m_dungeons.activePoints[c->playerId]});
        // The claimed mark has changed, so the panel's data is sent again after the tip.
        if (result == 1) sendPushData(*c);
    });
    m_game.on<srv::U2GS_DrewLimitActivePoint>([this, inWorld](srv::U2GS_DrewLimitActivePoint&) {
        Client* c = inWorld("activity push points");
        if (!c) return;
        auto& taken = m_dungeons.pushClaimedAwards[c->playerId];
        const int points = m_dungeons.activePoints[c->playerId];
        // Takes every award reached and not yet taken: 55 points give awards 1 and 2, at 20 and
        // 40. The search in the list keeps an award from being added twice.
        for (int i = 1; i <= 5; ++i)
            if (points >= 20 * i && std::find(taken.begin(), taken.end(), i) == taken.end())
                taken.push_back(i);
        log("game: activity push point awards for \"%s\": %zu taken", c->name.c_str(), taken.size());
        // The whole list of taken awards goes out, not just the new ones, so a request that gains
        // nothing gets it as well.
        send(*c, srv::GS2U_LaPointDrewList{taken});
    });

    // ---- the field boss page's killer list: the world's last killers of that monster
    m_game.on<srv::BossKiller>([this, inWorld](srv::BossKiller& m) {
        Client* c = inWorld("field boss killers");
        if (!c) return;
        srv::BossKillResult r;
        // Looked up with find, so asking for a monster nobody has killed adds no empty list; the
        // answer is then an empty one.
        const auto it = m_dungeons.bossKillers.find(m.bossId);
        if (it != m_dungeons.bossKillers.end())
            for (size_t i = 0; i < it->second.size(); ++i)
                r.killerList.push_back(srv::BossKillerSingleLine{static_cast<int8_t>(i + 1), it->second[i]});
        log("game: field boss %lld killers for \"%s\": %zu", static_cast<long long>(m.bossId),
            c->name.c_str(), r.killerList.size());
        send(*c, r);
    });

    // ---- the item dungeon: entered with its item, listed with its count and whether passed
    m_game.on<srv::U2GS_ItemCopyMapInfo>([this, inWorld](srv::U2GS_ItemCopyMapInfo&) {
        if (Client* c = inWorld("item dungeon list")) sendItemMaps(*c, false);
    });
    m_game.on<srv::U2GS_EnterItemCopyMap>([this, inWorld](srv::U2GS_EnterItemCopyMap& m) {
        Client* c = inWorld("item dungeon entry");
        if (!c) return;
        const DungeonSettings& s = m_options.dungeons;
        // -1 no such dungeon, -2 no entries left, -3 inside one, -31 the entry item is lacking.
        int result = 0;
        // The first failing test decides the answer, and they all come before the entry item is
        // taken, so a refusal costs nothing.
        if (m.mapId != s.itemMap || !m_maps.map(m.mapId))
            result = -1;
        else if (inInstance(c->mapDataId))
            result = -3;
        else if (m_dungeons.left(c->playerId, m.mapId, s.entriesPerDay) < 1)
            result = -2;
        else if (m_items.count(c->playerId, s.itemMapItem) < 1)
            result = -31;
        if (result != 0) {
            m_refused = true;
            log("game: item dungeon %d refused to \"%s\" (%d)", m.mapId, c->name.c_str(), result);
            return send(*c, srv::GS2U_EnterMapResult{result});
        }
        sendBagChanges(*c, m_items.take(c->playerId, s.itemMapItem, 1));
        // Books the entry directly, not through takeEntries, so the item dungeon takes no stamina
        // and brings no activity points.
        m_dungeons.use(c->playerId, m.mapId, 1);
        log("game: item dungeon %d entered by \"%s\" for item %d", m.mapId, c->name.c_str(), s.itemMapItem);
        send(*c, srv::GS2U_EnterMapResult{0});
        startRun(*c, m.mapId, false);
    });

    // ---- the daily window's counts
    m_game.on<srv::U2GS_RequestActiveCount>([this, inWorld](srv::U2GS_RequestActiveCount&) {
        Client* c = inWorld("activity counts");
        if (!c) return;
        log("game: activity counts for \"%s\": %d point(s)", c->name.c_str(),
            m_dungeons.activePoints[c->playerId]);
        sendActiveCount(*c);
    });
    m_game.on<srv::U2GS_RequestConvertActive>([this, inWorld](srv::U2GS_RequestConvertActive&) {
        Client* c = inWorld("activity points");
        if (!c) return;
        // A reference, so setting it to 0 empties the stored total. The pushed point awards read
        // the same total and count from zero afterwards, while awards already taken stay marked.
        int& points = m_dungeons.activePoints[c->playerId];
        log("game: %d activity point(s) of \"%s\" turned into experience", points, c->name.c_str());
        points = 0;
        sendActiveCount(*c);
    });
}

}  // namespace devserver
