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

// A step waits for what it needs (a log line, a widget at rest or gone, an actor in view), never
// for a count of frames that a loaded machine draws in another time: a frame wait is left only
// where the frames themselves are the point (a series of pictures, one taken during a walk, a
// finger held down), and it says so.
TEST(DevWorldScripts, EveryFrameWaitSaysWhyItIsTimed) {
    const fs::path source = TOLVANE_SOURCE_DIR;
    static const std::regex frames(R"(^\s*wait\s+\d+\b)");
    static const std::regex timed(R"(#\s*timed:\s*\S)");
    size_t scripts = 0;
    for (const auto& e : fs::directory_iterator(source / "content/scripts")) {
        if (e.path().extension() != ".input") continue;
        ++scripts;
        std::ifstream in(e.path());
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            if (std::regex_search(line, frames)) {
                EXPECT_TRUE(std::regex_search(line, timed))
                    << e.path().filename().string() << ":" << n << ": \"" << line
                    << "\" waits for frames without a \"# timed:\" reason";
            }
        }
    }
    EXPECT_GT(scripts, 0u);
}

// A floating tip rises by the frames' time and fades after a second of the wall clock: a picture
// taken once a wait has seen its "shown" line shows it higher or fainter the slower the frames
// are, so a tip's picture is the frame that brings it up (screenshot-when), never a screenshot
// right after the wait for the line.
TEST(DevWorldScripts, APictureOfAFloatingTipIsTheFrameThatBringsItUp) {
    const fs::path source = TOLVANE_SOURCE_DIR;
    static const std::regex step(R"(^\s*([a-z-]+)\b(.*)$)");
    static const std::regex tipWait(R"(^\s*"shown: <C=)");
    for (const auto& e : fs::directory_iterator(source / "content/scripts")) {
        if (e.path().extension() != ".input") continue;
        std::ifstream in(e.path());
        std::string line, previous;
        int n = 0, previousLine = 0;
        while (std::getline(in, line)) {
            ++n;
            std::smatch m;
            if (!std::regex_search(line, m, step)) continue;
            if (m[1] == "screenshot") {
                EXPECT_FALSE(std::regex_search(previous, tipWait))
                    << e.path().filename().string() << ":" << n
                    << ": a picture right after the wait for a tip (" << e.path().filename().string() << ":"
                    << previousLine << ")";
            }
            previous = m[1] == "wait-log" ? std::string(m[2]) : std::string();
            previousLine = n;
        }
    }
}

}  // namespace
