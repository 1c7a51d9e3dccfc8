// The game server's shops: the purse on entering, the bazaar's pages and purchases, the NPC
// stores with selling and buying back, the recharge bills of the payment stand-in, the recharge
// and VIP gifts and the daily sign-in (the records are in Shop.cpp).

#include <algorithm>
#include <climits>
#include <ctime>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// Property kinds of PlayerPropertyChanged.
constexpr int8_t kGoldProperty = 14, kBoundGoldProperty = 15, kTokenProperty = 16, kContributionProperty = 17,
                 kHonourProperty = 18;
// Money kinds of PlayerMoneyChanged: the recharged total, announced (4) or quiet (5).
constexpr int8_t kRechargeAnnounced = 4, kRechargeQuiet = 5;
// The player variable whose bits are the claimed recharge gifts.
constexpr int16_t kGiftVariable = 1;

// Values too large for a 16-bit field stop at its ends instead of wrapping: 40000 becomes 32767,
// where a plain cast would give -25536.
int16_t clamp16(int v) {
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

// Today in the sign-in month: year * 100 + month, and the day (1..30; the 31st counts as 30).
void signToday(int& month, int& day) {
    // The date is taken in UTC, so the sign-in day changes at UTC midnight whatever the server's
    // time zone.
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    gmtime_r(&now, &t);
    // tm_year counts from 1900 and tm_mon from 0, so May 2024 (124 and 4) gives 2024 * 100 + 5 =
    // 202405.
    month = (t.tm_year + 1900) * 100 + t.tm_mon + 1;
    day = std::min(t.tm_mday, 30);
}

}  // namespace

// How many more pieces of an item the main bag (location 0) can take: the free part of the item's
// stacks there plus a full stack for every empty cell. With a limit of 99, one stack of 90 and two
// empty cells, that is 9 + 198 = 207. The purchase handlers ask this before they take payment, so
// a refusal changes nothing.
int DevServer::bagRoom(int64_t playerId, int item) {
    const ItemRow* r = m_items.row(item);
    // An item without a row, or with no positive maxAmount, counts as stacking without limit. The
    // sum is kept in 64 bits because two empty cells of such an item already exceed an int.
    const long long limit = r && r->maxAmount > 0 ? r->maxAmount : INT_MAX;
    long long room = 0;
    const ItemBook::State& st = m_items.of(playerId);
    // A stack above its limit adds nothing; without the max with 0 it would eat into the room
    // found elsewhere.
    for (const Stack& s : st.stacks)
        if (s.location == 0 && s.item == item) room += std::max(0LL, limit - s.amount);
    for (int cell = 0; cell < st.bagCells; ++cell)
        if (!m_items.at(playerId, 0, cell)) room += limit;
    // The cut to INT_MAX comes last, so the cast back to int cannot overflow.
    return static_cast<int>(std::min<long long>(room, INT_MAX));
}

// Sends all five purse currencies as absolute values, not differences, so it can follow any change
// of the purse. Call it after the fields are updated, since it reads them afresh. The character's
// money is not part of it; that is kept with the items.
void DevServer::sendPurse(Client& c) {
    Purse& p = m_shop.of(c.playerId);
    srv::PlayerPropertyChanged props;
    for (const auto& [kind, value] : {std::pair<int8_t, int>{kGoldProperty, p.gold},
                                      {kBoundGoldProperty, p.boundGold},
                                      {kTokenProperty, p.tokens},
                                      {kContributionProperty, p.contribution},
                                      {kHonourProperty, p.honour}})
        props.changes.push_back(srv::PlayerPropertyChangeValue{kind, value});
    send(c, props);
}

// Sends the recharged total, the claimed gift bits, the VIP level and the has-recharged flag
// together, so the client's views of them agree. A credited bill passes announce = true; a gift
// claim passes false because the total has not moved and just the claimed bits are new.
void DevServer::sendVip(Client& c, bool announce) {
    Purse& p = m_shop.of(c.playerId);
    send(c, srv::PlayerMoneyChanged{0, announce ? kRechargeAnnounced : kRechargeQuiet, p.recharged});
    send(c, srv::GS2U_VariantDataSet{1, {srv::VariantData{kGiftVariable, p.giftFlags}}});
    send(c, srv::GS2U_VipInfo{p.vipLevel, p.recharged, p.giftFlags});
    send(c, srv::GS2U_RechargeFlag{p.recharged > 0 ? 1 : 0});
}

