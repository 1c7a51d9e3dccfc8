#pragma once
// Characters in a small world: a registry whose look-ups the commands use, its map (64 x 64
// cells, id 5) with blocked cells chosen by the test, and characters kept alive by the registry.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "support/TestMap.h"

namespace chartest {

class TestChar : public Charactor {
public:
    TestChar(long long id, ACTORTYPE type) {
        setActorID(id);
        setActorType(type);
        Charactor::init();
        setStateForce(CharactorState_Idle, eDirection_Down);
    }
};

class CharFixture : public ::testing::Test {
protected:
    void SetUp() override {
        registry.makeCurrent();
        world = std::make_unique<testsupport::TestMap>(registry, 5);
    }
    void TearDown() override {
        registry.onGameStateLeave();
        world.reset();
    }
    // Only these cells of the map are blocked.
    void setBlocked(const std::set<std::pair<int, int>>& cells) {
        world->clearCells();
        for (const auto& [x, y] : cells) world->setBlocked(x, y);
    }
    // A character at p, registered; the registry holds the only reference.
    TestChar* add(long long id, ACTORTYPE type, eng::Point p = eng::Point(100, 100)) {
        auto* c = new TestChar(id, type);
        c->setPosition(p);
        c->setSpeed(100);
        registry.AddActor(c);
        c->release();
        return c;
    }
    ActorManager registry;
    std::unique_ptr<testsupport::TestMap> world;
};

}  // namespace chartest
