// The alternative update flow run by the facade's worker against a local HTTP server.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "common/AppUpdater/AppUpdater.h"
#include "common/AppUpdater/UpdateFlow.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"
#include "support/UpdateFixtures.h"
#include "update/updateGlobal.h"

using namespace UpdateTool;
using testsupport::HttpTestServer;

namespace {

std::string localXml(const std::string& url, const std::string& res) {
    return "<root><version_url>" + url + "</version_url><local_res_version>" + res +
           "</local_res_version><local_base_res_version>1.0</local_base_res_version><local_res_path>res"
           "</local_res_path><update_to>no</update_to><has_copy_res>yes</has_copy_res><platform_fid>1"
           "</platform_fid><net_protocol_version>1</net_protocol_version><channel_id>1</channel_id></root>";
}

// Asked on the updater's worker, read on the test's thread.
struct Questions {
    void ask(ConfirmType t) {
        std::lock_guard<std::mutex> lock(mutex);
        asked.push_back(t);
    }
    std::vector<int> list() {
        std::lock_guard<std::mutex> lock(mutex);
        return asked;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex);
        asked.clear();
        answered = 0;
    }
    std::mutex mutex;
    std::vector<int> asked;
    size_t answered = 0;  // read and written on the test's thread only
};

class Flow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        storage = dir.file("sd");
        testsupport::writeFile(storage + "/.keep", "");
        updateGlobal::getInstance()->set_sdCardPath_android(storage);
        app = dir.file("app/");
        testsupport::writeFile(app + "appVersion.xml", "<r><app_local_version>3</app_local_version></r>");
        testsupport::writeFile(app + "localVersion.xml", localXml(server.url("/v.xml"), "1.0"));
    }
    void TearDown() override { updateGlobal::getInstance()->set_sdCardPath_android(""); }

    std::string patch(const std::string& from, const std::string& to, const std::string& name,
                      std::string* bytes = nullptr) {
        testsupport::PackFile f;
        f.folder = "res/";
        f.name = name;
        f.data = "version " + to;
        const std::string pkg = testsupport::writePackage({f});
        if (bytes) *bytes = pkg;
        server.route("/p/" + name, HttpTestServer::file(pkg));
        return "<VersionPatch><FromVersion>" + from + "</FromVersion><ToVersion>" + to +
               "</ToVersion><PatchFile>" + server.url("/p/" + name) + "</PatchFile><PatchFileMD5>" +
               testsupport::md5Hex(pkg) + "</PatchFileMD5><FileSize>" + std::to_string(pkg.size()) +
               "</FileSize></VersionPatch>";
    }

    void serveVersion(const std::string& patches) {
        server.route("/v.xml",
                     HttpTestServer::file("<ResourceVersion><PatchFilePos>p</PatchFilePos><PatchFilePath>p"
                                          "</PatchFilePath>" +
                                          patches +
                                          "<loginSever><login_Ip>10.3.3.3</login_Ip><login_Port>7003"
                                          "</login_Port></loginSever><net_protocol_version>1"
                                          "</net_protocol_version></ResourceVersion>"));
    }

    // Ticks like the screen until the worker ends; `answer` answers each question.
    bool run(AppUpdater& u, const std::function<ConfirmValue(int)>& answer) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            u.tick();
            // The worker starts waiting before it asks: only a question not yet answered is
            // answered, else the wait for the next one would get the last one's answer.
            const std::vector<int> asked = questions.list();
            if (asked.size() > questions.answered && u.isWaitingConfirm() &&
                u.setConfirmResult(answer(asked[questions.answered])))
                ++questions.answered;
            if (u.isWorkerFinished()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    std::string docs() { return dir.file("doc/"); }

    testsupport::TempDir dir;
    HttpTestServer server;
    std::string storage, app;
    Questions questions;
};

}  // namespace

