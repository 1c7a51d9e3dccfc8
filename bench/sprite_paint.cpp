// Cost of painting sprite animation frames: "queue" paints 200 frames of 6 modules each into
// the quad batcher and times that alone (the per-frame work of the sprite code: the clock is
// stopped around every flush to GL), "frame" paints and flushes them as a game frame does,
// waiting for Mesa at the end.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "android/MemoryStatus.h"
#include "engine/FileUtils.h"
#include "engine/VertexSubmit.h"
#include "graphics/ASprite.h"
#include "graphics/SimpleRender.h"
#include "support/GLTestContext.h"
#include "support/SpriteWriter.h"
#include "support/TempDir.h"

namespace {

constexpr int kFrames = 200;

ASprite* makeSprite(const testsupport::TempDir& dir) {
    testsupport::BSpriteDesc d;
    for (int m = 0; m < 6; ++m) d.modules.push_back({0, m * 10, 0, 10, 16});
    testsupport::BFrame f;
    for (int m = 0; m < 6; ++m) f.fmodules.push_back({m, m * 8 - 24, -16, m % 2});
    d.frames = {f, f};
    testsupport::BAnim a;
    a.aframes = {{0, 1, 0, 0, 0}, {1, 1, 2, -2, FLIP_X}};
    d.anims = {a};
    testsupport::writeFile(dir.file("b.bsprite"), testsupport::writeBSprite(d));
    std::vector<uint8_t> px(64 * 16 * 4, 180);
    testsupport::writeFile(dir.file("b_TEXTURE.tex"), testsupport::encodeTex(64, 16, px));
    eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    eng::reportFreeMemory(4096.0);
    auto* s = new ASprite();
    s->Load("b", "b", ACTORTYPE_MONSTER, true, true);
    return s;
}

void paint(benchmark::State& state, bool flush) {
    using Clock = std::chrono::steady_clock;
    testsupport::GLTestContext gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    testsupport::TempDir dir;
    ASprite* s = makeSprite(dir);
    SimpleRender* r = SimpleRender::GetInstance();
    ASprite::immediatelyDrawFrame = false;
    for (auto _ : state) {
        // The queue alone: the clock stops around every flush, which is GL's work.
        double queued = 0;
        Clock::time_point from = Clock::now();
        for (int i = 0; i < kFrames; ++i) {
            s->PaintAFrame(0, i & 1, static_cast<float>((i * 37) % 1280), static_cast<float>((i * 53) % 720),
                           0);
            if (!flush && r->GetQuadCount() > SimpleRender::kMaxQuads - 8) {
                benchmark::DoNotOptimize(r->GetQuadCount());
                queued += std::chrono::duration<double>(Clock::now() - from).count();
                r->DrawAll();
                from = Clock::now();
            }
        }
        queued += std::chrono::duration<double>(Clock::now() - from).count();
        r->DrawAll();
        eng::VertexSubmit::flush();
        if (flush) glFinish();
        if (!flush) state.SetIterationTime(queued);
    }
    ASprite::immediatelyDrawFrame = true;
    state.SetItemsProcessed(state.iterations() * kFrames);
    s->release();
    SimpleRender::Release();
}

void BM_SpriteQueue(benchmark::State& state) {
    paint(state, false);
}
void BM_SpriteFrame(benchmark::State& state) {
    paint(state, true);
}

}  // namespace

BENCHMARK(BM_SpriteQueue)->UseManualTime();
BENCHMARK(BM_SpriteFrame);
BENCHMARK_MAIN();
