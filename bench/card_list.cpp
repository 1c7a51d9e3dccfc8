// The companion-card list of 300 cards: the companion table walked in card order, each open
// card kept by the browse rule, a cell built from the sample content's cell layout, filled
// (name, power, look and location mark) and placed in the grid. The hero owns every third card.
// "allocs" counts heap allocations per rebuild.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocCounter.h"
#include "SampleUi.h"
#include "TableWriter.h"
#include "common/BinTable.h"
#include "common/PetCfg.h"
#include "game/Actor/HeroPet.h"
#include "gameui/ZORCard/ZORCardItem.h"
#include "gameui/ZORCard/ZORListUI.h"
#include "protocol/player.h"
#include "support/GLTestContext.h"

namespace {

// Sizes the tables, the roster and the check on the finished list alike, so all three change
// together.
constexpr int kCards = 300;

// Writes card i under id 1000 + i, with a level cycling through 100 to 500. For i = 3 that is id
// 1003 and level 400.
bool writeCompanionTables(const std::string& root) {
    namespace tw = tablewriter;
    tw::Table pets{
        "petinitial", {"petID", "petName", "open", "petStyle", "ambitlevel", "card_Name", "showAmbit"}, {}};
    tw::Table ambits{"petambit", {"petID", "ambit_Level", "hp", "atk", "pointFactor"}, {}};
    for (int i = 0; i < kCards; ++i) {
        const int id = 1000 + i;
        const int level = 100 * (1 + i % 5);
        pets.rows.push_back({id, "Card " + std::to_string(i), 1, 1 + i % 5, level, "Zor_pz1.png", level});
        // Each card gets two ambit rows, one at its own level and one 5 above. The roster in start
        // gives owned cards the upper one, so a change to the 5 here has to be made there too.
        ambits.rows.push_back({id, level, 100 + i, 10 + i, 5000 + i * 97});
        ambits.rows.push_back({id, level + 5, 200 + i, 20 + i, 9000 + i * 97});
    }
    tw::Table qualities{
        "petqualityobtain", {"Pet_Quality", "Pet_Quality_Name", "Pet_Quality_Kuang", "Pet_Quality_back"}, {}};
    for (int q = 1; q <= 6; ++q)
        qualities.rows.push_back({q, "Q" + std::to_string(q), "Zor_pz1.png", "Zor_db1.wen"});
    // Each table is its own group, and the chain stops at the first write that fails.
    return tw::writeGroup(root, tw::Group{"petinitial", {pets}}) &&
           tw::writeGroup(root, tw::Group{"petambit", {ambits}}) &&
           tw::writeGroup(root, tw::Group{"petqualityobtain", {qualities}});
}

struct CardListBench : benchsupport::PanelBench {
    // Returns true only when the list has both its root and its grid. The order matters: the
    // tables are on disk before the three init calls name them, and the hero and roster are set
    // before the list is first asked for.
    bool start(benchmark::State& state, testsupport::GLTestContext& gl) {
        if (!useContent(state, gl, CONTENT_ASSETS, false)) return false;
        if (!writeCompanionTables(dir.path())) {
            state.SkipWithError("the companion tables could not be written");
            return false;
        }
        BinTable::Clear();
        PetInitialCfg::instance()->init("petinitial");
        PetAmbitCfg::instance()->init("petambit");
        PetQualityObtCfg::instance()->init("petqualityobtain");
        makeHero(30);
        pk::PetProperty roster;
        roster.level = 30;
        // Steps by three, so cards 0, 3, up to 297 are owned, 100 in all. petDataId points at the
        // table row, while petId is the owned card's own number.
        for (int i = 0; i < kCards; i += 3) {
            pk::AssistantPetInfo card;
            card.petId = 9000 + i;
            card.petDataId = 1000 + i;
            card.ambit = static_cast<int16_t>(100 * (1 + i % 5) + 5);
            // Every third owned card gets location 2: i = 0, 9, 18 up to 297, which is 34 of the
            // 100. The other 66 get 0.
            card.location = static_cast<int8_t>(i % 9 == 0 ? 2 : 0);
            roster.pets.push_back(card);
        }
        CHeroPet::instance()->onPlayerAllPetInfo(roster);
        makeLayer();
        CZORListUI* list = CZORListUI::instance();
        if (!list->getRoot() || !list->getGrid()) {
            state.SkipWithError("the card list did not load");
            return false;
        }
        return true;
    }
    // Runs even when start gave up early, and before the base class's members are destroyed, so
    // both singletons let go while those still exist.
    ~CardListBench() {
        CZORListUI::object().unInit();
        CHeroPet::instance()->unInit();
    }
};

void sortAndLayOut300(benchmark::State& state) {
    // Declared before the bench, so the GL context is destroyed after it.
    testsupport::GLTestContext gl(1280, 720);
    CardListBench bench;
    if (!bench.start(state, gl)) return;
    CZORListUI* list = CZORListUI::instance();
    list->Show(true, PetFightLocation_None, 0);
    // A shorter list would give a better time for less work, so the run is skipped unless all 300
    // cells are there.
    if (list->getCells().size() != static_cast<size_t>(kCards)) {
        state.SkipWithError("not every card was listed");
        return;
    }
    long rounds = 0, allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        list->loadCard();
        allocs += g_allocs.load() - before;
        ++rounds;
    }
    // The guard avoids an integer division by zero when no round ran.
    state.counters["allocs"] = rounds ? static_cast<double>(allocs) / rounds : 0.0;
}
BENCHMARK(sortAndLayOut300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
