#pragma once
// Characters in a small world: a registry whose look-ups the commands use, a walk grid with
// blocked cells chosen by the test, and characters kept alive by the registry.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"

namespace chartest {

inline std::set<std::pair<int, int>> g_blocked;
inline int g_mapId = 5;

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
        ActorManager::setHooks(ActorManagerHooks{});
        g_blocked.clear();
        g_mapId = 5;
        registry.makeCurrent();
        ActorHooks w;
        w.hasMap = [] { return true; };
        w.mapId = [] { return g_mapId; };
        w.canWalk = [](int x, int y) { return x >= 0 && y >= 0 && !g_blocked.count({x, y}); };
        Actor::setHooks(w);
    }
    void TearDown() override {
        registry.onGameStateLeave();
        Actor::setHooks(ActorHooks{});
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
};

}  // namespace chartest
