// The game server's shops, recharge, gifts, sign-in, market and trade over real connections:
// the bazaar's pages, purchases and their refusals, the NPC store with selling and buying back,
// the gold kept over a restart; recharge bills credited once and only to their own character,
// the VIP record and recharge gifts; the sign-in calendar; market orders listed from one bag
// and bought into another with the money reaching the seller; and a trade of two players
// through lock and affirm, unlocked by a changed offer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "DevServerFixture.h"
#include "protocol/player.h"

namespace devtest {
namespace {

// Each ShopTest writes its own small tables and config, starts the server on them and drives it
// through players that hold a connection, ids and a snapshot of their entry. A request goes out
// and `until` reads frames up to the awaited one, folding money, gold, bag and lock changes met on
// the way into a `Seen`; `as` decodes that last frame and `ask` joins the steps. An effect is thus
// visible only if the server sends it before the awaited message, and unread frames stay queued
// for the next wait. Balances run on through a test, so an added purchase shifts the sums after
// it.
constexpr int kPotion = 1001, kSword = 2001, kRing = 2002;

// What a client received up to an awaited message.
struct Seen {
    // -1 means no such change was received, which differs from a balance that dropped to 0; the
    // refusal checks rely on it to show that nothing was charged.
    int money = -1;
    int gold = -1;
    std::vector<pk::ItemInfo> added;       // PlayerGetItem
    // Keyed by stack id, holding the new total and not the difference; a later message for the
    // same stack replaces the earlier one. Reading a missing stack with [] gives 0, so a change
    // that never came fails the comparison with the expected amount.
    std::map<int64_t, int> amounts;        // PlayerItemAmountChanged
    std::vector<int64_t> destroyed;        // PlayerDestroyItem
    std::vector<pk::ItemInfo> bag;         // PlayerBagInit
    std::vector<pk::TradeLock_S2C> locks;  // lock states, in order
    std::string body;                      // of the awaited message
    bool got = false;
};

// Reads frames until one with the given id arrives and returns what was gathered. The timeout is
// handed to each read anew, so it bounds the silence between frames and not the whole wait. Frames
// of other kinds are dropped for good, so a message a test needs later must not be skipped by
// waiting for one that comes after it.
Seen until(FrameClient& gs, int id, int timeoutMs = 3000) {
    Seen s;
    for (;;) {
        std::string body;
        const int got = gs.nextId(&body, timeoutMs);
        // Nothing came in time: what was gathered so far is returned with `got` still false, which
        // lets a test assert that a message does not come.
        if (got < 0) return s;
        pk::Reader rd(body.data(), static_cast<int>(body.size()));
        if (got == pk::PlayerPropertyChanged::kId) {
            pk::PlayerPropertyChanged p;
            EXPECT_TRUE(read(rd, p));
            for (const auto& c : p.changes) {
                // Kind 12 carries money and kind 14 gold; both are absolute balances, and the last
                // one received wins.
                if (c.kind == 12) s.money = c.value;
                if (c.kind == 14) s.gold = c.value;
            }
        } else if (got == pk::PlayerGetItem::kId) {
            pk::PlayerGetItem g;
            EXPECT_TRUE(read(rd, g));
            s.added.push_back(g.info);
        } else if (got == pk::PlayerItemAmountChanged::kId) {
            pk::PlayerItemAmountChanged a;
            EXPECT_TRUE(read(rd, a));
            s.amounts[a.id] = a.amount;
        } else if (got == pk::PlayerDestroyItem::kId) {
            pk::PlayerDestroyItem d;
            EXPECT_TRUE(read(rd, d));
            s.destroyed.push_back(d.id);
        } else if (got == pk::PlayerBagInit::kId) {
            pk::PlayerBagInit b;
            EXPECT_TRUE(read(rd, b));
            s.bag = b.items;
        } else if (got == pk::TradeLock_S2C::kId) {
            pk::TradeLock_S2C l;
            EXPECT_TRUE(read(rd, l));
            s.locks.push_back(l);
        }
        // Checked after the folding above, so the awaited message may itself be one of the
        // gathered kinds, as when the store test waits for PlayerPropertyChanged and then reads
        // `money` from it.
        if (got == id) {
            s.body = body;
            s.got = true;
            return s;
        }
    }
}

// Decodes the awaited message as R, which must be the type whose id was given to `until`. When
// nothing arrived the body is empty; the failures are recorded without stopping the test, and the
// caller goes on with whatever R holds by default.
template <class R>
R as(const Seen& s) {
    R r;
    pk::Reader rd(s.body.data(), static_cast<int>(s.body.size()));
    EXPECT_TRUE(s.got) << "no message " << R::kId;
    EXPECT_TRUE(read(rd, r));
    return r;
}

// Sends a request and reads up to its answer.
template <class R, class Q>
R ask(FrameClient& gs, const Q& q, Seen* seen = nullptr) {
    gs.send(q);
    const Seen s = until(gs, R::kId);
    // The whole record is replaced, so a `Seen` reused over several requests holds the effects of
    // the last one alone: gold of 560 seen for one bill reads -1 after a refused next one.
    if (seen) *seen = s;
    return as<R>(s);
}

// One connected client. The unique_ptr makes it movable but not copyable; resetting `gs` drops the
// connection while the ids and the entry snapshot stay usable.
struct Player {
    std::unique_ptr<FrameClient> gs;
    int64_t id = 0;
    int64_t userId = 0;
    // The state as it was on entering. Later purchases do not update it, so `stackOf` keeps
    // answering from the starting bag; that still works as a key while the stack is merely topped
    // up or reduced.
    Seen entry;
    // The bag stack of an item, 0 when none.
    int64_t stackOf(int item) const {
        // The first match wins, and location 0 is required, so an item held elsewhere does not
        // count.
        for (const auto& i : entry.bag)
            if (i.item_data_id == item && i.location == 0) return i.id;
        return 0;
    }
};

// Builds the JSON of a table file with one group holding one table of the same name. Columns and
// rows are pasted in as they are, so both must already be valid JSON arrays, with the values of a
// row in the order of the columns.
std::string table(const char* name, const char* columns, const std::string& rows) {
    return std::string(R"({"group": ")") + name + R"(", "tables": [{"name": ")" + name + R"(", "columns": )" +
           columns + R"(, "rows": )" + rows + "}]}";
}

// A class-1 kit of one-piece swords that fills every cell of a new bag.
std::string fullKit() {
    std::string kit = "[";
    // The separator goes before each cell but the first, giving [2001, 2001, ...]. Swords have a
    // maxAmount of 1, so forty of them cannot merge into fewer cells.
    for (int cell = 0; cell < 40; ++cell) kit += (cell ? ", " : "") + std::to_string(kSword);
    return kit + "]";
}

// Gives each test the same small world with round prices, so that expected balances can be worked
// out by hand from 1000 money and 500 gold. Call `start` first, then `enter` once per character.
class ShopTest : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        auto write = [this](const char* file, const std::string& text) {
            ASSERT_TRUE(testsupport::writeFile(m_dir.file(std::string("tables/") + file), text));
        };
        // The potion stacks to 99, while the sword and the ring stack to 1. The sword's price of
        // 50 is what the store pays when one is sold to it, and the ring's bindType of 1 is what
        // bars it from the market and from trades.
        write(
            "item.json",
            table(
                "item", R"(["id", "itemType", "maxAmount", "price", "bindType", "level", "quality"])",
                R"([[1001, 3, 99, 5, 0, 1, 1], [2001, 15, 1, 50, 0, 10, 2], [2002, 15, 1, 40, 1, 10, 2]])"));
        // Entry 1 has limit 0 and can be bought repeatedly, while entry 2 stops after one sword.
        // Entry 3 offers the potion again on page 2, where it costs bound gold, so one item has
        // two bazaar prices.
        write(
            "shop_bazaar.json",
            table("shop_bazaar", R"(["id", "page", "item", "price", "listPrice", "limit", "tag"])",
                  R"([[1, 0, 1001, 10, 12, 0, 1], [2, 0, 2001, 100, 100, 1, 0], [3, 2, 1001, 5, 5, 0, 0]])"));
        // Store 1 sells for money, store 2 for potions as tab 1's token, store 3 for potions as an item
        // store.
        write("shop_npc.json",
              table("shop_npc", R"(["store", "item", "price", "kind", "pay", "tab"])",
                    R"([[1, 1001, 20, 0, 0, 0], [1, 2001, 300, 0, 0, 0], [2, 2001, 2, 1, 1001, 1],)"
                    R"( [3, 2001, 3, 2, 1001, 1]])"));
        // The thresholds of 50 and 300 match the vipSteps below: one 60 gold bill reaches gift 1
        // but leaves gift 2 out of reach.
        write("player_recharge_gift.json",
              table("player_recharge_gift", R"(["type", "ammount", "item0", "count0"])",
                    R"([[1, 50, 1001, 2], [2, 300, 2001, 1]])"));
        std::string days;
        // Day 1 becomes [1, 10, 0, 1001, 1, 2001, 1] and day 30 asks 300 gold. As the gold differs
        // by row, the make-up charge shows which row was priced.
        for (int d = 1; d <= 30; ++d)
            days += (d > 1 ? ", [" : "[") + std::to_string(d) + ", " + std::to_string(10 * d) +
                    ", 0, 1001, 1, 2001, 1]";
        // Pair 3 is a day's recharge reward: shown, not given by signing.
        write(
            "sign.json",
            table("sign", R"(["Continuous_day", "gold", "bindedGold", "item1", "count1", "item3", "count3"])",
                  "[" + days + "]"));
        // A character of kit 0 starts with three potions, which share one stack, a sword and a
        // ring; kit 1 is the full bag. The preset "signone" exists without being created and is
        // the one that signs in. The pay-list names are the middle part of the order ids the bills
        // use, so "dev-gold60-1" buys the first entry.
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("devserver.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "7", "serverId": "70", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "mapId": 11, "startCell": [32, 32], "startMoney": 1000, "startGold": 500,
            "startItems": {"0": [1001, 1001, 1001, 2001, 2002], "1": )" + fullKit() +
                                                                             R"(}},
  "presetCharacters": [{"account": "signone", "name": "Signe", "signIn": true}],
  "recharge": {"payList": [{"item": "gold60", "name": "60 gold", "price": 6, "gold": 60},
                           {"item": "gold300", "name": "300 gold", "price": 30, "gold": 300}],
               "vipSteps": [50, 300]}
})"));
    }
    // Can be called again after stopServer: the options are built from the same fixture, so the
    // restart tests find what the earlier run stored.
    bool start() {
        devserver::Options o = options();
        o.tables = m_dir.file("tables");
        return startServer(o);
    }
    // Logs the account in and enters with its character (made first when `create`), reading the
    // whole entry.
    Player enter(const std::string& account, bool create = true, int camp = 0) {
        Player p;
        std::string key;
        // This also fills `key`, which the game connection is built with, so it has to come before
        // the FrameClient.
        const auto chosen = loginRoad(account, key);
        p.userId = chosen.userId;
        p.gs = std::make_unique<FrameClient>(ports().game, key);
        auto list = gameLogin(*p.gs, chosen);
        if (create) {
            // The character takes the account's name, which is why the market and trade tests can
            // expect account names as seller and partner names. `camp` selects the starting kit: 0
            // gives the potions, sword and ring, 1 the bag full of swords.
            pk::U2GS_RequestCreatePlayer c;
            c.name = account;
            c.camp = static_cast<int8_t>(camp);
            p.gs->send(c);
            pk::GS2U_UserPlayerList made;
            EXPECT_TRUE(p.gs->receive(made));
            list = made.players;
        }
        // With `create` false this demands that the account already has its one character, either
        // a preset or one made earlier in the test.
        EXPECT_EQ(list.size(), 1u);
        p.id = list.empty() ? 0 : list[0].playerId;
        p.gs->send(pk::U2GS_SelPlayerEnterGame{p.id});
        // The recharge flag comes after the bag and the balances of an entry, so waiting for it
        // collects them all in `entry`. Stopping at an earlier message would leave those frames to
        // turn up in the first request's `Seen`.
        p.entry = until(*p.gs, pk::GS2U_RechargeFlag::kId);
        return p;
    }
};

