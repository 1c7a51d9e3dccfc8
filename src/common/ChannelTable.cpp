#include "common/ChannelTable.h"

#include "common/base/PlatformIds.h"

namespace {

struct ChannelRow {
    int platformId;
    int channel;
};

constexpr ChannelRow kChannels[] = {
    {1, 109},
    {2, 108},
    {3, 107},
    {6, 110},
    {8, 105},
    {11, 111},
    {12, 112},
    {13, 113},
    {101, 119},
    {102, 121},
    {103, 114},
    {104, 120},
    {105, 122},
    {106, 123},
    {107, 127},
    {108, 128},
    {109, 129},
    {110, 131},
    {111, 132},
    {112, 133},
    {123, 666},
    {300, 125},
    {301, 134},
    {302, 135},
    {303, 781},
    {304, 785},
    {305, 786},
    {306, 787},
    {307, 783},
    {338, 782},
    {400, 774},
    {401, 779},
    {500, 789},
    {501, 790},
    {1000, 300},
    {1001, 301},
    {1002, 302},
    {1003, 303},
    {1004, 304},
    {1005, 305},
    {1006, 306},
    {1007, 307},
    {1008, 308},
    {1009, 309},
    {PLATFORM_HARL_TW, 777},
    {PLATFORM_HARL_TW2, 776},
    {PLATFORM_VESK_VAN, 108},
};

}  // namespace

int channelNumberForPlatform(int platformId, int missing) {
    for (const ChannelRow& row : kChannels) {
        if (row.platformId == platformId) return row.channel;
    }
    return missing;
}
