#pragma once
// One reward of the seven-day gifts and of the open-server activities.

#include <cstdint>

struct SevenDaysItem {
    int32_t item = 0;
    int32_t count = 0;
    int32_t bind = 0;  // non-zero: a bound item
};
