/*
 * Runs CPathSeeker on small drawn grids, a random maze and large open maps, and checks the cells,
 * turning points, expansion count and closest cell that SeekPath hands back. Rows are drawn
 * top-down, so the last string is y 0 and row index r holds y = height - 1 - r. A cell with a
 * negative cost from the map is blocked. Every test builds its own grid and seeker, so nothing
 * carries over between tests; within a test, one seeker may serve many searches.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <queue>

#include "GridFixture.h"

namespace {

std::vector<TileCoord> cells(const CPathSeeker::Pathway& p) {
    return {p.begin(), p.end()};
}

// The seeker is created with the address of map, so map is declared first: it is built before the
// seeker and destroyed after it. Keep a Seeker where it was built, since moving it would leave
// that address behind.
struct Seeker {
    GridMap map;
    std::unique_ptr<CPathSeeker> seeker;
    explicit Seeker(const std::vector<std::string>& rows)
        : map([&] {
              testsupport::SceneSpec s;
              s.rows = rows;
              return s;
          }()) {
        seeker.reset(
            CPathSeeker::createPathSeeker(GridMap::Cost, &map, map.data.widthInCell, map.data.heightInCell));
    }
};

// True for the eight neighbours only; a repeated cell fails, so a path that stalls is caught as
// well as one that jumps.
bool adjacent(TileCoord a, TileCoord b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1 && a != b;
}

}  // namespace

TEST(PathSeeker, StartEqualToGoalFindsNothing) {
    Seeker s(openRows(10, 10));
    CPathSeeker::Pathway path;
    // The stray cell and the 99 are markers: the refused search must reset the count but leave the
    // caller's path alone, even with the closest-cell flag set.
    path.push_back({9, 9});
    unsigned count = 99;
    EXPECT_FALSE(s.seeker->SeekPath({3, 3}, {3, 3}, &path, nullptr, &count, true, nullptr));
    EXPECT_EQ(count, 0u);
    ASSERT_EQ(path.size(), 1u);  // untouched
}

TEST(PathSeeker, StraightCorridorKeepsEveryCellAndOneTurningPoint) {
    Seeker s({
        "##########",
        "#........#",
        "##########",
    });
    CPathSeeker::Pathway path, way;
    ASSERT_TRUE(s.seeker->SeekPath({1, 1}, {8, 1}, &path, &way, nullptr, false, nullptr));
    std::vector<TileCoord> expect;
    for (int x = 1; x <= 8; ++x) expect.push_back({x, 1});
    EXPECT_EQ(cells(path), expect);
    // The way leaves out the start and ends with the goal, so a straight run gives one point.
    EXPECT_EQ(cells(way), (std::vector<TileCoord>{{8, 1}}));
    TileCoord first;
    // Pop takes from the start end of the path, leaving 7 of the 8 cells.
    ASSERT_TRUE(path.Pop(first));
    EXPECT_EQ(first, (TileCoord{1, 1}));
    EXPECT_EQ(path.size(), 7u);
}

TEST(PathSeeker, LShapedPathKeepsOnlyItsTurningPoints) {
    // Bottom-up rows: y 1 is the lower corridor, x 5 the upright one.
    Seeker s({
        "#######",
        "#####.#",
        "#####.#",
        "#####.#",
        "#.....#",
        "#######",
    });
    CPathSeeker::Pathway path, way;
    ASSERT_TRUE(s.seeker->SeekPath({1, 1}, {5, 4}, &path, &way, nullptr, false, nullptr));
    EXPECT_EQ(path.front(), (TileCoord{1, 1}));
    EXPECT_EQ(path.back(), (TileCoord{5, 4}));
    // Diagonal steps may cut the corner: the way turns onto the diagonal and off it again.
    EXPECT_EQ(cells(way), (std::vector<TileCoord>{{4, 1}, {5, 2}, {5, 4}}));
}

TEST(PathSeeker, EnclosedGoalGivesTheClosestReachableCellWithFindBest) {
    Seeker s({
        "##########",
        "#....#...#",
        "#....#.#.#",
        "#....#...#",
        "##########",
    });
    // The goal cell is itself a wall, and column 5 cuts its room off from the start.
    const TileCoord goal{7, 2};  // walled in
    unsigned count = 0;
    CPathSeeker::Pathway path;
    EXPECT_FALSE(s.seeker->SeekPath({1, 2}, goal, &path, nullptr, &count, false, nullptr));
    EXPECT_TRUE(path.empty());
    EXPECT_GT(count, 0u);

    TileCoord reached;
    // The result is still false with the flag set; only the filled path and reached tell the
    // caller there is somewhere to go.
    EXPECT_FALSE(s.seeker->SeekPath({1, 2}, goal, &path, nullptr, nullptr, true, &reached));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), (TileCoord{1, 2}));
    EXPECT_EQ(reached.x, 4);  // the wall-side column, nearest by the estimate
    EXPECT_EQ(path.back(), reached);
}

TEST(PathSeeker, PathsAreWalkableAndFoundExactlyWhenReachable) {
    // A fixed maze of random walls; compare with a breadth-first flood.
    const int w = 40, h = 30;
    std::vector<std::string> rows = openRows(w, h);
    srand(7);
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x)
            if (rand() % 100 < 28) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
    const TileCoord start{1, 1};
    // Row 28 of 30 is y 1, so this reopens the start if the random walls covered it.
    rows[static_cast<size_t>(h - 2)][1] = '.';
    Seeker maze(rows);

    std::vector<int> seen(static_cast<size_t>(w * h), 0);
    std::queue<TileCoord> q;
    q.push(start);
    seen[static_cast<size_t>(start.x + w * start.y)] = 1;
    while (!q.empty()) {
        TileCoord c = q.front();
        q.pop();
        // Diagonal steps need no open side cells here, so the seeker must also pass between two
        // walls that touch at a corner, or the two disagree. The centre cell is already seen and
        // drops out.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                TileCoord n{c.x + dx, c.y + dy};
                if (n.x < 1 || n.y < 1 || n.x >= w - 1 || n.y >= h - 1) continue;
                if (seen[static_cast<size_t>(n.x + w * n.y)] || maze.map.getCost(n.x, n.y) < 0) continue;
                seen[static_cast<size_t>(n.x + w * n.y)] = 1;
                q.push(n);
            }
    }
    int checked = 0;
    for (int gy = 1; gy < h - 1; gy += 3)
        for (int gx = 1; gx < w - 1; gx += 3) {
            const TileCoord goal{gx, gy};
            // The flood marks the start as reached while SeekPath refuses start equal to goal, so
            // that pair would fail the comparison.
            if (goal == start || maze.map.getCost(gx, gy) < 0) continue;
            CPathSeeker::Pathway path;
            const bool found = maze.seeker->SeekPath(start, goal, &path, nullptr, nullptr, false, nullptr);
            ASSERT_EQ(found, seen[static_cast<size_t>(gx + w * gy)] == 1) << gx << "," << gy;
            if (!found) continue;
            ++checked;
            ASSERT_EQ(path.front(), start);
            ASSERT_EQ(path.back(), goal);
            for (size_t i = 1; i < path.size(); ++i) {
                ASSERT_TRUE(adjacent(path[i - 1], path[i]));
                ASSERT_GE(maze.map.getCost(path[i].x, path[i].y), 0);
            }
        }
    // Guards against a maze that shuts the start in, where the loop would pass without examining a
    // path.
    EXPECT_GT(checked, 20);
}

TEST(PathSeeker, ResultsStayTheSameAcrossTheStampWrap) {
    Seeker s({
        "########",
        "#......#",
        "#.####.#",
        "#......#",
        "########",
    });
    // The ring offers two routes of six steps, along the bottom or along the top, so matching
    // cells also require ties to be broken the same way in every repeat.
    CPathSeeker::Pathway first;
    ASSERT_TRUE(s.seeker->SeekPath({1, 1}, {6, 3}, &first, nullptr, nullptr, false, nullptr));
    for (int i = 0; i < 2100; ++i) {
        CPathSeeker::Pathway p;
        ASSERT_TRUE(s.seeker->SeekPath({1, 1}, {6, 3}, &p, nullptr, nullptr, false, nullptr)) << i;
        ASSERT_EQ(cells(p), cells(first)) << i;
    }
}

TEST(PathSeeker, SmallPoolOnALargeOpenGridStaysInsideThePool) {
    // 5n + 9 nodes for n expansions; each expansion may open 8, so the pool runs out first.
    testsupport::SceneSpec spec;
    spec.rows = openRows(200, 200);
    GridMap map(spec);
    // With n = 10 the pool holds 5 * 10 + 9 = 59 nodes, while ten expansions could open up to 80.
    CPathSeeker seeker(10, 200, 200);
    seeker.setCostFun(GridMap::Cost, &map);
    unsigned count = 0;
    TileCoord reached;
    CPathSeeker::Pathway path;
    EXPECT_FALSE(seeker.SeekPath({2, 2}, {190, 190}, &path, nullptr, &count, true, &reached));
    EXPECT_LE(count, 10u);
    EXPECT_FALSE(path.empty());
    EXPECT_EQ(path.back(), reached);
}

TEST(PathSeeker, ExpansionLimitEndsAHopelessSearch) {
    testsupport::SceneSpec spec;
    // Only the eight cells around the goal become walls; the goal stays open. The grid must offer
    // more reachable cells than the default limit, otherwise the search would run dry first and
    // the exact count below would not hold.
    spec.rows = openRows(300, 300);
    // Wall off the goal completely.
    for (int d = -1; d <= 1; ++d)
        for (int e = -1; e <= 1; ++e)
            if (d || e)
                spec.rows[static_cast<size_t>(300 - 1 - (250 + e))][static_cast<size_t>(250 + d)] = '#';
    GridMap map(spec);
    std::unique_ptr<CPathSeeker> seeker(CPathSeeker::createPathSeeker(GridMap::Cost, &map, 300, 300));
    unsigned count = 0;
    EXPECT_FALSE(seeker->SeekPath({2, 2}, {250, 250}, nullptr, nullptr, &count, false, nullptr));
    EXPECT_EQ(count, CPathSeeker::kDefaultExpansions);
}
