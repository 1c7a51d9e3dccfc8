// The development game server's wings: the owned wings on entering, activation, wearing (the
// players around see the look), stars and stages, the gem slots and the gem compound. Every
// changed wing reaches the client as its record (707) before the result, and the worn wing's
// part of the fight points (kind 15) with it.

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// Copies the ten gem levels through pointers because the record has ten separate fields instead of
// an array. A negative level marks a slot that is still closed and goes out as it is. Type and
// level are narrowed to 8 and 16 bits here.
srv::Wings wingRecord(const WingRecord& w) {
    srv::Wings r;
    r.wingId = w.id;
    r.wingType = static_cast<int8_t>(w.type);
    r.wingLevel = static_cast<int16_t>(w.level);
    int8_t* gems[10] = {&r.gem1Level, &r.gem2Level, &r.gem3Level, &r.gem4Level, &r.gem5Level,
                        &r.gem6Level, &r.gem7Level, &r.gem8Level, &r.gem9Level, &r.gem10Level};
    for (size_t i = 0; i < 10; ++i) *gems[i] = static_cast<int8_t>(w.gems[i]);
    return r;
}

// Wing level-up results (GS2U_WingsUpLevelResult).
constexpr int kWingNotOwned = -1, kWingTop = -2, kWingFewItems = -3, kWingHeroLevel = -4;
// Gem level-up results (U2GS_GemUpLevelResult).
constexpr int kGemNotOwned = -1, kGemClosed = -2, kGemTop = -3, kGemFewItems = -4, kGemHeroLevel = -5;
// Activation results (GS2U_ActiveWingResult).
constexpr int kActiveUnknown = -1, kActiveOwned = -2, kActiveFewItems = -3;
// Gem compound results (GS2U_StoneCompoundTips).
constexpr int kCompoundDone = 1, kCompoundUnknown = -1, kCompoundFewItems = -2, kCompoundBagFull = -4;

}  // namespace

// Builds the look from the worn wing. When nothing is worn, or the worn id matches no owned wing,
// the wing fields keep their defaults and just the actor id is set. The gem levels travel as one
// sum, capped at 127 because the field is a signed byte.
srv::BroadCast_Wings DevServer::wingLook(int64_t playerId) {
    GrowthRecord& g = m_growth.of(playerId);
    srv::BroadCast_Wings b;
    b.actorId = playerId;
    if (const WingRecord* w = g.wing(g.wornWing)) {
        b.wingDataId = static_cast<int8_t>(w->type);
        b.level = static_cast<int16_t>(w->level);
        b.gemLevel = static_cast<int8_t>(std::min(w->gemSum(), 127));
    }
    return b;
}

void DevServer::sendWings(Client& c) {
    GrowthRecord& g = m_growth.of(c.playerId);
    srv::GS2U_WingsInfo info;
    // The stored id is checked against the owned wings, so an id that matches none is reported as
    // -1, the same value that means nothing is worn.
    info.wornWingId = g.wing(g.wornWing) ? g.wornWing : -1;
    for (const WingRecord& w : g.wings) info.wings.push_back(wingRecord(w));
    send(c, info);
}

// The player gets the look too, through a send of its own before the loop over the neighbours.
void DevServer::broadcastWing(Client& c) {
    const srv::BroadCast_Wings b = wingLook(c.playerId);
    send(c, b);
    for (Client* n : neighbours(c)) send(*n, b);
}

// Gives 0 when no owned wing is worn, so taking a wing off sends the client a zero that clears its
// share.
int DevServer::wornWingPoints(int64_t playerId) {
    GrowthRecord& g = m_growth.of(playerId);
    const WingRecord* w = g.wing(g.wornWing);
    return w ? m_growth.wingPoints(*w) : 0;
}

void DevServer::sendWingPoints(Client& c) {
    send(c, srv::GS2U_UpdateOnePonit{wornWingPoints(c.playerId), 15});
}

