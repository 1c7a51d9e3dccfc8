// Cost of texts per frame: a panel of rich-text widgets parsed once, then each frame every
// widget hands its text to the text renderer and the layer is drawn: after the first two
// frames ("warm_up_renders" texts drawn into the text atlas) each text is one quad of it, and
// "atlas_renders" per frame stays 0. "submit" times the CPU side only; "finish" waits for Mesa
// to rasterise as well; "changing" gives every text a new content each frame, so that all of
// them draw their glyphs (the cost of texts that change or move). "parse" times one parse of
// a coloured two-line text, the cost a panel pays when it changes a text; "chat parse" one
// parse of a chat line with a name, an item and a position link in a 400-wide list row.
// Mesa rasterises on two threads of its own (RendererThreads.h), out of the main thread's time.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "Brief.h"
#include "DrawCounters.h"
#include "RendererThreads.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIText.h"
#include "UI/UI/UITextEx.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "engine/VertexSubmit.h"
#include "graphics/BitmapFont.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"
#include "support/FontWriter.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kText = "<C=255,200,0>Reward</C> for the <O=4>daily</O> task: 20 gold";

struct TextWorld {
    testsupport::GLTestContext gl{1280, 720};
    testsupport::TempDir dir;
    bool ready = false;

    TextWorld() {
        if (!gl.ok()) return;
        eng::GLView* view = eng::GLView::sharedOpenGLView();
        view->setFrameSize(1280, 720);
        view->setDesignResolutionSize(1280, 720, eng::ResolutionPolicy::SHOW_ALL);
        view->setOpenGLReady(true);
        eng::Director::getInstance()->setOpenGLView(view);
        eng::Director::getInstance()->setProjection(eng::kProjection3D);
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
        std::string chars;
        for (char c = 0x20; c < 0x7F; ++c) chars += c;
        testsupport::FontSpec spec = testsupport::gridFont(chars, 8, 12, 10, 20);
        spec.atlasFile = "ms_font.png";
        if (!testsupport::writeFont(dir.file("Font/ms_font.fnt"), spec)) return;
        eng::BMFontGlobal::setGlobalFontName("Font/ms_font.fnt");
        eng::BMFontGlobal::setUnknownCharString("*");
        ready = BitmapFont::GetInstance()->Load("Font/ms_font.fnt") == 1;
    }
    ~TextWorld() {
        BitmapFont::Release();
        eng::FNTConfigRemoveCache();
        eng::BMFontGlobal::setGlobalFontName("");
        eng::GLView::sharedOpenGLView()->setOpenGLReady(false);
    }
};

// `count` text widgets under the root, spread over the window.
std::vector<UIText*> makeTexts(UI* root, int count) {
    std::vector<UIText*> texts;
    for (int i = 0; i < count; ++i) {
        UIText* t =
            UIText::initUITextWithString(kText, 18.f, eng::Size(300, 50), 17, "Font/ms_font.fnt", true);
        t->setPosition(static_cast<float>((i * 97) % 1000), static_cast<float>((i * 53) % 680));
        root->addChild(t);
        texts.push_back(t);
    }
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    return texts;
}

// A panel's first frames: the texts draw their glyphs, then go into the text atlas once. The
// frames timed are the ones that follow, while the texts stay as they are. The pictures drawn.
double warmUp(const std::vector<UIText*>& texts) {
    BitmapFont* font = BitmapFont::GetInstance();
    const unsigned before = font->GetCachedTextRenders();
    for (int warm = 0; warm < 2; ++warm) {
        for (UIText* t : texts) t->draw();
        font->DrawAll(0);
        eng::VertexSubmit::flush();
    }
    return static_cast<double>(font->GetCachedTextRenders() - before);
}

