// The game server's bag rules over a real connection: the starting kit in numbered cells,
// using, wearing, selling, destroying, sorting, the storage with its password, opening cells and
// crafting, and the bag kept over a second entry.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DevServerFixture.h"

namespace devtest {
namespace {

class ItemsTest : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        // Potion 1001 heals 30 (cool-down group 1, 5 s); 2001 is a weapon, 2101 a vest of 40 life,
        // both for every class; 3001 stacks by 3; 3002 can be neither destroyed nor sold.
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/item.json"), R"({"group": "item", "tables": [
  {"name": "item",
   "columns": ["id", "itemType", "detailedType", "maxAmount", "price", "useType", "useParam1", "cdTypeID", "cdTime", "operate", "BaseMax_HP"],
   "rows": [[1001, 2, 0, 99, 10, 3, 30, 1, 5, 0, 0],
            [2001, 15, 0, 1, 50, 0, 0, 0, 0, 0, 0],
            [2005, 15, 0, 1, 60, 0, 0, 0, 0, 0, 0],
            [2101, 15, 1, 1, 40, 0, 0, 0, 0, 0, 40],
            [3001, 3, 0, 3, 5, 0, 0, 0, 0, 0, 0],
            [3002, 10, 0, 99, 0, 0, 0, 0, 0, 18, 0]]}]})"));
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/compound.json"),
                                           R"({"group": "compound", "tables": [
  {"name": "compound",
   "columns": ["id", "mixMaterial1ID", "material1Amount", "mixMoney", "mixExp", "mixLevel"],
   "rows": [[2005, 3001, 4, 100, 15, 1], [1001, 3002, 1, 0, 5, 3]]}]})"));
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("devserver.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "7", "serverId": "70", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "mapId": 11, "startCell": [32, 32],
            "startItems": {"0": [2001, 2101, 1001, 1001, 3001, 3001, 3001, 3001, 3001, 3002]}}
})"));
    }
    bool startWithTables() {
        devserver::Options o = options();
        o.tables = m_dir.file("tables");
        return startServer(o);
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
        ASSERT_EQ(list.players.size(), 1u);
        m_hero = list.players[0].playerId;
        gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
        readEntry(gs);
    }
    void readEntry(FrameClient& gs) {
        ASSERT_TRUE(gs.receive(m_base));
        ASSERT_TRUE(gs.receive(m_bag));
    }
    const pk::ItemInfo* find(int item, int location = 0) const {
        for (const pk::ItemInfo& i : m_bag.items)
            if (i.item_data_id == item && i.location == location) return &i;
        return nullptr;
    }

    int64_t m_hero = 0;
    pk::PlayerBaseInfo m_base;
    pk::PlayerBagInit m_bag;
};

TEST_F(ItemsTest, ANewCharacterGetsItsKitInNumberedCellsAndKeepsTheBag) {
    ASSERT_TRUE(startWithTables());
    FrameClient gs(ports().game);
    enterWorld(gs, "packer");
    EXPECT_EQ(m_base.bagCells, 40);
    EXPECT_EQ(m_base.money, 1000);
    EXPECT_TRUE(m_base.storagePassWord.empty());
    // Pelts stack by three: five make two stacks; every stack has its own id and cell.
    struct Want {
        int item, cell, amount;
    };
    const Want want[] = {{2001, 0, 1}, {2101, 1, 1}, {1001, 2, 2}, {3001, 3, 3}, {3001, 4, 2}, {3002, 5, 1}};
    ASSERT_EQ(m_bag.items.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(m_bag.items[i].item_data_id, want[i].item) << i;
        EXPECT_EQ(m_bag.items[i].cell, want[i].cell) << i;
        EXPECT_EQ(m_bag.items[i].amount, want[i].amount) << i;
        EXPECT_EQ(m_bag.items[i].location, 0) << i;
    }
    EXPECT_NE(m_bag.items[3].id, m_bag.items[4].id);

    // Wearing moves the weapon to the worn slot; the next entry finds it there, not a new kit.
    gs.send(pk::RequestPlayerEquipPutOnNew{find(2001)->id, 1});
    pk::PlayerItemLocationCellChanged moved;
    ASSERT_TRUE(gs.receive(moved));
    EXPECT_EQ(moved.location, 6);
    EXPECT_EQ(moved.cell, 0);
    gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
    readEntry(gs);
    ASSERT_EQ(m_bag.items.size(), std::size(want));
    ASSERT_NE(find(2001, 6), nullptr);
    EXPECT_EQ(find(2001, 6)->binded, 1);
}

