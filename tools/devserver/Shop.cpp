/*
 * Holds the shop's price and gift tables, the players' purses, the market orders and the running
 * trades. `loadTables` fills the tables, and the lookups return the first matching row or null.
 * `attach` reads the stored orders at once, while a purse is read when `of` first asks for it.
 * Orders and recharge bills are written as they happen; purse changes reach the database only
 * through `save`, and trades live in memory alone.
 */
#include "Shop.h"

#include <algorithm>
#include <filesystem>

#include "DevLog.h"
#include "Store.h"

namespace devserver {

namespace {

using Rows = std::vector<std::map<std::string, Json::Value>>;

// False without an error when the directory is empty or the file is absent, so a missing table
// just leaves its part of the shop empty. Errors come only from reading a file that exists.
bool optional(const std::string& dir, const char* file, const char* table, Rows& rows,
              std::vector<std::string>& errors) {
    const std::string path = dir + "/" + file;
    if (dir.empty() || !std::filesystem::exists(path)) return false;
    return readTable(path, table, rows, errors);
}

}  // namespace

// Rows that break a table's rules are dropped without an error. Kept rows are appended, so a
// second call would add them again.
void ShopBook::loadTables(const std::string& dir, std::vector<std::string>& errors) {
    Rows rows;
    if (optional(dir, "shop_bazaar.json", "shop_bazaar", rows, errors))
        for (const auto& r : rows) {
            BazaarRow b{intOf(r, "id"),        intOf(r, "page"),  intOf(r, "item"), intOf(r, "price"),
                        intOf(r, "listPrice"), intOf(r, "limit"), intOf(r, "tag")};
            // Pages 0 to 5 are the ones `currency` has a purse field for.
            if (b.id > 0 && b.item > 0 && b.price > 0 && b.page >= 0 && b.page <= 5) m_bazaar.push_back(b);
        }
    rows.clear();
    if (optional(dir, "shop_npc.json", "shop_npc", rows, errors))
        for (const auto& r : rows) {
            NpcStoreRow n{intOf(r, "store"), intOf(r, "item"), intOf(r, "price"),
                          intOf(r, "kind"),  intOf(r, "pay"),  intOf(r, "tab")};
            // Kind 0 needs nothing more. Kinds 1 and 2 need a positive `pay`, and kind 1 also a
            // tab from 0 to 2. So kind 1 with pay 5 and tab 3 is dropped, the same row with kind 2
            // is kept, and any other kind is dropped.
            const bool paid =
                n.kind == 0 || (n.pay > 0 && (n.kind == 1 ? n.tab >= 0 && n.tab <= 2 : n.kind == 2));
            if (n.item > 0 && n.price > 0 && paid) m_npc.push_back(n);
        }
    rows.clear();
    if (optional(dir, "player_recharge_gift.json", "player_recharge_gift", rows, errors))
        for (const auto& r : rows) {
            RechargeGiftRow g;
            g.type = intOf(r, "type");
            g.amount = intOf(r, "ammount");
            for (int i = 0; i < 6; ++i) {
                const std::string n = std::to_string(i);
                const int item = intOf(r, ("item" + n).c_str()), count = intOf(r, ("count" + n).c_str());
                // Empty slots are closed up: a gift's items keep their order but not their slot
                // numbers.
                if (item > 0 && count > 0) g.items.emplace_back(item, count);
            }
            if (g.type >= 0 && g.type <= 31) m_gifts.push_back(g);
        }
    rows.clear();
    if (optional(dir, "sign.json", "sign", rows, errors))
        for (const auto& r : rows) {
            SignRow s;
            s.day = intOf(r, "Continuous_day");
            s.gold = intOf(r, "gold");
            s.boundGold = intOf(r, "bindedGold");
            for (int i = 1; i <= 4; ++i) {
                const std::string n = std::to_string(i);
                const int item = intOf(r, ("item" + n).c_str()), count = intOf(r, ("count" + n).c_str());
                // Unlike the gifts, each pair keeps its slot (`item3` goes to index 2), because
                // `dayRewards` picks by index.
                if (item > 0 && count > 0) s.pairs[i - 1] = {item, count};
            }
            if (s.day >= 1 && s.day <= 31) m_sign.push_back(s);
        }
}

bool ShopBook::attach(sqlite3* db) {
    m_db = db;
    // Without a database the book works from memory, which counts as success.
    if (!db) return true;
    if (!execSql(db,
                 "CREATE TABLE IF NOT EXISTS purse (player INTEGER PRIMARY KEY, gold INTEGER NOT NULL,"
                 " bound_gold INTEGER NOT NULL, honour INTEGER NOT NULL, contribution INTEGER NOT NULL,"
                 " tokens INTEGER NOT NULL, recharged INTEGER NOT NULL, vip INTEGER NOT NULL,"
                 " gift_flags INTEGER NOT NULL, sign_month INTEGER NOT NULL, sign_flags INTEGER NOT NULL,"
                 " level_gift INTEGER NOT NULL);"
                 "CREATE TABLE IF NOT EXISTS recharge_bill (bill TEXT PRIMARY KEY, player INTEGER NOT NULL,"
                 " gold INTEGER NOT NULL);"
                 "CREATE TABLE IF NOT EXISTS market_order (id INTEGER PRIMARY KEY, seller INTEGER NOT NULL,"
                 " seller_name TEXT NOT NULL, item INTEGER NOT NULL, count INTEGER NOT NULL,"
                 " bound INTEGER NOT NULL, price INTEGER NOT NULL, currency INTEGER NOT NULL,"
                 " start INTEGER NOT NULL, duration INTEGER NOT NULL);"))
        return false;
    Statement st(db,
                 "SELECT id, seller, seller_name, item, count, bound, price, currency, start, duration"
                 " FROM market_order ORDER BY id");
    while (st.step() == SQLITE_ROW) {
        MarketOrder o;
        o.id = st.integer(0);
        o.seller = st.integer(1);
        o.sellerName = st.text(2);
        o.item = static_cast<int>(st.integer(3));
        o.count = static_cast<int>(st.integer(4));
        o.bound = st.integer(5) != 0;
        o.price = static_cast<int>(st.integer(6));
        o.currency = static_cast<int>(st.integer(7));
        o.start = st.integer(8);
        o.duration = static_cast<int>(st.integer(9));
        m_orders[o.id] = o;
        // New ids start above the highest stored one: with orders 3 and 7 the next is 8.
        m_nextOrder = std::max(m_nextOrder, o.id + 1);
    }
    return true;
}

// Only the first call for a player reads the database; later ones return the purse in memory with
// its unsaved changes.
Purse& ShopBook::of(int64_t playerId) {
    auto [it, fresh] = m_purses.try_emplace(playerId);
    Purse& p = it->second;
    if (!fresh) return p;
    // Holds unless a stored row is found below; then the row's values also replace the start gold.
    p.fresh = true;
    p.gold = m_startGold;
    if (!m_db) return p;
    Statement st(m_db,
                 "SELECT gold, bound_gold, honour, contribution, tokens, recharged, vip, gift_flags,"
                 " sign_month, sign_flags, level_gift FROM purse WHERE player = ?1");
    st.bind(1, playerId);
    if (st.step() == SQLITE_ROW) {
        p.fresh = false;
        // Must stand in the order of the SELECT's columns, as the loop pairs them by position. A
        // new column needs its place in both, and a higher loop count.
        int* fields[] = {&p.gold,     &p.boundGold, &p.honour,    &p.contribution, &p.tokens,   &p.recharged,
                         &p.vipLevel, &p.giftFlags, &p.signMonth, &p.signFlags,    &p.levelGift};
        for (int i = 0; i < 11; ++i) *fields[i] = static_cast<int>(st.integer(i));
    }
    return p;
}

void ShopBook::save(int64_t playerId) {
    if (!m_db) return;
    // Goes through `of`, so a purse not yet in memory is read first and not overwritten with start
    // values.
    const Purse& p = of(playerId);
    Statement st(m_db,
                 "INSERT OR REPLACE INTO purse (player, gold, bound_gold, honour, contribution, tokens,"
                 " recharged, vip, gift_flags, sign_month, sign_flags, level_gift)"
                 " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    st.bind(1, playerId).bind(2, p.gold).bind(3, p.boundGold).bind(4, p.honour).bind(5, p.contribution);
    st.bind(6, p.tokens).bind(7, p.recharged).bind(8, p.vipLevel).bind(9, p.giftFlags).bind(10, p.signMonth);
    st.bind(11, p.signFlags).bind(12, p.levelGift).step();
}

// The pointer leads into the table itself, so it must not be kept across a call that adds rows.
const BazaarRow* ShopBook::bazaarRow(int id) const {
    for (const BazaarRow& b : m_bazaar)
        if (b.id == id) return &b;
    return nullptr;
}

std::vector<NpcStoreRow> ShopBook::npcStore(int store) const {
    std::vector<NpcStoreRow> out;
    for (const NpcStoreRow& n : m_npc)
        if (n.store == store) out.push_back(n);
    return out;
}

const NpcStoreRow* ShopBook::npcStoreRow(int store, int item) const {
    for (const NpcStoreRow& n : m_npc)
        if (n.store == store && n.item == item) return &n;
    return nullptr;
}

const RechargeGiftRow* ShopBook::gift(int type) const {
    for (const RechargeGiftRow& g : m_gifts)
        if (g.type == type) return &g;
    return nullptr;
}

std::vector<std::pair<int, int>> SignRow::dayRewards() const {
    std::vector<std::pair<int, int>> out;
    // Takes `item1`, `item2` and `item4`; `item3` is not among the rewards returned here. With
    // slots 1, 3 and 4 filled the result has two pairs.
    for (int i : {0, 1, 3})
        if (pairs[i].first > 0) out.push_back(pairs[i]);
    return out;
}

const SignRow* ShopBook::signRow(int day) const {
    for (const SignRow& s : m_sign)
        if (s.day == day) return &s;
    return nullptr;
}

const PayEntry* ShopBook::payEntry(const std::string& item) const {
    for (const PayEntry& p : m_payList)
        if (p.item == item) return &p;
    return nullptr;
}

// Gives a pointer into the purse, so the caller can both check and change the balance. Pages 0 and
// 1 draw on the same gold. Null for any other page, so test it before use.
int* ShopBook::currency(Purse& p, int page) const {
    switch (page) {
        case 0:
        case 1:
            return &p.gold;
        case 2:
            return &p.boundGold;
        case 3:
            return &p.honour;
        case 4:
            return &p.contribution;
        case 5:
            return &p.tokens;
        default:
            return nullptr;
    }
}

int ShopBook::vipLevelOf(int recharged) const {
    int level = 0;
    for (size_t i = 0; i < m_vipSteps.size(); ++i)
        if (recharged >= m_vipSteps[i]) level = static_cast<int>(i) + 1;
    return level;
}

// True only the first time a bill is seen. The gold is just recorded here; adding it to the purse
// is left to the caller.
bool ShopBook::creditBill(const std::string& bill, int64_t playerId, int gold) {
    if (!m_db) return false;
    Statement st(m_db, "INSERT OR IGNORE INTO recharge_bill (bill, player, gold) VALUES (?1, ?2, ?3)");
    st.bind(1, bill).bind(2, playerId).bind(3, gold);
    // A repeated bill is ignored by the insert, which still ends with SQLITE_DONE, so only the
    // count of changed rows tells a new bill from an old one.
    return st.step() == SQLITE_DONE && sqlite3_changes(m_db) == 1;
}

int64_t ShopBook::addOrder(MarketOrder o) {
    // Replaces whatever id the caller set. An id whose insert fails is not used again in this run.
    o.id = m_nextOrder++;
    if (m_db) {
        Statement st(m_db,
                     "INSERT INTO market_order (id, seller, seller_name, item, count, bound, price, currency,"
                     " start, duration) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        st.bind(1, o.id).bind(2, o.seller).bind(3, o.sellerName).bind(4, o.item).bind(5, o.count);
        st.bind(6, o.bound ? 1 : 0)
            .bind(7, o.price)
            .bind(8, o.currency)
            .bind(9, o.start)
            .bind(10, o.duration);
        // The database comes first: an order that could not be stored is not listed either, and 0
        // tells the caller so.
        if (st.step() != SQLITE_DONE) {
            log("game: market order %lld not kept", static_cast<long long>(o.id));
            return 0;
        }
    }
    m_orders[o.id] = o;
    return o.id;
}

const MarketOrder* ShopBook::order(int64_t id) const {
    auto it = m_orders.find(id);
    return it == m_orders.end() ? nullptr : &it->second;
}

// Pointers to this order from `order` or `orders` are invalid afterwards. An unknown id changes
// nothing.
void ShopBook::removeOrder(int64_t id) {
    m_orders.erase(id);
    if (!m_db) return;
    Statement st(m_db, "DELETE FROM market_order WHERE id = ?1");
    st.bind(1, id).step();
}

std::vector<const MarketOrder*> ShopBook::orders(int64_t seller) const {
    std::vector<const MarketOrder*> out;
    for (const auto& [id, o] : m_orders)
        if (seller == 0 || o.seller == seller) out.push_back(&o);
    return out;
}

Trade* ShopBook::tradeOf(int64_t player) {
    for (Trade& t : m_trades)
        if (t.sideOf(player) >= 0) return &t;
    return nullptr;
}

// Does not look for a running trade, so check both players with `tradeOf` first: that returns only
// the first trade a player is in. `a` becomes side 0 and `b` side 1.
Trade& ShopBook::startTrade(int64_t a, int64_t b) {
    Trade t;
    t.side[0].player = a;
    t.side[1].player = b;
    m_trades.push_back(t);
    return m_trades.back();
}

void ShopBook::endTrade(int64_t player) {
    // Either player's id ends the trade for both sides, and pointers to it from `tradeOf` are then
    // invalid. Without a trade nothing happens.
    m_trades.remove_if([&](const Trade& t) { return t.sideOf(player) >= 0; });
}

}  // namespace devserver
