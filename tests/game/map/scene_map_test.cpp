// The scene map's geometry (quarter scale, the visible window of a clipped map, taps back to
// world points), a tap that walks the hero, and the path line that shortens as it walks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RouteFixture.h"
#include "TableWriter.h"
#include "common/BinTable.h"
#include "common/services/LogLines.h"
#include "gameui/WorldMiniMap.h"

using namespace routetest;
namespace tw = tablewriter;

namespace {

class SceneMap : public RouteFixture {
protected:
    void TearDown() override {
        CWorldMiniMap::object().Uninitialize();
        BinTable::Clear();
        RouteFixture::TearDown();
    }
    // MapSettingCfg gets the rows of every map added so far.
    void writeSettings() {
        std::vector<std::vector<tw::Cell>> table;
        for (const auto& [id, row] : rows) table.push_back({id, row.type, row.name, id});
        BinTable::Clear();
        ASSERT_TRUE(tw::writeGroup(
            dir.path(),
            tw::Group{"scenemaps", {tw::Table{"mapsetting", {"id", "type", "name", "MapScn"}, table}}}));
        ASSERT_TRUE(MapSettingCfg::instance()->init("scenemaps"));
    }
};

MapData mapOf(int tilesWide, int tilesHigh) {
    MapData d;
    d.width = tilesWide * 256;
    d.height = tilesHigh * 256;
    d.widthInTile = tilesWide;
    d.heightInTile = tilesHigh;
    return d;
}

// The view point of a content point (x, y up from the content's bottom).
eng::Point touchOn(const eng::Point& content, const eng::Point& origin, const eng::Point& offset,
                   float winH) {
    return eng::Point(content.x + origin.x + offset.x, winH - (content.y + origin.y + offset.y));
}

}  // namespace

TEST_F(SceneMap, AClippedMapShowsItsWindowAndTapsLeadBackToTheMarkedPoint) {
    MapSettingData whole, clipped;
    clipped.X_StartIndex = 2;
    clipped.Y_EndIndex = 5;
    const MapData d = mapOf(10, 8);
    SceneMapGeometry a, b;
    ASSERT_TRUE(a.build(&whole, &d));
    ASSERT_TRUE(b.build(&clipped, &d));
    EXPECT_FALSE(SceneMapGeometry().build(nullptr, &d));

    EXPECT_EQ(a.offX, 0);
    EXPECT_EQ(a.offY, 0);
    EXPECT_EQ(a.source, eng::Rect(0, 0, 640, 512));
    const int viewH = 400;
    EXPECT_EQ(a.sceneOf(0, d.height, viewH).y,
              static_cast<float>(viewH));  // the top edge at the content's top

    EXPECT_EQ(b.offX, 512);
    EXPECT_EQ(b.offY, -768);
    EXPECT_EQ(b.source.origin, eng::Point(128, 192));
    EXPECT_EQ(b.clickX, 128);
    EXPECT_EQ(b.clickY, 192);

    const eng::Point origin(37, 55), offset(-120, 30);
    const float winH = 640;
    const eng::Point worlds[] = {eng::Point(600, 700), eng::Point(1500, 1200), eng::Point(777, 333)};
    for (const eng::Point& w : worlds) {
        const eng::Point mark = b.sceneOf(static_cast<int>(w.x), static_cast<int>(w.y), viewH);
        const eng::Point back =
            b.worldOfTouch(touchOn(mark, origin, offset, winH), origin, offset, winH, viewH);
        EXPECT_LE(std::fabs(back.x - w.x), 4.f) << w.x << "," << w.y;
        EXPECT_LE(std::fabs(back.y - w.y), 4.f) << w.x << "," << w.y;
    }
}

