/*
 * Drives the process-wide Log singleton against real files in a temporary folder and compares the
 * text it leaves there. The LogFile fixture pins the time zone and the wall clock and points the
 * storage path at its own folder, so the whole prefix of a line can be predicted; LogStorage adds
 * a clock that a test can move and puts the size limit back. The singleton outlives a test, so
 * TearDown closes the log and takes the injected clock out. Faults that would cripple the whole
 * process are set up in a child, which reports through its exit code. System log messages are
 * caught through a sink or a catcher.
 */
#include "common/base/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "android/log.h"
#include "common/base/PlatformIds.h"
#include "engine/Clock.h"
#include "support/StorageFaults.h"
#include "support/TempDir.h"
#include "update/updateGlobal.h"

namespace {

using testsupport::TempDir;

// Splits at line breaks and drops them: "a\nb\n" gives two entries and an empty text none. A last
// line without its break still counts as one, so checks on the break itself need the raw text.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) out.push_back(l);
    return out;
}

// 2015-03-07 21:05:09 UTC
double fixedTime() {
    // The fraction shows that stamps are cut to whole seconds: rounding would give second 10 where
    // the expected text has 09.
    return 1425762309.75;
}

// Tests on this fixture start with the log closed and an empty storage folder, and must call
// createLogFile themselves.
class LogFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Stamps are compared as text, so the machine's own zone must not show in them. tzset
        // makes the C library take up the new TZ.
        setenv("TZ", "UTC", 1);
        tzset();
        updateGlobal::getInstance()->set_sdCardPath_android(dir.path());
        eng::Clock::setWallSource(&fixedTime);
    }
    void TearDown() override {
        // Closing writes a banner line, so it comes while the pinned clock is in place and dir, a
        // member destroyed only after TearDown, is still on disk.
        Log::GetInstance()->closeLogFile();
        eng::Clock::setWallSource(nullptr);
    }
    // The folder name holds the suffix of the fallback platform id, 123. If that fallback or its
    // suffix changes, the tests here look in the wrong folder.
    std::string logPath() const { return dir.path() + "/zorawen_tencent/zorawen_log.txt"; }
    TempDir dir;
};

TEST_F(LogFile, OpensInChannelFolderWithBannerAndLineFormat) {
    // The value must differ from the fallback 123, or the check below that the stored id is left
    // alone could not fail.
    updateGlobal::getInstance()->m_platform_id = 42;
    Log* log = Log::GetInstance();
    log->info_out("before %d", 1);  // no file yet: dropped
    // No Java side here: the platform id falls back to 123, whose suffix is "_tencent", and the
    // stored platform id is left alone.
    ASSERT_EQ(log->createLogFile(), 1);
    EXPECT_EQ(updateGlobal::getInstance()->m_platform_suffix, "_tencent");
    EXPECT_EQ(updateGlobal::getInstance()->m_platform_id, 42);
    EXPECT_EQ(std::string(log->path()), logPath());

    log->info_out("hero %s level %d", "Ayla", 30);
    // error_out takes a format, so "%%" comes out as one "%". write_logfile takes finished text,
    // so its "%s" and "%d" must reach the file as they are.
    log->error_out("100%% sure");
    log->write_logfile("I", "raw %s %d stays");
    log->debug_out("never %d", 5);
    log->closeLogFile();
    log->info_out("after close");

    std::vector<std::string> got = lines(testsupport::readFile(logPath()));
    std::vector<std::string> want = {
        std::string("[I]\t[2015_03_07-21_05_09]\t") + Log::kStartBanner,
        "[I]\t[2015_03_07-21_05_09]\thero Ayla level 30",
        "[E]\t[2015_03_07-21_05_09]\t100% sure",
        "[I]\t[2015_03_07-21_05_09]\traw %s %d stays",
        std::string("[I]\t[2015_03_07-21_05_09]\t") + Log::kClosedBanner,
    };
    // Comparing the whole list also proves what is absent: the line before the open, the debug
    // line and the line after the close would each show up as an extra entry.
    EXPECT_EQ(got, want);
}

