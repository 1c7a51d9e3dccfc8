/*
 * Exercises the updater's Context from outside: the paths it builds, the version data that decides
 * what must be updated, the local version file it rewrites, and the values shared during a run.
 * Each test makes its own temporary folder and Context. The decision tests change version data in
 * place through references and then call init or the query under test. The wall clock source is
 * global, so the test that replaces it also puts it back. The confirmation tests need two threads,
 * because waitConfirm blocks its caller until setConfirmValue is called from elsewhere.
 */
#include "common/AppUpdater/Context.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/Clock.h"
#include "support/TempDir.h"

using namespace UpdateTool;

namespace {

VersionPatch vp(std::string from, std::string to) {
    VersionPatch p;
    p.FromVersion = std::move(from);
    p.ToVersion = std::move(to);
    return p;
}

// Receives the confirm delegate. The value is a plain int written on the worker thread, so it may
// be read only after that thread has been joined.
struct Asker {
    void ask(ConfirmType t) { asked = t; }
    int asked = 0;
};

// Starts with has_copy_res set to no and without a local_path_res_version element, so the writer
// test can see both of them change.
const char* kLocal =
    "<root><version_url>v</version_url><local_res_version>1.0</local_res_version>"
    "<local_base_res_version>1.0</local_base_res_version><local_res_path>res</local_res_path>"
    "<update_to>no</update_to><has_copy_res>no</has_copy_res><platform_fid>1</platform_fid>"
    "<net_protocol_version>1</net_protocol_version><channel_id>1</channel_id></root>";

}  // namespace

TEST(Context, FoldersAndPathsAreStandardised) {
    testsupport::TempDir dir;
    // The resource folder is given with a backslash and no trailing separator; resDir must return
    // it as doc/res/.
    Context c(dir.file("app"), dir.file("doc\\res"), dir.file("doc"), dir.file("tmp"));
    EXPECT_EQ(c.tempResourceVersionXml(), dir.file("tmp/ResourceVersion.xml"));
    EXPECT_EQ(c.docLocalVersionXml(), dir.file("doc/localVersion.xml"));
    EXPECT_EQ(c.appAppVersionXml(), dir.file("app/appVersion.xml"));
    EXPECT_EQ(c.resDir(), dir.file("doc/res/"));
    EXPECT_TRUE(testsupport::writeFile(c.resDir() + "x", "made"));  // created
    // Before a successful init there is no login server, and the port reads -1.
    EXPECT_EQ(c.getLoginPort(), -1);
}

TEST(Context, ResourceRulesAndTestClients) {
    testsupport::TempDir dir;
    Context c("", dir.file("res"), dir.file("doc"), dir.file("tmp"));
    // init takes the installed app version from this file. Version 7 is below latestApp 8, so an
    // app update is needed, and it equals big_app_version 7, so only the missing list entry keeps
    // this client out of the test group.
    testsupport::writeFile(c.docAppVersionXml(), "<r><app_local_version>7</app_local_version></r>");
    ResourceVersionInfo& v = c.resVersionInfo();
    v.loginServer.login_Ip = "10.0.0.1";
    v.loginServer.login_Port = 7000;
    v.patches = {vp("1.0", "1.1"), vp("2.0", "LAST")};
    v.bases = {vp("0.5", "1.0"), vp("1.2", "2.0")};
    v.latestApp.Version = 8;
    v.test.big_app_version = 7;
    v.test.loginServer.login_Ip = "10.9.9.9";
    v.test.loginServer.login_Port = 9000;
    v.test.app.Version = 6;
    ASSERT_TRUE(c.init());
    EXPECT_FALSE(c.isTestAccount());  // matching version, but on no list
    EXPECT_EQ(c.getLoginIp(), "10.0.0.1");
    EXPECT_TRUE(c.needUpdateApp());

    // NO, 0.0 and the empty string need resources although no patch starts from them. 0.00 is not
    // one of those spellings and has no patch, so nothing is needed. 1.0 has a patch to 1.1,
    // unless update_to already names 1.0. The patch from 2.0 leads to LAST, which does not count
    // as an update.
    const struct {
        const char* local;
        const char* updateTo;
        bool need;
    } cases[] = {{"NO", "x", true},  {"0.0", "x", true},    {"", "x", true},    {"0.00", "x", false},
                 {"1.0", "x", true}, {"1.0", "1.0", false}, {"2.0", "x", false}};
    for (const auto& k : cases) {
        c.localResVersionInfo().local_res_version = k.local;
        c.localResVersionInfo().update_to = k.updateTo;
        EXPECT_EQ(c.needUpdateRes(), k.need) << k.local;
    }
    EXPECT_EQ(c.findBase("no")->FromVersion, "0.5");
    // The base from 1.2 is in the list but is held back until the purpose is
    // USER_PURPOSE_NEXT_BASE_RES; the same lookup then finds it.
    EXPECT_EQ(c.findBase("1.2"), nullptr);
    c.setUserPurpose(USER_PURPOSE_NEXT_BASE_RES);
    ASSERT_NE(c.findBase("1.2"), nullptr);
    EXPECT_EQ(c.findBase("1.2")->ToVersion, "2.0");
    EXPECT_EQ(c.findPatch("1.0")->ToVersion, "1.1");

    // A listed machine of the matching app version is a test client; the purpose survives init.
    v.test.legalClientMachines = {""};  // the device id is empty without a Java side
    ASSERT_TRUE(c.init());
    EXPECT_TRUE(c.isTestAccount());
    EXPECT_EQ(c.getLoginIp(), "10.9.9.9");
    EXPECT_EQ(c.getLoginPort(), 9000);
    EXPECT_FALSE(c.needUpdateApp());  // the test section's app version 6
    EXPECT_EQ(c.getUserPurpose(), USER_PURPOSE_NEXT_BASE_RES);
    // The machine is still listed, but 5 no longer matches the installed version 7. Both
    // conditions must hold, and init has to run again to judge them.
    v.test.big_app_version = 5;
    ASSERT_TRUE(c.init());
    EXPECT_FALSE(c.isTestAccount());

    ::remove(c.docAppVersionXml().c_str());
    EXPECT_FALSE(c.init());
    // A failed init resets the port instead of leaving the one from the last good init.
    EXPECT_EQ(c.getLoginPort(), -1);
}

