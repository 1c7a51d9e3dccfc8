#pragma once
// What the last complete login learnt, kept for the automatic re-login: 0 or empty until then;
// and the hooks through which the login flow reaches the platform bridge and the world.

#include <functional>
#include <string>
#include <vector>

namespace pk {
struct GameServerInfo;
}

inline long long g_lastUserID = 0;
inline std::string g_lastRandIdentity;
inline std::string g_lastServerID;
inline long long g_lastPlayerID = 0;
// The name of the last requested character creation; the next character list enters with it.
inline std::string g_strLastCreatePlayerName;
// Automatic fighting to restore after a reconnect; the reconnect clears it when it gives up.
inline bool g_lastIsAutoFight = false;

// Calls into the platform bridge and the cross-server panel that the wiring installs, so that
// tests stand in for the device's SDK. Each may be empty: the login flow then skips that step.
struct LoginHooks {
    // Opens the maker SDK's login; on success the bridge sends the channel's login message.
    std::function<void()> openLoginUI;  // owner: src/MoneyManager
    // Tells the SDK that the player logged out (platforms 12, 110, 400).
    std::function<void()> gameToPlatformLogout;  // owner: src/PlatformInterface
    // The analytics account (user id as decimal text).
    std::function<void(const std::string&)> setAnalyticsAccount;  // owner: src/PlatformInterface
    // The area and role of a character entering straight after its creation.
    std::function<void(const std::string& serverId, const std::string& serverName)>
        setAreaInfo;  // owner: src/PlatformInterface
    std::function<void(const std::string& name, const std::string& id)>
        setRoleInfo;  // owner: src/PlatformInterface
    // DealMessage(PLATFORM_DEAL_LEVEL, level) and DealMessage(PLATFORM_DEAL_ROLE_CREATED, name).
    std::function<void(const std::string& level)> dealLevel;       // owner: src/PlatformInterface
    std::function<void(const std::string& name)> dealRoleCreated;  // owner: src/PlatformInterface
    // The game-server list as the login server sent it (names of players from other servers).
    std::function<void(const std::vector<pk::GameServerInfo>&)>
        gameServerList;  // owner: src/gameui/CrossServerSystem
};
namespace login {
void setHooks(const LoginHooks& hooks);
const LoginHooks& hooks();
}  // namespace login
