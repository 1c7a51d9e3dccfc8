#include "common/CrashDump.h"

#include <cstdio>

std::string makeDumpName(const std::string& deviceId, const std::tm& t, const std::string& versionCode,
                         int channel) {
    // The Java texts can be of any length: size the buffer from the result.
    const char* fmt = "%s_%d%02d%02d%02d%02d%02d_v%s_%d";
    int n = std::snprintf(nullptr, 0, fmt, deviceId.c_str(), t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                          t.tm_min, t.tm_sec, versionCode.c_str(), channel);
    if (n <= 0) return std::string();
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), fmt, deviceId.c_str(), t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec, versionCode.c_str(), channel);
    out.resize(static_cast<size_t>(n));
    return out;
}
