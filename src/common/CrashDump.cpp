#include "common/CrashDump.h"

#include <cstdio>

#include "common/base/StringUtil.h"

std::string makeDumpName(const std::string& deviceId, const std::tm& t, const std::string& versionCode,
                         int channel) {
    // The device id and the version come from the Java side: safe characters only and a
    // bounded length, so the dump stays in its folder and its name fits the file system.
    const std::string id = StringUtil::safeFileName(deviceId, kDumpIdBytes);
    const std::string version = StringUtil::safeFileName(versionCode, kDumpVersionBytes);
    const char* fmt = "%s_%d%02d%02d%02d%02d%02d_v%s_%d";
    int n = std::snprintf(nullptr, 0, fmt, id.c_str(), t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                          t.tm_min, t.tm_sec, version.c_str(), channel);
    if (n <= 0) return std::string();
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), fmt, id.c_str(), t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec, version.c_str(), channel);
    out.resize(static_cast<size_t>(n));
    return out;
}

#include <memory>

#include "android/log.h"
#include "common/ChannelTable.h"
#include "common/JavaCalls.h"
#include "common/base/Log.h"
#include "support/CrashHandler.h"

namespace {

std::unique_ptr<support::CrashHandler> s_handler;
std::string s_dumpDirectory;
std::string s_dumpName;

}  // namespace

// Runs inside the signal handler: touches no game state, lets the default handling go on.
bool dumpWrittenCallback(const support::CrashHandler::Descriptor& descriptor, void* context, bool succeeded) {
    return succeeded;
}

void initGoogleBreakPad() {
    int platformId = 0;
    if (!javacall::callStaticInt(JAVA_SITE, javacall::kAppClass, "getPlatformID", &platformId))
        platformId = 0;
    int channel = channelNumberForPlatform(platformId, 100000);

    std::string directory, deviceId, versionCode;
    if (!javacall::callStaticVoid(JAVA_SITE, javacall::kC2JavaClass, "createdumpFile")) return;
    if (!javacall::callStaticString(JAVA_SITE, javacall::kC2JavaClass, "getDumpPatch", &directory)) return;
    if (!javacall::callStaticString(JAVA_SITE, javacall::kC2JavaClass, "getIMEI", &deviceId)) return;
    if (!javacall::callStaticString(JAVA_SITE, javacall::kC2JavaClass, "getVersionCode", &versionCode))
        return;

    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string name = makeDumpName(deviceId, local, versionCode, channel);

    __android_log_print(ANDROID_LOG_DEBUG, Log::kDebugTag, "descriptor Dump path: %s\n", directory.c_str());
    __android_log_print(ANDROID_LOG_DEBUG, Log::kDebugTag, "dump:m_dumName: %s\n", name.c_str());

    // The new handler replaces the one of an earlier start-up call.
    s_handler.reset();
    s_handler = std::make_unique<support::CrashHandler>(directory, name, &dumpWrittenCallback, nullptr);
    if (s_handler->isInstalled()) {
        s_dumpDirectory = directory;
        s_dumpName = name;
    } else {
        s_handler.reset();
        s_dumpDirectory.clear();
        s_dumpName.clear();
    }
}

std::string installedDumpDirectory() {
    return s_dumpDirectory;
}
std::string installedDumpName() {
    return s_dumpName;
}
