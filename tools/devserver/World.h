#pragma once
// The actors the game server shows on each map, read from the sample maps' sources
// (content/maps/map<n>.json): their NPCs, monsters, gatherable objects and transports, with
// positions in world pixels (the middle of the cell, y counted from the bottom as the client
// counts it).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

struct WorldActor {
    enum class Kind { npc, monster, object };
    Kind kind = Kind::npc;
    int64_t id = 0;  // the actor id the client sees, the same on every run
    int dataId = 0;  // the row of the npc, monster or object table
    int x = 0;       // world pixels
    int y = 0;
    bool transport = false;
    int toMap = 0;  // a transport's destination: map and world pixels there
    int toX = 0;
    int toY = 0;
    int strike = 0;  // a monster's blow back at an attacker it survives; 0 for none
};

struct WorldMap {
    int id = 0;
    int cellsWide = 0;
    int cellsHigh = 0;
    std::vector<WorldActor> actors;
    // Row by row from the source's top: whether a walker may stand on the cell (its legend's
    // "walk" is not "blocked").
    std::vector<bool> open;
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < cellsWide * 32 && y < cellsHigh * 32; }
    // Whether the cell under world pixel (x, y) (y from the bottom) may be stood on.
    bool openAt(int x, int y) const;
    // The middle of the open cell nearest to world pixel (x, y), in world pixels; false when the
    // map has none.
    bool nearestOpen(int x, int y, int& outX, int& outY) const;
};

class World {
public:
    // Reads every map<n>.json of the folder; false with "<file>:<line>: ..." lines in errors.
    // Transports whose destination is not among the maps are mistakes.
    bool load(const std::string& folder, std::vector<std::string>& errors);
    const WorldMap* map(int id) const;
    // The actor of this id on the map, or null.
    const WorldActor* actor(int mapId, int64_t id) const;
    size_t mapCount() const { return m_maps.size(); }

private:
    std::map<int, WorldMap> m_maps;
};

// Actor ids: kind (1 NPC, 2 monster, 3 object) × 10^9 + map × 10^4 + the object's place in its
// map source; far from character ids, which count from 1.
int64_t worldActorId(WorldActor::Kind kind, int mapId, int index);

}  // namespace devserver
