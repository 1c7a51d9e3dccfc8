// The game server's market: items listed from the bag into orders every character of the server
// sees, searches answered a page at a time, purchases that move the money to the seller, own
// orders and another player's, and orders taken down back into the bag.

#include <algorithm>
#include <ctime>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// Seconds on the market, indexed by the order's duration kind from 0 to 2.
constexpr int kDurations[3] = {8 * 3600, 12 * 3600, 24 * 3600};
// The listing fee per duration, in thousandths of the price (a gold price counts 10000 money a gold).
constexpr int kFeePerMille[3] = {10, 15, 20};

int64_t now() {
    return static_cast<int64_t>(std::time(nullptr));
}

// An order ends exactly at its last second: started at 1000 with kind 0, it is expired from 29800
// on. The clamp keeps a kind outside the table from reading past it.
bool expired(const MarketOrder& o) {
    return o.start + kDurations[std::clamp(o.duration, 0, 2)] <= now();
}

}  // namespace

// Type, quality and level are not part of the order but come from the item's row at the time of
// sending. Without a row they keep the record's defaults.
srv::ConSalesItem DevServer::orderRecord(const MarketOrder& o) const {
    srv::ConSalesItem r;
    r.orderId = o.id;
    r.price = o.price;
    r.startTime = static_cast<int32_t>(o.start);
    r.durationKind = o.duration;
    r.sellerName = o.sellerName;
    r.itemDataId = o.item;
    r.count = o.count;
    if (const ItemRow* row = m_items.row(o.item)) {
        r.itemType = row->itemType;
        r.quality = row->quality;
        r.level = row->level;
    }
    r.currency = static_cast<int8_t>(o.currency);
    return r;
}

// Runs the player's remembered search again over the current orders and sends the page it stands
// on, so sold or expired orders drop out between two page turns. Nothing is sent when no search is
// remembered.
void DevServer::sendMarketPage(Client& c) {
    auto it = m_marketSearch.find(c.playerId);
    if (it == m_marketSearch.end()) return;
    const srv::ConSales_FindItems& q = it->second.first;
    std::vector<const MarketOrder*> found;
    for (const MarketOrder* o : m_shop.orders()) {
        if (expired(*o)) continue;
        const ItemRow* row = m_items.row(o->item);
        // An item without a row counts as level 0 and quality 0, so a search from level 1 up
        // leaves it out.
        const int level = row ? row->level : 0, quality = row ? row->quality : 0;
        // A search by name arrives as item ids. With byName set and no ids it finds nothing.
        if (q.byName && std::find(q.itemDataIds.begin(), q.itemDataIds.end(), o->item) == q.itemDataIds.end())
            continue;
        // A maxLevel of 0 or less turns the level filter off, and minLevel is then ignored too.
        if (q.maxLevel > 0 && (level < q.minLevel || level > q.maxLevel)) continue;
        // Quality 6 is the filter's "any".
        if (q.quality >= 0 && q.quality < 6 && quality != q.quality) continue;
        found.push_back(o);
    }
    const int total = static_cast<int>(found.size());
    // Rounds up: if a page held 10 orders, 21 matches would make 3 pages and none would make 0.
    const int pages = (total + ShopBook::kPageSize - 1) / ShopBook::kPageSize;
    // A reference, so the clamped page is written back to the remembered search. Turning past the
    // last page therefore doesn't pile up turns that would have to be undone.
    int& page = it->second.second;
    page = std::clamp(page, 1, std::max(pages, 1));
    srv::ConSales_FindItems_Result r;
    r.result = 0;
    r.totalCount = total;
    // Without matches the answer says page 0, while the remembered page stays at 1.
    r.page = pages == 0 ? 0 : page;
    for (int i = (page - 1) * ShopBook::kPageSize; i < std::min(total, page * ShopBook::kPageSize); ++i)
        r.orders.push_back(orderRecord(*found[i]));
    send(c, r);
}

// Unlike the search, this keeps expired orders in the list, so the seller still sees them and can
// take them down.
void DevServer::sendOwnOrders(Client& c) {
    srv::ConSales_GetSelfSell_Result r;
    for (const MarketOrder* o : m_shop.orders(c.playerId)) r.orders.push_back(orderRecord(*o));
    send(c, r);
}