TEST_F(ItemsTest, UsingWearingSellingAndDestroyingAnswerAsTheRowsSay) {
    ASSERT_TRUE(startWithTables());
    FrameClient gs(ports().game);
    enterWorld(gs, "user");
    const pk::ItemInfo potion = *find(1001);

    // Two potions: one use leaves one, starts the group's cool-down and answers 0.
    gs.send(pk::PlayerRequestUseItem{0, 0, static_cast<int16_t>(potion.cell), 1, 0, 0});
    pk::PlayerItemAmountChanged left;
    ASSERT_TRUE(gs.receive(left));
    EXPECT_EQ(left.id, potion.id);
    EXPECT_EQ(left.amount, 1);
    pk::GS2U_PlayerItemCDUpdate cd;
    ASSERT_TRUE(gs.receive(cd));
    EXPECT_EQ(cd.cd.cdType, 1);
    EXPECT_EQ(cd.cd.cdTime, 5);
    pk::PlayerUseItemResult used;
    ASSERT_TRUE(gs.receive(used));
    EXPECT_EQ(used.result, 0);
    // A weapon is not used, and neither is an empty cell.
    for (int cell : {static_cast<int>(find(2001)->cell), 30}) {
        gs.send(pk::PlayerRequestUseItem{0, 0, static_cast<int16_t>(cell), 1, 0, 0});
        ASSERT_TRUE(gs.receive(used));
        EXPECT_LT(used.result, 0) << cell;
    }

    // The weapon goes on; the vest is sold for its price.
    gs.send(pk::RequestPlayerEquipPutOnNew{find(2001)->id, 1});
    pk::PlayerItemLocationCellChanged moved;
    ASSERT_TRUE(gs.receive(moved));
    gs.send(pk::RequestSellItem{find(2101)->id});
    pk::PlayerDestroyItem gone;
    ASSERT_TRUE(gs.receive(gone));
    EXPECT_EQ(gone.id, find(2101)->id);
    pk::PlayerPropertyChanged money;
    ASSERT_TRUE(gs.receive(money));
    ASSERT_EQ(money.changes.size(), 1u);
    EXPECT_EQ(money.changes[0].value, 1040);
    // Taking the weapon off puts it into the first free bag cell (the vest's, just sold).
    gs.send(pk::RequestPlayerEquipPutOnNew{find(2001)->id, 0});
    ASSERT_TRUE(gs.receive(moved));
    EXPECT_EQ(moved.location, 0);
    EXPECT_EQ(moved.cell, 0);

    // The shard's row forbids destroying and selling: no answer at all.
    gs.send(pk::RequestDestroyItem{find(3002)->id});
    gs.send(pk::RequestSellItem{find(3002)->id});
    gs.send(pk::RequestDestroyItem{find(3001)->id});
    ASSERT_TRUE(gs.receive(gone));
    EXPECT_EQ(gone.id, find(3001)->id);
}

TEST_F(ItemsTest, ASwapSentAsTakeOffThenPutOnLeavesTheTakenOffPieceInTheFreedCell) {
    ASSERT_TRUE(startWithTables());
    FrameClient gs(ports().game);
    enterWorld(gs, "swapper");
    // The sword goes on from cell 0; four pelts make a second weapon, which lands in cell 0.
    gs.send(pk::RequestPlayerEquipPutOnNew{find(2001)->id, 1});
    pk::PlayerItemLocationCellChanged moved;
    ASSERT_TRUE(gs.receive(moved));
    gs.send(pk::StartCompound{2005, 0, 0});
    pk::PlayerGetItem made;
    ASSERT_TRUE(gs.receive(made));
    ASSERT_EQ(made.info.cell, 0);
    const int64_t sword = find(2001)->id, blade = made.info.id, vest = find(2101)->id;

    // The client swaps as take-off, then put-on: the sword first lands in the first free cell
    // (the one the used pelts left), then moves into the cell the blade leaves, after the blade.
    gs.send(pk::RequestPlayerEquipPutOnNew{sword, 0});
    ASSERT_TRUE(gs.receive(moved));
    EXPECT_EQ(moved.id, sword);
    EXPECT_EQ(moved.location, 0);
    const int landed = moved.cell;
    EXPECT_NE(landed, 0);
    gs.send(pk::RequestPlayerEquipPutOnNew{blade, 1});
    struct Want {
        int64_t id;
        int location, cell;
    };
    for (const Want& w : {Want{blade, 6, 0}, Want{sword, 0, 0}}) {
        ASSERT_TRUE(gs.receive(moved)) << w.id;
        EXPECT_EQ(moved.id, w.id);
        EXPECT_EQ(moved.location, w.location) << w.id;
        EXPECT_EQ(moved.cell, w.cell) << w.id;
    }

    // A take-off followed by a put-on of another slot leaves the taken-off piece where it landed:
    // the vest's move is the only one, and the next entry finds the blade in the first free cell.
    gs.send(pk::RequestPlayerEquipPutOnNew{blade, 0});
    ASSERT_TRUE(gs.receive(moved));
    EXPECT_EQ(moved.id, blade);
    EXPECT_EQ(moved.cell, landed);
    gs.send(pk::RequestPlayerEquipPutOnNew{vest, 1});
    ASSERT_TRUE(gs.receive(moved));
    EXPECT_EQ(moved.id, vest);
    gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
    readEntry(gs);
    ASSERT_NE(find(2005), nullptr);
    EXPECT_EQ(find(2005)->cell, landed);
    ASSERT_NE(find(2001), nullptr);
    EXPECT_EQ(find(2001)->cell, 0);
    ASSERT_NE(find(2101, 6), nullptr);
}

