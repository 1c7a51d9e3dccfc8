#pragma once
// What the last complete login learnt, kept for the automatic re-login: 0 or empty until then.

#include <string>

inline long long g_lastUserID = 0;
inline std::string g_lastRandIdentity;
inline std::string g_lastServerID;
inline long long g_lastPlayerID = 0;
