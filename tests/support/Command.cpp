/*
 * Runs the command through popen and reads its output to the end before pclose waits for it, so a
 * full pipe cannot stall it.
 */
#include "support/Command.h"

#include <sys/wait.h>

#include <cstdio>

namespace testsupport {

CommandResult runCommand(const std::string& command) {
    CommandResult r;
    const std::string cmd = command + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace testsupport
