/*
 * Loads the map sources of a folder into memory and answers questions about their actors and
 * walkable cells. Loading runs in two passes: the first reads each file into a map and sets its
 * transports aside, the second turns their destination cells into pixels, which needs the height
 * of the destination map. Mistakes are collected instead of ending the load at the first one, and
 * a single new one keeps the previously loaded maps in place. Sources count rows from the top
 * while world pixels count from the bottom, so each conversion between them flips the row.
 */
#include "World.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "JsonSource.h"

namespace devserver {

namespace {

// Pixels per cell side. WorldMap's own methods write 32 and 16 as plain numbers, so a change here
// has to be made there too.
constexpr int kCell = 32;

// A transport whose destination still has to be placed. It holds an index because a pointer would
// break when the actor list grows.
struct Pending {
    std::string file;
    int line = 0;
    size_t actor = 0;  // index into the map's actors
    int toCellX = 0;
    int toCellY = 0;
};

// Returns false when the map as a whole is unusable. A faulty object is reported and skipped while
// the result stays true, so the caller must look at errors as well as at the result.
bool readMap(const jsonsource::Document& doc, WorldMap& out, std::vector<Pending>& transports,
             std::vector<std::string>& errors) {
    const Json::Value& root = doc.root();
    if (!root.isObject() || !root["id"].isInt() || !root["rows"].isArray() || root["rows"].empty() ||
        !root["rows"][0].isString()) {
        errors.push_back(doc.where(root, "a map needs an \"id\" and its \"rows\""));
        return false;
    }
    out.id = root["id"].asInt();
    out.cellsHigh = static_cast<int>(root["rows"].size());
    // The first row sets the width. Longer rows are cut off at it, and the cells a shorter row
    // lacks stay open.
    out.cellsWide = static_cast<int>(root["rows"][0].asString().size());
    const Json::Value& legend = root["legend"];
    // Cells start open and only a legend entry with "walk" set to "blocked" closes them, so a
    // character without an entry can be walked on.
    out.open.assign(static_cast<size_t>(out.cellsWide) * out.cellsHigh, true);
    for (int row = 0; row < out.cellsHigh; ++row) {
        const Json::Value& line = root["rows"][row];
        const std::string cells = line.isString() ? line.asString() : std::string();
        for (int col = 0; col < out.cellsWide && col < static_cast<int>(cells.size()); ++col) {
            const Json::Value& kind = legend.isObject() ? legend[std::string(1, cells[col])] : Json::Value();
            if (kind.isObject() && kind["walk"].isString() && kind["walk"].asString() == "blocked")
                out.open[static_cast<size_t>(row) * out.cellsWide + col] = false;
        }
    }
    const Json::Value& objects = root["objects"];
    if (objects.isNull()) return true;
    if (!objects.isArray()) {
        errors.push_back(doc.where(objects, "\"objects\" must be a list"));
        return false;
    }
    int index = 0;
    for (const Json::Value& o : objects) {
        // Counted before any object is skipped, so an id depends on the place in the source alone:
        // the third object gets 3 even if the first two are decorations.
        ++index;
        if (!o.isObject() || !o["id"].isInt() || !o["x"].isInt() || !o["y"].isInt()) {
            errors.push_back(doc.where(o, "an object needs \"id\", \"x\" and \"y\""));
            continue;
        }
        const std::string kind = o["kind"].isString() ? o["kind"].asString() : "";
        WorldActor a;
        if (kind == "npc")
            a.kind = WorldActor::Kind::npc;
        else if (kind == "monster")
            a.kind = WorldActor::Kind::monster;
        else if (kind == "collection" || kind == "transport")
            a.kind = WorldActor::Kind::object;
        else
            continue;  // scene decorations and piles come with the map itself
        const int cx = o["x"].asInt(), cy = o["y"].asInt();
        if (cx < 0 || cy < 0 || cx >= out.cellsWide || cy >= out.cellsHigh) {
            errors.push_back(doc.where(o, "the object lies outside the map"));
            continue;
        }
        a.id = worldActorId(a.kind, out.id, index);
        a.dataId = o["id"].asInt();
        // Sources count cells from the top; the client's world pixels count y from the bottom.
        a.x = cx * kCell + kCell / 2;
        // On a map 20 cells high, source row 0 lands at 19 * 32 + 16 = 624 and row 19 at 16.
        a.y = (out.cellsHigh - 1 - cy) * kCell + kCell / 2;
        a.transport = kind == "transport";
        if (a.transport) {
            if (!o["to"].isInt() || !o["toX"].isInt() || !o["toY"].isInt()) {
                errors.push_back(doc.where(o, "a transport needs \"to\", \"toX\" and \"toY\""));
                continue;
            }
            a.toMap = o["to"].asInt();
        }
        if (a.kind == WorldActor::Kind::monster && o["strike"].isInt())
            a.strike = std::max(0, o["strike"].asInt());
        // The actor has to be in the list before its transport is noted, because the note takes
        // the last index.
        out.actors.push_back(a);
        if (a.transport)
            transports.push_back(
                {doc.path(), doc.lineOf(o), out.actors.size() - 1, o["toX"].asInt(), o["toY"].asInt()});
    }
    return true;
}

}  // namespace

// Monster 3 of map 12 gets 2000120003. The parts stay apart while the index is below 10000 and the
// map id below 100000. Objects start at three billion, which is why the product is computed in 64
// bits.
int64_t worldActorId(WorldActor::Kind kind, int mapId, int index) {
    const int k = kind == WorldActor::Kind::npc ? 1 : kind == WorldActor::Kind::monster ? 2 : 3;
    return int64_t(k) * 1000000000 + int64_t(mapId) * 10000 + index;
}

bool World::load(const std::string& folder, std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    const size_t before = errors.size();
    std::map<int, WorldMap> maps;
    std::vector<std::pair<int, Pending>> pending;  // map id, transport
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        // The whole name must match: map12.json is read, map12.json.bak is not.
        static const std::regex name(R"(map\d+\.json)");
        if (e.is_regular_file() && std::regex_match(e.path().filename().string(), name))
            files.push_back(e.path());
    }
    if (ec) errors.push_back(folder + ": " + ec.message());
    // Directory order is unspecified. Sorting keeps the error order stable, and also which of two
    // maps with the same id counts as the second.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        jsonsource::Document doc;
        std::string error;
        if (!doc.load(f.string(), error)) {
            errors.push_back(error);
            continue;
        }
        WorldMap m;
        std::vector<Pending> transports;
        if (!readMap(doc, m, transports, errors)) continue;
        if (maps.count(m.id)) {
            errors.push_back(doc.where(doc.root()["id"], "a second map with id " + std::to_string(m.id)));
            continue;
        }
        // Reached only by maps that are kept, so the lookup in the second pass finds the very map
        // the index belongs to.
        for (Pending& p : transports) pending.emplace_back(m.id, p);
        maps[m.id] = std::move(m);
    }
    // Destinations are placed once every map's height is known.
    for (auto& [mapId, p] : pending) {
        WorldActor& a = maps[mapId].actors[p.actor];
        auto to = maps.find(a.toMap);
        const std::string at = p.file + ":" + std::to_string(p.line) + ": ";
        if (to == maps.end()) {
            errors.push_back(at + "the transport leads to map " + std::to_string(a.toMap) +
                             ", which has no source");
            continue;
        }
        if (p.toCellX < 0 || p.toCellY < 0 || p.toCellX >= to->second.cellsWide ||
            p.toCellY >= to->second.cellsHigh) {
            errors.push_back(at + "the transport's destination lies outside map " + std::to_string(a.toMap));
            continue;
        }
        a.toX = p.toCellX * kCell + kCell / 2;
        // The row is flipped with the destination's height, not that of the map the transport
        // stands on.
        a.toY = (to->second.cellsHigh - 1 - p.toCellY) * kCell + kCell / 2;
    }
    // Compared with the count at entry, so messages the caller already had don't fail the load.
    if (errors.size() != before) return false;
    m_maps = std::move(maps);
    return true;
}

