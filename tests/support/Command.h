#pragma once
// Runs a shell command to its end, for tests that drive whole programs (the desktop host, the
// development world's script).

#include <string>

namespace testsupport {

struct CommandResult {
    int status = -1;     // the exit code; -1 when it could not start or ended by a signal
    std::string output;  // standard output and standard error together
};

CommandResult runCommand(const std::string& command);

}  // namespace testsupport
