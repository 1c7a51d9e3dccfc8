#pragma once
// The development servers' log: one "devserver: ..." line per event on stderr. Lines name ids,
// sizes and accounts, never tokens, passwords or keys.

#include <cstdarg>
#include <cstdio>

namespace devserver {

__attribute__((format(printf, 1, 2))) inline void log(const char* fmt, ...) {
    char line[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    std::fprintf(stderr, "devserver: %s\n", line);
}

}  // namespace devserver