// A worn piece's life raises the hero's maximum (a full hero stays full) until it comes off,
// and the next entry and the character panel's property answer count it.
TEST_F(ItemsTest, AWornPiecesLifeRaisesTheMaximumUntilItComesOff) {
    ASSERT_TRUE(startWithTables());
    FrameClient gs(ports().game);
    enterWorld(gs, "vested");
    const int bare = m_base.lifeMax;
    ASSERT_EQ(m_base.life, bare);
    const int64_t vest = find(2101)->id;
    auto maxLifeAnswer = [&gs]() {
        gs.send(pk::U2GS_QueryHeroProperty{0});
        pk::GS2U_HeroPropertyResult r;
        EXPECT_TRUE(gs.receive(r));
        for (const pk::CharPropertyData& p : r.properties)
            if (p.kind == 10) return p.value;
        return -1;
    };

    gs.send(pk::RequestPlayerEquipPutOnNew{vest, 1});
    pk::ActorLifeUpdate life;
    ASSERT_TRUE(gs.receive(life));
    EXPECT_EQ(life.actorId, m_hero);
    EXPECT_EQ(life.lifeMax, bare + 40);
    EXPECT_EQ(life.life, bare + 40);
    EXPECT_EQ(maxLifeAnswer(), bare + 40);

    gs.send(pk::RequestPlayerEquipPutOnNew{vest, 0});
    ASSERT_TRUE(gs.receive(life));
    EXPECT_EQ(life.lifeMax, bare);
    EXPECT_EQ(life.life, bare);
    EXPECT_EQ(maxLifeAnswer(), bare);

    gs.send(pk::RequestPlayerEquipPutOnNew{vest, 1});
    ASSERT_TRUE(gs.receive(life));
    gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
    readEntry(gs);
    EXPECT_EQ(m_base.lifeMax, bare + 40);
    EXPECT_EQ(maxLifeAnswer(), bare + 40);
}

