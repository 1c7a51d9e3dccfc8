#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "GridFixture.h"

namespace {

using Spec = testsupport::SceneSpec;

std::vector<TileCoord> cells(const CPathSeeker::Pathway& p) {
    return {p.begin(), p.end()};
}

// Station y values go into the file counted from the top; the map keeps H - y.
testsupport::SceneStationSpec station(int id, int x, int y, int h, std::vector<int> reach) {
    return {id, x, h - y, std::move(reach)};
}

struct Bus {
    GridMap map;
    CBusPathSeeker seeker;
    explicit Bus(const Spec& spec) : map(spec) {
        seeker.setDelegate(&map);
        seeker.setSeekSize(map.data.widthInCell, map.data.heightInCell);
    }
};

}  // namespace

TEST(BusPathSeeker, WithoutStationsEveryRequestIsPlainAStar) {
    Spec spec;
    spec.rows = openRows(20, 10);
    Bus b(spec);
    CPathSeeker::Pathway path;
    EXPECT_FALSE(b.seeker.SeekPath({3, 3}, {3, 3}, &path, nullptr, nullptr, false, nullptr));
    EXPECT_TRUE(path.empty());
    ASSERT_TRUE(b.seeker.SeekPath({2, 2}, {10, 2}, &path, nullptr, nullptr, false, nullptr));
    EXPECT_EQ(path.size(), 9u);  // every cell, start included
}

TEST(BusPathSeeker, NearGoalsAndTheThreshold) {
    const int h = 14;
    Spec spec;
    spec.rows = openRows(30, h);
    spec.stations = {station(1, 7, 9, h, {2}), station(2, 8, 9, h, {1})};
    struct Case {
        const char* name;
        int minDis;
        TileCoord start, goal;
        std::vector<TileCoord> path;
    } cases[] = {
        {"same cell with stations", 0, {3, 3}, {3, 3}, {{3, 3}}},
        {"ten cells on open ground", 0, {2, 5}, {12, 5}, {{12, 5}}},
        {"just below a set threshold", 321, {2, 5}, {12, 5}, {{12, 5}}},
        // 320 pixels is not below 320: the station route, trimmed to its last station.
        {"exactly at the threshold", 320, {2, 5}, {12, 5}, {{8, 9}, {12, 5}}},
    };
    for (const Case& c : cases) {
        Bus b(spec);
        b.map.minDis = c.minDis;
        CPathSeeker::Pathway path;
        ASSERT_TRUE(b.seeker.SeekPath(c.start, c.goal, &path, nullptr, nullptr, false, nullptr)) << c.name;
        EXPECT_EQ(cells(path), c.path) << c.name;
    }
}

TEST(BusPathSeeker, NearGoalBehindAWallTakesTheShortDetour) {
    const int h = 12;
    Spec spec;
    spec.rows = openRows(20, h);
    for (int y = 3; y <= 7; ++y) spec.rows[static_cast<size_t>(h - 1 - y)][7] = '#';
    spec.stations = {station(1, 15, 10, h, {2}), station(2, 16, 10, h, {1})};
    Bus b(spec);
    CPathSeeker::Pathway path;
    ASSERT_TRUE(b.seeker.SeekPath({5, 5}, {9, 5}, &path, nullptr, nullptr, false, nullptr));
    ASSERT_GT(path.size(), 4u);
    EXPECT_EQ(path.front(), (TileCoord{5, 5}));
    EXPECT_EQ(path.back(), (TileCoord{9, 5}));
    for (const TileCoord& c : path) EXPECT_GE(b.map.getCost(c.x, c.y), 0);
}

