// The game server's equipment upgrade and talisman rules over a real connection: strengthening
// with its scripted failures and one key, refining with the reels and the caps, raising the
// quality, and the talisman list and switch that the players around see.

#include <gtest/gtest.h>

#include "DevServerFixture.h"

namespace devtest {
namespace {

class UpgradeTest : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        // 2005 (weapon, slot 0) has damage and critical ranges of 3 and 1 and rises to 2006;
        // 7011 is the material of everything.
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/item.json"), R"({"group": "item", "tables": [
  {"name": "item",
   "columns": ["id", "itemType", "detailedType", "maxAmount", "quality", "Group_ID", "Base_point",
               "Damage_Add_Min", "Damage_Add_Max", "BaseCritical_Value_Min", "BaseCritical_Value_Max",
               "shengpin_money", "shengpin_NeedItem", "shengpin_NeedNum"],
   "rows": [[2005, 15, 0, 1, 3, 2005, 60, 1, 4, 0, 1, 50, 7011, 2],
            [2006, 15, 0, 1, 4, 2005, 90, 1, 4, 0, 1, 0, 0, 0],
            [7011, 3, 0, 999, 1, 7011, 0, 0, 0, 0, 0, 0, 0, 0]]}]})"));
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/equipmentenhance.json"),
                                           R"({"group": "equipmentenhance", "tables": [
  {"name": "equipmentenhance",
   "columns": ["Level", "Equipment_Type", "EnhanceCost", "itemid", "itemnumber", "luckly_max"],
   "rows": [[1, 0, 10, 7011, 1, 5], [2, 0, 20, 7011, 1, 5]]}]})"));
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/equipmentrefine.json"),
                                           R"({"group": "equipmentrefine", "tables": [
  {"name": "equipmentrefine",
   "columns": ["itemID", "refineLevel", "money", "con1_ID", "con1_Num"],
   "rows": [[2005, 0, 5, 7011, 1], [2005, 1, 5, 7011, 1], [2005, 2, 5, 7011, 1], [2005, 3, 5, 7011, 1]]}]})"));
        // Talisman 1051 trains to 1052 for two of 7011, 1052 to 1053 for more than the kit
        // holds, 1053 is the last level. Refine levels 1 and 3 take one 7011, level 5 more than
        // there is.
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/magic.json"), R"({"group": "magic", "tables": [
  {"name": "magic", "columns": ["id", "item", "num", "nextid"],
   "rows": [[1051, 7011, 2, 1052], [1052, 7011, 90, 1053], [1053, 7011, 1, 1053], [2051, 7011, 1, 2052],
            [2052, 7011, 1, 2052]]}]})"));
        ASSERT_TRUE(
            testsupport::writeFile(m_dir.file("tables/magic_up.json"), R"({"group": "magic_up", "tables": [
  {"name": "magci_up", "columns": ["lv", "value", "item", "num"],
   "rows": [[1, 0, 7011, 1], [3, 10, 7011, 1], [5, 20, 7011, 90]]}]})"));
        // Class 0 (the test characters' class) has headwear 2 and 3; 2 upgrades once for two of
        // 7011, then needs more than the kit holds. Class 1's headwear 1 is not theirs.
        ASSERT_TRUE(
            testsupport::writeFile(m_dir.file("tables/toushi.json"), R"({"group": "toushi", "tables": [
  {"name": "toushi", "columns": ["playerclass", "clotheid", "lv", "item", "num"],
   "rows": [[1, 1, 1, 7011, 1], [0, 2, 1, 7011, 2], [0, 2, 2, 7011, 90], [0, 2, 3, 0, 0], [0, 3, 1, 7011, 1]]}]})"));
        // The cauldron rises from level 10 for two of 7011, from 11 for more than the kit holds.
        ASSERT_TRUE(
            testsupport::writeFile(m_dir.file("tables/liandan.json"), R"({"group": "liandan", "tables": [
  {"name": "liandan", "columns": ["dingID", "ding_level", "ding_item", "ding_number"],
   "rows": [[1, 10, 7011, 2], [2, 11, 7011, 90], [3, 12, 0, 0]]}]})"));
        std::string kit = "2005";
        for (int i = 0; i < 40; ++i) kit += ", 7011";
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("devserver.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "7", "serverId": "70", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "mapId": 11, "startCell": [32, 32], "startItems": {"0": [)" +
                                                                             kit + R"(]}}
})"));
        devserver::Options o = options();
        o.tables = m_dir.file("tables");
        ASSERT_TRUE(startServer(o));
    }
    int materialsInBag() const {
        int n = 0;
        for (const pk::ItemInfo& i : m_bag.items)
            if (i.item_data_id == 7011) n += i.amount;
        return n;
    }
    void enterWorld(FrameClient& gs, const std::string& account) {
        std::string key;
        const auto chosen = loginRoad(account, key);
        gs.setKey(key);
        gameLogin(gs, chosen);
        pk::U2GS_RequestCreatePlayer create;
        create.name = account;
        gs.send(create);
        pk::GS2U_UserPlayerList list;
        ASSERT_TRUE(gs.receive(list));
        m_hero = list.players.at(0).playerId;
        gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
        ASSERT_TRUE(gs.receive(m_base));
        ASSERT_TRUE(gs.receive(m_bag));
        ASSERT_TRUE(gs.receive(m_enhance));
        for (const pk::ItemInfo& i : m_bag.items)
            if (i.item_data_id == 2005) m_weapon = i.id;
    }
    pk::EquipEnhanceByTypeBackNew strengthen(FrameClient& gs, int8_t oneKey) {
        gs.send(pk::RequestEquipEnhanceByTypeNew{oneKey, 0});
        pk::EquipEnhanceByTypeBackNew back;
        EXPECT_TRUE(gs.receive(back));
        return back;
    }

    int64_t m_hero = 0;
    int64_t m_weapon = 0;
    pk::PlayerBaseInfo m_base;
    pk::PlayerBagInit m_bag;
    pk::PlayerEquipEnhanceInIt m_enhance;
};

