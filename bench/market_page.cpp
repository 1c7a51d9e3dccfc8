// A market result page as the server answers a search: the reply frame of a full page (12
// orders) decoded and laid out in the result list of the market window on the sample content (rows filled,
// names, times, prices and icons set, the tree laid out); the rows of the page before are
// filled again, as on every page turn. Target: under 2 ms.
// "allocs" counts heap allocations per round.

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "SampleUi.h"
#include "UI/UI/WaitingUI.h"
#include "common/ItemCfg.h"
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "protocol/Codec.h"
#include "protocol/player.h"
#include "support/GLTestContext.h"

namespace {

// A full page, as the server sends it.
constexpr int kPageOrders = 12;

// The reply frame's body with one page of orders of the sample items.
std::vector<char> replyBody() {
    pk::ConSales_FindItems_Result m;
    m.result = 0;
    m.totalCount = 1000;
    m.page = 3;
    std::vector<int> ids;
    for (const auto& [id, row] : ItemCfg::instance()->getItemCfgMap()) {
        (void)row;
        ids.push_back(id);
        if (ids.size() == 40) break;
    }
    for (int i = 0; i < kPageOrders; ++i) {
        pk::ConSalesItem o{};
        o.orderId = 9000000 + i;
        o.price = 100 + i * 37;
        o.startTime = 1700000000 - i * 600;
        o.durationKind = i % 3;
        o.sellerName = "Seller" + std::to_string(i % 17);
        o.itemDataId = ids.empty() ? 0 : ids[static_cast<size_t>(i) % ids.size()];
        o.count = 1 + i % 20;
        o.itemType = 3;
        o.quality = i % 5;
        o.level = 10 + i % 50;
        o.currency = static_cast<int8_t>(i % 2);
        m.orders.push_back(o);
    }
    std::vector<char> buf(64 * 1024);
    pk::Writer w(buf.data(), buf.data() + buf.size());
    pk::write(w, m);
    buf.resize(static_cast<size_t>(w.written()));
    return buf;
}

void resultPage(benchmark::State& state) {
    testsupport::GLTestContext gl(1280, 720);
    benchsupport::PanelBench bench;
    if (!bench.useContent(state, gl, CONTENT_ASSETS, true)) return;
    bench.makeHero(30);
    bench.makeLayer();
    CConSalesBank* market = CConSalesBank::instance();
    if (!market->GetMainUI()) {
        state.SkipWithError("the market window did not load");
        return;
    }
    const std::vector<char> body = replyBody();
    long rounds = 0, allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        pk::ConSales_FindItems_Result m;
        pk::Reader r(body.data(), static_cast<int>(body.size()));
        if (!pk::read(r, m)) {
            state.SkipWithError("the reply did not decode");
            break;
        }
        pk::OnConSales_FindItems_Result(&m);
        allocs += g_allocs.load() - before;
        ++rounds;
    }
    state.counters["allocs"] = rounds ? static_cast<double>(allocs) / rounds : 0.0;
    const size_t rows = market->foundOrders().size();
    state.counters["rows"] = static_cast<double>(rows);
    // A page that laid out no rows measured nothing.
    if (rounds > 0 && rows != static_cast<size_t>(kPageOrders))
        state.SkipWithError("the result page did not lay out every order");
    market->unInit();
    CWaitingUI::unInit();
}

}  // namespace

BENCHMARK(resultPage)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
