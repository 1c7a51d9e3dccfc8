#pragma once
// The look records the benchmarks feed the client: a crowded town's look-info player list.

#include <cstdint>
#include <string>

#include "protocol/Protocol.h"

namespace benchrecords {

// `count` players from (x0, y0) on, each (dx, dy) further, with buffs, guilds, titles, wings
// and headwear, mounted and unmounted.
inline pk::LookInfoPlayerList lookInfoPlayers(int count, int x0 = 0, int y0 = 0, int dx = 7, int dy = 3) {
    pk::LookInfoPlayerList list;
    list.players.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        pk::LookInfoPlayer& p = list.players[static_cast<size_t>(i)];
        p.playerId = 1000000 + i, p.name = "player" + std::to_string(i);
        p.lifePercent = 100, p.x = static_cast<int16_t>(x0 + i * dx), p.y = static_cast<int16_t>(y0 + i * dy);
        p.speed = 220, p.level = static_cast<int16_t>(30 + i % 50), p.weaponId = 101, p.coatId = 201;
        p.lookFlags = (i & 1) | ((i % 4) << 2);
        p.buffs.resize(static_cast<size_t>(i % 4));
        for (size_t b = 0; b < p.buffs.size(); ++b) p.buffs[b].buffDataId = 100 + static_cast<int>(b);
        p.guildId = i % 9, p.guildName = i % 9 ? "guild" + std::to_string(i % 9) : "";
        p.masterTitles = {1101, 1203};
        p.wingType = 3, p.wingLevel = 12, p.headwearId = 2, p.headwearLevel = 5;
    }
    return list;
}

}  // namespace benchrecords
