// The router across maps: the chain search over transports, walks on the current map with the
// mount rule, the hand-over after each map change, and forgetting a finished route.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RouteFixture.h"
#include "common/Net/Net.h"
#include "common/Session/GameStates.h"
#include "common/Session/Session.h"
#include "common/services/LogLines.h"
#include "game/Actor/HeroMount.h"
#include "protocol/player.h"
#include "support/NetTestServer.h"

using namespace routetest;

namespace {

class Routing : public RouteFixture {};

eng::Point cellCentre(float x, float y) {
    return eng::Point(static_cast<float>(static_cast<int>(x / 32) * 32 + 16),
                      static_cast<float>(static_cast<int>(y / 32) * 32 + 16));
}

// Walks the hero frame by frame until its path is used up.
void walkOut(Charactor* hero) {
    for (int i = 0; i < 400; ++i) {
        if (auto* r = static_cast<HeroRoutingModule*>(hero->GetRoutingModule())) r->CheckTargetPosition();
        hero->update(0.05f);
    }
}

}  // namespace

TEST_F(Routing, TheChainSearchTakesTheFirstShortestChainAndSkipsLoops) {
    // 1 lists 2 before 3; both reach 4. 5 leads to itself and to 1. 6 reaches 4 only through a
    // long chain listed first, then directly. 7 leads nowhere.
    addMap(1, {{2, 100, 100}, {3, 200, 100}});
    addMap(2, {{4, 100, 100}});
    addMap(3, {{4, 100, 100}});
    addMap(4, {{1, 100, 100}});
    addMap(5, {{5, 100, 100}, {1, 200, 100}});
    addMap(6, {{2, 100, 100}, {4, 200, 100}});
    addMap(7, {});
    MapCfg::instance()->init(&rows);
    struct Case {
        const char* name;
        int from;
        int dest;
        std::vector<int> chain;
    };
    const Case cases[] = {
        {"first found in file order", 1, 4, {2, 4}},
        {"a transport to its own map is ignored", 5, 1, {1}},
        {"a strictly shorter chain found later wins", 6, 4, {4}},
        {"three maps away", 5, 4, {1, 2, 4}},
        {"no way out", 7, 1, {}},
        {"no map data", 99, 1, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> best;
        CRouting::_SeekMapPath(c.from, c.dest, c.from, {}, best);
        EXPECT_EQ(best, c.chain) << c.name;
    }
}

TEST_F(Routing, AWalkOnTheCurrentMapAsksToMountFromFiveHundredPixels) {
    struct Case {
        const char* name;
        int mapId;
        int type;
        eng::Point target;
        int mounts;
    };
    const Case cases[] = {
        {"499 on both axes", 1, 1, eng::Point(599, 599), 0},
        {"500 on one axis", 1, 1, eng::Point(600, 120), 1},
        {"never on a dungeon", 2, 2, eng::Point(900, 120), 0},
        {"never on map 124", 124, 1, eng::Point(900, 120), 0},
    };
    for (const Case& c : cases) {
        // The map keeps the row it shows: rows are replaced in place, never dropped.
        addMap(c.mapId, {}, c.type);
        loadWorld(c.mapId);
        CHero* hero = addRealHero(eng::Point(100, 100));
        // The hero's mount is equipped and has not been asked yet: a request starts its guard.
        CHeroMount* mount = CHeroMount::instance();
        mount->unInit();
        pk::GS2U_QueryMyMountInfoResult record;
        pk::mountInfo ridden;
        ridden.mountId = 9;
        ridden.level = 1;
        ridden.equipped = 1;
        record.mounts.push_back(ridden);
        mount->OnQueryMyMountInfo(record);
        ASSERT_TRUE(CRouting::instance()->runNavigation(0, c.target)) << c.name;
        EXPECT_EQ(mount->cooldown() > 0.f ? 1 : 0, c.mounts) << c.name;
        mount->unInit();
        EXPECT_EQ(plannedGoal(hero), cellCentre(c.target.x, c.target.y)) << c.name;
        EXPECT_FALSE(CRouting::instance()->isNeedContinueDestMap()) << c.name;
        registry.onGameStateLeave();
        // The case's hero goes before the map it stood on, as when the world is left.
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

TEST_F(Routing, AWalkThatEndsItsMotionIsNoLongerARoute) {
    addMap(1, {});
    loadWorld(1);
    CHero* hero = addRealHero(eng::Point(100, 100));
    ASSERT_TRUE(CRouting::instance()->runNavigation(0, eng::Point(600, 600)));
    for (int i = 0; i < 3; ++i) hero->update(0.05f);
    ASSERT_TRUE(routingOf(hero)->IsInMovingState());
    // A routed walk under way (as a leg towards a transport leaves it), stopped by the player: a
    // seat, a teleporter, a new goal.
    hero->setIsRouting(true);
    routingOf(hero)->ClientStopMove();
    EXPECT_FALSE(routingOf(hero)->IsInMovingState());
    EXPECT_FALSE(hero->getIsRouting());
    registry.onGameStateLeave();
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
}

// Scripts wait for a walk's end on its log line: one line when the last point is reached, none
// between the pieces of a long walk, none for a walk the player stopped.
TEST_F(Routing, OnlyAWalkThatReachesItsLastPointLogsItsEnd) {
    addMap(1, {});
    loadWorld(1);
    struct Case {
        const char* name;
        eng::Point goal;
        size_t pieces;
        bool stopped;
    };
    // From (100, 100): the far goal takes more than one piece of the path.
    const Case cases[] = {{"a short walk", eng::Point(300, 100), 1, false},
                          {"a walk of several pieces", eng::Point(900, 900), 2, false},
                          {"a walk stopped on the way", eng::Point(900, 900), 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHero* hero = addRealHero(eng::Point(100, 100));
        const std::vector<std::string> lines = logLinesOf([&] {
            ASSERT_TRUE(CRouting::instance()->runNavigation(0, c.goal));
            routingOf(hero)->CheckTargetPosition();
            ASSERT_GE(routingOf(hero)->GetPathList()->size(), c.pieces);
            for (int i = 0; i < 5; ++i) hero->update(0.05f);
            ASSERT_TRUE(routingOf(hero)->IsInMovingState());
            if (c.stopped) routingOf(hero)->ClientStopMove();
            walkOut(hero);
        });
        size_t ends = 0;
        for (const std::string& l : lines) ends += l.find("hero: walk ended at ") != std::string::npos;
        if (c.stopped) {
            EXPECT_EQ(ends, 0u);
        } else {
            const eng::Point goal = cellCentre(c.goal.x, c.goal.y);
            EXPECT_EQ(hero->getPosition(), goal);
            const std::string at = "hero: walk ended at " + std::to_string(static_cast<int>(goal.x)) + "," +
                                   std::to_string(static_cast<int>(goal.y));
            EXPECT_EQ(ends, 1u);
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.find(at) != std::string::npos;
            })) << at;
        }
        registry.onGameStateLeave();
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

TEST_F(Routing, RefusalsChangeNothing) {
    addMap(1, {});
    addMap(7, {});
    loadWorld(1);
    EXPECT_FALSE(CRouting::instance()->runNavigation(0, eng::Point(300, 300)));  // no hero yet
    Walker* hero = addHero(eng::Point(100, 100));
    EXPECT_FALSE(CRouting::instance()->runNavigation(7, eng::Point(300, 300)));  // no transport
    Session::get().setInWedding(true);
    EXPECT_FALSE(CRouting::instance()->runNavigation(0, eng::Point(300, 300)));
    EXPECT_TRUE(CRouting::instance()->WeddingrunNavigation(0, eng::Point(300, 300)));
    EXPECT_EQ(plannedGoal(hero), cellCentre(300, 300));
}

TEST_F(Routing, ACrossMapWalkGoesThroughEachTransportAndIsForgottenOnArrival) {
    addMap(1, {{2, 400, 400}});
    addMap(2, {{3, 600, 200}, {1, 100, 100}});
    addMap(3, {{2, 100, 100}});
    loadWorld(1);
    Walker* hero = addHero(eng::Point(100, 100));
    CRouting* router = CRouting::instance();

    ASSERT_TRUE(router->runNavigation(3, eng::Point(700, 500)));
    EXPECT_EQ(router->getMapChain(), std::vector<int>{3});
    EXPECT_EQ(plannedGoal(hero), cellCentre(400, 400));  // map 1's transport to 2
    EXPECT_TRUE(router->isNeedContinueDestMap());

    // The server moves the hero; each map change hands over the next target.
    enter(2);
    hero->SetNewPos(eng::Point(120, 120));
    ASSERT_TRUE(router->isNeedContinueDestMap());
    router->moveToDestMap();
    EXPECT_TRUE(router->getMapChain().empty());
    EXPECT_EQ(plannedGoal(hero), cellCentre(600, 200));

    enter(3);
    hero->SetNewPos(eng::Point(120, 120));
    ASSERT_TRUE(router->isNeedContinueDestMap());  // the point is not handed over yet
    router->moveToDestMap();
    EXPECT_EQ(plannedGoal(hero), cellCentre(700, 500));
    walkOut(hero);
    const eng::Point end = cellCentre(700, 500);
    EXPECT_LT(std::hypot(hero->getPositionX() - end.x, hero->getPositionY() - end.y), 32.f);

    // Arrived: the route is done, so the next map change sends the hero nowhere.
    EXPECT_EQ(router->getDestMapId(), 0);
    enter(2);
    hero->SetNewPos(eng::Point(300, 300));
    EXPECT_FALSE(router->isNeedContinueDestMap());
    EXPECT_EQ(plannedGoal(hero), eng::Point(-1, -1));
}

TEST_F(Routing, NoTransportWalkIsHandedOutWhileLoading) {
    addMap(1, {{2, 400, 400}});
    addMap(2, {});
    loadWorld(1);
    Walker* hero = addHero(eng::Point(100, 100));
    Session::get().setGameState(GAME_STATE_LOADING);
    ASSERT_TRUE(CRouting::instance()->runNavigation(2, eng::Point(300, 300)));
    EXPECT_EQ(plannedGoal(hero), eng::Point(-1, -1));
    EXPECT_EQ(CRouting::instance()->getMapChain(), std::vector<int>{2});  // kept for later
    CRouting::instance()->ClearMapPath();
    EXPECT_TRUE(CRouting::instance()->getMapChain().empty());
    EXPECT_FALSE(CRouting::instance()->isNeedContinueDestMap());
    Session::get().setGameState(GAME_STATE_NONE);
}

TEST_F(Routing, FlyToAsksTheServerToTeleportAndStandsUpFirst) {
    addMap(1, {});
    loadWorld(1);
    Walker* hero = addHero(eng::Point(100, 100));
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());

    CRouting::instance()->flyTo(1, 320, 480, true);  // the same map
    hero->setSitDownState(1);
    CRouting::instance()->flyTo(8, 64, 96, false);  // another map, from a seat
    ASSERT_TRUE(server.waitForFrames(3));
    ASSERT_TRUE(server.settle());  // a fourth frame would be in by now
    const auto frames = server.frames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].id, pk::U2GS_TransForSameScence::kId);
    pk::U2GS_TransForSameScence same;
    pk::Reader r0(frames[0].body.data(), static_cast<int>(frames[0].body.size()));
    ASSERT_TRUE(pk::ReadU2GS_TransForSameScence(r0, same));
    EXPECT_EQ(same.mapDataId, 1);
    EXPECT_EQ(same.x, 320);
    EXPECT_EQ(same.y, 480);
    EXPECT_EQ(same.transType, 0);
    EXPECT_EQ(frames[1].id, pk::CSRequestSit::kId);
    pk::CSRequestSit sit;
    pk::Reader r1(frames[1].body.data(), static_cast<int>(frames[1].body.size()));
    ASSERT_TRUE(pk::ReadCSRequestSit(r1, sit));
    EXPECT_EQ(sit.action, 2);
    EXPECT_EQ(frames[2].id, pk::U2GS_TransByWorldMap::kId);
    pk::U2GS_TransByWorldMap other;
    pk::Reader r2(frames[2].body.data(), static_cast<int>(frames[2].body.size()));
    ASSERT_TRUE(pk::ReadU2GS_TransByWorldMap(r2, other));
    EXPECT_EQ(other.mapDataId, 8);
    EXPECT_EQ(other.transType, 1);
    g_Net.closeSocket();
}
