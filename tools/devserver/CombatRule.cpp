// The game server's answers to skill requests and the monsters' return (the rules are in
// Combat.cpp).

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

void DevServer::useSkill(Client& c, int skillId, const std::vector<int64_t>& asked, int combatId,
                         int direction) {
    if (!c.playerId) {
        m_refused = true;
        return log("game: client %d: skill use outside the world ignored", c.serial);
    }
    if (c.life <= 0) {
        m_refused = true;
        return log("game: client %d: \"%s\" is dead: skill ignored", c.serial, c.name.c_str());
    }
    std::vector<int64_t> refused;
    // The reach counts from where the hero stands now: the client reports no natural end of a
    // walk, so a blow at its end comes with the walk's start as the last position reported.
    const auto now = Combat::Clock::now();
    const auto [x, y] = walkedTo(c.x, c.y, c.path, now - c.walkStart, m_options.walkPixelsPerSecond);
    const auto hits = m_combat.attack(m_maps, c.mapDataId, x, y, asked, now, &refused);
    for (int64_t id : refused)
        log("game: client %d: \"%s\" cannot hit %lld", c.serial, c.name.c_str(), static_cast<long long>(id));
    if (hits.empty()) {
        m_refused = true;
        return log("game: client %d: \"%s\" uses skill %d on nothing", c.serial, c.name.c_str(), skillId);
    }
    log("game: client %d: \"%s\" uses skill %d on %zu target(s)", c.serial, c.name.c_str(), skillId,
        hits.size());
    srv::GS2U_UseSkillToObject use;
    use.attackerId = c.playerId;
    use.direction = static_cast<int16_t>(direction);
    use.x = static_cast<int16_t>(c.x);
    use.y = static_cast<int16_t>(c.y);
    use.skillId = skillId;
    use.combatId = combatId;
    for (const Combat::Hit& h : hits) use.targetIds.push_back(h.targetId);
    std::vector<Client*> watchers = neighbours(c);
    watchers.push_back(&c);
    for (Client* o : watchers) send(*o, use);
    for (const Combat::Hit& h : hits) {
        srv::GS2U_AttackDamage damage;
        damage.targetId = h.targetId;
        damage.combatId = combatId;
        damage.damage = h.damage;
        damage.lifeMax = Combat::kMonsterLife;
        damage.life = h.life;
        log("game: monster %lld takes %d, life %d", static_cast<long long>(h.targetId), h.damage, h.life);
        for (Client* o : watchers) send(*o, damage);
        eventsHit(c, h);
        dungeonHit(c, h);
        if (!h.dead) continue;
        log("game: monster %lld dies", static_cast<long long>(h.targetId));
        const srv::GS2U_CharactorDead dead{h.targetId, c.playerId, combatId};
        for (Client* o : watchers) send(*o, dead);
        questKill(c, h.targetId);
        hangUpLoot(c);
    }
    strikeBack(c, hits);
}

void DevServer::respawnMonsters() {
    for (const Combat::Respawn& r : m_combat.due(m_maps, Combat::Clock::now())) {
        // A felled dungeon monster stays down for whoever is inside: the run (and its progress
        // and clearance) needs every monster felled once, and automatic play would otherwise
        // go on hunting the ones that stood up. The next arrival finds it standing.
        if (inInstance(r.mapId)) continue;
        log("game: monster %lld stands up on map %d", static_cast<long long>(r.monster->id), r.mapId);
        srv::ActorDisapearList gone;
        gone.actorIds = {r.monster->id};
        srv::LookInfoMonsterList back;
        srv::LookInfoMonster mo;
        mo.monsterId = r.monster->id;
        mo.x = mo.targetX = static_cast<int16_t>(r.monster->x);
        mo.y = mo.targetY = static_cast<int16_t>(r.monster->y);
        mo.speed = 80;
        mo.monsterDataId = static_cast<int16_t>(r.monster->dataId);
        mo.lifePercent = 100;
        back.monsters.push_back(mo);
        for (auto& [fd, o] : m_clients) {
            if (o->kind != Kind::game || !o->playerId || o->closing || o->mapDataId != r.mapId) continue;
            send(*o, gone);
            send(*o, back);
        }
    }
}

}  // namespace devserver
