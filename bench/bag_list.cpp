// The bag list that arrives after entering the world: 200 items (140 in the bag, 60 in the
// storage) made, placed and drawn onto the bag's 140 cells, then the UI layer drawn through
// the UI batch (argument 1), on the sample content with an item table of its own. The items of the previous
// run are dropped outside the timing. "allocs" counts heap allocations per list.

#include <benchmark/benchmark.h>

#include <string>

#include "AllocCounter.h"
#include "Brief.h"
#include "SampleUi.h"
#include "TableWriter.h"
#include "UI/UI/CProgressBar.h"
#include "UI/UI/UIAnimation.h"
#include "common/ItemCfg.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/PackWriter.h"
#include "support/TempDir.h"

namespace {

namespace tw = tablewriter;

constexpr int kBagItems = 140;
constexpr int kStorageItems = 60;
// Base ids of the two item families: with kKinds rows each, potions take 1000 to 1009 and swords
// 2000 to 2009. writeTables and bagList both derive ids from these, so each listed item finds its
// row.
constexpr int kPotions = 1000, kSwords = 2000, kKinds = 10;

// Returns writeGroup's result, which the caller checks before loading the table. Qualities cycle
// through 0 to 5 by k % 6, so kinds 6 to 9 repeat qualities 0 to 3.
bool writeTables(const testsupport::TempDir& dir) {
    tw::Table item{"item",
                   {"id", "name", "itemType", "detailedType", "usePlayerClass", "maxAmount", "quality",
                    "iconPath", "Base_point"},
                   {}};
    for (int k = 0; k < kKinds; ++k) {
        item.rows.push_back({kPotions + k, "Potion " + std::to_string(k), 1, 0, 10, 999, k % 6, 1, 0});
        item.rows.push_back(
            {kSwords + k, "Sword " + std::to_string(k), 15, k % 10, 10, 1, k % 6, 1, 100 + k});
    }
    return tw::writeGroup(dir.path(), tw::Group{"item", {item}});
}

void writePicture(const testsupport::TempDir& dir, const std::string& path, int w) {
    testsupport::writeFile(dir.file(path),
                           testsupport::encodePvrCcz(w, w, testsupport::solidRgba(w, w, 90, 60, 30)));
}

// One bag cell's widgets as the bag grid builds them, bound to the cell.
UI* buildCell(ItemCell& cell, int n) {
    // Names count from 1 while n counts from 0, so cell 0 is "GridBase1". The icon inside carries
    // the same name as its back.
    const std::string name = "GridBase" + std::to_string(n + 1);
    UI* back = UI::node();
    back->setName(name);
    back->setSize(70, 70);
    // Five cells a row at a pitch of 75, which leaves a gap of 5 between them: n = 7 lands in
    // column 2, row 1, at (150, 75).
    back->setPosition((n % 5) * 75, (n / 5) * 75);
    // The index itself travels in the pointer's value, so nothing is allocated or owned and it
    // must not be dereferenced; cell 0 stores a null pointer.
    back->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(n)));
    back->setUpdateFunc(&ItemCDUpdateFun);
    back->addChild(CProgressBar::initPB("Origin/cover.pvr.ccz", eng::Size(68, 68), 1, false));
    UI* icon = UI::node();
    icon->setName(name);
    icon->setSize(64, 64);
    icon->setPosition(3, 3);
    back->addChild(icon);
    UIAnimation* quality = UIAnimation::node();
    quality->setName("ItemQualityIcon");
    quality->setSize(64, 64);
    quality->init();
    icon->addChild(quality);
    for (const char* mark : {"ItemBindLockIcon", "ArrowIcon", "ArrowIcon"}) {
        UI* w = UI::node();
        w->setName(mark);
        w->setSize(24, 24);
        icon->addChild(w);
    }
    // Bound last, once the back holds its whole subtree. The caller still has to add the returned
    // back to a parent.
    cell.bindWidgets(back);
    return back;
}

pk::PlayerBagInit bagList() {
    pk::PlayerBagInit list;
    for (int i = 0; i < kBagItems + kStorageItems; ++i) {
        pk::ItemInfo info;
        info.id = 10000 + i;
        // Every fourth item is a sword, the rest potions: i = 4 gives sword 2004 with amount 1, i
        // = 5 gives potion 1005 with amount 36.
        info.item_data_id = (i % 4 == 0 ? kSwords : kPotions) + i % kKinds;
        info.amount = i % 4 == 0 ? 1 : 1 + i * 7;
        info.location = static_cast<int8_t>(i < kBagItems ? 0 : 1);
        // Cell numbers restart for the storage: i = 139 is bag cell 139, i = 140 is storage cell
        // 0.
        info.cell = static_cast<int16_t>(i < kBagItems ? i : i - kBagItems);
        info.binded = i % 3 == 0;
        list.items.push_back(info);
    }
    return list;
}

void bagListApplied(benchmark::State& state) {
    const bool withDraw = state.range(0) != 0;
    testsupport::GLTestContext gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    testsupport::TempDir dir;
    benchsupport::useSampleContent(dir, CONTENT_ASSETS);
    // Written after the sample content is copied: that copy does not overwrite, so a file already
    // there under the same name would make it throw.
    if (!writeTables(dir) || !ItemCfg::instance()->init("item")) {
        state.SkipWithError("the item table was not written");
        return;
    }
    writePicture(dir, "Icon/ItemIcon/i1.pvr.ccz", 64);
    writePicture(dir, "Icon/EquipmentIcon/eq1.pvr.ccz", 64);
    writePicture(dir, "Origin/cover.pvr.ccz", 68);
    for (const char* arrow : {"Origin/arrowup.pvr.ccz", "Origin/arrowdown.pvr.ccz", "Origin/nuuse.pvr.ccz"})
        writePicture(dir, arrow, 24);
    // Declared before the layer, so that the layer is destroyed first and the hero after it, the
    // order PanelBench also keeps.
    benchsupport::BenchHero hero(30);
    hero.hero()->setmaxEnabledBagCells(ItemBag::kBagCells);
    hero.hero()->setmaxEnabledStorageBagCells(ItemBag::kStorageCells);
    benchsupport::BenchUiLayer layer;
    ItemBag* bag = ItemBag::instance();
    bag->onHeroCreated();
    ItemPage* page = bag->getBagPage();
    UI* grid = UI::node();
    for (int n = 0; n < page->getMaxCellCount(); ++n) grid->addChild(buildCell(*page->getCell(n), n));
    UIManager::uiLayer()->addChild(grid);
    pk::PlayerBagInit list = bagList();

    long lists = 0, allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Dropping at the start of a round, not its end, leaves the last round's items in place
        // for the bag_items count below.
        ItemMgr::instance()->Uninitialize();
        state.ResumeTiming();
        // Read after the drop and summed per round, so allocations made while clearing the
        // previous items stay out of the figure.
        const long before = g_allocs.load();
        pk::OnPlayerBagInit(&list);
        if (withDraw) layer.draw();
        allocs += g_allocs.load() - before;
        ++lists;
    }
    state.counters["allocs"] = lists ? static_cast<double>(allocs) / lists : 0.0;
    state.counters["bag_items"] =
        static_cast<double>(ItemMgr::instance()->getClientItemListByIdentifier().size());
    ItemMgr::instance()->Uninitialize();
    bag->release();
}

}  // namespace

// Argument 1: the UI layer is drawn too; 0: only the cells are redrawn (their widgets set).
BENCHMARK(bagListApplied)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(benchsupport::rounds(500));
BENCHMARK_MAIN();
