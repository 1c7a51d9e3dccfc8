// Opening an equipment tooltip with compare on the sample content: a bag piece shown in the
// common panel and the worn piece of its slot beside it, then the UI layer drawn, as a tap on
// a bag cell does. The suit variant shows a suit piece (with its bonus list) beside a worn plain
// piece. "allocs" counts heap allocations per opening.

#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "Brief.h"
#include "SampleUi.h"
#include "TableWriter.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/PlayerEquipSuitCfg.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/ResourceThread.h"
#include "game/Item/ClientItem.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

namespace {

namespace tw = tablewriter;

// The id tells one piece from another, while row selects the entry of the item table that
// describes it. The location is narrowed to 8 bits, so it must stay within -128 to 127.
pk::ItemInfo piece(long long id, int row, int location) {
    pk::ItemInfo i;
    i.id = id;
    i.item_data_id = row;
    i.amount = 1;
    i.location = static_cast<int8_t>(location);
    i.damage_add = 5;
    i.def_add = 4;
    i.critical_value = 1;
    return i;
}

// Three hero weapons of class 0 with every attribute set; 9003 belongs to suit 1.
bool writeTables(const testsupport::TempDir& dir) {
    // Values are matched to these 25 names by position, so a column added or moved here needs the
    // same change in the row below.
    tw::Table items{"item",
                    {"id",
                     "name",
                     "desc",
                     "itemType",
                     "detailedType",
                     "usePlayerClass",
                     "level",
                     "price",
                     "quality",
                     "iconPath",
                     "Base_point",
                     "BaseMax_HP",
                     "Damage",
                     "Def",
                     "Mdamage",
                     "MDef",
                     "Damage_Add_Min",
                     "Def_Add_Min",
                     "MDamage_Add_Min",
                     "Mdef_Add_Min",
                     "BaseCritical_Value_Min",
                     "BaseCritical_hurt",
                     "BasePhysic_Res_Min",
                     "Damage_Add_Max",
                     "suitid"},
                    {}};
    // The rows differ only in id, icon, base points and suit: 9001 has 101 points, 9002 has 102,
    // and 9003 has 103 and suit 1. The doubled backslash puts a backslash and an n in the text,
    // not a line break.
    for (int id : {9001, 9002, 9003})
        items.rows.push_back({id,
                              std::string("Blade"),
                              std::string("Keen\\nedge"),
                              15,
                              0,
                              0,
                              1,
                              10,
                              3,
                              id,
                              100 + id % 10,
                              50,
                              40,
                              30,
                              20,
                              10,
                              9,
                              8,
                              7,
                              6,
                              5,
                              4,
                              3,
                              40,
                              id == 9003 ? 1 : 0});
    return tw::writeGroup(dir.path(), tw::Group{"item", {items}});
}

// Shared body of both benchmarks; suit changes only the bag piece and the kind of its tooltip.
// Both early returns come before the tooltip panel is set up, so they have nothing of it to undo.
void open(benchmark::State& state, bool suit) {
    testsupport::GLTestContext gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    benchsupport::usePhoneView();
    testsupport::TempDir dir;
    benchsupport::useSampleContent(dir, CONTENT_ASSETS);
    eng::ResourceThread::getInstance()->waitCallbackIdle();
    // The table is written into the directory that already holds the sample content, and init runs
    // only if that write succeeded.
    if (!writeTables(dir) || !ItemCfg::instance()->init("item")) {
        state.SkipWithError("the item table did not load");
        return;
    }
    ColorCfg::instance()->init("color");
    CPlayerEquipSuitCfg::instance()->init("itemsuit");
    CText::Instance()->Init();
    benchsupport::BenchHero hero(30);
    benchsupport::BenchUiLayer layer;
    EquipmentTipsShowZOR* front = EquipmentTipsShowZOR::Instance();
    front->init();
    // Both pieces are declared ahead of the loop and last until the function returns, so the
    // pointers handed to the panels stay valid throughout.
    const ClientItem bagPiece(1, piece(10, suit ? 9003 : 9001, 0));
    const ClientItem worn(2, piece(11, 9002, 6));
    // Makes 9002 the worn piece. Its detailedType in the table is 0, which is the type the loop
    // asks for when it fetches the piece to compare.
    CPlayerEquipAtrUI::object().setPlayerEquipInfo(&worn);
    const TipsType kind = suit ? Tips_Suit : Tips_Common;

    long opened = 0, allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        front->ShowTipsForCommon(&bagPiece, nullptr, EquipInBag_Bag, nullptr, kind, 0);
        // The compare side stays Tips_Common in both variants, because the worn row 9002 belongs
        // to no suit.
        front->ShowEquipmentCompareTips(CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(0), nullptr,
                                        EquipInBag_Compare, Tips_Common);
        layer.draw();
        // The count is taken before the close, so closing adds nothing to "allocs". Timing is not
        // paused, so closing is still part of the measured time.
        allocs += g_allocs.load() - before;
        ++opened;
        // Closes the tooltips so that the next round opens them again.
        OnEquipTipsCloseUp(nullptr, nullptr);
    }
    // The cast keeps the fraction: 7 allocations over 2 openings report 3.5.
    state.counters["allocs"] = opened ? static_cast<double>(allocs) / opened : 0.0;
    // These calls run before the layer, the hero and the pieces go out of scope at the end of the
    // function.
    front->Unint();
    CPlayerEquipAtrUI::object().clear();
    CText::Instance()->Uninit();
}

// Shows 9001 beside 9002, two rows without a suit, as the baseline for the suit variant.
void plainWithCompare(benchmark::State& state) {
    open(state, false);
}

// Shows 9003 beside the same worn 9002, so the difference from the plain run comes from the front
// tooltip.
void suitWithCompare(benchmark::State& state) {
    open(state, true);
}

}  // namespace

// A set iteration count replaces the library's own search for one, so both variants run equally
// often.
BENCHMARK(plainWithCompare)->Unit(benchmark::kMicrosecond)->Iterations(benchsupport::rounds(2000));
BENCHMARK(suitWithCompare)->Unit(benchmark::kMicrosecond)->Iterations(benchsupport::rounds(2000));
BENCHMARK_MAIN();
