// The game server's face-to-face trade: the invitation relayed to the other player, the trade
// opened for both on a yes, offers of up to six bag items and money, locking and affirming, and
// the exchange of both offers once both sides affirmed. Any change of an offer unlocks both
// sides, so nobody affirms an offer that changed after it was locked.

#include <algorithm>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// Answers of an invitation.
constexpr int8_t kAskUnreachable = 1, kAskAccept = 2, kAskBusy = 4;
// Why a trade ended (CancelTrade_S2C).
constexpr int8_t kEndCancelled = 0, kEndLeft = 1, kEndFailed = 2, kEndDone = 7;

}  // namespace

// Tells both players why the trade is over, then closes it. The first field is relative to the
// receiver: 0 for the side that ended it and 1 for the other, so endedBy 1 sends 1 to side 0 and 0
// to side 1. Players who are no longer found are skipped.
void DevServer::endTrade(Trade& t, int endedBy, int reason) {
    const int64_t a = t.side[0].player;
    for (int s = 0; s < 2; ++s)
        if (Client* c = playerById(t.side[s].player))
            send(*c, srv::CancelTrade_S2C{static_cast<int8_t>(endedBy == s ? 0 : 1),
                                          static_cast<int8_t>(reason)});
    // Closing comes last because the loop above still reads both sides from t. The callers in this
    // file do not touch the trade after this call, and new callers should not either.
    m_shop.endTrade(a);
}

// Only the invitation addressed to the leaver is dropped here, because the table is keyed by the
// invited player. One the leaver sent stays under the other player's id, and the answer handler
// copes with an inviter who is not found.
void DevServer::tradeLeave(Client& c) {
    m_shop.asked.erase(c.playerId);
    if (Trade* t = m_shop.tradeOf(c.playerId)) endTrade(*t, t->sideOf(c.playerId), kEndLeft);
}

// An offer changed: both sides are unlocked (and no longer affirmed), and both are told.
void DevServer::unlockTrade(Trade& t) {
    for (int s = 0; s < 2; ++s) {
        // A side that is already open sends nothing. With side 0 locked and side 1 open, only side
        // 0 is cleared: player 0 receives {0, 0} and player 1 receives {1, 0}.
        if (!t.side[s].locked && !t.side[s].affirmed) continue;
        t.side[s].locked = t.side[s].affirmed = false;
        for (int to = 0; to < 2; ++to)
            if (Client* c = playerById(t.side[to].player))
                send(*c, srv::TradeLock_S2C{static_cast<int8_t>(to == s ? 0 : 1), 0});
    }
}