TEST_F(UpgradeTest, StrengtheningGainsStarsFailsEveryThirdTimeAndOneKeyRunsToTheLevel) {
    FrameClient gs(ports().game);
    enterWorld(gs, "smith");
    // Every hero slot comes, at level 0.
    ASSERT_EQ(m_enhance.enhanceInfos.size(), 11u);
    for (const pk::PlayerEquipEnhanceInfo& i : m_enhance.enhanceInfos) EXPECT_EQ(i.level, 0) << i.equipType;
    // Stars 1 and 2, then a failure that raises the luck only.
    struct Want {
        int level, stars, luck;
    };
    for (const Want w : {Want{0, 1, 0}, Want{0, 2, 0}, Want{0, 2, 1}}) {
        const pk::EquipEnhanceByTypeBackNew back = strengthen(gs, 0);
        EXPECT_EQ(back.equipType, 0);
        EXPECT_EQ(back.level, w.level);
        EXPECT_EQ(back.progress, w.stars);
        EXPECT_EQ(back.extra2, w.luck);
    }
    // One key goes on until the tenth star makes level 1 (stars and luck start again).
    const pk::EquipEnhanceByTypeBackNew level = strengthen(gs, 1);
    EXPECT_EQ(level.level, 1);
    EXPECT_EQ(level.progress, 0);
    EXPECT_EQ(level.extra2, 0);
    // The state comes back on the next entry.
    gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
    ASSERT_TRUE(gs.receive(m_enhance));
    ASSERT_EQ(m_enhance.enhanceInfos.size(), 11u);
    EXPECT_EQ(m_enhance.enhanceInfos[0].level, 1);
    EXPECT_EQ(m_enhance.enhanceInfos[1].level, 0);
}

TEST_F(UpgradeTest, StrengtheningStopsAtTheTableTop) {
    FrameClient gs(ports().game);
    enterWorld(gs, "spender");
    // Two one-key runs make level 2; the table has no row for level 3, so nothing more comes.
    int steps = 0;
    pk::EquipEnhanceByTypeBackNew back;
    do {
        back = strengthen(gs, 1);
        ++steps;
    } while (back.level < 2 && steps < 10);
    EXPECT_EQ(back.level, 2);
    const pk::EquipEnhanceByTypeBackNew top = strengthen(gs, 0);
    EXPECT_EQ(top.level, 2);
    EXPECT_EQ(top.progress, 0);
}

