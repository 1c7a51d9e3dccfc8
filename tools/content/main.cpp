// tolvane-content: builds the sample game's files from their readable sources, and the app
// package. See docs/content.md.
//   tolvane-content table|texts|datastrings|tasks|map|sprite|settings|sound --out ROOT [--stamp FILE]
//   SOURCE... tolvane-content update --out ASSETS --update-out DIR [--stamp FILE] SOURCE tolvane-content
//   package --assets DIR --http-port N [--login-port N] [--game-port N]
//                           [--host ADDRESS] [--storage DIR]... --out FILE
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "Commands.h"

namespace {

// Returns 2, as the commands do for wrong arguments, so callers can tell misuse from a failed
// build, which is 1.
int usage() {
    std::fprintf(stderr,
                 "usage: tolvane-content table|texts|datastrings|tasks|map|sprite|settings|sound --out ROOT "
                 "[--stamp FILE] "
                 "SOURCE...\n"
                 "       tolvane-content update --out ASSETS --update-out DIR [--stamp FILE] SOURCE\n"
                 "       tolvane-content package --assets DIR --http-port N [--login-port N] [--game-port N] "
                 "[--host ADDRESS] [--storage DIR]... --out FILE\n");
    return 2;
}

// Accepts 1 to 65535. An empty text parses as 0 and is refused by the range, "80x" by the rest
// left after the number, and a number too big for long is clamped by strtol and so also out of
// range. out is unchanged on failure.
bool port(const char* text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (*end || v <= 0 || v > 65535) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using Command = int (*)(const content::Args&);
    const std::map<std::string, Command> commands = {
        {"table", content::cmdTable},
        {"texts", content::cmdTexts},
        {"datastrings", content::cmdDataStrings},
        {"tasks", content::cmdTasks},
        {"map", content::cmdMap},
        {"sprite", content::cmdSprite},
        {"settings", content::cmdSettings},
        {"sound", content::cmdSound},
        {"update", content::cmdUpdate},
        {"package", content::cmdPackage},
    };
    if (argc < 2) return usage();
    auto cmd = commands.find(argv[1]);
    if (cmd == commands.end()) return usage();
    content::Args a;
    for (int i = 2; i < argc; ++i) {
        const char* arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read the value again as an option or source.
        auto text = [&](std::string& into) {
            if (!hasValue) return false;
            into = argv[++i];
            return true;
        };
        // The test for a value comes first, as argv[++i] would otherwise step past the last
        // argument.
        auto number = [&](int& into) { return hasValue && port(argv[++i], into); };
        bool ok = true;
        if (!std::strcmp(arg, "--out")) {
            ok = text(a.out);
        } else if (!std::strcmp(arg, "--stamp")) {
            ok = text(a.stamp);
        } else if (!std::strcmp(arg, "--update-out")) {
            ok = text(a.updateOut);
        } else if (!std::strcmp(arg, "--assets")) {
            ok = text(a.assets);
        } else if (!std::strcmp(arg, "--host")) {
            ok = text(a.host);
        } else if (!std::strcmp(arg, "--storage")) {
            // The option may be repeated, each use adding one folder. An empty entry added when
            // the value is missing does no harm, since the usage exit follows.
            std::string storage;
            ok = text(storage);
            a.storages.push_back(storage);
        } else if (!std::strcmp(arg, "--http-port")) {
            ok = number(a.httpPort);
        } else if (!std::strcmp(arg, "--login-port")) {
            ok = number(a.loginPort);
        } else if (!std::strcmp(arg, "--game-port")) {
            ok = number(a.gamePort);
        } else if (arg[0] == '-') {
            // An unknown option must not fall through to the sources, where a mistyped one would
            // be taken for a file name.
            ok = false;
        } else {
            a.sources.push_back(arg);
        }
        if (!ok) return usage();
    }
    // package reads a folder instead of source files, so it is exempt here and checks its own
    // arguments in cmdPackage.
    if (cmd->first != "package" && (a.out.empty() || a.sources.empty())) return usage();
    return cmd->second(a);
}
