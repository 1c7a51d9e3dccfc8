// The monsters that strike back at their attacker and the revive request: a character whose
// life runs out is dead until it asks to revive, in place or in town, with its life restored.
#include <algorithm>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

void DevServer::setUpRevive() {
    m_game.on<srv::Reborn>([this](srv::Reborn& m) {
        Client& c = *m_current;
        if (!c.playerId) {
            m_refused = true;
            return log("game: client %d: revive outside the world ignored", c.serial);
        }
        if (c.life > 0) {
            m_refused = true;
            return log("game: client %d: \"%s\" is alive: revive ignored", c.serial, c.name.c_str());
        }
        revive(c, m.mode);
    });
}

void DevServer::strikeBack(Client& c, const std::vector<Combat::Hit>& hits) {
    std::vector<Client*> watchers = neighbours(c);
    watchers.push_back(&c);
    for (const Combat::Hit& h : hits) {
        if (h.strike <= 0 || c.life <= 0) continue;
        c.life = std::max(0, c.life - h.strike);
        // The blow is the monster's own attack, under a combat id of its own: under the
        // character's id the client takes the character for the attacker, and an idle hero
        // then turns from the monster to fight itself.
        const int combatId = m_monsterCombatId;
        m_monsterCombatId =
            m_monsterCombatId >= kMonsterCombatBase + 999999 ? kMonsterCombatBase : m_monsterCombatId + 1;
        srv::GS2U_UseSkillToObject use;
        use.attackerId = h.targetId;
        if (const WorldActor* monster = m_maps.actor(c.mapDataId, h.targetId)) {
            use.x = static_cast<int16_t>(monster->x);
            use.y = static_cast<int16_t>(monster->y);
        }
        use.skillId = kMonsterSkill;
        use.targetIds = {c.playerId};
        use.combatId = combatId;
        srv::GS2U_AttackDamage damage;
        damage.targetId = c.playerId;
        damage.combatId = combatId;
        damage.damage = h.strike;
        damage.lifeMax = c.lifeMax;
        damage.life = c.life;
        log("game: monster %lld strikes \"%s\" for %d, life %d", static_cast<long long>(h.targetId),
            c.name.c_str(), h.strike, c.life);
        for (Client* o : watchers) {
            send(*o, use);
            send(*o, damage);
        }
        if (c.life > 0) continue;
        log("game: \"%s\" dies", c.name.c_str());
        const srv::GS2U_CharactorDead dead{c.playerId, h.targetId, combatId};
        for (Client* o : watchers) send(*o, dead);
    }
}

void DevServer::revive(Client& c, int mode) {
    const bool town = mode == 0;
    c.life = c.lifeMax;
    log("game: client %d: \"%s\" revives %s", c.serial, c.name.c_str(), town ? "in town" : "in place");
    std::vector<Client*> watchers = neighbours(c);
    watchers.push_back(&c);
    const srv::GS2U_CharactorRevived back{c.playerId, c.life, c.lifeMax};
    for (Client* o : watchers) send(*o, back);
    if (!town) return;
    // The town is the world's start.
    srv::ActorDisapearList gone;
    gone.actorIds = {c.playerId};
    for (Client* o : neighbours(c)) send(*o, gone);
    c.mapDataId = m_world.mapDataId;
    c.x = m_world.startX;
    c.y = m_world.startY;
    c.path.clear();
    m_store.savePosition(c.playerId, c.mapDataId, c.x, c.y);
    arriveOnMap(c);
}

}  // namespace devserver
