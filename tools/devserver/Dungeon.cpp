/*
 * Keeps per-character dungeon counts in one SQLite table, a row per player, map and UTC day. Reads
 * go through one query helper, and writes insert the day's row or add to it, so a new day starts
 * from zero without a reset. open() must run first: until a handle is set, reads give 0 and writes
 * do nothing.
 */
#include "Dungeon.h"

#include <ctime>

#include "Store.h"

namespace devserver {

namespace {

int64_t today() {
    return static_cast<int64_t>(std::time(nullptr) / 86400);
}

}  // namespace

bool DungeonBook::open(sqlite3* db) {
    m_db = db;
    return execSql(
        db,
        "CREATE TABLE IF NOT EXISTS dungeon_day (player INTEGER NOT NULL, map INTEGER NOT NULL, "
        "day INTEGER NOT NULL, used INTEGER NOT NULL DEFAULT 0, bought INTEGER NOT NULL DEFAULT 0, "
        "PRIMARY KEY (player, map, day))");
}

int DungeonBook::field(int64_t player, int map, const char* column) {
    if (!m_db) return 0;
    // A column name cannot be a bound parameter, so it is joined into the text; callers pass the
    // literals "used" and "bought".
    const std::string sql =
        std::string("SELECT ") + column + " FROM dungeon_day WHERE player = ?1 AND map = ?2 AND day = ?3";
    Statement st(m_db, sql.c_str());
    st.bind(1, player).bind(2, static_cast<int64_t>(map)).bind(3, today());
    return st.step() == SQLITE_ROW ? static_cast<int>(st.integer(0)) : 0;
}

int DungeonBook::used(int64_t player, int map) {
    return field(player, map, "used");
}

int DungeonBook::bought(int64_t player, int map) {
    return field(player, map, "bought");
}

void DungeonBook::use(int64_t player, int map, int n) {
    // Dropping zero and negative n keeps the used count from going down.
    if (!m_db || n <= 0) return;
    Statement st(m_db,
                 "INSERT INTO dungeon_day (player, map, day, used) VALUES (?1, ?2, ?3, ?4) "
                 "ON CONFLICT (player, map, day) DO UPDATE SET used = used + ?4");
    st.bind(1, player).bind(2, static_cast<int64_t>(map)).bind(3, today()).bind(4, static_cast<int64_t>(n));
    st.step();
}

void DungeonBook::buy(int64_t player, int map) {
    if (!m_db) return;
    Statement st(m_db,
                 "INSERT INTO dungeon_day (player, map, day, bought) VALUES (?1, ?2, ?3, 1) "
                 "ON CONFLICT (player, map, day) DO UPDATE SET bought = bought + 1");
    st.bind(1, player).bind(2, static_cast<int64_t>(map)).bind(3, today());
    st.step();
}

int DungeonBook::left(int64_t player, int map, int perDay) {
    // With 3 a day, 1 bought and 2 used, 2 are left; a negative sum gives 0.
    const int n = perDay + bought(player, map) - used(player, map);
    return n > 0 ? n : 0;
}

}  // namespace devserver