TEST_F(UpgradeTest, RefiningTurnsTheReelsWithinTheCapsAndRaisingChangesThePiece) {
    FrameClient gs(ports().game);
    enterWorld(gs, "refiner");
    ASSERT_NE(m_weapon, 0);
    int damage = 0, critical = 0, replies = 0;
    for (int i = 0; i < 8; ++i) {
        gs.send(pk::RequestEquipRefine{m_weapon});
        pk::EquipRefineBack back;
        ASSERT_TRUE(gs.receive(back));
        if (back.result != 0) break;
        ++replies;
        EXPECT_EQ(back.itemId, m_weapon);
        ASSERT_TRUE(back.attrType == 1 || back.attrType == 5) << int(back.attrType);
        for (int roll : {back.roll1, back.roll2, back.roll3}) EXPECT_TRUE(roll >= 0 && roll <= 4) << roll;
        EXPECT_EQ(back.roll4, 0);
        EXPECT_EQ(back.roll5, 0);
        // The points of a reply are what the piece gained: they never run past the cap.
        const int total = back.roll1 + back.roll2 + back.roll3 + back.bonus;
        EXPECT_GT(total, 0);
        int& v = back.attrType == 1 ? damage : critical;
        v += total;
        EXPECT_LE(v, back.attrType == 1 ? 3 : 1);
    }
    // Fully refined (3 + 1 of 3 + 1) in two refines, one for each attribute with room left: no
    // row for stage 4. The last two reels stay at 0.
    EXPECT_EQ(replies, 2);
    EXPECT_EQ(damage, 3);
    EXPECT_EQ(critical, 1);
    gs.send(pk::RequestEquipRefine{m_weapon});
    pk::EquipRefineBack full;
    ASSERT_TRUE(gs.receive(full));
    EXPECT_EQ(full.result, 3);

    gs.send(pk::RequestEquipQualityUP{0, m_weapon, 0, 0, 0, 0});
    pk::EquipQualityUPBack up;
    ASSERT_TRUE(gs.receive(up));
    EXPECT_EQ(up.result, 0);
    EXPECT_EQ(up.quality, 2006);
    // The next entry shows the raised, bound piece with its refined values.
    gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
    ASSERT_TRUE(gs.receive(m_base));
    ASSERT_TRUE(gs.receive(m_bag));
    const pk::ItemInfo* piece = nullptr;
    for (const pk::ItemInfo& i : m_bag.items)
        if (i.id == m_weapon) piece = &i;
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->item_data_id, 2006);
    EXPECT_EQ(piece->binded, 1);
    EXPECT_EQ(piece->damage_add, 3);
    EXPECT_EQ(piece->critical_value, 1);
    // 2006 has no higher quality.
    gs.send(pk::RequestEquipQualityUP{0, m_weapon, 0, 0, 0, 0});
    ASSERT_TRUE(gs.receive(up));
    EXPECT_EQ(up.result, 3);
}

