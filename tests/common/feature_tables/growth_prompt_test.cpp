/*
 * Checks growth tasks, activeness rewards, gifts, activity prompts, notices, tooltips, loading
 * tips and cue texts. Most classes load while being constructed, so the fixture comes first, but
 * the growth path and the cues wait for an explicit call. Reloading is tested closely because the
 * classes do not agree on it: growth rebuilds its maps, while the cues overwrite matching ids and
 * keep the others.
 */
#include <set>
#include <string>

#include "FeatureFixture.h"
#include "common/GrowUpCfg.h"
#include "common/PromptCfg.h"

namespace {

using GrowthPromptTest = FeatureFixture;

TEST_F(GrowthPromptTest, GrowthPathLoadsWhenTheWindowAsks) {
    loadFixture("growth_prompt");
    GrowUpCfg growth;
    EXPECT_EQ(growth.getGrowUpGroup(1), nullptr);
    // init reports success as 1 and failure as 0, and a null name has to be refused without
    // reading it.
    EXPECT_EQ(growth.init(nullptr), 0);
    ASSERT_EQ(growth.init("growth"), 1);
    ASSERT_NE(growth.getGrowUpGroup(1), nullptr);
    EXPECT_EQ(growth.getGrowUpGroup(1)->items.size(), 2u);
    EXPECT_EQ(growth.getGrowUpGroup(1)->items[1]->Task_name, "Reach 20");
    // Id 1 occurs in group 1 as well as in group 2, so a lookup by id alone needs a rule for which
    // row it returns.
    EXPECT_EQ(growth.getGrowUpItem(1)->give_cjz, 10);  // the smallest row number of a shared id
    EXPECT_EQ(growth.getGrowUpItem(3), nullptr);
    ASSERT_EQ(growth.init("growth"), 1);  // a reload rebuilds both maps
    // A reload that did not empty the groups first would show 4 items here instead of 2. The group
    // is fetched again after the reload, since its items are pointers.
    EXPECT_EQ(growth.getGrowUpGroup(1)->items.size(), 2u);
    EXPECT_EQ(growth.getGrowUpGroup(2)->items[0]->ID, 1);
}

TEST_F(GrowthPromptTest, ActivenessTasksRewardsAndThresholds) {
    loadFixture("growth_prompt");
    CVitalityConvertCfg vitality;
    EXPECT_EQ(vitality.getConvertInfoByID(2)->Active_name, "Arena");
    EXPECT_EQ(vitality.getVitalityInfoMap()->size(), 2u);
    ASSERT_NE(vitality.getConvertItemByID(1), nullptr);
    EXPECT_EQ(vitality.getConvertItemByID(1)->items.at(3).itemId, 704);
    EXPECT_EQ(vitality.getConvertItemByID(1)->items.at(3).count, 4);
    // The id decides which kind of entry it belongs to: 1 to 999 are awards, 1000 to 9999 are
    // growth items, and 10000 is neither. Each lookup must give null for the other kind's ids, so
    // the cases sit on the borders.
    struct Case {
        int id;
        bool award, growth;
    } cases[] = {{1, true, false},
                 {999, true, false},
                 {1000, false, true},
                 {9999, false, true},
                 {10000, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(vitality.getConvertItemByID(c.id) != nullptr, c.award) << c.id;
        EXPECT_EQ(vitality.getGrowUpItemByID(c.id) != nullptr, c.growth) << c.id;
    }
    EXPECT_EQ(vitality.getGrowUpItemByID(1000)->ItemCount1, 2);
    EXPECT_EQ(vitality.getVitalityValueCount(), 3);
    // Despite the name of the getter, n is a position that starts at 0: three thresholds occupy 0
    // to 2. Outside that range the answer is 0, also for a negative n.
    struct Threshold {
        int n, value;
    } thresholds[] = {{0, 30}, {2, 90}, {3, 0}, {-1, 0}};
    for (const Threshold& t : thresholds) EXPECT_EQ(vitality.getVitalityValueByLevel(t.n), t.value) << t.n;
    vitality.initCovertItem("activereward");  // a reload empties only the boxes: the thresholds come again
    EXPECT_EQ(vitality.getVitalityValueCount(), 6);
    EXPECT_EQ(vitality.getVitalityValueByLevel(3), 30);
}

TEST_F(GrowthPromptTest, OnlineSevenDayAndStrengthRows) {
    loadFixture("growth_prompt");
    COnlineAwardCfg online;
    EXPECT_EQ(fieldOr(online.getOnlineAwardInfoByTag(2), &OnlineAwardInfo::time), 600);
    EXPECT_EQ(online.getOnlineAwardInfoByTag(0), nullptr);
    EXPECT_EQ(online.getOnlineAwardInfoByTag(3), nullptr);

    CSevenDaysGiftCfg seven;
    const SevenDaysGiftInfo* day = seven.getDayInfoByDay(1);
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->Task_name, "Day one");
    EXPECT_EQ(day->classId, 2);
    // ASSERT guards the index 4 used below, which would read past the end of a shorter vector.
    ASSERT_EQ(day->items.size(), 5u);
    EXPECT_EQ(day->items[0].item, 900);
    EXPECT_EQ(day->items[4].count, 5);
    EXPECT_EQ(day->items[4].bind, 1);
    EXPECT_EQ(seven.getDayInfoByDay(2), nullptr);

    StrengthGrowpCfg strength;
    // Levels match exactly, so 35 does not fall back to the row for 30.
    struct Case {
        int level, enhance;
    } cases[] = {{30, 5}, {40, 8}, {50, -1}, {35, -1}};  // 50 is the table's last row
    for (const Case& c : cases)
        EXPECT_EQ(fieldOr(strength.GetStrengthGrowUpInfoByLevel(c.level), &GrowpUpInfo::equipmentenhance),
                  c.enhance)
            << c.level;
}

TEST_F(GrowthPromptTest, ActivityPromptsByDayTagAndTime) {
    loadFixture("growth_prompt");
    CActivePromptCfg prompts;
    // A prompt qualifies while its time is not below the asked one. Prompt 1 answers for 1000 and
    // for 2000, and at 2001 nothing is left for day 3. Day 0 is a key of its own, so a caller who
    // wants the every-day prompts has to ask for it separately.
    struct Case {
        const char* what;
        const ActivePromptInfo* got;
        int id;  // -1: null
    } cases[] = {
        {"smaller group first, though later", prompts.getActiveGroupDataByDayAndTime(3, 1000), 1},
        {"exactly the asked time", prompts.getActiveGroupDataByDayAndTime(3, 2000), 1},
        {"past every prompt of the day", prompts.getActiveGroupDataByDayAndTime(3, 2001), -1},
        {"every-day prompts ask day 0", prompts.getActiveGroupDataByDayAndTime(0, 0), 3},
        {"tag, day not below, time not below", prompts.getActiveGroupDataByTagDayAndTime(1, 0, 900), 2},
        {"tag 2", prompts.getActiveGroupDataByTagDayAndTime(2, 5, 900), 4},
        {"tag with no prompt", prompts.getActiveGroupDataByTagDayAndTime(5, 0, 0), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(fieldOr(c.got, &ActivePromptInfo::id), c.id) << c.what;
    // The prompts keep their texts; the table has no lookup by prompt id.
    EXPECT_EQ(prompts.getActiveGroupDataByTagDayAndTime(2, 5, 900)->name, "Sunday");

    CHotActiveTipCfg tips;
    EXPECT_EQ(fieldOr(tips.getTaskNameById(3), &ActiveInfo::gongneng), 12);
    EXPECT_EQ(tips.getTaskNameById(4), nullptr);
}

TEST_F(GrowthPromptTest, NoticesSortedByWeightKeepingTies) {
    loadFixture("growth_prompt");
    CPushActiveInfoCfg notices;
    std::string order;
    // The map keys are expected to be the positions 0 to 3 after sorting, not ids from the table.
    // That is what makes a plain walk over the map come out in order of weight.
    int key = 0;
    for (const auto& [k, row] : notices.getAllActiveInfo()->getMap()) {
        EXPECT_EQ(k, key++);
        order += row.name + ",";
    }
    // Rows of equal weight must keep their table order, so "light" has to stay ahead of "light
    // too". An unstable sort could swap them.
    EXPECT_EQ(order, "light,light too,middle,heavy,");
}

TEST_F(GrowthPromptTest, TooltipTipsLoadingTipsAndCues) {
    loadFixture("growth_prompt");
    CSkillTipCfg skillTips;
    const SkillTipsGroup* g = skillTips.GetSkillTipsGroup(5);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->tips.size(), 3u);
    EXPECT_EQ(g->tips[0].title, "Burn");  // the first group of that skill group
    EXPECT_EQ(g->tips[0].level, 3);
    EXPECT_EQ(g->tips[0].description, "Burns %d");
    EXPECT_EQ(g->tips[2].type, 2);
    // -1 is the stored icon value of this tip, so a caller has to check it before using it as an
    // icon.
    EXPECT_EQ(g->tips[2].icon, -1);
    EXPECT_EQ(skillTips.GetSkillTipsGroup(6), nullptr);

    SkillTipsCheatsCfg bookTips;
    const SkillTipsCheatsGroup* b = bookTips.GetSkillTipsGroup(8);
    ASSERT_NE(b, nullptr);
    // One row of the book table spreads into five entries, and the last is the one checked below.
    ASSERT_EQ(b->entries.size(), 5u);
    EXPECT_EQ(b->entries[4].description, "Fifth");
    EXPECT_EQ(b->entries[4].level, 50);
    EXPECT_EQ(b->entries[4].effectType, 1);
    EXPECT_EQ(bookTips.GetSkillTipsGroup(5), nullptr);

    CtishitxtCfg loading;
    std::set<std::string> seen;
    // The text is picked at random, so the test draws 100 times and compares the set of results.
    // With even odds between two texts, the chance of never seeing one of them is about 1 in 2 to
    // the power 99.
    for (int i = 0; i < 100; ++i) seen.insert(loading.getloadString());
    EXPECT_EQ(seen, (std::set<std::string>{"Rest at inns", "Mind the tide"}));
    // With no rows there is nothing to pick from, and the call must return an empty string instead
    // of indexing an empty list.
    writeJson(R"({"group": "tishitxt", "tables": [{"name": "tishitxt", "columns": ["txt"], "rows": []}]})");
    loading.init("tishitxt");
    EXPECT_EQ(loading.getloadString(), "");

    JinYinDaoCfg cues;
    EXPECT_EQ(cues.getJinYinDaoDataOfID(1), nullptr);  // filled by the in-game load step
    cues.initJinYinDaoCfg();
    EXPECT_EQ(cues.getJinYinDaoDataOfID(2)->cue, "Silver next");
    // The new table has just row 2. Row 1 is left out on purpose, to show that it survives the
    // second load.
    writeJson(
        R"({"group": "jinyindao", "tables": [{"name": "jinyindao", "columns": ["ID", "cue"], "rows": [[2, "Changed"]]}]})");
    cues.initJinYinDaoCfg();  // overwrites rows of the same id, keeps the others
    EXPECT_EQ(cues.getJinYinDaoDataOfID(2)->cue, "Changed");
    EXPECT_EQ(cues.getJinYinDaoDataOfID(1)->cue, "Gold first");
}

}  // namespace
