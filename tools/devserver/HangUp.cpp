/*
 * Character settings and the on/off state sit in two separate maps, so settings can arrive before,
 * during or after a run. The two message handlers fill the maps, and hangUpLoot reads both: the
 * state decides whether anything happens, the settings decide which pieces go to the bag.
 * sendHangUp gives a client the record in force.
 */
#include "HangUp.h"

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

srv::GS2U_OnHookSet_Mess HangUpBook::defaults() {
    srv::GS2U_OnHookSet_Mess r;
    r.playerHp = 2;
    r.playerStrength = 1;
    r.petHp = 2;
    r.useSkills = 1;
    r.range = 1;
    r.autoPickUp = 1;
    // All five kind bits: 1 + 2 + 4 + 8 + 16.
    r.pickUpKinds = 31;
    r.autoBuyItem = 1;
    return r;
}

bool HangUpBook::valid(const srv::GS2U_OnHookSet_Mess& r) {
    // Both ends are inclusive. For pickUpKinds the limit admits every combination of the five
    // bits, and 0 picks up nothing.
    const auto choice = [](int v, int last) { return v >= 0 && v <= last; };
    return choice(r.playerHp, 2) && choice(r.playerStrength, 2) && choice(r.playerMedicine, 2) &&
           choice(r.petHp, 2) && choice(r.petMedicine, 2) && choice(r.useSkills, 1) &&
           choice(r.useCheats, 1) && choice(r.range, 2) && choice(r.backHome, 1) && choice(r.revive, 1) &&
           choice(r.autoPickUp, 1) && choice(r.pickUpKinds, 31) && choice(r.pickUpEquipLevel, 3) &&
           choice(r.pickUpEquipQuality, 3) && choice(r.autoBuyItem, 1);
}

const srv::GS2U_OnHookSet_Mess& HangUpBook::settings(int64_t playerId) {
    auto it = m_settings.find(playerId);
    // The first question about a character stores the defaults, so this lookup can add an entry.
    // Map entries do not move, so the reference stays good while others are added, and a later
    // store() shows through it.
    if (it == m_settings.end()) it = m_settings.emplace(playerId, defaults()).first;
    return it->second;
}

bool HangUpBook::store(int64_t playerId, const srv::GS2U_OnHookSet_Mess& r) {
    // A refused record leaves the earlier settings in force.
    if (!valid(r)) return false;
    m_settings[playerId] = r;
    return true;
}

bool HangUpBook::running(int64_t playerId) const {
    // find() instead of [] keeps this const and adds no entry; a character without one counts as
    // off.
    auto it = m_running.find(playerId);
    return it != m_running.end() && it->second;
}

void DevServer::hangUpLoot(Client& c) {
    if (!m_hangUp.running(c.playerId)) return;
    std::vector<QuestBook::BagChange> bag;
    for (const HangUpBook::Loot& l : HangUpBook::kLoot) {
        // With pickUpKinds 9 (8 + 1), items 1001 and 3001 are taken and 2001, of kind 16, is left.
        const bool taken = m_hangUp.picksUp(c.playerId, l);
        log("game: client %d: \"%s\" %s item %d (kind %d)", c.serial, c.name.c_str(),
            taken ? "picks up" : "leaves", l.item, l.kind);
        if (!taken) continue;
        const QuestBook::BagChanges got = m_quests.pickUp(c.playerId, l.item);
        bag.insert(bag.end(), got.begin(), got.end());
    }
    sendBagChanges(c, bag);
    // Saved only when a pick-up really changed the bag.
    if (!bag.empty()) m_quests.save(c.playerId);
}

void DevServer::setUpHangUp() {
    m_game.on<srv::GS2U_OnHookSet_Mess>([this](srv::GS2U_OnHookSet_Mess& m) {
        // m_current is read when the message arrives, not when the handler is registered, so it
        // has to point at the sender during dispatch.
        Client& c = *m_current;
        if (!c.playerId) {
            m_refused = true;
            return log("game: client %d: automatic-play settings outside the world ignored", c.serial);
        }
        if (!m_hangUp.store(c.playerId, m)) {
            m_refused = true;
            return log("game: client %d: automatic-play settings of \"%s\" out of range: dropped", c.serial,
                       c.name.c_str());
        }
        log("game: client %d: \"%s\" automatic-play settings: range %d, pick up %d (kinds %d, level %d, "
            "quality %d), skills %d, revive %d",
            c.serial, c.name.c_str(), m.range, m.autoPickUp, m.pickUpKinds, m.pickUpEquipLevel,
            m.pickUpEquipQuality, m.useSkills, m.revive);
    });
    m_game.on<srv::U2GS_SetOnHookState>([this](srv::U2GS_SetOnHookState& m) {
        Client& c = *m_current;
        if (!c.playerId) {
            m_refused = true;
            return log("game: client %d: automatic-play state outside the world ignored", c.serial);
        }
        m_hangUp.setRunning(c.playerId, m.autoPlayState != 0);
        log("game: client %d: \"%s\" automatic play %s", c.serial, c.name.c_str(),
            m.autoPlayState != 0 ? "on" : "off");
    });
}

void DevServer::sendHangUp(Client& c) {
    send(c, m_hangUp.settings(c.playerId));
}

}  // namespace devserver
