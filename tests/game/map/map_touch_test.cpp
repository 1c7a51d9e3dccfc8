// Touches on the map: a tap walks the hero (a blocked goal pulled back along the line to the
// hero), a held finger repeats the walk order, a quick vertical swipe mounts or sits instead,
// and the path of a walk becomes one routing command per cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputSystem/GameCMD/GameCMD.h"
#include "RouteFixture.h"
#include "common/Net/Net.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Markers.h"
#include "game/HangUp/HangUpState.h"
#include "game/Map/Camera.h"
#include "game/Map/MapEvents.h"
#include "protocol/player.h"
#include "support/NetTestServer.h"

// Own names: the folder's sources are compiled together.
namespace game_map_map_touch_test {

using namespace routetest;

namespace {

constexpr int kCameraHeld = 99;

std::vector<std::string> g_calls;

class MapTouch : public RouteFixture {
protected:
    void SetUp() override {
        RouteFixture::SetUp();
        g_calls.clear();
        m_listening.add(mapEvents().touchEnded, [] { g_calls.push_back("pad"); });
        // With automatic play stopped, a walk order ends the navigation and tells the panels.
        HangUpState::get().UnInit();
        m_listening.add(hangUpEvents().walkOrderedIdle, [] { g_calls.push_back("walk"); });
        // The top 8 rows of cells (world y 768 and up) are a wall.
        addMap(1, {}, 1, std::vector<std::string>(8, std::string(32, '#')));
        loadWorld(1);
        map->SetCameraType(kCameraHeld);
        map->GetCamera()->setCurPos(eng::Point(0, 400));
        hero = addHero(eng::Point(100, 100));
        registry.onGameStateEnter();
    }
    // The view point (origin top-left) of a world point, with the camera at (0, 400).
    static eng::Point view(float x, float y) { return eng::Point(x, 640.f - (y - 400.f)); }
    int walks() const {
        int n = 0;
        for (const std::string& c : g_calls) n += c == "walk";
        return n;
    }
    Walker* hero = nullptr;
    ModelSubscriptions m_listening;
};

eng::Point centre(float x, float y) {
    return eng::Point(static_cast<float>(static_cast<int>(x / 32) * 32 + 16),
                      static_cast<float>(static_cast<int>(y / 32) * 32 + 16));
}

}  // namespace

TEST_F(MapTouch, TheWalkablePointNearestTheGoalLiesOnTheLineBack) {
    struct Case {
        const char* name;
        eng::Point from;
        eng::Point to;
        eng::Point expected;
    };
    const Case cases[] = {
        {"behind the wall: the first open cell below it", eng::Point(100, 100), eng::Point(100, 900),
         eng::Point(100, 740)},
        {"the goal itself", eng::Point(100, 100), eng::Point(100, 100), eng::Point(100, 100)},
        {"all blocked: back at the start", eng::Point(100, 800), eng::Point(100, 1000), eng::Point(100, 800)},
        {"on a slant both axes step", eng::Point(100, 100), eng::Point(500, 900), eng::Point(100, 100)},
    };
    for (const Case& c : cases) {
        const eng::Point got = map->GetAccessPosByStep(c.from, c.to);
        if (std::string(c.name).rfind("on a slant", 0) == 0) {
            // Somewhere below the wall on the line from the goal to the start.
            EXPECT_LT(got.y, 768.f) << c.name;
            EXPECT_GT(got.y, 700.f) << c.name;
            EXPECT_TRUE(map->CanWalkThrough(got.x / 32, got.y / 32)) << c.name;
            EXPECT_NEAR((got.x - c.from.x) / (got.y - c.from.y), 0.5f, 0.05f) << c.name;
            continue;
        }
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST_F(MapTouch, ATapBehindTheWallWalksToTheWallAndMarksTheTappedSpot) {
    ASSERT_TRUE(map->touchBeganAt(view(100, 900)));
    map->update(0.1f);
    ASSERT_TRUE(map->touchEndAt(view(100, 900), true));
    EXPECT_EQ(walks(), 1);
    Click* click = registry.GetClick();
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->isVisible());
    EXPECT_EQ(click->getPosition(), eng::Point(100, 900));
    EXPECT_EQ(plannedGoal(hero), centre(100, 740));
    // One routing command per cell of the path (3,3) to (3,23).
    EXPECT_EQ(hero->GetGameCMDSystem()->queuedCount(), 1u + 21u);
}

TEST_F(MapTouch, QuickVerticalSwipesMountOrSitAndNeverWalk) {
    struct Case {
        const char* name;
        eng::Point end;  // view offset from the start
        float seconds;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        // The walker is no game hero: the swipe asks nothing (MapSwipe below asks with one).
        {"up 60 in 0.25 s", eng::Point(0, -60), 0.25f, {"pad"}},
        {"down 60 in 0.25 s", eng::Point(10, 60), 0.25f, {"pad"}},
        {"diagonal: consumed, nothing done", eng::Point(60, -60), 0.25f, {"pad"}},
        {"exactly 50 is a tap", eng::Point(0, -50), 0.2f, {"pad", "walk"}},
        {"51 is a swipe", eng::Point(0, -51), 0.2f, {"pad"}},
        // The repeat walks once past 0.3 s; a swipe may take 0.5 s.
        {"up 60 in 0.5 s", eng::Point(0, -60), 0.5f, {"pad", "walk", "pad"}},
        {"up 60 in 0.51 s: a tap", eng::Point(0, -60), 0.51f, {"pad", "walk", "pad", "walk"}},
        // Held past 0.3 s: the repeat walks once, then the release is a tap.
        {"slow: a tap", eng::Point(0, -60), 0.6f, {"pad", "walk", "pad", "walk"}},
    };
    const eng::Point start = view(300, 300);
    for (const Case& c : cases) {
        g_calls.clear();
        ASSERT_TRUE(map->touchBeganAt(start));
        map->update(c.seconds);
        EXPECT_TRUE(map->touchEndAt(eng::Point(start.x + c.end.x, start.y + c.end.y), true)) << c.name;
        EXPECT_EQ(g_calls, c.calls) << c.name;
        map->restHoldTime();
    }
}

// The game's hero on the map: a swipe down asks the server to sit, and once seated a swipe up
// asks to stand (the map calls the hero's sit requests itself).
class MapSwipe : public RouteFixture {
protected:
    void SetUp() override {
        RouteFixture::SetUp();
        addMap(1, {});
        loadWorld(1);
        map->SetCameraType(kCameraHeld);
        map->GetCamera()->setCurPos(eng::Point(0, 400));
        hero = addRealHero(eng::Point(300, 300));
        registry.onGameStateEnter();
    }
    void swipe(float dy) {
        // World (300, 300) with the camera at (0, 400).
        const eng::Point start(300.f, 740.f);
        ASSERT_TRUE(map->touchBeganAt(start));
        map->update(0.2f);
        EXPECT_TRUE(map->touchEndAt(eng::Point(start.x, start.y + dy), true));
        map->restHoldTime();
    }
    CHero* hero = nullptr;
};

TEST_F(MapSwipe, AVerticalSwipeSitsTheHeroDownAndStandsItUp) {
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    swipe(60.f);  // down
    hero->setSitDownState(1);
    swipe(60.f);   // down while seated asks again
    swipe(-60.f);  // up
    const auto sits = server.received<pk::CSRequestSit>(3);
    ASSERT_EQ(sits.size(), 3u);
    EXPECT_EQ(sits[0].action, 0) << "down sits";
    EXPECT_EQ(sits[1].action, 0) << "down sits again";
    EXPECT_EQ(sits[2].action, 2) << "up stands";
    g_Net.closeSocket();
}

TEST_F(MapTouch, AHeldFingerRepeatsTheWalkOrderEveryThreeTenthsOfASecond) {
    ASSERT_TRUE(map->touchBeganAt(view(300, 300)));
    for (int i = 0; i < 20; ++i) map->update(0.05f);  // held for 1 s
    EXPECT_EQ(walks(), 3);
    EXPECT_GE(map->getHoldTime(), 0.99f);
    map->restHoldTime();
    for (int i = 0; i < 20; ++i) map->update(0.05f);
    EXPECT_EQ(walks(), 3);
    EXPECT_EQ(map->getHoldTime(), -1.f);
}

TEST_F(MapTouch, ALadderDuelOrAWeddingRefusesTheTouch) {
    Session::get().setInWedding(true);
    ASSERT_TRUE(map->touchBeganAt(view(300, 300)));
    EXPECT_FALSE(map->touchEndAt(view(300, 300), true));
    EXPECT_EQ(walks(), 0);
}

TEST_F(MapTouch, NoPathIsQueuedFromABlockedGoalWithNoWayBack) {
    hero->SetNewPos(eng::Point(100, 800));  // inside the wall
    map->GetPlayerPath(hero, hero->getPosition(), eng::Point(100, 1000));
    EXPECT_EQ(hero->GetGameCMDSystem()->queuedCount(), 0u);
    EXPECT_TRUE(hero->GetRoutingModule()->GetWalkList().empty());
}

}  // namespace game_map_map_touch_test
