#pragma once
// A real map for tests and benchmarks that ask the actors' map facts (whether there is a map,
// its id, a cell walkable or transparent): a scene file from SceneFileWriter, read by MapCfg,
// entered by a map node that the registry holds as the scene's map is. Cells can be blocked or
// made transparent afterwards, and the id changed case by case.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "engine/FileUtils.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorManager.h"
#include "game/Map/Map.h"
#include "support/SceneFileWriter.h"
#include "support/TempDir.h"

namespace testsupport {

// Writes `scene` as "Map/Map<id>.scn" under `dir` and returns the settings row that names it
// (type `type`, folders "res<id>" and "mini<id>", no music).
inline MapSettingData writeMapScene(const TempDir& dir, int id, const SceneSpec& scene, int type = 1) {
    const std::string file = "Map" + std::to_string(id) + ".scn";
    writeFile(dir.file("Map/" + file), writeSceneFile(scene));
    MapSettingData row;
    row.id = id;
    row.type = type;
    row.name = "map" + std::to_string(id);
    row.res = "res" + std::to_string(id);
    row.MiniMap = "mini" + std::to_string(id);
    row.mapScnFile = file;
    row.Music = "none";
    row.pkFlag_Kill = -1;
    return row;
}

class TestMap {
public:
    // `cells` wide and high, every cell open; the map node is the registry's map.
    explicit TestMap(ActorManager& registry, int id = 1, int cells = 64) : m_registry(registry) {
        SceneSpec spec;
        spec.rows.assign(static_cast<size_t>(cells), std::string(static_cast<size_t>(cells), '.'));
        m_rows[id] = writeMapScene(m_dir, id, spec);
        // The scene file is read once here; the caller's resource root is kept. Loads already
        // queued (a table's first use posts one) finish first, so none reads the map's folder.
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        const std::string root = files->getResourceRoot();
        files->setResourceRoot(m_dir.path());
        MapCfg::instance()->init(&m_rows);
        files->setResourceRoot(root);
        m_map = Map::create();
        m_map->retain();
        m_map->setActorManager(&registry);
        m_map->initialize(&m_rows[id]);
        registry.setMap(m_map);
    }
    ~TestMap() {
        if (m_registry.getMap() == m_map) m_registry.setMap(nullptr);
        m_map->setActorManager(nullptr);
        m_map->unInitialize();
        m_map->release();
    }
    TestMap(const TestMap&) = delete;
    TestMap& operator=(const TestMap&) = delete;

    Map* map() const { return m_map; }
    void setId(int id) { m_map->setMapID(id); }
    // The registry without a map (as before the scene enters one), or with this one again.
    void setPresent(bool present) { m_registry.setMap(present ? m_map : nullptr); }
    // A 32-pixel cell (y from the bottom) blocked or open, transparent or not.
    void setBlocked(int x, int y, bool blocked = true) { setBit(x, y, 1, blocked); }
    void setTransparent(int x, int y, bool transparent = true) { setBit(x, y, 2, transparent); }
    // Every cell open and opaque again.
    void clearCells() {
        if (MapData* data = m_map->getMapData()) data->grid.assign(data->grid.size(), 0);
    }

private:
    void setBit(int x, int y, uint8_t bit, bool on) {
        MapData* data = m_map->getMapData();
        if (!data || x < 0 || y < 0 || x >= data->widthInCell || y >= data->heightInCell) return;
        uint8_t& cell =
            data->grid[static_cast<size_t>(x) + static_cast<size_t>(data->widthInCell) *
                                                    static_cast<size_t>(data->heightInCell - 1 - y)];
        cell = on ? static_cast<uint8_t>(cell | bit) : static_cast<uint8_t>(cell & ~bit);
    }

    ActorManager& m_registry;
    TempDir m_dir;
    std::map<int, MapSettingData> m_rows;
    Map* m_map = nullptr;
};

}  // namespace testsupport