TEST(Context, LocalVersionWriters) {
    testsupport::TempDir dir;
    Context c("", dir.file("res"), dir.file("doc"), dir.file("tmp"));
    // A missing local version file counts as not copied, the same as a file that says no.
    EXPECT_FALSE(c.hasCopiedResToDoc());
    testsupport::writeFile(c.docLocalVersionXml(), kLocal);
    EXPECT_FALSE(c.hasCopiedResToDoc());
    ASSERT_TRUE(c.markResHasCopiedToDoc(true));
    EXPECT_TRUE(c.hasCopiedResToDoc());
    ASSERT_TRUE(c.updateLocalResVersion("1.4"));
    EXPECT_EQ(c.getLocalResVersionInfo().local_res_version, "1.4");
    const std::string text = testsupport::readFile(c.docLocalVersionXml());
    // The closing bracket in the search text makes 1.4 the whole value; 1.40 would not match.
    EXPECT_NE(text.find("<local_res_version>1.4<"), std::string::npos);
    EXPECT_NE(text.find("<local_path_res_version>1.4<"), std::string::npos);
    ASSERT_TRUE(c.updateLocalBaseVersion("1.2"));
    EXPECT_EQ(c.getLocalResVersionInfo().local_base_res_version, "1.2");
}

TEST(Context, RunValues) {
    testsupport::TempDir dir;
    Context c("", dir.file("res"), dir.file("doc"), dir.file("tmp"));
    c.setCurProgress(-5);
    EXPECT_EQ(c.getCurProgress(), 0);
    c.setCurProgress(250);
    EXPECT_EQ(c.getCurProgress(), 100);
    for (const auto& [given, stored] : {std::pair{-1, 0}, {0, 0}, {100, 100}, {101, 100}}) {
        c.setCurProgress(given);
        EXPECT_EQ(c.getCurProgress(), stored) << given;
    }
    c.setErrorCode(ERROR_NONE, "x");
    std::string text;
    EXPECT_EQ(c.getErrorCode(&text), ERROR_NONE);
    EXPECT_EQ(text, "x\n");
    c.setErrorCode(ERROR_DISK_SPACE, nullptr);
    EXPECT_EQ(c.getErrorCode(&text), ERROR_DISK_SPACE);
    // A null message empties the text, so the message of the previous error cannot linger.
    EXPECT_EQ(text, "");
    c.terminateDownloading();
    // Reading the flag also clears it: one terminate request is reported once.
    EXPECT_TRUE(c.downloadingTerminated());
    EXPECT_FALSE(c.downloadingTerminated());

    VersionPatch p = vp("1", "2");
    c.setCurUpdatingPatch(PATCH_TYPE_PATCH, &p);
    c.setCurUpdatingPatch(PATCH_TYPE_NONE, nullptr);
    VersionPatch out;
    EXPECT_EQ(c.getCurUpdatingPatch(&out), PATCH_TYPE_NONE);
    EXPECT_EQ(out.ToVersion, "2");  // the last package stays

    // The wall clock in steps; half milliseconds keep its rounding off the edges.
    double wall = 1000.0;
    eng::Clock::setWallSource([&wall] { return wall; });
    c.updateDownloadSize(-1, 5000);
    EXPECT_FLOAT_EQ(c.getDownloadSpeed(nullptr), -1.f);
    c.updateDownloadSize(0, 5000);  // only the time
    EXPECT_FLOAT_EQ(c.getDownloadSpeed(nullptr), -1.f);
    // A speed comes only when more than 100 ms have passed since the last sample.
    struct Sample {
        double after;  // seconds since the previous sample
        int bytes;
        float speed;  // KB per second
        // Byte count held over from a call that came too soon. The next accepted sample subtracts
        // it and sets it to 0: 20480 less 10240 is 10 KB, divided by the full 101 ms.
        int kept;
    } samples[] = {
        {0.1005, 10240, -1.f, 10240},           // 100 ms: the bytes wait
        {0.0010, 20480, 10.f / 0.101f, 0},      // 101 ms: 10 KB more than the kept bytes
        {0.1000, 10240, 10.f / 0.101f, 10240},  // 100 ms after that sample
        {0.1520, 40960, 30.f / 0.252f, 0},      // 252 ms after it
    };
    for (const Sample& s : samples) {
        // Steps add up over the rows. The third is too short to count, so the fourth covers 0.100
        // + 0.152 = 0.252 seconds.
        wall += s.after;
        c.updateDownloadSize(s.bytes, 5000);
        int kept = -1;
        EXPECT_FLOAT_EQ(c.getDownloadSpeed(&kept), s.speed) << s.bytes;
        EXPECT_EQ(kept, s.kept) << s.bytes;
    }
    // The source refers to the local variable wall, so it must be removed before that variable
    // goes out of scope.
    eng::Clock::setWallSource(nullptr);
}