TEST(BusPathSeeker, FarGoalOnOpenGroundKeepsTheLastStation) {
    const int h = 12;
    Spec spec;
    spec.rows = openRows(100, h);
    spec.stations = {station(1, 20, 5, h, {2}), station(2, 50, 5, h, {1, 3}), station(3, 80, 5, h, {2})};
    Bus b(spec);
    CPathSeeker::Pathway path;
    ASSERT_TRUE(b.seeker.SeekPath({2, 5}, {90, 5}, &path, nullptr, nullptr, false, nullptr));
    EXPECT_EQ(cells(path), (std::vector<TileCoord>{{80, 5}, {90, 5}}));
    // The route is kept in the first station's cache with its length.
    const BushPath& cached = b.map.data.stations[1].pathCache.at(3);
    EXPECT_EQ(cached.stations, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(cached.cost, 60.f * 32.f);
}

TEST(BusPathSeeker, FarGoalBehindWallsGoesThroughTheStations) {
    // Two walls with one gap each; stations stand in the gaps.
    const int w = 100, h = 20;
    Spec spec;
    spec.rows = openRows(w, h);
    for (int y = 1; y < h - 1; ++y) {
        if (y != 15) spec.rows[static_cast<size_t>(h - 1 - y)][30] = '#';
        if (y != 3) spec.rows[static_cast<size_t>(h - 1 - y)][60] = '#';
    }
    spec.stations = {station(1, 30, 15, h, {2}), station(2, 60, 3, h, {1, 3}), station(3, 75, 10, h, {2}),
                     station(4, 10, 3, h, {1})};
    spec.stations[0].reach.push_back(4);
    Bus b(spec);
    const TileCoord start{5, 3}, goal{90, 15};
    CPathSeeker::Pathway path;
    ASSERT_TRUE(b.seeker.SeekPath(start, goal, &path, nullptr, nullptr, false, nullptr));
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.back(), goal);
    // The walk sees its first station from the start and the goal from its last station;
    // legs between stations are the map's hand-placed connections.
    EXPECT_TRUE(b.seeker.canNonstopStation(start, path.front()));
    EXPECT_TRUE(b.seeker.canNonstopStation(path[path.size() - 2], goal));
    EXPECT_FALSE(b.seeker.canNonstopStation(start, goal));
}

TEST(BusPathSeeker, FailedRouteIsCachedAndAStarTakesOver) {
    const int h = 12;
    Spec spec;
    spec.rows = openRows(100, h);
    // Station 2 cannot be reached from station 1.
    spec.stations = {station(1, 10, 5, h, {3}), station(2, 85, 5, h, {3}), station(3, 12, 8, h, {1})};
    Bus b(spec);
    for (int round = 0; round < 2; ++round) {
        CPathSeeker::Pathway path;
        ASSERT_TRUE(b.seeker.SeekPath({3, 5}, {95, 5}, &path, nullptr, nullptr, false, nullptr));
        EXPECT_EQ(path.front(), (TileCoord{3, 5}));  // the plain A* path starts at the start
        EXPECT_EQ(path.back(), (TileCoord{95, 5}));
        ASSERT_EQ(b.map.data.stations[1].pathCache.count(2), 1u);
        EXPECT_TRUE(b.map.data.stations[1].pathCache[2].stations.empty());
    }
}

TEST(BusPathSeeker, NoStationInSightFallsBackToAStar) {
    const int h = 12;
    Spec spec;
    spec.rows = openRows(100, h);
    for (int y = 1; y < h - 1; ++y) spec.rows[static_cast<size_t>(h - 1 - y)][8] = '#';
    spec.rows[static_cast<size_t>(h - 1 - 1)][8] = '.';
    spec.stations = {station(1, 50, 5, h, {2}), station(2, 60, 5, h, {1})};
    Bus b(spec);
    EXPECT_EQ(b.seeker.getMinDisAndNonstopStation(b.map.data.stations, {3, 9}), 0);
    CPathSeeker::Pathway path;
    ASSERT_TRUE(b.seeker.SeekPath({3, 9}, {95, 9}, &path, nullptr, nullptr, false, nullptr));
    EXPECT_EQ(path.front(), (TileCoord{3, 9}));
    EXPECT_EQ(path.back(), (TileCoord{95, 9}));
}

