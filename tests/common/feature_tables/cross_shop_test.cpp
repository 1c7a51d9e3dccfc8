/*
 * Checks score divisions, rank rewards, shops, VIP tables, prices and missions from a fixture, and
 * an exchange shop that is filled by server messages instead. The table classes are ready once
 * constructed after loadFixture. The exchange shop stays empty until a list arrives, either
 * through its own method or through a protocol handler that writes to the singleton.
 */
#include <map>

#include "FeatureFixture.h"
#include "common/CrossServerCfg.h"
#include "common/ShopCfg.h"
#include "protocol/player.h"

namespace {

using CrossShopTest = FeatureFixture;

TEST_F(CrossShopTest, BattlefieldDivisionsAndIntervals) {
    loadFixture("cross_shop");
    CKuaFuZhanChangCfg divisions;
    // The upper bound belongs to the division: 600 is still 1 and 601 is 2, just as 1000 is 2 and
    // 1001 is 3. Scores below the first range or above the last give null and are not clamped.
    struct Score {
        int score, division;  // -1: null
    } scores[] = {{0, 1}, {550, 1}, {600, 1}, {601, 2}, {1000, 2}, {1001, 3}, {2001, -1}, {-1, -1}};
    for (const Score& s : scores) {
        EXPECT_EQ(fieldOr(divisions.getKuaFuDataByScore(s.score), &KuaFuZhanChangData::Duan_id), s.division)
            << s.score;
    }
    // An area covers a span of ranks. In division 2 rank 1 has its own item 71, ranks 2 to 10
    // share 72, and rank 11 is past the last area. Division 9 does not exist.
    struct Rank {
        int division, rank, item;  // -1: null
    } ranks[] = {{2, 1, 71}, {2, 2, 72}, {2, 10, 72}, {2, 11, -1}, {1, 4, 62}, {9, 1, -1}};
    for (const Rank& r : ranks) {
        EXPECT_EQ(fieldOr(divisions.getKuaFuAreaData(r.division, r.rank), &CrossServerAreaData::itemId),
                  r.item)
            << r.division << "/" << r.rank;
    }
    const KuaFuZhanChangData* two = divisions.getKuaFuZhanChangCfgData(2);
    ASSERT_EQ(two->areas.size(), 5u);
    // index counts from 1 while the vector counts from 0, so the fifth area sits at position 4.
    EXPECT_EQ(two->areas[4].index, 5);
    EXPECT_EQ(two->areas[4].tokenNum, 9);
}

TEST_F(CrossShopTest, GuildWarMeleeAndTerritory) {
    loadFixture("cross_shop");
    CGuildkuafuCfg guildWar;
    EXPECT_EQ(guildWar.getGuildkuafuData(2)->rank, "2-5");
    EXPECT_EQ(guildWar.getGuildkuafuData(1)->num[2], 3);
    // The map is walked by ascending key, so begin() is the lowest id wherever its row stands in
    // the table.
    EXPECT_EQ(guildWar.getGuildkuafuTable()->getMap().begin()->first, 1);
    EXPECT_EQ(guildWar.getGuildkuafuData(3), nullptr);

    CrossMeleeRankCfg melee;
    EXPECT_EQ(melee.getRankData(2)->item[0], 91);
    EXPECT_EQ(melee.getRankData(3), nullptr);

    TerritoryWarCfg territory;
    const TerritoryWarData* war = territory.getData(8001);
    ASSERT_NE(war, nullptr);
    EXPECT_EQ(war->revive_y2, 20);
    EXPECT_EQ(war->level, 50);
    EXPECT_EQ(territory.getData(8002), nullptr);
    EXPECT_EQ(territory.init(nullptr), 0);
    writeWrongTable("territoryWar");
    // 8001 was found above, so the null afterwards shows that a failed load also drops the rows
    // loaded before. The pointer war is not read again after this.
    EXPECT_EQ(territory.init("territoryWar"), 0);
    EXPECT_EQ(territory.getData(8001), nullptr);
}

TEST_F(CrossShopTest, ShopVipPricesAndExploration) {
    loadFixture("cross_shop");
    CZORShopCfg shop;
    EXPECT_EQ(fieldOr(shop.getShopData(1), &ZORShopData::itemID), 701);
    EXPECT_EQ(shop.getShopTable()->getMap().begin()->first, 1);
    EXPECT_EQ(shop.getShopData(3), nullptr);

    VIPZORCfg vip;
    const VIPData* one = vip.getInfoInVIPTbaleByLevel(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->items[0].item, 600);
    EXPECT_EQ(one->items[0].flash, 1);
    // Index 5 checks the far end of the item slots, as index 2 does for the pictures below.
    EXPECT_EQ(one->items[5].item, 605);
    EXPECT_EQ(one->pictures[0], "vip7.wen");
    EXPECT_EQ(one->pictures[2], "vip9.wen");
    EXPECT_EQ(vip.getInfoInVIPTbaleByLevel(3), nullptr);
    // These rows are separate from the ones read by getInfoInVIPTbaleByLevel, with their own set
    // of levels.
    EXPECT_EQ(vip.getInfoVIPAddTableByLevel(1)->miaoshu, "More stamina");
    EXPECT_EQ(vip.getInfoVIPAddTableByLevel(2), nullptr);

    CVIPFunCfg fun;
    // Type and level form the key together: 37 exists at level 1 but not at level 2, and no lower
    // level is used instead.
    struct Case {
        int type, level, value;                                                  // -1: null
    } cases[] = {{36, 1, 2}, {36, 2, 3}, {37, 1, 1}, {37, 2, -1}, {38, 1, -1}};  // the table's first row too
    for (const Case& c : cases)
        EXPECT_EQ(fieldOr(fun.getVIPFunCfgData(c.type, c.level), &vipFunData::value), c.value);

    CLanguagePrice prices;
    // A price of 0 is a real answer and differs from -1, the answer for an id without a price.
    // Callers must not treat the two alike.
    struct Price {
        int id, price;
    } priceCases[] = {{1, 30}, {2, 0}, {3, -1}};
    for (const Price& p : priceCases) EXPECT_EQ(prices.GetPriceById(p.id), p.price) << p.id;

    ZORExploreCfg explore;
    const ZORExploreData* mission = explore.getExploreCfgData(1);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->combat1, 5000);
    EXPECT_EQ(mission->commonitem[0], 700);
    EXPECT_EQ(mission->bossitem[2], 703);
    EXPECT_EQ(explore.getExploreCfgData(2), nullptr);
}

