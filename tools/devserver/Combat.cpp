/*
 * Turns a skill request into hits on monsters and later brings the dead ones back. attack() lowers
 * the life kept in m_life and queues each monster it kills in m_waiting; due() takes the entries
 * whose time has come off that queue and drops their life, so life() answers the full value again.
 * Both get the current time from the caller. walkedTo() touches none of this state.
 */
#include "Combat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace devserver {

int Combat::life(int64_t monsterId) const {
    auto it = m_life.find(monsterId);
    return it == m_life.end() ? kMonsterLife : it->second;
}

std::pair<int, int> walkedTo(int x, int y, const std::vector<std::pair<int, int>>& path,
                             std::chrono::nanoseconds elapsed, int pixelsPerSecond) {
    double left = std::chrono::duration<double>(elapsed).count() * std::max(0, pixelsPerSecond);
    double atX = x, atY = y;
    for (const auto& [px, py] : path) {
        const double dx = px - atX, dy = py - atY;
        const double length = std::sqrt(dx * dx + dy * dy);
        // While elapsed is not negative, a repeated point (length 0) fails this test, so the
        // division has a nonzero length. With 50 pixels left on a leg of 100, the walker stands
        // halfway.
        if (length > left) {
            atX += dx * left / length;
            atY += dy * left / length;
            return {static_cast<int>(std::lround(atX)), static_cast<int>(std::lround(atY))};
        }
        left -= length;
        atX = px;
        atY = py;
    }
    return {static_cast<int>(atX), static_cast<int>(atY)};
}

std::vector<Combat::Hit> Combat::attack(const World& world, int mapId, int x, int y,
                                        const std::vector<int64_t>& targets, Clock::time_point now,
                                        std::vector<int64_t>* refused) {
    std::vector<Hit> hits;
    for (int64_t id : targets) {
        const WorldActor* a = world.actor(mapId, id);
        const bool seen =
            std::any_of(hits.begin(), hits.end(), [id](const Hit& h) { return h.targetId == id; });
        // The life test keeps a dead monster from being queued twice; an id repeated in one
        // request counts once and its repeats go to refused.
        const bool usable = a && a->kind == WorldActor::Kind::monster && life(id) > 0 && !seen &&
                            std::abs(a->x - x) <= kReach && std::abs(a->y - y) <= kReach &&
                            static_cast<int>(hits.size()) < kMaxTargets;
        if (!usable) {
            if (refused) refused->push_back(id);
            continue;
        }
        Hit h;
        h.targetId = id;
        h.damage = kDamage;
        // From 90, three blows leave 60, 30 and 0.
        h.life = std::max(0, life(id) - kDamage);
        h.dead = h.life == 0;
        h.strike = h.dead ? 0 : a->strike;
        m_life[id] = h.life;
        if (h.dead) m_waiting.push_back({now + m_delay, mapId, id});
        hits.push_back(h);
    }
    return hits;
}

std::vector<Combat::Respawn> Combat::due(const World& world, Clock::time_point now) {
    std::vector<Respawn> out;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it->at > now) {
            ++it;
            continue;
        }
        m_life.erase(it->id);
        // A monster the world no longer finds leaves the queue without being reported.
        if (const WorldActor* a = world.actor(it->mapId, it->id)) out.push_back({it->mapId, a});
        it = m_waiting.erase(it);
    }
    return out;
}

}  // namespace devserver
