#pragma once
// Reading the run's log back in a test.
#include <string>

#include "common/base/Log.h"
#include "support/TempDir.h"

namespace testsupport {

// Error lines of the run's log that hold `needle`.
inline int errorLinesWith(const std::string& needle) {
    Log::GetInstance()->flushLog();
    const std::string text = readFile(Log::GetInstance()->path());
    int lines = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (line.rfind("[E]", 0) == 0 && line.find(needle) != std::string::npos) ++lines;
        start = end + 1;
    }
    return lines;
}

}  // namespace testsupport
