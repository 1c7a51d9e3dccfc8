// The contacts window open on the friends page, on the sample content, with 5, 1,000 and
// 32,767 friends (the largest count a list message holds), half of them on line:
//   frame:  one frame with the window open and still (the UI manager's step, the open-close
//           step and the layer drawn); it should not grow with the list;
//   scroll: the same frame while the list glides 10 px a frame, so rows come into view and
//           leave it.
// "rows" counts the row widgets in the tree, "allocs" the heap allocations per frame and
// "open_ms" the opening (the rows made) once. A run fails when the tree holds more rows than
// the view can show or when a frame takes 50 ms of CPU or more (the bound of a list window at
// its largest count).

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "SampleUi.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITree.h"
#include "game/Friend/Friend.h"
#include "gameui/Friend/FriendUI.h"
#include "protocol/friend.h"
#include "support/GLTestContext.h"

namespace {

constexpr float kDt = 0.025f;

double cpuNowMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

pk::GS2U_LoadFriend friendsOf(int count) {
    pk::GS2U_LoadFriend msg;
    msg.entries.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        pk::FriendInfo r;
        r.listType = 1;
        r.playerId = 1000 + i;
        r.name = "Friend" + std::to_string(i);
        r.job = static_cast<int8_t>(i % 4);
        r.sex = static_cast<int8_t>(i % 2);
        r.level = static_cast<int16_t>(10 + i % 80);
        r.vipLevel = static_cast<int8_t>(i % 10);
        r.friendValue = i % 50;
        r.online = static_cast<int8_t>(i % 2);
        msg.entries.push_back(std::move(r));
    }
    return msg;
}

struct FriendBench : benchsupport::PanelBench {
    bool start(benchmark::State& state, testsupport::GLTestContext& gl, int count) {
        if (!useContent(state, gl, CONTENT_ASSETS, true)) return false;
        makeHero(30);
        makeLayer();
        CFriend::Instance()->unInit();
        pk::GS2U_LoadFriend msg = friendsOf(count);
        pk::OnGS2U_LoadFriend(&msg);
        const auto begun = std::chrono::steady_clock::now();
        CFriendUI::instance()->load();
        openMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
        if (!CFriendUI::instance()->getTree()) {
            state.SkipWithError("the friend window did not load");
            return false;
        }
        // The opening animation runs out first.
        for (int i = 0; i < 40; ++i) frame();
        return true;
    }
    void frame() {
        UIManager::Instance()->update(kDt);
        CMainUIOpenCloseHandle::instance()->Update(kDt);
        layer->draw();
    }
    ~FriendBench() {
        CFriendUI::instance()->Uninitialize();
        CFriend::Instance()->unInit();
    }
    double openMs = 0.0;
};

void run(benchmark::State& state, bool scrolling) {
    testsupport::GLTestContext gl(1280, 720);
    FriendBench bench;
    const int count = static_cast<int>(state.range(0));
    if (!bench.start(state, gl, count)) return;
    auto* scroll = dynamic_cast<UIScrollView*>(CFriendUI::instance()->getMainPanel()->findUI("FriendList"));
    float offset = 0.f;
    long frames = 0, allocs = 0;
    double cpuMs = 0.0;
    for (auto _ : state) {
        if (scrolling && scroll) {
            offset += 10.f;
            if (offset > scroll->getScrollMax().y) offset = 0.f;
            scroll->setInitPos(eng::Point(0.f, offset));
        }
        const long before = g_allocs.load();
        const double begun = cpuNowMs();
        bench.frame();
        cpuMs += cpuNowMs() - begun;
        allocs += g_allocs.load() - before;
        ++frames;
    }
    const size_t rows = CFriendUI::instance()->getTree()->getAllItemList().size();
    if (rows > CFriendUI::instance()->rowsInView())
        state.SkipWithError(("the tree holds " + std::to_string(rows) + " rows, the view shows " +
                             std::to_string(CFriendUI::instance()->rowsInView()))
                                .c_str());
    else if (frames && cpuMs / static_cast<double>(frames) >= 50.0)
        state.SkipWithError(
            ("a frame took " + std::to_string(cpuMs / static_cast<double>(frames)) + " ms of CPU (bound 50)")
                .c_str());
    state.counters["allocs"] = frames ? static_cast<double>(allocs) / frames : 0.0;
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["open_ms"] = bench.openMs;
}

void frame(benchmark::State& state) {
    run(state, false);
}
void scroll(benchmark::State& state) {
    run(state, true);
}

}  // namespace

BENCHMARK(frame)->Arg(5)->Arg(1000)->Arg(32767)->Unit(benchmark::kMicrosecond);
BENCHMARK(scroll)->Arg(5)->Arg(1000)->Arg(32767)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
