#pragma once
// Platform (channel) ids that the Java side reports for the editions that have no fixed
// number of their own elsewhere. The host app must report the same values.

constexpr int PLATFORM_HARL_TW = 336;
constexpr int PLATFORM_HARL_TW2 = 337;
// The Harl edition of the brisk-fern publisher (channel number 782).
constexpr int PLATFORM_HARL_TW_BRISK_FERN = 338;
constexpr int PLATFORM_VESK_VAN = 200;
// The id used when the Java side cannot be asked.
constexpr int PLATFORM_DEFAULT_ID = 123;