TEST_F(LogFile, LineUsesRealClockWhenNotInjected) {
    // A null source gives the real clock back, so the stamp can't be known beforehand and only its
    // shape is checked.
    eng::Clock::setWallSource(nullptr);
    ASSERT_EQ(Log::GetInstance()->createLogFile(), 1);
    Log::GetInstance()->flushLog();
    std::string text = testsupport::readFile(logPath());
    // regex_match has to cover the whole text, so this also proves that the file holds the banner
    // line and nothing else.
    EXPECT_TRUE(
        std::regex_match(text, std::regex(R"(\[I\]\t\[20\d\d_\d\d_\d\d-\d\d_\d\d_\d\d\]\t-+started-+\n)")))
        << text;
}

TEST_F(LogFile, SecondOpenStartsAnEmptyFile) {
    Log* log = Log::GetInstance();
    ASSERT_EQ(log->createLogFile(), 1);
    log->info_out("first run line");
    // Opened again without a close in between. The new file must begin with its own banner and
    // carry nothing over from "first run line".
    ASSERT_EQ(log->createLogFile(), 1);
    log->info_out("second");
    log->flushLog();
    std::vector<std::string> got = lines(testsupport::readFile(logPath()));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[0].find("started"), std::string::npos);
    EXPECT_EQ(got[1], "[I]\t[2015_03_07-21_05_09]\tsecond");
}

TEST_F(LogFile, LeftoverFileOfEarlierRunIsReplaced) {
    ASSERT_TRUE(testsupport::writeFile(logPath(), "old run\nold line\n"));
    ASSERT_EQ(Log::GetInstance()->createLogFile(), 1);
    Log::GetInstance()->flushLog();
    // The one line left is the start banner; had the open appended, there would be three.
    EXPECT_EQ(lines(testsupport::readFile(logPath())).size(), 1u);
}

TEST_F(LogFile, NoStorageMeansNoFileAndSilentWrites) {
    Log* log = Log::GetInstance();
    updateGlobal::getInstance()->set_sdCardPath_android("");
    EXPECT_EQ(log->createLogFile(), 0);
    EXPECT_STREQ(log->path(), "");
    log->info_out("dropped");
    // With no file open, flush and close have nothing to do and report success, so callers need
    // not ask isOpen first.
    EXPECT_EQ(log->flushLog(), 1);
    EXPECT_EQ(log->closeLogFile(), 1);

    // Storage whose own folder is missing is refused, not built: the log adds its channel folder
    // only below a storage path that exists.
    updateGlobal::getInstance()->set_sdCardPath_android(dir.path() + "/missing/storage");
    EXPECT_EQ(log->createLogFile(), 0);
    EXPECT_FALSE(log->isOpen());
}

TEST_F(LogFile, OverlongLineIsCutToOneLine) {
    Log* log = Log::GetInstance();
    ASSERT_EQ(log->createLogFile(), 1);
    std::string big(10000, 'x');
    log->info_out("%s", big.c_str());
    // The cut must hold on both ways in: the formatted one above and the one for finished text
    // here.
    log->write_logfile("E", big.c_str());
    log->info_out("next");
    log->flushLog();
    std::vector<std::string> got = lines(testsupport::readFile(logPath()));
    ASSERT_EQ(got.size(), 4u);
    EXPECT_LT(got[1].size(), 4096u);
    EXPECT_LT(got[2].size(), 4096u);
    EXPECT_EQ(got[3], "[I]\t[2015_03_07-21_05_09]\tnext");

    // A line of 4,095 bytes with its line break is whole; one byte more loses its last byte
    // of text, never its line break.
    const std::string prefix = "[I]\t[2015_03_07-21_05_09]\t";
    // The prefix is 26 bytes and the line break one, which leaves 4,068 bytes of text: 26 + 4,068
    // + 1 = 4,095. The text in past has 4,069 bytes, so exactly one "p" must go.
    const size_t whole = 4095 - prefix.size() - 1;
    const std::string edge(whole, 'e'), past(whole + 1, 'p');
    log->info_out("%s", edge.c_str());
    log->info_out("%s", past.c_str());
    log->info_out("after");
    log->flushLog();
    got = lines(testsupport::readFile(logPath()));
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[4], prefix + edge);
    EXPECT_EQ(got[5], prefix + past.substr(0, whole));
    EXPECT_EQ(got[6], prefix + "after");
}

