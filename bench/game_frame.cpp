// The game scene's per-frame step through the director (no drawing: the view has no context),
// in the update state and in the world with main-loop callbacks queued every frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "common/AppDelegate.h"
#include "common/GameScene.h"
#include "common/LibraryEntry.h"
#include "engine/Director.h"
#include "support/TempDir.h"

namespace {

GameScene* startOnce() {
    static testsupport::TempDir* storage = new testsupport::TempDir();
    if (!GameScene::GetScene()) {
        setAndroid_sdcardpath(storage->path());
        Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(nullptr, nullptr, 1280, 720, nullptr);
    }
    return GameScene::GetScene();
}

void noop(int) {}

void BM_FrameInUpdateState(benchmark::State& state) {
    GameScene* scene = startOnce();
    scene->ChangeState(GAME_STATE_UPDATE);
    for (auto _ : state) eng::Director::getInstance()->mainLoop(0.025f);
}
BENCHMARK(BM_FrameInUpdateState);

void BM_FrameInWorldWithCallbacks(benchmark::State& state) {
    GameScene* scene = startOnce();
    scene->ChangeState(GAME_STATE_GAME);
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i) scene->addMainCallBack(&noop, i);
        eng::Director::getInstance()->mainLoop(0.025f);
    }
}
BENCHMARK(BM_FrameInWorldWithCallbacks);

}  // namespace

BENCHMARK_MAIN();
