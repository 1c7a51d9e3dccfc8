// The chat's full panel on the sample content: 200 received lines with name and item links,
// positions and emoticons (the list keeps its newest 100), then
//   receive200: the 200 lines taken in and laid out, from an empty list;
//   relayout:   the full panel laid out again (a page or presentation change);
//   scroll:     one frame of dragging the full list: its offset moved and the UI layer drawn.
// "allocs" counts heap allocations per round.

#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "Brief.h"
#include "SampleUi.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITextEx.h"
#include "game/Chat/Chat.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

namespace {

ChatText sampleLine(int i) {
    static const int channels[] = {ChatChannel_World, ChatChannel_Team, ChatChannel_Guild,
                                   ChatChannel_System};
    ChatText l;
    l.channel = channels[i % 4];
    l.senderId = 1000 + i % 17;
    l.senderGuildId = i % 3;
    l.senderName = "Player" + std::to_string(i % 17);
    l.badge = i % 5;
    l.text = "look at <I=" + std::to_string(3000 + i) + "><C=255,128,0>[Sword of Dawn]</C></I> @00" +
             std::to_string(1 + i % 9) + " near <D=1,20,30>[Town 20,30]</D> line " + std::to_string(i);
    return l;
}

// The emoticons stand in as empty 32 x 32 widgets.
void useEmoticonStandIn() {
    UITextExHooks hooks = UITextEx::hooks();
    hooks.makeEmoticon = [](int) {
        UI* w = UI::node();
        w->setSize(32, 32);
        return w;
    };
    UITextEx::setHooks(hooks);
}

struct ChatBench : benchsupport::PanelBench {
    bool start(benchmark::State& state, testsupport::GLTestContext& gl) {
        if (!useContent(state, gl, CONTENT_ASSETS, true)) return false;
        makeHero(30);
        makeLayer();
        useEmoticonStandIn();
        CChat::instance()->init();
        CChat::instance()->switchChatUI(ChatUIType_Large);
        CChat::instance()->switchChannelPage(ChatChannel_All);
        return CChat::instance()->getLargeUI() != nullptr;
    }
    static void fill() {
        for (int i = 0; i < 200; ++i) {
            ChatText l = sampleLine(i);
            CChat::instance()->AddChat(l);
        }
    }
    ~ChatBench() {
        CChat::instance()->unInit();
        UITextEx::setHooks(UITextExHooks{});
    }
};

UIScrollView* largeList() {
    UI* panel = CChat::instance()->getLargeUI();
    return panel ? dynamic_cast<UIScrollView*>(panel->findUI("scroll")) : nullptr;
}

void receive200(benchmark::State& state) {
    testsupport::GLTestContext gl(1280, 720);
    ChatBench bench;
    if (!bench.start(state, gl)) return;
    long rounds = 0, allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        ChatBench::fill();
        allocs += g_allocs.load() - before;
        ++rounds;
        state.PauseTiming();
        // An empty list again: the lines' widgets leave with the views' children.
        CChat* chat = CChat::instance();
        chat->unInit();
        UIManager::Instance()->clear();
        CMainUIOpenCloseHandle::instance()->UnInit();
        chat->init();
        chat->switchChatUI(ChatUIType_Large);
        chat->switchChannelPage(ChatChannel_All);
        state.ResumeTiming();
    }
    state.counters["allocs"] = rounds ? static_cast<double>(allocs) / rounds : 0.0;
}

void relayout(benchmark::State& state) {
    testsupport::GLTestContext gl(1280, 720);
    ChatBench bench;
    if (!bench.start(state, gl)) return;
    ChatBench::fill();
    long rounds = 0, allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        CChat::instance()->UpdateLargeChatUI();
        allocs += g_allocs.load() - before;
        ++rounds;
    }
    state.counters["allocs"] = rounds ? static_cast<double>(allocs) / rounds : 0.0;
}

void scroll(benchmark::State& state) {
    testsupport::GLTestContext gl(1280, 720);
    ChatBench bench;
    if (!bench.start(state, gl)) return;
    ChatBench::fill();
    UIScrollView* list = largeList();
    if (!list) {
        state.SkipWithError("the full panel has no list");
        return;
    }
    const float top = list->getScrollMax().y;
    long frames = 0, allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        list->setInitPos(eng::Point(0.f, top - static_cast<float>(frames % 200) * 5.f));
        bench.layer->draw();
        allocs += g_allocs.load() - before;
        ++frames;
    }
    state.counters["allocs"] = frames ? static_cast<double>(allocs) / frames : 0.0;
}

}  // namespace

BENCHMARK(receive200)->Unit(benchmark::kMicrosecond)->Iterations(benchsupport::rounds(30));
BENCHMARK(relayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(scroll)->Unit(benchmark::kMicrosecond)->Iterations(benchsupport::rounds(500));
BENCHMARK_MAIN();
