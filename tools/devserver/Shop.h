#pragma once
// The development game server's trading records: every character's purse (gold, bound gold,
// honour, guild contribution, tokens, the recharged total, the VIP level and its claimed gifts,
// the sign-in month), the bazaar and NPC store rows of the content's tables, the buy-back lists,
// the market's orders shared by every character of the server, and the face-to-face trades
// under way. Purses, credited bills and orders live in the server's SQLite file (tables purse,
// recharge_bill, market_order; every statement binds its values); buy-back lists and trades
// live while the server runs.

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "Items.h"

namespace devserver {

// A bazaar entry (table "shop_bazaar"): sold on page 0..5, priced in that page's currency.
struct BazaarRow {
    int id = 0;
    int page = 0;  // 0, 1 gold, 2 bound gold, 3 honour, 4 guild contribution, 5 tokens
    int item = 0;
    int price = 0;
    int listPrice = 0;
    int limit = 0;  // pieces a character may buy, 0: no limit
    int tag = 0;    // 1 hot, 2 discount, 3 both
};

// An NPC store entry (table "shop_npc"): store id, item, price. A store of kind 0 sells for
// money (list 820), kind 1 is a token store (list 1001, paid with the token item `pay` of tab
// 0..2), kind 2 an item store (list 1121, paid with the item `pay`, on page `tab` 1 or 2).
struct NpcStoreRow {
    int store = 0;
    int item = 0;
    int price = 0;
    int kind = 0;
    int pay = 0;
    int tab = 0;
};

// A pay-list entry: what the payment stand-in sells, and the gold a bill of it credits.
struct PayEntry {
    std::string item;
    std::string name;
    int price = 0;
    int gold = 0;
};

// A gift of the recharge gift table (table "player_recharge_gift"): claimed once, when the
// recharged total reaches `amount`; its type is the claimed bit.
struct RechargeGiftRow {
    int type = 0;
    int amount = 0;
    std::vector<std::pair<int, int>> items;  // item, count
};

// One day of the sign-in calendar (table "sign"): the make-up price of a day that lies
// `day` days back, and the reward of signing day `day`.
struct SignRow {
    int day = 0;
    int gold = 0;
    int boundGold = 0;
    // Item and count of the calendar's four pairs, in their places (0 for none); the client
    // shows pairs 1, 2 and 4 as the day's reward and pair 3 as its recharge reward.
    std::pair<int, int> pairs[4] = {};
    // What signing the day gives: pairs 1, 2 and 4.
    std::vector<std::pair<int, int>> dayRewards() const;
};

struct Purse {
    int gold = 0;
    int boundGold = 0;
    int honour = 0;
    int contribution = 0;
    int tokens = 0;
    int recharged = 0;  // gold bought in total
    int vipLevel = 0;
    int giftFlags = 0;          // bit `type` set once that recharge gift is claimed
    int signMonth = 0;          // year * 100 + month of the flags below
    int signFlags = 0;          // bit d set when day d of that month is signed
    int levelGift = 0;          // the level gifts taken
    bool fresh = false;         // first seen in this run: no kept purse
    std::map<int, int> bought;  // bazaar entry -> pieces bought
};

// A sold stack the character may buy back (newest first, ten at most).
struct SoldItem {
    int64_t id = 0;  // the stack's id when it was sold
    int item = 0;
    int amount = 0;
    int price = 0;  // money paid for it, what buying back costs
};

// An order of the market.
struct MarketOrder {
    int64_t id = 0;
    int64_t seller = 0;
    std::string sellerName;
    int item = 0;
    int count = 0;
    bool bound = false;
    int price = 0;
    int currency = 0;   // 0 money, 1 gold
    int64_t start = 0;  // server seconds
    int duration = 0;   // 0 8 hours, 1 12 hours, 2 24 hours
};

// One side of a trade.
struct TradeSide {
    int64_t player = 0;
    std::vector<std::pair<int64_t, int>> items;  // stack id, count; six at most
    int money = 0;
    bool locked = false;
    bool affirmed = false;
};

struct Trade {
    TradeSide side[2];
    // The side of a player, -1 for a stranger.
    int sideOf(int64_t player) const {
        return side[0].player == player ? 0 : side[1].player == player ? 1 : -1;
    }
};

class ShopBook {
public:
    static constexpr int kMaxSold = 10;
    static constexpr int kTradeSlots = 6;
    static constexpr int kPageSize = 12;
    static constexpr int kMaxOrders = 20;  // a seller's open orders

    // Reads the optional tables of `tables` (shop_bazaar, shop_npc, player_recharge_gift, sign);
    // mistakes go into errors ("<file>:<line>: ...").
    void loadTables(const std::string& tables, std::vector<std::string>& errors);
    void setPayList(std::vector<PayEntry> list) { m_payList = std::move(list); }
    // VIP level n is reached at vipSteps[n - 1] gold recharged.
    void setVipSteps(std::vector<int> steps) { m_vipSteps = std::move(steps); }
    void setStartGold(int gold) { m_startGold = gold; }

    bool attach(sqlite3* db);

    Purse& of(int64_t playerId);
    void save(int64_t playerId);

    const std::vector<BazaarRow>& bazaar() const { return m_bazaar; }
    const BazaarRow* bazaarRow(int id) const;
    std::vector<NpcStoreRow> npcStore(int store) const;
    const NpcStoreRow* npcStoreRow(int store, int item) const;
    const std::vector<RechargeGiftRow>& gifts() const { return m_gifts; }
    const RechargeGiftRow* gift(int type) const;
    const std::vector<SignRow>& signRows() const { return m_sign; }
    const SignRow* signRow(int day) const;
    const PayEntry* payEntry(const std::string& item) const;

    // The currency of a bazaar page, as kept in the purse (null for an unknown page).
    int* currency(Purse& p, int page) const;
    // The VIP level of a recharged total.
    int vipLevelOf(int recharged) const;

    // A bill credited once: false when it was credited before (or cannot be kept).
    bool creditBill(const std::string& bill, int64_t playerId, int gold);

    std::vector<SoldItem>& sold(int64_t playerId) { return m_sold[playerId]; }

    // ---- market
    int64_t addOrder(MarketOrder o);
    const MarketOrder* order(int64_t id) const;
    void removeOrder(int64_t id);
    // The orders matching a search, in listing order (oldest first).
    std::vector<const MarketOrder*> orders(int64_t seller = 0) const;

    // ---- trades
    // The trade a player takes part in, null when none.
    Trade* tradeOf(int64_t player);
    Trade& startTrade(int64_t a, int64_t b);
    void endTrade(int64_t player);
    // Waiting trade invitations: invitee -> inviter.
    std::map<int64_t, int64_t> asked;

private:
    std::vector<BazaarRow> m_bazaar;
    std::vector<NpcStoreRow> m_npc;
    std::vector<RechargeGiftRow> m_gifts;
    std::vector<SignRow> m_sign;
    std::vector<PayEntry> m_payList;
    std::vector<int> m_vipSteps;
    int m_startGold = 0;
    std::map<int64_t, Purse> m_purses;
    std::map<int64_t, std::vector<SoldItem>> m_sold;
    std::map<int64_t, MarketOrder> m_orders;
    int64_t m_nextOrder = 1;
    std::list<Trade> m_trades;  // pointers to a trade stay valid while others start and end
    sqlite3* m_db = nullptr;
};

}  // namespace devserver
