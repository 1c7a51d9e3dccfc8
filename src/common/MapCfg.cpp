/*
 * Reads the binary scene file of each map setting row into a MapData and indexes where NPCs and
 * piles stand. The first call of MapCfg::instance runs init, which calls loadData and through it
 * parse for each row. parse takes the blocks in file order: header, cell grid, objects, stations;
 * the last two may be absent. A cut block sets damaged and ends the read, but what was read before
 * it is kept and the map is still stored.
 */
#include "common/MapCfg.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/base/Log.h"
#include "engine/FileUtils.h"

namespace {

constexpr int kCellPixels = 32;
constexpr int kTilePixels = 256;

// Little-endian reader that never passes the end; a failed read leaves the value at 0.
class SceneReader {
public:
    SceneReader(const unsigned char* data, size_t size) : m_data(data), m_size(size) {}
    bool readInt(int& out) {
        out = 0;
        if (m_size - m_pos < 4) {
            // Moving to the end makes every later readInt fail too, so a cut file cannot resume in
            // the middle of a value.
            m_pos = m_size;
            return false;
        }
        uint32_t v = uint32_t(m_data[m_pos]) | uint32_t(m_data[m_pos + 1]) << 8 |
                     uint32_t(m_data[m_pos + 2]) << 16 | uint32_t(m_data[m_pos + 3]) << 24;
        m_pos += 4;
        out = static_cast<int32_t>(v);
        return true;
    }
    bool skip(size_t n) {
        if (m_size - m_pos < n) {
            m_pos = m_size;
            return false;
        }
        m_pos += n;
        return true;
    }
    // A count that the remaining bytes cannot hold, at `each` bytes per entry, is refused.
    bool readCount(int& out, size_t each) {
        if (!readInt(out)) return false;
        // The sign is tested before the cast, which would turn a negative count into a huge one.
        // With 50 bytes left at 20 each, a count of 2 passes and 3 is refused.
        if (out < 0 || static_cast<size_t>(out) > remaining() / each) {
            out = 0;
            m_pos = m_size;
            return false;
        }
        return true;
    }
    size_t remaining() const { return m_size - m_pos; }
    const unsigned char* here() const { return m_data + m_pos; }
    bool atEnd() const { return m_pos >= m_size; }

private:
    const unsigned char* m_data;
    size_t m_size;
    // Never passes m_size, so m_size - m_pos cannot wrap below zero.
    size_t m_pos = 0;
};

}  // namespace

// The looked-up name is stored in the object, so the tables are searched once; without a table row
// it stays empty and the next call searches again.
const std::string& MapObject::GetName() {
    if (!name.empty()) return name;
    switch (kind) {
        case MapObject_Monster:
            if (const MonsterData* d = MonsterCfg::instance()->getMonsterCfgData(dataId)) name = d->name;
            break;
        case MapObject_Collection:
            if (const ObjectData* d = ObjectCfg::instance()->findObjectDataByID(dataId)) name = d->name;
            break;
        case MapObject_NPC:
            if (const NpcData* d = NpcCfg::instance()->getNpcCfgData(dataId)) name = d->name;
            break;
        default:
            break;
    }
    return name;
}

uint8_t MapData::cellAt(int x, int y) const {
    // Everything outside the map reads as 1.
    if (x < 0 || y < 0 || x >= widthInCell || y >= heightInCell) return 1;
    // The grid keeps the file's rows, counted from the bottom, while y counts from the top: in a
    // map 10 cells high, y 0 reads row 9.
    return grid[static_cast<size_t>(x) + static_cast<size_t>(widthInCell) * (heightInCell - 1 - y)];
}