TEST_F(LogFile, LinesFromManyThreadsNeverInterleave) {
    Log* log = Log::GetInstance();
    ASSERT_EQ(log->createLogFile(), 1);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it while the thread may not
        // have started yet.
        threads.emplace_back([log, t] {
            for (int i = 0; i < 500; ++i)
                log->info_out("thread %d line %d %s", t, i, "payload-payload-payload");
        });
    }
    // Joined before the flush, so that all 4 * 500 lines are written; with the banner that makes
    // 2,001.
    for (auto& th : threads) th.join();
    log->flushLog();
    std::vector<std::string> got = lines(testsupport::readFile(logPath()));
    ASSERT_EQ(got.size(), 2001u);
    std::regex shape(R"(\[I\]\t\[2015_03_07-21_05_09\]\tthread \d line \d+ payload-payload-payload)");
    // Threads may take turns in any order, so only the shape of a line is checked, from index 1 on
    // to pass over the banner. ASSERT stops at the first torn line instead of reporting hundreds.
    for (size_t i = 1; i < got.size(); ++i) ASSERT_TRUE(std::regex_match(got[i], shape)) << got[i];
}

TEST(LogChannel, SuffixTable) {
    struct Case {
        int id;
        const char* suffix;
    } cases[] = {
        {1, "_360"},
        {1001, "_360"},
        {7, ""},
        {21, ""},
        {100, ""},
        {123, "_tencent"},
        {2, "_vesk"},
        {PLATFORM_VESK_VAN, "_veskvan"},
        {PLATFORM_HARL_TW, "_TW"},
        {PLATFORM_HARL_TW2, "_TW"},
        {338, "_TW_brisk_fern"},
        {307, "_kor_kakao_gameshop"},
        {1009, "_yyb"},
        {0, ""},
        {-1, ""},
    };
    // EXPECT_STREQ tells a null pointer from "", so an id without a suffix must give an empty
    // string that can be appended as it is.
    for (const Case& c : cases) EXPECT_STREQ(Log::channelSuffix(c.id), c.suffix) << c.id;
}

struct SysLine {
    int prio;
    std::string tag, text;
};
// The sink is set as a plain function address and can't carry state, so what it catches goes into
// a global that the test clears first.
std::vector<SysLine> g_sys;
void captureSys(int prio, const char* tag, const char* text) {
    // A std::string must not be built from a null pointer, hence the replacement for a missing
    // tag.
    g_sys.push_back({prio, tag ? tag : "", text});
}

TEST(LogSystem, PrintAndroidErrorLogWritesFinishedTextWithTime) {
    g_sys.clear();
    eng::Clock::setWallSource(&fixedTime);
    android_log::setSink(&captureSys);
    // The text is finished, not a format: its "%s" must survive although an argument follows. That
    // argument is the tag, and whatever comes after the tag is ignored.
    Log::PrintAndroidErrorLog("File not found: a%sb.tex", "File not found");
    Log::PrintAndroidErrorLog("module %d ready");
    Log::PrintAndroidErrorLog("ignored args", "tag", 1, 2);
    // Sink and clock are taken out before the checks, since a failing ASSERT leaves the test at
    // once and would leave them set for later tests.
    android_log::setSink(nullptr);
    eng::Clock::setWallSource(nullptr);
    ASSERT_EQ(g_sys.size(), 3u);
    EXPECT_EQ(g_sys[0].prio, ANDROID_LOG_ERROR);
    EXPECT_EQ(g_sys[0].tag, "File not found");
    EXPECT_EQ(g_sys[0].text, "File not found: a%sb.tex ; time: 1425762309");
    EXPECT_EQ(g_sys[1].tag, Log::kDebugTag);
    EXPECT_EQ(g_sys[1].text, "module %d ready ; time: 1425762309");
    EXPECT_EQ(g_sys[2].tag, "tag");
}

}  // namespace