TEST_F(ItemsTest, SortingMergesStacksAndStorageWaitsForItsPassword) {
    ASSERT_TRUE(startWithTables());
    FrameClient gs(ports().game);
    enterWorld(gs, "keeper");
    // Half of the full pelt stack goes into the storage as a new stack.
    const pk::ItemInfo pelts = *find(3001);
    gs.send(pk::RequestMoveBagItemToStorage{pelts.cell, 1});
    pk::PlayerItemAmountChanged left;
    ASSERT_TRUE(gs.receive(left));
    EXPECT_EQ(left.amount, 2);
    pk::PlayerGetItem stored;
    ASSERT_TRUE(gs.receive(stored));
    EXPECT_EQ(stored.info.location, 1);
    EXPECT_EQ(stored.info.cell, 0);

    // Sorting merges the two bag stacks of pelts (2 + 2 into 3 + 1) and packs the cells.
    gs.send(pk::RequestPlayerBagOrder{0});
    pk::ItemBagCellSet cells;
    ASSERT_TRUE(gs.receive(cells));
    pk::PlayerBagOrderResult order;
    ASSERT_TRUE(gs.receive(order));
    EXPECT_EQ(order.result, 0);
    std::vector<int> cellOrder;
    for (const auto& e : cells.cells) cellOrder.push_back(e.cell);
    EXPECT_EQ(cellOrder, (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // A password: the hero record only says that one is set; a storage take needs it given.
    gs.send(pk::RequestChangeStorageBagPassWord{"", "s3cret", 0});
    pk::PlayerStorageBagPassWordChanged changed;
    ASSERT_TRUE(gs.receive(changed));
    EXPECT_EQ(changed.result, 0);
    gs.send(pk::RequestChangeStorageBagPassWord{"wrong", "other", 1});
    ASSERT_TRUE(gs.receive(changed));
    EXPECT_EQ(changed.result, 3);
    gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
    readEntry(gs);
    EXPECT_EQ(m_base.storagePassWord, "1");
    gs.send(pk::RequestMoveStorageBagItem{0, 0});
    gs.send(pk::PlayerImportPassWord{"nope", 0});
    pk::PlayerImportPassWordResult entered;
    ASSERT_TRUE(gs.receive(entered));
    EXPECT_EQ(entered.result, 1);
    gs.send(pk::PlayerImportPassWord{"s3cret", 0});
    ASSERT_TRUE(gs.receive(entered));
    EXPECT_EQ(entered.result, 0);
    gs.send(pk::RequestMoveStorageBagItem{0, 0});
    pk::PlayerItemLocationCellChanged back;
    ASSERT_TRUE(gs.receive(back));
    EXPECT_EQ(back.location, 0);
    // The first take was refused: nothing else arrived in between.
    EXPECT_EQ(back.id, stored.info.id);

    // The database keeps no password in the clear.
    stopServer();
    std::ifstream db(m_dir.file("data/devworld.sqlite"), std::ios::binary);
    std::stringstream all;
    all << db.rdbuf();
    EXPECT_EQ(all.str().find("s3cret"), std::string::npos);
}

TEST_F(ItemsTest, CellsOpenAndCraftingTakesMaterialsAndMoney) {
    ASSERT_TRUE(startWithTables());
    FrameClient gs(ports().game);
    enterWorld(gs, "crafter");
    gs.send(pk::RequestPlayerBagCellOpen{48, 0});
    pk::PlayerBagCellEnableChanged open;
    ASSERT_TRUE(gs.receive(open));
    EXPECT_EQ(open.enabledCells, 48);
    pk::PlayerBagCellOpenResult opened;
    ASSERT_TRUE(gs.receive(opened));
    EXPECT_EQ(opened.result, 1);
    gs.send(pk::RequestPlayerBagCellOpen{141, 0});
    ASSERT_TRUE(gs.receive(opened));
    EXPECT_EQ(opened.result, -1);

    // Four of the five pelts and 100 money make the weapon; the second recipe needs level 3.
    gs.send(pk::StartCompound{2005, 0, 0});
    pk::PlayerGetItem made;
    ASSERT_TRUE(gs.receive(made));
    EXPECT_EQ(made.info.item_data_id, 2005);
    pk::CompoundBaseInfo info;
    ASSERT_TRUE(gs.receive(info));
    EXPECT_EQ(info.exp, 15);
    EXPECT_EQ(info.makeItemId, 2005);
    struct Refusal {
        int recipe, result;
    };
    for (const Refusal& r : {Refusal{2005, 2}, Refusal{1001, 1}, Refusal{4242, 6}}) {
        gs.send(pk::StartCompound{r.recipe, 0, 0});
        pk::StartCompoundResult refused;
        ASSERT_TRUE(gs.receive(refused));
        EXPECT_EQ(refused.result, r.result) << r.recipe;
    }

    // The made weapon resolves into one of the first material; a worn piece does not.
    gs.send(pk::RequestEquipDecompose{made.info.id, 0, 0, 0, 0});
    pk::PlayerDestroyItem gone;
    ASSERT_TRUE(gs.receive(gone));
    EXPECT_EQ(gone.id, made.info.id);
    pk::PlayerGetItem material;
    ASSERT_TRUE(gs.receive(material));
    EXPECT_EQ(material.info.item_data_id, 7011);
    pk::ResultEquipDecompose resolved;
    ASSERT_TRUE(gs.receive(resolved));
    EXPECT_EQ(resolved.result, 0);
    EXPECT_EQ(resolved.material7011, 1);
    gs.send(pk::RequestPlayerEquipPutOnNew{find(2001)->id, 1});
    gs.send(pk::RequestEquipDecompose{find(2001)->id, 0, 0, 0, 0});
    ASSERT_TRUE(gs.receive(resolved));
    EXPECT_EQ(resolved.result, 1);
}

}  // namespace
}  // namespace devtest
