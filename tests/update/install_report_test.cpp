#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/services/LogLines.h"
#include "support/HttpTestServer.h"
#include "update/InstallReport.h"
#include "update/MD5_2.h"

namespace {

TEST(InstallReport, SignatureAndUrl) {
    const std::string sign = installReportSign("356938035643809", "1001", "salt;x", 1700000000L);
    EXPECT_EQ(sign, MD5_2(std::string("3569380356438091001salt;x17000000002")).toString());
    // No IMEI: the signed text starts with the platform id; values go in unencoded.
    EXPECT_EQ(installReportUrl("http://r.example", "s", "", "a b", 5),
              "http://r.example/phonegame/tj/?sign=" + MD5_2(std::string("a bs52")).toString() +
                  "&sn=&fid=a b&type=2&t=5&v=v1");
    EXPECT_EQ(installReportSign("m", "p", "s", 9), installReportSign("m", "p", "s", 9));
}

TEST(InstallReport, SentOnlyForANewInstallWithAPlatformAndSettings) {
    testsupport::HttpTestServer server;
    server.route("/phonegame/tj/", testsupport::HttpTestServer::answer(200, "ok"));
    ASSERT_TRUE(server.start());
    setInstallReportSettings("", "");
    EXPECT_FALSE(sendInstallReport(true, "1001", "imei"));
    setInstallReportSettings(server.url(""), "s");
    EXPECT_FALSE(sendInstallReport(false, "1001", "imei"));
    EXPECT_FALSE(sendInstallReport(true, "", "imei"));
    EXPECT_TRUE(server.requests().empty());
    ASSERT_TRUE(sendInstallReport(true, "1001", "imei"));
    ASSERT_TRUE(server.waitForRequests(1));
    auto req = server.requests()[0];
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.target.rfind("/phonegame/tj/?sign=", 0), 0u);
    EXPECT_NE(req.target.find("&sn=imei&fid=1001&type=2&t="), std::string::npos);
    EXPECT_EQ(req.target.substr(req.target.size() - 5), "&v=v1");
    setInstallReportSettings("", "");
}

// The service's answer reaches the run's log; a request that fails leaves no line.
TEST(InstallReport, TheAnswerIsLoggedOnlyWhenTheRequestSucceeds) {
    testsupport::HttpTestServer server;
    server.route("/phonegame/tj/", testsupport::HttpTestServer::answer(200, "counted 1"));
    ASSERT_TRUE(server.start());
    auto answered = [](const std::vector<std::string>& lines) {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("--- firstRun() return") != std::string::npos;
        });
    };
    setInstallReportSettings(server.url(""), "s");
    std::vector<std::string> lines = logLinesOf([] { EXPECT_TRUE(sendInstallReport(true, "1001", "imei")); });
    EXPECT_EQ(answered(lines), 1);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("--- firstRun() return counted 1") != std::string::npos;
    }));
    // Nothing listens on port 1: the connection is refused.
    setInstallReportSettings("http://127.0.0.1:1", "s");
    lines = logLinesOf([] { EXPECT_TRUE(sendInstallReport(true, "1001", "imei")); });
    EXPECT_EQ(answered(lines), 0);
    setInstallReportSettings("", "");
}

}  // namespace
