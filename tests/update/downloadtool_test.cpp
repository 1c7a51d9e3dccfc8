#include "update/DownLoadTool.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/ResourceThread.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"

namespace {

using testsupport::HttpTestServer;

std::mutex g_mutex;
std::vector<std::string> g_calls;

void record(const char* what) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.push_back(what);
}
void done0() {
    record("done0");
}
void fail0() {
    record("fail0");
}
void done1() {
    record("done1");
}
void fail1() {
    record("fail1");
}
void done2() {
    record("done2");
}

class DownLoadToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        ASSERT_TRUE(server.start());
    }
    void TearDown() override { eng::ResourceThread::destroyInstance(); }

    // Lets the resource thread finish and the main thread take its completions.
    void finish() {
        eng::ResourceThread* t = eng::ResourceThread::getInstance();
        t->waitIdle();
        t->drain();
    }

    HttpTestServer server;
    testsupport::TempDir dir;
};

TEST_F(DownLoadToolTest, EntriesRunInOrderWithTheirCallbacks) {
    server.route("/icon/a40", HttpTestServer::answer(200, "icon-a"));
    server.route("/icon/c40", HttpTestServer::answer(200, "icon-c"));
    testsupport::writeFile(dir.file("c"), "old content that is longer");
    CDownLoadTool* tool = CDownLoadTool::instance();
    CSingleDownLoadTool* batch = tool->addDownLoader();
    batch->retain();  // watch it past its release
    tool->AsyDownloadcurl(server.url("/icon/a40"), dir.file("a"), &done0, &fail0);
    tool->AsyDownloadcurl("http://127.0.0.1:" + std::to_string(testsupport::unusedLocalPort()) + "/b",
                          dir.file("b"), &done1, &fail1);
    tool->AsyDownloadcurl(server.url("/icon/c40"), dir.file("c"), &done2, nullptr);
    tool->postCommand();
    finish();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"done0", "fail1", "done2"}));
    EXPECT_EQ(testsupport::readFile(dir.file("a")), "icon-a");
    EXPECT_EQ(testsupport::readFile(dir.file("c")), "icon-c");  // rewritten from empty
    EXPECT_EQ(batch->getReferenceCount(), 1u);                  // the batch gave its own back
    EXPECT_EQ(batch->size(), 0u);
    batch->release();
}

TEST_F(DownLoadToolTest, ErrorStatusIsNoFailureAndMissingFailCallbackFallsBackToDone) {
    // No status check: the error page lands in the file and done is called.
    CDownLoadTool* tool = CDownLoadTool::instance();
    tool->addDownLoader();
    tool->AsyDownloadcurl(server.url("/missing"), dir.file("m"), &done0, &fail0);
    tool->AsyDownloadcurl(server.url("/x"), dir.path() + "/no/such/dir/file", &done1, nullptr);
    tool->postCommand();
    finish();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"done0", "done1"}));
    EXPECT_EQ(testsupport::readFile(dir.file("m")), "not found");
}

TEST_F(DownLoadToolTest, EmptyBatchOnlyEnds) {
    CDownLoadTool* tool = CDownLoadTool::instance();
    tool->addDownLoader();
    tool->postCommand();
    finish();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(server.requests().empty());
    // Entries with no batch to go into are dropped.
    tool->AsyDownloadcurl(server.url("/x"), dir.file("x"), &done0, &fail0);
    tool->postCommand();
    finish();
    EXPECT_TRUE(g_calls.empty());
}

}  // namespace
