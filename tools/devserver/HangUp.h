#pragma once
// The development game server's automatic-play settings: the record of message 216 kept per
// character while the server runs. A character the client never sent settings for gets the
// client's defaults. While automatic play runs, a monster it kills leaves loot that is picked up
// by the settings' kinds.

#include <cstdint>
#include <map>

#include "protocol_server/friend.h"

namespace devserver {

class HangUpBook {
public:
    // Health 2, stamina 1, companion health 2, skills on, range 1, pick up every kind, auto-buy.
    static pk::srv::GS2U_OnHookSet_Mess defaults();
    // False for a record with a choice out of range (it is not kept).
    static bool valid(const pk::srv::GS2U_OnHookSet_Mess& r);

    const pk::srv::GS2U_OnHookSet_Mess& settings(int64_t playerId);
    bool store(int64_t playerId, const pk::srv::GS2U_OnHookSet_Mess& r);
    void setRunning(int64_t playerId, bool on) { m_running[playerId] = on; }
    bool running(int64_t playerId) const;

    // What a monster killed in automatic play leaves: an item and the pick-up kind bit it needs
    // (potions 1, skill books 2, items 4, other loot 8, equipment 16).
    struct Loot {
        int item;
        int kind;
    };
    static constexpr Loot kLoot[] = {{1001, 1}, {3001, 8}, {2001, 16}};
    // Whether the character's settings pick this loot up.
    bool picksUp(int64_t playerId, const Loot& loot) {
        const pk::srv::GS2U_OnHookSet_Mess& s = settings(playerId);
        return s.autoPickUp && (s.pickUpKinds & loot.kind);
    }

private:
    std::map<int64_t, pk::srv::GS2U_OnHookSet_Mess> m_settings;
    std::map<int64_t, bool> m_running;
};

}  // namespace devserver