// Follows one purse through the bazaar: 500 gold less 30 for three potions is 470, the refusals
// take nothing, and the sword for 100 leaves 370. That last figure is what has to come back after
// the restart.
TEST_F(ShopTest, TheBazaarListsItsPagesAndSellsForTheirCurrency) {
    ASSERT_TRUE(start());
    Player a = enter("shopone");
    EXPECT_EQ(a.entry.gold, 500);
    const auto page0 = ask<pk::BazzarItemList>(*a.gs, pk::BazzarListRequest{0});
    ASSERT_EQ(page0.items.size(), 2u);
    EXPECT_EQ(page0.items[0].itemDataId, kPotion);
    EXPECT_EQ(page0.items[0].price, 10);
    EXPECT_EQ(page0.items[0].listPrice, 12);
    EXPECT_EQ(page0.items[1].limitCount, 1);
    EXPECT_EQ(ask<pk::BazzarItemList>(*a.gs, pk::BazzarListRequest{2}).items.size(), 1u);

    Seen seen;
    const auto bought = ask<pk::BazzarBuyResult>(*a.gs, pk::BazzarBuyRequest{1, 0, 3}, &seen);
    EXPECT_EQ(bought.result, 0);
    EXPECT_EQ(bought.cost, 30);
    EXPECT_EQ(bought.moneyType, 0);
    EXPECT_EQ(seen.gold, 470);
    EXPECT_EQ(seen.amounts[a.stackOf(kPotion)], 6);  // onto the kit's three

    struct Case {
        // The entry id, the number of pieces and the expected result code. Each code stands for
        // another reason, so a case should break just one condition.
        int entry, count, result;
    } const refusals[] = {
        {99, 1, -1},   // no such entry
        {1, 0, -1},    // no pieces
        {1, 100, -7},  // 1000 gold asked, 470 held
        {3, 1, -6},    // no bound gold
    };
    for (const Case& k : refusals) {
        // The cast is needed because brace initialization rejects narrowing an int variable to the
        // request's smaller count.
        EXPECT_EQ(
            ask<pk::BazzarBuyResult>(*a.gs, pk::BazzarBuyRequest{k.entry, 0, static_cast<int16_t>(k.count)})
                .result,
            k.result)
            << k.entry << " x" << k.count;
    }
    // The limit of one sword: the first is sold, a second is refused and the list says so.
    EXPECT_EQ(ask<pk::BazzarBuyResult>(*a.gs, pk::BazzarBuyRequest{2, 0, 1}, &seen).result, 0);
    EXPECT_EQ(seen.gold, 370);
    ASSERT_EQ(seen.added.size(), 1u);
    EXPECT_EQ(seen.added[0].item_data_id, kSword);
    // Still 370 gold at hand for a price of 100, so the refusal can only come from the limit.
    EXPECT_EQ(ask<pk::BazzarBuyResult>(*a.gs, pk::BazzarBuyRequest{2, 0, 1}).result, -4);
    EXPECT_EQ(ask<pk::BazzarItemList>(*a.gs, pk::BazzarListRequest{0}).items[1].boughtCount, 1);
    // The quick-buy price of an item.
    const auto price =
        ask<pk::U2GS_RequestBazzarItemPrice_Result>(*a.gs, pk::U2GS_RequestBazzarItemPrice{kPotion});
    // Entries 1 and 3 both sell the potion, on pages 0 and 2, and the answer lists them both with
    // entry 1 first.
    ASSERT_EQ(price.items.size(), 2u);
    EXPECT_EQ(price.items[0].bazaarItemId, 1);

    // The gold spent stays spent over a restart.
    stopServer();
    ASSERT_TRUE(start());
    Player again = enter("shopone", false);
    EXPECT_EQ(again.entry.gold, 370);
}