void drawTexts(benchmark::State& state, bool finish, bool changing = false) {
    TextWorld world;
    if (!world.ready) {
        state.SkipWithError("no GL context or font");
        return;
    }
    UI* root = UI::node();
    root->retain();
    root->setLevel(0);
    const std::vector<UIText*> texts = makeTexts(root, static_cast<int>(state.range(0)));
    const int count = static_cast<int>(texts.size());
    BitmapFont* font = BitmapFont::GetInstance();
    state.counters["warm_up_renders"] = warmUp(texts);
    const benchdraws::Start drawsBefore;
    const unsigned rendersBefore = font->GetCachedTextRenders();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        for (UIText* t : texts) {
            if (changing) {
                state.PauseTiming();
                t->parseText(kText);
                state.ResumeTiming();
            }
            t->draw();
        }
        font->DrawAll(0);
        eng::VertexSubmit::flush();
        if (finish) glFinish();
    }
    state.SetItemsProcessed(state.iterations() * count);
    benchdraws::report(state, drawsBefore);
    state.counters["atlas_renders"] =
        benchmark::Counter(static_cast<double>(font->GetCachedTextRenders() - rendersBefore),
                           benchmark::Counter::kAvgIterations);
    root->release();
}

void BM_TextChanging(benchmark::State& state) {
    drawTexts(state, false, true);
}
void BM_TextSubmit(benchmark::State& state) {
    drawTexts(state, false);
}
void BM_TextFinish(benchmark::State& state) {
    drawTexts(state, true);
}

// The bound itself, on even terms: each iteration draws a frame of the texts and then a frame
// of as many UI widgets, each widget the size of one text's picture (the same pixels to fill) at
// the text's place, both from the same tree walk (the root's visit), and "text/widget" is the
// ratio of their main-thread CPU times (at most 3). The time shown is the texts' CPU time per
// frame. "picture_px" is a
// picture's mean area. 400 frames each (the widgets' half is not in the iteration time, so a
// count keeps the run short). The machine is shared: run with repetitions and read the median,
//   build/bench/bench_text_draw --benchmark_filter=PerWidget --benchmark_repetitions=9
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void textPerWidget(benchmark::State& state, bool finish) {
    TextWorld world;
    if (!world.ready) {
        state.SkipWithError("no GL context or font");
        return;
    }
    UIBatchRenderer* batch = UIBatchRenderer::instance();
    batch->initilize();
    UI* texts = UI::node();
    texts->retain();
    texts->setLevel(0);
    const std::vector<UIText*> list = makeTexts(texts, static_cast<int>(state.range(0)));
    const int count = static_cast<int>(list.size());
    warmUp(list);
    BitmapFont* font = BitmapFont::GetInstance();
    // The pictures' boxes, from the quads a frame queues.
    for (UIText* t : list) t->draw();
    const int queued = font->GetLayerQuadCount(0);
    std::vector<eng::Size> boxes;
    int maxW = 1, maxH = 1;
    double area = 0;
    for (int i = 0; i < queued; ++i) {
        const eng::V3F_C4B_T2F_Quad& q = font->GetLayerQuads(0)[i];
        const eng::Size box(q.br.vertices.x - q.bl.vertices.x, q.tl.vertices.y - q.bl.vertices.y);
        boxes.push_back(box);
        maxW = std::max(maxW, static_cast<int>(box.width));
        maxH = std::max(maxH, static_cast<int>(box.height));
        area += static_cast<double>(box.width * box.height);
    }
    font->DrawAll(0);
    eng::VertexSubmit::flush();
    if (queued != count) {
        state.SkipWithError("a text is not one picture of the atlas");
        texts->release();
        batch->unintilize();
        return;
    }
    int side = 64;
    while (side < maxW || side < maxH) side *= 2;
    std::vector<unsigned char> px(static_cast<size_t>(side) * side * 4, 200);
    auto* texture = new eng::Texture2D();
    texture->initWithData(px.data(), px.size(), eng::Texture2D::PixelFormat::RGBA8888, side, side);
    std::vector<RenderBatchData> frames(static_cast<size_t>(count));
    UI* widgets = UI::node();
    widgets->retain();
    for (int i = 0; i < count; ++i) {
        RenderBatchData& f = frames[static_cast<size_t>(i)];
        f.mName = "frame";
        f.shareTexture(texture);
        f.mWidth = f.mFullWidth = static_cast<int16_t>(boxes[static_cast<size_t>(i)].width);
        f.mHeight = f.mFullHeight = static_cast<int16_t>(boxes[static_cast<size_t>(i)].height);
        UI* w = UI::node();
        w->setSize(f.mWidth, f.mHeight);
        w->setPosition(list[static_cast<size_t>(i)]->getPosition());
        w->setRenderBatch(&f);
        widgets->addChild(w);
    }
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    // The main thread's CPU time, as a frame's budget counts it (Mesa's rasteriser threads are
    // not in it); "wall" ratios the elapsed times, waits for the rasteriser included.
    using Clock = std::chrono::steady_clock;
    double textCpu = 0, widgetCpu = 0, textWall = 0, widgetWall = 0;
    for (auto _ : state) {
        const double ca = threadSeconds();
        const Clock::time_point a = Clock::now();
        glClear(GL_COLOR_BUFFER_BIT);
        texts->visit();
        font->DrawAll(0);
        eng::VertexSubmit::flush();
        if (finish) glFinish();
        const double cb = threadSeconds();
        const Clock::time_point b = Clock::now();
        glClear(GL_COLOR_BUFFER_BIT);
        widgets->visit();
        batch->flush();
        eng::VertexSubmit::flush();
        if (finish) glFinish();
        const double cc = threadSeconds();
        const Clock::time_point c = Clock::now();
        textCpu += cb - ca;
        widgetCpu += cc - cb;
        textWall += std::chrono::duration<double>(b - a).count();
        widgetWall += std::chrono::duration<double>(c - b).count();
        state.SetIterationTime(cb - ca);
    }
    const double drawn = static_cast<double>(state.iterations()) * count;
    state.counters["text_us"] = drawn > 0 ? textCpu * 1e6 / drawn : 0;
    state.counters["widget_us"] = drawn > 0 ? widgetCpu * 1e6 / drawn : 0;
    state.counters["text/widget"] = widgetCpu > 0 ? textCpu / widgetCpu : 0;
    state.counters["wall"] = widgetWall > 0 ? textWall / widgetWall : 0;
    state.counters["picture_px"] = area / count;
    texts->release();
    widgets->release();
    for (RenderBatchData& f : frames) f.releaseTexture();
    texture->release();
    batch->setTexture(nullptr);
    batch->unintilize();
}

