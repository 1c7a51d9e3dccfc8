/*
 * Tests a count against 0 to most, both ends included: with most 50, 50 passes and 51 or -1 is
 * logged.
 */
#include "common/ServerCount.h"

#include "common/base/Log.h"

bool serverCountFits(const char* what, long long count, long long most) {
    if (count >= 0 && count <= most) return true;
    Log::GetInstance()->error_out("%s: %lld refused (at most %lld)", what ? what : "count", count, most);
    return false;
}
