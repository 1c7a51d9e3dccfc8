#pragma once
// What the use decision asks of the modules above it. An empty entry answers as the
// sample world expects: no cross-server map, no guild.
#include <functional>

struct ItemUseHooks {
    std::function<bool()> inCrossServer;  // owner: src/gameui/CrossServerSystem
    // Whether the hero belongs to a guild (guild items need one).
    std::function<bool()> inGuild;  // owner: src/gameui/Guild/GuildUI
};

namespace itemusehooks {
void setHooks(const ItemUseHooks& hooks);
const ItemUseHooks& hooks();
}  // namespace itemusehooks
