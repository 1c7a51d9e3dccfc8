// Cost of a frame of widget quads through the UI batcher: "append" times DrawImage alone (the
// CPU transform and colour premultiply; the flush is not timed), "frame" visits a tree of widgets showing
// pack frames and flushes (one draw per run of one texture, a texture change every `run` widgets), "finish"
// waits for Mesa too.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/UI.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "engine/VertexSubmit.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"
#include "graphics/UIBatchRenderer/UIDrawImage.h"
#include "support/GLTestContext.h"

namespace {

// Two textures with the same pixels but separate objects, so switching from one frame to the other
// makes the batcher change texture while the picture stays alike. It is built while a GL context
// exists and, declared after that context, is destroyed before it.
struct Atlas {
    eng::Texture2D* texture[2] = {nullptr, nullptr};
    RenderBatchData frame[2];
    Atlas() {
        std::vector<unsigned char> px(256 * 256 * 4, 200);
        for (int i = 0; i < 2; ++i) {
            texture[i] = new eng::Texture2D();
            texture[i]->initWithData(px.data(), px.size(), eng::Texture2D::PixelFormat::RGBA8888, 256, 256);
            frame[i].mName = "frame";
            frame[i].shareTexture(texture[i]);
            // The 48x40 cell at (16, 32) ends at (64, 72), well inside the 256x256 texture.
            frame[i].mX = 16, frame[i].mY = 32;
            frame[i].mWidth = frame[i].mFullWidth = 48;
            frame[i].mHeight = frame[i].mFullHeight = 40;
        }
    }
    // The frames give up their share of the textures first, then the reference taken by new in the
    // constructor goes.
    ~Atlas() {
        for (auto& f : frame) f.releaseTexture();
        for (auto* t : texture) t->release();
    }
};

void BM_UIQuadAppend(benchmark::State& state) {
    testsupport::GLTestContext gl(64, 64);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    UIBatchRenderer* batch = UIBatchRenderer::instance();
    batch->initilize();
    Atlas atlas;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The steps 37 and 53 wrap at the window's edges and scatter the quads: i = 35 gives x =
        // 1295 % 1280 = 15. They share one frame, so no texture change falls inside the timed
        // part.
        for (int i = 0; i < count; ++i)
            DrawImage(&atlas.frame[0], (i * 37) % 1280, (i * 53) % 720, 48, 40,
                      eng::Color4B(255, 255, 255, 200), 0.f);
        benchmark::DoNotOptimize(batch->getQuadCount());
        // Flushing with the clock stopped keeps GL work out of the figure, and the next iteration
        // does not add to this one's quads.
        state.PauseTiming();
        batch->flush();
        state.ResumeTiming();
    }
    batch->setTexture(nullptr);
    state.SetItemsProcessed(state.iterations() * count);
    batch->unintilize();
}

void widgetFrame(benchmark::State& state, bool finish) {
    testsupport::GLTestContext gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    UIBatchRenderer* batch = UIBatchRenderer::instance();
    // The inner block ends the atlas before unintilize() runs.
    batch->initilize();
    {
        Atlas atlas;
        const int count = static_cast<int>(state.range(0));
        const int run = static_cast<int>(state.range(1));
        UI* root = UI::node();
        root->retain();
        for (int i = 0; i < count; ++i) {
            UI* w = UI::node();
            w->setSize(48, 40);
            w->setPosition((i * 37) % 1280, (i * 53) % 720);
            // Integer division groups neighbours: with run = 50, widgets 0-49 take frame 0, 50-99
            // frame 1, then frame 0 again, so 500 widgets make 10 runs. A run of 5 makes 100, a
            // run of 500 just one.
            w->setRenderBatch(&atlas.frame[(i / run) % 2]);
            root->addChild(w);
        }
        for (auto _ : state) {
            glClear(GL_COLOR_BUFFER_BIT);
            root->visit();
            // The batcher goes first, so that whatever it hands to VertexSubmit is sent within the
            // same frame.
            batch->flush();
            eng::VertexSubmit::flush();
            if (finish) glFinish();
        }
        state.SetItemsProcessed(state.iterations() * count);
        root->release();
        // The batcher lets go of the last texture it drew with before the atlas releases it at the
        // end of this block.
        batch->setTexture(nullptr);
    }
    batch->unintilize();
}

void BM_UIWidgetFrameSubmit(benchmark::State& state) {
    widgetFrame(state, false);
}
void BM_UIWidgetFrameFinish(benchmark::State& state) {
    widgetFrame(state, true);
}

}  // namespace

BENCHMARK(BM_UIQuadAppend)->Arg(500);
// {widgets a frame, widgets between texture changes}
BENCHMARK(BM_UIWidgetFrameSubmit)->Args({500, 500})->Args({500, 50})->Args({500, 5});
BENCHMARK(BM_UIWidgetFrameFinish)->Args({500, 500})->Args({500, 50});
BENCHMARK_MAIN();
