// The owned-wing sums (attributes, fight points and elements over every owned wing, its ten
// gems and its two gem suits), as the all-wings page and the level-up page compute them on
// every redraw. Target: under 0.1 ms for a hero owning every wing of a full-size wing table.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "TableWriter.h"
#include "common/WingCfg.h"
#include "engine/FileUtils.h"
#include "gameui/WingUI/WingUI.h"
#include "support/TempDir.h"

namespace {

namespace tw = tablewriter;

constexpr int kWings = 30;      // wing ids 1..30
constexpr int kStages = 10;     // levels stage * 100 + star, star 0..9
constexpr int kGemKinds = 5;    // the five elements
constexpr int kGemLevels = 30;  // gem levels 0..29

// Generates the four wing tables in a temporary directory and loads them into the config
// singletons. Cells are matched to columns by position, so a row and its column list must change
// together.
struct Tables {
    testsupport::TempDir dir;

    Tables() {
        const std::string root = dir.path();
        std::vector<std::vector<tw::Cell>> wings, levels, gems, suits;
        for (int id = 1; id <= kWings; ++id) {
            std::vector<tw::Cell> row;
            row.emplace_back(id);
            row.emplace_back(std::string("Wing") + std::to_string(id));
            for (int v : {1, 1, 500, 5, 0}) row.emplace_back(v);
            row.emplace_back(std::string("wing1"));
            // The ten sockets go through the elements twice: sockets 0-4 take kinds 1-5 and
            // sockets 5-9 repeat them, so s = 7 gives 7 % 5 + 1 = 3.
            for (int s = 0; s < 10; ++s) row.emplace_back(s % kGemKinds + 1);
            for (int v : {id * 10, id * 10 + 1, kStages * 100 - 1, kGemLevels - 1}) row.emplace_back(v);
            wings.push_back(std::move(row));
            // One row per wing and level, 100 for a wing and 3,000 in all. Stage 3, star 4 is
            // keyed 304 and carries hp 30 and pointFactor 150; the last row of a wing is 10 * 100
            // + 9 = 1009.
            for (int stage = 1; stage <= kStages; ++stage)
                for (int star = 0; star < 10; ++star)
                    levels.push_back({id,         stage * 100 + star,
                                      10,         600,
                                      2,          stage,
                                      stage,      stage,
                                      stage,      stage * 10,
                                      1,          star,
                                      1,          star,
                                      stage * 50, stage,
                                      stage,      stage,
                                      stage,      stage,
                                      100});
        }
        // 150 rows, one for each pair of kind and level. Values grow with the level: a gem of
        // level 29 has 29 in the five element columns and a pointFactor of 87, while level 0 adds
        // zeros.
        for (int kind = 1; kind <= kGemKinds; ++kind)
            for (int level = 0; level < kGemLevels; ++level)
                gems.push_back({kind, level, 700, 1, level, level, level, level, level, level * 3, "wgem1"});
        // The suit table has one row per level, 0 to 29; level 12 gives 1200 in baseMax_HP and 120
        // in damage.
        for (int level = 0; level < kGemLevels; ++level)
            suits.push_back({level, level * 100, level * 10, level, level, level, level, level});
        std::vector<std::string> wingColumns = {"chibangID",     "chibangName",    "open",   "getWayType",
                                                "getWayType_ID", "getWayType_Num", "vipGet", "card_Name"};
        // The socket columns baoshi1 to baoshi10 sit between the eight leading columns and the
        // last four, the order in which the wing rows were filled: 8 + 10 + 4 = 22 cells.
        for (int s = 1; s <= 10; ++s) wingColumns.push_back("baoshi" + std::to_string(s));
        wingColumns.insert(wingColumns.end(),
                           {"chibang_waiguan", "chibang_baoshiwaiguan", "ambit_max", "baoshitest_max"});
        tw::writeGroup(root, {"chibang", {{"chibang", wingColumns, wings}}});
        tw::writeGroup(
            root,
            {"chibanglevel",
             {{"chibanglevel",
               {"chibangID",    "ambit_Level", "star_Num",    "need_ItemID", "need_ItemNum", "atk",
                "mAtk",         "def",         "mDef",        "hp",          "speed",        "criticalValue",
                "criticalHurt", "tenacity",    "pointFactor", "tunder",      "soil",         "flame",
                "wind",         "water",       "showscale"},
               levels}}});
        tw::writeGroup(root, {"gem",
                              {{"gem",
                                {"gemID", "gemLevel", "need_ItemID", "need_ItemNum", "water", "flame",
                                 "tunder", "wind", "soil", "pointFactor", "gem_icon"},
                                gems}}});
        tw::writeGroup(root, {"gemlevel",
                              {{"gemlevel",
                                {"equipAllLevel", "baseMax_HP", "damage", "def", "mDamage", "mDef",
                                 "baseCritical_Value", "basePhysic_Res"},
                                suits}}});
        // The resource root has to point at the new directory before the init calls, which are
        // given bare table names and no path.
        eng::FileUtils::getInstance()->setResourceRoot(root);
        CChibangCfg::instance()->init("chibang");
        CChibangLevelCfg::instance()->init("chibanglevel");
        CGemCfg::instance()->init("gem");
        CGemLevelCfg::instance()->init("gemlevel");
    }
};

// Every wing owned near its top level, with every gem inlaid: the longest searches.
std::vector<WingServerData> ownedWings() {
    std::vector<WingServerData> out;
    for (int id = 1; id <= kWings; ++id) {
        WingServerData w;
        w.serverID = 1000 + id;
        w.wingID = id;
        // Level 1009 is the last one generated for a wing, so a search in row order passes the
        // wing's other 99 levels first.
        w.level = kStages * 100 + 9;
        // Gem levels stay within 27-29, all present in the gem table, and vary from socket to
        // socket: wing 1 has 29 - 1 % 3 = 28 in socket 0, 27 in socket 1 and 29 in socket 2.
        for (int s = 0; s < 10; ++s) w.gemLevel[s] = kGemLevels - 1 - (s + id) % 3;
        out.push_back(w);
    }
    return out;
}

void BM_OwnedWingSums(benchmark::State& state) {
    // Static, because the library may enter this function several times while it settles on an
    // iteration count; the tables are written and loaded on the first entry, outside the timed
    // loop. The directory then lasts until the program exits.
    static Tables tables;
    const std::vector<WingServerData> wings = ownedWings();
    // A trial sum before timing: the generated rows carry non-zero point factors at these levels,
    // so a total of zero means the lookups found nothing and the loop would time failed searches.
    if (sumOwnedWings(wings).point == 0) {
        state.SkipWithError("the wing tables did not load");
        return;
    }
    for (auto _ : state) {
        WingSums sums = sumOwnedWings(wings);
        // Marks the whole result as used, so the compiler can't drop a sum that nothing reads.
        benchmark::DoNotOptimize(sums);
    }
}

}  // namespace

// In this unit the 0.1 ms target reads as 100.
BENCHMARK(BM_OwnedWingSums)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
