// The world's actor classes in a frame and on arrival.
// - frame: one in-game frame on a map of the sample map's size (64 x 64 cells, its tiles
//   written as pictures) with 200 actors of mixed classes made from look records: 50 monsters,
//   40 players and 30 companions walking long routes, 30 NPCs, 30 objects and 20 plants in the
//   window around the camera. The registry's frame pass, the map's step and its drawing (tiles,
//   then the actor layer: bodies, then captions) into the batchers, flushed to GL. "allocs"
//   counts heap allocations per frame in steady state.
// - look_info: a list of 200 monster look records decoded from its wire body and turned
//   into registered actors (players come with the player class; they are made the same
//   way through the same handler).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "RecordBuilder.h"
#include "TableWriter.h"
#include "android/MemoryStatus.h"
#include "common/BinTable.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/PetCfg.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Ref.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorClasses.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorView.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Monster.h"
#include "game/Actor/Npc.h"
#include "game/Actor/Pet.h"
#include "game/Actor/Plant.h"
#include "game/Actor/Player.h"
#include "game/Actor/WorldObject.h"
#include "game/Map/Map.h"
#include "game/Map/MapCfg.h"
#include "graphics/ASprite.h"
#include "graphics/SimpleRender.h"
#include "support/FontWriter.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/NetTestServer.h"
#include "support/SceneFileWriter.h"
#include "support/SpriteWriter.h"
#include "support/TempDir.h"

namespace {

namespace tw = tablewriter;

// The tables of the classes and one body sprite, under a fresh resource root.
struct World {
    testsupport::TempDir dir;
    ASprite* body = nullptr;

    World() {
        const std::string root = dir.path();
        tw::writeGroup(root, {"monster",
                              {{"monster",
                                {"id", "name", "animation", "level", "modelscal", "isShow"},
                                {{1, "Wolf", 1, 5, 10000, 1}}}}});
        tw::writeGroup(
            root,
            {"npc",
             {{"npc", {"id", "name", "type", "animation", "title"}, {{1, "Elder", "npc", 1, "Sage"}}}}});
        tw::writeGroup(
            root,
            {"object",
             {{"object", {"id", "name", "type", "animation"}, {{10, "Herb", 9, 1}, {33, "Bush", 9, 1}}}}});
        tw::writeGroup(root,
                       {"petinitial", {{"petinitial", {"petID", "petName", "model_ID"}, {{1, "Fox", 1}}}}});
        tw::writeGroup(root, {"petambit", {{"petambit", {"petID", "ambit_Level"}, {{1, 1}}}}});
        testsupport::BSpriteDesc d;
        d.modules = {{0, 0, 0, 16, 32}};
        testsupport::BFrame f;
        f.fmodules = {{0, -8, -32, 0}};
        d.frames = {f};
        testsupport::BAnim a;
        a.aframes = {{0, 2, 0, 0, 0}};
        for (int i = 0; i < 20; ++i) d.anims.push_back(a);
        testsupport::writeFile(dir.file("b.bsprite"), testsupport::writeBSprite(d));
        std::vector<uint8_t> px(16 * 32 * 4, 200);
        testsupport::writeFile(dir.file("b_TEXTURE.tex"), testsupport::encodeTex(16, 32, px));
        // The captions' font, so names, titles and countdowns are laid out and drawn as in the game.
        testsupport::FontSpec font = testsupport::gridFont(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 :[]()-+.,'\u2039\u203a", 12, 18,
            11, 20);
        font.scaleH = 256;  // the grid runs past the default atlas height
        testsupport::writeFont(dir.file("Font/ms_font.fnt"), font);
        eng::FileUtils::getInstance()->setResourceRoot(root);
        eng::reportFreeMemory(4096.0);
        BinTable::Clear();
        MonsterCfg::instance()->init("monster");
        NpcCfg::instance()->init("npc");
        ObjectCfg::instance()->init("object");
        PetInitialCfg::instance()->init("petinitial");
        PetAmbitCfg::instance()->init("petambit");
        body = new ASprite();
        body->Load("b", "b", ACTORTYPE_MONSTER, true, true);
        ActorHooks hooks;
        hooks.hasMap = [] { return true; };
        hooks.mapId = [] { return 1; };
        hooks.canWalk = [](int x, int y) { return x >= 0 && y >= 0 && x < 64 && y < 64; };
        Actor::setHooks(hooks);
        installActorClassMakers();
    }
    ~World() {
        body->release();
        Actor::setHooks(ActorHooks{});
        actorViewMakers() = ActorViewMakers{};
    }
    void dress(Actor* a, ACTORTYPE type) const {
        body->retain();
        a->GetAnimation()->AddASprite(body, type);
        a->ChangeAnimation(0, 8, true, 0);
    }
};

// A map of the sample map's size: 64 x 64 cells, 8 x 8 tiles of 256 pixels.
struct SampleMap {
    static constexpr int kCells = 64;
    std::map<int, MapSettingData> rows;
    Map* map = nullptr;

