#pragma once
// The timed events of the development world: the quiz run for everyone on a short clock, the
// world boss's damage list, the ladder's ranks and duels, and the camp battlefield's states.
// Ladder ranks live in the SQLite file; the rest lasts while the server runs.

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct sqlite3;

namespace devserver {

using EventClock = std::chrono::steady_clock;

struct EventSettings {
    // Each question's time: the client's quiz window reads for 9 s and answers for 10 s before
    // it sends the answer, so a question lasts longer than that.
    int quizStepMs = 26000;
    // Before the first question (never longer than a question): long enough for a slow client
    // to fold its chat, where the quiz was started, and open the quiz window from its icon.
    int quizCountDownMs = 15000;
    int ladderFightMs = 3000;  // from the duel's start to its result
    int campStepMs = 3000;     // between two camp battlefield states or scores
    int bossMap = 46;          // the world boss's map
    int bossMonster = 9;       // the boss's monster data id; the map's other monsters are its guards
    int duelMap = 44;          // where ladder duels are fought
    int campMap = 45;          // the camp battlefield
    int wheelSeed = 7;         // where the lucky wheel's first spin stops (0..17); later ones follow
};

// The lucky wheel of one player: the lamps won since its last reset, in the order won.
struct LuckyWheel {
    int spins = 0;
    std::vector<int> won;  // lamp indexes
};

struct QuizState {
    int phase = 0;     // 0 idle, 1 count-down, 2 a question, 3 ended
    int question = 0;  // index of the current question
    int count = 0;     // questions of this quiz
    EventClock::time_point next;
    struct Player {
        int score = 0;
        int answered = -1;  // the question index last answered
        int helps[3] = {1, 1, 1};
        bool doubled = false;  // double score spent on the current question
        std::string name;
    };
    std::map<int64_t, Player> players;
};

struct LadderDuel {
    int64_t target = 0;
    int targetRank = 0;
    bool ready = false;
    bool started = false;
    EventClock::time_point resultAt;
    int returnMap = 0, returnX = 0, returnY = 0;
    bool over = false;  // the result was sent; the leave request is waited for
};

struct LadderEntry {
    int32_t time = 0;
    // The client's history kinds: 1 won as challenger, 2 lost as challenger, 5 defended, 6 lost
    // the rank to a challenger.
    int8_t kind = 0;
    int64_t other = 0;
    std::string name;
    int32_t rank = 0;
    int32_t honour = 0;  // honour the fight brought
};

struct CampState {
    int state = 0;  // 0 none, 1 enrolled, 2 may enter, 3 fighting, 4 end
    int step = 0;   // scores sent in the fight
    // The score bar comes up (0:0) a step after the entry, once the map is loaded: the start
    // countdown shows with the bar.
    bool barShown = false;
    EventClock::time_point barAt;
    EventClock::time_point next;
    bool looked = false;  // the result list was asked for in this fight
    EventClock::time_point lookedAt;
    int returnMap = 0, returnX = 0, returnY = 0;
    int kills = 0;       // the player's, its camp's score
    int otherKills = 0;  // the other camp's score
};

class EventBook {
public:
    bool open(sqlite3* db);
    // The player's ladder rank, given the next free one on first sight.
    int ladderRank(int64_t player);
    // The players by rank, best first.
    std::vector<std::pair<int, int64_t>> ladder() const;
    // The winner takes the loser's rank when it was better.
    void swapRanks(int64_t winner, int64_t loser);

    QuizState quiz;
    std::map<int64_t, LadderDuel> duels;                      // challenger -> its duel
    std::map<int64_t, std::vector<LadderEntry>> history;      // player -> newest first
    std::map<int64_t, int> fights;                            // player -> challenges made
    std::map<int64_t, int> giftDay;                           // player -> day the rank gift was taken
    std::map<int64_t, int> cardTurns;                         // player -> cards turned
    std::map<int64_t, bool> prayed;                           // player -> prayed while the server runs
    std::map<int64_t, LuckyWheel> wheels;                     // player -> its lucky wheel
    std::map<int64_t, CampState> camp;                        // player -> its battlefield
    std::map<int64_t, std::pair<std::string, int>> bossHits;  // player -> name, damage on the boss

private:
    void saveRank(int64_t player, int rank);
    sqlite3* m_db = nullptr;
    std::map<int64_t, int> m_ranks;
};

}  // namespace devserver
