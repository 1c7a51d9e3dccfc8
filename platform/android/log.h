#pragma once
// The system log of the device. Here lines go to standard error as "<P>/<tag>: <text>".

#include <cstdarg>

enum android_LogPriority {
    ANDROID_LOG_UNKNOWN = 0,
    ANDROID_LOG_DEFAULT,
    ANDROID_LOG_VERBOSE,
    ANDROID_LOG_DEBUG,
    ANDROID_LOG_INFO,
    ANDROID_LOG_WARN,
    ANDROID_LOG_ERROR,
    ANDROID_LOG_FATAL,
    ANDROID_LOG_SILENT,
};

extern "C" {
int __android_log_write(int prio, const char* tag, const char* text);
int __android_log_print(int prio, const char* tag, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));
int __android_log_vprint(int prio, const char* tag, const char* fmt, va_list ap);
}

namespace android_log {
// Where lines go; standard error unless a test redirects it (nullptr restores stderr).
using Sink = void (*)(int prio, const char* tag, const char* text);
void setSink(Sink sink);
}  // namespace android_log