    explicit SampleMap(const World& world) {
        eng::GLView* view = eng::GLView::sharedOpenGLView();
        view->setFrameSize(1280, 720);
        view->setDesignResolutionSize(1138, 640, eng::ResolutionPolicy::SHOW_ALL);
        eng::Director::getInstance()->setOpenGLView(view);
        testsupport::SceneSpec spec;
        spec.rows.assign(kCells, std::string(kCells, '.'));
        testsupport::writeFile(world.dir.file("Map/Map1.scn"), testsupport::writeSceneFile(spec));
        std::vector<uint8_t> ground(256 * 256 * 4);
        for (size_t i = 0; i < ground.size(); i += 4)
            ground[i] = 80, ground[i + 1] = 150, ground[i + 2] = 70, ground[i + 3] = 255;
        const std::string tile = testsupport::encodeJpeg(256, 256, ground, 85);
        for (int i = 0; i < kCells / 8; ++i)
            for (int j = 0; j < kCells / 8; ++j)
                testsupport::writeFile(
                    world.dir.file("Map/sample/" + std::to_string(i) + "_" + std::to_string(j) + ".wen"),
                    tile);
        testsupport::writeFile(
            world.dir.file("Minimap/sample.wen"),
            testsupport::encodeJpeg(512, 512, std::vector<uint8_t>(512 * 512 * 4, 120), 85));
        MapSettingData& row = rows[1];
        row.id = 1;
        row.type = 1;
        row.res = "sample";
        row.MiniMap = "sample";
        row.mapScnFile = "Map1.scn";
        MapCfg::instance()->init(&rows);
        map = new Map();
        map->initialize(&row);
    }
    ~SampleMap() {
        map->unInitialize();
        map->release();
    }
};

// A long back-and-forth route: walkers never run out of it while measured.
void walk(Charactor* c, float x, float y) {
    c->GetGameCMDSystem()->PushGameCMD(new RoutingCMD(c->getActorID()));
    for (int i = 0; i < 400; ++i)
        c->GetRoutingModule()->AddTargetPath(eng::Point(x + (i % 2 ? 600.f : 0.f), y));
}

void frame(benchmark::State& state) {
    testsupport::GLTestContext gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    World world;
    SampleMap sample(world);
    ActorManager registry;
    registry.makeCurrent();
    registry.setMap(sample.map);
    sample.map->setActorManager(&registry);
    actorViewMakers().player = &makePlayerFromLook;
    // The camera looks at the map's middle; every actor stands in its window.
    const eng::Point centre(1024, 1024);
    sample.map->SetCameraTarget(centre);
    const pk::LookInfoPlayerList players = benchrecords::lookInfoPlayers(40, 500, 700, 27, 17);
    for (int i = 0; i < 200; ++i) {
        const auto x = static_cast<int16_t>((i * 37) % 1100 + 474),
                   y = static_cast<int16_t>((i * 53) % 600 + 724);
        Actor* made = nullptr;
        if (i < 40) {
            made = actorViewMakers().player(players.players[static_cast<size_t>(i)]);
        } else if (i < 90) {
            pk::LookInfoMonster r;
            r.monsterId = 1000 + i, r.monsterDataId = 1, r.x = x, r.y = y, r.speed = 100, r.lifePercent = 80;
            made = actorViewMakers().monster(r);
        } else if (i < 120) {
            pk::LookInfoPet r;
            r.petId = 1000 + i, r.masterId = 5, r.petDataId = 1, r.quality = 1, r.x = x, r.y = y,
            r.speed = 100;
            made = actorViewMakers().pet(r);
        } else if (i < 150) {
            pk::LookInfoNpc r;
            r.npcId = 1000 + i, r.npcDataId = 1, r.x = x, r.y = y;
            made = actorViewMakers().npc(r);
        } else if (i < 180) {
            pk::LookInfoObject r;
            r.objectId = 1000 + i, r.objectDataId = 10, r.x = x, r.y = y;
            made = actorViewMakers().object(r);
        } else {
            pk::LookInfoPlant r;
            r.plantId = 1000 + i, r.objectId = 33, r.quality = 2, r.stage = 2, r.waterCount = 2,
            r.waterTotal = 3, r.timeLeft = 3000, r.x = x, r.y = y, r.ownerName = "Ann";
            made = actorViewMakers().plant(r);
        }
        if (!made) {
            state.SkipWithError("an actor was not made");
            return;
        }
        world.dress(made, made->getActorType());
        if (i < 120) walk(static_cast<Charactor*>(made), made->getPositionX(), made->getPositionY());
    }
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    ASprite::immediatelyDrawFrame = false;
    SimpleRender* r = SimpleRender::GetInstance();
    auto step = [&] {
        registry.update(0.025f);
        sample.map->update(0.025f);
        sample.map->visit();
        r->DrawAll();
    };
    // The tiles' pictures decode on the resource thread and become textures on this one.
    sample.map->update(0.025f);
    eng::ResourceThread::getInstance()->waitLoadsIdle();
    eng::ResourceThread::getInstance()->update(0.025f);
    for (int i = 0; i < 200; ++i) step();  // labels laid out, routes under way
    if (sample.map->liveTileCount() == 0) {
        state.SkipWithError("no tile of the map was made");
        return;
    }
    long frames = 0;
    const long before = g_allocs.load();
    for (auto _ : state) {
        step();
        ++frames;
    }
    state.counters["allocs"] = frames ? static_cast<double>(g_allocs.load() - before) / frames : 0.0;
    state.counters["actors"] = static_cast<double>(registry.GetMapActors().size());
    ASprite::immediatelyDrawFrame = true;
    actorViewMakers().player = nullptr;
    registry.onGameStateLeave();
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    SimpleRender::Release();
}

void look_info(benchmark::State& state) {
    testsupport::GLTestContext gl(64, 64);
    World world;
    ActorManager registry;
    registry.makeCurrent();
    setActorViewRegistry(&registry);
    pk::LookInfoMonsterList list;
    for (int i = 0; i < 200; ++i) {
        pk::LookInfoMonster m;
        m.monsterId = 5000 + i, m.monsterDataId = 1, m.x = static_cast<int16_t>(i * 5), m.y = 40,
        m.speed = 120;
        m.lifePercent = 100, m.buffs.resize(static_cast<size_t>(i % 3));
        list.monsters.push_back(m);
    }
    const std::string body = testsupport::NetTestServer::bodyOf(list);
    for (auto _ : state) {
        pk::LookInfoMonsterList got;
        pk::Reader rd(body.data(), static_cast<int>(body.size()));
        if (!read(rd, got)) state.SkipWithError("did not decode");
        pk::OnLookInfoMonsterList(&got);
        state.PauseTiming();
        if (registry.GetMapActors().size() != 200) state.SkipWithError("not every monster was made");
        registry.onGameStateLeave();
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        state.ResumeTiming();
    }
    setActorViewRegistry(nullptr);
    SimpleRender::Release();
}

}  // namespace

BENCHMARK(frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(look_info)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
