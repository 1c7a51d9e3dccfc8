// The development game server's inspection of another character (1002 -> 1005): its base
// values and VIP level, attributes from its level, the pieces it wears with their refined
// values, its strengthened slots, titles and headwear. The character may be off line; an
// unknown one gets 1006 -1.

#include <algorithm>
#include <array>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// strength, intelligence, dexterity, vitality, attack, defence, magic attack and defence, life,
// move speed: the same values the character's own panel starts from
std::array<std::pair<int, int>, 10> levelValues(int level) {
    return {{{2, 10 * level},
             {3, 10 * level},
             {4, 10 * level},
             {5, 10 * level},
             {6, 10 + 4 * level},
             {7, 5 + 2 * level},
             {8, 10 + 4 * level},
             {9, 5 + 2 * level},
             {10, 100 + 20 * level},
             {19, 200}}};
}

// Worn by the character (6), its mount (7) or its companion (8).
bool worn(const Stack& s) {
    return s.location >= 6 && s.location <= 8;
}

}  // namespace

int DevServer::fightPointsOf(int64_t playerId, int level) {
    // The kinds the details fill; the client sums them the same way for the player head.
    const srv::GS2U_PlayerDetailedPonit p = fightPointDetails(playerId, level);
    return p.points0 + p.points1 + p.points2 + p.points12 + p.points6;
}

void DevServer::setUpInspect() {
    m_game.on<srv::RequestLookPlayer>([this](srv::RequestLookPlayer& m) {
        Client& c = *m_current;
        if (!c.playerId) {
            m_refused = true;
            return log("game: client %d: inspection outside the world ignored", c.serial);
        }
        const auto ch = m.playerId > 0 ? m_store.character(m.playerId) : std::nullopt;
        if (!ch) {
            m_refused = true;
            log("game: client %d: \"%s\" inspects %lld: unknown", c.serial, c.name.c_str(),
                static_cast<long long>(m.playerId));
            return send(c, srv::RequestLookPlayerFailed_Result{-1});
        }
        const Client* on = playerById(ch->id);
        const int level = std::max(on ? on->level : ch->level, 1);
        srv::RequestLookPlayer_Result r;
        r.baseInfo.name = ch->name;
        r.baseInfo.sex = static_cast<int8_t>(ch->sex);
        // The window's level line reads this field.
        r.baseInfo.panelValue = static_cast<int8_t>(std::min(level, 127));
        r.baseInfo.camp = ch->camp;
        if (const GuildRecord* g = m_guilds.guildOf(ch->id)) r.baseInfo.guildName = g->name;
        r.baseInfo.vipLevel = m_shop.of(ch->id).vipLevel;
        for (const auto& [kind, value] : levelValues(level))
            r.properties.push_back(srv::CharPropertyData{static_cast<int8_t>(kind), value});
        for (const Stack& s : m_items.of(ch->id).stacks) {
            if (!worn(s)) continue;
            srv::ItemInfo i;
            i.id = s.id;
            i.owner_id = ch->id;
            i.location = static_cast<int8_t>(s.location);
            i.cell = static_cast<int16_t>(s.cell);
            i.amount = s.amount;
            i.item_data_id = s.item;
            i.binded = s.bound ? 1 : 0;
            const std::array<int, 6> v = m_upgrade.refined(s.id);
            i.damage_add = v[0];
            i.def_add = v[1];
            i.mdamage_add = v[2];
            i.mdef_add = v[3];
            i.critical_value = v[4];
            i.physic_res = v[5];
            (s.location == 6 ? r.equips : s.location == 7 ? r.mountEquips : r.petEquips).push_back(i);
        }
        for (const auto& [slot, e] : m_upgrade.enhance(ch->id))
            r.enhances.push_back(srv::PlayerEquipEnhanceInfo{slot, e.level, e.stars, e.luck});
        r.baseInfo.battlePoint = fightPointsOf(ch->id, level);
        r.titles = m_world.masterTitles;
        for (const OwnedHeadwear& h : m_upgrade.headwear(ch->id, ch->camp)) {
            srv::Clothes cl{};
            cl.clothesId = h.id;
            cl.headwearId = static_cast<int8_t>(h.headwear);
            cl.level = static_cast<int16_t>(h.level);
            cl.worn = h.worn ? 1 : 0;
            r.clothes.push_back(cl);
            if (h.worn) {
                r.baseInfo.headwearId = cl.headwearId;
                r.baseInfo.headwearLevel = cl.level;
            }
        }
        log("game: client %d: \"%s\" inspects \"%s\": %zu worn piece(s)", c.serial, c.name.c_str(),
            ch->name.c_str(), r.equips.size() + r.mountEquips.size() + r.petEquips.size());
        send(c, r);
    });
}

}  // namespace devserver
