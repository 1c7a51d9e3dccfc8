// The bag list message: 200 items registered and placed on their pages, then the bag page
// walks its item list again (the equipment tab and back to all items), as a redraw does.

#include <benchmark/benchmark.h>

#include <vector>

#include "TableWriter.h"
#include "common/ItemCfg.h"
#include "engine/FileUtils.h"
#include "game/Actor/ActorManager.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Item/ItemBag.h"
#include "protocol/player.h"
#include "support/TempDir.h"
#include "support/TestHero.h"

namespace {

constexpr int kItems = 200;

void BM_BagInit200(benchmark::State& state) {
    testsupport::TempDir dir;
    eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    tablewriter::Table items{"item", {"id", "itemType", "detailedType", "maxAmount"}, {}};
    // Ids run from 1000 to 1039; every fourth row gets itemType 15, the rest 1.
    for (int i = 0; i < 40; ++i) items.rows.push_back({1000 + i, i % 4 == 0 ? 15 : 1, i % 11, 99});
    // The group must be on disk before init reads it; a failed write skips init.
    if (!tablewriter::writeGroup(dir.path(), tablewriter::Group{"item", {items}}) ||
        !ItemCfg::instance()->init("item")) {
        state.SkipWithError("item table");
        return;
    }
    ActorManager registry;
    registry.makeCurrent();
    CHero* hero = testsupport::makeTestHero();
    hero->setmaxEnabledBagCells(140);
    hero->setmaxEnabledStorageBagCells(110);
    ItemBag* bag = ItemBag::instance();
    bag->onHeroCreated();
    pk::PlayerBagInit msg;
    for (int i = 0; i < kItems; ++i) {
        pk::ItemInfo info;
        info.id = 100000 + i;
        // The 200 items share 40 table rows, five items per row, while their own ids stay unique.
        info.item_data_id = 1000 + i % 40;
        info.amount = 1 + i % 20;
        // Items 0 to 139 take cells 0 to 139, as many as the bag cells enabled above; from 140 on,
        // cells restart in location 1, so item 150 gets cell 10.
        info.location = static_cast<int8_t>(i < 140 ? 0 : 1);
        info.cell = static_cast<int16_t>(i < 140 ? i : i - 140);
        msg.items.push_back(info);
    }
    for (auto _ : state) {
        pk::OnPlayerBagInit(&msg);
        bag->getBagPage()->onShowEquip();
        bag->getBagPage()->onShowAllItem();
        // Keeps the count from being optimized away.
        benchmark::DoNotOptimize(bag->getItemCountInBag(1001));
        state.PauseTiming();
        // Emptied untimed, so the next round registers the same 200 ids into an empty manager
        // instead of meeting them again.
        ItemMgr::instance()->Uninitialize();
        bag->onHeroCreated();
        state.ResumeTiming();
    }
    ItemMgr::instance()->Uninitialize();
    bag->release();
}
BENCHMARK(BM_BagInit200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
