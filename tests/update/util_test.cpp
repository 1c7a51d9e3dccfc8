#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "common/services/LogLines.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"
#include "update/updateGlobal.h"
#include "update/updateProcess.h"
#include "update/updateUtil.h"

namespace {

TEST(UpdateUtil, UrlParts) {
    const struct {
        const char* url;
        int kind;
        int rc;
        const char* part;
    } cases[] = {
        {"http://host.example/dir/pkg.bin", 1, 0, "pkg.bin"},
        {"http://host.example/dir/", 1, 0, "index.html"},
        {"http://host.example", 1, 0, "index.html"},
        {"nohost", 1, -1, ""},
        {"http://user:pw@host.example:8080/a/b", 2, 0, "host.example"},
        {"http://host.example/a", 2, 0, "host.example"},
        {"ftp://files.example", 2, 0, "files.example"},
        {"http://host.example:81/a/b?x", 3, 0, "/a/b?x"},
        {"http://host.example", 3, -1, ""},
        {"http://host.example:8080/a", 4, 0, "8080"},
        {"http://host.example/a", 4, 0, "80"},
        {"ftp://files.example/a", 4, 0, "21"},
        {"files.example/a", 4, -1, ""},
        {"http://host.example/a", 5, -1, ""},
        {"", 1, -1, ""},
    };
    for (const auto& c : cases) {
        char out[256] = {0};
        EXPECT_EQ(parse_url_1(c.url, out, c.kind), c.rc) << c.url << " " << c.kind;
        if (c.rc == 0) {
            EXPECT_STREQ(out, c.part) << c.url << " " << c.kind;
        }
    }
    EXPECT_EQ(parse_url_1(nullptr, nullptr, 1), -1);
}

TEST(UpdateUtil, FillMissionAndFindStart) {
    DownloadMission task;
    ASSERT_EQ(fill_mission(&task, "http://h.example:99/p/f.zip"), 1);
    EXPECT_EQ(task.port, 99);
    EXPECT_EQ(task.host, "h.example");
    EXPECT_EQ(task.path, "/p/f.zip");
    EXPECT_EQ(task.fileName, "f.zip");
    EXPECT_EQ(task.localName, "http://h.example:99/p/f.zip");
    DownloadMission bad;
    EXPECT_EQ(fill_mission(&bad, "nothing"), 0);

    const char head[] = "HTTP/1.1 200 OK\r\nA: b\r\n\r\nbody";
    EXPECT_EQ(find_start(head, sizeof head - 1), 25);
    EXPECT_EQ(find_start(head, 25), -1);  // nothing follows the empty line
    EXPECT_EQ(find_start("abc", 3), -1);
}

TEST(UpdateUtil, LogLinesAreStampedAndAppended) {
    testsupport::TempDir dir;
    setLogPath((dir.path() + "/").c_str());
    logUtil("RIGHT-1- step %d", 1);
    logUtil("--ERROR-1- %s", "two");
    std::string text = testsupport::readFile(dir.file("updateReslog.txt"));
    std::regex line(
        R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} RIGHT-1- step 1\n\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} --ERROR-1- two\n)");
    EXPECT_TRUE(std::regex_match(text, line)) << "[" << text << "]";

    std::string longText(5000, 'x');
    logUtil("%s", longText.c_str());
    text = testsupport::readFile(dir.file("updateReslog.txt"));
    size_t last = text.rfind('\n', text.size() - 2);
    EXPECT_EQ(text.size() - last - 1, 2048u);  // 2047 bytes and the line feed

    setLogPath((dir.path() + "/missing/").c_str());
    testing::internal::CaptureStderr();
    logUtil("to stderr");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("to stderr\n"), std::string::npos);
    setLogPath("");
}

TEST(UpdateUtil, FileSizesAndHostReachability) {
    testsupport::TempDir dir;
    EXPECT_EQ(CupdateProcess::getFileSize(dir.file("missing")), 0);
    testsupport::writeFile(dir.file("empty"), "");
    EXPECT_EQ(CupdateProcess::getFileSize(dir.file("empty")), 0);
    testsupport::writeFile(dir.file("five"), "12345");
    EXPECT_EQ(CupdateProcess::getFileSize(dir.file("five")), 5);
    EXPECT_GT(CupdateProcess::getPathFreeSpace(dir.path()), 0);
    EXPECT_EQ(CupdateProcess::getPathFreeSpace(dir.file("missing/x")), 0);

    EXPECT_FALSE(CupdateProcess::isGetHost(""));
    testsupport::HttpTestServer server;
    ASSERT_TRUE(server.start());
    EXPECT_TRUE(CupdateProcess::isGetHost(server.url("/x")));
    EXPECT_FALSE(CupdateProcess::isGetHost(
        "http://127.0.0.1:" + std::to_string(testsupport::unusedLocalPort()) + "/x"));
    EXPECT_FALSE(CupdateProcess::isGetHost("http://no-such-host.invalid/x"));
}

}  // namespace

namespace {

// Without a Java side every call takes its failure path.
TEST(UpdatePlatformValues, WithoutJavaTheCallsAnswerTheirDefaults) {
    updateGlobal* g = updateGlobal::getInstance();
    EXPECT_FALSE(g->isEnableWifi());
    EXPECT_EQ(getUsedSdcardSpace(), 0);
    EXPECT_EQ(g->getimei(), "");
    EXPECT_EQ(g->getExternalStorageAndroid(), "");
    g->callSetupAPK("/x.apk");
    g->openWiFiSettingActivity();
    g->set_sdCardPath_android("");
    EXPECT_FALSE(g->isScardExist_android());
}

// Each device-id or storage-path question that finds no Java method leaves its own error line.
TEST(UpdatePlatformValues, EachUnansweredDeviceQuestionLogsOneErrorLine) {
    updateGlobal* g = updateGlobal::getInstance();
    const std::vector<std::string> lines = logLinesOf([g] {
        EXPECT_EQ(g->getimei(), "");
        EXPECT_EQ(g->getimei(), "");
        EXPECT_EQ(g->getExternalStorageAndroid(), "");
    });
    size_t errors = 0;
    for (const std::string& l : lines)
        errors += l.rfind("[E]", 0) == 0 &&
                  l.find("CUpdateState::fisrtRun update/updateGlobal ") != std::string::npos &&
                  l.find(": error to get methodInfo") != std::string::npos;
    EXPECT_EQ(errors, 3u) << ::testing::PrintToString(lines);
}

}  // namespace