TEST_F(UpgradeTest, TheFightPointsFollowWearingStrengtheningRefiningAndRaising) {
    FrameClient gs(ports().game);
    enterWorld(gs, "wearer");
    ASSERT_NE(m_weapon, 0);
    gs.keep(pk::GS2U_PlayerDetailedPonit::kId);
    pk::GS2U_PlayerDetailedPonit points;
    ASSERT_TRUE(gs.receive(points));
    EXPECT_EQ(points.points1, 0);  // the kit's blade is still in the bag
    const int level = points.points0;

    gs.send(pk::RequestPlayerEquipPutOnNew{m_weapon, 1});
    ASSERT_TRUE(gs.receive(points));
    EXPECT_EQ(points.points1, 60);
    EXPECT_EQ(points.points0, level);
    strengthen(gs, 1);
    ASSERT_TRUE(gs.receive(points));
    EXPECT_EQ(points.points12, 5);
    EXPECT_EQ(points.points1, 60);

    gs.send(pk::RequestEquipRefine{m_weapon});
    pk::EquipRefineBack back;
    ASSERT_TRUE(gs.receive(back));
    ASSERT_EQ(back.result, 0);
    ASSERT_TRUE(gs.receive(points));
    const int refined = points.points1 - 60;
    EXPECT_GT(refined, 0);
    gs.send(pk::RequestEquipQualityUP{0, m_weapon, 0, 0, 0, 0});
    pk::EquipQualityUPBack up;
    ASSERT_TRUE(gs.receive(up));
    ASSERT_EQ(up.result, 0);
    ASSERT_TRUE(gs.receive(points));
    EXPECT_EQ(points.points1, 90 + refined);
    EXPECT_EQ(points.points12, 5);

    gs.send(pk::RequestPlayerEquipPutOnNew{m_weapon, 0});
    ASSERT_TRUE(gs.receive(points));
    EXPECT_EQ(points.points1, 0);
}

TEST_F(UpgradeTest, TheFightingTalismanSwitchesAndThePlayersAroundSeeIt) {
    FrameClient gs(ports().game);
    enterWorld(gs, "keeper");
    EXPECT_EQ(m_base.talismanId, 1051);
    FrameClient other(ports().game);
    {
        std::string key;
        const auto chosen = loginRoad("watcher", key);
        other.setKey(key);
        gameLogin(other, chosen);
        pk::U2GS_RequestCreatePlayer create;
        create.name = "watcher";
        other.send(create);
        pk::GS2U_UserPlayerList list;
        ASSERT_TRUE(other.receive(list));
        other.send(pk::U2GS_SelPlayerEnterGame{list.players.at(0).playerId});
        pk::PlayerBaseInfo base;
        ASSERT_TRUE(other.receive(base));
    }
    gs.send(pk::U2GS_RequestTalisManInfo{});
    pk::GS2U_TalisManInfo list;
    ASSERT_TRUE(gs.receive(list));
    ASSERT_EQ(list.talismans.size(), 3u);
    EXPECT_EQ(list.talismans[0].state, 0);
    EXPECT_EQ(list.talismans[1].state, 1);

    // The second goes to fight: the first rests, and the client is told so before the second
    // fights, so that one talisman alone wears the fighting badge; the watcher sees both changes.
    gs.send(pk::U2GS_RequestTalisManPull{2051, 0});
    pk::GS2U_ResponesPullOut pulled;
    ASSERT_TRUE(gs.receive(pulled));
    EXPECT_EQ(pulled.talismanId, 1051);
    EXPECT_EQ(pulled.state, 1);
    EXPECT_EQ(pulled.error, 0);
    ASSERT_TRUE(gs.receive(pulled));
    EXPECT_EQ(pulled.talismanId, 2051);
    EXPECT_EQ(pulled.state, 0);
    EXPECT_EQ(pulled.error, 0);
    pk::GS2U_BroadcastTalisman seen;
    ASSERT_TRUE(other.receive(seen));
    EXPECT_EQ(seen.talismanId, 1051);
    EXPECT_EQ(seen.action, 1);
    ASSERT_TRUE(other.receive(seen));
    EXPECT_EQ(seen.talismanId, 2051);
    EXPECT_EQ(seen.action, 0);
    // An unknown talisman is refused.
    gs.send(pk::U2GS_RequestTalisManPull{4051, 0});
    ASSERT_TRUE(gs.receive(pulled));
    EXPECT_NE(pulled.error, 0);
}

