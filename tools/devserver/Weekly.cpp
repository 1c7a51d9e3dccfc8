/*
 * Keeps three quest offers and a ring count for each character in memory, backed by a SQLite row
 * when a database is attached, and answers the client's requests to re-roll or finish an offer.
 * WeeklyBook::of() is the way in: it finds, loads or deals a week, and the other per-character
 * methods go through it. The handlers check a request first, then take the item, then change the
 * week, save it and send it again. setPool() must run before the first of(), since a week made
 * from an empty pool is cached without quests.
 */
#include "Weekly.h"

#include <algorithm>

#include "DevServer.h"
#include "Store.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

void WeeklyBook::setPool(std::vector<int> questIds, unsigned seed) {
    m_pool = std::move(questIds);
    m_rng.seed(seed);
}

// A linear search of the pool; with an empty pool no quest is weekly, which also keeps hand-ins
// away from draw().
bool WeeklyBook::weekly(int questId) const {
    return std::find(m_pool.begin(), m_pool.end(), questId) != m_pool.end();
}

// A weekly quest the other slots do not offer (any one when the pool is too small).
int WeeklyBook::draw(const Week& w, int keepSlot) {
    // Collects the pool's quests that no other slot holds and that differ from what keepSlot holds
    // now, so a re-roll changes the quest when it can. The pool must not be empty, because the
    // upper bound from.size() - 1 would wrap around.
    std::vector<int> free;
    for (int id : m_pool) {
        bool used = false;
        for (int s = 0; s < kSlots; ++s) used = used || (s != keepSlot && w.slots[s].taskId == id);
        if (!used && (keepSlot < 0 || w.slots[keepSlot].taskId != id)) free.push_back(id);
    }
    // With a pool of three quests all on offer nothing is free, so the draw falls back to the
    // whole pool and may return the same quest or one from another slot.
    const std::vector<int>& from = free.empty() ? m_pool : free;
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(m_rng)];
}

void WeeklyBook::deal(Week& w) {
    // Clearing all three slots before drawing lets the old offers come up again; otherwise they
    // would still count as used. Each draw then sees only the slots filled before it, so a pool of
    // three or more distinct quests gives three different offers.
    for (Slot& s : w.slots) s = Slot{};
    for (int s = 0; s < kSlots; ++s) {
        w.slots[s].taskId = draw(w, s);
        w.slots[s].stars = std::uniform_int_distribution<int>(1, kMaxStars)(m_rng);
    }
}

// A null database counts as success and leaves the book in memory only, since of() and save() test
// m_db.
bool WeeklyBook::attach(sqlite3* db) {
    m_db = db;
    return !db ||
           execSql(
               db,
               "CREATE TABLE IF NOT EXISTS weekly_tasks (player INTEGER PRIMARY KEY, rings INTEGER NOT NULL,"
               " task1 INTEGER, finished1 INTEGER, stars1 INTEGER, task2 INTEGER, finished2 INTEGER,"
               " stars2 INTEGER, task3 INTEGER, finished3 INTEGER, stars3 INTEGER);");
}

WeeklyBook::Week& WeeklyBook::of(int64_t playerId) {
    // The entry goes into the map before anything is loaded or dealt, so the save() below, which
    // calls of() again, finds it and returns at once instead of recursing. Map nodes do not move,
    // so the returned reference stays valid as other characters are added.
    auto [it, fresh] = m_weeks.try_emplace(playerId);
    if (!fresh) return it->second;
    Week& w = it->second;
    if (m_db) {
        Statement st(
            m_db,
            "SELECT rings, task1, finished1, stars1, task2, finished2, stars2, task3, finished3, stars3"
            " FROM weekly_tasks WHERE player = ?1");
        st.bind(1, playerId);
        if (st.step() == SQLITE_ROW) {
            // Stored numbers are clamped to the ranges the rest of the code relies on: rings 0 to
            // 300, stars 1 to 5.
            w.rings = std::clamp(static_cast<int>(st.integer(0)), 0, kMaxRings);
            for (int s = 0; s < kSlots; ++s) {
                // Result columns count from 0 with rings first, so slot 0 reads columns 1 to 3 and
                // slot 2 reads columns 7 to 9.
                const int id = static_cast<int>(st.integer(1 + 3 * s));
                // A quest no longer in the pool is dealt again.
                w.slots[s].taskId = weekly(id) ? id : (m_pool.empty() ? 0 : draw(w, s));
                w.slots[s].finished = st.integer(2 + 3 * s) != 0;
                w.slots[s].stars = std::clamp(static_cast<int>(st.integer(3 + 3 * s)), 1, kMaxStars);
            }
            return w;
        }
    }
    // No row was found, so the first three offers are dealt and written at once; a restart then
    // shows the same three rather than new ones.
    if (!m_pool.empty()) {
        deal(w);
        save(playerId);
    }
    return w;
}