TEST_F(CrossShopTest, ExchangeShopFromTheServerLists) {
    CZORConvertShopCfg shop;
    EXPECT_EQ(shop.getGrowUpGroup(1), nullptr);  // before the list arrived
    std::map<int, pk::GatherWordItem> out;
    pk::GatherWordItem mine;
    mine.rewardItemId = 5;
    // An entry is placed in the map first, to show that a copy from an empty shop neither clears
    // nor changes what the caller holds.
    out[9] = mine;
    shop.getActiveConvertInfoMap(out);
    EXPECT_EQ(out.size(), 1u);  // nothing to copy: unchanged

    pk::GS2U_ExchangerStoreItemList items;
    pk::ExchangerStoreItem a, b, c;
    // Two entries go to page 2 and one to page 1, with the page 1 entry in between, so the
    // grouping cannot rely on neighbours sharing a page.
    a.entryId = 1, a.page = 2, a.goodsItemId = 11;
    b.entryId = 2, b.page = 1;
    c.entryId = 3, c.page = 2, c.costMoney = 70;
    items.items = {a, b, c};
    shop.ExchangerStoreItemList(&items);
    const ConvertItemGroup* two = shop.getGrowUpGroup(2);
    ASSERT_NE(two, nullptr);
    ASSERT_EQ(two->items.size(), 2u);
    EXPECT_EQ(two->items[0].itemId, 11);  // the server's order
    EXPECT_EQ(two->items[1].price, 70);
    pk::GS2U_ExchangerStoreItemList again;
    // Only page 1 is sent this time. Page 2 has to disappear, and the group is looked up afresh
    // because the pointer two belongs to the previous list.
    again.items = {b};
    shop.ExchangerStoreItemList(&again);  // replaces the pages
    EXPECT_EQ(shop.getGrowUpGroup(2), nullptr);
    EXPECT_NE(shop.getGrowUpGroup(1), nullptr);

    pk::GS2U_GatherWordStoreList words;
    pk::GatherWordItem w1, w9;
    w1.entryId = 1, w1.rewardItemId = 100;
    w9.entryId = 9, w9.rewardItemId = 900;
    words.entries = {w1, w9};
    pk::OnGS2U_GatherWordStoreList(&words);  // the handler fills the singleton
    // The handler does not know the local shop, so the result must be read from Instance(). The
    // map still holds entry 9 with reward 5 from above, which is what the 900 below overwrites.
    CZORConvertShopCfg::Instance()->getActiveConvertInfoMap(out);
    EXPECT_EQ(out.at(1).rewardItemId, 100);
    EXPECT_EQ(out.at(9).rewardItemId, 900);  // replaced under the same number
    // The singleton outlives this test, so it is emptied to keep these words out of tests that run
    // later in the same process.
    CZORConvertShopCfg::Instance()->uninit();
    // Nothing is expected of the result; the handler just has to return when the message is null.
    pk::OnGS2U_GatherWordStoreList(nullptr);
}

}  // namespace