// Failing storage and floods of lines.
namespace storage {

using testsupport::runInChild;
using testsupport::SystemLogCatcher;

// Time stands still until a test adds to this, so a thousand calls can fall into one second
// however slow the machine is.
double g_now = 1425762309.0;
double movableTime() {
    return g_now;
}

class LogStorage : public LogFile {
protected:
    void SetUp() override {
        // The base goes first because it installs fixedTime, which the call below must replace.
        LogFile::SetUp();
        g_now = 1425762309.0;
        eng::Clock::setWallSource(&movableTime);
    }
    void TearDown() override {
        LogFile::TearDown();
        // The limit lives in the singleton, so a small one left behind would cut the logs of later
        // tests.
        Log::GetInstance()->setSizeLimit(Log::kDefaultSizeLimit);
    }
    std::string oldPath() const { return logPath() + Log::kOldSuffix; }
};

TEST_F(LogStorage, RepeatedErrorsOfAKindGiveOneLineAndACountPerSecond) {
    Log* log = Log::GetInstance();
    ASSERT_EQ(log->createLogFile(), 1);
    // Time does not move here, so of the 1,000 calls of each kind the first is written and 999 are
    // counted. The two kinds are counted apart.
    for (int i = 0; i < 1000; ++i) {
        log->error_limited("sequence mismatch", "seq %d", i);
        log->error_limited("malformed body", "body %d", i);
    }
    log->info_out("other lines are never held back");
    // The next call of a kind in a later second first writes the count held back, then its own
    // line.
    g_now += 1.0;
    log->error_limited("sequence mismatch", "seq %d", 1000);
    // "seq 1000" had no followers in its second, so no count line may come before "seq 1001". "seq
    // 1002" shares a second with 1001 and is held back, to be reported at the close.
    g_now += 5.0;
    log->error_limited("sequence mismatch", "seq %d", 1001);
    log->error_limited("sequence mismatch", "seq %d", 1002);
    log->closeLogFile();

    std::vector<std::string> got = lines(testsupport::readFile(logPath()));
    std::vector<std::string> texts;
    // The texts hold no tab, so whatever follows the last one is the text without kind and stamp.
    for (const std::string& l : got) texts.push_back(l.substr(l.rfind('\t') + 1));
    std::vector<std::string> want = {
        Log::kStartBanner,
        "seq 0",
        "body 0",
        "other lines are never held back",
        "sequence mismatch: 999 more like this in one second",
        "seq 1000",
        "seq 1001",
        // Left out ones are said before the file closes.
        "sequence mismatch: 1 more like this in one second",
        "malformed body: 999 more like this in one second",
        Log::kClosedBanner,
    };
    EXPECT_EQ(texts, want);
}

// A log closed and opened again within one second (a restart of the log) writes each kind's
// first line again rather than counting it against the closed file's second.
TEST_F(LogStorage, AReopenedLogWritesTheFirstLineOfEachKindAgain) {
    Log* log = Log::GetInstance();
    ASSERT_EQ(log->createLogFile(), 1);
    log->error_limited("sequence mismatch", "seq %d", 0);
    log->error_limited("sequence mismatch", "seq %d", 1);
    log->closeLogFile();
    // The clock has not moved since "seq 1" was held back. Its count went into the file just
    // closed, not into the one read below.
    ASSERT_EQ(log->createLogFile(), 1);
    log->error_limited("sequence mismatch", "seq %d", 2);
    log->closeLogFile();

    std::vector<std::string> texts;
    for (const std::string& l : lines(testsupport::readFile(logPath()))) {
        texts.push_back(l.substr(l.rfind('\t') + 1));
    }
    // The file is started anew at the open.
    const std::vector<std::string> want = {Log::kStartBanner, "seq 2", Log::kClosedBanner};
    EXPECT_EQ(texts, want);
}

TEST_F(LogStorage, AFullLogMovesToOneOldFileAndGoesOn) {
    Log* log = Log::GetInstance();
    ASSERT_TRUE(testsupport::writeFile(logPath(), "the run before\n"));
    log->setSizeLimit(4096);
    ASSERT_EQ(log->createLogFile(), 1);
    // The run before is kept until this run's own lines need the room.
    EXPECT_EQ(testsupport::readFile(oldPath()), "the run before\n");
    // A line near the end takes 47 bytes, so about 87 fit under the limit, and the flood of some
    // 93,000 bytes forces the move many times over.
    for (int i = 0; i < 2000; ++i) log->error_out("line %d of a flood", i);
    log->flushLog();

    std::string current = testsupport::readFile(logPath()), old = testsupport::readFile(oldPath());
    EXPECT_LE(current.size(), 4096u);
    // This lower bound fits this flood and this limit. With other numbers the last file may have
    // only just been started and hold far less.
    EXPECT_GT(current.size(), 3000u);
    EXPECT_LE(old.size(), 4096u);
    EXPECT_NE(current.find("line 1999 of a flood\n"), std::string::npos);
    // The two files hold the last lines in order, without a gap.
    std::vector<std::string> both = lines(old + current);
    const std::string last = both.back();
    // Takes the number after "line " in the oldest line kept; stoi stops at the space behind it.
    // The start banner has no such number, so it must have been moved out by now.
    int first = std::stoi(both.front().substr(both.front().find("line ") + 5));
    EXPECT_EQ(both.size(), static_cast<size_t>(2000 - first));
    EXPECT_EQ(last.substr(last.rfind('\t') + 1), "line 1999 of a flood");
    EXPECT_EQ(testsupport::readFile(logPath() + ".new"), "");
}

TEST_F(LogStorage, ALogThatCannotBeCreatedIsSaidOnceOnTheSystemLog) {
    // The channel folder's name is taken by a file.
    ASSERT_TRUE(testsupport::writeFile(dir.path() + "/zorawen_tencent", "not a folder"));
    SystemLogCatcher sys;
    Log* log = Log::GetInstance();
    EXPECT_EQ(log->createLogFile(), 0);
    for (int i = 0; i < 10; ++i) log->error_out("dropped %d", i);
    EXPECT_EQ(sys.count("cannot create the log file"), 1);
    // The message has to name the file, and the ten dropped lines must not add another that does.
    EXPECT_EQ(sys.count("zorawen_log.txt"), 1);
}

// A full disk, or read-only storage: the earlier log stays whole, and the failure is said once.
TEST_F(LogStorage, FullOrReadOnlyStorageKeepsTheEarlierLogAndSaysSoOnce) {
    const std::string earlier = "[I]\t[2015_03_06-10_00_00]\tyesterday's run\n";
    struct Case {
        const char* name;
        std::function<bool()> fault;
    } cases[] = {
        {"full disk", [] { return testsupport::limitFileSize(0); }},
        {"read-only folder",
         [this] {
             std::string folder = dir.path() + "/zorawen_tencent";
             // Root passes over permission bits, so the files are handed to another user and the
             // child then gives up root. dropRoot comes last because the chown calls need it.
             return chown(dir.path().c_str(), 65534, 65534) == 0 &&
                    chown(folder.c_str(), 65534, 65534) == 0 && chown(logPath().c_str(), 65534, 65534) == 0 &&
                    chmod(logPath().c_str(), 0400) == 0 && chmod(folder.c_str(), 0500) == 0 &&
                    testsupport::dropRoot();
         }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(testsupport::writeFile(logPath(), earlier));
        // The file size limit and the lost root rights would stay with the process, so they are
        // confined to a child. Its result names the step: 10 the fault could not be set up, 11 the
        // log opened after all, 12 wrong messages.
        int result = runInChild([&] {
            if (!c.fault()) return 10;
            SystemLogCatcher sys;
            Log* log = Log::GetInstance();
            if (log->createLogFile() != 0) return 11;
            log->error_out("nowhere to go");
            return sys.count("the log file") == 1 && sys.total() == 1 ? 0 : 12;
        });
        EXPECT_EQ(result, 0) << c.name;
        // The child's chmod stays on disk after it ends, so the folder is made writable again
        // before its files are read and the folder is cleaned up.
        chmod((dir.path() + "/zorawen_tencent").c_str(), 0755);
        EXPECT_EQ(testsupport::readFile(logPath()), earlier) << c.name;
        EXPECT_EQ(testsupport::readFile(logPath() + ".new"), "") << c.name;
    }
}

TEST_F(LogStorage, StorageThatFillsDuringTheRunIsSaidOnceAndKeepsWhatWasWritten) {
    int result = runInChild([&] {
        Log* log = Log::GetInstance();
        if (log->createLogFile() != 1) return 10;
        log->info_out("written before the disk filled");
        // The limit equals the present size, so not one more byte fits. There is no flush before
        // it: info_out must have reached the file on return, or the limit would shut out its line
        // too.
        if (!testsupport::limitFileSize(testsupport::readFile(logPath()).size())) return 11;
        SystemLogCatcher sys;
        for (int i = 0; i < 100; ++i) log->error_out("line %d finds no room", i);
        return sys.count("cannot write the log file") == 1 && sys.total() == 1 ? 0 : 12;
    });
    EXPECT_EQ(result, 0);
    std::vector<std::string> got = lines(testsupport::readFile(logPath()));
    // The start banner and the one line before the limit. The child never closes the log, so no
    // closing banner is due.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[1].find("written before the disk filled"), std::string::npos);
}

}  // namespace storage