// Puts a sold stack at the head of the buy-back list under the id it had in the bag, which is the
// id a buy-back request names. An eleventh sale pushes out the oldest entry at the tail. The price
// given here is charged again when the stack is bought back.
void DevServer::soldToStore(Client& c, const Stack& s, int price) {
    std::vector<SoldItem>& list = m_shop.sold(c.playerId);
    list.insert(list.begin(), SoldItem{s.id, s.item, s.amount, price});
    if (list.size() > static_cast<size_t>(ShopBook::kMaxSold)) list.resize(ShopBook::kMaxSold);
}

// Adds a list of item and count pairs to the bag and returns the changes, which the caller still
// has to send. When an entry lacks room it sets fits to false and returns nothing. Callers must
// test fits and not the returned list, because an empty list of items also returns no changes but
// counts as fitting.
std::vector<BagChange> DevServer::giveItems(Client& c, const std::vector<std::pair<int, int>>& items,
                                            bool& fits) {
    fits = true;
    // The checks run in a loop of their own before the first add, so a refusal leaves the bag as
    // it was.
    for (const auto& [item, count] : items)
        if (bagRoom(c.playerId, item) < count) fits = false;
    std::vector<BagChange> out;
    if (!fits) return out;
    for (const auto& [item, count] : items)
        for (const BagChange& b : m_items.add(c.playerId, item, count)) out.push_back(b);
    return out;
}

