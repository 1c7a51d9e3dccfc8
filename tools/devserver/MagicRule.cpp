// The development game server's magic weapon: its state on entering, wearing and taking off
// magic cards, feeding a card toward its golden form, and recasting and transforming the magic
// card items of the bag. Every change of the weapon reaches the client as its whole state (1092)
// after the result.

#include <algorithm>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// Feeding 4 pieces adds 40 to the weapon's experience, whichever accepted material they are.
constexpr int kWeaponExpPerPiece = 10;  // weapon experience of one material fed to a card
// The magic-experience counter and its limit are player variables 32 and 33: the counter starts
// empty and the limit grows with the weapon's level.
constexpr int16_t kMagicPoolVariable = 32, kMagicPoolLimitVariable = 33;
constexpr int kMagicPoolLimitPerLevel = 1000;
// An upper bound for one batch request; the loop ends earlier when a recast is refused.
constexpr int kBatchRecasts = 5;
// Gold-card results (GSU2_RequestGoldCard).
constexpr int kGoldDone = 1, kGoldNoCard = -1, kGoldWrongItem = -2, kGoldFewItems = -3, kGoldGolden = -6;
// Recast and transform results.
constexpr int kRecastNoStack = -1, kRecastNotCard = -2, kRecastFewItems = -3;
constexpr int kTransformNoStack = -1, kTransformNotCard = -2, kTransformTarget = -3, kTransformFewItems = -4;

}  // namespace

// Builds the whole state anew from the growth record and sends it as two messages, the weapon with
// its cards and then the two player variables. It changes nothing in the record, so handlers call
// it after they have stored their change.
void DevServer::sendMagic(Client& c) {
    const GrowthRecord& g = m_growth.of(c.playerId);
    srv::GS2U_TrumpDetail d;
    d.level = static_cast<int8_t>(g.magicLevel);
    d.exp = g.magicExp;
    // An owned card's count on the wire counts the card itself, then its progress.
    for (const MagicCardRecord& k : g.cards)
        d.cards.push_back(srv::cardDetail{k.cardId, static_cast<int8_t>(k.equipped ? 1 : 0),
                                          static_cast<int16_t>(std::min(k.progress + 1, 32767))});
    send(c, d);
    // A weapon at level 3 gets a limit of 3000. Level 0 is counted as 1, so the limit is never
    // below 1000.
    const int limit = kMagicPoolLimitPerLevel * std::max(g.magicLevel, 1);
    // The counter goes out as 0 on every call, not just on entering, because no value for it is
    // read from the record.
    send(c,
         srv::GS2U_VariantDataSet{
             1, {srv::VariantData{kMagicPoolVariable, 0}, srv::VariantData{kMagicPoolLimitVariable, limit}}});
}