TEST_F(Flow, PatchChainRunsToTheEnd) {
    serveVersion(patch("1.1", "1.2", "b.txt") + patch("1.0", "1.1", "a.txt"));
    AppUpdater u(app, dir.file("doc/Release_Res"), dir.file("doc"), dir.file("tmp"));
    u.setNeedConfirmCallback(NeedConfirmDelegate(&questions, &Questions::ask));
    u.start();
    u.start();  // one worker
    ASSERT_TRUE(run(u, [](int) { return CONFIRM_VALUE_YES; }));
    std::string text;
    u.getErrorCode(&text);
    EXPECT_EQ(u.getCurProgressId(), PROGRESS_FINISHED) << text;
    EXPECT_EQ(u.getCurProgress(), 100);
    EXPECT_EQ(u.getLoginIp(), "10.3.3.3");
    EXPECT_EQ(u.getLoginPort(), 7003);
    EXPECT_EQ(u.getLocalResVersionInfo().local_res_version, "1.2");
    EXPECT_EQ(questions.list(), std::vector<int>{CONFIRM_START_UPDATE});
    EXPECT_EQ(testsupport::readFile(docs() + "res/a.txt"), "version 1.1");
    EXPECT_EQ(testsupport::readFile(docs() + "res/b.txt"), "version 1.2");
    EXPECT_NE(testsupport::readFile(docs() + "localVersion.xml").find("<local_res_version>1.2<"),
              std::string::npos);
    EXPECT_EQ(u.getCurrentStateId(), FLOW_IDLE);
    u.kill();
}

