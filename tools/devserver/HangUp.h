#pragma once
// The development game server's automatic-play settings: the record of message 216 kept per
// character while the server runs. A character the client never sent settings for gets the
// client's defaults. The server only stores the record and the running state; it picks
// nothing up itself.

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

private:
    std::map<int64_t, pk::srv::GS2U_OnHookSet_Mess> m_settings;
    std::map<int64_t, bool> m_running;
};

}  // namespace devserver
