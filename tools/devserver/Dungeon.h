#pragma once
// The development world's dungeons, tower, daily counts and escorts: the entries a character
// used and bought today (kept in the SQLite file, by UTC day), the run through a dungeon or a
// tower floor, timed sweeps and the escort of a carriage (these last while the server runs).

#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct sqlite3;

namespace devserver {

using DungeonClock = std::chrono::steady_clock;

struct DungeonSettings {
    int soloMap = 501;  // the solo dungeon
    int teamMap = 502;  // the team dungeon
    int itemMap = 503;  // the item dungeon, entered with one `itemMapItem`
    int itemMapItem = 3001;
    int entriesPerDay = 3;  // entries of each dungeon a day
    int buyMax = 2;         // extra entries a character may buy a day
    int buyGold = 10;       // gold an extra entry costs
    int towerFirst = 510;   // the tower's first floor map; the next floors follow
    int towerFloors = 3;
    int sweepSeconds = 180;      // one timed sweep as the client counts it
    int sweepMs = 180000;        // and as the server runs it
    int speedGold = 5;           // gold per sweep left to speed a timed sweep up
    int staminaPerEntry = 5;     // taken by an entry or a sweep
    int convoyMs = 120000;       // an escort's time; the prompt shows the whole minutes left
    int convoyNoticeMs = 10000;  // between two escort time notices
    int convoysPerDay = 2;       // the day's low-grade escorts: the client counts 2 without VIP
};

// One character's run through a dungeon or a tower floor.
struct DungeonRun {
    int map = 0;
    bool tower = false;
    std::set<int64_t> killed;  // monsters felled in this run
    int monsters = 0;          // monsters of the map
    bool cleared = false;
    int64_t settlement = 0;  // the clearance id, 0 before the clearance
    int picks = 0;           // chests drawn
    DungeonClock::time_point started;
    int returnMap = 0, returnX = 0, returnY = 0;
};

struct TimedSweep {
    int map = 0;
    int count = 0;
    DungeonClock::time_point end;
};

struct Escort {
    int type = 1;
    int quality = 1;
    int freeRefreshes = 3;
    bool running = false;
    DungeonClock::time_point end;
    DungeonClock::time_point nextNotice;
};

class DungeonBook {
public:
    bool open(sqlite3* db);
    // Today's entries used and bought of a dungeon (a UTC day).
    int used(int64_t player, int map);
    int bought(int64_t player, int map);
    void use(int64_t player, int map, int n);
    void buy(int64_t player, int map);
    // Entries left today: the day's entries and the bought ones, less the used ones.
    int left(int64_t player, int map, int perDay);

    std::map<int64_t, DungeonRun> runs;                         // player -> its run
    std::map<int64_t, TimedSweep> sweeps;                       // player -> its timed sweep
    std::map<int64_t, int> towerFloor;                          // player -> the highest floor passed (0 none)
    std::map<int64_t, int> towerResets;                         // player -> resets today
    std::map<int64_t, int> activePoints;                        // player -> daily activity points
    std::map<int64_t, Escort> escorts;                          // player -> its escort
    std::map<int64_t, int> escortsDone;                         // player -> escorts begun today
    std::map<int64_t, std::vector<int>> firstClears;            // player -> dungeons cleared once
    std::map<int64_t, std::map<int, int>> oneKeyDone;           // player -> one-key type -> runs finished
    std::map<int64_t, int> quickTeam;                           // player -> the dungeon it waits a team for
    std::map<int64_t, std::vector<std::string>> bossKillers;    // monster data id -> its last killers
    std::map<int64_t, std::set<int>> pushClaimed;               // player -> pushed activities claimed
    std::map<int64_t, std::vector<int32_t>> pushClaimedAwards;  // player -> point awards taken
    int64_t nextSettlement = 1;

private:
    int field(int64_t player, int map, const char* column);
    sqlite3* m_db = nullptr;
};

}  // namespace devserver
