// A quest's hunt walks the hero to its point through the router and the map's path finding, and
// looks for monsters once the hero stands within 32 pixels of it. A slow client walks in long
// frame steps; its walk must still end on the point.
#include <gtest/gtest.h>

#include <cmath>

#include "BaseModule/Navigation/AutoFightTask.h"
#include "BaseModule/Navigation/NavigationAction.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTarget.h"
#include "RouteFixture.h"
#include "support/TestHero.h"

// Own names: the folder's sources are compiled together.
namespace game_map_hunt_walk_test {

using namespace routetest;

namespace {

class HuntWalk : public RouteFixture {
protected:
    void SetUp() override {
        RouteFixture::SetUp();
        addMap(1, {});
        loadWorld(1);
        nav.makeCurrent();
        hero = testsupport::makeTestHero();
        hero->setSpeed(200);
        registry.AddActor(hero);
        registry.SetHero(hero);
        CRouting::instance()->init(hero);
        registry.onGameStateEnter();
    }
    void TearDown() override {
        nav.CancelNavigation();
        // The hero goes before the map it stands on, as it does when the world is left.
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        RouteFixture::TearDown();
    }

    NavigationModule nav;
    CHero* hero = nullptr;
};

}  // namespace

TEST_F(HuntWalk, AtSlowFramesTheWalkToTheHuntsPointStillArrives) {
    // Diagonal walks over cells 45 pixels apart at 200 pixels a second. A frame of 0.17 s to
    // 0.2 s carries a step past a point with most of the next cell still ahead: a walker that
    // stops short there stood 37 pixels off the point (7 cells at 0.2 s) and never arrived.
    struct Case {
        int cells;
        float dt;
    };
    const Case cases[] = {{7, 0.025f}, {7, 0.2f}, {3, 0.17f}, {5, 0.19f}, {9, 0.17f}, {7, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cells << " cells at " << c.dt << " s a frame");
        const float far = 32.f * static_cast<float>(c.cells);
        const eng::Point start(272, 272), goal(272 + far, 272 + far);
        hero->setPosition(start);
        auto* hunt = new AutoFightTask(&nav);
        hunt->SetFirstMapID(1);
        hunt->SetFirstTaskPosition(goal);
        hunt->SetActorType(ACTORTYPE_MONSTER);
        hunt->SetDataID(0);
        nav.AddTask(hunt);
        // Ten seconds of frames: a walk of under three seconds, then a look for monsters that
        // finds none.
        for (int i = 0; i < static_cast<int>(10.f / c.dt); ++i) {
            nav.Update(c.dt);
            hero->update(c.dt);
        }
        ASSERT_NE(hunt->GetCurAction(), nullptr);
        EXPECT_EQ(hunt->GetCurAction()->GetActionKind(), eNavigationAction_FindTarget)
            << "the hero stands at " << hero->getPositionX() << "," << hero->getPositionY();
        EXPECT_EQ(hunt->GetTarget()->GetTargetType(), NavigationTargetType_Actor);
        // Arrived: the hunt stops the walk within 32 pixels of the point.
        EXPECT_LT(std::hypot(hero->getPositionX() - goal.x, hero->getPositionY() - goal.y), 32.f);
        nav.CancelNavigation();
    }
}

}  // namespace game_map_hunt_walk_test