void BM_TextPerWidgetSubmit(benchmark::State& state) {
    textPerWidget(state, false);
}
void BM_TextPerWidgetFinish(benchmark::State& state) {
    textPerWidget(state, true);
}

void BM_TextParse(benchmark::State& state) {
    TextWorld world;
    if (!world.ready) {
        state.SkipWithError("no GL context or font");
        return;
    }
    UIText* t = UIText::initUITextWithString("", 18.f, eng::Size(300, 50), 17, "Font/ms_font.fnt", true);
    t->retain();
    for (auto _ : state) benchmark::DoNotOptimize(t->parseText(kText));
    t->release();
}

constexpr const char* kChatLine =
    "[<N=1234567=89>Ayla</N>] : <C=255,128,0><I=1001>[Sword of Dawn]</I></C>X2, meet me at "
    "<O=4><D=3,10,20>[Port]</D></O> before the boss spawns";

void BM_ChatLineParse(benchmark::State& state) {
    TextWorld world;
    if (!world.ready) {
        state.SkipWithError("no GL context or font");
        return;
    }
    UITextEx* t = UITextEx::initUITextWithString("", 20.f, eng::Size(400, 0), 17, 0, 5);
    t->retain();
    for (auto _ : state) {
        t->setSize(400, 0);
        benchmark::DoNotOptimize(t->parseText(kChatLine));
    }
    t->release();
}

}  // namespace

BENCHMARK(BM_ChatLineParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextSubmit)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFinish)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextPerWidgetSubmit)
    ->Arg(50)
    ->Arg(200)
    ->UseManualTime()
    ->Iterations(benchsupport::rounds(400))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextPerWidgetFinish)
    ->Arg(50)
    ->Arg(200)
    ->UseManualTime()
    ->Iterations(benchsupport::rounds(400))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextChanging)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextParse)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
