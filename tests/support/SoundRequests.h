#pragma once
// The sound effects a piece of code asks the audio engine for, by path. The files are not
// expected to exist: each request of a missing file leaves its "cannot play effect" line,
// which is what this reads (the once-per-run memory of those lines is reset first).

#include <functional>
#include <string>
#include <vector>

#include "engine/EngineHooks.h"

namespace testsupport {

inline std::vector<std::string> soundsAskedWhile(const std::function<void()>& body) {
    static const std::string kHead = "audio: cannot play effect ";
    std::vector<std::string> asked;
    const eng::EngineHooks saved = eng::hooks();
    eng::EngineHooks h = saved;
    h.errorSink = [&asked](const char* line) {
        const std::string l = line;
        const size_t at = l.find(kHead);
        if (at == std::string::npos) return;
        const size_t from = at + kHead.size();
        asked.push_back(l.substr(from, l.find(": ", from) - from));
    };
    eng::setHooks(h);
    eng::resetReportedErrors();
    body();
    eng::setHooks(saved);
    return asked;
}

}  // namespace testsupport