const WorldMap* World::map(int id) const {
    auto it = m_maps.find(id);
    return it == m_maps.end() ? nullptr : &it->second;
}

// Searches the one map from front to back. The pointer lasts until a later load replaces the maps.
const WorldActor* World::actor(int mapId, int64_t id) const {
    const WorldMap* m = map(mapId);
    if (!m) return nullptr;
    for (const WorldActor& a : m->actors)
        if (a.id == id) return &a;
    return nullptr;
}

// The bounds test has to come first: division rounds toward zero, so x = -5 would otherwise count
// as column 0.
bool WorldMap::openAt(int x, int y) const {
    if (!contains(x, y)) return false;
    const int col = x / 32, row = cellsHigh - 1 - y / 32;
    return open[static_cast<size_t>(row) * cellsWide + col];
}

// A point outside the map is first moved to the closest edge cell, which needs at least one row
// and one column. The outputs are left alone when no cell is open.
bool WorldMap::nearestOpen(int x, int y, int& outX, int& outY) const {
    const int col = std::clamp(x / 32, 0, cellsWide - 1),
              row = std::clamp(cellsHigh - 1 - y / 32, 0, cellsHigh - 1);
    // Rings of growing distance around the cell: the first open cell of the nearest ring.
    for (int d = 0; d < std::max(cellsWide, cellsHigh); ++d)
        for (int r = row - d; r <= row + d; ++r)
            for (int c = col - d; c <= col + d; ++c) {
                // Distance is the larger of the row and column steps, so a diagonal neighbour is
                // as near as a straight one. Cells closer than d were tried in earlier rings.
                if (std::max(std::abs(r - row), std::abs(c - col)) != d || r < 0 || c < 0 || r >= cellsHigh ||
                    c >= cellsWide || !open[static_cast<size_t>(r) * cellsWide + c])
                    continue;
                outX = c * 32 + 16;
                outY = (cellsHigh - 1 - r) * 32 + 16;
                return true;
            }
    return false;
}

}  // namespace devserver
