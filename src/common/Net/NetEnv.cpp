/*
 * Forwards each call to the settings, the clock or the log, formatting log text in a local buffer
 * first.
 */
#include "common/Net/NetEnv.h"

#include <cstdarg>
#include <cstdio>

#include "common/ClientSetup.h"
#include "common/base/Log.h"
#include "engine/Clock.h"

namespace netenv {

std::string loginIP() {
    return g_ClientSetup.getLoginIP();
}
int loginPort() {
    return g_ClientSetup.getLoginPort();
}

double now() {
    return eng::Clock::now();
}

void info(const char* fmt, ...) {
    char text[1024];
    va_list ap;
    va_start(ap, fmt);
    // Longer text is cut to 1023 characters plus the terminator; the "%s" below keeps percent
    // signs in it from being formatted again.
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    Log::GetInstance()->info_out("%s", text);
}

void error(const char* fmt, ...) {
    char text[1024];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    Log::GetInstance()->error_out("%s", text);
}

}  // namespace netenv