TEST_F(Flow, APatchChainThatComesBackToAVersionEnds) {
    struct Case {
        const char* name;
        std::vector<std::array<const char*, 3>> patches;  // from, to, file
        const char* version;                              // where the run leaves the resources
    } cases[] = {
        {"two versions", {{"1.0", "1.1", "a.txt"}, {"1.1", "1.0", "b.txt"}}, "1.0"},
        {"onto itself", {{"1.0", "1.0", "a.txt"}}, "1.0"},
        {"back into the chain",
         {{"1.0", "1.1", "a.txt"}, {"1.1", "1.2", "b.txt"}, {"1.2", "1.1", "c.txt"}},
         "1.1"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string list;
        for (const auto& p : c.patches) list += patch(p[0], p[1], p[2]);
        serveVersion(list);
        const std::string doc = dir.file("doc" + std::to_string(++n));
        const size_t before = server.requests().size();
        AppUpdater u(app, doc + "/Release_Res", doc, dir.file("tmp" + std::to_string(n)));
        u.setNeedConfirmCallback(NeedConfirmDelegate(&questions, &Questions::ask));
        u.start();
        ASSERT_TRUE(run(u, [](int) { return CONFIRM_VALUE_YES; }));
        EXPECT_EQ(u.getCurProgressId(), PROGRESS_FINISHED);
        EXPECT_EQ(u.getLocalResVersionInfo().local_res_version, c.version);
        // Every package was downloaded and unpacked once.
        const std::vector<HttpTestServer::Request> requests = server.requests();
        for (const auto& p : c.patches) {
            const std::string path = std::string("/p/") + p[2];
            size_t asked = 0;
            for (size_t i = before; i < requests.size(); ++i)
                asked += requests[i].method == "GET" && requests[i].target == path;
            EXPECT_EQ(asked, 1u) << path;
            EXPECT_EQ(testsupport::readFile(doc + "/res/" + p[2]), std::string("version ") + p[1]);
        }
        u.kill();
    }
}

TEST_F(Flow, APackageAlreadyDownloadedIsUnpackedWithoutAskingTheServer) {
    std::string pkg;
    serveVersion(patch("1.0", "1.1", "a.txt", &pkg));
    server.route("/p/a.txt", HttpTestServer::answer(404, "gone"));
    testsupport::writeFile(dir.file("tmp/a.txt"), pkg);
    AppUpdater u(app, dir.file("doc/Release_Res"), dir.file("doc"), dir.file("tmp"));
    u.setNeedConfirmCallback(NeedConfirmDelegate(&questions, &Questions::ask));
    u.start();
    ASSERT_TRUE(run(u, [](int) { return CONFIRM_VALUE_YES; }));
    EXPECT_EQ(u.getCurProgressId(), PROGRESS_FINISHED);
    EXPECT_EQ(testsupport::readFile(docs() + "res/a.txt"), "version 1.1");
    EXPECT_EQ(u.getLocalResVersionInfo().local_res_version, "1.1");
    for (const auto& q : server.requests()) EXPECT_NE(q.target, "/p/a.txt") << q.method;
}

TEST_F(Flow, APatchStepThatAppliesNothingTakesTheShippedResourceVersion) {
    // The documents copy says nothing is installed, and the service offers no patch: the patch
    // step leaves the version of the resources shipped with the app.
    serveVersion("");
    testsupport::writeFile(docs() + "localVersion.xml", localXml(server.url("/v.xml"), "no"));
    AppUpdater u(app, dir.file("doc/Release_Res"), dir.file("doc"), dir.file("tmp"));
    u.setNeedConfirmCallback(NeedConfirmDelegate(&questions, &Questions::ask));
    u.start();
    ASSERT_TRUE(run(u, [](int) { return CONFIRM_VALUE_YES; }));
    EXPECT_EQ(u.getCurProgressId(), PROGRESS_FINISHED);
    EXPECT_EQ(questions.list(), std::vector<int>{CONFIRM_START_UPDATE});
    EXPECT_EQ(u.getLocalResVersionInfo().local_res_version, "1.0");
    EXPECT_NE(testsupport::readFile(docs() + "localVersion.xml").find("<local_res_version>1.0<"),
              std::string::npos);
}

TEST_F(Flow, FailedStepAsksAndRetryOrNoDecide) {
    // No version file yet: step 4 fails and the flow asks.
    AppUpdater u(app, dir.file("doc/Release_Res"), dir.file("doc"), dir.file("tmp"));
    u.setNeedConfirmCallback(NeedConfirmDelegate(&questions, &Questions::ask));
    u.start();
    int failures = 0;
    ASSERT_TRUE(run(u, [&](int type) {
        if (type != CONFIRM_STEP_FAILED) return CONFIRM_VALUE_YES;
        ++failures;
        serveVersion(patch("1.0", "1.1", "a.txt"));  // the retry finds it
        return CONFIRM_VALUE_RETRY;
    }));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(u.getCurProgressId(), PROGRESS_FINISHED);
    EXPECT_EQ(testsupport::readFile(docs() + "res/a.txt"), "version 1.1");

    // A new run whose step fails and is answered "no" ends in Idle before Final.
    server.route("/v.xml", HttpTestServer::answer(404, "gone"));
    questions.clear();
    u.reStart();
    ASSERT_TRUE(run(u, [](int) { return CONFIRM_VALUE_NO; }));
    EXPECT_EQ(questions.list(), std::vector<int>{CONFIRM_STEP_FAILED});
    EXPECT_EQ(u.getCurProgressId(), PROGRESS_DOWNLOAD_VERSION_BEGIN);  // refused before any transfer
    EXPECT_EQ(u.getErrorCode(nullptr), ERROR_DOWNLOAD_FAILED);
    EXPECT_EQ(u.getCurrentStateId(), FLOW_IDLE);
}

TEST_F(Flow, TheAppVersionIsKnownBeforeTheVersionFileArrives) {
    // The version file cannot be fetched, so the context is never prepared from it: the app
    // version comes from the copy made in the documents folder.
    server.route("/v.xml", HttpTestServer::answer(404, "gone"));
    AppUpdater u(app, dir.file("doc/Release_Res"), dir.file("doc"), dir.file("tmp"));
    u.setNeedConfirmCallback(NeedConfirmDelegate(&questions, &Questions::ask));
    u.start();
    ASSERT_TRUE(run(u, [](int) { return CONFIRM_VALUE_NO; }));
    EXPECT_EQ(questions.list(), std::vector<int>{CONFIRM_STEP_FAILED});
    EXPECT_EQ(u.getAppVersion(), 3);
    EXPECT_EQ(testsupport::readFile(docs() + "appVersion.xml"),
              "<r><app_local_version>3</app_local_version></r>");
}

TEST_F(Flow, NoStorageStopsWithoutAsking) {
    updateGlobal::getInstance()->set_sdCardPath_android("");
    AppUpdater u(app, dir.file("doc/Release_Res"), dir.file("doc"), dir.file("tmp"));
    u.setNeedConfirmCallback(NeedConfirmDelegate(&questions, &Questions::ask));
    u.start();
    ASSERT_TRUE(run(u, [](int) { return CONFIRM_VALUE_YES; }));
    EXPECT_EQ(u.getErrorCode(nullptr), ERROR_NO_SDCARD);
    EXPECT_TRUE(questions.list().empty());
    EXPECT_EQ(server.requests().size(), 0u);
}

TEST_F(Flow, KillReleasesAWorkerWaitingForAnAnswer) {
    serveVersion(patch("1.0", "1.1", "a.txt"));
    AppUpdater u(app, dir.file("doc/Release_Res"), dir.file("doc"), dir.file("tmp"));
    u.setNeedConfirmCallback(NeedConfirmDelegate(&questions, &Questions::ask));
    u.start();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!u.isWaitingConfirm() && std::chrono::steady_clock::now() < until) {
        u.tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(u.isWaitingConfirm());
    u.kill();  // returns: the question is answered for the worker
    EXPECT_EQ(u.getCurrentStateId(), FLOW_NONE);
    EXPECT_EQ(testsupport::readFile(docs() + "res/a.txt"), "");
}
