// The character panel's first open on the sample content: the three layouts built, ten worn
// cells and their hints drawn, the dressed model and the whole-set glow, then the UI layer
// drawn, as the first tap on the hero's portrait does. Each round forgets the panel and its
// layouts so that the next one builds them again. "allocs" counts heap allocations per open.

#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "Brief.h"
#include "SampleUi.h"
#include "TableWriter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/ResourceThread.h"
#include "game/Item/ClientItem.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

namespace {

namespace tw = tablewriter;

// One hero piece of camp 0 for each slot 0 to 9, quality 4, suit 1 on the first three.
bool writeTables(const testsupport::TempDir& dir) {
    tw::Table items{"item",
                    {"id", "name", "itemType", "detailedType", "usePlayerClass", "level", "quality",
                     "iconPath", "Base_point", "suitid", "UseSpriteID"},
                    {}};
    for (int slot = 0; slot < 10; ++slot)
        items.rows.push_back(
            {9000 + slot, std::string("Piece"), 15, slot, 0, 30, 4, 9000 + slot, 100, slot < 3 ? 1 : 0, 1});
    return tw::writeGroup(dir.path(), tw::Group{"item", {items}});
}

void firstOpen(benchmark::State& state) {
    testsupport::GLTestContext gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    benchsupport::usePhoneView();
    testsupport::TempDir dir;
    benchsupport::useSampleContent(dir, CONTENT_ASSETS);
    eng::ResourceThread::getInstance()->waitCallbackIdle();
    if (!writeTables(dir) || !ItemCfg::instance()->init("item")) {
        state.SkipWithError("the item table did not load");
        return;
    }
    CText::Instance()->Init();
    benchsupport::BenchHero hero(30);
    benchsupport::BenchUiLayer layer;
    CPlayerEquipAtrUI* panel = &CPlayerEquipAtrUI::object();
    std::vector<ClientItem> worn;
    for (int slot = 0; slot < 10; ++slot) {
        pk::ItemInfo info;
        info.id = 100 + slot;
        info.item_data_id = 9000 + slot;
        info.amount = 1;
        info.location = 6;
        worn.emplace_back(slot + 1, info);
        pk::PlayerEquipEnhanceInfo record;
        record.equipType = slot;
        record.level = 3 + slot;
        pk::PlayerEquipEnhanceInIt msg;
        msg.enhanceInfos.push_back(record);
        EquipStrengthUIZOR::instance()->InitEnhanceData(&msg);
    }

    long opened = 0, allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        panel->load(0);
        for (const ClientItem& item : worn) panel->setPlayerEquipInfo(&item);
        panel->ShowMainUI(0);
        layer.draw();
        allocs += g_allocs.load() - before;
        ++opened;
        state.PauseTiming();
        if (UI* root = panel->getRoot()) {
            CMainUIOpenCloseHandle::instance()->DelHandleUI(root);
            UIManager::Instance()->removeUI(root);
        }
        panel->unInit();
        state.ResumeTiming();
    }
    state.counters["allocs"] = opened ? static_cast<double>(allocs) / opened : 0.0;
    CMainUIOpenCloseHandle::instance()->UnInit();
    // As the world's leave does before the UI layer goes: the equipment window that the strengthen
    // records built lets go of its root and its pages, so the next run builds them again.
    EquipmentMainUI::releaseIfBuilt();
    CText::Instance()->Uninit();
}

}  // namespace

BENCHMARK(firstOpen)->Unit(benchmark::kMicrosecond)->Iterations(benchsupport::rounds(300));
BENCHMARK_MAIN();
