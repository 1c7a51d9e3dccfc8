// The development world's scripts stay covered: every script of content/scripts/ is played by a
// run of content/scripts/runs.txt (which scripts/devworld-all.sh plays) and named by a test of
// this folder, and every script a run names exists; and their pictures wait for events.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(DevWorldScripts, EveryScriptIsPlayedByARunAndATest) {
    const fs::path source = TOLVANE_SOURCE_DIR;
    std::set<std::string> scripts;
    for (const auto& e : fs::directory_iterator(source / "content/scripts"))
        if (e.path().extension() == ".input") scripts.insert(e.path().stem().string());
    ASSERT_FALSE(scripts.empty());

    std::set<std::string> inRuns;
    std::ifstream runs(source / "content/scripts/runs.txt");
    ASSERT_TRUE(runs) << "content/scripts/runs.txt";
    std::string line;
    while (std::getline(runs, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name, account, word;
        if (!(words >> name >> account)) continue;
        while (words >> word)
            if (word.back() != ':') {
                EXPECT_TRUE(scripts.count(word)) << "run " << name << " names no script " << word;
                inRuns.insert(word);
            }
    }
    std::string tests;
    for (const auto& e : fs::directory_iterator(source / "tests/devworld"))
        if (e.path().extension() == ".cpp" && e.path().filename() != "scripts_test.cpp")
            tests += testsupport::readFile(e.path().string());
    for (const std::string& s : scripts) {
        EXPECT_TRUE(inRuns.count(s)) << s << ".input is played by no run of runs.txt";
        // Named as "<s>.input" or as the end of a path, ".../<s>.input".
        const std::regex named("[\"/]" + s + "\\.input[\" ]");
        EXPECT_TRUE(std::regex_search(tests, named)) << s << ".input is played by no test";
    }
}

// A picture taken after something happens waits for that thing (a log line, a widget at rest, an
// actor in view), never for a count of frames that a loaded machine draws in another time: a frame
// wait right before a picture says why its frames are what the picture shows.
TEST(DevWorldScripts, AFrameWaitBeforeAPictureSaysWhyItIsTimed) {
    const fs::path source = TOLVANE_SOURCE_DIR;
    static const std::regex frames(R"(^\s*wait\s+\d+\b)");
    static const std::regex timed(R"(#\s*timed:\s*\S)");
    size_t scripts = 0;
    for (const auto& e : fs::directory_iterator(source / "content/scripts")) {
        if (e.path().extension() != ".input") continue;
        ++scripts;
        std::ifstream in(e.path());
        std::string line, wait;
        int n = 0, waitLine = 0;
        while (std::getline(in, line)) {
            ++n;
            const size_t first = line.find_first_not_of(" \t");
            if (first == std::string::npos || line[first] == '#') continue;
            if (line.compare(first, 10, "screenshot") == 0 && !wait.empty()) {
                EXPECT_TRUE(std::regex_search(wait, timed))
                    << e.path().filename().string() << ":" << waitLine << ": \"" << wait
                    << "\" before a picture waits for frames without a \"# timed:\" reason";
            }
            if (std::regex_search(line, frames)) {
                wait = line;
                waitLine = n;
            } else {
                wait.clear();
            }
        }
    }
    EXPECT_GT(scripts, 0u);
}

}  // namespace
