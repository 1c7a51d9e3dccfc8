// Loading the two big tables (items: 10,000 rows x 73 columns, skills: 5,000 rows x 88
// columns) from generated files, against merely reading the same files and walking their
// integers. The table loads run on the resource thread while the login screen shows; each must
// stay well under 50 ms and within three times the bare read (the PerWalk runs give the ratio).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "TableWriter.h"
#include "common/BinTable.h"
#include "common/ItemCfg.h"
#include "common/LocaledDataStr.h"
#include "common/SkillCfg.h"
#include "engine/FileUtils.h"
#include "support/TempDir.h"

namespace {

namespace tw = tablewriter;

// The 71 integer columns of the item table, in file order. Fixture fills the cells by position and
// then overwrites cells 0 (id) and 2 (itemType), so moving an entry at the front means changing
// those indices too. With the two text columns added there this makes 73; adding or dropping a
// name changes the size of the load being measured.
const char* const kItemInts[] = {"id",
                                 "Group_ID",
                                 "itemType",
                                 "detailedType",
                                 "usePlayerClass",
                                 "UseSpriteID",
                                 "iconPath",
                                 "maxAmount",
                                 "useMaxCount",
                                 "level",
                                 "price",
                                 "quality",
                                 "cdTime",
                                 "cdTypeID",
                                 "dailyCDTypeID",
                                 "dailyCDCount",
                                 "bindType",
                                 "usefulLife",
                                 "needSaveLog ",
                                 "operate",
                                 "needBrodcast",
                                 "Buy_Type",
                                 "Buy_Price",
                                 "Sale_Type",
                                 "isQuestItem",
                                 "LvUp_Message",
                                 "On_Off_Strengthen",
                                 "shengpin_money",
                                 "Atk_Delay",
                                 "BaseMax_HP",
                                 "Damage",
                                 "Def",
                                 "Mdamage",
                                 "MDef",
                                 "Strength",
                                 "Intelligence",
                                 "Dexterity",
                                 "Vitality",
                                 "Damage_Add_Min",
                                 "Damage_Add_Max",
                                 "Def_Add_Min",
                                 "Def_Add_Max",
                                 "MDamage_Add_Min",
                                 "MDamage_Add_Max",
                                 "Mdef_Add_Min",
                                 "Mdef_Add_Max",
                                 "BaseCritical_Value_Min",
                                 "BaseCritical_Value_Max",
                                 "BasePhysic_Res_Min",
                                 "BasePhysic_Res_Max",
                                 "BaseCritical_hurt",
                                 "Speed",
                                 "Base_point",
                                 "useType",
                                 "useParam1",
                                 "useParam2",
                                 "useParam3",
                                 "useParam4",
                                 "getway",
                                 "shengpin_RLevel",
                                 "shengpin_NeedItem",
                                 "shengpin_NeedNum",
                                 "producer1",
                                 "producer2",
                                 "producer3",
                                 "shengpin_MaxQ",
                                 "suitid",
                                 "apply",
                                 "elixirValue",
                                 "elixirMax",
                                 "itemsex"};

// The 85 integer columns of the skill table; three text columns follow them to make 88. Fixture
// addresses cells 0 (SkillID) and 9 (SkillGroup) by position, so these two names must keep their
// places.
const char* const kSkillInts[] = {"SkillID",
                                  "SkillClass",
                                  "Studylevel",
                                  "Money_Type",
                                  "CastMoney",
                                  "Need_Experience",
                                  "Need_Item",
                                  "Item_Quantity",
                                  "petskill_del",
                                  "SkillGroup",
                                  "ExtendLevel",
                                  "branchof",
                                  "SkillIcon",
                                  "SkillAct",
                                  "AttackEffectGroup",
                                  "FlyEffectGroup",
                                  "HitEffectGroup",
                                  "FlyType",
                                  "Ranger",
                                  "SkillRange",
                                  "SkillCoolDown",
                                  "SkillCoolDownGroup",
                                  "Skill_GlobeCoolDown",
                                  "SkillTriggerType",
                                  "TriggerChance",
                                  "ProcSkill",
                                  "ProcChance",
                                  "DamageType",
                                  "DamagePercent",
                                  "DamageFixValue",
                                  "EffectTimes",
                                  "CreateAOE",
                                  "AOEDelay",
                                  "AOEEffectTarget",
                                  "AOEBind",
                                  "SkillUseTargetType",
                                  "Skill_Hate",
                                  "Use_Spec",
                                  "Skill_school",
                                  "SkillAttackType",
                                  "MaxEffectCount",
                                  "ShakeType",
                                  "ShakeRate",
                                  "Base_point",
                                  "Attack_Start",
                                  "Attack_Succeed",
                                  "Hit_Sound",
                                  "attackType",
                                  "max_count",
                                  "aggressiveTime",
                                  "hit_recover",
                                  "add_crit",
                                  "add_hitrecover",
                                  "add_damageRecover",
                                  "Mobile_Type",
                                  "Removing",
                                  "MDamagePercent",
                                  "MDamageFixValue",
                                  "DefDamagePercent",
                                  "MDefDamagePercent",
                                  "Hit_Number",
                                  "EffectWeaponID",
                                  "skill_nerve",
                                  "Semicircle",
                                  "hit_times",
                                  "Mobile_chance",
                                  "atkeffectscale",
                                  "hiteffectscale",
                                  "flyeffectscale",
                                  "hitLocation",
                                  "critDamage",
                                  "SkillNameEffect",
                                  "effect_delay",
                                  "hitfly",
                                  "extra1",
                                  "extra2",
                                  "extra3",
                                  "extra4",
                                  "extra5",
                                  "extra6",
                                  "extra7",
                                  "extra8",
                                  "extra9",
                                  "extra10",
                                  "extra11"};

// The resource root with both groups, written once for the whole run.
struct Fixture {
    // A member of the one static Fixture, so the directory object lives as long as the benchmarks
    // that read from it.
    testsupport::TempDir dir;
    // Everything is written through the table writer before the resource root is pointed at the
    // directory. The values follow from the row and column numbers alone, so every run loads the
    // same data and results can be compared.
    Fixture() {
        tw::Table item{"item", {}, {}};
        for (const char* c : kItemInts) item.columns.push_back(c);
        item.columns.push_back("name");
        item.columns.push_back("desc");  // 73 columns
        for (int r = 0; r < 10000; ++r) {
            std::vector<tw::Cell> row;
            // Gives neighbouring cells different values: row 3, column 5 holds 3 * 7 + 5 = 26. The
            // largest, in row 9999 and column 70, is 70063, far inside int32_t.
            for (size_t c = 0; c < std::size(kItemInts); ++c)
                row.emplace_back(static_cast<int32_t>(r * 7 + c));
            // Ids run from 100000 to 109999 without a repeat. The load checks expect exactly 10000
            // entries, so two rows must not share an id.
            row[0] = static_cast<int32_t>(100000 + r);
            // Spreads the rows over the item types 0 to 17; row 20, for instance, gets type 2.
            row[2] = static_cast<int32_t>(r % 18);
            // The texts go in after all the integers, in the order in which the name and desc
            // columns were added. Each carries the row number, so no two rows have the same text.
            row.emplace_back("Item name " + std::to_string(r));
            row.emplace_back("A longer description of item " + std::to_string(r) + ", as tooltips show it.");
            item.rows.push_back(std::move(row));
        }
        tw::writeGroup(dir.path(), tw::Group{"item", {item}});

        tw::Table skill{"skill", {}, {}};
        for (const char* c : kSkillInts) skill.columns.push_back(c);
        skill.columns.push_back("SkillName");
        skill.columns.push_back("SkillInfo");
        skill.columns.push_back("useMap");  // 88 columns
        for (int r = 0; r < 5000; ++r) {
            std::vector<tw::Cell> row;
            for (size_t c = 0; c < std::size(kSkillInts); ++c) row.emplace_back(static_cast<int32_t>(r + c));
            // Ids 10000 to 14999, one per row, which the effect rows below repeat to refer to
            // their skill.
            row[0] = static_cast<int32_t>(10000 + r);
            // Rows 0 to 9 form group 0, rows 10 to 19 group 1, and so on up to group 499. The name
            // below uses the same division, so the ten levels of a skill share one name.
            row[9] = static_cast<int32_t>(r / 10);  // ten levels per skill
            row.emplace_back("Skill " + std::to_string(r / 10));
            // Two neighbouring rows share a note: rows 6 and 7 both get "Level note 3". The skill
            // texts therefore repeat, unlike the item texts, with 500 different names and 2500
            // different notes over 5000 rows.
            row.emplace_back("Level note " + std::to_string(r / 2));
            row.emplace_back("");
            skill.rows.push_back(std::move(row));
        }
        tw::Table effect{"skill_effect", {"skill_id", "effect_typea", "param1"}, {}};
        // One effect for each skill, matched by id: row 42 belongs to skill 10042 and has 42 as
        // its parameter. The effect type is the same for all of them.
        for (int r = 0; r < 5000; ++r) effect.rows.push_back({static_cast<int32_t>(10000 + r), 5, r});
        tw::writeGroup(dir.path(), tw::Group{"skill", {skill}});
        tw::writeGroup(dir.path(), tw::Group{"skill_effect", {effect}});
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
        _GetLocaledDataStr();  // no pool file: an empty pool, loaded once
    }
};

// Built on the first call and shared after that. Every benchmark calls it ahead of its loop, so
// whichever runs first writes the files outside the measured time, and a filtered run that starts
// with any of them still finds its data.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// What a load cannot do faster: read both files whole and touch every integer.
void walkFiles(const char* group) {
    auto* files = eng::FileUtils::getInstance();
    std::vector<unsigned char> str = files->getFileBytes(std::string("Data/") + group + ".str");
    std::vector<unsigned char> bin = files->getFileBytes(std::string("Data/") + group + ".bin");
    int64_t sum = 0;
    for (unsigned char c : str) sum += c == '^';
    // Steps through whole four-byte groups and ignores a tail of up to three bytes: with 10 bytes
    // it reads at 0 and 4 and stops at 8, since 8 + 4 is past the end. Adding to i, instead of
    // subtracting 4 from the size, keeps the unsigned arithmetic from wrapping when the file has
    // fewer than four bytes.
    for (size_t i = 0; i + 4 <= bin.size(); i += 4) {
        int32_t v;
        // A copy, because the bytes carry no promise of being aligned or typed as int32_t; reading
        // them through a cast pointer would be undefined behaviour.
        std::memcpy(&v, bin.data() + i, 4);
        sum += v;
    }
    // The sum has no other use. Without this the compiler could drop both loops and leave only the
    // file reads to be timed.
    benchmark::DoNotOptimize(sum);
}

// Each iteration reads both files again and frees their buffers, so allocation is part of this
// baseline.
void readAndWalk(benchmark::State& state, const char* group) {
    fixture();
    for (auto _ : state) walkFiles(group);
}

using Clock = std::chrono::steady_clock;

// Both points come from the steady clock, which does not run backwards, so a measured span is
// never negative. That leaves -1 free as the failure mark of the load timers below.
double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// One load of the table: the seconds its init took (the teardown is no part of it), or -1
// when rows are missing.
double timeItemLoad() {
    // A new object for each call, so no load finds rows left by an earlier one. Its construction
    // comes before the first clock reading and is not counted.
    ItemCfg* items = new ItemCfg();
    const Clock::time_point a = Clock::now();
    bool ok = items->init("item");
    const Clock::time_point b = Clock::now();
    // Runs after the second clock reading, so the check adds nothing to the time. When init has
    // failed the map is not looked at.
    ok = ok && items->getItemCfgMap().size() == 10000;
    // Gives up the reference that came with new, on success and on failure alike, before the
    // result is returned.
    items->release();
    return ok ? seconds(a, b) : -1;
}

// Works like timeItemLoad, but init also takes the skill_effect group. The walk it is compared
// with reads only the files of "skill", so whatever the effects cost counts fully on the load side
// of the ratio.
double timeSkillLoad() {
    SkillCfg* skills = new SkillCfg();
    const Clock::time_point a = Clock::now();
    bool ok = skills->init("skill", "skill_effect");
    const Clock::time_point b = Clock::now();
    ok = ok && skills->getSkillCfgTable().size() == 5000;
    skills->release();
    return ok ? seconds(a, b) : -1;
}

// The bound itself: each iteration walks the table's files and then loads the table, so both
// see the same machine, and "load/walk" is the ratio of their total times (at most 3). The
// time shown is the load's. The machine is shared: run with repetitions and read the median,
//   build/bench/bench_tables_load --benchmark_filter=PerWalk --benchmark_repetitions=9
void BM_LoadPerWalk(benchmark::State& state, const char* group, double (*load)()) {
    // Has to come before the first walk, which would otherwise look for the files under a resource
    // root not yet set.
    fixture();
    double walk = 0, loading = 0;
    for (auto _ : state) {
        // The walk timed is the second of two: the first settles the heap after the last
        // teardown, so the walk is timed at its best and the bound is the harder one.
        walkFiles(group);
        const Clock::time_point a = Clock::now();
        walkFiles(group);
        const double walked = seconds(a, Clock::now());
        const double loaded = load();
        // A short or failed load must not enter the totals, where -1 would lower the ratio.
        // SkipWithError does not end a range-based loop by itself, so the return is what stops it;
        // no counters are set in that case.
        if (loaded < 0) {
            state.SkipWithError("rows missing");
            return;
        }
        walk += walked;
        loading += loaded;
        // Needed on every completed iteration, since the benchmark is registered with
        // UseManualTime and the library takes its time from here. The two walks stay out of the
        // reported time.
        state.SetIterationTime(loaded);
    }
    // The sums are in seconds, so the counters show mean milliseconds: 0.010 s of walking over 2
    // iterations gives a walk_ms of 5.
    const double n = static_cast<double>(state.iterations());
    state.counters["walk_ms"] = walk * 1e3 / n;
    state.counters["load_ms"] = loading * 1e3 / n;
    // Total over total, so long iterations weigh more than short ones: walks of 4 and 6 ms with
    // loads of 10 and 14 ms give 24 / 10 = 2.4. The test avoids dividing by zero if the clock saw
    // no time pass.
    state.counters["load/walk"] = walk > 0 ? loading / walk : 0;
}
// The captured name becomes part of the benchmark's name, BM_LoadPerWalk/item, which is what a
// filter on PerWalk matches. The group walked and the function that loads it are passed separately
// and must belong to the same table.
BENCHMARK_CAPTURE(BM_LoadPerWalk, item, "item", &timeItemLoad)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadPerWalk, skill, "skill", &timeSkillLoad)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ReadAndWalkItemFiles(benchmark::State& state) {
    readAndWalk(state, "item");
}
BENCHMARK(BM_ReadAndWalkItemFiles)->Unit(benchmark::kMillisecond);