// Money goes 1000, 960 after two potions at 20, 1010 after selling the sword for its item price of
// 50, and 960 again once it is bought back for the same 50. The store's own sword price of 300
// plays no part in buying back.
TEST_F(ShopTest, TheNpcStoreSellsForMoneyAndBuysBackWhatWasSoldToIt) {
    ASSERT_TRUE(start());
    Player a = enter("storeone");
    const auto list = ask<pk::GetNpcStoreItemListAck>(*a.gs, pk::RequestGetNpcStoreItemList{1});
    EXPECT_EQ(list.storeId, 1);
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[1].itemDataId, kSword);
    EXPECT_EQ(list.items[1].price, 300);
    // A store id without rows still gets an answer, with an empty list.
    EXPECT_TRUE(ask<pk::GetNpcStoreItemListAck>(*a.gs, pk::RequestGetNpcStoreItemList{5}).items.empty());

    Seen seen;
    EXPECT_EQ(ask<pk::BuyItemAck>(*a.gs, pk::RequestBuyItem{kPotion, 2, 1}, &seen).result, 0);
    EXPECT_EQ(seen.money, 960);
    EXPECT_EQ(seen.amounts[a.stackOf(kPotion)], 5);
    struct Case {
        int item, count, store, result;
    } const refusals[] = {
        {kSword, 4, 1, 3},    // 1200 asked, 960 held
        {kPotion, 1, 2, -1},  // not sold by that store
        {kRing, 1, 1, -1},    // not sold at all
        {kPotion, -1, 1, -1}, {kPotion, 9999, 1, 3},
    };
    // Of the two potion cases that fail on count, -1 is rejected as a bad request with -1, while
    // 9999 pieces are priced at 199980 and fail as too little money with 3.
    for (const Case& k : refusals)
        EXPECT_EQ(ask<pk::BuyItemAck>(*a.gs, pk::RequestBuyItem{k.item, k.count, k.store}).result, k.result)
            << k.item << " x" << k.count << " at " << k.store;

    // Selling the sword: the money comes, the buy-back list offers it for what it brought.
    const int64_t sword = a.stackOf(kSword);
    a.gs->send(pk::RequestSellItem{sword});
    // The balance change itself is awaited here, as it carries the sale's proceeds.
    seen = until(*a.gs, pk::PlayerPropertyChanged::kId);
    EXPECT_EQ(seen.money, 1010);
    const auto back = ask<pk::GetNpcStoreBackBuyItemListAck>(*a.gs, pk::GetNpcStoreBackBuyItemList{0});
    ASSERT_EQ(back.items.size(), 1u);
    EXPECT_EQ(back.items[0].id, sword);
    EXPECT_EQ(back.items[0].item_data_id, kSword);
    // An id that was never sold is refused and leaves the real entry in the list, since the next
    // request still buys it back.
    EXPECT_EQ(ask<pk::BuyItemAck>(*a.gs, pk::RequestBackBuyItem{sword + 1000}).result, -1);
    EXPECT_EQ(ask<pk::BuyItemAck>(*a.gs, pk::RequestBackBuyItem{sword}, &seen).result, 0);
    EXPECT_EQ(seen.money, 960);
    ASSERT_EQ(seen.added.size(), 1u);
    EXPECT_EQ(seen.added[0].item_data_id, kSword);
    EXPECT_TRUE(
        ask<pk::GetNpcStoreBackBuyItemListAck>(*a.gs, pk::GetNpcStoreBackBuyItemList{0}).items.empty());
    // Bought back once only.
    EXPECT_EQ(ask<pk::BuyItemAck>(*a.gs, pk::RequestBackBuyItem{sword}).result, -1);
}

// The same list request is answered with a different message type depending on the store's kind,
// so waiting for the wrong type would time out. Success differs too: the token store answers 1
// where the money store answers 0.
TEST_F(ShopTest, TokenAndItemStoresListTheirOwnWayAndTakeThePayingItem) {
    ASSERT_TRUE(start());
    Player a = enter("tokenone");
    const auto tokens = ask<pk::GetTokenStoreItemListAck>(*a.gs, pk::RequestGetNpcStoreItemList{2});
    ASSERT_EQ(tokens.items.size(), 1u);
    EXPECT_EQ(tokens.items[0].itemDataId, kSword);
    EXPECT_EQ(tokens.items[0].tokenType, 1);
    const auto items = ask<pk::GetNPCItemStoreItemListAck>(*a.gs, pk::RequestGetNpcStoreItemList{3});
    ASSERT_EQ(items.items.size(), 1u);
    EXPECT_EQ(items.items[0].costItemDataId, kPotion);
    EXPECT_EQ(items.items[0].page, 1);
    // Three potions: a sword for two from the token store, then too few for another.
    Seen seen;
    EXPECT_EQ(ask<pk::BuyItemAck>(*a.gs, pk::RequestBuyItem{kSword, 1, 2}, &seen).result, 1);
    EXPECT_EQ(seen.amounts[a.stackOf(kPotion)], 1);
    EXPECT_EQ(seen.money, -1);                                                          // no money moved
    EXPECT_EQ(ask<pk::BuyItemAck>(*a.gs, pk::RequestBuyItem{kSword, 1, 2}).result, 5);  // tab 1's shortage
    // Store 3 asks three potions and one is left; its shortage has a code of its own, 7, where the
    // token store gave 5.
    EXPECT_EQ(ask<pk::BuyItemAck>(*a.gs, pk::RequestBuyItem{kSword, 1, 3}).result, 7);
}

