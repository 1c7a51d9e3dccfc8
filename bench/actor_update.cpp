// One game frame of 200 actors: each updates (labels, children, animation with marker and
// wing-anchor events, effects, afterimage trail) and draws (back effects, figure, front
// effects, afterimages) into the quad batcher, each sprite frame drawn as it ends as in the
// game, and the frame ends as the world's does. "allocs" counts heap allocations per frame:
// the actors and their animations make none; the few counted come with the batcher's flushes
// (about one per 256 quads).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "AllocCounter.h"
#include "WorldBench.h"
#include "android/MemoryStatus.h"
#include "engine/FileUtils.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "graphics/ASprite.h"
#include "graphics/SimpleRender.h"
#include "support/GLTestContext.h"
#include "support/SpriteWriter.h"
#include "support/TempDir.h"
#include "support/TestMap.h"

namespace {

constexpr int kActors = 200;

// A body of four frames with a combat marker on one and wing anchors on another.
ASprite* makeBody(const testsupport::TempDir& dir) {
    testsupport::BSpriteDesc d;
    for (int m = 0; m < 4; ++m) d.modules.push_back({BS_MODULE_MARKER, 0, 0, 0, 0});
    for (int m = 0; m < 4; ++m) d.modules.push_back({0, m * 16, 0, 16, 32});
    for (int f = 0; f < 4; ++f) {
        testsupport::BFrame frame;
        frame.fmodules = {{4 + f, -8, -32, 0}};
        if (f == 1) frame.fmodules.push_back({0, 4, -20, 0});
        if (f == 2) frame.fmodules.push_back({2, 0, -16, 0}), frame.fmodules.push_back({3, 2, -8, 0});
        d.frames.push_back(frame);
    }
    testsupport::BAnim a;
    a.aframes = {{0, 1, 0, 0, 0}, {1, 1, 0, 0, 0}, {2, 1, 0, 0, 0}, {3, 1, 0, 0, 0}};
    d.anims = {a};
    testsupport::writeFile(dir.file("b.bsprite"), testsupport::writeBSprite(d));
    std::vector<uint8_t> px(64 * 32 * 4, 200);
    testsupport::writeFile(dir.file("b_TEXTURE.tex"), testsupport::encodeTex(64, 32, px));
    eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    eng::reportFreeMemory(4096.0);
    auto* s = new ASprite();
    s->Load("b", "b", ACTORTYPE_MONSTER, true, true);
    return s;
}

void frame(benchmark::State& state) {
    testsupport::GLTestContext gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    testsupport::TempDir dir;
    ASprite* body = makeBody(dir);
    ActorManager registry;  // on a map, so the actors draw
    registry.makeCurrent();
    testsupport::TestMap map(registry, 1);
    std::vector<Actor*> actors;
    for (int i = 0; i < kActors; ++i) {
        auto* a = new Actor();
        a->setActorType(ACTORTYPE_MONSTER);
        a->setActorID(i + 1);
        body->retain();
        a->GetAnimation()->SetHostEventHandler(a);
        a->GetAnimation()->AddASprite(body, ACTORTYPE_MONSTER);
        a->ChangeAnimation(0, 8, true, 0);
        a->setPosition(static_cast<float>((i * 37) % 1280), static_cast<float>((i * 53) % 720));
        if (i % 4 == 0) a->EnableTail(true);
        actors.push_back(a);
    }
    long frames = 0;
    const long before = g_allocs.load();
    for (auto _ : state) {
        for (Actor* a : actors) {
            a->update(0.025f);
            a->visit();
        }
        benchworld::finishFrame();
        ++frames;
    }
    state.counters["allocs"] = frames ? static_cast<double>(g_allocs.load() - before) / frames : 0.0;
    for (Actor* a : actors) a->release();
    body->release();
    SimpleRender::Release();
}

}  // namespace

BENCHMARK(frame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