// Registers one handler per request. The handlers share two lambdas, which they capture by copy:
// the check that the sender is in the world, and the single recast that also serves the batch.
void DevServer::setUpMagic() {
    // Relies on m_current pointing at the client whose request is being handled. A player id of 0
    // means no character has entered; the request is then marked refused, and the caller gets null
    // and must return without an answer.
    auto inWorld = [this]() -> Client* {
        Client& c = *m_current;
        if (c.playerId) return &c;
        m_refused = true;
        log("game: client %d: magic-weapon request outside the world ignored", c.serial);
        return nullptr;
    };

    m_game.on<srv::U2GS_requestTrumpDetail>([this, inWorld](srv::U2GS_requestTrumpDetail&) {
        if (Client* c = inWorld()) sendMagic(*c);
    });

    m_game.on<srv::U2GS_EquipCard>([this, inWorld](srv::U2GS_EquipCard& m) {
        Client* c = inWorld();
        if (!c) return;
        GrowthRecord& g = m_growth.of(c->playerId);
        MagicCardRecord* k = g.card(m.cardId);
        // The worn cards are counted from the record each time, so no separate counter has to be
        // kept in step with the equipped flags.
        int worn = 0;
        for (const MagicCardRecord& o : g.cards) worn += o.equipped ? 1 : 0;
        int result = 1;
        // The order decides the code: a card already worn gets -2 even when the weapon is also
        // full, and -3 is left for an owned, unworn card.
        if (!k)
            result = -1;
        else if (k->equipped)
            result = -2;
        else if (worn >= GrowthBook::kMaxEquippedCards)
            result = -3;
        if (result == 1) {
            // k edits the stored record in place, so the save has to follow the change.
            k->equipped = true;
            m_growth.save(c->playerId);
        }
        log("game: client %d: \"%s\" equips magic card %d: %d", c->serial, c->name.c_str(), m.cardId, result);
        send(*c, srv::GS2U_EquipCard_Ack{result});
        if (result == 1) sendMagic(*c);
    });

    m_game.on<srv::U2GS_unEquipCard>([this, inWorld](srv::U2GS_unEquipCard& m) {
        Client* c = inWorld();
        if (!c) return;
        GrowthRecord& g = m_growth.of(c->playerId);
        MagicCardRecord* k = g.card(m.cardId);
        int result = 1;
        if (!k)
            result = -1;
        else if (!k->equipped)
            result = -2;
        if (result == 1) {
            k->equipped = false;
            m_growth.save(c->playerId);
        }
        log("game: client %d: \"%s\" takes off magic card %d: %d", c->serial, c->name.c_str(), m.cardId,
            result);
        send(*c, srv::GS2U_unEquipCard_Ack{result});
        if (result == 1) sendMagic(*c);
    });

    m_game.on<srv::U2GS_RequestGoldCard>([this, inWorld](srv::U2GS_RequestGoldCard& m) {
        Client* c = inWorld();
        if (!c) return;
        GrowthRecord& g = m_growth.of(c->playerId);
        MagicCardRecord* k = g.card(m.cardId);
        const int golden = m_growth.goldenAt(m.cardId);
        int result = kGoldDone;
        int fed = 0;
        // The first failing test gives the result. A golden card is refused before its material is
        // looked at, and the tests for count and bag come last, so success means that at least one
        // piece can be fed.
        if (!k)
            result = kGoldNoCard;
        else if (k->progress >= golden)
            result = kGoldGolden;
        else if (!m_growth.upgradesCard(m.cardId, m_items.row(m.materialItemDataId), m.materialItemDataId))
            result = kGoldWrongItem;
        else if (m.count <= 0 || m_items.count(c->playerId, m.materialItemDataId) <= 0)
            result = kGoldFewItems;
        // With a goal of 50, progress 47, 10 pieces asked for and 8 in the bag, fed becomes 3: the
        // card ends at exactly 50 and the weapon gains 30 experience. On a refusal fed stays 0 for
        // the log.
        if (result == kGoldDone) {
            // Never more than the card still needs, nor more than the bag holds.
            fed = std::min({m.count, golden - k->progress, m_items.count(c->playerId, m.materialItemDataId)});
            sendBagChanges(*c, m_items.take(c->playerId, m.materialItemDataId, fed));
            k->progress += fed;
            g.magicExp += kWeaponExpPerPiece * fed;
            m_growth.save(c->playerId);
        }
        log("game: client %d: \"%s\" feeds magic card %d with %d of item %d: %d (progress %d)", c->serial,
            c->name.c_str(), m.cardId, fed, m.materialItemDataId, result, k ? k->progress : 0);
        send(*c, srv::GSU2_RequestGoldCard{result, k ? k->progress : 0});
        if (result == kGoldDone) sendMagic(*c);
    });

    // One recast of a bag stack's card item; the result code, the new item in `made`.
    auto recastOne = [this](Client& c, int64_t stackId, int& made) {
        // Only a stack at location 0 can be recast; one held elsewhere is answered as if it did
        // not exist.
        const Stack* s = m_items.find(c.playerId, stackId);
        if (!s || s->location != 0) return kRecastNoStack;
        if (!GrowthBook::isCardItem(s->item)) return kRecastNotCard;
        const auto [costItem, costCount] = m_growth.recastCost();
        // A cost item of 0 or less makes the recast free, so neither this test nor the payment
        // below applies.
        if (costItem > 0 && m_items.count(c.playerId, costItem) < costCount) return kRecastFewItems;
        // The item number is copied before anything is taken, since taking pieces may change or
        // remove the stack s points to.
        const int from = s->item;
        // The turn counter is raised before use, so successive recasts of one player pass
        // different numbers, also within a batch.
        made = GrowthBook::recastOf(from, ++m_growth.of(c.playerId).recastTurns);
        if (costItem > 0 && costCount > 0) sendBagChanges(c, m_items.take(c.playerId, costItem, costCount));
        // The piece is taken by item number, not by stack id.
        sendBagChanges(c, m_items.take(c.playerId, from, 1));
        sendBagChanges(c, m_items.add(c.playerId, made, 1));
        return 0;
    };

    m_game.on<srv::U2GS_CardRecast>([this, inWorld, recastOne](srv::U2GS_CardRecast& m) {
        Client* c = inWorld();
        if (!c) return;
        int made = 0;
        const int result = recastOne(*c, m.cardItemId, made);
        log("game: client %d: \"%s\" recasts a magic card into item %d: %d", c->serial, c->name.c_str(), made,
            result);
        send(*c, srv::GS2U_CardRecastResult{result, made});
    });

    m_game.on<srv::U2GS_BatchCardRecast>([this, inWorld, recastOne](srv::U2GS_BatchCardRecast& m) {
        Client* c = inWorld();
        if (!c) return;
        // The item number is remembered before the loop because the named stack may be used up on
        // the way, and the search for a further stack needs it.
        const Stack* s = m_items.find(c->playerId, m.cardItemId);
        const int item = s ? s->item : 0;
        srv::GS2U_BatchCardRecastResult r;
        r.result = 0;
        // The stack's pieces one after another; a new stack of the same item carries on.
        for (int i = 0; i < kBatchRecasts; ++i) {
            // Looked up again each round, as the previous recast changed the bag.
            const Stack* now = m_items.find(c->playerId, m.cardItemId);
            int64_t id = now ? now->id : 0;
            if (!now)
                for (const Stack& o : m_items.of(c->playerId).stacks)
                    if (o.item == item && o.location == 0) id = o.id;
            int made = 0;
            const int one = recastOne(*c, id, made);
            // Only a refusal of the first piece becomes the batch's result. If the cost item runs
            // out in the third round, the answer is still 0, with two cards listed.
            if (one != 0) {
                if (i == 0) r.result = one;
                break;
            }
            r.cards.push_back(srv::BatchCardRecast{made});
        }
        log("game: client %d: \"%s\" recasts %zu magic card(s): %d", c->serial, c->name.c_str(),
            r.cards.size(), r.result);
        send(*c, r);
    });

    m_game.on<srv::U2GS_Transform>([this, inWorld](srv::U2GS_Transform& m) {
        Client* c = inWorld();
        if (!c) return;
        const Stack* s = m_items.find(c->playerId, m.cardItemId);
        // A transform costs the same as a recast, but here the client names the card it wants.
        const auto [costItem, costCount] = m_growth.recastCost();
        int result = 0;
        // The wanted item must be a card item other than the present one. Its number arrives wider
        // than an int, so values above INT32_MAX are refused before the cast could cut them.
        if (!s || s->location != 0)
            result = kTransformNoStack;
        else if (!GrowthBook::isCardItem(s->item))
            result = kTransformNotCard;
        else if (m.cardDataId == s->item || m.cardDataId > INT32_MAX ||
                 !GrowthBook::isCardItem(static_cast<int>(m.cardDataId)))
            result = kTransformTarget;
        else if (costItem > 0 && m_items.count(c->playerId, costItem) < costCount)
            result = kTransformFewItems;
        if (result == 0) {
            // Copied first for the same reason as in the recast: s is not used once pieces are
            // taken.
            const int from = s->item;
            if (costItem > 0 && costCount > 0)
                sendBagChanges(*c, m_items.take(c->playerId, costItem, costCount));
            sendBagChanges(*c, m_items.take(c->playerId, from, 1));
            sendBagChanges(*c, m_items.add(c->playerId, static_cast<int>(m.cardDataId), 1));
        }
        log("game: client %d: \"%s\" transforms a magic card into item %lld: %d", c->serial, c->name.c_str(),
            static_cast<long long>(m.cardDataId), result);
        // No weapon state follows, because a transform changes the bag and leaves the weapon's
        // record alone.
        send(*c, srv::GS2U_TransformResult{result});
    });
}

}  // namespace devserver