// Builds the bill for a character's own user and player id, whichever connection it is then sent
// on. The refusal cases use that to send b's bill through a's connection.
pk::U2GS_NewRecharge bill(const Player& p, const std::string& order) {
    pk::U2GS_NewRecharge r;
    r.orderId = order;
    r.userId = p.userId;
    r.playerId = p.id;
    r.accessToken = "sdk-token";
    return r;
}

// Gold goes 500, 560 and 860 while the recharged total goes 60 and 360, which passes both steps of
// 50 and 300. A bill counts as used when it is credited, not when it is refused: "dev-gold60-4"
// fails on a's connection and then succeeds on b's.
TEST_F(ShopTest, ABillIsCreditedOnceAndOnlyToItsOwnCharacter) {
    ASSERT_TRUE(start());
    Player a = enter("payone");
    Player b = enter("paytwo");
    Seen seen;
    const auto done = ask<pk::GS2U_NewRecharge>(*a.gs, bill(a, "dev-gold60-1"), &seen);
    EXPECT_EQ(done.result, 0);
    EXPECT_EQ(done.feedback, "dev-gold60-1");
    EXPECT_EQ(seen.gold, 560);
    // The VIP record came with it: level 1 at 50 recharged.
    a.gs->send(bill(a, "dev-gold300-2"));
    // The VIP record comes before the bill's result, so it has to be awaited first; waiting for
    // the result would drop it. The first bill's record was skipped by the `ask` above in the same
    // way, or this wait would stop at it with a total of 60.
    seen = until(*a.gs, pk::GS2U_VipInfo::kId);
    const auto vip = as<pk::GS2U_VipInfo>(seen);
    EXPECT_EQ(vip.vipLevel, 2);
    EXPECT_EQ(vip.rechargeValue, 360);
    EXPECT_EQ(seen.gold, 860);
    EXPECT_EQ(as<pk::GS2U_NewRecharge>(until(*a.gs, pk::GS2U_NewRecharge::kId)).result, 0);

    struct Case {
        const char* what;
        pk::U2GS_NewRecharge bill;
        int result;
    } const refusals[] = {
        {"the same bill again", bill(a, "dev-gold60-1"), -2},
        {"a bill of no pay-list entry", bill(a, "dev-gold9999-3"), -1},
        {"a bill of another form", bill(a, "gold60"), -1},
        {"another character's id", bill(b, "dev-gold60-4"), -3},
    };
    for (const Case& k : refusals) {
        const auto r = ask<pk::GS2U_NewRecharge>(*a.gs, k.bill, &seen);
        EXPECT_EQ(r.result, k.result) << k.what;
        // `ask` refills `seen` for each case, so -1 here means no gold message came with this
        // refusal, not that an older one was cleared.
        EXPECT_EQ(seen.gold, -1) << k.what;  // no gold moved
    }
    // The refused bill for b's character was not credited to b either.
    EXPECT_EQ(ask<pk::GS2U_NewRecharge>(*b.gs, bill(b, "dev-gold60-4"), &seen).result, 0);
    EXPECT_EQ(seen.gold, 560);

    // A bill survives a restart: replaying it is still refused.
    stopServer();
    ASSERT_TRUE(start());
    Player again = enter("payone", false);
    EXPECT_EQ(again.entry.gold, 860);
    // The balance of 860 alone would not prove that the order ids were stored as well, so a
    // credited order is sent once more.
    EXPECT_EQ(ask<pk::GS2U_NewRecharge>(*again.gs, bill(again, "dev-gold300-2")).result, -2);
}

// A gift needs its threshold reached and no earlier claim. With nothing recharged gift 1 gives -2;
// after 60 gold it is paid once and then gives -3, while gift 2 still lacks its 300 and type 9 has
// no row.
TEST_F(ShopTest, RechargeGiftsAreClaimedOnceTheTotalIsReached) {
    ASSERT_TRUE(start());
    Player a = enter("giftone");
    EXPECT_EQ(ask<pk::U2GS_RequestRechargeGift_Ret>(*a.gs, pk::U2GS_RequestRechargeGift{1}).result, -2);
    ask<pk::GS2U_NewRecharge>(*a.gs, bill(a, "dev-gold60-1"));
    Seen seen;
    a.gs->send(pk::U2GS_RequestRechargeGift{1});
    // The two potions and the new flags come before the claim's result, so the record is awaited
    // first and the result separately below. The flag of gift n is bit n, which makes gift 1 the
    // value 2.
    seen = until(*a.gs, pk::GS2U_VipInfo::kId);
    EXPECT_EQ(as<pk::GS2U_VipInfo>(seen).giftFlags, 1 << 1);
    EXPECT_EQ(seen.amounts[a.stackOf(kPotion)], 5);
    EXPECT_EQ(
        as<pk::U2GS_RequestRechargeGift_Ret>(until(*a.gs, pk::U2GS_RequestRechargeGift_Ret::kId)).result, 0);
    struct Case {
        int type, result;
    } const refusals[] = {{1, -3}, {2, -2}, {9, -1}};
    for (const Case& k : refusals)
        EXPECT_EQ(ask<pk::U2GS_RequestRechargeGift_Ret>(
                      *a.gs, pk::U2GS_RequestRechargeGift{static_cast<int8_t>(k.type)})
                      .result,
                  k.result)
            << k.type;
    // The claim is kept: a second connection cannot claim it again.
    a.gs.reset();
    Player again = enter("giftone", false);
    EXPECT_EQ(ask<pk::U2GS_RequestRechargeGift_Ret>(*again.gs, pk::U2GS_RequestRechargeGift{1}).result, -3);
}