// Carries out the exchange; false (nothing moved) when an offer no longer holds or a bag lacks room.
bool DevServer::exchange(Trade& t) {
    // What a side gives, noted by item and count, because a stack given away whole is gone by the
    // time the other side receives it.
    struct Piece {
        int item;
        int count;
    };
    std::vector<Piece> pieces[2];
    for (int s = 0; s < 2; ++s) {
        const TradeSide& side = t.side[s];
        // The offer was checked when it was made, but the bag and the purse may have changed
        // since, so money and stacks are checked once more before anything moves.
        if (side.money < 0 || side.money > m_items.of(side.player).money) return false;
        for (const auto& [id, count] : side.items) {
            const Stack* st = m_items.find(side.player, id);
            if (!st || st->location != 0 || st->bound || st->amount < count) return false;
            pieces[s].push_back({st->item, count});
        }
    }
    // Room for what comes in, after what goes out: counted on free cells alone, to stay safe.
    for (int s = 0; s < 2; ++s) {
        // The pieces of side s go to the opposite player, so that player's bag is the one
        // measured.
        const int64_t to = t.side[1 - s].player;
        int freeCells = 0;
        const ItemBook::State& st = m_items.of(to);
        for (int cell = 0; cell < st.bagCells; ++cell) freeCells += m_items.at(to, 0, cell) ? 0 : 1;
        int freed = 0;
        // Only a stack offered whole empties its cell; one offered in part keeps it.
        for (const auto& [id, count] : t.side[1 - s].items)
            if (const Stack* k = m_items.find(to, id); k && k->amount == count) ++freed;
        // Each incoming piece is taken to need a cell of its own, even if it could join a stack
        // already there. With 2 free cells and 1 stack given whole, up to 3 pieces fit.
        if (static_cast<int>(pieces[s].size()) > freeCells + freed) return false;
    }
    // From here on nothing can be refused, so every check has to stay above this line. Both sides
    // give before either receives, since the room check counted on the cells freed by the outgoing
    // stacks.
    std::vector<BagChange> changes[2];
    for (int s = 0; s < 2; ++s) {
        const int64_t from = t.side[s].player;
        for (const auto& [id, count] : t.side[s].items) {
            // The pointer needs no check: the first loop found every stack, and the offer handler
            // lets a stack id into an offer only once.
            Stack* st = m_items.find(from, id);
            if (st->amount == count) {
                int gone = 0;
                for (const BagChange& b : m_items.destroy(from, id, gone)) changes[s].push_back(b);
            } else {
                st->amount -= count;
                m_items.changed(from, *st);
                changes[s].push_back({BagChange::Kind::amount, *st});
            }
        }
    }
    // Only item and count cross over, so the receiver gets newly added items rather than the
    // giver's stack with its id. Bound stacks were turned away above.
    for (int s = 0; s < 2; ++s)
        for (const Piece& p : pieces[s])
            for (const BagChange& b : m_items.add(t.side[1 - s].player, p.item, p.count))
                changes[1 - s].push_back(b);
    const int money0 = t.side[0].money, money1 = t.side[1].money;
    // Each side loses its own offer and gains the other's. With 100 and 50 in the purses and
    // offers of 30 and 10, side 0 ends at 100 - 30 + 10 = 80 and side 1 at 50 - 10 + 30 = 70. The
    // check at the top keeps both from going below zero.
    m_items.setMoney(t.side[0].player, m_items.of(t.side[0].player).money - money0 + money1);
    m_items.setMoney(t.side[1].player, m_items.of(t.side[1].player).money - money1 + money0);
    for (int s = 0; s < 2; ++s)
        if (Client* c = playerById(t.side[s].player)) {
            sendBagChanges(*c, changes[s]);
            sendMoney(*c);
        }
    return true;
}

