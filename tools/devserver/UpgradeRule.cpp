// The game server's answers to the equipment upgrade, the character panel and the talismans:
// strengthen, refine, quality up, unbinding, the property query, the fight points and the
// talisman list and switch (the rules are in Upgrade.cpp).

#include <algorithm>
#include <ctime>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// The worn hero pieces' fight points: base points, the first four refined values and twice the
// last two.
int equipmentPoints(ItemBook& items, const UpgradeBook& upgrades, int64_t playerId) {
    int points = 0;
    // A stack counts only when it lies at location 6 and its item has a table row. Both misses
    // leave the row null, so the one test below skips them.
    for (const Stack& s : items.of(playerId).stacks) {
        const ItemRow* row = s.location == 6 ? items.row(s.item) : nullptr;
        if (!row) continue;
        const std::array<int, 6> v = upgrades.refined(s.id);
        // A piece never refined reads as six zeros and adds its base points alone. With base 100
        // and refined values 10, 20, 0, 0, 5, 0 the piece adds 100 + 30 + 2 * 5 = 140.
        points += row->basePoint + v[0] + v[1] + v[2] + v[3] + 2 * (v[4] + v[5]);
    }
    return points;
}

// Shared by the headwear list and the answer to an upgrade, so the client gets a headwear in the
// same form from both. The id keeps its full width, while kind and level are narrowed to the
// message's smaller fields.
srv::Clothes clothesOf(const OwnedHeadwear& h) {
    srv::Clothes c{};
    c.clothesId = h.id;
    c.headwearId = static_cast<int8_t>(h.headwear);
    c.level = static_cast<int16_t>(h.level);
    c.worn = h.worn ? 1 : 0;
    return c;
}

}  // namespace

// Computes each part afresh from the books and puts it in its own numbered field, without a total.
// Fields that no line here sets stay 0 through the empty braces, which points12 also relies on as
// the start of its sum.
srv::GS2U_PlayerDetailedPonit DevServer::fightPointDetails(int64_t playerId, int level) {
    srv::GS2U_PlayerDetailedPonit points{};
    // A level of 0 or less counts as 1, so the part is at least 40; level 10 gives 400.
    points.points0 = 40 * std::max(level, 1);
    points.points1 = equipmentPoints(m_items, m_upgrade, playerId);
    // Only levels count, not stars or luck: slots at levels 3 and 2 add 15 + 10 = 25. A slot
    // without a record adds nothing.
    for (const auto& [slot, e] : m_upgrade.enhance(playerId)) points.points12 += 5 * e.level;
    // The mount's part: its level's row in the mount table.
    points.points2 = m_growth.mountRow(m_growth.of(playerId).mount.level).points;
    points.points15 = wornWingPoints(playerId);
    // The fighting companion's card at its level; an owner not seen yet is left unmade.
    if (m_pets.has(playerId))
        if (const PetCard* k = m_pets.of(playerId).at(1))
            if (const AmbitRow* row = m_pets.ambit(k->dataId, k->ambit)) points.points6 = row->pointFactor;
    return points;
}

// Nothing is cached, so this must be sent after the change it is to show. The handlers below that
// alter equipment call it once the book has done its work.
void DevServer::sendFightPoints(Client& c) {
    send(c, fightPointDetails(c.playerId, c.level));
}

// Sends the character's whole upgrade state in one go: slots, fight points, talisman experience,
// gems and cauldron. The handlers further down send only the parts their change touches.
void DevServer::sendUpgrade(Client& c) {
    // Every hero slot, the untouched ones at level 0: the strengthen page selects only slots it
    // has a record of.
    srv::PlayerEquipEnhanceInIt init;
    // This refers to the book's own map, not a copy, so an insertion here would become part of the
    // character's state.
    std::map<int, EnhanceState>& slots = m_upgrade.enhance(c.playerId);
    for (int slot = 0; slot < UpgradeBook::kHeroSlots; ++slot) {
        // The count test comes first because indexing a map creates the missing entry; merely
        // sending the page would otherwise add records for untouched slots.
        const EnhanceState e = slots.count(slot) ? slots[slot] : EnhanceState{};
        init.enhanceInfos.push_back(srv::PlayerEquipEnhanceInfo{slot, e.level, e.stars, e.luck});
    }
    send(c, init);
    sendFightPoints(c);
    srv::GS2U_TalismanExp exp{};
    exp.exp = 0;
    send(c, exp);
    sendGems(c);
    sendCauldron(c);
}

