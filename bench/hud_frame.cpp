// One frame of the main screen of the sample content: every panel of the HUD built, ten accepted
// quests for the tracker, eight buffs on the hero, the per-frame step and the UI layer drawn
// through the UI batch. "allocs" counts heap allocations per frame; "layout_reads_max" is the
// most often any one layout file was read while the screen was built and run (1 when none is
// read twice).

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "Brief.h"
#include "SampleUi.h"
#include "UI/UI/UIData.h"
#include "engine/ResourceThread.h"
#include "game/Actor/Hero.h"
#include "game/Task/TaskMgr.h"
#include "gameui/GameMainUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/task.h"
#include "support/GLTestContext.h"
#include "support/TaskFileWriter.h"
#include "support/TempDir.h"

namespace {

constexpr float kDt = 0.025f;
constexpr int kQuests = 10;
constexpr int kBuffs = 8;

// Ten accepted kill quests, half of them one kill short of done.
void acceptQuests() {
    std::vector<testsupport::TaskSpec> quests;
    pk::GS2U_AcceptedTaskList list;
    for (int i = 0; i < kQuests; ++i) {
        testsupport::TaskSpec t;
        t.id = 100 + i;
        t.kind = i == 0 ? 0 : 1;
        t.acceptNpcId = 11;
        t.acceptMapId = 1;
        t.deliverNpcId = 12;
        t.deliverMapId = 1;
        t.name = "Quest " + std::to_string(t.id);
        testsupport::TaskAimSpec aim;
        aim.type = 2;
        aim.targetId = 501;
        aim.needCount = 5;
        aim.mapId = 1;
        t.aims.push_back(aim);
        quests.push_back(t);
        pk::AcceptTask accepted;
        accepted.taskId = static_cast<int16_t>(t.id);
        accepted.progress.push_back(pk::TaskProgess{i % 2 ? 4 : 1});
        list.tasks.push_back(accepted);
    }
    const std::string bytes = testsupport::writeTaskFile(quests);
    CTaskMgr::instance()->LoadFromData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    pk::OnGS2U_AcceptedTaskList(&list);
}

void giveBuffs(CHero* hero) {
    std::vector<CharactorBuff>& buffs = hero->getBuffList();
    for (int i = 0; i < kBuffs; ++i) {
        CharactorBuff b;
        b.id = 10 + i;
        b.icon = 111;
        b.duration = 600;
        b.arriveTime = static_cast<int>(std::time(nullptr));
        buffs.push_back(b);
    }
}

void frame(benchmark::State& state) {
    testsupport::GLTestContext gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    testsupport::TempDir dir;
    benchsupport::useSampleContent(dir, CONTENT_ASSETS);
    eng::ResourceThread::getInstance()->waitCallbackIdle();
    benchsupport::BenchHero hero(12);
    giveBuffs(hero.hero());
    benchsupport::BenchUiLayer layer;

    UIDataGroup::resetFileReads();
    CGameMainUI* hud = &CGameMainUI::object();
    if (!hud->Load()) {
        state.SkipWithError("the main screen did not load");
        return;
    }
    acceptQuests();
    hud->UpdateTaskShortCut();
    // Settle the first frames (slides, first texts) outside the timing.
    for (int i = 0; i < 40; ++i) hud->update(kDt);

    long frames = 0, allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        hud->update(kDt);
        layer.draw();
        allocs += g_allocs.load() - before;
        ++frames;
    }
    int most = 0;
    std::string twice;
    for (const auto& [name, reads] : UIDataGroup::fileReads()) {
        most = std::max(most, reads);
        if (reads > 1) twice += (twice.empty() ? "" : ", ") + name + " x" + std::to_string(reads);
    }
    if (!twice.empty()) state.SetLabel("read more than once: " + twice);
    state.counters["allocs"] = frames ? static_cast<double>(allocs) / frames : 0.0;
    state.counters["layout_reads_max"] = most;
    state.counters["tracker_entries"] = static_cast<double>(CTaskMgr::instance()->GetAcceptedTask().size());
    // Leave as the in-game state does (the screen, the panels its load built, the quests), so
    // that the next repetition builds them all anew.
    worldlife::run(WorldPhase::Leave);
}

}  // namespace

// One build of the screen per repetition, left as the in-game state leaves the world: the
// in-game state builds it once per entry.
BENCHMARK(frame)->Unit(benchmark::kMicrosecond)->Iterations(benchsupport::rounds(20000));
BENCHMARK_MAIN();