// Uses the preset account because its first state request is answered; an ordinary character's
// first one gets no reply. The checks depend on the date the server reports, so the neighbouring
// days are tested only where they exist.
TEST_F(ShopTest, TodayIsSignedOnceAndAPastDayIsMadeUpForGold) {
    ASSERT_TRUE(start());
    Player a = enter("signone", false);
    const auto calendar = ask<pk::GS2U_GetSigninConfig>(*a.gs, pk::U2GS_GetSigninConfig{});
    ASSERT_EQ(calendar.configs.size(), 30u);
    EXPECT_EQ(calendar.configs[0].itemDataId1, kPotion);
    // The table has columns for items 1 and 3 but none for item 2, and the missing pair is sent as
    // 0.
    EXPECT_EQ(calendar.configs[0].itemDataId2, 0);
    EXPECT_EQ(calendar.configs[0].itemDataId3, 2001);
    EXPECT_EQ(calendar.configs[0].count3, 1);
    const auto state = ask<pk::GS2U_PlayerSigninInfo>(*a.gs, pk::U2GS_GetSigninInfo{});
    const int today = state.today;
    ASSERT_GE(today, 1);
    ASSERT_LE(today, 30);
    EXPECT_EQ(state.signedDays, 0);

    Seen seen;
    EXPECT_EQ(
        ask<pk::GS2U_PlayerSignInResult>(*a.gs, pk::U2GS_Signin{static_cast<int8_t>(today), 0}, &seen).result,
        0);
    // Three potions from the kit and one from the row's first pair. The sword of pair 3 would have
    // appeared in `added`.
    EXPECT_EQ(seen.amounts[a.stackOf(kPotion)], 4);
    EXPECT_TRUE(seen.added.empty()) << "the recharge reward came with the sign-in";
    // Day d is bit d, not bit d - 1: signing on the 15th gives 1 << 15.
    EXPECT_EQ(ask<pk::GS2U_PlayerSigninInfo>(*a.gs, pk::U2GS_GetSigninInfo{}).signedDays, 1 << today);
    EXPECT_EQ(ask<pk::GS2U_PlayerSignInResult>(*a.gs, pk::U2GS_Signin{static_cast<int8_t>(today), 0}).result,
              3);
    // The 30th has no following day in the table, so the refusal of a future day is left out then.
    if (today < 30) {
        EXPECT_EQ(ask<pk::GS2U_PlayerSignInResult>(*a.gs, pk::U2GS_Signin{static_cast<int8_t>(today + 1), 0})
                      .result,
                  1);
    }
    if (today > 1) {
        // Yesterday, made up: row 1's 10 gold.
        EXPECT_EQ(
            ask<pk::GS2U_PlayerSignInResult>(*a.gs, pk::U2GS_Signin{static_cast<int8_t>(today - 1), 1}, &seen)
                .result,
            0);
        // The charge comes from row 1 and not from the day made up: with today the 15th, row 14
        // would ask 140 gold and leave 360 instead of 490.
        EXPECT_EQ(seen.gold, 490);
        EXPECT_EQ(ask<pk::GS2U_PlayerSigninInfo>(*a.gs, pk::U2GS_GetSigninInfo{}).signedDays,
                  (1 << today) | (1 << (today - 1)));
    }
}

// The price is for the whole order, not for a piece: b pays 100 for both potions. The seller has
// paid the fee of 1 at listing and receives the full 100, so 1000 becomes 999 and then 1099.
TEST_F(ShopTest, AMarketOrderListedByOnePlayerIsBoughtByAnotherAndPaysTheSeller) {
    ASSERT_TRUE(start());
    Player a = enter("marketa");
    Player b = enter("marketb");
    const int64_t potions = a.stackOf(kPotion);
    struct Case {
        int64_t stack;
        int count, price, duration, currency, result;
    } const refusals[] = {
        {potions, 5, 100, 1, 0, 1},           // three held
        {potions + 999, 1, 100, 1, 0, 1},     // no such stack
        {a.stackOf(kRing), 1, 100, 1, 0, 2},  // bound
        {potions, 1, 0, 1, 0, 3},             // no price
        {potions, 1, 100, 7, 0, 3},           // no such duration
        {potions, 1, 100, 1, 4, 3},           // no such currency
    };
    // None of these may take a fee or a potion, since the listing below expects the full 1000
    // money and all three potions.
    for (const Case& k : refusals)
        EXPECT_EQ(ask<pk::ConSales_GroundingItem_Result>(
                      *a.gs, pk::ConSales_GroundingItem{k.stack, k.count, k.price, k.duration,
                                                        static_cast<int8_t>(k.currency)})
                      .result,
                  k.result)
            << k.stack << " x" << k.count << " for " << k.price;

    Seen seen;
    EXPECT_EQ(ask<pk::ConSales_GroundingItem_Result>(*a.gs, pk::ConSales_GroundingItem{potions, 2, 100, 1, 0},
                                                     &seen)
                  .result,
              0);
    EXPECT_EQ(seen.amounts[potions], 1);
    EXPECT_EQ(seen.money, 999);  // 1.5% of 100, rounded down
    const auto own = ask<pk::ConSales_GetSelfSell_Result>(*a.gs, pk::ConSales_GetSelfSell{0});
    ASSERT_EQ(own.orders.size(), 1u);

    pk::ConSales_FindItems find;
    find.quality = 6;  // any quality
    // Turns on the filter by the item ids below; the search in the restart test leaves it at its
    // default and finds a sword without naming it.
    find.byName = 1;
    find.itemDataIds = {kPotion};
    const auto found = ask<pk::ConSales_FindItems_Result>(*b.gs, find);
    EXPECT_EQ(found.result, 0);
    EXPECT_EQ(found.totalCount, 1);
    EXPECT_EQ(found.page, 1);
    ASSERT_EQ(found.orders.size(), 1u);
    // A reference into `found`, used down to the end of the test, so `found` must neither be
    // reassigned nor go out of scope before that.
    const pk::ConSalesItem& o = found.orders[0];
    EXPECT_EQ(o.sellerName, "marketa");
    EXPECT_EQ(o.count, 2);
    EXPECT_EQ(o.price, 100);
    EXPECT_EQ(o.itemDataId, kPotion);
    // The difference is taken in a signed type and both ways, allowing the two clocks to be read
    // up to five seconds apart.
    EXPECT_LE(std::abs(static_cast<long long>(o.startTime) - static_cast<long long>(std::time(nullptr))), 5);
    find.itemDataIds = {kSword};
    EXPECT_EQ(ask<pk::ConSales_FindItems_Result>(*b.gs, find).totalCount, 0);
    // Another player's orders, asked by its id.
    const auto theirs = ask<pk::GS2U_CheckPlayerConSalesItem_Result>(
        *b.gs, pk::U2GS_CheckPlayerConSalesItem{a.id, "marketa"});
    ASSERT_EQ(theirs.items.size(), 1u);
    EXPECT_EQ(theirs.items[0].orderId, o.orderId);

    // Buying one's own order gives the same code 1 as an order that does not exist, and the order
    // stays for b.
    EXPECT_EQ(ask<pk::ConSales_BuyItem_Result>(*a.gs, pk::ConSales_BuyItem{o.orderId}).result, 1);  // its own
    EXPECT_EQ(ask<pk::ConSales_BuyItem_Result>(*b.gs, pk::ConSales_BuyItem{o.orderId}, &seen).result, 0);
    EXPECT_EQ(seen.money, 900);
    EXPECT_EQ(seen.amounts[b.stackOf(kPotion)], 5);
    // The seller on line sees the money and its emptied list.
    seen = until(*a.gs, pk::ConSales_GetSelfSell_Result::kId);
    EXPECT_EQ(seen.money, 1099);
    EXPECT_TRUE(as<pk::ConSales_GetSelfSell_Result>(seen).orders.empty());
    EXPECT_EQ(ask<pk::ConSales_BuyItem_Result>(*b.gs, pk::ConSales_BuyItem{o.orderId}).result, 1);  // gone
}