// The loader's share of a table load: the group read and split, no rows built.
void BM_ItemGroupLoad(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        // Built and destroyed inside the loop with the clock running, so unlike the init
        // benchmarks this time includes freeing the group.
        TTableGroup g;
        g.Load("item");
        benchmark::DoNotOptimize(g.GetTable("item"));
    }
}
BENCHMARK(BM_ItemGroupLoad)->Unit(benchmark::kMillisecond);

// Times init together with the creation of the object, as only the check and the teardown fall in
// the pause. The library's own clock is used here, where the PerWalk run supplies its time by
// hand.
void BM_ItemCfgInit(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        ItemCfg* items = new ItemCfg();
        bool ok = items->init("item");
        benchmark::DoNotOptimize(ok);
        state.PauseTiming();  // tearing the table down is no part of loading it
        if (items->getItemCfgMap().size() != 10000) state.SkipWithError("item rows missing");
        items->release();
        // The clock must be running again before the iteration ends, or the next init would go
        // unmeasured.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ItemCfgInit)->Unit(benchmark::kMillisecond);

void BM_ReadAndWalkSkillFiles(benchmark::State& state) {
    readAndWalk(state, "skill");
}
BENCHMARK(BM_ReadAndWalkSkillFiles)->Unit(benchmark::kMillisecond);

// The skill counterpart of BM_ItemCfgInit: init gets both the skill and the effect group, and the
// check for 5000 rows is made while the clock is stopped.
void BM_SkillCfgInit(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        SkillCfg* skills = new SkillCfg();
        bool ok = skills->init("skill", "skill_effect");
        benchmark::DoNotOptimize(ok);
        state.PauseTiming();
        if (skills->getSkillCfgTable().size() != 5000) state.SkipWithError("skill rows missing");
        skills->release();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SkillCfgInit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
