// The map node's frame step on a 40 x 30 tile map in a 960 x 640 window: the camera following a
// walking target (new tiles every 256 pixels of travel) and the camera gliding inside one tile
// (no tile changes). "allocs" counts heap allocations per frame; a frame that creates no tile
// makes none.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "AllocCounter.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "game/Map/Camera.h"
#include "game/Map/Map.h"
#include "support/SceneFileWriter.h"
#include "support/TempDir.h"

namespace {

struct World {
    testsupport::TempDir dir;
    std::map<int, MapSettingData> rows;
    Map* map = nullptr;

    World() {
        eng::GLView* view = eng::GLView::sharedOpenGLView();
        view->setFrameSize(960, 640);
        view->setDesignResolutionSize(960, 640, eng::ResolutionPolicy::SHOW_ALL);
        eng::Director::getInstance()->setOpenGLView(view);
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
        testsupport::SceneSpec spec;
        spec.rows.assign(30 * 8, std::string(40 * 8, '.'));
        testsupport::writeFile(dir.file("Map/Map1.scn"), testsupport::writeSceneFile(spec));
        MapSettingData& row = rows[1];
        row.id = 1;
        row.type = 1;
        row.res = "field";
        row.mapScnFile = "Map1.scn";
        MapCfg::instance()->init(&rows);
        map = new Map();
        map->initialize(&row);
    }
};

World& world() {
    static World w;
    return w;
}

// The camera stands at the target less half the window: a target from x 2026 keeps it 10 to
// 110 pixels into tile column 6 while it moves at most 100 pixels.
void run(benchmark::State& state, float stepX, float stepY, float rangeX) {
    Map* map = world().map;
    CCamera* cam = map->GetCamera();
    cam->setCameraType(CameraType_Follow);
    const eng::Point start(2026, 2000);
    eng::Point target = start;
    cam->setTargetPos(target);
    map->update(0.025f);
    long allocs = 0;
    float travelled = 0;
    for (auto _ : state) {
        travelled += stepX;
        if (travelled > rangeX) {
            travelled = 0;
            target = start;
        }
        target.x += stepX;
        target.y += stepY;
        map->SetCameraTarget(target);
        const long before = g_allocs.load();
        map->update(0.025f);
        allocs += g_allocs.load() - before;
    }
    state.counters["tiles"] = static_cast<double>(map->liveTileCount());
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}

void BM_MapFrameWalking(benchmark::State& state) {
    run(state, 4.f, 2.f, 4096.f);
}
void BM_MapFrameInsideOneTile(benchmark::State& state) {
    run(state, 0.5f, 0.f, 100.f);
}

}  // namespace

BENCHMARK(BM_MapFrameWalking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapFrameInsideOneTile)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