// Registers the handlers of the trade messages. They capture the two helper lambdas by copy,
// because the locals of this method are gone when the messages arrive. A handler that turns a
// request down sets m_refused, whether or not it also sends a reply.
void DevServer::setUpTrade() {
    auto inWorld = [this](const char* what) { return senderInWorld(what); };
    // The trade of the sender and its side, or null (nothing is answered).
    auto tradeOf = [this](Client& c, int& side) -> Trade* {
        Trade* t = m_shop.tradeOf(c.playerId);
        side = t ? t->sideOf(c.playerId) : -1;
        if (!t) m_refused = true;
        return t;
    };

    m_game.on<srv::TradeAsk>([this, inWorld](srv::TradeAsk& m) {
        Client* c = inWorld("trade invitation");
        if (!c) return;
        // An id of 0 means the player is looked up by name instead.
        Client* other = m.playerId ? playerById(m.playerId) : playerNamed(m.name);
        if (!other || other == c) {
            m_refused = true;
            return send(*c, srv::TradeAskResult{m.playerId, m.name, kAskUnreachable});
        }
        // Neither player may be in a trade already. This is checked again on the answer, since
        // either can enter another trade while the invitation waits.
        if (m_shop.tradeOf(other->playerId) || m_shop.tradeOf(c->playerId)) {
            m_refused = true;
            return send(*c, srv::TradeAskResult{other->playerId, other->name, kAskBusy});
        }
        // One invitation waits per invited player, and a newer one replaces it. If 3 and then 5
        // ask player 7, an answer naming 3 is refused.
        m_shop.asked[other->playerId] = c->playerId;
        log("game: client %d: \"%s\" asks \"%s\" to trade", c->serial, c->name.c_str(), other->name.c_str());
        send(*other, srv::TradeAsk{c->playerId, c->name});
    });

    m_game.on<srv::TradeAskResult>([this, inWorld](srv::TradeAskResult& m) {
        Client* c = inWorld("trade answer");
        if (!c) return;
        auto it = m_shop.asked.find(c->playerId);
        // Only the invitation that is waiting can be answered.
        if (it == m_shop.asked.end() || it->second != m.playerId) {
            m_refused = true;
            return;
        }
        // Erased before the answer is looked at, so a no uses the invitation up as well and a
        // repeated answer finds nothing.
        m_shop.asked.erase(it);
        Client* inviter = playerById(m.playerId);
        if (!inviter) return;
        send(*inviter, srv::TradeAskResult{c->playerId, c->name, m.type});
        if (m.type != kAskAccept) return;
        // One of them has entered another trade since the invitation; both get a CreateTrade with
        // 0 in place of the 1 that opens the window for a real trade.
        if (m_shop.tradeOf(c->playerId) || m_shop.tradeOf(inviter->playerId)) {
            send(*c, srv::CreateTrade{inviter->playerId, inviter->name, 0});
            return send(*inviter, srv::CreateTrade{c->playerId, c->name, 0});
        }
        m_shop.startTrade(inviter->playerId, c->playerId);
        log("game: client %d: \"%s\" trades with \"%s\"", c->serial, c->name.c_str(), inviter->name.c_str());
        send(*inviter, srv::CreateTrade{c->playerId, c->name, 1});
        send(*c, srv::CreateTrade{inviter->playerId, inviter->name, 1});
    });

    m_game.on<srv::TradeInputItem_C2S>([this, inWorld, tradeOf](srv::TradeInputItem_C2S& m) {
        Client* c = inWorld("trade offer");
        int s = -1;
        Trade* t = c ? tradeOf(*c, s) : nullptr;
        if (!t) return;
        TradeSide& side = t->side[s];
        const Stack* st = m_items.find(c->playerId, m.itemId);
        // A stack can stand in the offer once, even if only part of it was offered. To change the
        // count, the player has to take it out and put it in again.
        const bool offered = std::any_of(side.items.begin(), side.items.end(),
                                         [&](const auto& p) { return p.first == m.itemId; });
        int8_t result = 4;  // put in
        // The first reason that applies is reported: 0 for a stack or count that cannot be
        // offered, 1 for bound, 2 for a full offer, 3 for a locked side.
        if (!st || st->location != 0 || m.count <= 0 || m.count > st->amount || offered)
            result = 0;
        else if (st->bound)
            result = 1;
        else if (side.items.size() >= static_cast<size_t>(ShopBook::kTradeSlots))
            result = 2;
        else if (side.locked)
            result = 3;
        const int item = st ? st->item : 0;
        send(*c, srv::TradeInputItemResult_S2C{m.itemId, item, m.count, st ? st->cell : m.cell, result});
        if (result != 4) {
            m_refused = true;
            return;
        }
        side.items.emplace_back(m.itemId, m.count);
        // The own side is open at this point, so what this withdraws is a lock of the other
        // player, who must see the new offer before locking again.
        unlockTrade(*t);
        if (Client* other = playerById(t->side[1 - s].player))
            send(*other, srv::TradeInputItem_S2C{m.itemId, item, m.count});
    });

    m_game.on<srv::TradeTakeOutItem_C2S>([this, inWorld, tradeOf](srv::TradeTakeOutItem_C2S& m) {
        Client* c = inWorld("trade offer");
        int s = -1;
        Trade* t = c ? tradeOf(*c, s) : nullptr;
        if (!t) return;
        TradeSide& side = t->side[s];
        auto it = std::find_if(side.items.begin(), side.items.end(),
                               [&](const auto& p) { return p.first == m.itemId; });
        const Stack* st = m_items.find(c->playerId, m.itemId);
        // A locked side must be unlocked by its owner before anything is taken out.
        if (it == side.items.end() || side.locked) {
            m_refused = true;
            return send(*c, srv::TradeTakeOutItemResult_S2C{st ? st->cell : 0, m.itemId, 0});
        }
        side.items.erase(it);
        send(*c, srv::TradeTakeOutItemResult_S2C{st ? st->cell : 0, m.itemId, 1});
        unlockTrade(*t);
        if (Client* other = playerById(t->side[1 - s].player))
            send(*other, srv::TradeTakeOutItem_S2C{m.itemId});
    });

    m_game.on<srv::TradeChangeMoney_C2S>([this, inWorld, tradeOf](srv::TradeChangeMoney_C2S& m) {
        Client* c = inWorld("trade money");
        int s = -1;
        Trade* t = c ? tradeOf(*c, s) : nullptr;
        if (!t) return;
        TradeSide& side = t->side[s];
        // The amount is the whole money offer, not an addition to it. A refusal sends back the
        // standing offer: with 500 in the purse and 200 offered, asking for 600 is answered with
        // {200, 0}.
        if (m.money < 0 || m.money > m_items.of(c->playerId).money || side.locked) {
            m_refused = true;
            return send(*c, srv::TradeChangeMoneyResult_S2C{side.money, 0});
        }
        side.money = m.money;
        send(*c, srv::TradeChangeMoneyResult_S2C{m.money, 1});
        unlockTrade(*t);
        if (Client* other = playerById(t->side[1 - s].player))
            send(*other, srv::TradeChangeMoney_S2C{m.money});
    });

    m_game.on<srv::TradeLock_C2S>([this, inWorld, tradeOf](srv::TradeLock_C2S& m) {
        Client* c = inWorld("trade lock");
        int s = -1;
        Trade* t = c ? tradeOf(*c, s) : nullptr;
        if (!t) return;
        const bool lock = m.lock != 0;
        // Each side locks on its own, without waiting for the other. Affirms need both locks, so
        // an affirmed side implies that both are locked.
        t->side[s].locked = lock;
        // Unlocking withdraws the affirm of both sides.
        if (!lock) t->side[0].affirmed = t->side[1].affirmed = false;
        log("game: client %d: \"%s\" %s its trade offer", c->serial, c->name.c_str(),
            lock ? "locks" : "unlocks");
        send(*c, srv::TradeLock_S2C{0, static_cast<int8_t>(lock)});
        if (Client* other = playerById(t->side[1 - s].player))
            send(*other, srv::TradeLock_S2C{1, static_cast<int8_t>(lock)});
    });

    m_game.on<srv::TradeAffirm_C2S>([this, inWorld, tradeOf](srv::TradeAffirm_C2S& m) {
        Client* c = inWorld("trade affirm");
        int s = -1;
        Trade* t = c ? tradeOf(*c, s) : nullptr;
        if (!t) return;
        // Only an offer locked on both sides can be affirmed.
        if (!t->side[0].locked || !t->side[1].locked) {
            m_refused = true;
            return;
        }
        t->side[s].affirmed = m.affirm != 0;
        send(*c, srv::TradeAffirm_S2C{0, static_cast<int8_t>(t->side[s].affirmed)});
        if (Client* other = playerById(t->side[1 - s].player))
            send(*other, srv::TradeAffirm_S2C{1, static_cast<int8_t>(t->side[s].affirmed)});
        // The first affirm only waits; the exchange runs inside the handler of the second one. An
        // affirm of 0 takes an earlier one back.
        if (!t->side[0].affirmed || !t->side[1].affirmed) return;
        Client* a = playerById(t->side[0].player);
        Client* b = playerById(t->side[1].player);
        const std::string nameA = a ? a->name : "?", nameB = b ? b->name : "?";
        const size_t itemsA = t->side[0].items.size(), itemsB = t->side[1].items.size();
        const int moneyA = t->side[0].money, moneyB = t->side[1].money;
        // A failed exchange has moved nothing, but the trade still ends, so the players have to
        // start a new one.
        if (exchange(*t)) {
            log("game: client %d: trade done: \"%s\" gives %zu item(s) and %d money, \"%s\" gives %zu "
                "item(s) and "
                "%d money",
                c->serial, nameA.c_str(), itemsA, moneyA, nameB.c_str(), itemsB, moneyB);
            endTrade(*t, s, kEndDone);
        } else {
            log("game: client %d: trade between \"%s\" and \"%s\" failed", c->serial, nameA.c_str(),
                nameB.c_str());
            endTrade(*t, s, kEndFailed);
        }
    });

    m_game.on<srv::CancelTrade_C2S>([this, inWorld, tradeOf](srv::CancelTrade_C2S&) {
        Client* c = inWorld("trade cancel");
        int s = -1;
        Trade* t = c ? tradeOf(*c, s) : nullptr;
        if (!t) return;
        log("game: client %d: \"%s\" cancels its trade", c->serial, c->name.c_str());
        // Cancelling works in any state of the locks and affirms, and nothing has to be given
        // back, because offered items and money stay with their owner until the exchange.
        endTrade(*t, s, kEndCancelled);
    });
}

}  // namespace devserver
