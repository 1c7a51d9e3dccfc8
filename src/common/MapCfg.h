#pragma once
// Every map's scene file (walk grid, placed objects, transports, bus stations), read once at
// first use and kept for the run, with the NPC and event-point position indexes.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct MapSettingData;

// Kinds of placed objects that the world code looks at.
enum MapObjectKind {
    MapObject_NPC = 2,
    MapObject_Monster = 3,
    MapObject_Transport = 8,
    MapObject_Collection = 9,
    MapObject_Pile = 10,
    MapObject_SceneObject = 16,
};

// The largest width and height of a map in 32-pixel cells: its last pixel, 32767, is the
// largest position the 16-bit coordinates of the move messages carry.
constexpr int kMaxMapCells = 1024;

struct MapObject {
    int kind = 0;
    int dataId = 0;
    int x = 0;  // world pixels
    int y = 0;  // world pixels, bottom-up
    std::vector<int> params;
    std::string name;  // filled by GetName

    const std::string& GetName();
};

// A gatherable object sent by the server for the current map.
struct DanamicMapObject : MapObject {
    int value = 0;
};

struct TransportPos {
    int x = 0;
    int y = 0;
};

struct TransportData : MapObject {
    TransportData() = default;
    explicit TransportData(const MapObject& o) : MapObject(o) {}
    int getDestMapId() const { return params.empty() ? 0 : params[0]; }
    TransportPos getPos() const {
        return params.size() < 3 ? TransportPos{} : TransportPos{params[1], params[2]};
    }
    int getLevelLimit() const { return params.size() < 4 ? 0 : params[3]; }
};

struct StationReachInfo {
    int stationId = 0;
    int distance = 0;  // pixels; 0 until first computed
};

struct BushPath {
    float cost = 0.f;
    std::vector<int> stations;
};

struct BusStation {
    int id = 0;
    int x = 0;  // cells
    int y = 0;  // cells, bottom-up (H - file y)
    std::vector<StationReachInfo> reach;
    std::map<int, BushPath> pathCache;
};

struct ObjectPos {
    int mapId = 0;
    int x = 0;
    int y = 0;
};

struct MapData {
    int mapId = 0;
    std::vector<MapObject> objects;
    std::vector<DanamicMapObject> dynamicObjects;
    std::vector<TransportData> transports;
    std::map<int, BusStation> stations;
    int maxStationId = 0;
    // W x H bytes, index x + W * y with y counted from the top row: bit 0 blocked, bit 1
    // transparent.
    std::vector<uint8_t> grid;
    std::string res;
    int width = 0;  // pixels
    int widthInTile = 0;
    int widthInCell = 0;
    int height = 0;  // pixels
    int heightInTile = 0;
    int heightInCell = 0;
    std::string name;
    // The scene file was refused or cut short: the map needs the resources repaired.
    bool damaged = false;

    void loadData(const MapSettingData* row);
    // Parses a scene file image; a file shorter than its counts claim keeps what was read
    // before the cut and logs an error line. A map wider or higher than kMaxMapCells is
    // refused whole (the record stays empty). Either marks the record damaged.
    bool parse(const unsigned char* data, size_t size);
    // Grid byte of cell (x, y) with y counted from the bottom; 1 (blocked) outside the grid.
    uint8_t cellAt(int x, int y) const;
};

class MapCfg {
public:
    static MapCfg* instance();

    MapCfg() = default;
    ~MapCfg() = default;
    MapCfg(const MapCfg&) = delete;
    MapCfg& operator=(const MapCfg&) = delete;

    bool init(const std::map<int, MapSettingData>* rows);
    MapData* getMapCfgData(int mapId);
    ObjectPos* getNpcPosByID(int npcId);
    ObjectPos* getPilePosByID(int pileId);
    const std::map<int, MapData>& getAll() const { return m_maps; }

private:
    std::map<int, MapData> m_maps;
    std::map<int, ObjectPos> m_npcPos;
    std::map<int, ObjectPos> m_pilePos;
};
