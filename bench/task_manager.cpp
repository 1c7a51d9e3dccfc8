// The quest manager with 2,000 quests (40 NPCs, 50 quests each, one in three behind a camp the
// hero does not belong to) and 20 accepted ones: one frame asks for the quests an NPC offers
// the hero's camp, takes its head mark, and recomputes the quest tracker (the accepted quests
// ready and in progress, and the tracker line of each). The frame must stay under 0.2 ms.

#include <benchmark/benchmark.h>

#include <list>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Task/TaskMgr.h"
#include "protocol/player.h"
#include "support/TaskFileWriter.h"

namespace {

constexpr int kQuests = 2000;
constexpr int kNpcs = 40;
constexpr int kAccepted = 20;

std::string table() {
    std::vector<testsupport::TaskSpec> quests;
    for (int i = 0; i < kQuests; ++i) {
        testsupport::TaskSpec t;
        t.id = 20000 + i;
        t.acceptNpcId = 100 + i % kNpcs;
        t.deliverNpcId = 100 + (i + 1) % kNpcs;
        t.camp = i % 3 == 0 ? 2 : -1;
        t.name = "[Main]Quest " + std::to_string(i);
        t.aims = {{2, 500 + i % 30, 10}, {3, 700, 4}};
        quests.push_back(t);
    }
    return testsupport::writeTaskFile(quests);
}

void BM_TaskFrame(benchmark::State& state) {
    ActorManager registry;
    registry.makeCurrent();
    CHero* hero = CHero::node();
    hero->retain();
    pk::PlayerBaseInfo info;
    info.playerId = 1;
    info.level = 40;
    hero->onPlayerBaseInfo(info);
    hero->release();
    hero->setCamp(1);

    CTaskMgr* m = CTaskMgr::instance();
    m->Uninit();
    const std::string bytes = table();
    m->LoadFromData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    for (int i = 0; i < kAccepted; ++i) m->AddTaskToList1(20000 + i * 97);

    std::vector<int> offered;
    std::list<int> ready, running;
    std::string line;
    int npc = 0;
    offered.reserve(64);
    for (auto _ : state) {
        offered.clear();
        ready.clear();
        running.clear();
        const int npcId = 100 + npc++ % kNpcs;
        m->GetTaskListByNpcIDAndCareer(npcId, 0, &offered);
        benchmark::DoNotOptimize(m->getNpcIcon(npcId));
        m->UpdateDisplayTask(&ready, TASKSTATE_READY);
        m->UpdateDisplayTask(&running, TASKSTATE_IN_PROGRESS);
        for (int id : m->GetAcceptedTask()) {
            line = m->getTaskName(m->findTask(id));
            benchmark::DoNotOptimize(line.data());
        }
        benchmark::DoNotOptimize(offered.data());
    }
    state.counters["offered"] = static_cast<double>(offered.size());
    m->unLoad();
    m->Uninit();
    registry.onGameStateLeave();
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
}
BENCHMARK(BM_TaskFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
