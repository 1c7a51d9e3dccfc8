#pragma once
// Accounts, characters and their positions in one SQLite file (<data>/devworld.sqlite), so a
// second run finds what the first made. Every statement binds its values.

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct Character {
    int64_t id = 0;
    int64_t userId = 0;
    std::string name;
    int level = 1;
    int camp = 0;  // the class id
    int sex = 0;
    int mapDataId = 0;
    int x = 0;  // world pixels
    int y = 0;
};

// One prepared statement whose values are bound, finalized when it goes.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement() { sqlite3_finalize(m_st); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return m_st != nullptr; }
    Statement& bind(int i, int64_t v) {
        if (m_st) sqlite3_bind_int64(m_st, i, v);
        return *this;
    }
    Statement& bind(int i, const std::string& v) {
        if (m_st) sqlite3_bind_text(m_st, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    int step() { return m_st ? sqlite3_step(m_st) : SQLITE_ERROR; }
    int64_t integer(int col) const { return sqlite3_column_int64(m_st, col); }
    std::string text(int col) const;

private:
    sqlite3_stmt* m_st = nullptr;
};

// Runs statements that take no values; false with a log line.
bool execSql(sqlite3* db, const char* sql);

class Store {
public:
    Store() = default;
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens (and creates) the file; false with a log line when it cannot.
    bool open(const std::string& path);

    // The account's user id, made on first sight; 0 on a database error.
    int64_t accountId(const std::string& account);
    std::vector<Character> characters(int64_t userId);
    // Every character of the world in the order they were made, at most `limit`.
    std::vector<Character> allCharacters(int limit);
    std::optional<Character> character(int64_t playerId);
    bool nameTaken(const std::string& name);
    // The new character's id, or 0 when the name is taken or the insert failed.
    int64_t createCharacter(const Character& c);
    bool deleteCharacter(int64_t playerId, int64_t userId);
    bool savePosition(int64_t playerId, int mapDataId, int x, int y);
    // The open file, for the rules that keep their own tables in it.
    sqlite3* handle() const { return m_db; }

private:
    bool exec(const char* sql);
    sqlite3* m_db = nullptr;
};

}  // namespace devserver