void WeeklyBook::save(int64_t playerId) {
    if (!m_db) return;
    // Makes the week first if the character has none yet. The player is the primary key, so the
    // insert replaces the earlier row.
    const Week& w = of(playerId);
    Statement st(
        m_db,
        "INSERT OR REPLACE INTO weekly_tasks (player, rings, task1, finished1, stars1, task2, finished2,"
        " stars2, task3, finished3, stars3) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    st.bind(1, playerId).bind(2, w.rings);
    // Parameters count from 1, after the player and the rings: slot 0 fills ?3 to ?5 and slot 2
    // fills ?9 to ?11.
    for (int s = 0; s < kSlots; ++s)
        st.bind(3 + 3 * s, w.slots[s].taskId)
            .bind(4 + 3 * s, w.slots[s].finished ? 1 : 0)
            .bind(5 + 3 * s, w.slots[s].stars);
    st.step();
}

// An undealt slot holds quest 0 unfinished and would match a questId of 0, so callers test
// weekly() first. If a small pool put one quest in two slots, the lower unfinished one is
// returned.
int WeeklyBook::offered(int64_t playerId, int questId) {
    const Week& w = of(playerId);
    for (int s = 0; s < kSlots; ++s)
        if (w.slots[s].taskId == questId && !w.slots[s].finished) return s;
    return -1;
}

int WeeklyBook::canRefresh(int64_t playerId, int slot, bool taken) {
    const Week& w = of(playerId);
    if (slot < 1 || slot > kSlots || !w.slots[slot - 1].taskId) return -1;
    // Tested before the finished flag: at 300 rings all three slots are finished and no new ones
    // are dealt, so the other order would answer -1 instead of -6.
    if (w.rings >= kMaxRings) return -6;
    const Slot& s = w.slots[slot - 1];
    if (s.finished) return -1;
    if (taken) return -7;
    if (s.stars >= kMaxStars) return -4;
    return 0;
}

void WeeklyBook::refresh(int64_t playerId, int slot) {
    Week& w = of(playerId);
    if (slot < 1 || slot > kSlots) return;
    Slot& s = w.slots[slot - 1];
    // The stars are drawn afresh as well and may drop, for example from 4 to 1. Nothing is written
    // here; the caller saves.
    s.taskId = draw(w, slot - 1);
    s.stars = std::uniform_int_distribution<int>(1, kMaxStars)(m_rng);
}

void WeeklyBook::finish(int64_t playerId, int slotIndex) {
    Week& w = of(playerId);
    // The finished test keeps a second call for the same slot from counting another ring.
    if (slotIndex < 0 || slotIndex >= kSlots || w.slots[slotIndex].finished) return;
    w.slots[slotIndex].finished = true;
    ++w.rings;
    const bool all =
        std::all_of(std::begin(w.slots), std::end(w.slots), [](const Slot& s) { return s.finished; });
    // The third finished slot brings a new deal, except at the limit: going from 299 to 300 leaves
    // the finished slots in place, so offered() finds nothing more and the count stops there.
    if (all && w.rings < kMaxRings) deal(w);
}

// ---- the server's answers ----

void DevServer::sendWeekly(Client& c) {
    if (m_weekly.empty()) return;
    const WeeklyBook::Week& w = m_weekly.of(c.playerId);
    srv::GS2U_WeekTaskInfo info;
    info.ringCount = static_cast<int16_t>(w.rings);
    info.taskId1 = w.slots[0].taskId;
    info.finished1 = w.slots[0].finished ? 1 : 0;
    info.quality1 = static_cast<int8_t>(w.slots[0].stars);
    info.taskId2 = w.slots[1].taskId;
    info.finished2 = w.slots[1].finished ? 1 : 0;
    info.quality2 = static_cast<int8_t>(w.slots[1].stars);
    info.taskId3 = w.slots[2].taskId;
    info.finished3 = w.slots[2].finished ? 1 : 0;
    info.quality3 = static_cast<int8_t>(w.slots[2].stars);
    send(c, info);
}

void DevServer::weeklyHandedIn(Client& c, int questId) {
    // Testing weekly() first means handing in an ordinary quest neither looks up nor creates a
    // week.
    const int slot = m_weekly.weekly(questId) ? m_weekly.offered(c.playerId, questId) : -1;
    if (slot < 0) return;
    m_weekly.finish(c.playerId, slot);
    m_weekly.save(c.playerId);
    log("game: client %d: \"%s\" finishes weekly ring %d", c.serial, c.name.c_str(),
        m_weekly.of(c.playerId).rings);
    // Sent after finish(), so when this was the third task the client already receives the next
    // three offers.
    sendWeekly(c);
}

void DevServer::setUpWeekly() {
    m_weekly.setPool(m_quests.idsOfNpc(WeeklyBook::kNpc));
    m_weekly.attach(m_store.handle());

    m_game.on<srv::U2GS_RefreshWeekTaskInfo>([this](srv::U2GS_RefreshWeekTaskInfo& m) {
        Client& c = *m_current;
        if (!c.playerId || m_weekly.empty()) {
            m_refused = true;
            return log(
                "game: client %d: weekly refresh ignored (no character in the world or no weekly quests)",
                c.serial);
        }
        const WeeklyBook::Week& w = m_weekly.of(c.playerId);
        const int task = m.slot >= 1 && m.slot <= WeeklyBook::kSlots ? w.slots[m.slot - 1].taskId : 0;
        // canRefresh() takes the slot as the client numbers it, 1 to 3. The quest id is looked up
        // beforehand only to learn whether the character has accepted it; 0 stands for a bad slot
        // or an empty one.
        int result = m_weekly.canRefresh(c.playerId, m.slot, task && m_quests.accepted(c.playerId, task));
        if (result == 0 && m.costType != 1 && m.costType != 2) result = -1;
        // Kind 1 spends a refresh scroll; kind 2 goes without (the server keeps no gold).
        std::vector<QuestBook::BagChange> bag;
        // The scroll is taken only after every other check has passed, so a refused re-roll costs
        // nothing. No bag changes means no scroll was taken, and the week stays as it was.
        if (result == 0 && m.costType == 1) {
            bag = m_quests.take(c.playerId, WeeklyBook::kRefreshItem, 1);
            if (bag.empty()) result = -2;
        }
        if (result == 0) {
            m_weekly.refresh(c.playerId, m.slot);
            m_weekly.save(c.playerId);
            m_quests.save(c.playerId);
        }
        log("game: client %d: \"%s\" re-rolls weekly slot %d (kind %d): %d", c.serial, c.name.c_str(), m.slot,
            m.costType, result);
        m_refused = result != 0;
        sendBagChanges(c, bag);
        if (result == 0) sendWeekly(c);
        send(c, srv::GS2U_RefreshWeekTaskInfoResult{static_cast<int8_t>(result)});
    });

    m_game.on<srv::U2GS_CompleteWeekTask>([this](srv::U2GS_CompleteWeekTask& m) {
        Client& c = *m_current;
        if (!c.playerId || m_weekly.empty()) {
            m_refused = true;
            return log(
                "game: client %d: weekly completion ignored (no character in the world or no weekly quests)",
                c.serial);
        }
        const int slot = m_weekly.weekly(m.taskId) ? m_weekly.offered(c.playerId, m.taskId) : -1;
        // The quest must be on offer and unfinished, and the kind must be 1 or 2; otherwise the
        // answer is -1 and no item is touched.
        int result = slot < 0 || (m.costType != 1 && m.costType != 2) ? -1 : 0;
        std::vector<QuestBook::BagChange> bag;
        if (result == 0 && m.costType == 1) {
            bag = m_quests.take(c.playerId, WeeklyBook::kCompleteItem, 1);
            if (bag.empty()) result = -2;
        }
        log("game: client %d: \"%s\" finishes weekly quest %d at once (kind %d): %d", c.serial,
            c.name.c_str(), m.taskId, m.costType, result);
        m_refused = result != 0;
        sendBagChanges(c, bag);
        if (result == 0) {
            // A taken quest leaves the list as handed in.
            if (m_quests.finishAtOnce(c.playerId, m.taskId))
                send(c, srv::GS2U_CompleteTaskResult{m.taskId, 0});
            weeklyHandedIn(c, m.taskId);
        }
        send(c, srv::GS2U_CompleteWeekTaskResult{static_cast<int8_t>(result)});
    });
}

}  // namespace devserver
