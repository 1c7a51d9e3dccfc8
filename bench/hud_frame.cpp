// One frame of the main screen of the sample content: every panel of the HUD built, the quest
// tracker holding ten quests, eight buffs on the hero, the per-frame step and the UI layer drawn
// through the UI batch. "allocs" counts heap allocations per frame; "layout_reads_max" is the
// most often any one layout file was read while the screen was built and run (1 when none is
// read twice).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "AllocCounter.h"
#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UIBatchRenderer/UIBatchRenderer.h"
#include "common/RunState.h"
#include "engine/FileUtils.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "gameui/GameMainUI.h"
#include "protocol/player.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

namespace {

constexpr float kDt = 0.025f;

void frame(benchmark::State& state) {
    testsupport::GLTestContext gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    testsupport::TempDir dir;
    std::filesystem::copy(CONTENT_ASSETS, dir.path(), std::filesystem::copy_options::recursive);
    eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    eng::ResourceThread::getInstance()->waitCallbackIdle();
    ActorManager registry;
    registry.makeCurrent();
    ActorHooks world;
    world.hasMap = [] { return true; };
    Actor::setHooks(world);
    CHero* hero = CHero::node();
    hero->retain();
    pk::PlayerBaseInfo info;
    info.playerId = 1;
    info.level = 12;
    info.life = info.lifeMax = 100;
    hero->onPlayerBaseInfo(info);
    hero->release();
    eng::Node* layer = eng::Node::create();
    layer->retain();
    UIManagerHooks ui;
    ui.uiLayer = [layer] { return layer; };
    ui.gameState = [] { return static_cast<int>(GAME_STATE_GAME); };
    UIManager::setHooks(ui);
    UIBatchRenderer* batch = UIBatchRenderer::instance();
    batch->initilize();
    ImageCenter::instance()->LoadLocalResource("ImageCenter/LRes.bui");

    UIDataGroup::resetFileReads();
    CGameMainUI* hud = CGameMainUI::instance();
    if (!hud->Load()) {
        state.SkipWithError("the main screen did not load");
        return;
    }
    // Settle the first frames (slides, first texts) outside the timing.
    for (int i = 0; i < 40; ++i) hud->update(kDt);

    long frames = 0, allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        hud->update(kDt);
        layer->visit();
        batch->flush();
        allocs += g_allocs.load() - before;
        ++frames;
    }
    int most = 0;
    for (const auto& [name, reads] : UIDataGroup::fileReads()) most = std::max(most, reads);
    state.counters["allocs"] = frames ? static_cast<double>(allocs) / frames : 0.0;
    state.counters["layout_reads_max"] = most;
    hud->UnLoad();
    UIManager::Instance()->clear();
    layer->removeAllChildrenWithCleanup(true);
    layer->release();
    UIManager::setHooks(UIManagerHooks{});
    batch->setTexture(nullptr);
    batch->unintilize();
    registry.onGameStateLeave();
    Actor::setHooks(ActorHooks{});
}

}  // namespace

BENCHMARK(frame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
