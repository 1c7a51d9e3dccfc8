#pragma once
// The world the actor benchmarks play in: the tables of the actor classes, one body sprite and
// the captions' font under a fresh resource root (World), a map of the sample map's size
// (SampleMap), long walking routes, and the main thread's world frame as the game runs it
// (frameStep). Mesa rasterises on two threads of its own (RendererThreads.h), so the main
// thread's time is the game's work.

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "Brief.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "RendererThreads.h"
#include "TableWriter.h"
#include "android/MemoryStatus.h"
#include "common/BinTable.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/PetCfg.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FramePacer.h"
#include "engine/GLView.h"
#include "engine/ResourceThread.h"
#include "engine/VertexSubmit.h"
#include "game/Actor/ActorClasses.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorView.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/Npc.h"
#include "game/Actor/Plant.h"
#include "game/Actor/WorldObject.h"
#include "game/Map/Map.h"
#include "graphics/ASprite.h"
#include "graphics/SimpleRender.h"
#include "support/FontWriter.h"
#include "support/ImageWriter.h"
#include "support/SceneFileWriter.h"
#include "support/SpriteWriter.h"
#include "support/TempDir.h"

namespace benchworld {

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
        installActorClassMakers();
    }
    ~World() {
        body->release();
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
inline void walk(Charactor* c, float x, float y) {
    c->GetGameCMDSystem()->PushGameCMD(new RoutingCMD(c->getActorID()));
    for (int i = 0; i < 400; ++i)
        c->GetRoutingModule()->AddTargetPath(eng::Point(x + (i % 2 ? 600.f : 0.f), y));
}

// What ends a frame's drawing: the batchers flushed to GL, and the pacer's fence.
inline void finishFrame() {
    SimpleRender::GetInstance()->DrawAll();
    eng::VertexSubmit::flush();
    eng::FramePacer::frameSubmitted();
}

// The frames stepped so far, and the game's clock they make: each steps 25 ms, 40 a second.
inline long& framesStepped() {
    static long frames = 0;
    return frames;
}
inline std::time_t frameClock() {
    return 1'000'000 + framesStepped() / 40;
}
// While it lives the plants count down by that clock.
struct PlantsOnFrameClock {
    PlantsOnFrameClock() { CPlant::setClock(&frameClock); }
    ~PlantsOnFrameClock() { CPlant::setClock(nullptr); }
    PlantsOnFrameClock(const PlantsOnFrameClock&) = delete;
    PlantsOnFrameClock& operator=(const PlantsOnFrameClock&) = delete;
};

// One main-thread world frame: the registry's frame pass, the map's step and its drawing (tiles,
// then the actor layer: bodies, then captions), with each sprite frame drawn as it ends, as in
// the game (ASprite::immediatelyDrawFrame left on).
inline void frameStep(ActorManager& registry, Map& map) {
    ++framesStepped();
    registry.update(0.025f);
    map.update(0.025f);
    map.visit();
    finishFrame();
}

// Before the first frame: the tiles' pictures decode on the resource thread and become textures
// on this one; then `frames` frames settle labels and routes (a few in a brief run).
inline void settle(ActorManager& registry, Map& map, int frames) {
    map.update(0.025f);
    eng::ResourceThread::getInstance()->waitLoadsIdle();
    eng::ResourceThread::getInstance()->update(0.025f);
    for (benchmark::IterationCount i = 0; i < benchsupport::rounds(frames, 5); ++i) frameStep(registry, map);
}

}  // namespace benchworld
