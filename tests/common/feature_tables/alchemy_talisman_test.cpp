/*
 * Checks the configs for cauldrons, medicines, secret books, talismans, hidden weapons, mount
 * skills and headwear, all read from one fixture that must be loaded before the objects are built.
 * The recurring question is which row wins when a level, id or group occurs more than once, and
 * what a miss looks like. Pointer getters answer a miss with null, while some integer getters use
 * 0 or -1. The talisman classes are also emptied with UnInit and queried again.
 */
#include <vector>

#include "FeatureFixture.h"
#include "common/AlchemyCfg.h"
#include "common/TalismanCfg.h"

namespace {

using AlchemyTalismanTest = FeatureFixture;

TEST_F(AlchemyTalismanTest, CauldronLevelsAndGroups) {
    loadFixture("alchemy_talisman");
    CAlchemyCfg alchemy;
    EXPECT_EQ(fieldOr(alchemy.getAlchemyInfoByLevel(20), &AlchemyInfo::dingID),
              4);  // the first row of a level
    EXPECT_EQ(alchemy.getAlchemyInfoByLevel(12), nullptr);
    // The next cauldron is found by position in the group's list, not by a higher level. From
    // level 10 in group 1 comes cauldron 2; level 11 ends that group, so the answer is 4, which
    // opens the next one. Group 2 holds two rows of level 20, cauldrons 4 and 3, and asking from
    // level 20 gives 3. At the end of group 16 the answer is 5, the cauldron that also opens that
    // group, not null.
    struct Case {
        const char* what;
        const AlchemyInfo* got;
        int dingId;  // -1: null
    } cases[] = {
        {"first row of a group", alchemy.getGroupFirstInfoByGroupId(1), 1},
        {"group above 16 is 16", alchemy.getGroupFirstInfoByGroupId(20), 5},
        {"empty group", alchemy.getGroupFirstInfoByGroupId(5), -1},
        {"next within the group", alchemy.getNextDingInfo(1, 10), 2},
        {"group's last level: next group's first", alchemy.getNextDingInfo(1, 11), 4},
        {"the group keeps both rows of a level", alchemy.getNextDingInfo(2, 20), 3},
        {"last level of group 16", alchemy.getNextDingInfo(16, 161), 5},
        {"level not in the group", alchemy.getNextDingInfo(1, 20), -1},
        {"group absent", alchemy.getNextDingInfo(3, 30), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(fieldOr(c.got, &AlchemyInfo::dingID), c.dingId) << c.what;

    CLevelAndRateCfg rates;
    // The rate lookup returns a plain number, so there is no null to check for level 3: it answers
    // 0.
    struct Rate {
        int level, count;
    } rateCases[] = {{1, 5}, {2, 8}, {3, 0}};
    for (const Rate& r : rateCases) EXPECT_EQ(rates.getAlchemyRateByLevel(r.level), r.count) << r.level;

    CMedicineCfg medicines;
    EXPECT_EQ(fieldOr(medicines.getMedicineInfoById(9500), &MedicineInfo::atk), 10);  // the first row stays
    EXPECT_EQ(medicines.getMedicineInfoById(9500)->soiDef, 3);
    EXPECT_EQ(medicines.getMedicineInfoById(9501), nullptr);
}

TEST_F(AlchemyTalismanTest, SecretBooksPointsAndSpirits) {
    loadFixture("alchemy_talisman");
    CCheatsCfg books;
    EXPECT_EQ(books.getCheatsInfoById(11)->name, "Second");
    // This getter returns the id itself, so a type without books is -1. getCheatsGroup below
    // reports the same miss as null.
    struct Case {
        int type, firstId;
    } cases[] = {{1, 12}, {2, 21}, {3, -1}};  // the first row appended, not the lowest id
    for (const Case& c : cases) EXPECT_EQ(books.getCheatsGroupFirstId(c.type), c.firstId) << c.type;
    // Both books of type 1 stay in the group list, whichever of them the first-id lookup names.
    EXPECT_EQ(books.getCheatsGroup(1)->rows.size(), 2u);
    EXPECT_EQ(books.getCheatsGroup(3), nullptr);

    CJMCfg points;
    EXPECT_EQ(fieldOr(points.getJMInfoById(33), &JMInfo::hp), 30);
    EXPECT_EQ(points.getJMInfoById(33)->pointFactor_show, 7);
    // Takes group and level and gives the first matching point. A missing level in a known group
    // and a missing group both end in null, so callers cannot tell the two apart.
    EXPECT_EQ(fieldOr(points.getGroupOneLevelFirstInfo(1, 1), &JMInfo::ID), 32);
    EXPECT_EQ(points.getGroupOneLevelFirstInfo(1, 3), nullptr);
    EXPECT_EQ(points.getGroupOneLevelFirstInfo(2, 1), nullptr);
    EXPECT_EQ(points.getJMGroupById(1)->rows.size(), 3u);

    CYuanShenCfg spirits;
    EXPECT_EQ(spirits.GetYuanShenData(10002)->soul_name, "Flame");
    EXPECT_EQ(spirits.GetYuanShenData(20001)->soul_name, "Frost");
    EXPECT_EQ(spirits.GetYuanShenData(10003), nullptr);
    EXPECT_EQ(spirits.GetYuanShenData(30001), nullptr);
}

TEST_F(AlchemyTalismanTest, TalismansAndRefining) {
    loadFixture("alchemy_talisman");
    CTailsmanConfig talismans;
    EXPECT_EQ(talismans.getTalismanInfoById(1)->name, "Bell");  // inserted: the first row stays
    EXPECT_EQ(talismans.getTalismanInfoById(2)->feng, 6);
    EXPECT_EQ(talismans.getTalismanInfoById(3), nullptr);
    // The 5 is put in beforehand to show that the function does not clear the caller's vector.
    std::vector<int> items{5};
    talismans.getCreateItemVec(items);
    EXPECT_EQ(items, (std::vector<int>{5, 800, 801}));  // each item once, appended

    CTalismanRefineConfig refine;
    EXPECT_EQ(fieldOr(refine.getTalismanRefineInfoByLevel(2), &TalismanRefineInfo::num), 2);
    EXPECT_EQ(refine.getTalismanRefineInfoByLevel(3), nullptr);
    // Level 2 was found two steps earlier, so a null after UnInit comes from the emptying and not
    // from an absent row.
    refine.UnInit();
    EXPECT_EQ(refine.getTalismanRefineInfoByLevel(2), nullptr);
    talismans.UnInit();
    EXPECT_EQ(talismans.getTalismanInfoById(1), nullptr);
}

TEST_F(AlchemyTalismanTest, HiddenWeaponsMountSkillsAndHeadwear) {
    loadFixture("alchemy_talisman");
    // The two classes are asked for the same id 2 but hold separate data: attributes in one, costs
    // in the other.
    CAnQiSkillCfg attributes;
    CAnQiCostCfg costs;
    EXPECT_EQ(fieldOr(attributes.getAnQiSkillData(2), &AnQiSkillData::atk), 20);
    EXPECT_EQ(fieldOr(costs.getAnQiTeXingData(2), &AnQiCost::money), 200);
    EXPECT_EQ(costs.getAnQiTeXingData(3), nullptr);

    MountSkillCfg mountSkills;
    EXPECT_EQ(mountSkills.getSkills().size(), 4u);
    EXPECT_EQ(fieldOr(mountSkills.getMountSkillCfgData(504), &MountSkillData::playerlevel), 40);
    EXPECT_EQ(mountSkills.getMountSkillCfgData(505), nullptr);
    // 501 and the unloaded 505 both give 0, so a 0 does not say whether the skill exists.
    // getMountSkillCfgData does, by returning null.
    struct Case {
        int skill, prerequisite;
    } cases[] = {{502, 501}, {504, 503}, {501, 0}, {505, 0}};  // the table's last row is not loaded
    for (const Case& c : cases) EXPECT_EQ(mountSkills.getMountPreSkillID(c.skill), c.prerequisite) << c.skill;

    CTouShiCfg headwear;
    // Class, id and level must all match. 1/100/3 fails on the level and 3/100/1 on the class.
    // 1/200/1 fails although class 2 has 200/1, which shows that classes do not share rows.
    struct Wear {
        int cls, id, level, hp;  // -1: null
    } wears[] = {{1, 100, 2, 20}, {1, 100, 3, -1}, {1, 200, 1, -1}, {3, 100, 1, -1}, {2, 200, 1, 5}};
    for (const Wear& w : wears) {
        EXPECT_EQ(fieldOr(headwear.getTouShiData(w.cls, w.id, w.level), &HeadWearData::hp), w.hp)
            << w.cls << "/" << w.id << "/" << w.level;
    }
    ASSERT_NE(headwear.getTouShiByCareer(1), nullptr);
    // The inner container holds the levels of one headwear id, here two for id 100 of class 1.
    EXPECT_EQ(headwear.getTouShiByCareer(1)->at(100).size(), 2u);
    EXPECT_EQ(headwear.getTouShiByCareer(4), nullptr);
}

}  // namespace
