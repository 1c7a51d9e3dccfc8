// Cost of drawing a frame of sprites the way the engine does it: each sprite a node visited by
// the scene, one indexed draw from client memory per sprite. "submit" times the CPU side
// only; "finish" waits for Mesa to rasterise as well (software here, so an upper bound).

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/ShaderCache.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/VertexSubmit.h"
#include "support/GLTestContext.h"

namespace {

void drawSprites(benchmark::State& state, bool finish) {
    testsupport::GLTestContext gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    std::vector<unsigned char> px(64 * 64 * 4, 200);
    auto* tex = new eng::Texture2D();
    tex->initWithData(px.data(), px.size(), eng::Texture2D::PixelFormat::RGBA8888, 64, 64);
    eng::Scene* scene = eng::Scene::create();
    scene->retain();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        eng::Sprite* s = eng::Sprite::createWithTexture(tex, eng::Rect(0, 0, 32, 32));
        s->setPosition(static_cast<float>((i * 37) % 1280), static_cast<float>((i * 53) % 720));
        s->setRotation(static_cast<float>(i % 360));
        s->setOpacity(static_cast<uint8_t>(128 + i % 128));
        scene->addChild(s);
    }
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        scene->visit();
        eng::VertexSubmit::flush();
        if (finish) glFinish();
    }
    state.SetItemsProcessed(state.iterations() * count);
    scene->release();
    tex->release();
}

void BM_SpriteFrameSubmit(benchmark::State& state) {
    drawSprites(state, false);
}
void BM_SpriteFrameFinish(benchmark::State& state) {
    drawSprites(state, true);
}

}  // namespace

BENCHMARK(BM_SpriteFrameSubmit)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpriteFrameFinish)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
