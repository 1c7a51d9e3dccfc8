#include "common/base/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "android/log.h"
#include "common/base/PlatformIds.h"
#include "engine/Clock.h"
#include "support/TempDir.h"
#include "update/updateGlobal.h"

namespace {

using testsupport::TempDir;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) out.push_back(l);
    return out;
}

// 2015-03-07 21:05:09 UTC
double fixedTime() { return 1425762309.75; }

class LogFile : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        updateGlobal::getInstance()->set_sdCardPath_android(dir.path());
        eng::Clock::setWallSource(&fixedTime);
    }
    void TearDown() override {
        Log::GetInstance()->closeLogFile();
        eng::Clock::setWallSource(nullptr);
    }
    std::string logPath() const { return dir.path() + "/zorawen_tencent/zorawen_log.txt"; }
    TempDir dir;
};

TEST_F(LogFile, OpensInChannelFolderWithBannerAndLineFormat) {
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
    EXPECT_EQ(got, want);
}

TEST_F(LogFile, LineUsesRealClockWhenNotInjected) {
    eng::Clock::setWallSource(nullptr);
    ASSERT_EQ(Log::GetInstance()->createLogFile(), 1);
    Log::GetInstance()->flushLog();
    std::string text = testsupport::readFile(logPath());
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\[I\]\t\[20\d\d_\d\d_\d\d-\d\d_\d\d_\d\d\]\t-+started-+\n)")))
        << text;
}

TEST_F(LogFile, SecondOpenStartsAnEmptyFile) {
    Log* log = Log::GetInstance();
    ASSERT_EQ(log->createLogFile(), 1);
    log->info_out("first run line");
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
    EXPECT_EQ(lines(testsupport::readFile(logPath())).size(), 1u);
}

TEST_F(LogFile, NoStorageMeansNoFileAndSilentWrites) {
    Log* log = Log::GetInstance();
    updateGlobal::getInstance()->set_sdCardPath_android("");
    EXPECT_EQ(log->createLogFile(), 0);
    EXPECT_STREQ(log->path(), "");
    log->info_out("dropped");
    EXPECT_EQ(log->flushLog(), 1);
    EXPECT_EQ(log->closeLogFile(), 1);

    updateGlobal::getInstance()->set_sdCardPath_android(dir.path() + "/missing/storage");
    EXPECT_EQ(log->createLogFile(), 0);
    EXPECT_FALSE(log->isOpen());
}

TEST_F(LogFile, OverlongLineIsCutToOneLine) {
    Log* log = Log::GetInstance();
    ASSERT_EQ(log->createLogFile(), 1);
    std::string big(10000, 'x');
    log->info_out("%s", big.c_str());
    log->write_logfile("E", big.c_str());
    log->info_out("next");
    log->flushLog();
    std::vector<std::string> got = lines(testsupport::readFile(logPath()));
    ASSERT_EQ(got.size(), 4u);
    EXPECT_LT(got[1].size(), 4096u);
    EXPECT_LT(got[2].size(), 4096u);
    EXPECT_EQ(got[3], "[I]\t[2015_03_07-21_05_09]\tnext");
}

TEST_F(LogFile, LinesFromManyThreadsNeverInterleave) {
    Log* log = Log::GetInstance();
    ASSERT_EQ(log->createLogFile(), 1);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([log, t] {
            for (int i = 0; i < 500; ++i) log->info_out("thread %d line %d %s", t, i, "payload-payload-payload");
        });
    }
    for (auto& th : threads) th.join();
    log->flushLog();
    std::vector<std::string> got = lines(testsupport::readFile(logPath()));
    ASSERT_EQ(got.size(), 2001u);
    std::regex shape(R"(\[I\]\t\[2015_03_07-21_05_09\]\tthread \d line \d+ payload-payload-payload)");
    for (size_t i = 1; i < got.size(); ++i) ASSERT_TRUE(std::regex_match(got[i], shape)) << got[i];
}

TEST(LogChannel, SuffixTable) {
    struct Case {
        int id;
        const char* suffix;
    } cases[] = {
        {1, "_360"},     {1001, "_360"},      {7, ""},
        {21, ""},        {100, ""},           {123, "_tencent"},
        {2, "_vesk"},    {PLATFORM_VESK_VAN, "_veskvan"}, {PLATFORM_HARL_TW, "_TW"},
        {PLATFORM_HARL_TW2, "_TW"}, {338, "_TW_brisk_fern"}, {307, "_kor_kakao_gameshop"},
        {1009, "_yyb"},  {0, ""},             {-1, ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(Log::channelSuffix(c.id), c.suffix) << c.id;
}

struct SysLine {
    int prio;
    std::string tag, text;
};
std::vector<SysLine> g_sys;
void captureSys(int prio, const char* tag, const char* text) { g_sys.push_back({prio, tag ? tag : "", text}); }

TEST(LogSystem, PrintAndroidErrorLogWritesFinishedTextWithTime) {
    eng::Clock::setWallSource(&fixedTime);
    android_log::setSink(&captureSys);
    Log::PrintAndroidErrorLog("File not found: a%sb.tex", "File not found");
    Log::PrintAndroidErrorLog("module %d ready");
    Log::PrintAndroidErrorLog("ignored args", "tag", 1, 2);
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