// Registers one handler per wing request. Each looks up the client, settles a result code without
// changing anything, and then, on success, changes the record, saves it and sends the updates. The
// result goes out on refusals as well, except for a client outside the world, which gets no
// answer.
void DevServer::setUpWings() {
    // A zero player id means that the client has not entered the world. The request is then marked
    // refused and null is returned, so a handler has to stop before it touches the growth record,
    // which is looked up by player id.
    auto inWorld = [this]() -> Client* {
        Client& c = *m_current;
        if (c.playerId) return &c;
        m_refused = true;
        log("game: client %d: wing request outside the world ignored", c.serial);
        return nullptr;
    };

    m_game.on<srv::U2GS_ActiveWing>([this, inWorld](srv::U2GS_ActiveWing& m) {
        Client* c = inWorld();
        if (!c) return;
        GrowthRecord& g = m_growth.of(c->playerId);
        const GrowthBook::WingBase* base = m_growth.wingBase(m.wingDataId);
        int result = 0;
        // Without a wing table, every positive type is accepted and costs nothing, since there is
        // no base row to name an item. With a table the type must have a row. A price count below
        // 1 is treated as 1, here and in the take below, so the check and the charge agree.
        if (m.wingDataId <= 0 || (m_growth.hasWingTable() && !base))
            result = kActiveUnknown;
        else if (g.wingOfType(m.wingDataId))
            result = kActiveOwned;
        else if (base && base->item > 0 && m_items.count(c->playerId, base->item) < std::max(base->count, 1))
            result = kActiveFewItems;
        if (result == 0) {
            if (base && base->item > 0)
                sendBagChanges(*c, m_items.take(c->playerId, base->item, std::max(base->count, 1)));
            WingRecord w;
            // The number of wings already owned ends the id: player 7 with two wings gets
            // kFirstWingId + 702. Ids stay distinct as long as wings are only appended and a
            // player has no more than 100 of them.
            w.id = GrowthBook::kFirstWingId + c->playerId * 100 + static_cast<int64_t>(g.wings.size());
            w.type = m.wingDataId;
            // A level is the stage times 100 plus the stars, so a new wing starts at stage 1 with
            // no stars. It is set before the gem slots are opened on the record.
            w.level = 100;
            GrowthBook::openGemSlots(w);
            g.wings.push_back(w);
            m_growth.save(c->playerId);
            send(*c, wingRecord(w));
        }
        log("game: client %d: \"%s\" activates wing %d: %d", c->serial, c->name.c_str(), m.wingDataId,
            result);
        send(*c, srv::GS2U_ActiveWingResult{static_cast<int8_t>(result)});
    });

    m_game.on<srv::U2GS_EquipWing>([this, inWorld](srv::U2GS_EquipWing& m) {
        Client* c = inWorld();
        if (!c) return;
        GrowthRecord& g = m_growth.of(c->playerId);
        // An id of -1 takes the wing off. An id the player doesn't own leaves the worn wing
        // unchanged, and the reply then carries the old id, so the client can return to it.
        int result = 0;
        if (m.wingId == -1)
            g.wornWing = -1;
        else if (g.wing(m.wingId))
            g.wornWing = m.wingId;
        else
            result = -1;
        if (result == 0) m_growth.save(c->playerId);
        log("game: client %d: \"%s\" wears wing %lld: %d", c->serial, c->name.c_str(),
            static_cast<long long>(m.wingId), result);
        if (result == 0) sendWingPoints(*c);
        send(*c, srv::GS2U_EquipWingsResult{static_cast<int8_t>(result), g.wornWing});
        if (result == 0) broadcastWing(*c);
    });

    m_game.on<srv::U2GS_WingsUpLevel>([this, inWorld](srv::U2GS_WingsUpLevel& m) {
        Client* c = inWorld();
        if (!c) return;
        GrowthRecord& g = m_growth.of(c->playerId);
        WingRecord* w = g.wing(m.wingId);
        int result = 0;
        GrowthBook::CostRow row;
        if (!w) {
            result = kWingNotOwned;
        } else {
            const GrowthBook::WingBase* base = m_growth.wingBase(w->type);
            row = m_growth.wingStageRow(w->type, w->stage());
            const int stars = row.stars > 0 ? row.stars : GrowthBook::kStarsPerStage;
            // True when this step fills the stage. With 10 stars per stage, level 108 gives 8 + 1
            // = 9 and goes on to 109, while 109 gives 10 and moves to the next stage.
            const bool lastStar = w->level % 100 + 1 >= stars;
            // The top is reached in three ways: the type's own limit, a current stage without a
            // row, or a last star with no stage after it. This is tested before hero level and
            // items, so a finished wing never reports a missing price.
            if ((base && base->top > 0 && w->level >= base->top) ||
                !m_growth.wingStageExists(w->type, w->stage()) ||
                (lastStar && !m_growth.wingStageExists(w->type, w->stage() + 1)))
                result = kWingTop;
            else if (c->level < row.level)
                result = kWingHeroLevel;
            else if (row.item > 0 && m_items.count(c->playerId, row.item) < row.count)
                result = kWingFewItems;
            if (result == 0) {
                if (row.item > 0 && row.count > 0)
                    sendBagChanges(*c, m_items.take(c->playerId, row.item, row.count));
                // A full stage drops its stars and starts the next hundred: 109 becomes 200.
                w->level = lastStar ? (w->stage() + 1) * 100 : w->level + 1;
                GrowthBook::openGemSlots(*w);
                m_growth.save(c->playerId);
                send(*c, wingRecord(*w));
                // Points and look depend on the worn wing, so raising another one needs no more
                // than its record.
                if (g.wornWing == w->id) {
                    sendWingPoints(*c);
                    broadcastWing(*c);
                }
            }
        }
        log("game: client %d: \"%s\" raises wing %lld to level %d: %d", c->serial, c->name.c_str(),
            static_cast<long long>(m.wingId), w ? w->level : 0, result);
        send(*c, srv::GS2U_WingsUpLevelResult{static_cast<int8_t>(result)});
    });

    m_game.on<srv::U2GS_GemUpLevel>([this, inWorld](srv::U2GS_GemUpLevel& m) {
        Client* c = inWorld();
        if (!c) return;
        GrowthRecord& g = m_growth.of(c->playerId);
        WingRecord* w = g.wing(m.wingId);
        int result = 0;
        GrowthBook::CostRow row;
        // The index is checked before it is used on the ten slots. The last test needs a row for
        // the next level and also loads it into row: a gem at level 3 can rise only if row 4
        // exists.
        if (!w)
            result = kGemNotOwned;
        else if (m.gemIndex < 0 || m.gemIndex > 9 || w->gems[static_cast<size_t>(m.gemIndex)] < 0)
            result = kGemClosed;
        else if (!m_growth.gemRow(m.gemIndex, w->gems[static_cast<size_t>(m.gemIndex)] + 1, row))
            result = kGemTop;
        if (result == 0) {
            // The gem window shows the slot's current row as the price of the next level; a table
            // without that row keeps the next row's price.
            m_growth.gemRow(m.gemIndex, w->gems[static_cast<size_t>(m.gemIndex)], row);
            if (c->level < row.level)
                result = kGemHeroLevel;
            else if (row.item > 0 && m_items.count(c->playerId, row.item) < row.count)
                result = kGemFewItems;
        }
        if (result == 0) {
            if (row.item > 0 && row.count > 0)
                sendBagChanges(*c, m_items.take(c->playerId, row.item, row.count));
            ++w->gems[static_cast<size_t>(m.gemIndex)];
            m_growth.save(c->playerId);
            send(*c, wingRecord(*w));
            if (g.wornWing == w->id) {
                sendWingPoints(*c);
                broadcastWing(*c);
            }
        }
        log("game: client %d: \"%s\" raises gem %d of wing %lld: %d", c->serial, c->name.c_str(), m.gemIndex,
            static_cast<long long>(m.wingId), result);
        send(*c, srv::U2GS_GemUpLevelResult{static_cast<int8_t>(result)});
    });

    m_game.on<srv::U2GS_StoneCompound>([this, inWorld](srv::U2GS_StoneCompound& m) {
        Client* c = inWorld();
        if (!c) return;
        int result = kCompoundUnknown;
        // compoundOf fills in the product and how many pieces one product takes. Just the first id
        // of the request is used, and an empty list stands for item 0.
        int made = 0, count = 0, times = 0;
        const int material = m.itemIds.empty() ? 0 : m.itemIds.front();
        if (m_growth.compoundOf(material, made, count)) {
            result = kCompoundFewItems;
            // Automatic compounding goes on while the material lasts.
            while (m_items.count(c->playerId, material) >= count && times < 1000) {
                // Room means that the product is already in the bag, a cell is free, or this round
                // uses up the last of the material and so clears its place.
                const bool room = m_items.count(c->playerId, made) > 0 ||
                                  m_items.firstFreeCell(c->playerId, 0) >= 0 ||
                                  m_items.count(c->playerId, material) == count;
                // A bag that fills up after some products were made still counts as done; the full
                // bag is reported only if the first round fails.
                if (!room) {
                    if (times == 0) result = kCompoundBagFull;
                    break;
                }
                // The material leaves first, so the cell it clears can take the product.
                sendBagChanges(*c, m_items.take(c->playerId, material, count));
                sendBagChanges(*c, m_items.add(c->playerId, made, 1));
                ++times;
                result = kCompoundDone;
                if (m.autoCompound != 1) break;
            }
        }
        log("game: client %d: \"%s\" compounds item %d %d time(s): %d", c->serial, c->name.c_str(), material,
            times, result);
        send(*c, srv::GS2U_StoneCompoundTips{result});
    });
}

}  // namespace devserver
