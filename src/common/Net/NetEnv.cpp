#include "common/Net/NetEnv.h"

#include <cstdarg>
#include <cstdio>

#include "common/base/Log.h"

namespace netenv {

// Until the settings object is wired in, the login address is the settings' defaults.
static std::string s_loginIP = "127.0.0.1";
static int s_loginPort = 44801;

std::string loginIP() { return s_loginIP; }
int loginPort() { return s_loginPort; }

void setLoginAddress(const std::string& ip, int port) {
    s_loginIP = ip;
    s_loginPort = port;
}

void info(const char* fmt, ...) {
    char text[1024];
    va_list ap;
    va_start(ap, fmt);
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
