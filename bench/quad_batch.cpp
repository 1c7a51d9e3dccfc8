// Cost of a frame of sprite module quads through the quad batcher: "queue" times Draw alone
// (copying four vertices, no GL), "submit" the whole frame with its flushes (one draw per 256
// quads of a material, a material change every `run` quads), "finish" waits for Mesa too.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/GLProgram.h"
#include "engine/ShaderCache.h"
#include "engine/Texture2D.h"
#include "engine/VertexSubmit.h"
#include "graphics/SimpleRender.h"
#include "support/GLTestContext.h"

namespace {

void quadAt(SimpleRender* r, int i) {
    const float x = static_cast<float>((i * 37) % 1280), y = static_cast<float>((i * 53) % 720);
    r->Draw({x, y + 32, 0}, {x + 32, y + 32, 0}, {x + 32, y, 0}, {x, y, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1},
            eng::Color4B(255, 255, 255, static_cast<uint8_t>(128 + i % 128)));
}

void BM_QuadQueue(benchmark::State& state) {
    SimpleRender* r = SimpleRender::GetInstance();
    for (auto _ : state) {
        for (int i = 0; i < SimpleRender::kMaxQuads; ++i) quadAt(r, i);
        benchmark::DoNotOptimize(r->GetQuadCount());
        // No material: the flush only empties the queue.
        r->DrawAll();
    }
    state.SetItemsProcessed(state.iterations() * SimpleRender::kMaxQuads);
    SimpleRender::Release();
}

void drawQuads(benchmark::State& state, bool finish) {
    testsupport::GLTestContext gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    std::vector<unsigned char> px(64 * 64 * 4, 200);
    eng::Texture2D* tex[2];
    for (auto*& t : tex) {
        t = new eng::Texture2D();
        t->initWithData(px.data(), px.size(), eng::Texture2D::PixelFormat::RGBA8888, 64, 64);
    }
    eng::GLProgram* program =
        eng::ShaderCache::getInstance()->programForKey(eng::kShader_PositionTextureColor);
    SimpleRender* r = SimpleRender::GetInstance();
    const int count = static_cast<int>(state.range(0));
    const int run = static_cast<int>(state.range(1));
    const eng::Color4F none(0, 0, 0, 0);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        for (int i = 0; i < count; ++i) {
            r->SetMaterial(tex[(i / run) % 2], nullptr, none, 0.f, program);
            quadAt(r, i);
        }
        r->DrawAll();
        eng::VertexSubmit::flush();
        if (finish) glFinish();
    }
    state.SetItemsProcessed(state.iterations() * count);
    SimpleRender::Release();
    for (auto* t : tex) t->release();
}

void BM_QuadFrameSubmit(benchmark::State& state) {
    drawQuads(state, false);
}
void BM_QuadFrameFinish(benchmark::State& state) {
    drawQuads(state, true);
}

}  // namespace

BENCHMARK(BM_QuadQueue);
// {quads a frame, quads between material changes}
BENCHMARK(BM_QuadFrameSubmit)
    ->Args({2000, 2000})
    ->Args({2000, 20})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuadFrameFinish)->Args({2000, 2000})->Args({2000, 20})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
