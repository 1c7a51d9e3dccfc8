#include <memory>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "common/AlchemyCfg.h"
#include "common/CText.h"
#include "common/DungeonCfg.h"
#include "common/GoldSystem.h"
#include "common/GrowUpCfg.h"
#include "common/ItemFeatureCfg.h"
#include "common/PetCfg.h"
#include "common/PromptCfg.h"
#include "common/RechargeGiftCfg.h"
#include "common/ShopCfg.h"
#include "common/StaminaCfg.h"
#include "common/TalismanCfg.h"
#include "common/Variant.h"
#include "common/services/LogLines.h"
#include "protocol/player.h"
#include "support/SessionHero.h"

namespace {

class SecondHalfTest : public FeatureFixture {
protected:
    void TearDown() override {
        m_hero.reset();
        Variant::instance()->Uninitialize();
        CText::Instance()->Uninit();
        FeatureFixture::TearDown();
    }
    // A hero enters with that total recharge.
    void heroRecharged(int total) {
        m_hero = std::make_unique<testsupport::SessionHero>();
        m_hero->facts().rechargeAmount = total;
    }
    std::unique_ptr<testsupport::SessionHero> m_hero;
};

TEST_F(SecondHalfTest, RechargeGiftsSortedAndTested) {
    loadFixture("recharge_growth");
    CRechargeGift gifts;
    std::vector<int> needs;
    for (const auto& g : gifts.getGifts()) needs.push_back(g->ammount);
    EXPECT_EQ(needs, (std::vector<int>{50, 100, 600, 5000}));
    ASSERT_NE(gifts.getGift(2), nullptr);           // by row number
    EXPECT_EQ(gifts.getGift(2)->items.size(), 6u);  // every slot, empty ones too
    EXPECT_EQ(gifts.getGift(2)->items[0].bind, 1);
    EXPECT_EQ(gifts.getGift(2)->items[5].item, 705);
    EXPECT_EQ(gifts.getGift(TGiftType_FirstRecharge1)->ammount, 50);  // the one that sorts first
    EXPECT_EQ(gifts.getFeedBackGift(1)->items.size(), 0u);            // feedback gifts keep real items only
    EXPECT_EQ(gifts.getFeedBackGift(2)->items.size(), 2u);
    EXPECT_EQ(gifts.getFeedBackGifts().front()->ammount, 200);

    EXPECT_FALSE(gifts.isGetable(2));  // no hero
    EXPECT_FALSE(gifts.hasGiftGetable());
    heroRecharged(100);
    struct Case {
        int id;
        bool getable;
    } cases[] = {{2, true}, {3, true}, {1, false}, {9, false}};
    for (const Case& c : cases) EXPECT_EQ(gifts.isGetable(c.id), c.getable) << c.id;
    EXPECT_TRUE(gifts.hasGiftGetable());

    Variant::instance()->setPlayerVariant(1, (1 << 1) | (1 << 30));  // kinds 1 and 30 claimed
    EXPECT_TRUE(gifts.isGeted(2));
    EXPECT_TRUE(gifts.isGeted(1));
    EXPECT_FALSE(gifts.isGeted(4));                                    // kind 40 has no claimed bit
    EXPECT_FALSE(gifts.hasGiftGetable());                              // both reached gifts are claimed
    EXPECT_TRUE(gifts.isRechargeReached(static_cast<TGiftType>(30)));  // claimed, no longer reached
    EXPECT_FALSE(gifts.isRechargeReached(static_cast<TGiftType>(40)));
    EXPECT_FALSE(gifts.isRechargeReached(static_cast<TGiftType>(7)));

    struct Split {
        std::string text;
        int first, second;
    } splits[] = {{"12_34", 12, 34}, {"7", 0, 0}, {"_5", 0, 5}, {"3_x", 3, 0}};
    for (Split& s : splits) {
        int a = -1, b = -1;
        SetData(s.text, a, b);
        EXPECT_EQ(a, s.first) << s.text;
        EXPECT_EQ(b, s.second) << s.text;
    }
}

TEST_F(SecondHalfTest, TreasureBowlLimitReachesTheBowl) {
    writeJson(
        R"({"group": "goldneed", "tables": [{"name": "goldneed", "columns": ["times"], "rows": [[1], [2]]}]})");
    EXPECT_EQ(GoldSystem::Instance()->getGoldRealLevel(), 1);  // before any report
    EXPECT_EQ(GoldSystem::Instance()->getGoldCurExp(), 0);
    GoldCfg bowl;
    bowl.init();
    EXPECT_EQ(GoldSystem::Instance()->getGoldMaxCnt(), 2);
    GoldSystem::Instance()->setGoldRealCnt(1);
    GoldSystem::Instance()->setGoldType(3);
    EXPECT_EQ(GoldSystem::Instance()->getGoldRealCnt(), 1);
    EXPECT_EQ(GoldSystem::Instance()->getGoldType(), 3);
}

TEST_F(SecondHalfTest, GrowthStatesSortForDisplay) {
    loadFixture("recharge_growth");
    GrowUpCfg growth;
    ASSERT_TRUE(growth.init("growth"));
    std::vector<pk::GrowUpWayData> states{{5, 1}, {9, 1}, {42, 1}, {7, 0}};
    growth.UpdateGrowUpItemState(states);
    std::string order;
    for (const GrowUpItem* item : growth.getGrowUpGroup(1)->items) order += std::to_string(item->ID) + ",";
    EXPECT_EQ(order, "3,7,5,9,");  // unfinished first, each part by id
    std::vector<pk::GrowUpWayData> cleared{{5, 0}};
    growth.UpdateGrowUpItemState(cleared);
    EXPECT_EQ(growth.getGrowUpItem(5)->finished, 1);  // a state of 0 resets nothing
    const auto& twins = growth.getGrowUpGroup(2)->items;
    EXPECT_EQ(twins[0]->Task_name, "twin a");  // equal ids keep their order
    EXPECT_EQ(growth.getAllGrowUpCfgInfo()->at(1).Task_name, "five");
    // A later sort moves the targets between the objects: the row index keeps its objects, which
    // now hold other targets, while lookups by id still find theirs.
    std::vector<pk::GrowUpWayData> seven{{7, 1}};
    growth.UpdateGrowUpItemState(seven);
    order.clear();
    for (const GrowUpItem* item : growth.getGrowUpGroup(1)->items) order += std::to_string(item->ID) + ",";
    EXPECT_EQ(order, "3,5,7,9,");
    EXPECT_EQ(growth.getAllGrowUpCfgInfo()->at(1).Task_name, "seven");
    EXPECT_EQ(growth.getGrowUpItem(5)->Task_name, "five");
    growth.uninit();
    EXPECT_EQ(growth.getGrowUpGroup(1), nullptr);

    // Without a Java side the report writes the lookup failure instead of calling.
    std::vector<std::string> lines = logLinesOf([] {
        GrowUpCfg g;
        g.unlockAchievement(5);
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("CUpdateState::fisrtRun common/GrowUpCfg"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("error to get methodInfo"), std::string::npos) << lines[0];
}

TEST_F(SecondHalfTest, GrowthPointFlagsAndExperienceBases) {
    loadFixture("recharge_growth");
    std::vector<std::string> lines = logLinesOf([] {
        CVitalityConvertCfg vitality;  // "active" is missing: one error line
        EXPECT_EQ(vitality.getConvertInfoByID(1), nullptr);
        pk::GS2U_ReturnGrowPointAward msg;
        msg.awardList = {{1000, 1, 0}, {1001, 1, 1}, {5, 1, 1}};
        vitality.setGrowUpItemInfo(&msg);
        EXPECT_EQ(vitality.getGrowUpItemByID(1000)->reachable, 1);
        EXPECT_EQ(vitality.getGrowUpItemByID(1000)->claimed, 0);
        EXPECT_EQ(vitality.getGrowUpItemByID(1001)->claimed, 1);
        pk::GS2U_ReturnGrowPointAward empty;
        vitality.setGrowUpItemInfo(&empty);  // items left out keep their flags
        EXPECT_EQ(vitality.getGrowUpItemByID(1000)->reachable, 1);
        vitality.setGrowUpItemInfo(nullptr);
        EXPECT_EQ(vitality.getGrowUpItemByID(10000), nullptr);
        EXPECT_EQ(vitality.getConvertItemByID(999)->Active_value, 90);
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("DailyCfg::init false GetTable pszItemCfgName[active]"), std::string::npos)
        << lines[0];

    CPartExpManager exp;
    EXPECT_EQ(fieldOr(exp.get_item(30), &CPartyExp::zhuxianta_exp), 9);  // a repeated level keeps the last
    EXPECT_EQ(fieldOr(exp.get_item(31), &CPartyExp::active_exp), 5);
    EXPECT_EQ(exp.get_item(32), nullptr);
}

TEST_F(SecondHalfTest, FactionsNoticesAndSlotDescriptions) {
    loadFixture("recharge_growth");
    FactionCfg factions;
    struct Case {
        int faction, target, relation;
    } cases[] = {{0, 1, -1}, {1, 0, -1}, {0, 3, 1}, {1, 1, 0}, {0, 4, 0}, {2, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(factions.getFactionNexus(c.faction, c.target), c.relation) << c.faction << "/" << c.target;

    CPushActiveInfoCfg notices;
    std::string got;
    for (const auto& [key, row] : notices.getMap()) got += std::to_string(key) + ":" + row.name + ",";
    EXPECT_EQ(got, "0:w10,2:w20,3:w30,");  // weight 0 left out, its key a gap

    std::vector<std::string> texts(3044, "t");
    texts[3040] = "Slot %d%% stronger";
    ASSERT_TRUE(tw::writeTextPool(dir.path(), "", texts));
    ASSERT_TRUE(CText::Instance()->Init());
    CPetCombineCfg combine;
    EXPECT_EQ(combine.getPetCombineData(1, 0)->description, "15");
    EXPECT_EQ(combine.getPetCombineData(4, 0)->description, "Slot 25% stronger");
    EXPECT_EQ(combine.getPetCombineData(9, 0)->description, "");
}

TEST_F(SecondHalfTest, SpiritsMountSkillsHeadwearBooksAndKeys) {
    loadFixture("recharge_growth");
    CYuanShenCfg spirits;
    EXPECT_EQ(fieldOr(spirits.GetYuanShenNextData(10001), &YuanShenData::level), 10);
    EXPECT_TRUE(spirits.GetYuanShenData(10002)->isTuPo());
    EXPECT_FALSE(spirits.GetYuanShenData(10001)->isTuPo());
    EXPECT_NE(spirits.GetYuanShenData(19999), nullptr);  // kind 1
    EXPECT_EQ(fieldOr(spirits.GetYuanShenNextData(19999), &YuanShenData::soul_id),
              20000);  // found under kind 2
    EXPECT_EQ(spirits.GetYuanShenNextData(20000), nullptr);

    MountSkillCfg mountSkills;  // two rows: rows 3 and 4 read as zeros
    EXPECT_EQ(mountSkills.getSkills().size(), 3u);
    EXPECT_NE(mountSkills.getMountSkillCfgData(0), nullptr);

    CTouShiCfg headwear;
    EXPECT_EQ(headwear.getTouShiData(1, 100, 1)->icon, "Icon/ItemIcon/i305.png");

    CJMCfg points;
    EXPECT_EQ(points.getJMInfoById(40)->name, "first");    // the first row of an id
    EXPECT_EQ(points.getJMGroupById(2)->rows.size(), 2u);  // both listed in the group
    points.Init("nothing");                                // a missing table keeps what was loaded
    EXPECT_NE(points.getJMInfoById(40), nullptr);

    CResolveEquipCfg* resolve = new CResolveEquipCfg();
    ASSERT_TRUE(resolve->init("decomposition"));
    // Item 12 at refine level 10 and item 13 at 0 share key 130: the later row wins.
    EXPECT_EQ(resolve->getResolveInfoByEquipIdAndRefineLeve(130)->results.at(1).decID, 2);
    EXPECT_EQ(resolve->getResolveInfoByEquipIdAndRefineLeve(140), nullptr);  // the last row
    resolve->release();
}

}  // namespace
