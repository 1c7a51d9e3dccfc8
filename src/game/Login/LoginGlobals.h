#pragma once
// What the last complete login learnt, kept for the automatic re-login: 0 or empty until then.

#include <string>

inline long long g_lastUserID = 0;
inline std::string g_lastRandIdentity;
inline std::string g_lastServerID;
inline long long g_lastPlayerID = 0;
// The name of the last requested character creation; the next character list enters with it.
inline std::string g_strLastCreatePlayerName;
// Automatic fighting to restore after a reconnect; the reconnect clears it when it gives up.
inline bool g_lastIsAutoFight = false;
