#include "android/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace {
std::atomic<android_log::Sink> g_sink{nullptr};
std::mutex g_stderrMutex;

char priorityLetter(int prio) {
    static const char letters[] = "??VDIWEFS";
    return (prio >= 0 && prio <= ANDROID_LOG_SILENT) ? letters[prio] : '?';
}
}  // namespace

namespace android_log {
void setSink(Sink sink) {
    g_sink.store(sink);
}
}  // namespace android_log

extern "C" int __android_log_write(int prio, const char* tag, const char* text) {
    if (!tag) tag = "";
    if (!text) text = "";
    if (android_log::Sink sink = g_sink.load()) {
        sink(prio, tag, text);
        return 1;
    }
    std::string line;
    line += priorityLetter(prio);
    line += '/';
    line += tag;
    line += ": ";
    line += text;
    if (line.empty() || line.back() != '\n') line += '\n';
    std::lock_guard<std::mutex> lock(g_stderrMutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    return static_cast<int>(line.size());
}

extern "C" int __android_log_vprint(int prio, const char* tag, const char* fmt, va_list ap) {
    char buf[1024];
    std::vsnprintf(buf, sizeof buf, fmt ? fmt : "", ap);
    return __android_log_write(prio, tag, buf);
}

extern "C" int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int n = __android_log_vprint(prio, tag, fmt, ap);
    va_end(ap);
    return n;
}
