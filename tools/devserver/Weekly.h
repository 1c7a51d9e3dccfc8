#pragma once
// The development game server's weekly loop tasks: each character is offered three of the
// weekly quests (those of NPC 152) at a time, each with 1 to 5 stars; a handed-in or at once
// finished task is a ring, and three finished rings bring the next three, up to 300 a week.
// A task not yet taken may be re-rolled. Attached to the server's SQLite file, every week is
// kept there too (table weekly_tasks).

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace devserver {

class WeeklyBook {
public:
    static constexpr int kNpc = 152;
    static constexpr int kSlots = 3;
    static constexpr int kMaxRings = 300;
    static constexpr int kMaxStars = 5;
    static constexpr int kRefreshItem = 5127;
    static constexpr int kCompleteItem = 5128;

    struct Slot {
        int taskId = 0;
        bool finished = false;
        int stars = 1;
    };
    struct Week {
        int rings = 0;
        Slot slots[kSlots];
    };

    // The weekly quests the offers are drawn from; the seed makes the draws repeatable.
    void setPool(std::vector<int> questIds, unsigned seed = std::random_device{}());
    bool empty() const { return m_pool.empty(); }
    // Keeps the weeks in this database too (the table made when missing).
    bool attach(sqlite3* db);
    void save(int64_t playerId);
    bool weekly(int questId) const;
    // The character's week (its first three offers on first use).
    Week& of(int64_t playerId);
    // The slot (0..2) offering this quest unfinished, -1 for none.
    int offered(int64_t playerId, int questId);
    // Whether slot 1..3 may be re-rolled: 0, or -1 no such slot or task, -4 five stars, -6
    // every ring done, -7 the task is taken (`taken`). The item check is the caller's.
    int canRefresh(int64_t playerId, int slot, bool taken);
    // Draws another quest and stars for the slot (checked with canRefresh first).
    void refresh(int64_t playerId, int slot);
    // The slot's task is done: one more ring, and the next three once all three are.
    void finish(int64_t playerId, int slotIndex);

private:
    void deal(Week& w);
    int draw(const Week& w, int keepSlot);
    std::vector<int> m_pool;
    std::mt19937 m_rng;
    std::map<int64_t, Week> m_weeks;
    sqlite3* m_db = nullptr;
};

}  // namespace devserver