void DevServer::setUpMarket() {
    auto inWorld = [this](const char* what) { return senderInWorld(what); };

    m_game.on<srv::ConSales_GroundingItem>([this, inWorld](srv::ConSales_GroundingItem& m) {
        Client* c = inWorld("market listing");
        if (!c) return;
        Stack* s = m_items.find(c->playerId, m.itemId);
        const ItemRow* row = s ? m_items.row(s->item) : nullptr;
        // The clamped kind only makes the fee lookup below stay inside its table. A kind of 5
        // becomes 2 here, differs from what was sent, and is refused with 3.
        const int duration = std::clamp(m.durationKind, 0, 2);
        // A price of 3 gold counts as 30000 money, which at kind 1 makes a fee of 450. The
        // division drops fractions, so 50 money at kind 0 costs nothing. The long long factor
        // keeps the multiplication from overflowing an int.
        const long long value = m.currency == 1 ? 10000LL * m.price : m.price;
        const int fee = static_cast<int>(value * kFeePerMille[duration] / 1000);
        int result = 0;
        if (!s || s->location != 0 || m.count <= 0 || m.count > s->amount)
            result = 1;
        else if (s->bound || (row && (row->operate & 16)))
            result = 2;  // bound or not for sale
        else if (m.price <= 0 || (m.currency != 0 && m.currency != 1) || m.durationKind != duration)
            result = 3;
        else if (fee > m_items.of(c->playerId).money)
            result = 4;
        else if (m_shop.orders(c->playerId).size() >= static_cast<size_t>(ShopBook::kMaxOrders))
            result = 5;
        if (result == 0) {
            MarketOrder o;
            o.seller = c->playerId;
            o.sellerName = c->name;
            o.item = s->item;
            o.count = m.count;
            o.price = m.price;
            o.currency = m.currency;
            o.start = now();
            o.duration = duration;
            // Kept for the log line, since s must not be read after destroy has taken the stack.
            const int item = s->item;
            // The order is stored before the bag is touched. If that fails, the seller keeps the
            // item and pays no fee.
            if (!m_shop.addOrder(o)) {
                result = 6;
            } else {
                if (m.count == s->amount) {
                    int gone = 0;
                    sendBagChanges(*c, m_items.destroy(c->playerId, m.itemId, gone));
                } else {
                    s->amount -= m.count;
                    m_items.changed(c->playerId, *s);
                    sendBagChanges(*c, {BagChange{BagChange::Kind::amount, *s}});
                }
                // The fee is paid on listing, and taking the order down does not return it.
                payMoney(*c, fee);
                log("game: client %d: \"%s\" market listed %d of item %d for %d %s (fee %d)", c->serial,
                    c->name.c_str(), m.count, item, m.price, m.currency == 1 ? "gold" : "money", fee);
            }
        }
        if (result != 0) {
            m_refused = true;
            log("game: client %d: \"%s\" market listing refused (%d)", c->serial, c->name.c_str(), result);
        }
        send(*c, srv::ConSales_GroundingItem_Result{result});
    });

    m_game.on<srv::ConSales_TakeDown>([this, inWorld](srv::ConSales_TakeDown& m) {
        Client* c = inWorld("market take-down");
        if (!c) return;
        // The ids are gathered first, so no pointer from the listing is used once orders are being
        // removed. An orderId of 0 selects all of the player's orders; an order of someone else is
        // not among them and gives result 1.
        std::vector<int64_t> ids;
        for (const MarketOrder* o : m_shop.orders(c->playerId))
            if (m.orderId == 0 || o->id == m.orderId) ids.push_back(o->id);
        int result = ids.empty() ? 1 : 0;
        int taken = 0;
        for (int64_t id : ids) {
            // A copy, because the order's item and count are still needed after removeOrder.
            const MarketOrder o = *m_shop.order(id);
            // Room is asked anew for each order, as the ones before it have already filled part of
            // the bag. If the third of three doesn't fit, two are back in the bag and the result
            // is still 3.
            if (bagRoom(c->playerId, o.item) < o.count) {
                result = 3;  // the rest stays listed
                break;
            }
            m_shop.removeOrder(id);
            sendBagChanges(*c, m_items.add(c->playerId, o.item, o.count));
            ++taken;
        }
        m_refused = result != 0;
        log("game: client %d: \"%s\" market takes down %d order(s): %d", c->serial, c->name.c_str(), taken,
            result);
        send(*c, srv::ConSales_TakeDown_Result{m.orderId == 0 ? 1 : 0, result});
    });

    m_game.on<srv::ConSales_BuyItem>([this, inWorld](srv::ConSales_BuyItem& m) {
        Client* c = inWorld("market purchase");
        if (!c) return;
        // The checks only read, and a refused purchase changes neither the order nor any money.
        // The missing order is tested first because the later tests read through o.
        const MarketOrder* o = m_shop.order(m.orderId);
        Purse& purse = m_shop.of(c->playerId);
        int result = 0;
        // One's own order is not for sale to oneself: refused as one that cannot be bought, so
        // that 4 keeps meaning a bag without room.
        if (!o || expired(*o) || o->seller == c->playerId)
            result = 1;
        else if (o->currency == 0 && o->price > m_items.of(c->playerId).money)
            result = 2;
        else if (o->currency == 1 && o->price > purse.gold)
            result = 3;
        else if (bagRoom(c->playerId, o->item) < o->count)
            result = 4;
        if (result == 0) {
            // Copied before the removal, since o points at the shop's own order and the payment,
            // the log and the bag change still need its values.
            const MarketOrder sold = *o;
            m_shop.removeOrder(sold.id);
            if (sold.currency == 0) {
                payMoney(*c, sold.price);
                // The seller is credited by player id, so the money arrives whether or not that
                // player is on line.
                m_items.setMoney(sold.seller, m_items.of(sold.seller).money + sold.price);
            } else {
                // Gold lives in the shop's purses, so both the buyer's and the seller's are saved
                // after their change.
                purse.gold -= sold.price;
                m_shop.save(c->playerId);
                sendPurse(*c);
                m_shop.of(sold.seller).gold += sold.price;
                m_shop.save(sold.seller);
            }
            sendBagChanges(*c, m_items.add(c->playerId, sold.item, sold.count));
            // The seller, when on line, sees the money and its shorter list.
            if (Client* seller = playerById(sold.seller)) {
                if (sold.currency == 0)
                    sendMoney(*seller);
                else
                    sendPurse(*seller);
                sendOwnOrders(*seller);
            }
            log("game: client %d: \"%s\" market bought order %lld (%d of item %d) from \"%s\" for %d %s",
                c->serial, c->name.c_str(), static_cast<long long>(sold.id), sold.count, sold.item,
                sold.sellerName.c_str(), sold.price, sold.currency == 1 ? "gold" : "money");
        } else {
            m_refused = true;
            log("game: client %d: \"%s\" market purchase of order %lld refused (%d)", c->serial,
                c->name.c_str(), static_cast<long long>(m.orderId), result);
        }
        send(*c, srv::ConSales_BuyItem_Result{static_cast<int8_t>(result)});
    });

    m_game.on<srv::ConSales_FindItems>([this, inWorld](srv::ConSales_FindItems& m) {
        Client* c = inWorld("market search");
        if (!c) return;
        // A new search replaces the player's earlier one. It is stored with its page, at least 1,
        // because sendMarketPage and later page turns work from this entry.
        m_marketSearch[c->playerId] = {m, std::max(m.page, 1)};
        sendMarketPage(*c);
        log("game: client %d: \"%s\" market search (%zu name ids)", c->serial, c->name.c_str(),
            m.itemDataIds.size());
    });

    m_game.on<srv::ConSales_TrunPage>([this, inWorld](srv::ConSales_TrunPage& m) {
        Client* c = inWorld("market page");
        if (!c) return;
        auto it = m_marketSearch.find(c->playerId);
        if (it == m_marketSearch.end()) {
            m_refused = true;
            // Turning a page needs a remembered search; without one the answer is result 2 with an
            // empty page.
            return send(*c, srv::ConSales_FindItems_Result{2, 0, 0, {}});
        }
        // Direction 1 goes forward and any other value back. From page 1 a step back stores 0,
        // which sendMarketPage clamps to 1 again.
        it->second.second += m.direction == 1 ? 1 : -1;
        sendMarketPage(*c);
    });

    // Forgets the search, so page turns are refused until the next one. Erasing an absent entry
    // does nothing.
    m_game.on<srv::ConSales_Close>(
        [this](srv::ConSales_Close&) { m_marketSearch.erase(m_current->playerId); });

    m_game.on<srv::ConSales_GetSelfSell>([this, inWorld](srv::ConSales_GetSelfSell&) {
        if (Client* c = inWorld("own orders")) sendOwnOrders(*c);
    });

    m_game.on<srv::U2GS_CheckPlayerConSalesItem>([this, inWorld](srv::U2GS_CheckPlayerConSalesItem& m) {
        Client* c = inWorld("another's orders");
        if (!c) return;
        srv::GS2U_CheckPlayerConSalesItem_Result r;
        r.playerId = m.playerId;
        r.playerName = m.playerName;
        // Expired orders are left out here, unlike in the player's own list. A player id of 0
        // gives an empty list, still sent as an answer.
        for (const MarketOrder* o : m_shop.orders(m.playerId))
            if (m.playerId != 0 && !expired(*o)) r.items.push_back(orderRecord(*o));
        send(*c, r);
    });
}

}  // namespace devserver
