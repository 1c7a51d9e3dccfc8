#pragma once
// The development world's seven-day gift, daily liveness and master contest, kept per character
// while the server runs: the days reached and claimed, the day's activity counts and the boxes
// opened, the worships of the day; and the contest's seats and registrations, which every
// character shares. The rewards come from the content's tables ("qitianle", "active",
// "activereward"); without them nothing is given and no activity earns points.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

using Rewards = std::vector<std::pair<int, int>>;  // item, count

struct SevenDays {
    int reached = 0;        // days of the event reached, 1..
    bool finished[7] = {};  // the day's task done
    bool claimed[7] = {};   // the day's reward taken
};

struct Liveness {
    std::map<int, int> counts;  // activity id -> times done today
    std::set<int> claimed;      // boxes 1..6 opened
};

struct ContestSeat {
    int64_t holder = 0;  // 0: vacant
    std::string name;
    int sex = 0;
    int camp = 0;
    std::string guild;
    int popularity = 0;
    int weapon = 0;
    int coat = 0;
    std::vector<std::pair<int64_t, std::string>> registered;  // in the order they registered
};

class WelfareBook {
public:
    static constexpr int kDays = 7;
    static constexpr int kBoxes = 6;
    static constexpr int kSeats = 5;
    static constexpr int kFirstTitle = 1101;
    static constexpr int kWorshipsADay = 3;
    static constexpr int kRegistrationsASeat = 3;

    WelfareBook();
    // Reads the optional tables of the folder; mistakes go into errors.
    void loadTables(const std::string& dir, std::vector<std::string>& errors);

    // A character's state, made on first look with the development world's starting figures:
    // day 2 of the seven-day event reached with day 1 claimed, and a day's play of solo
    // dungeons, the prison boss, arena duels and hang-up training with box 1 opened.
    SevenDays& sevenDays(int64_t player);
    Liveness& liveness(int64_t player);
    // The points the day's counts give: each activity done as often as it completes adds its
    // points.
    int points(const Liveness& l) const;
    // The points box 1..6 opens at, -1 for a box the table lacks.
    int threshold(int box) const;
    const Rewards* dayRewards(int day) const;
    const Rewards* boxRewards(int box) const;

    // Worships of the UTC day (the count starts again on the next day).
    int& worships(int64_t player, int day);
    ContestSeat seats[kSeats];

private:
    struct ActivityRow {
        int points = 0;
        int completes = 0;  // below 0: never complete
    };
    std::map<int, ActivityRow> m_activities;
    std::map<int, std::pair<int, Rewards>> m_boxes;  // box -> points needed, rewards
    std::map<int, Rewards> m_days;
    std::map<int64_t, SevenDays> m_sevenDays;
    std::map<int64_t, Liveness> m_liveness;
    std::map<int64_t, std::pair<int, int>> m_worships;  // player -> day, count
};

}  // namespace devserver