namespace {

// A scene file counts y from the bottom; the game from the top. Worked out wide and held within
// an int, so a position far outside the map stays far outside instead of overflowing.
int flipY(int top, int fileY) {
    const int64_t y = static_cast<int64_t>(top) - fileY;
    return static_cast<int>(
        std::clamp<int64_t>(y, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

bool MapData::parse(const unsigned char* data, size_t size) {
    SceneReader r(data, size);
    int nameLen = 0, w = 0, h = 0;
    // The name in the file is only skipped; loadData takes the map's name from the setting row.
    if (!r.readInt(nameLen) || nameLen < 0 || !r.skip(static_cast<size_t>(nameLen)) || !r.readInt(w) ||
        !r.readInt(h) || w < 0 || h < 0) {
        Log::GetInstance()->error_out("map %d: scene file header or grid cut short", mapId);
        damaged = true;
        return false;
    }
    // Every position of a map goes to the server as a 16-bit pixel value: a map whose last
    // pixel lies beyond it cannot be played, and a damaged size would take a frame of seconds
    // and the memory of its grid and tile slots.
    if (w > kMaxMapCells || h > kMaxMapCells) {
        Log::GetInstance()->error_out(
            "map %d: scene file of %d x %d cells refused: a map holds at most %d x %d", mapId, w, h,
            kMaxMapCells, kMaxMapCells);
        damaged = true;
        return false;
    }
    // Dividing avoids the product w * h, and w > 0 keeps the division valid. With 100 bytes left
    // and w 30, h may be at most 3.
    if (w > 0 && static_cast<size_t>(h) > r.remaining() / w) {
        Log::GetInstance()->error_out("map %d: scene file header or grid cut short", mapId);
        damaged = true;
        return false;
    }
    widthInCell = w;
    heightInCell = h;
    width = w * kCellPixels;
    widthInTile = width / kTilePixels;
    height = h * kCellPixels;
    heightInTile = height / kTilePixels;
    grid.assign(static_cast<size_t>(w) * h, 0);
    // Stored column by column; kept row-major.
    const unsigned char* g = r.here();
    // In a grid of 3 x 2 cells, byte 3 of the file is x 1, y 1 and lands at index 1 + 3 * 1 = 4.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) grid[static_cast<size_t>(x) + static_cast<size_t>(w) * y] |= *g++;
    // The loop read through its own pointer, so the reader still has to be moved past the grid.
    r.skip(static_cast<size_t>(w) * h);

    if (!r.atEnd()) {
        int count = 0;
        // An object takes at least 20 bytes: kind, data id, x, y and its parameter count.
        if (!r.readCount(count, 20)) {
            Log::GetInstance()->error_out("map %d: scene file object block cut short", mapId);
            damaged = true;
            return false;
        }
        objects.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            MapObject o;
            int fileY = 0, params = 0;
            if (!r.readInt(o.kind) || !r.readInt(o.dataId) || !r.readInt(o.x) || !r.readInt(fileY) ||
                !r.readCount(params, 4)) {
                Log::GetInstance()->error_out("map %d: scene file object %d cut short", mapId, i);
                damaged = true;
                return false;
            }
            // Objects lie in pixels: in a map of 20 cells, 640 pixels high, a file y of 100
            // becomes 540.
            o.y = flipY(height, fileY);
            o.params.resize(static_cast<size_t>(params));
            // readCount has already made sure that these bytes are there, so the reads cannot
            // fail.
            for (int& p : o.params) r.readInt(p);
            // Must come before the move below, which empties o.
            if (o.kind == MapObject_Transport) transports.emplace_back(o);
            objects.push_back(std::move(o));
        }
    }

    maxStationId = 0;
    int stationCount = 0;
    if (r.atEnd()) return true;  // no station block
    if (!r.readCount(stationCount, 16)) {
        Log::GetInstance()->error_out("map %d: scene file station block cut short", mapId);
        damaged = true;
        return false;
    }
    for (int i = 0; i < stationCount; ++i) {
        BusStation s;
        int fileY = 0, reach = 0;
        if (!r.readInt(s.id) || !r.readInt(s.x) || !r.readInt(fileY) || !r.readCount(reach, 4)) {
            Log::GetInstance()->error_out("map %d: scene file station %d cut short", mapId, i);
            damaged = true;
            return false;
        }
        // Flipped at the height in cells, not in pixels as for objects: with 20 cells, a file y of
        // 5 becomes 15.
        s.y = flipY(h, fileY);
        for (int k = 0; k < reach; ++k) {
            int id = 0;
            r.readInt(id);
            // Station ids index the route search's visit counters: only positive ids count.
            if (id > 0) s.reach.push_back(StationReachInfo{id, 0});
        }
        // Tested only after the reach list was read, so that the reader stands at the next
        // station.
        if (s.id <= 0) continue;
        // Counts a station with an empty reach list too, although it is not stored: other stations
        // may still lead to it.
        if (s.id > maxStationId) maxStationId = s.id;
        if (!s.reach.empty()) stations[s.id] = std::move(s);
    }
    // Reachable ids above the largest station id name no station; drop them.
    for (auto& [id, s] : stations) {
        // With stations 3 and 7 in the file, a way from 3 to 9 is dropped and one to 7 stays.
        std::erase_if(s.reach, [this](const StationReachInfo& r) { return r.stationId > maxStationId; });
    }
    return true;
}

// A missing or empty file leaves a map with its res and name only, and damaged is not set.
void MapData::loadData(const MapSettingData* row) {
    if (!row) return;
    res = row->res;
    name = row->name;
    std::vector<unsigned char> bytes;
    if (!eng::FileUtils::getInstance()->getFileBytes("Map/" + row->mapScnFile, bytes) || bytes.empty())
        return;
    // The result is not passed on; a failed read shows in damaged.
    parse(bytes.data(), bytes.size());
}

// Built once and never destroyed, so pointers into it stay usable while the process exits.
MapCfg* MapCfg::instance() {
    static MapCfg* cfg = [] {
        auto* c = new MapCfg();
        c->init(&MapSettingCfg::instance()->getMap());
        return c;
    }();
    return cfg;
}

bool MapCfg::init(const std::map<int, MapSettingData>* rows) {
    if (!rows) return false;
    for (const auto& [id, row] : *rows) {
        MapData data;
        data.mapId = id;
        data.loadData(&row);
        for (const MapObject& o : data.objects) {
            // The first position found wins, and rows come in rising map id: an NPC placed in maps
            // 2 and 7 is indexed in map 2.
            if (o.kind == MapObject_Pile && !getPilePosByID(o.dataId)) m_pilePos[o.dataId] = {id, o.x, o.y};
            if (o.kind == MapObject_NPC && !getNpcPosByID(o.dataId)) m_npcPos[o.dataId] = {id, o.x, o.y};
        }
        // Moved only after the loop above, which still reads data.objects.
        m_maps[id] = std::move(data);
    }
    return true;
}

// Points at the stored map itself, so changes made through it are seen by later lookups; null for
// an unknown id.
MapData* MapCfg::getMapCfgData(int mapId) {
    auto it = m_maps.find(mapId);
    return it == m_maps.end() ? nullptr : &it->second;
}

ObjectPos* MapCfg::getNpcPosByID(int npcId) {
    auto it = m_npcPos.find(npcId);
    return it == m_npcPos.end() ? nullptr : &it->second;
}

ObjectPos* MapCfg::getPilePosByID(int pileId) {
    auto it = m_pilePos.find(pileId);
    return it == m_pilePos.end() ? nullptr : &it->second;
}
