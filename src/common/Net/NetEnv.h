#pragma once
// The connection's outside needs, each behind one function: the login address of the settings,
// the engine's clock and the log.

#include <string>

namespace netenv {

// The login server's address and port as the settings hold them.
std::string loginIP();
int loginPort();
// The engine time in seconds (tests step it).
double now();

void info(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace netenv
