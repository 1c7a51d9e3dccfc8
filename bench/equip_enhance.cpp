// The strengthen computations on the sample enhance table: the bonus, the next level's bonus
// and the fight-point factor of every slot type 0 to 15 at every level from 0 to the table's
// highest, as the tooltips, the strengthen page and the character panel ask them. One
// iteration is the whole sweep; it has to stay well under a millisecond.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "Brief.h"
#include "common/BinTable.h"
#include "common/EquipmentZORCfg.h"
#include "engine/FileUtils.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "support/TempDir.h"

namespace {

void enhanceSweep(benchmark::State& state) {
    testsupport::TempDir dir;
    std::filesystem::copy(CONTENT_ASSETS, dir.path(), std::filesystem::copy_options::recursive);
    eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    BinTable::Clear();
    CEquipmentZORCfg* table = CEquipmentZORCfg::GetInstance();
    if (!table->LoadEnhanceCfg("equipmentenhance") || table->maxEnhanceLevel() == 0) {
        state.SkipWithError("no sample enhance table");
        return;
    }
    EquipStrengthUIZOR* page = EquipStrengthUIZOR::instance();
    const int top = table->maxEnhanceLevel();
    long long sum = 0;
    for (auto _ : state) {
        for (int type = 0; type <= EquipStrengthUIZOR::kMaxSlotType; ++type)
            for (int level = 0; level <= top; ++level) {
                sum += page->CaculateEquipEnhanceAddByLevel(level, type);
                sum += page->CaculateNextEquipEnhanceByLevel(level + 1, type);
                sum += page->CaculateEquipEnhancePoint(level, type);
            }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["lookups"] = 3.0 * 16 * (top + 1);
}

}  // namespace

BENCHMARK(enhanceSweep)->Unit(benchmark::kMicrosecond)->Iterations(benchsupport::rounds(2000));
BENCHMARK_MAIN();
