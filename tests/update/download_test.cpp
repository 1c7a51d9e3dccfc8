#include <chrono>
#include <cstdio>

#include "UpdateTestEnv.h"

namespace {

using testsupport::HttpTestServer;

std::string bytes(size_t n, unsigned seed = 1) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + seed * 7) & 0xff);
    return s;
}

class Download : public UpdateTest {};

TEST_F(Download, FreshDownloadLandsInTheRootUnderTheUrlName) {
    const std::string body = bytes(100000);
    server.route("/d/pkg.bin", HttpTestServer::file(body));
    CupdateProcess::setUpdateFileSize(static_cast<int>(body.size()));
    ASSERT_EQ(updater().download(server.url("/d/pkg.bin")), 0);
    EXPECT_EQ(testsupport::readFile(root() + "pkg.bin"), body);
    EXPECT_EQ(CupdateProcess::gethaveDownload(), static_cast<int>(body.size()));
    EXPECT_EQ(CupdateProcess::getDownLoadPercentage(), 100);
    EXPECT_EQ(server.requests()[0].headers.count("range"), 0u);
}

TEST_F(Download, CutTransferResumesWithARangeFromTheBytesOnDisk) {
    const std::string body = bytes(3 * 1048576 + 500);
    HttpTestServer::Response cut = HttpTestServer::file(body);
    cut.cutAfter = 3145728;
    server.route("/pkg.bin", cut);
    CupdateProcess::setUpdateFileSize(static_cast<int>(body.size()));
    EXPECT_EQ(updater().download(server.url("/pkg.bin")), 1);
    EXPECT_EQ(updater().getUpdateErrorCode(), UPDATE_ERROR_APP_DOWNLOAD);
    EXPECT_EQ(CupdateProcess::getFileSize(root() + "pkg.bin"), 3145728);

    server.route("/pkg.bin", HttpTestServer::file(body));
    ASSERT_EQ(updater().download(server.url("/pkg.bin")), 0);
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[1].headers["range"], "bytes=3145728-");
    EXPECT_EQ(testsupport::readFile(root() + "pkg.bin"), body);
}

TEST_F(Download, CompleteFileIsNotFetchedAgainButAnEmptyOneIs) {
    server.route("/a.bin", HttpTestServer::file("abcdef"));
    testsupport::writeFile(root() + "a.bin", "abcdef");
    CupdateProcess::setUpdateFileSize(6);
    EXPECT_EQ(updater().download(server.url("/a.bin")), 0);
    EXPECT_TRUE(server.requests().empty());

    testsupport::writeFile(root() + "a.bin", "");
    CupdateProcess::setUpdateFileSize(0);
    EXPECT_EQ(updater().download(server.url("/a.bin")), 0);
    EXPECT_EQ(testsupport::readFile(root() + "a.bin"), "abcdef");
}

TEST_F(Download, FailuresLeaveThePartialFileClean) {
    // 404: failure with error 11; the error page is not appended to what is on disk.
    testsupport::writeFile(root() + "gone.bin", "part");
    CupdateProcess::setUpdateFileSize(100);
    CupdateProcess::setUpdateError(0);
    EXPECT_EQ(updater().download(server.url("/gone.bin")), 1);
    EXPECT_EQ(updater().getUpdateErrorCode(), UPDATE_ERROR_APP_DOWNLOAD);
    EXPECT_EQ(testsupport::readFile(root() + "gone.bin"), "part");
    EXPECT_NE(log().find("--ERROR-2- downloadbycurl code=:22"), std::string::npos);

    // A range the server cannot serve (start past its end) and a server ignoring ranges.
    server.route("/short.bin", HttpTestServer::file("abc"));
    testsupport::writeFile(root() + "short.bin", "abcdef");
    EXPECT_EQ(updater().download(server.url("/short.bin")), 1);
    EXPECT_EQ(testsupport::readFile(root() + "short.bin"), "abcdef");
    server.route("/norange.bin", HttpTestServer::answer(200, "0123456789"));
    testsupport::writeFile(root() + "norange.bin", "01234");
    EXPECT_EQ(updater().download(server.url("/norange.bin")), 1);
    EXPECT_EQ(testsupport::readFile(root() + "norange.bin"), "01234");

    // Status 204 is neither 200 nor 206.
    server.route("/nothing.bin", HttpTestServer::answer(204, ""));
    EXPECT_EQ(updater().download(server.url("/nothing.bin")), 1);

    // No host listening, an empty URL, a URL without a usable file name.
    EXPECT_EQ(
        updater().download("http://127.0.0.1:" + std::to_string(testsupport::unusedLocalPort()) + "/x.bin"),
        -1);
    EXPECT_EQ(updater().download(""), -1);
    EXPECT_EQ(updater().download(server.url("/dir/..")), -1);
    EXPECT_EQ(updater().download(server.url("/dir/")), -1);
}

