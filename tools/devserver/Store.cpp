/*
 * Keeps accounts and characters in SQLite through short-lived prepared statements: a query method
 * builds a Statement, binds its values, steps it and reads the row, and the destructor finalizes
 * it on return. The Store methods share the one connection in m_db, so open has to succeed before
 * the others are called. A database failure is not thrown; it shows as 0, false, an empty list or
 * no value.
 */
#include "Store.h"

#include "DevLog.h"

namespace devserver {

namespace {

// The order here is the order of the column numbers in readCharacter, 0 for id up to 8 for y.
// Change both together, or values land in the wrong fields.
constexpr const char* kCharacterColumns = "id, user_id, name, level, camp, sex, map_data_id, x, y";

Character readCharacter(const Statement& st) {
    Character c;
    c.id = st.integer(0);
    c.userId = st.integer(1);
    c.name = st.text(2);
    c.level = static_cast<int>(st.integer(3));
    c.camp = static_cast<int>(st.integer(4));
    c.sex = static_cast<int>(st.integer(5));
    c.mapDataId = static_cast<int>(st.integer(6));
    c.x = static_cast<int>(st.integer(7));
    c.y = static_cast<int>(st.integer(8));
    return c;
}

}  // namespace

// A failed prepare leaves m_st null. After that bind does nothing and step returns SQLITE_ERROR,
// so callers get their ordinary failure result without testing the statement first.
Statement::Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &m_st, nullptr) != SQLITE_OK) {
        log("store: %s", sqlite3_errmsg(db));
        m_st = nullptr;
    }
}

std::string Statement::text(int col) const {
    // The text has to be fetched before its length: sqlite3_column_text may convert the value, and
    // sqlite3_column_bytes then counts the bytes of the converted form. A NULL column becomes an
    // empty string.
    const unsigned char* t = sqlite3_column_text(m_st, col);
    return t ? std::string(reinterpret_cast<const char*>(t),
                           static_cast<size_t>(sqlite3_column_bytes(m_st, col)))
             : std::string();
}

bool execSql(sqlite3* db, const char* sql) {
    char* error = nullptr;
    // The SQL may hold several statements; SQLite stops at the first that fails. The message is
    // allocated by SQLite and must go back through sqlite3_free.
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        log("store: %s", error ? error : "error");
        sqlite3_free(error);
        return false;
    }
    return true;
}

Store::~Store() {
    // sqlite3_open can leave a handle behind even when it fails, so this also covers a Store whose
    // open returned false.
    if (m_db) sqlite3_close(m_db);
}

bool Store::exec(const char* sql) {
    return execSql(m_db, sql);
}

bool Store::open(const std::string& path) {
    if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK) {
        log("store: cannot open %s: %s", path.c_str(), m_db ? sqlite3_errmsg(m_db) : "no memory");
        return false;
    }
    // Waits up to 2000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(m_db, 2000);
    return exec(
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " account TEXT NOT NULL UNIQUE);"
        "CREATE TABLE IF NOT EXISTS characters (id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " user_id INTEGER NOT NULL, name TEXT NOT NULL UNIQUE, level INTEGER NOT NULL,"
        " camp INTEGER NOT NULL, sex INTEGER NOT NULL, map_data_id INTEGER NOT NULL,"
        " x INTEGER NOT NULL, y INTEGER NOT NULL);");
}

int64_t Store::accountId(const std::string& account) {
    {
        // The inner block finalizes the lookup before the insert begins. Generated ids start at 1,
        // which leaves 0 free to mean failure.
        Statement st(m_db, "SELECT id FROM accounts WHERE account = ?1");
        st.bind(1, account);
        if (st.step() == SQLITE_ROW) return st.integer(0);
    }
    Statement ins(m_db, "INSERT INTO accounts (account) VALUES (?1)");
    ins.bind(1, account);
    if (ins.step() != SQLITE_DONE) return 0;
    return sqlite3_last_insert_rowid(m_db);
}

std::vector<Character> Store::characters(int64_t userId) {
    std::vector<Character> out;
    const std::string sql =
        std::string("SELECT ") + kCharacterColumns + " FROM characters WHERE user_id = ?1 ORDER BY id";
    Statement st(m_db, sql.c_str());
    st.bind(1, userId);
    while (st.step() == SQLITE_ROW) out.push_back(readCharacter(st));
    return out;
}

std::vector<Character> Store::allCharacters(int limit) {
    std::vector<Character> out;
    const std::string sql =
        std::string("SELECT ") + kCharacterColumns + " FROM characters ORDER BY id LIMIT ?1";
    Statement st(m_db, sql.c_str());
    st.bind(1, static_cast<int64_t>(limit));
    while (st.step() == SQLITE_ROW) out.push_back(readCharacter(st));
    return out;
}

std::optional<Character> Store::character(int64_t playerId) {
    const std::string sql = std::string("SELECT ") + kCharacterColumns + " FROM characters WHERE id = ?1";
    Statement st(m_db, sql.c_str());
    st.bind(1, playerId);
    if (st.step() == SQLITE_ROW) return readCharacter(st);
    return std::nullopt;
}

bool Store::nameTaken(const std::string& name) {
    Statement st(m_db, "SELECT 1 FROM characters WHERE name = ?1");
    st.bind(1, name);
    return st.step() == SQLITE_ROW;
}

int64_t Store::createCharacter(const Character& c) {
    Statement st(m_db,
                 "INSERT INTO characters (user_id, name, level, camp, sex, map_data_id, x, y)"
                 " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    st.bind(1, c.userId).bind(2, c.name).bind(3, c.level).bind(4, c.camp).bind(5, c.sex).bind(6, c.mapDataId);
    st.bind(7, c.x).bind(8, c.y);
    // The id in c is ignored, as the database assigns one. The UNIQUE name column makes a
    // duplicate fail here, whatever nameTaken said earlier.
    if (st.step() != SQLITE_DONE) return 0;
    return sqlite3_last_insert_rowid(m_db);
}

bool Store::deleteCharacter(int64_t playerId, int64_t userId) {
    Statement st(m_db, "DELETE FROM characters WHERE id = ?1 AND user_id = ?2");
    st.bind(1, playerId).bind(2, userId);
    // A DELETE that matches no row also ends in SQLITE_DONE, so the change count tells whether
    // this user really had that character.
    return st.step() == SQLITE_DONE && sqlite3_changes(m_db) == 1;
}

bool Store::savePosition(int64_t playerId, int mapDataId, int x, int y) {
    Statement st(m_db, "UPDATE characters SET map_data_id = ?2, x = ?3, y = ?4 WHERE id = ?1");
    st.bind(1, playerId).bind(2, mapDataId).bind(3, x).bind(4, y);
    return st.step() == SQLITE_DONE;
}

}  // namespace devserver
