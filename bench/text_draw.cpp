// Cost of texts per frame: a panel of rich-text widgets parsed once, then each frame every
// widget hands its text to the text renderer and the layer is drawn: after the first two
// frames ("warm_up_renders" texts drawn into the text atlas) each text is one quad of it, and
// "atlas_renders" per frame stays 0. "submit" times the CPU side only; "finish" waits for Mesa
// to rasterise as well; "changing" gives every text a new content each frame, so that all of
// them draw their glyphs (the cost of texts that change or move). "parse" times one parse of
// a coloured two-line text, the cost a panel pays when it changes a text; "chat parse" one
// parse of a chat line with a name, an item and a position link in a 400-wide list row.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "DrawCounters.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIText.h"
#include "UI/UI/UITextEx.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Ref.h"
#include "engine/VertexSubmit.h"
#include "graphics/BitmapFont.h"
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

void drawTexts(benchmark::State& state, bool finish, bool changing = false) {
    TextWorld world;
    if (!world.ready) {
        state.SkipWithError("no GL context or font");
        return;
    }
    UI* root = UI::node();
    root->retain();
    root->setLevel(0);
    const int count = static_cast<int>(state.range(0));
    std::vector<UIText*> texts;
    for (int i = 0; i < count; ++i) {
        UIText* t =
            UIText::initUITextWithString(kText, 18.f, eng::Size(300, 50), 17, "Font/ms_font.fnt", true);
        t->setPosition(static_cast<float>((i * 97) % 1000), static_cast<float>((i * 53) % 680));
        root->addChild(t);
        texts.push_back(t);
    }
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    BitmapFont* font = BitmapFont::GetInstance();
    // A panel's first frames: the texts draw their glyphs, then go into the text atlas once.
    // The frames timed are the ones that follow, while the texts stay as they are.
    const unsigned rendersBeforeWarmUp = font->GetCachedTextRenders();
    for (int warm = 0; warm < 2; ++warm) {
        for (UIText* t : texts) t->draw();
        font->DrawAll(0);
        eng::VertexSubmit::flush();
    }
    state.counters["warm_up_renders"] =
        static_cast<double>(font->GetCachedTextRenders() - rendersBeforeWarmUp);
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
BENCHMARK(BM_TextChanging)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextParse)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
