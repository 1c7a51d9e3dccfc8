#pragma once
// What the last complete login learnt, kept for the automatic re-login: 0 or empty until then;
// and the hook through which the login screen opens the SDK's login.

#include <functional>
#include <string>

inline long long g_lastUserID = 0;
inline std::string g_lastRandIdentity;
inline std::string g_lastServerID;
inline long long g_lastPlayerID = 0;
// The name of the last requested character creation; the next character list enters with it.
inline std::string g_strLastCreatePlayerName;
// Automatic fighting to restore after a reconnect; the reconnect clears it when it gives up.
inline bool g_lastIsAutoFight = false;

// The SDK's login page, installed by the wiring, so that tests without the app's Java side can
// answer as the SDK would. Empty: the login screen opens nothing.
struct LoginHooks {
    // Opens the maker SDK's login; on success the bridge sends the channel's login message.
    std::function<void()> openLoginUI;  // owner: src/MoneyManager
};
namespace login {
void setHooks(const LoginHooks& hooks);
const LoginHooks& hooks();
}  // namespace login