TEST_F(UpgradeTest, TrainingATalismanTakesItsMaterialAndStopsWhenShortOrAtTheLastLevel) {
    FrameClient gs(ports().game);
    enterWorld(gs, "trainer");
    const int kit = materialsInBag();
    struct Case {
        int16_t sent;
        int16_t id;
        int8_t result;
    };
    // 1051 gains a level; 1052 needs more than the bag holds; 1053 is not the character's;
    // 2051 to 2052, which is the last level.
    for (const Case k : {Case{1051, 1052, 1}, Case{1052, 1052, -2}, Case{1053, 1053, -1}, Case{2051, 2052, 1},
                         Case{2052, 2052, -1}}) {
        gs.send(pk::U2GS_RequestTrainTalis{k.sent});
        pk::GS2U_ResponesTrainingReslult back;
        ASSERT_TRUE(gs.receive(back));
        EXPECT_EQ(back.talismanId, k.id) << k.sent;
        EXPECT_EQ(back.result, k.result) << k.sent;
    }
    // Only the two levels gained were paid for; the fighting talisman is the trained one.
    gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
    ASSERT_TRUE(gs.receive(m_base));
    ASSERT_TRUE(gs.receive(m_bag));
    EXPECT_EQ(materialsInBag(), kit - 3);
    EXPECT_EQ(m_base.talismanId, 1052);
    gs.send(pk::U2GS_RequestTalisManInfo{});
    pk::GS2U_TalisManInfo list;
    ASSERT_TRUE(gs.receive(list));
    ASSERT_EQ(list.talismans.size(), 3u);
    EXPECT_EQ(list.talismans[0].talismanId, 1052);
    EXPECT_EQ(list.talismans[1].talismanId, 2052);
    EXPECT_EQ(list.talismans[2].talismanId, 3051);
}

TEST_F(UpgradeTest, RefiningATalismanRaisesItsBonusByTenUntilTheMaterialRunsShort) {
    FrameClient gs(ports().game);
    enterWorld(gs, "polisher");
    const int kit = materialsInBag();
    struct Case {
        int8_t result;
        int16_t level, rate;
    };
    // Bonus 0 (level 1) and 10 (level 3) take one each; at 20 (level 5) the bag is short and
    // the bonus stays.
    for (const Case k : {Case{0, 10, 10}, Case{0, 20, 20}, Case{-3, 20, 20}}) {
        gs.send(pk::U2GS_RequestRefining{2051});
        pk::GS2U_RefiningResult back;
        ASSERT_TRUE(gs.receive(back));
        EXPECT_EQ(back.result, k.result) << k.level;
        EXPECT_EQ(back.refineLevel, k.level);
        EXPECT_EQ(back.refineRate, k.rate);
    }
    gs.send(pk::U2GS_RequestRefining{4051});
    pk::GS2U_RefiningResult unknown;
    ASSERT_TRUE(gs.receive(unknown));
    EXPECT_EQ(unknown.result, -1);
    // Kept for the character, the other talismans untouched.
    gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
    ASSERT_TRUE(gs.receive(m_base));
    ASSERT_TRUE(gs.receive(m_bag));
    EXPECT_EQ(materialsInBag(), kit - 2);
    gs.send(pk::U2GS_RequestTalisManInfo{});
    pk::GS2U_TalisManInfo list;
    ASSERT_TRUE(gs.receive(list));
    ASSERT_EQ(list.talismans.size(), 3u);
    EXPECT_EQ(list.talismans[1].refineLevel, 20);
    EXPECT_EQ(list.talismans[0].refineLevel, 0);
    // Creation empties the pool.
    gs.send(pk::U2GS_RequestCreation{});
    pk::GS2U_CreationResult created;
    ASSERT_TRUE(gs.receive(created));
    EXPECT_EQ(created.result, 0);
    pk::GS2U_TalismanExp exp;
    ASSERT_TRUE(gs.receive(exp));
    EXPECT_EQ(exp.exp, 0);
}