// Hands the shop records their database and settings, then registers a handler for every shop
// request. The handlers share a pattern: find the sender, work out a result code without changing
// anything, apply the change if the code is 0, set m_refused, and answer with the code. The small
// lambdas are captured by value, since the handlers outlive this call.
void DevServer::setUpShop() {
    m_shop.attach(m_store.handle());
    m_shop.setPayList(m_world.payList);
    m_shop.setVipSteps(m_world.vipSteps);
    m_shop.setStartGold(m_world.startGold);
    // Gives null when the sender may not make the request; each handler then returns without an
    // answer.
    auto inWorld = [this](const char* what) { return senderInWorld(what); };
    // Builds the client's view of a bazaar entry, with the pieces this character has bought so
    // far. Looking them up with find keeps a mere listing from adding entries to the purse's map.
    auto entry = [this](Client& c, const BazaarRow& b) {
        const Purse& p = m_shop.of(c.playerId);
        auto bought = p.bought.find(b.id);
        srv::BazzarItem e;
        e.bazaarItemId = b.id;
        e.itemDataId = clamp16(b.item);
        // An entry without a list price shows its selling price in that place.
        e.listPrice = clamp16(b.listPrice > 0 ? b.listPrice : b.price);
        e.price = clamp16(b.price);
        // The counts travel as signed bytes, so a limit of 200 is shown as 127; the purchase below
        // checks the full numbers.
        e.boughtCount = static_cast<int8_t>(std::min(bought == p.bought.end() ? 0 : bought->second, 127));
        e.limitCount = static_cast<int8_t>(std::min(b.limit, 127));
        e.tag = static_cast<int8_t>(b.tag);
        return e;
    };

    // ---- bazaar
    m_game.on<srv::BazzarListRequest>([this, inWorld, entry](srv::BazzarListRequest& m) {
        Client* c = inWorld("bazaar list");
        if (!c) return;
        srv::BazzarItemList list;
        list.pageType = m.pageType;
        for (const BazaarRow& b : m_shop.bazaar())
            if (b.page == m.pageType) list.items.push_back(entry(*c, b));
        send(*c, list);
    });

    m_game.on<srv::U2GS_RequestBazzarItemPrice>([this, inWorld, entry](srv::U2GS_RequestBazzarItemPrice& m) {
        Client* c = inWorld("bazaar price");
        if (!c) return;
        srv::U2GS_RequestBazzarItemPrice_Result r;
        // An item may be sold on several pages, so the answer can hold several entries, each with
        // its own currency and price.
        for (const BazaarRow& b : m_shop.bazaar())
            if (b.item == m.itemDataId) r.items.push_back(entry(*c, b));
        send(*c, r);
    });

    m_game.on<srv::BazzarBuyRequest>([this, inWorld](srv::BazzarBuyRequest& m) {
        Client* c = inWorld("bazaar purchase");
        if (!c) return;
        srv::BazzarBuyResult r;
        const BazaarRow* b = m_shop.bazaarRow(m.bazaarItemId);
        Purse& p = m_shop.of(c->playerId);
        const int count = m.count;
        // The cost is worked out in 64 bits: 100000 * 30000 is 3,000,000,000, more than an int
        // holds. Once it has passed the comparison with the purse it fits an int again, which the
        // casts below rely on.
        const long long cost = b ? static_cast<long long>(b->price) * std::max(count, 0) : 0;
        // Points into the purse itself, so the subtraction below changes the stored balance. It is
        // null for an unknown page, which refuses the purchase.
        int* purse = b ? m_shop.currency(p, b->page) : nullptr;
        const int bought = b ? p.bought[b->id] : 0;
        // The order of the tests decides which reason the client sees: a bad entry or count, then
        // the limit, the balance and the bag. With a limit of 5 and 3 bought, asking for 3 more
        // gives 6 and is refused with -4. The shortage code depends on the page: -7 for pages 0
        // and 1, -6 for page 2, -5 for the others.
        if (!b || !purse || count <= 0)
            r.result = -1;
        else if (b->limit > 0 && bought + count > b->limit)
            r.result = -4;
        else if (cost > *purse)
            r.result = b->page <= 1 ? -7 : b->page == 2 ? -6 : -5;
        else if (bagRoom(c->playerId, b->item) < count)
            r.result = -3;
        if (b) {
            r.itemDataId = clamp16(b->item);
            r.moneyType = static_cast<int8_t>(b->page);
        }
        r.count = static_cast<int16_t>(count);
        if (r.result == 0) {
            *purse -= static_cast<int>(cost);
            // Pieces are counted just for limited entries; the others keep showing 0 bought.
            if (b->limit > 0) p.bought[b->id] = bought + count;
            m_shop.save(c->playerId);
            sendBagChanges(*c, m_items.add(c->playerId, b->item, count));
            sendPurse(*c);
            r.cost = static_cast<int>(cost);
        }
        // Set on success as well as on refusal, so that nothing is left over from an earlier
        // request.
        m_refused = r.result != 0;
        log("game: client %d: \"%s\" bazaar buys %d of entry %d: %d", c->serial, c->name.c_str(), count,
            m.bazaarItemId, r.result);
        send(*c, r);
    });

    // ---- NPC stores
    m_game.on<srv::RequestGetNpcStoreItemList>([this, inWorld](srv::RequestGetNpcStoreItemList& m) {
        Client* c = inWorld("store list");
        if (!c) return;
        const std::vector<NpcStoreRow> rows = m_shop.npcStore(m.storeId);
        // The first row decides the kind for the whole store, so the rows of one store must agree
        // on it. An unknown store has no rows and is answered with an empty money store list.
        const int kind = rows.empty() ? 0 : rows[0].kind;
        log("game: client %d: \"%s\" opens store %d (%zu items)", c->serial, c->name.c_str(), m.storeId,
            rows.size());
        if (kind == 1) {
            srv::GetTokenStoreItemListAck list;
            list.storeId = m.storeId;
            for (const NpcStoreRow& n : rows)
                list.items.push_back(srv::TokenStoreItemData{0, n.item, n.price, n.tab, 0});
            return send(*c, list);
        }
        if (kind == 2) {
            srv::GetNPCItemStoreItemListAck list;
            list.storeId = m.storeId;
            for (const NpcStoreRow& n : rows)
                list.items.push_back(srv::NPCItemStoreItemData{0, n.pay, n.tab, n.item, n.price, 0});
            return send(*c, list);
        }
        srv::GetNpcStoreItemListAck list;
        list.storeId = m.storeId;
        for (const NpcStoreRow& n : rows) list.items.push_back(srv::NpcStoreItemData{0, n.item, n.price, 0});
        send(*c, list);
    });

    m_game.on<srv::RequestBuyItem>([this, inWorld](srv::RequestBuyItem& m) {
        Client* c = inWorld("store purchase");
        if (!c) return;
        const NpcStoreRow* n = m_shop.npcStoreRow(m.storeId, m.itemDataId);
        // 64 bits again: 50000 pieces at 50000 would cost 2,500,000,000, which must be seen as too
        // dear and not wrap to a negative sum.
        const long long cost = n ? static_cast<long long>(n->price) * std::max(m.count, 0) : 0;
        int result = 0;
        // A token store's shortage names its tab; its success is 1, an item store's 8.
        const int done = n && n->kind == 1 ? 1 : n && n->kind == 2 ? 8 : 0;
        // What the buyer can pay with: money in a store of kind 0, otherwise the pieces held of
        // the row's payment item.
        const int held = !n             ? 0
                         : n->kind == 0 ? m_items.of(c->playerId).money
                                        : m_items.count(c->playerId, n->pay);
        // While the tests run, 0 means "nothing against it"; the store's own success code replaces
        // it after the exchange. A token store's shortage is 4, 5 or 6 for tabs 0, 1 and 2, clear
        // of its success code 1. Room is measured before payment, so a cell the payment items
        // would empty does not count.
        if (!n || m.count <= 0)
            result = -1;
        else if (cost > held)
            result = n->kind == 1 ? 4 + n->tab : n->kind == 2 ? 7 : 3;
        else if (bagRoom(c->playerId, n->item) < m.count)
            result = 2;
        if (result == 0) {
            if (n->kind == 0)
                payMoney(*c, static_cast<int>(cost));
            else
                sendBagChanges(*c, m_items.take(c->playerId, n->pay, static_cast<int>(cost)));
            sendBagChanges(*c, m_items.add(c->playerId, n->item, m.count));
            result = done;
        }
        // Compared with done and not with 0, because token and item stores report success as 1 and
        // 8.
        m_refused = result != done;
        log("game: client %d: \"%s\" store %d buys %d of item %d: %d", c->serial, c->name.c_str(), m.storeId,
            m.count, m.itemDataId, result);
        send(*c, srv::BuyItemAck{result});
    });

    m_game.on<srv::GetNpcStoreBackBuyItemList>([this, inWorld](srv::GetNpcStoreBackBuyItemList&) {
        Client* c = inWorld("buy-back list");
        if (!c) return;
        srv::GetNpcStoreBackBuyItemListAck list;
        // Goes out in the list's own order, newest sale first.
        for (const SoldItem& s : m_shop.sold(c->playerId)) {
            srv::ItemInfo i;
            i.id = s.id;
            i.owner_id = c->playerId;
            i.amount = s.amount;
            i.item_data_id = s.item;
            list.items.push_back(i);
        }
        send(*c, list);
    });

    m_game.on<srv::RequestBackBuyItem>([this, inWorld](srv::RequestBackBuyItem& m) {
        Client* c = inWorld("buying back");
        if (!c) return;
        std::vector<SoldItem>& list = m_shop.sold(c->playerId);
        // The request names the sold stack's id, and the whole stack comes back or none of it;
        // there is no count to choose.
        auto it = std::find_if(list.begin(), list.end(), [&](const SoldItem& s) { return s.id == m.id; });
        int result = 0;
        if (it == list.end())
            result = -1;
        else if (it->price > m_items.of(c->playerId).money)
            result = 3;
        else if (bagRoom(c->playerId, it->item) < it->amount)
            result = 2;
        if (result == 0) {
            // Copied before the erase, which makes the iterator invalid; the price, item and
            // amount are still needed after it.
            const SoldItem s = *it;
            list.erase(it);
            payMoney(*c, s.price);
            sendBagChanges(*c, m_items.add(c->playerId, s.item, s.amount));
            log("game: client %d: \"%s\" buys back %d of item %d for %d", c->serial, c->name.c_str(),
                s.amount, s.item, s.price);
        }
        m_refused = result != 0;
        send(*c, srv::BuyItemAck{result});
    });

    // ---- recharge: the bill the payment stand-in made, reported by the client
    m_game.on<srv::U2GS_NewRecharge>([this, inWorld](srv::U2GS_NewRecharge& m) {
        Client* c = inWorld("recharge");
        if (!c) return;
        // A bill names its pay-list entry: "dev-<item>-<number>".
        const std::string& bill = m.orderId;
        // The item lies between the first and the last hyphen: in "dev-gem60-17" these are at 3
        // and 9, so five characters from 4 give "gem60". Searching the last one from the end lets
        // an item name contain hyphens itself. A bill with a single hyphen has no item part and
        // finds no entry.
        const size_t first = bill.find('-'), last = bill.rfind('-');
        const PayEntry* pay = bill.rfind("dev-", 0) == 0 && last > first
                                  ? m_shop.payEntry(bill.substr(first + 1, last - first - 1))
                                  : nullptr;
        int result = 0;
        // The tests that merely look come first and creditBill last, because it records the bill
        // as it accepts it. Were it called earlier, a bill refused for another reason would be
        // used up.
        if (m.playerId != c->playerId || m.userId != c->userId)
            result = -3;  // a receipt for another account or character
        else if (!pay || bill.size() > 64)
            result = -1;
        else if (!m_shop.creditBill(bill, c->playerId, pay->gold))
            result = -2;  // credited before
        if (result == 0) {
            Purse& p = m_shop.of(c->playerId);
            p.gold += pay->gold;
            p.recharged += pay->gold;
            // The maximum keeps a level the character already has, even if the steps now set would
            // give a lower one for this total.
            p.vipLevel = std::max(p.vipLevel, m_shop.vipLevelOf(p.recharged));
            m_shop.save(c->playerId);
            sendPurse(*c);
            sendVip(*c, true);
            log("game: client %d: \"%s\" recharged %d gold (bill %s): gold %d, total %d, VIP %d", c->serial,
                c->name.c_str(), pay->gold, bill.c_str(), p.gold, p.recharged, p.vipLevel);
        } else {
            m_refused = true;
            log("game: client %d: \"%s\" recharge refused (%d)", c->serial, c->name.c_str(), result);
        }
        send(*c, srv::GS2U_NewRecharge{result == 0 ? bill : std::string(), static_cast<int8_t>(result)});
    });

    // ---- recharge and VIP gifts
    m_game.on<srv::U2GS_RequestRechargeGift>([this, inWorld](srv::U2GS_RequestRechargeGift& m) {
        Client* c = inWorld("recharge gift");
        if (!c) return;
        Purse& p = m_shop.of(c->playerId);
        const RechargeGiftRow* g = m_shop.gift(m.giftType);
        int result = 0;
        bool fits = true;
        // The claimed gifts are bits of one number: type 3 is bit 1 << 3 = 8.
        if (!g)
            result = -1;
        else if (p.recharged < g->amount)
            result = -2;
        else if (p.giftFlags & (1 << g->type))
            result = -3;
        if (result == 0) {
            const std::vector<BagChange> changes = giveItems(*c, g->items, fits);
            if (!fits) {
                result = -4;
            } else {
                // The bit is set once the items are in the bag, so a claim refused for lack of
                // room can be repeated later.
                p.giftFlags |= 1 << g->type;
                m_shop.save(c->playerId);
                sendBagChanges(*c, changes);
                sendVip(*c, false);
            }
        }
        m_refused = result != 0;
        log("game: client %d: \"%s\" claims recharge gift %d: %d", c->serial, c->name.c_str(), m.giftType,
            result);
        send(*c, srv::U2GS_RequestRechargeGift_Ret{static_cast<int8_t>(result)});
    });

    // ---- daily sign-in
    auto sendCalendar = [this](Client& c) {
        srv::GS2U_GetSigninConfig list;
        for (const SignRow& s : m_shop.signRows()) {
            srv::SigninConfig d;
            d.day = static_cast<int8_t>(s.day);
            // The message has four separately named fields for items and counts; these pointer
            // tables let one loop fill them from the four pairs, each pair keeping its place.
            int16_t* items[] = {&d.itemDataId1, &d.itemDataId2, &d.itemDataId3, &d.itemDataId4};
            int8_t* counts[] = {&d.count1, &d.count2, &d.count3, &d.count4};
            for (size_t i = 0; i < 4; ++i) {
                *items[i] = clamp16(s.pairs[i].first);
                *counts[i] = static_cast<int8_t>(std::min(s.pairs[i].second, 127));
            }
            list.configs.push_back(d);
        }
        send(c, list);
    };
    m_game.on<srv::U2GS_GetSigninConfig>([this, inWorld, sendCalendar](srv::U2GS_GetSigninConfig&) {
        Client* c = inWorld("sign-in calendar");
        if (!c) return;
        bool offered = false;
        for (const PresetCharacter& p : m_world.presets)
            if (p.name == c->name && p.signIn) offered = true;
        sendCalendar(*c);
        // The client asks for the state on the calendar at once, and its answer opens the
        // welfare centre: for the others that first answer waits until the player opens the
        // sign-in page, which asks again.
        if (!offered) {
            // Holds back one answer: the handler of the state request removes the mark and stays
            // silent. Asking for the calendar again sets the mark again.
            m_signStateHeld.insert(c->playerId);
            log("game: client %d: \"%s\" is offered the sign-in calendar without its state", c->serial,
                c->name.c_str());
        }
    });

    // Brings the purse's sign-in flags to the current month and returns today's day. It must run
    // before signFlags is read or tested: flags of 202405 would otherwise mark the same days of
    // 202406 as signed. The reset is not saved here; a successful sign-in saves it, and until then
    // a reloaded purse is simply reset again.
    auto signState = [this](Client& c) {
        int month = 0, day = 0;
        signToday(month, day);
        Purse& p = m_shop.of(c.playerId);
        if (p.signMonth != month) {
            p.signMonth = month;
            p.signFlags = 0;
        }
        return day;
    };

    m_game.on<srv::U2GS_GetSigninInfo>([this, inWorld, signState](srv::U2GS_GetSigninInfo&) {
        Client* c = inWorld("sign-in state");
        if (!c) return;
        // erase returns how many marks it removed, so the first request after the calendar stops
        // here and the next one is answered.
        if (m_signStateHeld.erase(c->playerId)) {
            m_refused = true;
            log("game: client %d: \"%s\": the sign-in state waits for the sign-in page", c->serial,
                c->name.c_str());
            return;
        }
        const int today = signState(*c);
        send(*c,
             srv::GS2U_PlayerSigninInfo{static_cast<int8_t>(today), m_shop.of(c->playerId).signFlags, 0, 0});
    });

    m_game.on<srv::U2GS_Signin>([this, inWorld, signState](srv::U2GS_Signin& m) {
        Client* c = inWorld("signing in");
        if (!c) return;
        const int today = signState(*c);
        Purse& p = m_shop.of(c->playerId);
        const int day = m.day;
        int result = 0;
        // The make-up price goes by how far back the day lies: signing day 9 on day 12 takes the
        // row of day 3. For a plain sign-in this stays null, and the code below uses that to tell
        // whether to charge.
        const SignRow* makeUp = m.signType == 1 ? m_shop.signRow(today - day) : nullptr;
        // Kind 0 signs today, kind 1 an earlier day of the month. This range test must precede the
        // flag test, as it keeps the day within 1..30 for the shift. On the 31st today is 30, so a
        // character who signed on the 30th gets 3, already signed.
        if (day < 1 || day > today || (m.signType == 0 && day != today) || (m.signType == 1 && day == today))
            result = 1;
        else if (m.signType != 0 && m.signType != 1)
            result = 4;  // no recharge reward is kept for a day
        else if (p.signFlags & (1 << day))
            result = 3;
        else if (m.signType == 1 && (!makeUp || makeUp->gold > p.gold))
            result = 2;
        bool fits = true;
        if (result == 0) {
            // The reward belongs to the day being signed, unlike the make-up price. A day without
            // a row gives an empty list, which fits, and is still marked as signed.
            const SignRow* reward = m_shop.signRow(day);
            const std::vector<BagChange> changes =
                giveItems(*c, reward ? reward->dayRewards() : std::vector<std::pair<int, int>>{}, fits);
            if (!fits) {
                result = 5;
            } else {
                // Gold and flag change after the reward has found room, so a full bag costs
                // nothing and leaves the day open.
                if (makeUp) p.gold -= makeUp->gold;
                p.signFlags |= 1 << day;
                m_shop.save(c->playerId);
                sendBagChanges(*c, changes);
                if (makeUp) sendPurse(*c);
            }
        }
        m_refused = result != 0;
        log("game: client %d: \"%s\" signs in day %d (kind %d): %d", c->serial, c->name.c_str(), day,
            m.signType, result);
        send(*c, srv::GS2U_PlayerSignInResult{result});
    });
}

}  // namespace devserver
