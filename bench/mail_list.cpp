// The mail window on the sample content with a box of 200 mails, half of them unread:
//   list200: the list answer taken in (store rebuilt, window opened, sorted, 50 rows laid out);
//   redraw:  the list drawn again from the store (after a read or a deletion).
// "allocs" counts heap allocations per round.

#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "SampleUi.h"
#include "UI/UI/WaitingUI.h"
#include "gameui/Mail/Mail.h"
#include "gameui/Mail/MailUI.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

namespace {

pk::RequestMailListAck sampleBox() {
    pk::RequestMailListAck ack;
    for (int i = 0; i < 200; ++i) {
        pk::MailInfo m;
        m.mailId = 100000 + (i * 7919) % 200;
        m.mailType = i % 9 == 0 ? 1 : 0;
        m.readState = i % 2;
        m.senderId = 5000 + i;
        m.senderName = "Sender" + std::to_string(i % 23);
        m.title = "About the market " + std::to_string(i);
        m.content =
            "A longer body of text that a player writes to another player, number " + std::to_string(i);
        m.hasItems = static_cast<int8_t>(i % 3 == 0);
        m.gold = i % 5 == 0 ? 100 : 0;
        m.expireTime = 1700000000 + i * 3600;
        m.receiveTime = 1690000000 + i * 60;
        ack.mails.push_back(m);
    }
    return ack;
}

struct MailBench : benchsupport::PanelBench {
    pk::RequestMailListAck box = sampleBox();

    bool start(benchmark::State& state, testsupport::GLTestContext& gl) {
        if (!useContent(state, gl, CONTENT_ASSETS, true)) return false;
        makeHero(30);
        makeLayer();
        return CMailUI::instance()->getLovePage() != nullptr;
    }
    ~MailBench() {
        CMAILMgr::Uninitialize();
        // The mail request opened the waiting overlay on a root the layer frees.
        CWaitingUI::unInit();
    }
};

void list200(benchmark::State& state) {
    testsupport::GLTestContext gl(1280, 720);
    MailBench bench;
    if (!bench.start(state, gl)) return;
    long rounds = 0, allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        pk::OnRequestMailListAck(&bench.box);
        allocs += g_allocs.load() - before;
        ++rounds;
    }
    state.counters["allocs"] = rounds ? static_cast<double>(allocs) / rounds : 0.0;
    state.counters["rows"] = 50;
}

void redraw(benchmark::State& state) {
    testsupport::GLTestContext gl(1280, 720);
    MailBench bench;
    if (!bench.start(state, gl)) return;
    pk::OnRequestMailListAck(&bench.box);
    long rounds = 0, allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        CMailUI::instance()->UpdateMailList();
        allocs += g_allocs.load() - before;
        ++rounds;
    }
    state.counters["allocs"] = rounds ? static_cast<double>(allocs) / rounds : 0.0;
}

}  // namespace

BENCHMARK(list200)->Unit(benchmark::kMicrosecond);
BENCHMARK(redraw)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