TEST_F(UpgradeTest, HeadwearIsOwnedWornTakenOffAndUpgradedWithItsMaterial) {
    FrameClient gs(ports().game);
    enterWorld(gs, "milliner");
    const int kit = materialsInBag();
    gs.send(pk::U2GS_ClothesList{});
    pk::GS2U_ClothesList list;
    ASSERT_TRUE(gs.receive(list));
    ASSERT_EQ(list.clothes.size(), 1u);
    const pk::Clothes owned = list.clothes[0];
    EXPECT_EQ(owned.headwearId, 2);
    EXPECT_EQ(owned.level, 1);
    EXPECT_EQ(owned.worn, 0);

    struct Wear {
        int64_t id;
        int8_t result;
    };
    // Worn, taken off, worn again; a record that is not the character's is refused.
    for (const Wear w :
         {Wear{owned.clothesId, 0}, Wear{-1, 1}, Wear{owned.clothesId + 1, -1}, Wear{owned.clothesId, 0}}) {
        gs.send(pk::U2GS_EquipClothes{w.id});
        pk::GS2U_EquipClothesResult back;
        ASSERT_TRUE(gs.receive(back));
        EXPECT_EQ(back.result, w.result) << w.id;
        EXPECT_EQ(back.clothesId, w.id);
    }

    gs.send(pk::U2GS_LevelClothes{owned.clothesId});
    pk::GS2U_LevelClothesResult up;
    ASSERT_TRUE(gs.receive(up));
    EXPECT_EQ(up.result, 0);
    pk::Clothes raised;
    ASSERT_TRUE(gs.receive(raised));
    EXPECT_EQ(raised.clothesId, owned.clothesId);
    EXPECT_EQ(raised.level, 2);
    // Level 2 needs more than is left; an unknown record is refused.
    for (const Wear w : {Wear{owned.clothesId, -2}, Wear{owned.clothesId + 1, -1}}) {
        gs.send(pk::U2GS_LevelClothes{w.id});
        ASSERT_TRUE(gs.receive(up));
        EXPECT_EQ(up.result, w.result) << w.id;
    }
    // Kept for the character: the level, the worn mark and the material paid once.
    gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
    ASSERT_TRUE(gs.receive(m_base));
    ASSERT_TRUE(gs.receive(m_bag));
    EXPECT_EQ(materialsInBag(), kit - 2);
    gs.send(pk::U2GS_ClothesList{});
    ASSERT_TRUE(gs.receive(list));
    ASSERT_EQ(list.clothes.size(), 1u);
    EXPECT_EQ(list.clothes[0].level, 2);
    EXPECT_EQ(list.clothes[0].worn, 1);
}

TEST_F(UpgradeTest, VigourIsBoughtFiveTimesADayAndKeptForTheCharacter) {
    FrameClient gs(ports().game);
    enterWorld(gs, "runner");
    const int start = m_base.phyPower;
    for (int i = 1; i <= 6; ++i) {
        gs.send(pk::U2GS_AddPhyPowerByMoney{0});
        pk::GS2U_AddPhyPowerByMoneyResult result;
        ASSERT_TRUE(gs.receive(result));
        if (i <= 5) {
            EXPECT_EQ(result.result, 0) << i;
            pk::GS2U_PlayerVigourChange change;
            ASSERT_TRUE(gs.receive(change));
            EXPECT_EQ(change.value, start + 20 * i);
        } else {
            EXPECT_EQ(result.result, -1);
        }
    }
    gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
    ASSERT_TRUE(gs.receive(m_base));
    EXPECT_EQ(m_base.phyPower, start + 100);
    // Another character has its own five.
    FrameClient other(ports().game);
    enterWorld(other, "walker");
    other.send(pk::U2GS_AddPhyPowerByMoney{0});
    pk::GS2U_AddPhyPowerByMoneyResult result;
    ASSERT_TRUE(other.receive(result));
    EXPECT_EQ(result.result, 0);
}