// Each buyer is prepared so that one reason applies: the poor one has 1000 money but no gold, the
// full one has money but no free cell.
TEST_F(ShopTest, AMarketPurchaseIsRefusedWithTheCodeOfItsReason) {
    ASSERT_TRUE(start());
    Player seller = enter("refseller");
    Player poor = enter("refpoor");
    Player full = enter("reffull", true, 1);
    // A potion stack in this bag could take in the bought potion without a free cell, and the "no
    // room" case would then prove nothing.
    ASSERT_EQ(full.stackOf(kPotion), 0);
    // Fees of 1%: 50 and 900 of the seller's 1000 money.
    const int64_t potions = seller.stackOf(kPotion);
    struct Listing {
        // The fee of the gold order is worked out in money: 9 gold at 10000 each is 90000, and 1%
        // of that is 900. With 50 for the first order and 0 for the last, the 950 total fits the
        // seller's 1000.
        int price, currency;
    } const listings[] = {{5000, 0}, {9, 1}, {10, 0}};
    for (const Listing& l : listings)
        ASSERT_EQ(ask<pk::ConSales_GroundingItem_Result>(
                      *seller.gs,
                      pk::ConSales_GroundingItem{potions, 1, l.price, 0, static_cast<int8_t>(l.currency)})
                      .result,
                  0)
            << l.price;
    const auto own = ask<pk::ConSales_GetSelfSell_Result>(*seller.gs, pk::ConSales_GetSelfSell{0});
    ASSERT_EQ(own.orders.size(), 3u);
    // Order ids are found again by price, which works because the three prices differ; two orders
    // of one price would leave a single entry.
    std::map<int, int64_t> byPrice;
    for (const auto& o : own.orders) byPrice[o.price] = o.orderId;
    const int64_t dear = byPrice[5000], gold = byPrice[9], cheap = byPrice[10];
    // The poor buyer spends its 500 gold on fifty potions first.
    ASSERT_EQ(ask<pk::BazzarBuyResult>(*poor.gs, pk::BazzarBuyRequest{1, 0, 50}).result, 0);

    struct Case {
        const char* what;
        FrameClient* buyer;
        int64_t order;
        int result;
    } const cases[] = {
        {"no such order", poor.gs.get(), cheap + 999, 1}, {"its own order", seller.gs.get(), cheap, 1},
        {"money short", poor.gs.get(), dear, 2},          {"gold short", poor.gs.get(), gold, 3},
        {"no room in the bag", full.gs.get(), cheap, 4},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ask<pk::ConSales_BuyItem_Result>(*k.buyer, pk::ConSales_BuyItem{k.order}).result, k.result)
            << k.what;
    // Every refused order is still there to be bought.
    EXPECT_EQ(ask<pk::ConSales_BuyItem_Result>(*poor.gs, pk::ConSales_BuyItem{cheap}).result, 0);
}

// The whole stack is listed, so the seller sees it destroyed and not reduced. The fee of 5 x 10000
// x 2% = 1000 uses up the starting money exactly, and a seller with less could not be charged that
// fee in full.
TEST_F(ShopTest, OrdersOutliveARestartAndComeBackToTheBagWhenTakenDown) {
    ASSERT_TRUE(start());
    Player a = enter("takeone");
    const int64_t sword = a.stackOf(kSword);
    Seen seen;
    EXPECT_EQ(
        ask<pk::ConSales_GroundingItem_Result>(*a.gs, pk::ConSales_GroundingItem{sword, 1, 5, 2, 1}, &seen)
            .result,
        0);
    EXPECT_EQ(seen.destroyed, std::vector<int64_t>{sword});
    EXPECT_EQ(seen.money, 0);  // 2% of 5 gold at 10000 money a gold
    a.gs.reset();
    stopServer();
    ASSERT_TRUE(start());
    Player b = enter("taketwo");
    pk::ConSales_FindItems find;
    find.quality = 6;
    const auto found = ask<pk::ConSales_FindItems_Result>(*b.gs, find);
    ASSERT_EQ(found.orders.size(), 1u);
    EXPECT_EQ(found.orders[0].currency, 1);
    // b cannot take a's order down; a can.
    EXPECT_EQ(ask<pk::ConSales_TakeDown_Result>(*b.gs, pk::ConSales_TakeDown{found.orders[0].orderId}).result,
              1);
    Player again = enter("takeone", false);
    EXPECT_EQ(again.stackOf(kSword), 0);
    // Order id 0 takes down all of the player's own orders, which the answer marks with takeAll.
    const auto down = ask<pk::ConSales_TakeDown_Result>(*again.gs, pk::ConSales_TakeDown{0}, &seen);
    EXPECT_EQ(down.result, 0);
    EXPECT_EQ(down.takeAll, 1);
    ASSERT_EQ(seen.added.size(), 1u);
    EXPECT_EQ(seen.added[0].item_data_id, kSword);
    EXPECT_EQ(ask<pk::ConSales_FindItems_Result>(*b.gs, find).totalCount, 0);
}

