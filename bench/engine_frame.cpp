// One engine frame with a populated scene: the scheduler ticks per-frame updates and timers, the
// action manager steps actions, the tree is sorted and visited, and the release pool is drained.
// "allocs/frame" counts heap allocations per frame in the steady state (should be 0).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AllocCounter.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

struct Actor : eng::Node {
    float acc = 0.f;
    void update(float dt) override {
        acc += dt;
        // Actors re-sort by depth every frame.
        if (getParent()) getParent()->reorderChild(this, static_cast<int>(getPositionY()) % 7);
    }
    void tick(float dt) { acc -= dt; }
};

void BM_EngineFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::GLView* view = eng::GLView::sharedOpenGLView();
    view->setFrameSize(1280, 720);
    view->setDesignResolutionSize(1137.78f, 640, eng::ResolutionPolicy::SHOW_ALL);
    eng::Director* d = eng::Director::getInstance();
    d->setOpenGLView(view);
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    eng::Node* layer = eng::Node::create();
    scene->addChild(layer);
    for (int i = 0; i < count; ++i) {
        auto* a = new Actor();
        a->setPosition(static_cast<float>(i % 100), static_cast<float>(i));
        layer->addChild(a, i % 5);
        a->release();
        a->scheduleUpdate();
        a->schedule(schedule_selector(Actor::tick), 0.1f);
        if (i % 10 == 0)
            a->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::ScaleTo::create(0.5f, 1.2f), eng::ScaleTo::create(0.5f, 1.f), nullptr)));
    }
    for (int i = 0; i < 10; ++i) d->mainLoop(0.025f);  // warm up

    long framesRun = 0;
    long before = g_allocs.load();
    for (auto _ : state) {
        d->mainLoop(0.025f);
        scene->visit();  // the view is not ready here, so visit by hand
        ++framesRun;
    }
    long allocs = g_allocs.load() - before;
    state.counters["allocs/frame"] =
        framesRun ? static_cast<double>(allocs) / static_cast<double>(framesRun) : 0;
    d->end();
    d->mainLoop(0.f);
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
