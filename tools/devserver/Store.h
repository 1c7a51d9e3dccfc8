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
    std::optional<Character> character(int64_t playerId);
    bool nameTaken(const std::string& name);
    // The new character's id, or 0 when the name is taken or the insert failed.
    int64_t createCharacter(const Character& c);
    bool deleteCharacter(int64_t playerId, int64_t userId);
    bool savePosition(int64_t playerId, int mapDataId, int x, int y);

private:
    bool exec(const char* sql);
    sqlite3* m_db = nullptr;
};

}  // namespace devserver