// The trade puts a's sword against b's money. `side` in the answers is relative to the receiver: 0
// is the client itself and 1 its partner. The offer of 200 replaces the earlier 300 and is not
// added to it, so a ends with 1200 and b with 800.
TEST_F(ShopTest, ATradeSwapsBothOffersOnceBothSidesLockedAndAffirmed) {
    ASSERT_TRUE(start());
    Player a = enter("tradea");
    Player b = enter("tradeb");
    a.gs->send(pk::TradeAsk{b.id, "tradeb"});
    // The server turns the invitation round: a named b in it, and b receives a's id and name.
    const auto invited = as<pk::TradeAsk>(until(*b.gs, pk::TradeAsk::kId));
    EXPECT_EQ(invited.playerId, a.id);
    EXPECT_EQ(invited.name, "tradea");
    // An answer to an invitation nobody made opens nothing.
    b.gs->send(pk::TradeAskResult{b.id, "tradeb", 2});
    b.gs->send(pk::TradeAskResult{a.id, "tradea", 2});
    EXPECT_EQ(as<pk::TradeAskResult>(until(*a.gs, pk::TradeAskResult::kId)).type, 2);
    const auto opened = as<pk::CreateTrade>(until(*a.gs, pk::CreateTrade::kId));
    EXPECT_EQ(opened.result, 1);
    EXPECT_EQ(opened.playerId, b.id);
    EXPECT_EQ(as<pk::CreateTrade>(until(*b.gs, pk::CreateTrade::kId)).playerId, a.id);

    const int64_t sword = a.stackOf(kSword);
    const auto in = ask<pk::TradeInputItemResult_S2C>(*a.gs, pk::TradeInputItem_C2S{3, sword, 1});
    // 4 is the success code here. The bound ring gets 1, and offering the same sword again gets 0.
    EXPECT_EQ(in.result, 4);
    EXPECT_EQ(in.itemDataId, kSword);
    const auto seenByB = as<pk::TradeInputItem_S2C>(until(*b.gs, pk::TradeInputItem_S2C::kId));
    EXPECT_EQ(seenByB.itemId, sword);
    EXPECT_EQ(ask<pk::TradeInputItemResult_S2C>(*a.gs, pk::TradeInputItem_C2S{4, a.stackOf(kRing), 1}).result,
              1);
    EXPECT_EQ(ask<pk::TradeInputItemResult_S2C>(*a.gs, pk::TradeInputItem_C2S{3, sword, 1}).result,
              0);  // twice
    EXPECT_EQ(ask<pk::TradeChangeMoneyResult_S2C>(*b.gs, pk::TradeChangeMoney_C2S{5000}).accepted, 0);
    EXPECT_EQ(ask<pk::TradeChangeMoneyResult_S2C>(*b.gs, pk::TradeChangeMoney_C2S{300}).accepted, 1);
    // The first money change a hears of is 300: the refused 5000, more than b's 1000, was not
    // passed on.
    EXPECT_EQ(as<pk::TradeChangeMoney_S2C>(until(*a.gs, pk::TradeChangeMoney_S2C::kId)).money, 300);

    // A lock is reported to both sides, so two locks mean two frames for each client. Reading all
    // four ensures that the server has handled both locks before the next step and leaves no old
    // lock frame for a later wait.
    auto lockBoth = [&] {
        a.gs->send(pk::TradeLock_C2S{1});
        b.gs->send(pk::TradeLock_C2S{1});
        until(*a.gs, pk::TradeLock_S2C::kId);
        until(*a.gs, pk::TradeLock_S2C::kId);
        until(*b.gs, pk::TradeLock_S2C::kId);
        until(*b.gs, pk::TradeLock_S2C::kId);
    };
    lockBoth();
    // The partner changes its money while a is locked: both sides are unlocked.
    b.gs->send(pk::TradeLock_C2S{0});
    // b's own unlock is read on both connections first, so that the lock state gathered by a's
    // next wait comes from the money change.
    until(*b.gs, pk::TradeLock_S2C::kId);
    until(*a.gs, pk::TradeLock_S2C::kId);
    EXPECT_EQ(ask<pk::TradeChangeMoneyResult_S2C>(*b.gs, pk::TradeChangeMoney_C2S{200}).accepted, 1);
    const Seen unlocked = until(*a.gs, pk::TradeChangeMoney_S2C::kId);
    ASSERT_FALSE(unlocked.locks.empty());
    EXPECT_EQ(unlocked.locks.back().side, 0);
    EXPECT_EQ(unlocked.locks.back().locked, 0);
    // Affirming needs both locks: nothing is answered.
    a.gs->send(pk::TradeAffirm_C2S{1});
    lockBoth();
    // Sent again because the affirm before the locks did not count.
    a.gs->send(pk::TradeAffirm_C2S{1});
    EXPECT_EQ(as<pk::TradeAffirm_S2C>(until(*b.gs, pk::TradeAffirm_S2C::kId)).side, 1);
    b.gs->send(pk::TradeAffirm_C2S{1});
    // A completed trade ends with the same message as a cancelled one, told apart by reason 7. The
    // goods and balances come before it, so this wait collects them.
    const Seen doneA = until(*a.gs, pk::CancelTrade_S2C::kId);
    const Seen doneB = until(*b.gs, pk::CancelTrade_S2C::kId);
    EXPECT_EQ(as<pk::CancelTrade_S2C>(doneA).reason, 7);
    EXPECT_EQ(as<pk::CancelTrade_S2C>(doneB).reason, 7);
    EXPECT_EQ(doneA.destroyed, std::vector<int64_t>{sword});
    EXPECT_EQ(doneA.money, 1200);
    ASSERT_EQ(doneB.added.size(), 1u);
    EXPECT_EQ(doneB.added[0].item_data_id, kSword);
    EXPECT_EQ(doneB.money, 800);
    // The trade is over: offers go nowhere.
    a.gs->send(pk::TradeChangeMoney_C2S{1});
    // Even an offer that is turned down gets a result while a trade is open, so silence shows that
    // there is none. The wait is shorter because it is meant to run out.
    EXPECT_FALSE(until(*a.gs, pk::TradeChangeMoneyResult_S2C::kId, 500).got);
}

TEST_F(ShopTest, ATradeEndsForThePartnerWhenOneSideCancelsOrLeaves) {
    ASSERT_TRUE(start());
    Player a = enter("cancela");
    Player b = enter("cancelb");
    Player c = enter("cancelc");
    // Takes a trade from invitation to open for both sides. The reads matter as much as the sends:
    // each connection is independent, so without waiting the answer could reach the server before
    // the invitation, or the next step before the trade is open.
    auto open = [&](Player& from, Player& to) {
        from.gs->send(pk::TradeAsk{to.id, ""});
        until(*to.gs, pk::TradeAsk::kId);
        to.gs->send(pk::TradeAskResult{from.id, "", 2});
        until(*from.gs, pk::CreateTrade::kId);
        until(*to.gs, pk::CreateTrade::kId);
    };
    open(a, b);
    // A third player asking either of them hears they are busy.
    c.gs->send(pk::TradeAsk{a.id, "cancela"});
    EXPECT_EQ(as<pk::TradeAskResult>(until(*c.gs, pk::TradeAskResult::kId)).type, 4);
    b.gs->send(pk::CancelTrade_C2S{0});
    const auto forA = as<pk::CancelTrade_S2C>(until(*a.gs, pk::CancelTrade_S2C::kId));
    EXPECT_EQ(forA.side, 1);
    EXPECT_EQ(as<pk::CancelTrade_S2C>(until(*b.gs, pk::CancelTrade_S2C::kId)).side, 0);
    // Also shows that a is free again after the cancelled trade, and that c's turned-down
    // invitation does not stand in the way.
    open(a, c);
    // Dropping the connection is c's way of leaving; a hears of it with side 1, the partner, and
    // reason 1.
    c.gs.reset();
    const auto left = as<pk::CancelTrade_S2C>(until(*a.gs, pk::CancelTrade_S2C::kId));
    EXPECT_EQ(left.side, 1);
    EXPECT_EQ(left.reason, 1);
}

pk::Chat2Server command(const std::string& text) {
    pk::Chat2Server m;
    m.channel = 1;
    m.text = text;
    return m;
}

