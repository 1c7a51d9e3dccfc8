/*
 * Keeps one process-wide set of callbacks and routes formatted error lines to the sink, the system
 * log or standard error. Both logging calls end in emit; the once-only form first claims its key
 * in a shared set. Hooks and keys have separate mutexes, and neither is held while a line is
 * delivered.
 */
#include "engine/EngineHooks.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

#include "android/log.h"

namespace eng {
namespace {

// The pre-draw entry runs on the main thread only, so it is read without the lock; the sink is
// read by any thread that reports, under it.
EngineHooks g_hooks;
std::mutex& hooksMutex() {
    static std::mutex m;
    return m;
}

std::mutex& reportedMutex() {
    static std::mutex m;
    return m;
}
std::set<std::string>& reported() {
    static std::set<std::string> keys;
    return keys;
}

void emit(const char* fmt, va_list ap, bool systemLog) {
    // Longer lines are cut to 1023 characters.
    char line[1024];
    std::vsnprintf(line, sizeof line, fmt, ap);
    std::function<void(const char*)> sink;
    {
        std::lock_guard<std::mutex> lock(hooksMutex());
        // Copied so that the sink runs unlocked: one that itself logs or calls setHooks would
        // otherwise deadlock here.
        sink = g_hooks.errorSink;
    }
    if (sink) sink(line);
    if (systemLog)
        __android_log_write(ANDROID_LOG_ERROR, "resources", line);
    else if (!sink)
        std::fprintf(stderr, "%s\n", line);
}

}  // namespace

void setHooks(const EngineHooks& hooks) {
    std::lock_guard<std::mutex> lock(hooksMutex());
    g_hooks = hooks;
}

EngineHooks hooks() {
    std::lock_guard<std::mutex> lock(hooksMutex());
    return g_hooks;
}

void runPreDrawHook() {
    if (g_hooks.preDraw) g_hooks.preDraw();
}

void logError(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    emit(fmt, ap, false);
    va_end(ap);
}

void logErrorOnce(const std::string& key, const char* fmt, ...) {
    {
        std::lock_guard<std::mutex> lock(reportedMutex());
        // The insert tells whether the key was new, so of several threads racing with one key a
        // single one logs.
        if (!reported().insert(key).second) return;
    }
    va_list ap;
    va_start(ap, fmt);
    emit(fmt, ap, true);
    va_end(ap);
}

bool errorReported(const std::string& key) {
    std::lock_guard<std::mutex> lock(reportedMutex());
    return reported().count(key) != 0;
}

namespace {
std::atomic<unsigned> g_reportedResets{0};
}

void resetReportedErrors() {
    std::lock_guard<std::mutex> lock(reportedMutex());
    reported().clear();
    // Moves after the clear, so a caller that sees the new count no longer meets the old keys.
    g_reportedResets.fetch_add(1);
}

unsigned reportedErrorsResets() {
    return g_reportedResets.load();
}

}  // namespace eng
