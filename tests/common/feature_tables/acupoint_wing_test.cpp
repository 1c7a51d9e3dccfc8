/*
 * Checks the lookups for acupoints, jewel composing, wings, gems and gem combinations against one
 * shared fixture. The tests query a config object right after constructing it, so loadFixture, and
 * any table override, has to run before the constructor. Duplicate rows, misses and key order are
 * the main subjects, because the classes differ in which row of a repeated key they keep. fieldOr
 * turns a null result into -1, which lets one case table hold hits and misses together.
 */
#include <limits>
#include <vector>

#include "FeatureFixture.h"
#include "common/AcupointCfg.h"
#include "common/WingCfg.h"

namespace {

using AcupointWingTest = FeatureFixture;

TEST_F(AcupointWingTest, AffectedSkillLists) {
    // The text is cut at each #, and a piece that does not start with a number counts as 0. So
    // "3#x#" gives 3, then 0 for x, then 0 for the empty piece after the last #. Empty text still
    // yields one element, and "8a" reads as 8 because the digits in front are used.
    struct Case {
        const char* text;
        std::vector<int> skills;
    } cases[] = {{"12#40#7", {12, 40, 7}}, {"9", {9}}, {"", {0}}, {"3#x#", {3, 0, 0}}, {"8a#-2", {8, -2}}};
    for (const Case& c : cases) EXPECT_EQ(splitAffectSkills(c.text), c.skills) << c.text;
}

TEST_F(AcupointWingTest, AcupointsAndTheirLevels) {
    loadFixture("acupoint_wing");
    CAcupointCfg points;
    // ASSERT ends the test here on null; the lines below dereference the same result.
    ASSERT_NE(points.getAcupointData(1), nullptr);
    EXPECT_EQ(points.getAcupointData(1)->name, "Crown");  // the later row replaces
    EXPECT_EQ(points.getAcupointData(1)->levels.size(), 3u);
    EXPECT_EQ(points.getAcupointLevelDataByLevel(1, 2)->affectSkill, (std::vector<int>{12, 40, 7}));
    // A single 0 is also what splitAffectSkills gives for empty text, so a list of size 1 does not
    // prove that the level affects a skill.
    EXPECT_EQ(points.getAcupointLevelDataByLevel(1, 3)->affectSkill, (std::vector<int>{0}));

    struct Case {
        const char* what;
        const AcupointLevelData* got;
        int expectFix;  // -1: null
    } cases[] = {
        {"level", points.getAcupointLevelDataByLevel(1, 3), 90},
        {"level absent", points.getAcupointLevelDataByLevel(1, 4), -1},
        {"point absent", points.getAcupointLevelDataByLevel(9, 1), -1},
        {"gem opens the lowest level", points.getAcupointLevelDataByItem(1, 8002), 10},
        {"gem of no level", points.getAcupointLevelDataByItem(1, 8009), -1},
        {"level of an unknown point is dropped", points.getAcupointLevelDataByItem(7, 8009), -1},
    };
    // The label in what goes into the failure message, since p1_fix values alone would not tell
    // which lookup went wrong.
    for (const Case& c : cases) EXPECT_EQ(fieldOr(c.got, &AcupointLevelData::p1_fix), c.expectFix) << c.what;

    CJewelComposeCfg compose;
    EXPECT_EQ(fieldOr(compose.getJewelComposeData(8002), &JewelComposeData::targetid), 8004);
    EXPECT_EQ(fieldOr(compose.getJewelComposeData(8005), &JewelComposeData::targetid), -1);
}

TEST_F(AcupointWingTest, LevelsNeedThePointTable) {
    loadFixture("acupoint_wing");
    // The override must come after the fixture, which would otherwise put the good table back, and
    // before the constructor. Without the point there is nothing to hang a level on, so both
    // lookups give null.
    writeWrongTable("PointLevel");
    CAcupointCfg points;
    EXPECT_EQ(points.getAcupointData(1), nullptr);
    EXPECT_EQ(points.getAcupointLevelDataByLevel(1, 1), nullptr);
}

TEST_F(AcupointWingTest, AClassArtifactWingIdIsOneHundredAndOneOnAndNoneWhenItWouldNotFit) {
    // The id is the class plus 101. The largest class that fits is max - 101, which gives exactly
    // max; one higher would overflow a signed int, which is undefined behaviour, so the answer is
    // -1. A negative class is not refused as such: -101 gives 0.
    const struct {
        int camp, id;
    } cases[] = {{0, 101},
                 {3, 104},
                 {-101, 0},
                 {std::numeric_limits<int>::max() - 101, std::numeric_limits<int>::max()},
                 {std::numeric_limits<int>::max() - 100, -1},
                 {std::numeric_limits<int>::max(), -1}};
    for (const auto& c : cases) EXPECT_EQ(CChibangCfg::artifactWingId(c.camp), c.id) << c.camp;
    CChibangCfg wings;
    // The lookup has to cope with the -1 that artifactWingId gives for this class and answer null.
    // No fixture is needed for that.
    EXPECT_EQ(wings.getArtifactWingData(std::numeric_limits<int>::max()), nullptr);
}

TEST_F(AcupointWingTest, WingsGemsAndCombinations) {
    loadFixture("acupoint_wing");
    CChibangCfg wings;
    // One id may fill several of a wing's four slots: wing 1 has 66 in all of them, wing 3 has 302
    // in the last three.
    struct Way {
        int wing;
        int ids[4];
    } ways[] = {{3, {301, 302, 302, 302}}, {2, {1, 2, 3, 4}}, {1, {66, 66, 66, 66}}};
    for (const Way& w : ways) {
        const WingBaseData* d = wings.getWingBaseCfgData(w.wing);
        ASSERT_NE(d, nullptr) << w.wing;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(d->getWayType_ID[k], w.ids[k]) << w.wing << " slot " << k;
    }
    const WingBaseData* dawn = wings.getWingBaseCfgData(3);
    EXPECT_EQ(dawn->card_Name, "Icon/ZorIcon/dawn.png");
    // Index 9 is the tenth entry, so a loader that stopped short of the last column would fail
    // here.
    EXPECT_EQ(dawn->baoshi[9], 77);
    EXPECT_EQ(dawn->levelmin[0], 1);
    EXPECT_EQ(dawn->levelmax[9], 90);
    EXPECT_EQ(wings.getWingBaseCfgData(1)->chibangName, "Ember");
    EXPECT_EQ(wings.getWingBaseCfgData(4), nullptr);
    // Collects the keys as the table hands them out, to pin down that a walk goes by ascending
    // wing id.
    std::vector<int> order;
    for (const auto& [id, w] : *wings.getWingCfgTable()) order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    CChibangLevelCfg levels;
    EXPECT_EQ(fieldOr(levels.getWingLevelCfgData(1, 1), &WingLevelData::star_Num), 1);  // the earlier row
    EXPECT_EQ(fieldOr(levels.getWingLevelCfgData(1, 3), &WingLevelData::star_Num), -1);
    EXPECT_FLOAT_EQ(levels.getWingLevelCfgData(1, 1)->showscale, 1.5f);

    CGemCfg gems;
    EXPECT_EQ(fieldOr(gems.getGemCfgData(5, 1), &GemData::water), 10);
    EXPECT_EQ(gems.getGemCfgData(5, 2)->gem_icon, "Icon/ItemIcon/g2.png");
    EXPECT_EQ(gems.getGemCfgData(5, 3), nullptr);

    CGemLevelCfg gemLevels;
    // Totals match exactly. 15 lies between the rows for 10 and 20 and finds nothing, instead of
    // falling back to the row for 10.
    struct Level {
        int total, damage;
    } totals[] = {{10, 100}, {20, 200}, {15, -1}, {0, -1}};
    for (const Level& l : totals)
        EXPECT_EQ(fieldOr(gemLevels.getGemLevelCfgData(l.total), &GemLevelData::damage), l.damage);

    CHechengItemCfg combine;
    const GemCombineData* c = combine.getCombineCfgData(9);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->cai_ID1, 1);
    EXPECT_EQ(c->cai_ID4, 4);
    EXPECT_EQ(combine.getCombineCfgTable()->begin()->first, 4);  // key order, not table order
    EXPECT_EQ(combine.getCombineCfgData(90), nullptr);
}

}  // namespace