TEST_F(UpgradeTest, GemsLeaveTheBagForAPointAndComeBack) {
    FrameClient gs(ports().game);
    enterWorld(gs, "jeweller");
    pk::GS2U_DiamondDetail detail;
    ASSERT_TRUE(gs.receive(detail));
    EXPECT_TRUE(detail.slots.empty());
    const int kit = materialsInBag();
    int64_t gem = 0;
    for (const pk::ItemInfo& i : m_bag.items)
        if (i.item_data_id == 7011) gem = i.id;
    ASSERT_NE(gem, 0);

    struct Inlay {
        int8_t point;
        int64_t id;
        int8_t result;
    };
    // A free point takes the gem; a taken point, a stack that is not there and points outside
    // every class's range are refused.
    for (const Inlay k : {Inlay{14, gem, 1}, Inlay{14, gem, -2}, Inlay{15, gem + 100000, -1},
                          Inlay{0, gem, -1}, Inlay{53, gem, -1}, Inlay{-5, gem, -1}}) {
        gs.send(pk::U2GS_EquipDiamond{k.point, k.id});
        pk::GS2U_EquipDiamondAck ack;
        ASSERT_TRUE(gs.receive(ack));
        EXPECT_EQ(ack.result, k.result) << int(k.point) << " " << k.id;
        if (k.result != 1) continue;
        ASSERT_TRUE(gs.receive(detail));
        ASSERT_EQ(detail.slots.size(), 1u);
        EXPECT_EQ(detail.slots[0].point, 14);
        EXPECT_EQ(detail.slots[0].level, 1);
    }
    gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
    ASSERT_TRUE(gs.receive(m_base));
    ASSERT_TRUE(gs.receive(m_bag));
    EXPECT_EQ(materialsInBag(), kit - 1);
    ASSERT_TRUE(gs.receive(detail));
    EXPECT_EQ(detail.slots.size(), 1u);

    // Taken off once; the empty point refuses.
    for (const int8_t want : {int8_t{1}, int8_t{-1}}) {
        gs.send(pk::U2GS_UnEquipDiamond{14});
        pk::GS2U_UnEquipDiamondAck ack;
        ASSERT_TRUE(gs.receive(ack));
        EXPECT_EQ(ack.result, want);
    }
    gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
    ASSERT_TRUE(gs.receive(m_base));
    ASSERT_TRUE(gs.receive(m_bag));
    EXPECT_EQ(materialsInBag(), kit);
    ASSERT_TRUE(gs.receive(detail));
    EXPECT_TRUE(detail.slots.empty());
}

TEST_F(UpgradeTest, TheCauldronRisesWithItsMaterialAndTheMedicineListIsEmpty) {
    FrameClient gs(ports().game);
    enterWorld(gs, "alchemist");
    pk::GS2U_DrugInfo drug;
    ASSERT_TRUE(gs.receive(drug));
    EXPECT_EQ(drug.level, 10);
    EXPECT_EQ(drug.blessing, 0);
    const int64_t cauldron = drug.cauldronId;
    const int kit = materialsInBag();
    for (const int want : {1, -1}) {
        gs.send(pk::U2GS_DrugDingLevelUp{cauldron, 0});
        pk::GS2U_DrugDingOpResult r;
        ASSERT_TRUE(gs.receive(r));
        EXPECT_EQ(r.cauldronId, cauldron);
        EXPECT_EQ(r.result, want);
        if (want != 1) continue;
        ASSERT_TRUE(gs.receive(drug));
        EXPECT_EQ(drug.level, 11);
    }
    gs.send(pk::U2GS_GetDrugInfo{});
    pk::GS2U_DrugOverInfo uses;
    ASSERT_TRUE(gs.receive(uses));
    EXPECT_TRUE(uses.uses.empty());
    gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
    ASSERT_TRUE(gs.receive(m_base));
    ASSERT_TRUE(gs.receive(m_bag));
    EXPECT_EQ(materialsInBag(), kit - 2);
    ASSERT_TRUE(gs.receive(drug));
    EXPECT_EQ(drug.level, 11);
}

TEST_F(UpgradeTest, ThePropertyQueryAnswersEveryPanelLine) {
    FrameClient gs(ports().game);
    enterWorld(gs, "reader");
    gs.send(pk::U2GS_QueryHeroProperty{0});
    pk::GS2U_HeroPropertyResult r;
    ASSERT_TRUE(gs.receive(r));
    std::map<int, int> kinds;
    for (const pk::CharPropertyData& p : r.properties) kinds[p.kind] = p.value;
    for (int kind :
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 19, 22, 23, 25, 26, 28, 29, 31, 32, 34, 35, 37})
        EXPECT_TRUE(kinds.count(kind)) << kind;
    EXPECT_EQ(kinds[10], m_base.lifeMax);
}

}  // namespace
}  // namespace devtest
