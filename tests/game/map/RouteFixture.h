#pragma once
// A small world for the router and the map touches: several open maps joined by transports
// (scene files in a temporary resource root, all in MapCfg at once), the map node entered on
// the first, a registry that is current, and a hero standing on the map.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/Session/Session.h"
#include "engine/FileUtils.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Map/Map.h"
#include "game/Map/Routing.h"
#include "support/SceneFileWriter.h"
#include "support/TempDir.h"
#include "support/TestHero.h"
#include "support/TestMap.h"

namespace routetest {

class Walker : public Charactor {
public:
    Walker(long long id, ACTORTYPE type) {
        setActorID(id);
        setActorType(type);
        Charactor::init();
        setStateForce(CharactorState_Idle, eDirection_Down);
    }
};

// A transport to map `dest` at world point (x, y) (y from the bottom of a 16-tile-high map).
struct Link {
    int dest;
    int x;
    int y;
};

class RouteFixture : public WorldTest {
protected:
    static constexpr int kRowsInTiles = 4;
    static constexpr int kHeight = kRowsInTiles * 256;

    void SetUp() override {
        WorldTest::SetUp();
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
        Session::get().setInWedding(false);
        registry.makeCurrent();
        map = Map::create();
        map->retain();
        map->setActorManager(&registry);
        registry.setMap(map);
    }
    void TearDown() override {
        registry.onGameStateLeave();
        CRouting::instance()->init(nullptr);
        map->unInitialize();
        // The hero, freed with the pool after the map, must not find the map through the registry.
        registry.setMap(nullptr);
        map->release();
        Session::get().setInWedding(false);
        WorldTest::TearDown();
        eng::FileUtils::destroyInstance();
    }

    // Map `id`: 4 x 4 open tiles with `blocked` rows of text overriding the top rows of cells.
    void addMap(int id, std::vector<Link> links, int type = 1, std::vector<std::string> topRows = {}) {
        testsupport::SceneSpec s;
        s.rows.assign(kRowsInTiles * 8, std::string(kRowsInTiles * 8, '.'));
        for (size_t i = 0; i < topRows.size(); ++i) s.rows[i] = topRows[i];
        for (const Link& l : links)
            s.objects.push_back(
                testsupport::SceneObjectSpec{8, 900 + l.dest, l.x, kHeight - l.y, {l.dest, 100, 100, 0}});
        rows[id] = testsupport::writeMapScene(dir, id, s, type);
    }
    // MapCfg reads every map added so far; the node enters `first`.
    void loadWorld(int first) {
        MapCfg::instance()->init(&rows);
        enter(first);
    }
    void enter(int id) { map->initialize(&rows[id]); }

    Walker* addHero(eng::Point at) {
        auto* hero = new Walker(1, ACTORTYPE_HERO);
        hero->setPosition(at);
        hero->setSpeed(400);
        registry.AddActor(hero);
        hero->release();
        registry.SetHero(hero);
        CRouting::instance()->init(hero);
        return hero;
    }
    // The game's hero (a real CHero, id 1), for what asks the hero's own records (its mount).
    CHero* addRealHero(eng::Point at) {
        CHero* hero = testsupport::makeTestHero();
        hero->setPosition(at);
        hero->setSpeed(400);
        registry.AddActor(hero);
        registry.SetHero(hero);
        CRouting::instance()->init(hero);
        return hero;
    }
    HeroRoutingModule* routingOf(Charactor* hero) {
        return static_cast<HeroRoutingModule*>(hero->GetRoutingModule());
    }
    // The last point of the path the hero's pending target becomes; (-1, -1) for none.
    eng::Point plannedGoal(Charactor* hero) {
        HeroRoutingModule* r = routingOf(hero);
        r->CheckTargetPosition();
        const auto* pieces = r->GetPathList();
        if (pieces->empty() || pieces->back().points.empty()) return eng::Point(-1, -1);
        return pieces->back().points.back();
    }

    testsupport::TempDir dir;
    std::map<int, MapSettingData> rows;
    ActorManager registry;
    Map* map = nullptr;
};

}  // namespace routetest