// The development chat commands play the windows' requests: a listing bought by the other
// player, and a trade through lock and affirm. The lines are not relayed as chat.
TEST_F(ShopTest, ChatCommandsPlayTheMarketAndTradeRequests) {
    ASSERT_TRUE(start());
    Player a = enter("cmda");
    Player b = enter("cmdb");
    // The command names the item by its data id, followed by the count and the price, and is
    // answered with the same message as the window's own request.
    EXPECT_EQ(ask<pk::ConSales_GroundingItem_Result>(*a.gs, command("@market sell 1001 2 100")).result, 0);
    EXPECT_EQ(ask<pk::ConSales_BuyItem_Result>(*b.gs, command("@market buy")).result, 0);
    a.gs->send(command("@trade cmdb"));
    until(*b.gs, pk::TradeAsk::kId);
    b.gs->send(command("@trade yes"));
    until(*a.gs, pk::CreateTrade::kId);
    EXPECT_EQ(ask<pk::TradeInputItemResult_S2C>(*a.gs, command("@trade offer 2001 1")).result, 4);
    EXPECT_EQ(ask<pk::TradeChangeMoneyResult_S2C>(*b.gs, command("@trade money 250")).accepted, 1);
    // Both locks before either affirm: an affirm counts only once both sides are locked.
    a.gs->send(command("@trade lock"));
    b.gs->send(command("@trade lock"));
    // Each client hears of both locks, so two frames per connection confirm that both were
    // handled. The commands travel on separate connections, and an affirm sent at once could
    // overtake the other side's lock.
    for (FrameClient* gs : {a.gs.get(), b.gs.get()})
        for (int seen = 0; seen < 2; ++seen) until(*gs, pk::TradeLock_S2C::kId);
    a.gs->send(command("@trade affirm"));
    b.gs->send(command("@trade affirm"));
    // The potions b bought earlier were read with that purchase, so `added` holds only what the
    // trade brought.
    const Seen done = until(*b.gs, pk::CancelTrade_S2C::kId);
    EXPECT_EQ(as<pk::CancelTrade_S2C>(done).reason, 7);
    ASSERT_EQ(done.added.size(), 1u);
    EXPECT_EQ(done.added[0].item_data_id, kSword);
    // None of the lines reached the chat.
    EXPECT_FALSE(until(*a.gs, pk::Chat2Player::kId, 300).got);
}

// The state that follows the calendar at world entry pops the welfare centre up, so for
// characters whose runs do not sign in the first state request (the one the calendar brings)
// waits: their calendar comes with its prizes, and the state when the sign-in page asks again.
TEST_F(ShopTest, OnlyCharactersThatSignInGetTheirFirstSignInState) {
    ASSERT_TRUE(start());
    Player a = enter("nosign");
    EXPECT_EQ(ask<pk::GS2U_GetSigninConfig>(*a.gs, pk::U2GS_GetSigninConfig{}).configs.size(), 30u);
    // Sent by hand and not with `ask`, which would record a failure when no answer comes.
    a.gs->send(pk::U2GS_GetSigninInfo{});
    EXPECT_FALSE(until(*a.gs, pk::GS2U_PlayerSigninInfo::kId, 500).got);
    const auto state = ask<pk::GS2U_PlayerSigninInfo>(*a.gs, pk::U2GS_GetSigninInfo{});
    EXPECT_GE(state.today, 1);
    EXPECT_EQ(state.signedDays, 0);
    Player b = enter("signone", false);
    EXPECT_EQ(ask<pk::GS2U_GetSigninConfig>(*b.gs, pk::U2GS_GetSigninConfig{}).configs.size(), 30u);
    EXPECT_GE(ask<pk::GS2U_PlayerSigninInfo>(*b.gs, pk::U2GS_GetSigninInfo{}).today, 1);
}

}  // namespace
}  // namespace devtest

namespace devtest {
namespace {

// The sample config's Sella and Tamsin against the sample tables: the scripted run's road.
TEST_F(DevServerTest, SellaAndTamsinShopRechargeAndMeetOnTheMarketWithTheSampleContent) {
    devserver::Options o = options();
    o.config = std::string(TOLVANE_SOURCE_DIR) + "/content/server/devserver.json";
    o.tables = std::string(TOLVANE_SOURCE_DIR) + "/content/data/tables";
    o.devToken = kToken;
    ASSERT_TRUE(startServer(o));
    // Does what ShopTest::enter does for an existing character; that method belongs to the other
    // fixture and cannot be used here.
    auto enterPreset = [&](const std::string& account) {
        Player p;
        std::string key;
        const auto chosen = loginRoad(account, key);
        p.userId = chosen.userId;
        p.gs = std::make_unique<FrameClient>(ports().game, key);
        const auto list = gameLogin(*p.gs, chosen);
        EXPECT_EQ(list.size(), 1u);
        p.id = list.empty() ? 0 : list[0].playerId;
        p.gs->send(pk::U2GS_SelPlayerEnterGame{p.id});
        p.entry = until(*p.gs, pk::GS2U_RechargeFlag::kId);
        return p;
    };
    Player sella = enterPreset("devmarket1");
    Player tamsin = enterPreset("devmarket2");
    EXPECT_EQ(sella.entry.gold, 5000);
    EXPECT_EQ(sella.entry.money, 50000);

    // The merchant's store (store 1 of the sample NPC's entry) and the bazaar's first page.
    const auto store = ask<pk::GetNpcStoreItemListAck>(*sella.gs, pk::RequestGetNpcStoreItemList{1});
    ASSERT_FALSE(store.items.empty());
    EXPECT_EQ(ask<pk::BuyItemAck>(*sella.gs, pk::RequestBuyItem{store.items[0].itemDataId, 2, 1}).result, 0);
    const auto page = ask<pk::BazzarItemList>(*sella.gs, pk::BazzarListRequest{0});
    ASSERT_FALSE(page.items.empty());
    EXPECT_EQ(
        ask<pk::BazzarBuyResult>(*sella.gs, pk::BazzarBuyRequest{page.items[0].bazaarItemId, 0, 1}).result,
        0);

    // The stand-in's bill for the first pay-list entry, then the first gift it reaches.
    Seen seen;
    EXPECT_EQ(ask<pk::GS2U_NewRecharge>(*sella.gs, bill(sella, "dev-tolvane.gold1200-1"), &seen).result, 0);
    // Both the first bazaar item and the bill move gold, so the price read from the page is
    // subtracted from 5000 before the 1200 is added. The store purchase before them is left out of
    // the sum as it costs no gold.
    EXPECT_EQ(seen.gold, 5000 - page.items[0].price + 1200);
    EXPECT_EQ(ask<pk::U2GS_RequestRechargeGift_Ret>(*sella.gs, pk::U2GS_RequestRechargeGift{1}).result, 0);
    // This is her first state request on this connection and it must be answered, which holds for
    // characters set to sign in.
    const auto state = ask<pk::GS2U_PlayerSigninInfo>(*sella.gs, pk::U2GS_GetSigninInfo{});
    EXPECT_EQ(ask<pk::GS2U_PlayerSignInResult>(*sella.gs, pk::U2GS_Signin{state.today, 0}).result, 0);

    // Sella lists her pelts; Tamsin finds and buys them.
    EXPECT_EQ(ask<pk::ConSales_GroundingItem_Result>(
                  *sella.gs, pk::ConSales_GroundingItem{sella.stackOf(3001), 10, 500, 0, 0})
                  .result,
              0);
    pk::ConSales_FindItems find;
    find.quality = 6;
    const auto found = ask<pk::ConSales_FindItems_Result>(*tamsin.gs, find);
    // The search has no item filter, so this also requires that the sample content starts with no
    // orders of its own on the market.
    ASSERT_EQ(found.orders.size(), 1u);
    EXPECT_EQ(found.orders[0].sellerName, "Sella");
    EXPECT_EQ(
        ask<pk::ConSales_BuyItem_Result>(*tamsin.gs, pk::ConSales_BuyItem{found.orders[0].orderId}).result,
        0);
}

}  // namespace
}  // namespace devtest