// A map file may put a station at any int: the far ones are only far, never an overflow, and
// the nearest station in sight is still chosen.
TEST(BusPathSeeker, StationsAtTheIntLimitsAreOnlyFar) {
    const int h = 12;
    Spec spec;
    spec.rows = openRows(40, h);
    spec.stations = {station(1, 20, 5, h, {2}), station(2, 2147483600, 5, h, {1}),
                     station(3, -2147483600, -2147483600, h, {1})};
    Bus b(spec);
    EXPECT_EQ(b.seeker.getMinDisAndNonstopStation(b.map.data.stations, {3, 5}), 1);
    EXPECT_EQ(CBusPathSeeker::distance({2147483647, 0}, {-2147483647 - 1, 0}, 64, 64), LLONG_MAX);
    EXPECT_EQ(CBusPathSeeker::distanceSqrt({2147483647, 0}, {-2147483647 - 1, 0}, 64, 64), INT_MAX);
    EXPECT_EQ(CBusPathSeeker::distance({3, 4}, {0, 0}, 2, 2), 100);
}

TEST(BusPathSeeker, StraightLineTest) {
    const int h = 8;
    Spec spec;
    spec.rows = openRows(20, h);
    spec.rows[static_cast<size_t>(h - 1 - 3)][10] = '#';
    Bus b(spec);
    struct Case {
        TileCoord a, b;
        bool clear;
    } cases[] = {
        {{2, 3}, {2, 3}, true},    // no length
        {{2, 3}, {9, 3}, true},    // stops before the wall
        {{2, 3}, {15, 3}, false},  // through it
        {{2, 2}, {15, 2}, true},   // the row below
        {{2, 5}, {15, 1}, false},  // diagonal through it
    };
    for (const Case& c : cases)
        EXPECT_EQ(b.seeker.canNonstopStation(c.a, c.b), c.clear) << c.a.x << "," << c.a.y << " -> " << c.b.x;
}

TEST(BusPathSeeker, WithoutADelegateNothingCrashes) {
    CBusPathSeeker seeker;
    CPathSeeker::Pathway path;
    EXPECT_FALSE(seeker.canNonstopStation({1, 1}, {5, 5}));
    EXPECT_FALSE(seeker.SeekPathByBusStation({1, 1}, {5, 5}, &path));
    // Without a delegate every cell costs 1.
    EXPECT_TRUE(seeker.SeekPath({1, 1}, {5, 5}, &path, nullptr, nullptr, false, nullptr));
}

TEST(BusPathSeeker, ANearDetourIsWalkedOnlyWhileShorterThanFourTimesTheLine) {
    // A fin of wall between start and goal (2 cells apart: 64 px, so 4 x 64 = 256 px); the
    // higher the fin, the longer the walk round it. Stations high above see both ends.
    const int w = 14, h = 40;
    const TileCoord start{5, 5}, goal{7, 5};
    // The walks round fins 7 and 8 are 218 and 282 px long.
    struct Case {
        int finTop;  // highest wall cell of column 6
        bool walked;
    } cases[] = {{5, true}, {6, true}, {7, true}, {8, false}, {9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finTop);
        Spec spec;
        spec.rows = openRows(w, h);
        for (int y = 1; y <= c.finTop; ++y) spec.rows[static_cast<size_t>(h - 1 - y)][6] = '#';
        spec.stations = {station(1, 5, 30, h, {2}), station(2, 7, 30, h, {1})};
        Bus b(spec);
        // The walk the seeker measures, found by a plain A* search of the same grid.
        std::unique_ptr<CPathSeeker> astar(CPathSeeker::createPathSeeker(GridMap::Cost, &b.map, w, h));
        CPathSeeker::Pathway walk;
        ASSERT_TRUE(astar->SeekPath(start, goal, &walk, nullptr, nullptr, false, nullptr));
        int length = 0;
        TileCoord prev = start;
        for (const TileCoord& cell : walk) {
            length += static_cast<int>(std::sqrt(float((cell.x - prev.x) * 32 * (cell.x - prev.x) * 32 +
                                                       (cell.y - prev.y) * 32 * (cell.y - prev.y) * 32)));
            prev = cell;
        }
        EXPECT_EQ(length < 4 * 64, c.walked) << length;
        CPathSeeker::Pathway path;
        ASSERT_TRUE(b.seeker.SeekPath(start, goal, &path, nullptr, nullptr, false, nullptr));
        if (c.walked) {
            EXPECT_EQ(cells(path), cells(walk));
        } else {
            ASSERT_FALSE(path.empty());
            EXPECT_EQ(path.front().y, 30);  // through a station
            EXPECT_EQ(path.back(), goal);
        }
    }
}
