#pragma once
// Platform ids of the editions whose numbers are not fixed by a table elsewhere. The Java
// side of each edition reports the same numbers from getPlatformID.

constexpr int PLATFORM_HARL_TW = 336;
constexpr int PLATFORM_HARL_TW2 = 337;
constexpr int PLATFORM_VESK_VAN = 339;