TEST_F(Download, StalledTransferEnds) {
    HttpTestServer::Response stall = HttpTestServer::file(bytes(10000));
    stall.cutAfter = 100;
    stall.stallMs = 20000;
    server.route("/slow.bin", stall);
    CupdateProcess::setStallSeconds(1);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(updater().download(server.url("/slow.bin")), 1);
    CupdateProcess::setStallSeconds(30);
    auto took = std::chrono::steady_clock::now() - start;
    // libcurl measures the speed over its last few seconds, so the end comes a few seconds
    // after the last byte, well before the server would go on.
    EXPECT_LT(took, std::chrono::seconds(15))
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
    EXPECT_EQ(CupdateProcess::getFileSize(root() + "slow.bin"), 100);
}

TEST_F(Download, SpaceCheckUsesWholeMegabytes) {
    server.route("/big.bin", HttpTestServer::file("x"));
    updateGlobal::getInstance()->m_sdcard_space = 11;
    CupdateProcess::setUpdateFileSize(10485760);  // 12 MB needed
    updater().setUpdateResult(UPDATE_RESULT_RUNNING);
    EXPECT_EQ(updater().download(server.url("/big.bin")), -10);
    EXPECT_EQ(updater().getUpdateResult(), UPDATE_RESULT_ERROR);
    EXPECT_EQ(CupdateProcess::getStatusText(), CText::GetText(1106));
    EXPECT_TRUE(server.requests().empty());

    updateGlobal::getInstance()->m_sdcard_space = 0;
    CupdateProcess::setUpdateFileSize(1048575);  // under a megabyte always passes
    EXPECT_EQ(updater().download(server.url("/big.bin")), 0);
    CupdateProcess::setUpdateFileSize(-1);
    testsupport::writeFile(root() + "big.bin", "");
    EXPECT_EQ(updater().download(server.url("/big.bin")), 0);

    // The figure must reach 1.2 times the whole megabytes: equal passes, one below does not.
    struct Case {
        int space, size;
        bool passes;
    } cases[] = {{12, 10485760, true}, {0, 1048576, false}, {1, 1048576, false}, {2, 1048576, true}};
    for (const Case& c : cases) {
        std::remove((root() + "big.bin").c_str());
        updateGlobal::getInstance()->m_sdcard_space = c.space;
        CupdateProcess::setUpdateFileSize(c.size);
        updater().setUpdateResult(UPDATE_RESULT_RUNNING);
        EXPECT_EQ(updater().download(server.url("/big.bin")), c.passes ? 0 : -10)
            << c.space << " MB, " << c.size;
    }
    CupdateProcess::setUpdateFileSize(-1);
}

TEST_F(Download, HeaderOnlyLength) {
    server.route("/len.bin", HttpTestServer::answer(200, std::string(1234, 'x')));
    EXPECT_EQ(getDownloadFileLength(server.url("/len.bin")), 1234);
    EXPECT_EQ(server.requests()[0].method, "HEAD");
    EXPECT_EQ(
        getDownloadFileLength("http://127.0.0.1:" + std::to_string(testsupport::unusedLocalPort()) + "/"),
        -1);
}

}  // namespace