// Sends the full list of filled points, also when it is empty, so taking off the last gem reaches
// the client as an empty list.
void DevServer::sendGems(Client& c) {
    srv::GS2U_DiamondDetail d;
    for (const auto& [point, item] : m_upgrade.gems(c.playerId)) {
        const ItemRow* row = m_items.row(item);
        // The client gets the gem's level, not its item id. An item without a table row, or with a
        // row level of 0 or less, is shown as level 1.
        d.slots.push_back(srv::diamondSlot{static_cast<int8_t>(point),
                                           static_cast<int8_t>(row && row->level > 0 ? row->level : 1)});
    }
    send(c, d);
}

void DevServer::sendCauldron(Client& c) {
    // One cauldron per character, keyed by the character.
    const auto [level, blessing] = m_upgrade.cauldron(c.playerId);
    send(c, srv::GS2U_DrugInfo{c.playerId, level, blessing});
}

// Tells the characters around this one that a talisman went to fight or to rest. The character's
// own client learns of it through the answers the handlers send.
void DevServer::broadcastTalisman(Client& c, int talismanId, int action) {
    srv::GS2U_BroadcastTalisman b{c.playerId, static_cast<int16_t>(talismanId), static_cast<int8_t>(action)};
    for (Client* o : neighbours(c)) send(*o, b);
}

