#include "engine/EngineHooks.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

#include "android/log.h"

namespace eng {
namespace {

PreDrawHook g_preDrawHook = nullptr;
// Set on the main thread, read by any thread that reports.
std::atomic<ErrorSink> g_errorSink{nullptr};

std::mutex& reportedMutex() {
    static std::mutex m;
    return m;
}
std::set<std::string>& reported() {
    static std::set<std::string> keys;
    return keys;
}

void emit(const char* fmt, va_list ap, bool systemLog) {
    char line[1024];
    std::vsnprintf(line, sizeof line, fmt, ap);
    ErrorSink sink = g_errorSink.load();
    if (sink) sink(line);
    if (systemLog)
        __android_log_write(ANDROID_LOG_ERROR, "resources", line);
    else if (!sink)
        std::fprintf(stderr, "%s\n", line);
}

}  // namespace

void setPreDrawHook(PreDrawHook hook) { g_preDrawHook = hook; }
PreDrawHook getPreDrawHook() { return g_preDrawHook; }
void runPreDrawHook() {
    if (g_preDrawHook) g_preDrawHook();
}

void setErrorSink(ErrorSink sink) { g_errorSink.store(sink); }

void logError(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    emit(fmt, ap, false);
    va_end(ap);
}

void logErrorOnce(const std::string& key, const char* fmt, ...) {
    {
        std::lock_guard<std::mutex> lock(reportedMutex());
        if (!reported().insert(key).second) return;
    }
    va_list ap;
    va_start(ap, fmt);
    emit(fmt, ap, true);
    va_end(ap);
}

void resetReportedErrors() {
    std::lock_guard<std::mutex> lock(reportedMutex());
    reported().clear();
}

}  // namespace eng
