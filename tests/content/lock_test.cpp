// The content build writes holding the build tree's content lock alone, so that a run packing
// the content (holding it shared) never takes half of a step's files, also when the build was
// started by hand; a build that holds the lock already (run.sh) is not kept waiting by its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ContentTool.h"
#include "support/TempDir.h"

namespace content_lock_test {

using contenttest::quote;

const std::string kWrapper = TOLVANE_SOURCE_DIR "/tools/content/content-lock.sh";

// Runs a shell command line; its output, stdout and stderr.
std::string shell(const std::string& cmd) {
    std::string out;
    FILE* p = ::popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
    return out;
}

// What a reader of the lock finds while the command runs: "held" when a shared lock is refused.
std::string probe(const std::string& lock) {
    return "sh -c " + quote("flock -n -s " + quote(lock) + " true && echo free || echo held");
}

TEST(ContentLock, EveryContentWriterOfTheBuildRunsUnderTheLock) {
    std::ifstream in(TOLVANE_TEST_BINARY_DIR "/build.ninja");
    ASSERT_TRUE(in) << "no build.ninja in the build tree";
    std::string line;
    int writers = 0;
    while (std::getline(in, line)) {
        if (line.rfind("  COMMAND = ", 0) != 0) continue;
        // What runs after the folder the command starts in.
        const size_t run = line.find(" && ");
        if (run != std::string::npos) line.erase(0, run + 4);
        // The content's writers name the assets or the update folder; the check only reads them.
        const bool writes = line.find("/content/app/assets") != std::string::npos ||
                            line.find("/content/update") != std::string::npos;
        if (!writes || line.find("check_content.py") != std::string::npos) continue;
        ++writers;
        EXPECT_NE(line.find("content-lock.sh"), std::string::npos) << line;
        EXPECT_NE(line.find(".content.lock"), std::string::npos) << line;
    }
    // Tables, texts, maps, sprites, sounds, the update, layouts and drawn pictures.
    EXPECT_GT(writers, 20);
}

TEST(ContentLock, AStepHoldsTheLockAloneWhileItWrites) {
    testsupport::TempDir dir;
    const std::string lock = dir.file(".content.lock");
    EXPECT_EQ(shell(probe(lock)), "free\n");
    EXPECT_EQ(
        shell("env -u TOLVANE_CONTENT_LOCK_HELD " + quote(kWrapper) + " " + quote(lock) + " " + probe(lock)),
        "held\n");
    // Another tree's lock named as held changes nothing here.
    EXPECT_EQ(shell("TOLVANE_CONTENT_LOCK_HELD=" + quote(dir.file("other.lock")) + " " + quote(kWrapper) +
                    " " + quote(lock) + " " + probe(lock)),
              "held\n");
}

TEST(ContentLock, ABuildThatHoldsTheLockRunsItsStepsAtOnce) {
    testsupport::TempDir dir;
    const std::string lock = dir.file(".content.lock");
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // As run.sh's build: the lock is held and named (here through another path to the same file).
    const std::string named = dir.path() + "/./.content.lock";
    EXPECT_EQ(shell("TOLVANE_CONTENT_LOCK_HELD=" + quote(named) + " timeout 60 " + quote(kWrapper) + " " +
                    quote(lock) + " echo ran"),
              "ran\n");
    ::close(fd);
}

}  // namespace content_lock_test
