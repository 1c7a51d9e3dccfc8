#pragma once
// The connection's two outside needs, each behind one function: the login address of the
// settings and the log.

#include <string>

namespace netenv {

// The login server's address and port as the settings hold them.
std::string loginIP();
int loginPort();

void info(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace netenv
