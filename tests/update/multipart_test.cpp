#include "UpdateTestEnv.h"

// Own names: the folder's sources are compiled together.
namespace update_multipart_test {

namespace {

using testsupport::HttpTestServer;

std::string bytes(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7919) >> 3);
    return s;
}

class MultiPart : public UpdateTest {};

TEST_F(MultiPart, SmallFileIsOnePart) {
    const std::string body = bytes(5242879);
    server.route("/big.bin", HttpTestServer::file(body));
    CupdateProcess::setUpdateFileSize(static_cast<int>(body.size()));
    ASSERT_EQ(updater().downloadbycurlmutil(server.url("/big.bin"), static_cast<int>(body.size()), root()),
              0);
    ASSERT_EQ(updater().m_thread_node_list.size(), 1u);
    EXPECT_EQ(updater().m_thread_node_list.front()->end, 5242879);
    EXPECT_EQ(testsupport::readFile(root() + "big.bin"), body);
    EXPECT_EQ(CupdateProcess::getFileSize(root() + "big.bin.mt"), 0);  // record file removed
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].headers["range"], "bytes=0-5242879");

    // Complete already: no request at all.
    EXPECT_EQ(updater().downloadbycurlmutil(server.url("/big.bin"), static_cast<int>(body.size()), root()),
              0);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(MultiPart, FiveMegabytesAreFivePartsThatResumeAfterACut) {
    const int size = 5242880;
    const std::string body = bytes(size);
    HttpTestServer::Response cut = HttpTestServer::file(body);
    cut.cutAfter = 1000;
    server.route("/big.bin", cut);
    CupdateProcess::setUpdateFileSize(size);
    ASSERT_EQ(updater().downloadbycurlmutil(server.url("/big.bin"), size, root()), -1);
    const int L = size / 5;
    ASSERT_EQ(updater().m_thread_node_list.size(), 5u);
    EXPECT_EQ(updater().m_thread_node_list.back()->begin, 4 * L + 4);
    EXPECT_EQ(updater().m_thread_node_list.back()->end, size);
    EXPECT_EQ(CupdateProcess::getFileSize(root() + "big.bin.mt"), 5 * 832);
    EXPECT_EQ(CupdateProcess::getFileSize(root() + "big.bin0"), 1000);

    server.route("/big.bin", HttpTestServer::file(body));
    size_t before = server.requests().size();
    ASSERT_EQ(updater().downloadbycurlmutil(server.url("/big.bin"), size, root()), 0);
    EXPECT_EQ(testsupport::readFile(root() + "big.bin"), body);
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), before + 5);
    std::set<std::string> ranges;
    for (size_t i = before; i < reqs.size(); ++i) ranges.insert(reqs[i].headers["range"]);
    EXPECT_TRUE(ranges.count("bytes=1000-" + std::to_string(L)));  // only the missing tail
    EXPECT_TRUE(ranges.count("bytes=" + std::to_string(4 * L + 4 + 1000) + "-" + std::to_string(size)));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(CupdateProcess::getFileSize(root() + "big.bin" + std::to_string(i)), 0);
}

TEST_F(MultiPart, RecordFileWithoutRecordsThrowsEverythingAway) {
    testsupport::writeFile(root() + "x.bin.mt", std::string(100, '\0'));
    EXPECT_EQ(updater().downloadbycurlmutil(server.url("/x.bin"), 10, root()), -1);
    EXPECT_EQ(CupdateProcess::getFileSize(root() + "x.bin.mt"), 0);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(updater().downloadbycurlmutil(server.url("/"), 10, root()), -1);
}

}  // namespace

}  // namespace update_multipart_test
