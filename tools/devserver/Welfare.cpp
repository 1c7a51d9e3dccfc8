/*
 * Holds the state behind the seven-day gift, the daily liveness and the contest, and looks up
 * their rewards in tables read by loadTables(). Per-character entries are made on first access and
 * returned as references, so callers change the stored state directly. Nothing here checks whether
 * a claim is due; callers do that with points(), threshold() and the stored flags.
 */
#include "Welfare.h"

#include <filesystem>

#include "Items.h"

namespace devserver {

namespace {

using Rows = std::vector<std::map<std::string, Json::Value>>;

bool tableOf(const std::string& dir, const char* file, const char* table, Rows& rows,
             std::vector<std::string>& errors) {
    const std::string path = dir + "/" + file;
    // A missing folder or file returns false without adding an error, which is what makes each
    // table optional.
    if (dir.empty() || !std::filesystem::exists(path)) return false;
    return readTable(path, table, rows, errors);
}

// Reads the numbered columns Item1/ItemCount1 up to count and skips pairs without a positive id
// and amount, so gaps between filled columns do no harm.
Rewards rewardsOf(const std::map<std::string, Json::Value>& row, int count) {
    Rewards r;
    for (int n = 1; n <= count; ++n) {
        const std::string item = "Item" + std::to_string(n), amount = "ItemCount" + std::to_string(n);
        const int id = intOf(row, item.c_str()), pieces = intOf(row, amount.c_str());
        if (id > 0 && pieces > 0) r.emplace_back(id, pieces);
    }
    return r;
}

}  // namespace

WelfareBook::WelfareBook() {
    // The first seat's challengers: one chairman has put his name down before anybody plays, so
    // its registration window lists somebody from the start.
    seats[0] = ContestSeat{90001, "Sera", 1, 1, "Oakshield", 128, 2002, 2101, {{90003, "Harwick"}}};
    seats[1] = ContestSeat{900000000, "Gryn", 0, 0, "Thornwall", 64, 2005, 2104, {}};
}

void WelfareBook::loadTables(const std::string& dir, std::vector<std::string>& errors) {
    Rows rows;
    if (tableOf(dir, "qitianle.json", "growth", rows, errors))
        for (const auto& r : rows) m_days[intOf(r, "ID")] = rewardsOf(r, 5);
    rows.clear();
    if (tableOf(dir, "active.json", "active", rows, errors))
        for (const auto& r : rows)
            m_activities[intOf(r, "id")] = {intOf(r, "Active_num"), intOf(r, "complete_num")};
    rows.clear();
    if (tableOf(dir, "activereward.json", "activereward", rows, errors))
        for (const auto& r : rows) m_boxes[intOf(r, "id")] = {intOf(r, "Active_value"), rewardsOf(r, 4)};
}

SevenDays& WelfareBook::sevenDays(int64_t player) {
    auto [it, made] = m_sevenDays.try_emplace(player);
    // The starting figures are set only when the entry is new; later calls must not undo claims.
    if (made) {
        it->second.reached = 2;
        it->second.finished[0] = it->second.claimed[0] = true;
        it->second.finished[1] = true;
    }
    return it->second;
}

Liveness& WelfareBook::liveness(int64_t player) {
    auto [it, made] = m_liveness.try_emplace(player);
    if (made) {
        // solo dungeons 3 of 3, the prison boss 1 of 1, arena duels 2 of 5, hang-up training 1 of 1
        it->second.counts = {{1, 3}, {3, 1}, {4, 2}, {6, 1}};
        it->second.claimed = {1};
    }
    return it->second;
}

// An activity pays all its points or none: a count of 2 against a required 5 adds nothing, and a
// count of 7 adds the points once. A required count of zero or less never pays, though any count
// would reach it.
int WelfareBook::points(const Liveness& l) const {
    int sum = 0;
    for (const auto& [id, count] : l.counts) {
        auto row = m_activities.find(id);
        if (row != m_activities.end() && row->second.completes > 0 && count >= row->second.completes)
            sum += row->second.points;
    }
    return sum;
}

int WelfareBook::threshold(int box) const {
    auto it = m_boxes.find(box);
    return it == m_boxes.end() ? -1 : it->second.first;
}

const Rewards* WelfareBook::dayRewards(int day) const {
    auto it = m_days.find(day);
    return it == m_days.end() ? nullptr : &it->second;
}

const Rewards* WelfareBook::boxRewards(int box) const {
    auto it = m_boxes.find(box);
    return it == m_boxes.end() ? nullptr : &it->second.second;
}

int& WelfareBook::worships(int64_t player, int day) {
    std::pair<int, int>& w = m_worships[player];
    // A stored day other than the one asked for resets the count: {100, 3} asked for day 101
    // becomes {101, 0}. The caller increments the returned reference to record a worship.
    if (w.first != day) w = {day, 0};
    return w.second;
}

}  // namespace devserver
