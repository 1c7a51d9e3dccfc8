// The daily window built from a table of 80 activities: the page filter with its group choice
// and star order, 80 list entries filled and placed in the grid, the first row selected with
// its detail pane, on the sample content's layouts. Target: under 3 ms per build. "allocs"
// counts heap allocations per build.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "AllocCounter.h"
#include "SampleUi.h"
#include "common/DailyCfg.h"
#include "common/Session/Session.h"
#include "gameui/DailyUI/DailyUI.h"
#include "support/GLTestContext.h"

namespace {

std::map<int, DailyData> activities() {
    std::map<int, DailyData> rows;
    const char* windows[] = {"00:00--24:00", "10:00--11:00", "12:00--14:00", "19:00--22:00"};
    for (int id = 1; id <= 80; ++id) {
        DailyData d;
        d.id = id;
        d.type = 1;
        d.level = 1 + (id * 7) % 60;
        d.name = "Activity " + std::to_string(id);
        d.icon = "DailyEscort.png";
        d.image = "Icon/UIIcon/daily_escort.wen";
        d.time1 = windows[id % 4];
        d.time2 = id % 3 ? "0" : "20:00--21:00";
        d.time3 = "0";
        d.partytime1 = "0";
        d.partytime2 = "0";
        d.maxtimes = id % 5;
        d.phyPower = id % 4;
        d.dstType = 1;
        d.expstar = id % 6;
        d.zorstar = (id * 3) % 6;
        d.moneystar = (id * 5) % 6;
        d.filtrate = id % 8 == 0 ? id % 3 + 1 : 0;
        rows[id] = d;
    }
    return rows;
}

void dailyWindow(benchmark::State& state) {
    testsupport::GLTestContext gl(1280, 720);
    benchsupport::PanelBench bench;
    if (!bench.useContent(state, gl, CONTENT_ASSETS, true)) return;
    bench.makeHero(40);
    bench.makeLayer();
    Session::get().setServerTime(1798538400.0);  // a fixed noon
    DailyCfg::instance()->setRows(activities());
    CDailyUI* window = CDailyUI::instance();
    window->show(true, 2, true);
    // Ten rows sit in three level groups, of which one row each is listed: 73 rows.
    if (!window->root() || window->allActItems().size() != 73) {
        state.SkipWithError("the daily window did not build its 73 rows");
        return;
    }
    long rounds = 0, allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        // A new in-game period: the rows are built again from the table on the kept layout.
        window->uninit();
        window->load();
        window->updateUI(2 + rounds % 3);
        allocs += g_allocs.load() - before;
        ++rounds;
    }
    state.counters["allocs"] = rounds ? static_cast<double>(allocs) / rounds : 0.0;
    state.counters["rows"] = static_cast<double>(window->allActItems().size());
    window->uninit();
    Session::get().setServerTime(0);
}

}  // namespace

BENCHMARK(dailyWindow)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
