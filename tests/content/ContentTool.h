/*
 * Runs the content tool as a child process and uses it to build the whole sample content into a
 * folder. Arguments are quoted for the shell, output and exit status come back together, and
 * buildSample collects the output of the steps that failed. A caller needs to look only at whether
 * the returned text is empty.
 */
#pragma once
// Runs build/tools/content/tolvane-content and builds the sample content into a folder.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace contenttest {

struct Run {
    // Stays -1 when the tool could not be started or didn't exit by itself, so it can't be
    // mistaken for success.
    int status = -1;
    std::string output;  // stdout and stderr
};

inline std::string quote(const std::string& s) {
    std::string q = "'";
    // Inside single quotes the shell has no escape, so a quote closes the text, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline Run tool(const std::vector<std::string>& args) {
    std::string cmd = quote(TOLVANE_TEST_BINARY_DIR "/tools/content/tolvane-content");
    for (const auto& a : args) cmd += " " + quote(a);
    // Joins stderr to the same pipe, so error messages appear in output in the order they were
    // written.
    cmd += " 2>&1";
    Run r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    // The pipe is read to its end first; a child with much output would otherwise block on a full
    // pipe. pclose also waits for the child and yields its status.
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

inline std::string source(const std::string& rel) {
    return TOLVANE_SOURCE_DIR "/content/" + rel;
}

// The sample content's sources, built the way the content build does, into <dir>/assets and
// <dir>/update. Returns the tool's complaints (empty when every step succeeded).
inline std::string buildSample(const std::string& dir) {
    const std::string assets = dir + "/assets";
    std::string complaints;
    auto step = [&](std::vector<std::string> args) {
        Run r = tool(args);
        // A failed step doesn't stop the later ones, so one run reports several problems. The
        // added newline keeps the result non-empty even when the tool failed without a word.
        if (r.status != 0) complaints += r.output + "\n";
    };
    // Every source of a folder, as the content build globs them.
    auto all = [](const std::string& folder, const std::string& prefix) {
        std::vector<std::string> found;
        // Throws if the folder doesn't exist, so a wrong path ends the build instead of passing an
        // empty list.
        for (const auto& e : std::filesystem::directory_iterator(source(folder))) {
            const std::string name = e.path().filename().string();
            // rfind with position 0 tests whether the name starts with the prefix; an empty prefix
            // accepts every .json file.
            if (e.path().extension() == ".json" && name.rfind(prefix, 0) == 0)
                found.push_back(e.path().string());
        }
        // Directory order is unspecified; sorting gives the tool the same argument order on each
        // machine.
        std::sort(found.begin(), found.end());
        return found;
    };
    // Takes args by value, so the sources are added to a copy that is then returned.
    auto with = [&](std::vector<std::string> args, const std::vector<std::string>& sources) {
        args.insert(args.end(), sources.begin(), sources.end());
        return args;
    };
    step(with({"table", "--out", assets}, all("data/tables", "")));
    step({"texts", "--out", assets, source("data/texts/ui_texts.json")});
    step({"datastrings", "--out", assets, source("data/texts/data_strings.json")});
    step({"tasks", "--out", assets, source("data/quests/task.json")});
    step({"settings", "--out", assets, source("data/settings/ClientSetup.json")});
    step(with({"map", "--out", assets}, all("maps", "map")));
    step(with({"sprite", "--out", assets}, all("sprites", "")));
    step(with({"sound", "--out", assets}, all("sounds", "")));
    // Comes last because it is given the assets folder that the steps above have filled.
    step({"update", "--out", assets, "--update-out", dir + "/update", source("update/update.json")});
    return complaints;
}

}  // namespace contenttest