TEST_F(SceneMap, ATapIntoTheUnscrolledViewOfAWholeMap) {
    MapSettingData row;
    const MapData d = mapOf(4, 4);
    SceneMapGeometry g;
    ASSERT_TRUE(g.build(&row, &d));
    const float winH = 640, viewH = 300;
    const eng::Point origin(200, 100);  // the view's bottom-left on screen, GL points
    // 100 points right of the view's left edge, 50 below its top edge.
    const eng::Point touch(origin.x + 100, winH - (origin.y + viewH) + 50);
    EXPECT_EQ(g.worldOfTouch(touch, origin, eng::Point(0, 0), winH, viewH),
              eng::Point(400, static_cast<float>(d.height - 200)));
}

TEST_F(SceneMap, ATapWalksTheHeroUnlessADungeonHidesAnotherMap) {
    addMap(1, {{2, 400, 400}});
    addMap(2, {{1, 100, 100}});
    addMap(3, {}, 2);
    writeSettings();
    loadWorld(1);
    Walker* hero = addHero(eng::Point(100, 100));
    CWorldMiniMap* scene = &CWorldMiniMap::object();
    const float winH = 640, viewH = 256;
    const eng::Point origin(0, 0), offset(0, 0);
    // Content point (150, 200) of map 1 is world (600, 1024 - 4 * (256 - 200)).
    const eng::Point touch = touchOn(eng::Point(150, 200), origin, offset, winH);

    scene->setSelectedMapID(1);
    ASSERT_TRUE(scene->clickScene(touch, origin, offset, winH, viewH));
    EXPECT_EQ(plannedGoal(hero), eng::Point(600 / 32 * 32 + 16, 800 / 32 * 32 + 16));
    EXPECT_EQ(scene->getTranPos()->mapId, 1);
    EXPECT_EQ(scene->getTranPos()->x, 600);
    EXPECT_EQ(scene->getTranPos()->y, 800);

    scene->setSelectedMapID(2);  // across the transport
    ASSERT_TRUE(scene->clickScene(touch, origin, offset, winH, viewH));
    EXPECT_EQ(CRouting::instance()->getDestMapId(), 2);
    EXPECT_EQ(plannedGoal(hero), eng::Point(400 / 32 * 32 + 16, 400 / 32 * 32 + 16));  // the transport

    enter(3);  // in a dungeon another map cannot be walked to
    CRouting::instance()->ClearMapPath();
    EXPECT_FALSE(scene->clickScene(touch, origin, offset, winH, viewH));
    EXPECT_EQ(CRouting::instance()->getDestMapId(), 0);
}