TEST(Context, ConfirmationHandshake) {
    testsupport::TempDir dir;
    Context c("", dir.file("res"), dir.file("doc"), dir.file("tmp"));
    // With no callback bound nobody can be asked, so the call returns at once instead of blocking
    // the test thread.
    EXPECT_EQ(c.waitConfirm(CONFIRM_START_UPDATE), CONFIRM_VALUE_NONE);
    EXPECT_FALSE(c.isWaitingConfirm());
    EXPECT_FALSE(c.setConfirmValue(CONFIRM_VALUE_YES));

    Asker asker;
    c.setNeedConfirmCallback(NeedConfirmDelegate(&asker, &Asker::ask));
    ConfirmValue answer = CONFIRM_VALUE_NONE;
    std::thread worker([&] { answer = c.waitConfirm(CONFIRM_STEP_FAILED); });
    while (!c.isWaitingConfirm()) std::this_thread::yield();
    // An answer is accepted only while a question is open, hence the spin on isWaitingConfirm
    // first. An earlier answer would be refused and the worker would go on waiting.
    EXPECT_TRUE(c.setConfirmValue(CONFIRM_VALUE_RETRY));
    worker.join();
    EXPECT_EQ(answer, CONFIRM_VALUE_RETRY);
    EXPECT_EQ(asker.asked, CONFIRM_STEP_FAILED);
    EXPECT_FALSE(c.setConfirmValue(CONFIRM_VALUE_YES));  // nothing open any more
}

// The question is asked with the callback's lock held: a callback bound from another thread
// while the question is being asked waits until the callback has returned.
TEST(Context, TheQuestionIsAskedWithTheCallbacksLockHeld) {
    testsupport::TempDir dir;
    Context c("", dir.file("res"), dir.file("doc"), dir.file("tmp"));
    struct Asking {
        void ask(ConfirmType) {
            binder = std::thread([this] {
                ctx->setNeedConfirmCallback(NeedConfirmDelegate());
                std::lock_guard<std::mutex> l(m);
                bound = true;
                cv.notify_all();
            });
            // Given every chance to get through; it must not while this call runs.
            std::unique_lock<std::mutex> l(m);
            // Waiting releases m, so the binder could set bound if its rebinding got through. The
            // expected result is the time-out, which returns false.
            boundDuringTheCall = cv.wait_for(l, std::chrono::milliseconds(300), [this] { return bound; });
        }
        Context* ctx = nullptr;
        std::thread binder;
        std::mutex m;
        std::condition_variable cv;
        bool bound = false;
        // Starts as true, so the final check also fails if ask was never called.
        bool boundDuringTheCall = true;
    } asking;
    asking.ctx = &c;
    c.setNeedConfirmCallback(NeedConfirmDelegate(&asking, &Asking::ask));
    ConfirmValue answer = CONFIRM_VALUE_NONE;
    std::thread worker([&] { answer = c.waitConfirm(CONFIRM_STEP_FAILED); });
    while (!c.isWaitingConfirm()) std::this_thread::yield();
    EXPECT_TRUE(c.setConfirmValue(CONFIRM_VALUE_YES));
    worker.join();
    // binder is assigned inside ask, on the worker thread, so the worker has to be joined first.
    // Destroying a thread that is still joinable would end the process.
    asking.binder.join();
    EXPECT_EQ(answer, CONFIRM_VALUE_YES);
    EXPECT_TRUE(asking.bound);
    EXPECT_FALSE(asking.boundDuringTheCall);
    // The binding made after the call took effect: no callback, no question.
    EXPECT_EQ(c.waitConfirm(CONFIRM_START_UPDATE), CONFIRM_VALUE_NONE);
}
