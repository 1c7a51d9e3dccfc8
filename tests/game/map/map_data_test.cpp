/*
 * Checks the reading of binary scene files into MapData and the lookup tables that MapCfg builds
 * over several maps. A SceneSpec describes a scene, writeSceneFile turns it into bytes, and parse
 * reads them back, so a test can change one part of a good file or cut it short. The parser turns
 * the file's y, counted from the top, into y counted from the bottom. Damaged input has to leave a
 * grid whose size still matches the stored width and height.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "engine/FileUtils.h"
#include "support/SceneFileWriter.h"
#include "support/TempDir.h"

using testsupport::SceneSpec;

namespace {

// Drops the result of parse, so tests that expect a refusal look at the damaged flag or at the
// empty fields instead.
MapData parsed(const std::string& bytes) {
    MapData d;
    d.parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return d;
}

// Five by four cells of 32 pixels, 160 by 128 in all. In the rows a '#' reads back as 1, blocked,
// a '.' as 0 and a '~' as 2, transparent. The numbers in the inner braces are an object's extra
// values, or the ids a station reaches.
SceneSpec sampleSpec() {
    SceneSpec s;
    s.rows = {
        "#####",
        "#.~.#",
        "#...#",
        "#####",
    };
    s.objects = {
        {2, 501, 40, 0, {}},                // NPC at the top edge
        {8, 1, 64, 96, {7, 100, 200, 30}},  // transport
        {8, 2, 10, 10, {9}},                // transport with a destination map only
        {10, 77, 5, 120, {}},               // pile point
    };
    s.stations = {
        {3, 1, 0, {4}},
        {4, 2, 1, {3, -5, 99}},  // a negative and an unknown reachable id
        {9, 3, 2, {}},           // no reachable stations: dropped, but counts for the max id
    };
    return s;
}

}  // namespace

TEST(MapData, ReadsGridObjectsAndStations) {
    MapData d = parsed(testsupport::writeSceneFile(sampleSpec()));
    EXPECT_EQ(d.widthInCell, 5);
    EXPECT_EQ(d.heightInCell, 4);
    EXPECT_EQ(d.width, 160);
    EXPECT_EQ(d.height, 128);
    // A tile spans 8 cells and the division rounds down, so 5 cells make no whole tile.
    EXPECT_EQ(d.widthInTile, 0);
    // Cell queries count y from the bottom.
    EXPECT_EQ(d.cellAt(0, 0), 1);
    EXPECT_EQ(d.cellAt(1, 1), 0);
    EXPECT_EQ(d.cellAt(2, 2), 2);  // transparent, row 1 from the top
    // Cells outside the grid answer 1, the same as a blocked cell.
    EXPECT_EQ(d.cellAt(-1, 0), 1);
    EXPECT_EQ(d.cellAt(5, 0), 1);

    ASSERT_EQ(d.objects.size(), 4u);
    EXPECT_EQ(d.objects[0].y, 128);  // y 0 in the file is the top edge
    EXPECT_EQ(d.objects[1].y, 32);
    ASSERT_EQ(d.transports.size(), 2u);
    EXPECT_EQ(d.transports[0].getDestMapId(), 7);
    EXPECT_EQ(d.transports[0].getPos().x, 100);
    // The destination point is kept as stored: 200 is not flipped, unlike the object's own y,
    // which becomes 128 - 96 = 32.
    EXPECT_EQ(d.transports[0].getPos().y, 200);
    EXPECT_EQ(d.transports[0].getLevelLimit(), 30);
    EXPECT_EQ(d.transports[1].getDestMapId(), 9);
    // Extra values that the file leaves out read as 0.
    EXPECT_EQ(d.transports[1].getPos().x, 0);
    EXPECT_EQ(d.transports[1].getLevelLimit(), 0);

    // Station 9 is dropped yet still raises the maximum; the unknown id 99, named only as a
    // reachable one, does not.
    EXPECT_EQ(d.maxStationId, 9);
    ASSERT_EQ(d.stations.size(), 2u);
    EXPECT_EQ(d.stations.count(9), 0u);
    EXPECT_EQ(d.stations[3].y, 4);  // H - y, not H - 1 - y
    ASSERT_EQ(d.stations[4].reach.size(), 1u);
    EXPECT_EQ(d.stations[4].reach[0].stationId, 3);
}

TEST(MapData, PositionsFarOutsideTheMapAreHeldWithinAnInt) {
    SceneSpec s = sampleSpec();
    // Flipping this y means 128 + 2147483646 for the object and 4 + 2147483646 for the station.
    // Both pass the largest int, so the result is held at that value. The second object goes the
    // other way and its exact difference still fits.
    constexpr int kLowest = std::numeric_limits<int>::min() + 2;
    s.objects = {{2, 501, 40, kLowest, {}}, {2, 502, 40, std::numeric_limits<int>::max(), {}}};
    s.stations = {{3, 1, kLowest, {4}}, {4, 2, 1, {3}}};
    MapData d = parsed(testsupport::writeSceneFile(s));
    ASSERT_EQ(d.objects.size(), 2u);
    EXPECT_EQ(d.objects[0].y, std::numeric_limits<int>::max());
    EXPECT_EQ(d.objects[1].y, 128 - std::numeric_limits<int>::max());
    ASSERT_EQ(d.stations.count(3), 1u);
    EXPECT_EQ(d.stations[3].y, std::numeric_limits<int>::max());
}

TEST(MapData, FileEndingAfterTheGridHasNoObjects) {
    SceneSpec s = sampleSpec();
    s.withObjectBlock = false;
    s.withStationBlock = false;
    MapData d = parsed(testsupport::writeSceneFile(s));
    EXPECT_EQ(d.widthInCell, 5);
    EXPECT_TRUE(d.objects.empty());
    EXPECT_TRUE(d.stations.empty());
    EXPECT_EQ(d.maxStationId, 0);
}

// Whatever byte the data stops at, parse may not read past n, and the cell count has to agree with
// the grid's size because cell lookups depend on it.
TEST(MapData, EveryCutOfTheFileStaysInsideTheData) {
    const std::string full = testsupport::writeSceneFile(sampleSpec());
    for (size_t n = 0; n < full.size(); ++n) {
        // A heap copy of exactly n bytes, so a read past the end shows under the sanitizers.
        std::unique_ptr<unsigned char[]> cut(new unsigned char[n ? n : 1]);
        std::copy(full.begin(), full.begin() + static_cast<long>(n), cut.get());
        MapData d;
        d.parse(cut.get(), n);
        EXPECT_LE(d.objects.size(), 4u);
        EXPECT_EQ(d.grid.size(), static_cast<size_t>(d.widthInCell) * d.heightInCell);
    }
}

// The bytes are put together by hand because the counts must disagree with the data. A width with
// zero rows has a product of 0, so comparing the cell count with the file size cannot catch it.
// 100000 x 100000 is 10^10 cells, more than a 32-bit int can hold.
TEST(MapData, AbsurdCountsAreRefused) {
    struct Case {
        const char* name;
        int w, h, objects;
    } cases[] = {
        {"negative width", -3, 4, 0},
        {"width past the cell range, no rows", 234890240, 0, 0},
        {"grid larger than the file", 100000, 100000, 0},
        {"negative object count", 2, 2, -1},
        {"object count past the end", 2, 2, 1000000},
    };
    for (const Case& c : cases) {
        std::string b;
        auto put = [&](int v) {
            for (int i = 0; i < 4; ++i)
                b.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
        };
        put(0);
        put(c.w);
        put(c.h);
        // Cells are written only for the small grids, so that the object count lands where the
        // parser expects it. The product is taken as long long since it would overflow an int for
        // the largest case.
        if (c.w > 0 && c.h > 0 && static_cast<long long>(c.w) * c.h < 100)
            b.append(static_cast<size_t>(c.w * c.h), '\0');
        put(c.objects);
        MapData d = parsed(b);
        EXPECT_TRUE(d.objects.empty()) << c.name;
        EXPECT_EQ(d.grid.size(), static_cast<size_t>(d.widthInCell) * d.heightInCell) << c.name;
    }
}

// With 32 pixels to a cell, a last pixel of 32767 means 1024 cells; one more cell would reach
// pixel 32799. Each axis is checked on its own, and a refused file leaves sizes, grid and objects
// empty.
TEST(MapData, AMapBeyondTheSixteenBitPositionsIsRefusedAsDamaged) {
    struct Case {
        int w, h;
        bool refused;
    } cases[] = {
        {kMaxMapCells + 1, 24, true},
        {24, kMaxMapCells + 1, true},
        {kMaxMapCells, 24, false},  // its last pixel, 32767, is still a position
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        testsupport::SceneSpec spec;
        spec.rows.assign(static_cast<size_t>(c.h), std::string(static_cast<size_t>(c.w), '.'));
        spec.objects = {{2, 501, 40, 0, {}}};
        MapData d;
        const std::string bytes = testsupport::writeSceneFile(spec);
        EXPECT_EQ(d.parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), !c.refused);
        EXPECT_EQ(d.damaged, c.refused);
        EXPECT_EQ(d.widthInCell, c.refused ? 0 : c.w);
        EXPECT_EQ(d.widthInTile, c.refused ? 0 : c.w / 8);
        EXPECT_EQ(d.grid.size(), c.refused ? 0u : static_cast<size_t>(c.w) * c.h);
        EXPECT_EQ(d.objects.size(), c.refused ? 0u : 1u);
    }
    // A file cut short is damaged too; a whole one is not.
    const std::string full = testsupport::writeSceneFile(sampleSpec());
    EXPECT_FALSE(parsed(full).damaged);
    EXPECT_TRUE(parsed(full.substr(0, full.size() - 2)).damaged);
}

// The index has to follow map ids, not the order in which files or rows were made, so 20 is set up
// before 10. NPC 501 stands on both maps and NPC 502 twice on map 20, to show which entry wins.
TEST(MapCfg, LoadsEveryMapAndIndexesNpcsAndPiles) {
    testsupport::TempDir dir;
    eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    SceneSpec a = sampleSpec();
    SceneSpec b = sampleSpec();
    b.objects = {{2, 501, 1, 1, {}}, {2, 502, 2, 2, {}}, {2, 502, 3, 3, {}}};
    testsupport::writeFile(dir.file("Map/Map20.scn"), testsupport::writeSceneFile(b));
    testsupport::writeFile(dir.file("Map/Map10.scn"), testsupport::writeSceneFile(a));

    std::map<int, MapSettingData> rows;
    rows[20].id = 20;
    rows[20].mapScnFile = "Map20.scn";
    rows[20].name = "second";
    rows[10].id = 10;
    rows[10].mapScnFile = "Map10.scn";
    rows[10].res = "field";
    rows[30].id = 30;
    rows[30].mapScnFile = "Map30.scn";  // no file

    MapCfg cfg;
    EXPECT_FALSE(cfg.init(nullptr));
    ASSERT_TRUE(cfg.init(&rows));
    ASSERT_NE(cfg.getMapCfgData(10), nullptr);
    EXPECT_EQ(cfg.getMapCfgData(10)->res, "field");
    EXPECT_EQ(cfg.getMapCfgData(20)->name, "second");
    // A row whose scene file is missing still gets an entry, with no cells and therefore blocked
    // everywhere. Only an id without a row, such as 40, gives null.
    MapData* empty = cfg.getMapCfgData(30);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->widthInCell, 0);
    EXPECT_EQ(empty->cellAt(0, 0), 1);
    EXPECT_EQ(cfg.getMapCfgData(40), nullptr);

    // The lower map id wins; within a map the first object in file order.
    ASSERT_NE(cfg.getNpcPosByID(501), nullptr);
    EXPECT_EQ(cfg.getNpcPosByID(501)->mapId, 10);
    ASSERT_NE(cfg.getNpcPosByID(502), nullptr);
    EXPECT_EQ(cfg.getNpcPosByID(502)->x, 2);
    ASSERT_NE(cfg.getPilePosByID(77), nullptr);
    // Stored as 120 from the top, hence 128 - 120 = 8 from the bottom.
    EXPECT_EQ(cfg.getPilePosByID(77)->y, 8);
    EXPECT_EQ(cfg.getPilePosByID(78), nullptr);
    // The resource root was set on a shared instance; dropping it keeps later tests from looking
    // in this test's directory.
    eng::FileUtils::destroyInstance();
}
