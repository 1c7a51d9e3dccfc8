#pragma once
// Maps for the map-node tests: scene files written into a temporary resource root, settings
// rows that outlive the map node pointing at them, and MapCfg filled from both.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "engine/FileUtils.h"
#include "support/SceneFileWriter.h"
#include "support/TempDir.h"
#include "support/TestMap.h"

class MapNodeTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    }
    void TearDown() override {
        WorldTest::TearDown();
        eng::FileUtils::destroyInstance();
    }

    // An open map of `cols` x `rows` tiles (8 x 8 cells each) with `res` as its folder.
    static testsupport::SceneSpec openScene(int cols, int rows) {
        testsupport::SceneSpec s;
        s.rows.assign(static_cast<size_t>(rows * 8), std::string(static_cast<size_t>(cols * 8), '.'));
        return s;
    }

    // Writes the scene file and registers a row for map `id`; the row lives as long as the test.
    MapSettingData* addMap(int id, const testsupport::SceneSpec& scene, int type = 1) {
        MapSettingData& row = rows[id];
        row = testsupport::writeMapScene(dir, id, scene, type);
        std::map<int, MapSettingData> one;
        one[id] = row;
        MapCfg::instance()->init(&one);
        return &row;
    }
    // A row whose map has no entry in MapCfg.
    MapSettingData* addRowWithoutData(int id, int type) {
        MapSettingData& row = rows[id];
        row.id = id;
        row.type = type;
        return &row;
    }

    testsupport::TempDir dir;
    std::map<int, MapSettingData> rows;
};