// A tap beside the map's picture, off the map, is a blocked goal like a wall or the water: the
// hero walks to the first cell of the map on the line back to him, whichever side of the map it
// lies on, and his walk ends there; a cell he cannot reach ends the walk where he stands. Either
// way nothing is left waiting, and only a walk that reached its last point logs its end.
TEST_F(SceneMap, ATapOffTheMapWalksToItsEdgeAndEndsThereLikeAnyBlockedGoal) {
    // A walled cell in the top-left corner: cell (1, 30), world (48, 976).
    const std::string open(29, '.');
    addMap(1, {}, 1, {"###" + open, "#.#" + open, "###" + open});
    writeSettings();
    loadWorld(1);
    CWorldMiniMap* scene = &CWorldMiniMap::object();
    scene->setSelectedMapID(1);
    const float winH = 640, viewH = 256;
    const eng::Point origin(0, 0), offset(0, 0);
    struct Case {
        const char* name;
        eng::Point content;  // of the scene map, a quarter of the world
        eng::Point end;      // where the hero's walk ends
        bool walks;
    } cases[] = {{"off the map, left of and below it", eng::Point(-50, -50), eng::Point(16, 16), true},
                 {"off the map, below it", eng::Point(100, -50), eng::Point(208, 16), true},
                 {"a cell walled in", eng::Point(12, 244), eng::Point(100, 100), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHero* hero = addRealHero(eng::Point(100, 100));
        const std::vector<std::string> lines = logLinesOf([&] {
            EXPECT_TRUE(
                scene->clickScene(touchOn(c.content, origin, offset, winH), origin, offset, winH, viewH));
            for (int i = 0; i < 200; ++i) hero->update(0.05f);
        });
        EXPECT_EQ(hero->getPosition(), c.end);
        EXPECT_FALSE(hero->getIsRouting());
        EXPECT_EQ(plannedGoal(hero), eng::Point(-1, -1)) << "nothing left to walk";
        const std::string end = "hero: walk ended at " + std::to_string(static_cast<int>(c.end.x)) + "," +
                                std::to_string(static_cast<int>(c.end.y));
        const auto ended = std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(end) != std::string::npos;
        });
        EXPECT_EQ(ended, c.walks ? 1 : 0);
        registry.onGameStateLeave();
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

TEST_F(SceneMap, ThePathLineLosesOnePointAFrameAndRefillsWhenUsedUp) {
    std::deque<HeroPathPiece> pieces(2);
    pieces[0].points = {eng::Point(1, 1), eng::Point(2, 2), eng::Point(3, 3)};
    pieces[1].points = {eng::Point(4, 4), eng::Point(5, 5)};
    CWorldMiniMap* scene = &CWorldMiniMap::object();
    scene->stepPathLine(pieces, true);
    ASSERT_EQ(scene->getPathLine().size(), 5u);
    scene->stepPathLine(pieces, true);  // 5 - 2 > 1: one point goes
    EXPECT_EQ(scene->getPathLine().front(), eng::Point(2, 2));
    scene->stepPathLine(pieces, true);
    scene->stepPathLine(pieces, true);  // 3 - 2 = 1: stays
    EXPECT_EQ(scene->getPathLine().size(), 3u);
    pieces.pop_front();
    scene->stepPathLine(pieces, true);
    EXPECT_EQ(scene->getPathLine().size(), 2u);
    scene->stepPathLine(pieces, false);  // not routing: refilled from what is left
    EXPECT_EQ(scene->getPathLine().size(), 2u);
    EXPECT_EQ(scene->getPathLine().front(), eng::Point(4, 4));
    scene->stepPathLine({}, false);
    EXPECT_TRUE(scene->getPathLine().empty());
}

TEST_F(SceneMap, TheWorldMapLetsAHeroChooseOnlyMapsOfItsLevel) {
    MapSettingData row;
    row.PlayerEnter_MinLevel = 20;
    row.PlayerEnter_MaxLevel = 40;
    struct Case {
        int level;
        int refusal;
    };
    const Case cases[] = {{19, 581}, {20, 0}, {30, 0}, {40, 0}, {41, 582}};
    for (const Case& c : cases)
        EXPECT_EQ(CWorldMiniMap::worldMapEntryRefusal(&row, c.level), c.refusal) << c.level;
    EXPECT_EQ(CWorldMiniMap::worldMapEntryRefusal(nullptr, 30), -1);
}

TEST_F(SceneMap, ThePathLineIsDrawnFromTheHeroThroughItsPointsAtAQuarter) {
    MapSettingData clipped;
    clipped.X_StartIndex = 2;
    clipped.Y_EndIndex = 5;
    const MapData d = mapOf(10, 8);
    SceneMapGeometry g;
    ASSERT_TRUE(g.build(&clipped, &d));
    CWorldMiniMap* scene = &CWorldMiniMap::object();
    scene->cleanPathLine();
    EXPECT_TRUE(scene->pathLinePoints(g, 600, 400).empty());  // no route, no line
    std::deque<HeroPathPiece> pieces(1);
    pieces[0].points = {eng::Point(640, 420), eng::Point(1000, 100)};
    scene->stepPathLine(pieces, true);
    const std::vector<eng::Point>& line = scene->pathLinePoints(g, 600, 400);
    // offX 512, offY (5 - 8) * 256 = -768.
    const std::vector<eng::Point> expected = {eng::Point((600 - 512) / 4.f, (400 + 768) / 4.f),
                                              eng::Point((640 - 512) / 4.f, (420 + 768) / 4.f),
                                              eng::Point((1000 - 512) / 4.f, (100 + 768) / 4.f)};
    EXPECT_EQ(line, expected);
    scene->stepPathLine({}, false);  // the route ended
    EXPECT_TRUE(scene->pathLinePoints(g, 600, 400).empty());
}