// Binds the upgrade book to the store and registers one handler per request. The handlers follow
// one pattern: check that the sender is in the world, let the book act, log, mark a refusal, then
// send the bag changes before the answer. They capture this and run later, long after this method
// has returned.
void DevServer::setUpUpgrade() {
    // Attached before any handler is registered, so no request can change the book while it has no
    // database.
    m_upgrade.attach(m_store.handle());
    // The handlers copy this lambda instead of referring to it, since the local is gone by the
    // time they run.
    auto inWorld = [this](const char* what) { return senderInWorld(what) != nullptr; };

    m_game.on<srv::RequestEquipEnhanceByTypeNew>([this, inWorld](srv::RequestEquipEnhanceByTypeNew& m) {
        Client& c = *m_current;
        if (!inWorld("strengthening")) return;
        std::vector<BagChange> changes;
        // A copy on purpose: the loop compares the slot's level with this one, and a reference
        // would change along with the slot and never show a rise.
        const EnhanceState before = m_upgrade.enhance(c.playerId)[m.equipType];
        // Steps counts the attempts that took place, whether they succeeded (0) or failed (4).
        // Codes 1 to 3 mean no attempt was made.
        int result = 0, steps = 0;
        // One key keeps going until a level comes or something runs out.
        do {
            // From 8 stars with the scripted failure due next, one key runs three times: a
            // failure, the ninth star, then the new level, which ends the loop with 3 steps.
            // Without one key the loop body runs once.
            result = m_upgrade.strengthen(c.playerId, m.equipType, changes);
            if (result == 0 || result == 4) ++steps;
        } while (m.oneKey && (result == 0 || result == 4) &&
                 m_upgrade.enhance(c.playerId)[m.equipType].level == before.level);
        // Read again after the loop, so the log and the answer carry the final state.
        const EnhanceState& e = m_upgrade.enhance(c.playerId)[m.equipType];
        log("game: client %d: \"%s\" strengthens slot %d%s: %d, level %d stars %d luck %d", c.serial,
            c.name.c_str(), m.equipType, m.oneKey ? " with one key" : "", result, e.level, e.stars, e.luck);
        // A one-key run that made some attempts and then ran short is not a refusal, although its
        // last result is 1 or 2.
        m_refused = steps == 0;
        // The changes of all attempts were gathered in one list, so the bag is updated once
        // however often the loop ran.
        sendBagChanges(c, changes);
        if (steps > 0) sendMoney(c);
        // The answer carries the slot's present state after every outcome; a request without any
        // attempt gets the unchanged values back.
        send(c, srv::EquipEnhanceByTypeBackNew{0, m.equipType, e.level, e.stars, e.luck});
        if (steps > 0) sendFightPoints(c);
    });

    m_game.on<srv::RequestEquipRefine>([this, inWorld](srv::RequestEquipRefine& m) {
        Client& c = *m_current;
        if (!inWorld("refining")) return;
        std::vector<BagChange> changes;
        UpgradeBook::Reels reels;
        const int result = m_upgrade.refine(c.playerId, m.itemId, reels, changes);
        // Looked up only for the percentage in the log. The pointer is null when the character has
        // no such piece, and the log then shows 0%.
        const Stack* s = m_items.find(c.playerId, m.itemId);
        // The logged gain is the sum of the five reels and the bonus: reels 1, 2, 0, 3, 1 with
        // bonus 2 log as +9.
        log("game: client %d: \"%s\" refines %lld: %d, attribute %d +%d, %d%%", c.serial, c.name.c_str(),
            static_cast<long long>(m.itemId), result, reels.attr,
            reels.rolls[0] + reels.rolls[1] + reels.rolls[2] + reels.rolls[3] + reels.rolls[4] + reels.bonus,
            s ? m_upgrade.refinePercent(*s) : 0);
        m_refused = result != 0;
        sendBagChanges(c, changes);
        // Payment is all or nothing, so a refused refine leaves the money as it was and there is
        // no new amount to send.
        if (result == 0) sendMoney(c);
        srv::EquipRefineBack back{};
        back.itemId = m.itemId;
        back.result = result;
        back.attrType = static_cast<int8_t>(reels.attr);
        back.roll1 = static_cast<int8_t>(reels.rolls[0]);
        back.roll2 = static_cast<int8_t>(reels.rolls[1]);
        back.roll3 = static_cast<int8_t>(reels.rolls[2]);
        back.roll4 = static_cast<int8_t>(reels.rolls[3]);
        back.roll5 = static_cast<int8_t>(reels.rolls[4]);
        back.bonus = static_cast<int8_t>(reels.bonus);
        send(c, back);
        // The refined values are part of equipmentPoints, so the total changes with each
        // successful refine.
        if (result == 0) sendFightPoints(c);
    });

    m_game.on<srv::RequestEquipQualityUP>([this, inWorld](srv::RequestEquipQualityUP& m) {
        Client& c = *m_current;
        if (!inWorld("quality up")) return;
        std::vector<BagChange> changes;
        // Starts at 0 so that the log and the answer have a defined value even if the call sets
        // none.
        int newItem = 0;
        const int result = m_upgrade.qualityUp(c.playerId, m.itemId, newItem, changes);
        log("game: client %d: \"%s\" raises %lld: %d, now item %d", c.serial, c.name.c_str(),
            static_cast<long long>(m.itemId), result, newItem);
        m_refused = result != 0;
        sendBagChanges(c, changes);
        if (result == 0) sendMoney(c);
        // The piece is still named by the stack id of the request; the new item number beside it
        // tells the client what that stack has become.
        send(c, srv::EquipQualityUPBack{result, m.itemId, newItem});
        if (result == 0) sendFightPoints(c);
    });

    m_game.on<srv::U2GS_UnBindedEquip>([this, inWorld](srv::U2GS_UnBindedEquip& m) {
        Client& c = *m_current;
        if (!inWorld("unbinding")) return;
        srv::GS2U_UnBindedEquipResult back{};
        // Each id is handled on its own: one that is unknown or already unbound is skipped without
        // spoiling the rest. An id given twice is listed once, because the second pass finds the
        // piece unbound.
        for (int64_t id : m.itemIds) {
            Stack* s = m_items.find(c.playerId, id);
            if (!s || !s->bound) continue;
            s->bound = false;
            // The flag was changed directly through the pointer, so the item book has to be told
            // of it afterwards.
            m_items.changed(c.playerId, *s);
            back.itemIds.push_back(id);
        }
        // Partial success counts as success: three ids with one bound piece among them give 0 and
        // a list of one. Only when nothing was unbound, as with an empty request, is the result
        // -1.
        back.result = back.itemIds.empty() ? -1 : 0;
        log("game: client %d: \"%s\" unbinds %zu of %zu pieces", c.serial, c.name.c_str(),
            back.itemIds.size(), m.itemIds.size());
        m_refused = back.result != 0;
        send(c, back);
    });

    m_game.on<srv::U2GS_QueryHeroProperty>([this, inWorld](srv::U2GS_QueryHeroProperty&) {
        Client& c = *m_current;
        if (!inWorld("property query")) return;
        // The same floor of 1 as in fightPointDetails.
        const int level = std::max(c.level, 1);
        // Equipment enters only kinds 6 and 7, by a quarter and an eighth, rounded down. At level
        // 10 with 100 points, kind 6 is 10 + 40 + 25 = 75 and kind 7 is 5 + 20 + 12 = 37.
        const int equip = equipmentPoints(m_items, m_upgrade, c.playerId);
        // strength, intelligence, dexterity, vitality, attack, defence, magic attack and
        // defence, life, recoveries, hit, toughness, speed, the element values, true damage
        const std::pair<int, int> values[] = {{2, 8 + 2 * level},
                                              {3, 6 + 2 * level},
                                              {4, 7 + 2 * level},
                                              {5, 9 + 2 * level},
                                              {6, 10 + 4 * level + equip / 4},
                                              {7, 5 + 2 * level + equip / 8},
                                              {8, 10 + 4 * level},
                                              {9, 5 + 2 * level},
                                              {10, c.lifeMax},
                                              {11, 2},
                                              {12, 3},
                                              {13, 90},
                                              {15, level},
                                              {19, 2},
                                              {22, 1},
                                              {23, 1},
                                              {25, 1},
                                              {26, 1},
                                              {28, 1},
                                              {29, 1},
                                              {31, 1},
                                              {32, 1},
                                              {34, 1},
                                              {35, 1},
                                              {37, level}};
        // Only the kinds in the table above are sent; the gaps in its numbering, such as 14, are
        // left out of the answer and not sent as 0.
        srv::GS2U_HeroPropertyResult r;
        for (const auto& [kind, value] : values)
            r.properties.push_back(srv::CharPropertyData{static_cast<int8_t>(kind), value});
        log("game: client %d: \"%s\" asks for its properties", c.serial, c.name.c_str());
        send(c, r);
    });

    m_game.on<srv::U2GS_RequestTalisManInfo>([this, inWorld](srv::U2GS_RequestTalisManInfo&) {
        Client& c = *m_current;
        if (!inWorld("talisman list")) return;
        // The book makes the talismans at first sight, so a character that never had any still
        // gets a filled list.
        srv::GS2U_TalisManInfo list;
        for (const Talisman& t : m_upgrade.talismans(c.playerId))
            list.talismans.push_back(
                srv::talismanInfo{static_cast<int16_t>(t.id), static_cast<int8_t>(t.state),
                                  static_cast<int16_t>(t.refineLevel), static_cast<int16_t>(t.refineRate)});
        send(c, list);
    });

    m_game.on<srv::U2GS_RequestTalisManPull>([this, inWorld](srv::U2GS_RequestTalisManPull& m) {
        Client& c = *m_current;
        if (!inWorld("talisman switch")) return;
        // Must be read before the switch, which overwrites it; it is the only trace of which
        // talisman has to be told to rest.
        const int before = m_upgrade.fighting(c.playerId);
        const bool ok = m_upgrade.pull(c.playerId, m.talismanId, m.state);
        log("game: client %d: \"%s\" sends talisman %d to %s: %s", c.serial, c.name.c_str(), m.talismanId,
            m.state == UpgradeBook::kFight ? "fight" : "rest", ok ? "done" : "refused");
        m_refused = !ok;
        // One talisman fights at a time: the one it replaces is told to rest first, so the
        // client's panel and follower follow both changes.
        const int after = ok ? m_upgrade.fighting(c.playerId) : before;
        // With 1051 fighting and 2051 sent to fight, the client first hears that 1051 rests. When
        // 1051 itself is sent to rest, the last condition holds this message back, as the answer
        // below already says so.
        if (ok && before && before != after && before != m.talismanId)
            send(c, srv::GS2U_ResponesPullOut{static_cast<int16_t>(before),
                                              static_cast<int8_t>(UpgradeBook::kRest), 0});
        // Sent on refusal too, echoing the requested id and state; the last field tells done (0)
        // from refused (1).
        send(c, srv::GS2U_ResponesPullOut{m.talismanId, m.state, static_cast<int8_t>(ok ? 0 : 1)});
        if (!ok) return;
        // Neighbours hear of real changes only. Sending the talisman that already fights to fight
        // again leaves both ids equal, and neither broadcast goes out.
        if (before && before != m_upgrade.fighting(c.playerId))
            broadcastTalisman(c, before, UpgradeBook::kRest);
        // After a plain rest no talisman fights, the id is 0 and only the rest broadcast above is
        // sent.
        if (const int now = m_upgrade.fighting(c.playerId); now && now != before)
            broadcastTalisman(c, now, UpgradeBook::kFight);
    });

    m_game.on<srv::U2GS_RequestTrainTalis>([this, inWorld](srv::U2GS_RequestTrainTalis& m) {
        Client& c = *m_current;
        if (!inWorld("talisman training")) return;
        // Training changes a talisman's id, so the fighting id is noted first to see afterwards
        // whether it was the one trained.
        const int before = m_upgrade.fighting(c.playerId);
        std::vector<BagChange> changes;
        const int result = m_upgrade.train(c.playerId, m.talismanId, changes);
        const int now = result == 1 ? m_upgrade.fighting(c.playerId) : before;
        // The new id: the client replaces its entry with whatever comes back.
        int id = m.talismanId;
        // The slot is the part of the id that training keeps, so the talisman is found again by
        // its thousands: 2051 and 2052 both give 2. After a failure the requested id goes back
        // unchanged.
        if (result == 1)
            for (const Talisman& t : m_upgrade.talismans(c.playerId))
                if (t.id / 1000 == m.talismanId / 1000) id = t.id;
        log("game: client %d: \"%s\" trains talisman %d: %d, now %d", c.serial, c.name.c_str(), m.talismanId,
            result, id);
        m_refused = result != 1;
        sendBagChanges(c, changes);
        send(c, srv::GS2U_ResponesTrainingReslult{static_cast<int16_t>(id), static_cast<int8_t>(result)});
        // Neighbours know the talisman by its id, so a trained fighting talisman is shown as the
        // old id resting and the new one fighting. Training a resting talisman leaves the fighting
        // id alone and broadcasts nothing.
        if (before && now != before) {
            broadcastTalisman(c, before, UpgradeBook::kRest);
            broadcastTalisman(c, now, UpgradeBook::kFight);
        }
    });

    m_game.on<srv::U2GS_RequestRefining>([this, inWorld](srv::U2GS_RequestRefining& m) {
        Client& c = *m_current;
        if (!inWorld("talisman refining")) return;
        std::vector<BagChange> changes;
        Talisman t;
        const int result = m_upgrade.refineTalisman(c.playerId, m.talismanId, t, changes);
        log("game: client %d: \"%s\" refines talisman %d: %d, bonus %d", c.serial, c.name.c_str(),
            m.talismanId, result, t.refineLevel);
        m_refused = result != 0;
        sendBagChanges(c, changes);
        // No fight points follow here or after training, since fightPointDetails takes nothing
        // from the talismans.
        send(c, srv::GS2U_RefiningResult{static_cast<int8_t>(result), static_cast<int16_t>(t.refineLevel),
                                         static_cast<int16_t>(t.refineRate)});
    });

    m_game.on<srv::U2GS_ClothesList>([this, inWorld](srv::U2GS_ClothesList&) {
        Client& c = *m_current;
        if (!inWorld("headwear list")) return;
        srv::GS2U_ClothesList list;
        // The character's camp serves as the class, which decides the first headwear the book
        // makes for a new character. The other headwear handlers must pass the same value.
        for (const OwnedHeadwear& h : m_upgrade.headwear(c.playerId, c.camp))
            list.clothes.push_back(clothesOf(h));
        send(c, list);
    });

    m_game.on<srv::U2GS_EquipClothes>([this, inWorld](srv::U2GS_EquipClothes& m) {
        Client& c = *m_current;
        if (!inWorld("headwear wear")) return;
        const int result = m_upgrade.wear(c.playerId, c.camp, m.clothesId);
        log("game: client %d: \"%s\" %s headwear %lld: %d", c.serial, c.name.c_str(),
            m.clothesId == -1 ? "takes off" : "wears", static_cast<long long>(m.clothesId), result);
        // Both 0 (worn) and 1 (taken off) are successes, so the test is for a negative result and
        // not for anything but 0.
        m_refused = result < 0;
        send(c, srv::GS2U_EquipClothesResult{static_cast<int8_t>(result), m.clothesId});
        if (result < 0) return;
        // Kind 0 shows the bare head.
        srv::BroadCast_Clothes b{c.playerId, 0, 0};
        // Wearing one headwear takes the others off, so at most one entry matches. After a
        // take-off none does, and the bare head set above is what the neighbours get.
        for (const OwnedHeadwear& h : m_upgrade.headwear(c.playerId, c.camp))
            if (h.worn)
                b = srv::BroadCast_Clothes{c.playerId, static_cast<int8_t>(h.headwear),
                                           static_cast<int16_t>(h.level)};
        for (Client* o : neighbours(c)) send(*o, b);
    });

    m_game.on<srv::U2GS_LevelClothes>([this, inWorld](srv::U2GS_LevelClothes& m) {
        Client& c = *m_current;
        if (!inWorld("headwear upgrade")) return;
        std::vector<BagChange> changes;
        const int result = m_upgrade.levelUp(c.playerId, c.camp, m.clothesId, changes);
        log("game: client %d: \"%s\" upgrades headwear %lld: %d", c.serial, c.name.c_str(),
            static_cast<long long>(m.clothesId), result);
        m_refused = result != 0;
        sendBagChanges(c, changes);
        send(c, srv::GS2U_LevelClothesResult{static_cast<int8_t>(result)});
        if (result != 0) return;
        // The id is made of player and headwear without the level, for example 7002 for player 7
        // and headwear 2, so the requested id still finds the entry after the rise. Its new level
        // is sent after the result.
        for (const OwnedHeadwear& h : m_upgrade.headwear(c.playerId, c.camp))
            if (h.id == m.clothesId) send(c, clothesOf(h));
    });

    m_game.on<srv::U2GS_AddPhyPowerByMoney>([this, inWorld](srv::U2GS_AddPhyPowerByMoney& m) {
        Client& c = *m_current;
        if (!inWorld("vigour purchase")) return;
        // Kind 1 is the companions' energy.
        if (m.kind == 1) return buyPetEnergy(c);
        // Whole days since 1970 in UTC, so the daily allowance renews at midnight UTC whatever the
        // local time: second 172799 is still day 1, second 172800 is day 2.
        const int64_t day = static_cast<int64_t>(std::time(nullptr)) / 86400;
        const bool ok = m_upgrade.buyVigour(c.playerId, day);
        log("game: client %d: \"%s\" buys vigour: %s, now %d", c.serial, c.name.c_str(),
            ok ? "done" : "no purchases left today", m_upgrade.vigour(c.playerId));
        m_refused = !ok;
        send(c, srv::GS2U_AddPhyPowerByMoneyResult{static_cast<int8_t>(ok ? 0 : -1), m.kind});
        // Carries the new total and not the amount gained: a first purchase from 100 sends 120.
        if (ok) send(c, srv::GS2U_PlayerVigourChange{m_upgrade.vigour(c.playerId), 0});
    });

    m_game.on<srv::U2GS_EquipDiamond>([this, inWorld](srv::U2GS_EquipDiamond& m) {
        Client& c = *m_current;
        if (!inWorld("gem inlay")) return;
        std::vector<BagChange> changes;
        const int result = m_upgrade.inlay(c.playerId, m.point, m.gemItemId, changes);
        log("game: client %d: \"%s\" inlays %lld at point %d: %d", c.serial, c.name.c_str(),
            static_cast<long long>(m.gemItemId), m.point, result);
        // For gems 1 means done, unlike the equipment requests, where 0 does; the take-off and the
        // cauldron below follow the same convention.
        m_refused = result != 1;
        sendBagChanges(c, changes);
        send(c, srv::GS2U_EquipDiamondAck{static_cast<int8_t>(result)});
        // The full list is sent again instead of the single point, and only after the
        // acknowledgement.
        if (result == 1) sendGems(c);
    });

    m_game.on<srv::U2GS_UnEquipDiamond>([this, inWorld](srv::U2GS_UnEquipDiamond& m) {
        Client& c = *m_current;
        if (!inWorld("gem take-off")) return;
        std::vector<BagChange> changes;
        // The gem returns to the bag, so the changes sent below carry the item the character gets
        // back.
        const int result = m_upgrade.takeOffGem(c.playerId, m.point, changes);
        log("game: client %d: \"%s\" takes the gem off point %d: %d", c.serial, c.name.c_str(), m.point,
            result);
        m_refused = result != 1;
        sendBagChanges(c, changes);
        send(c, srv::GS2U_UnEquipDiamondAck{static_cast<int8_t>(result)});
        if (result == 1) sendGems(c);
    });

    m_game.on<srv::U2GS_DrugDingLevelUp>([this, inWorld](srv::U2GS_DrugDingLevelUp&) {
        Client& c = *m_current;
        if (!inWorld("cauldron level-up")) return;
        std::vector<BagChange> changes;
        // Level and blessing are read from the book again afterwards, for the log here and by
        // sendCauldron on success, so both show the state after the attempt.
        const int result = m_upgrade.cauldronUp(c.playerId, changes);
        log("game: client %d: \"%s\" raises the cauldron: %d, level %d", c.serial, c.name.c_str(), result,
            m_upgrade.cauldron(c.playerId).first);
        m_refused = result != 1;
        sendBagChanges(c, changes);
        send(c, srv::GS2U_DrugDingOpResult{c.playerId, result});
        // The operation's result does not contain the new level or blessing, so they follow in a
        // message of their own.
        if (result == 1) sendCauldron(c);
    });

    m_game.on<srv::U2GS_GetDrugInfo>([this, inWorld](srv::U2GS_GetDrugInfo&) {
        if (!inWorld("medicine uses")) return;
        // No medicine is taken on this server yet.
        send(*m_current, srv::GS2U_DrugOverInfo{});
    });

    m_game.on<srv::U2GS_RequestCreation>([this, inWorld](srv::U2GS_RequestCreation&) {
        Client& c = *m_current;
        if (!inWorld("creation")) return;
        // Creation changes nothing in the upgrade book; the request is logged and answered with
        // fixed values.
        log("game: client %d: \"%s\" creates", c.serial, c.name.c_str());
        send(c, srv::GS2U_CreationResult{0});
        // A new cycle starts with an empty pool.
        send(c, srv::GS2U_TalismanExp{0});
    });
}

}  // namespace devserver
