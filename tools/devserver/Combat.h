#pragma once
// The game server's scripted fight: every monster of the map sources has life; a character's
// skill request on monsters near it takes a fixed amount from each, a monster at 0 dies, and a
// dead monster stands up again at its place a few seconds later. Pure rules: the server sends
// what they answer.

#include <chrono>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "World.h"

namespace devserver {

// Where a character that set off from x, y along `path` `elapsed` ago, at `pixelsPerSecond`,
// has got to: a point on the path, or its end once the time covers it. The client reports the
// start of a walk and its points, but not its natural end, so this is the server's view of
// where a walker stands now.
std::pair<int, int> walkedTo(int x, int y, const std::vector<std::pair<int, int>>& path,
                             std::chrono::nanoseconds elapsed, int pixelsPerSecond);

class Combat {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kMonsterLife = 90;
    static constexpr int kDamage = 30;
    // A request names targets within this many pixels (x and y) of the attacker's position.
    static constexpr int kReach = 300;
    static constexpr int kMaxTargets = 8;

    struct Hit {
        int64_t targetId = 0;
        int damage = 0;
        int life = 0;  // after the hit
        bool dead = false;
        int strike = 0;  // what a surviving monster deals back
    };
    struct Respawn {
        int mapId = 0;
        const WorldActor* monster = nullptr;
    };

    explicit Combat(std::chrono::milliseconds respawnDelay = std::chrono::seconds(5))
        : m_delay(respawnDelay) {}

    // The hits of one request on map `mapId` by an attacker at x, y; targets that are not live
    // monsters of that map within reach are left out (and named in `refused`).
    std::vector<Hit> attack(const World& world, int mapId, int x, int y, const std::vector<int64_t>& targets,
                            Clock::time_point now, std::vector<int64_t>* refused = nullptr);
    // The monsters whose time has come, taken off the waiting list with full life.
    std::vector<Respawn> due(const World& world, Clock::time_point now);
    int life(int64_t monsterId) const;

private:
    struct Waiting {
        Clock::time_point at;
        int mapId = 0;
        int64_t id = 0;
    };
    std::chrono::milliseconds m_delay;
    std::map<int64_t, int> m_life;  // monsters hit at least once; the rest have full life
    std::vector<Waiting> m_waiting;
};

}  // namespace devserver
