/*
 * Checks the stamina, treasure bowl, item and equipment tables against the "stamina_item" fixture.
 * Most objects have their rows right after construction, but the treasure bowl needs init, and the
 * decomposition table is loaded here by a job on the resource thread. That job's result is looked
 * up after the test has waited for the thread and drained it.
 */
#include "FeatureFixture.h"
#include "common/ItemFeatureCfg.h"
#include "common/StaminaCfg.h"
#include "engine/ResourceThread.h"

namespace {

// Ends the resource thread singleton after each test, so that no test inherits the thread or
// pending work of another. This comes before the base TearDown, while the fixture that the jobs
// read from is still in place.
class StaminaItemTest : public FeatureFixture {
protected:
    void TearDown() override {
        eng::ResourceThread::destroyInstance();
        FeatureFixture::TearDown();
    }
};

TEST_F(StaminaItemTest, LevelCapsRestWindowsAndPrices) {
    loadFixture("stamina_item");
    CGlobalVControlData caps;
    CJzfbData rest;
    CBuyPhyPowerData prices;
    // The lookups run while this array is being built, and just their integer results are kept, so
    // the loop only compares. Levels match exactly: 31 has a cap and 32 does not fall back to it.
    // Purchases count from 1 to 3, so 0 and 4 both miss.
    struct Case {
        const char* what;
        int got;
        int expect;
    } cases[] = {
        {"cap of a level", fieldOr(caps.getData(31), &GlobalVControlData::Max_pellet), 210},
        {"cap of a level without a row", fieldOr(caps.getData(32), &GlobalVControlData::Max_pellet), -1},
        {"rest window of the exact level", fieldOr(rest.getJzfbData(40), &JzfbData::over_time_one), 50400},
        {"rest of another level", fieldOr(rest.getJzfbData(41), &JzfbData::over_time_one), -1},
        {"purchase 1", fieldOr(prices.getBuyPhyPowerData(1), &BuyPhyPowerData::vipgold), 10},
        {"purchase 3", fieldOr(prices.getBuyPhyPowerData(3), &BuyPhyPowerData::yuanzhenggold), 20},
        {"purchase 0", fieldOr(prices.getBuyPhyPowerData(0), &BuyPhyPowerData::vipgold), -1},
        {"beyond the last", fieldOr(prices.getBuyPhyPowerData(4), &BuyPhyPowerData::vipgold), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expect) << c.what;
}

TEST_F(StaminaItemTest, TreasureBowlLoadsOnDemandAndTwiceTheSame) {
    GoldCfg bowl;
    EXPECT_EQ(bowl.getGoldNeedByTimes(1), nullptr);
    bowl.init();  // no files: the limit is still set
    EXPECT_EQ(bowl.getGoldMaxCnt(), 0);
    loadFixture("stamina_item");
    // The second pass repeats init on a filled object. The limit must stay 3 rather than grow to
    // 6, and purchase 4 must stay absent.
    for (int pass = 0; pass < 2; ++pass) {
        bowl.init();
        EXPECT_EQ(bowl.getGoldMaxCnt(), 3) << pass;
        EXPECT_EQ(fieldOr(bowl.getGoldNeedByTimes(2), &ST_GOLD_NEED_BASE::goldrate), 15000) << pass;
        EXPECT_EQ(fieldOr(bowl.getGoldUpgradeByLevel(2), &ST_GOLD_UPGRADE_BASE::givemoney), 8000) << pass;
        EXPECT_EQ(bowl.getGoldNeedByTimes(4), nullptr) << pass;
    }
}

TEST_F(StaminaItemTest, ItemAndEquipmentLookups) {
    loadFixture("stamina_item");
    UseItemCfg useItems;
    ASSERT_NE(useItems.getUseItemCfgData(9100), nullptr);
    EXPECT_EQ(useItems.getUseItemCfgData(9100)->Skill_id[0], 301);
    EXPECT_EQ(useItems.getUseItemCfgData(9100)->Skill_id[5], 306);
    EXPECT_EQ(useItems.getUseItemCfgData(9102), nullptr);
    EXPECT_EQ(useItems.init(nullptr), 0);

    ItemGatDataCfg ways;
    // Id 2 occurs twice, so the count of 3 is higher than the number of ids that can be looked up.
    EXPECT_EQ(ways.getDataCount(), 3);  // rows, not distinct ids
    ASSERT_NE(ways.getData(2), nullptr);
    EXPECT_EQ(ways.getData(2)->uiname, "DungeonUI");  // the later row replaces
    EXPECT_EQ(ways.getData(3), nullptr);
    writeWrongTable("itemgetway");
    // init returns 0 on failure, and here the failed reload also drops the rows, so id 1 is gone
    // afterwards.
    EXPECT_EQ(ways.init("itemgetway"), 0);
    EXPECT_EQ(ways.getData(1), nullptr);

    EquipLevelCfg levels;
    EXPECT_EQ(fieldOr(levels.getEquipLevelCfgData(40), &EquipLevelData::effectIDDown), 5);
    EXPECT_EQ(levels.getEquipLevelCfgData(30), nullptr);

    CGetEquipWayCfg recommended;
    // A level and part without a recommendation give item 0 instead of a null row.
    struct Case {
        int levelPart, item;
    } cases[] = {{301, 15009}, {302, 15002}, {303, 0}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(recommended.getItemIdById(c.levelPart), c.item) << c.levelPart;
}

TEST_F(StaminaItemTest, DecompositionPublishedWholeFromTheResourceThread) {
    loadFixture("stamina_item");
    // Created with new because it is ended by release() at the bottom, not by delete or by leaving
    // the scope.
    auto* cfg = new CResolveEquipCfg();
    EXPECT_EQ(cfg->getResolveInfoByEquipIdAndRefineLeve(150010), nullptr);  // before the job ran
    // postLoad hands the load to the resource thread. Wait first, then drain: the job has to be
    // finished before its result can be taken over on this side, and lookups belong after both
    // calls.
    cfg->postLoad();
    eng::ResourceThread::getInstance()->waitCallbackIdle();
    eng::ResourceThread::getInstance()->drain();
    // The key is the item id times 10 plus the refine level: 150010 is item 15001 at level 0,
    // 150011 the same item at level 1, and 150020 item 15002 at level 0.
    const CResolveEquipInfo* first = cfg->getResolveInfoByEquipIdAndRefineLeve(150010);
    ASSERT_NE(first, nullptr);
    // Results are keyed from 1, which is why at(6) is valid with six entries.
    EXPECT_EQ(first->results.size(), 6u);
    EXPECT_EQ(first->results.at(1).decID, 800);
    EXPECT_EQ(first->results.at(6).pro, 1);
    EXPECT_NE(cfg->getResolveInfoByEquipIdAndRefineLeve(150011), nullptr);
    EXPECT_EQ(cfg->getResolveInfoByEquipIdAndRefineLeve(150020), nullptr);  // the last row is not loaded
    cfg->release();
}

}  // namespace
