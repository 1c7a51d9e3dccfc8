// A tap on the ground while the hero walks to a quest's goal: the navigation ends, the hero
// stops and sets out for the tap at once. The server answers the stop with the hero's stop
// position; that answer must not undo the tap's walk, while any other stop from the server
// still places the hero: one at another position, a second one, one that comes after the hero
// walked on from elsewhere, and one that comes too late to be an answer.
#include <gtest/gtest.h>

#include <cmath>

#include "BaseModule/Navigation/AutoDialogTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "RouteFixture.h"
#include "engine/Clock.h"
#include "game/Actor/MotionModule.h"
#include "game/HangUp/HangUpState.h"
#include "game/Map/Camera.h"
#include "support/TestHero.h"

// Own names: the folder's sources are compiled together.
namespace game_map_tap_walk_test {

using namespace routetest;

namespace {

constexpr int kCameraHeld = 99;

class TapWalk : public RouteFixture {
protected:
    void SetUp() override {
        RouteFixture::SetUp();
        // The engine's clock stands still unless a test moves it.
        eng::Clock::useManualTime(1000.0);
        // Automatic play stopped: a walk order ends the navigation.
        HangUpState::get().UnInit();
        addMap(1, {});
        loadWorld(1);
        map->SetCameraType(kCameraHeld);
        map->GetCamera()->setCurPos(eng::Point(0, 400));
        nav.makeCurrent();
        hero = testsupport::makeTestHero();
        hero->setPosition(eng::Point(500, 500));
        hero->setSpeed(200);
        registry.AddActor(hero);
        registry.SetHero(hero);
        CRouting::instance()->init(hero);
        registry.onGameStateEnter();
    }
    void TearDown() override {
        nav.CancelNavigation();
        // The hero goes before the map it stands on, as it does when the world is left: the
        // autorelease pool would otherwise free the map first.
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        RouteFixture::TearDown();
        eng::Clock::setSource(nullptr);
    }
    // The view point (origin top-left) of a world point, with the camera at (0, 400).
    static eng::Point view(float x, float y) { return eng::Point(x, 640.f - (y - 400.f)); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            nav.Update(0.05f);
            hero->update(0.05f);
        }
    }
    // The quest's walk to an NPC far to the right, under way for half a second; then the tap to
    // the left. Returns the stop position the hero reported.
    eng::Point questWalkThenTap() {
        EXPECT_TRUE(queueTalk(1, eng::Point(950, 500), 40));
        frames(10);
        EXPECT_GT(hero->getPositionX(), 530.f) << "the quest's walk is under way";
        const eng::Point stop(static_cast<float>(static_cast<int>(hero->getPositionX())),
                              static_cast<float>(static_cast<int>(hero->getPositionY())));
        tap(200, 500);
        EXPECT_TRUE(nav.TaskListEmpty());
        return stop;
    }
    void tap(float x, float y) {
        EXPECT_TRUE(map->touchBeganAt(view(x, y)));
        EXPECT_TRUE(map->touchEndAt(view(x, y), true));
        map->restHoldTime();
    }
    // The server's stop at `at` walks the hero there.
    void expectPlacedAt(const eng::Point& at) {
        frames(40);
        // The walk ends within one frame's step (10 pixels) of its point.
        EXPECT_NEAR(hero->getPositionX(), at.x, 11.f);
        EXPECT_NEAR(hero->getPositionY(), at.y, 11.f);
    }
    static void serverStop(long long id, const eng::Point& p) {
        pk::PlayerStopMove_S2C msg;
        msg.actorId = id;
        msg.x = static_cast<int16_t>(p.x);
        msg.y = static_cast<int16_t>(p.y);
        pk::OnPlayerStopMove_S2C(&msg);
    }

    NavigationModule nav;
    CHero* hero = nullptr;
};

}  // namespace

TEST_F(TapWalk, TheTapsWalkReplacesTheQuestsWalkDespiteTheServersAnswerToTheStop) {
    const eng::Point stop = questWalkThenTap();
    // The tap's walk sets out; the server's answer to the stop arrives after it.
    frames(2);
    serverStop(hero->getActorID(), stop);
    frames(40);
    EXPECT_LT(hero->getPositionX(), stop.x - 250.f) << "the hero walks towards the tap";
    EXPECT_NEAR(hero->getPositionY(), 500.f, 32.f);
}

TEST_F(TapWalk, AnyOtherStopFromTheServerStillPlacesTheHero) {
    const eng::Point stop = questWalkThenTap();
    frames(2);
    struct Case {
        const char* name;
        eng::Point at;
    };
    // Not the stop the hero sent; then a second stop at the hero's stop position, which is no
    // longer an answer.
    const Case cases[] = {{"another position", eng::Point(stop.x + 40, 500)}, {"a second stop", stop}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serverStop(hero->getActorID(), c.at);
        expectPlacedAt(c.at);
    }
}

TEST_F(TapWalk, TheAnswerIsStillTakenJustBeforeItsDeadline) {
    const eng::Point stop = questWalkThenTap();
    frames(2);
    eng::Clock::advance(HeroRoutingModule::kStopAnswerWait - 0.1);
    serverStop(hero->getActorID(), stop);
    frames(40);
    EXPECT_LT(hero->getPositionX(), stop.x - 250.f) << "the hero walks towards the tap";
}

// Against a server that never answers the hero's stops, a stop it sends at that position later
// is an order.
TEST_F(TapWalk, AStopAtTheStopPositionPastTheDeadlinePlacesTheHero) {
    const eng::Point stop = questWalkThenTap();
    frames(2);
    eng::Clock::advance(HeroRoutingModule::kStopAnswerWait + 0.5);
    serverStop(hero->getActorID(), stop);
    expectPlacedAt(stop);
}

TEST_F(TapWalk, AStopAtTheStopPositionAfterAWalkFromElsewherePlacesTheHero) {
    const eng::Point stop = questWalkThenTap();
    frames(15);
    ASSERT_LT(hero->getPositionX(), stop.x - 60.f) << "the tap's walk is under way";
    // A second tap: its walk is reported from where the hero stands now, not the stop.
    tap(200, 800);
    frames(2);
    serverStop(hero->getActorID(), stop);
    expectPlacedAt(stop);
}

}  // namespace game_map_tap_walk_test
