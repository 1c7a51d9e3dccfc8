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

// The channel id text of the first six platforms, which both the platform GUID and the
// channel id report; null for any other id.
inline const char* platformChannelId(int platformId) {
    switch (platformId) {
        case 1:
            return "206005";
        case 2:
            return "206001";
        case 3:
            // The trailing blank is what the server has always been sent.
            return "206004 ";
        case 4:
            return "206007";
        case 5:
            return "206008";
        case 6:
            return "206009";
        default:
            return nullptr;
    }
}
