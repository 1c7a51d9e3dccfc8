/*
 * Runs the client's update flows, the newer repairProgress() and the older updateProgress(), from
 * start to end against a local HTTP server and a temporary storage. A test fills `local`, ships it
 * as the installed state, routes a version file and its packages on the server, then runs a flow
 * and checks its return code, the stored error and result, the files in the root and the requests
 * the server saw. The updater, the root and the server's request list outlast a single run, so
 * tests with several runs either rely on what the last one left or clear it first. Bounds, hooks
 * and openSignal are static in CupdateProcess, and a test that changes them sets them back.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "UpdateTestEnv.h"
#include "support/StorageFaults.h"

namespace {

using testsupport::HttpTestServer;
using testsupport::LocalVersion;
using testsupport::VersionFile;

// Holds the installed state that a test ships before it runs a flow. Changing `local` afterwards
// does nothing by itself; ship() has to be called again.
class Worker : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        // The server has to be up before its address can be asked for, so this follows the base
        // SetUp(). The last part of the URL is also the name under which the flow keeps the
        // downloaded file in the root, which several tests look for.
        local.versionUrl = server.url("/v/tolvane_android_ResourceVersion.xml");
        local.netProtocol = "999";
    }

    // The version file is turned into XML here, so a later change to `v` reaches the server only
    // through another call. A new call replaces the earlier answer.
    void serveVersion(const VersionFile& v) {
        server.route("/v/tolvane_android_ResourceVersion.xml", HttpTestServer::file(v.toXml()));
    }

    // A patch package of one file, served under /p/<name>; its version-file entry.
    testsupport::PackageEntry patch(const std::string& from, const std::string& to, const std::string& name,
                                    bool damaged = false) {
        // The text in the package names the version it leads to, so a test can read from the
        // unpacked file which patch was applied.
        std::string pkg = testsupport::writePackage({pf("res/", name + ".txt", "version " + to)});
        const std::string md5 = testsupport::md5Hex(pkg);
        // The digest is taken before this, and flipping one bit leaves the length alone. A damaged
        // package therefore still has the announced size and differs from its entry by the digest
        // only.
        if (damaged) pkg[pkg.size() - 1] ^= 1;
        server.route("/p/" + name, HttpTestServer::file(pkg));
        return entry(from, to, server.url("/p/" + name), md5, static_cast<int>(pkg.size()));
    }

    // Counts requests whose target is exactly `path`, each comparison adding 0 or 1. The count
    // runs over the whole test, not the last run, so tests with several runs compare it with an
    // earlier value or expect the sum.
    size_t requestsFor(const std::string& path) {
        size_t n = 0;
        for (const auto& r : server.requests()) n += r.target == path;
        return n;
    }

    std::string localFile() { return testsupport::readFile(root() + "localVersion.xml"); }

    LocalVersion local;
};

// With an empty storage path there is nowhere to put a version file, so the run must end before
// the first request.
TEST_F(Worker, NoStorageEndsAtOnce) {
    updateGlobal::getInstance()->set_sdCardPath_android("");
    EXPECT_EQ(updater().repairProgress(), -100);
    EXPECT_EQ(updater().getUpdateErrorCode(), UPDATE_ERROR_NO_SDCARD);
    EXPECT_EQ(updater().getUpdateResult(), UPDATE_RESULT_ERROR);
    EXPECT_TRUE(server.requests().empty());
}

// A storage that cannot take the shipped version file says so: a full one is out of space (a
// text of its own on the update screen), not "the version file could not be copied".
TEST_F(Worker, AFullStorageIsSaidAsSuch) {
    ship(local, "1");
    // The limit on file size holds for a whole process, so it is set in a child and the parent can
    // make the same copy with room afterwards. 99 says that the limit could not be set, which
    // keeps a failed preparation apart from an error of the update.
    const int error = testsupport::runInChild([this] {
        if (!testsupport::limitFileSize(8)) return 99;
        updater().repairProgress();
        return updater().getUpdateErrorCode();
    });
    EXPECT_EQ(error, UPDATE_ERROR_NO_SPACE);
    // With room the same copy goes on past the version files.
    EXPECT_NE(updater().repairProgress(), -100);
    EXPECT_NE(updater().getUpdateErrorCode(), UPDATE_ERROR_NO_SPACE);
}

// Storage that is there but takes no writes is said as such, not as a missing card.
TEST_F(Worker, AStorageThatTakesNoWritesIsSaidAsSuch) {
    ship(local, "1");
    const std::string home = dir.path();
    const std::string resRoot = root();
    // Giving up root cannot be taken back, so this too happens in a child. The modes and owners it
    // changes are on the shared file system, though, and outlast it. 98 and 99 report a failed
    // preparation rather than an update error.
    const int error = testsupport::runInChild([&] {
        std::error_code ec;
        // The iterator gives what lies below `home` but not `home` itself, which is why that gets
        // its own chown afterwards. Without the new owner the child could fail on files it may not
        // reach, instead of on the one directory that refuses writes.
        for (const auto& e : std::filesystem::recursive_directory_iterator(home, ec))
            if (::chown(e.path().c_str(), 65534, 65534) != 0) return 98;
        // The order matters: only root may give files away, so the owners change before
        // dropRoot(). Mode 0500 lets the owner list and enter the root but not write to it. Root
        // itself is not held by mode bits, so without dropRoot() the copy would succeed.
        if (::chown(home.c_str(), 65534, 65534) != 0 || ::chmod(resRoot.c_str(), 0500) != 0 ||
            !testsupport::dropRoot())
            return 99;
        updater().repairProgress();
        return updater().getUpdateErrorCode();
    });
    ::chmod(resRoot.c_str(), 0700);
    EXPECT_EQ(error, UPDATE_ERROR_READ_ONLY);
}

// Three failures in the order the flow can meet them, each with its own return code: -100 when the
// shipped file cannot be copied, -2 when the version file arrives but cannot be parsed, -1 when it
// cannot be downloaded.
TEST_F(Worker, MissingShippedFilesAndBadVersionFile) {
    EXPECT_EQ(updater().repairProgress(), -100);  // no appVersion.xml in the package
    EXPECT_EQ(updater().getUpdateErrorCode(), UPDATE_ERROR_COPY_VERSION);
    ship(local, "1");
    server.route("/v/tolvane_android_ResourceVersion.xml", HttpTestServer::file("<broken"));
    EXPECT_EQ(updater().repairProgress(), -2);
    EXPECT_EQ(updater().getUpdateErrorCode(), UPDATE_ERROR_VERSION);
    EXPECT_EQ(CupdateProcess::getStatusText(), CText::GetText(1114));
    server.route("/v/tolvane_android_ResourceVersion.xml", HttpTestServer::answer(404, "no"));
    EXPECT_EQ(updater().repairProgress(), -1);
    EXPECT_EQ(updater().getUpdateResult(), UPDATE_RESULT_ERROR);
    EXPECT_NE(log().find("--ERROR-1- download->" + local.versionUrl + " faild and ret = 1"),
              std::string::npos);
}

// The version file is a few kilobytes. An answer far larger than that, with or without a
// length, and one that takes longer than the whole transfer may, fail the flow at the version
// file's download with nothing of it left in the root.
TEST_F(Worker, AnOversizedOrEndlessVersionFileIsRefusedAndRemoved) {
    ship(local, "1");
    const std::string kept = root() + "tolvane_android_ResourceVersion.xml";
    // Built from the limit itself, so the answer stays too large if the limit is changed.
    const std::string big(CupdateProcess::kVersionFileMaxBytes + 100000, 'v');
    HttpTestServer::Response noLength = HttpTestServer::answer(200, big);
    // Without an announced length the client can notice the size only by counting what arrives, a
    // different path from refusing it by the header.
    noLength.sendLength = false;
    struct Case {
        const char* what;
        HttpTestServer::Response answer;
        const char* logged;
    } cases[] = {
        {"with its length", HttpTestServer::file(big), "is larger than"},
        {"without a length", noLength, "is larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.route("/v/tolvane_android_ResourceVersion.xml", c.answer);
        EXPECT_EQ(updater().repairProgress(), -1);
        EXPECT_EQ(updater().getUpdateResult(), UPDATE_RESULT_ERROR);
        EXPECT_EQ(updater().getUpdateErrorCode(), UPDATE_ERROR_APP_DOWNLOAD);
        // A leftover would matter to the next run, because a file of this name in the root gives
        // the expected size and can count as already downloaded.
        EXPECT_FALSE(std::filesystem::exists(kept));
        EXPECT_NE(log().find(std::string("--ERROR-2- downloadbycurl ") + local.versionUrl + " " + c.logged),
                  std::string::npos);
    }

    // A trickle that never stalls long enough for the stall limit still ends with the bound of
    // the whole transfer.
    HttpTestServer::Response slow = HttpTestServer::answer(200, std::string(1000, 'v'));
    // The server sends 100 of the 1000 bytes and then pauses for 20 seconds, far beyond the 2
    // seconds allowed below for the whole transfer.
    slow.stallAfterBytes = 100;
    slow.stallMs = 20000;
    server.route("/v/tolvane_android_ResourceVersion.xml", slow);
    CupdateProcess::setVersionFileBounds(0, 2);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(updater().repairProgress(), -1);
    const auto took = std::chrono::steady_clock::now() - start;
    // The bounds are static and would otherwise stay at 2 seconds for the run below and for later
    // tests in the same process.
    CupdateProcess::setVersionFileBounds(0, 0);
    // Ten seconds is well above the bound of 2 and well below the server's pause of 20, so passing
    // shows that the client ended the transfer and did not just wait the pause out.
    EXPECT_LT(took, std::chrono::seconds(10));
    EXPECT_EQ(updater().getUpdateErrorCode(), UPDATE_ERROR_APP_DOWNLOAD);
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_NE(log().find("--ERROR-2- downloadbycurl " + local.versionUrl + " took longer than 2 s"),
              std::string::npos);

    // A version file of a real size goes through.
    testsupport::VersionFile v;
    serveVersion(v);
    EXPECT_EQ(updater().repairProgress(), 0);
}

// A file in the root named like the version URL's last part gives the expected size, an empty
// one 0.
TEST_F(Worker, AVersionFileAlreadyThereGivesTheExpectedSize) {
    // The five bytes are no valid version file, so that run fails although nothing has to be
    // downloaded. The empty file leads to a request, which the 404 below turns into a failure.
    for (const std::string& bytes : {std::string("12345"), std::string()}) {
        SCOPED_TRACE(bytes.size());
        local.versionUrl = server.url("/v/earlier.xml");
        ship(local, "1");
        server.route("/v/earlier.xml", HttpTestServer::answer(404, "no"));
        testsupport::writeFile(root() + "earlier.xml", bytes);
        // A value that neither case expects, so a result of 5 or 0 cannot be a leftover from
        // before the run.
        updater().setUpdateFileSize(77);
        // The whole file counts as downloaded, the empty one is asked for and refused.
        EXPECT_NE(updater().repairProgress(), 0);
        EXPECT_EQ(CupdateProcess::getAllDownload(), static_cast<int>(bytes.size()));
    }
}

// The patches are listed out of order, so the flow has to find each next one by its starting
// version. From A, an updateTo of "D" applies A to B and B to C and stops at C, since the next
// patch would reach D. With "no" there is no stop and all three are applied.
TEST_F(Worker, PatchChainStopsBeforeUpdateTo) {
    const struct {
        const char* updateTo;
        const char* reached;
        size_t applied;
    } cases[] = {{"D", "C", 2}, {"no", "D", 3}};
    for (const auto& c : cases) {
        // Both have to go: the updater holds the version in memory and localVersion.xml holds it
        // on disk. With either left, the second case could start at C instead of the shipped A.
        up.reset();
        ::remove((sdcard + "/zorawen/localVersion.xml").c_str());
        local.patchVersion = "A";
        local.updateTo = c.updateTo;
        ship(local, "1");
        VersionFile v;
        v.patches = {patch("B", "C", "bc"), patch("A", "B", "ab"), patch("C", "D", "cd")};
        serveVersion(v);
        size_t before = server.requests().size();
        ASSERT_EQ(updater().repairProgress(), 0) << c.updateTo;
        EXPECT_EQ(updater().getUpdateResult(), UPDATE_RESULT_DONE);
        EXPECT_EQ(updater().get_local_res_version(), c.reached);
        EXPECT_NE(localFile().find(std::string("<local_path_res_version>") + c.reached + "<"),
                  std::string::npos);
        // One request for the version file and one for each applied patch: 3 in the first case, 4
        // in the second. A patch beyond the stop must not even be fetched.
        EXPECT_EQ(server.requests().size() - before, 1 + c.applied);
        EXPECT_EQ(testsupport::readFile(root() + "res/ab.txt"), "version B");
        EXPECT_EQ(CupdateProcess::getFileSize(root() + "tolvane_android_ResourceVersion.xml"), 0);
        EXPECT_EQ(CupdateProcess::getFileSize(root() + "appVersion.xml"), 0);
    }
    EXPECT_NE(log().find("RIGHT-1- no need to update"), std::string::npos);
    EXPECT_EQ(updater().getDestRelativePath(), "res");
}

// The version is recorded after each patch, not at the end of the chain. The first run applies p1,
// records 1.1 and refuses p2, and p3 is never asked for because it builds on 1.2. The second run
// starts from 1.1 and needs only p2 and p3.
TEST_F(Worker, DamagedPackageIsRefusedAndTheNextRunContinues) {
    local.patchVersion = "1.0";
    ship(local, "1");
    VersionFile v;
    v.patches = {patch("1.0", "1.1", "p1"), patch("1.1", "1.2", "p2", true), patch("1.2", "1.3", "p3")};
    serveVersion(v);
    EXPECT_EQ(updater().repairProgress(), -1);
    EXPECT_EQ(updater().getUpdateResult(), UPDATE_RESULT_ERROR);
    EXPECT_EQ(updater().getUpdateErrorCode(), UPDATE_ERROR_VERSION);
    EXPECT_NE(localFile().find("<local_path_res_version>1.1<"), std::string::npos);
    EXPECT_EQ(testsupport::readFile(root() + "res/p2.txt"), "");  // never unpacked
    EXPECT_EQ(requestsFor("/p/p3"), 0u);

    // This also replaces the route of p2 with the undamaged package, whose digest is the same as
    // before.
    v.patches[1] = patch("1.1", "1.2", "p2");
    serveVersion(v);
    ASSERT_EQ(updater().repairProgress(), 0);
    EXPECT_EQ(requestsFor("/p/p1"), 1u);  // not fetched again
    EXPECT_EQ(updater().get_local_res_version(), "1.3");
    EXPECT_EQ(testsupport::readFile(root() + "res/p2.txt"), "version 1.2");
}

TEST_F(Worker, ARunThatAppliesNothingNamesNoVersions) {
    local.patchVersion = "1.0";
    ship(local, "1");
    VersionFile v;
    v.patches = {patch("1.0", "1.1", "p1")};
    serveVersion(v);
    ASSERT_EQ(updater().repairProgress(), 0);
    EXPECT_EQ(updater().getFrom(), "1.0");
    EXPECT_EQ(updater().getTo(), "1.1");
    // The repair that follows finds the resources at 1.1: the screen has no version to show.
    ASSERT_EQ(updater().repairProgress(), 0);
    EXPECT_EQ(updater().get_local_res_version(), "1.1");
    EXPECT_EQ(updater().getFrom(), "");
    EXPECT_EQ(updater().getTo(), "");
}

// The two patches form a ring from 1.0 to 1.1 and back. Following the starting versions alone
// would never end, so each patch may be taken only once in a run.
TEST_F(Worker, PatchChainThatComesBackEnds) {
    local.patchVersion = "1.0";
    ship(local, "1");
    VersionFile v;
    v.patches = {patch("1.0", "1.1", "p1"), patch("1.1", "1.0", "p0")};
    serveVersion(v);
    ASSERT_EQ(updater().repairProgress(), 0);
    EXPECT_EQ(requestsFor("/p/p1"), 1u);
    EXPECT_EQ(requestsFor("/p/p0"), 1u);
}

TEST_F(Worker, NotEnoughSpaceForAPatch) {
    local.patchVersion = "1.0";
    ship(local, "1");
    VersionFile v;
    // The package has no route and its digest is a dummy, since the run must end on the space
    // check before it asks for either.
    v.patches = {entry("1.0", "1.1", server.url("/p/big"), "00", 10485760)};
    serveVersion(v);
    updateGlobal::getInstance()->m_sdcard_space = 11;
    EXPECT_EQ(updater().repairProgress(), -10);
    EXPECT_EQ(CupdateProcess::getStatusText(), CText::GetText(1106));
    EXPECT_EQ(requestsFor("/p/big"), 0u);
}

// Only the part before the dot decides whether a new app is needed: 2.9 against 3.0 compares 2
// with 3 and downloads, while 3.1 against 3.5 compares 3 with 3 and goes on to the resources. The
// second and third cases serve the same 70000 bytes but announce one byte more or a foreign
// digest, and the refused file must not stay behind.
TEST_F(Worker, NewAppPackageIsDownloadedAndChecked) {
    const std::string apkBytes(70000, 'k');
    server.route("/app/game.apk", HttpTestServer::file(apkBytes));
    const struct {
        const char* localCode;
        const char* lastCode;
        int size;
        std::string md5;
        int rc;
        tag_UPDATE_RESULT result;
    } cases[] = {
        {"2.9", "3.0", 70000, testsupport::md5Hex(apkBytes), 0, UPDATE_RESULT_APP},
        {"2", "3", 70001, "", -100, UPDATE_RESULT_ERROR},                            // short of its size
        {"2", "3", 70000, testsupport::md5Hex("other"), -100, UPDATE_RESULT_ERROR},  // wrong digest
        {"3.1", "3.5", 70000, "", 0, UPDATE_RESULT_DONE},                            // 3 is not below 3
    };
    for (const auto& c : cases) {
        ship(local, c.localCode);
        VersionFile v;
        v.hasApp = true;
        v.appVersion = c.lastCode;
        v.appUrl = server.url("/app/game.apk");
        v.appSize = c.size;
        v.appMd5 = c.md5;
        serveVersion(v);
        EXPECT_EQ(updater().repairProgress(), c.rc) << c.localCode << " " << c.size;
        EXPECT_EQ(updater().getUpdateResult(), c.result);
        if (c.result == UPDATE_RESULT_APP) {
            EXPECT_EQ(updater().checkAppPackage(), 0);
            EXPECT_EQ(testsupport::readFile(updater().getAppPackagePath()), apkBytes);
        } else if (c.rc != 0) {
            EXPECT_EQ(updater().getUpdateErrorCode(), UPDATE_ERROR_APP_DOWNLOAD);
            EXPECT_EQ(CupdateProcess::getFileSize(updater().getAppPackagePath()), 0);
        }
    }
}

// Both flows take the test section for a test client.
TEST_F(Worker, TesterGetsTheTestSection) {
    for (bool older : {false, true}) {
        SCOPED_TRACE(older ? "updateProgress" : "repairProgress");
        auto run = [&] { return older ? updater().updateProgress() : updater().repairProgress(); };
        up.reset();
        std::remove((root() + "localVersion.xml").c_str());  // the version reached so far goes
        ship(local, "7");
        VersionFile v;
        v.patches = {patch("1.0", "1.1", "p1")};
        v.bigAppVersion = "7";
        v.clientIpServer = "10.9.9.9";
        v.legalMachines = {"imei-1"};
        v.testLoginIp = "192.168.0.9";
        v.testLoginPort = 9100;
        serveVersion(v);
        // Both flows run against one server, so by the second round p1 has already been fetched
        // once. Only the difference tells whether the tester's run asked for it.
        const size_t before = requestsFor("/p/p1");
        // The machine id decides between the sections, so it has to be set on the new updater
        // before the flow runs.
        updater().setMachineId("imei-1");
        ASSERT_EQ(run(), 0);
        EXPECT_EQ(updater().get_login_ip(), "192.168.0.9");
        EXPECT_EQ(updater().get_login_port(), 9100);
        EXPECT_TRUE(updater().m_patch_list->empty());  // an empty test list leaves no patches
        EXPECT_EQ(updater().get_local_res_version(), "1.0");
        EXPECT_EQ(requestsFor("/p/p1"), before);

        // The new updater starts from the localVersion.xml of the tester's run, still at 1.0. The
        // same version file now gives the normal login address and the patch to 1.1.
        up.reset();
        updater().setMachineId("someone-else");
        ASSERT_EQ(run(), 0);
        EXPECT_EQ(updater().get_login_ip(), "10.0.0.1");
        EXPECT_EQ(updater().get_local_res_version(), "1.1");
    }
}

TEST_F(Worker, FirstRunWaitsForTheJavaCopyThenInstallsBaseAndChecksTheMap) {
    local.hasCopyRes = "no";
    local.baseVersion = "no";
    local.patchVersion = "3.0";
    local.netProtocol = "1";
    ship(local, "1");
    const std::vector<testsupport::PackFile> files = {pf("res/ui/", "a.png", "AAAA"),
                                                      pf("res/", "b.txt", "BB")};
    const std::string base = testsupport::writePackage(files);
    const std::string map = testsupport::writeFileMap(files);
    server.route("/b/base.pkg", HttpTestServer::file(base));
    server.route("/b/base.map", HttpTestServer::file(map));
    VersionFile v;
    v.bases = {entry("no", "3.0", server.url("/b/base.pkg"), testsupport::md5Hex(base),
                     static_cast<int>(base.size()), server.url("/b/base.map"), testsupport::md5Hex(map),
                     static_cast<int>(map.size()))};
    v.patches = {patch("3.0", "3.1", "p31")};
    serveVersion(v);

    CupdateProcess& u = updater();  // made before the second thread looks at it
    // Plays the Java side, which copies the shipped resources while the flow waits. It holds back
    // until the flow shows UPDATE_PROGRESS_COPY_BASE, because a percentage set earlier could be
    // missed or overwritten. Setting 500 is what lets the waiting flow go on.
    std::thread java([&u] {
        while (u.getUpdateProgress() != UPDATE_PROGRESS_COPY_BASE)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        CupdateProcess::setInsatllPercentage(500);
    });
    int rc = u.repairProgress();
    // The join comes before the ASSERT, which returns from the test on failure: destroying a
    // thread that is still joinable ends the whole process.
    java.join();
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(updater().getUpdateResult(), UPDATE_RESULT_DONE);
    EXPECT_EQ(updater().getHasCopyRes(), "yes");
    EXPECT_NE(localFile().find("<has_copy_res>yes<"), std::string::npos);
    EXPECT_NE(localFile().find("<local_base_res_version>3.0<"), std::string::npos);
    EXPECT_TRUE(updater().isFinishedUpdateFullResource());
    EXPECT_EQ(testsupport::readFile(root() + "res/ui/a.png"), "AAAA");
    EXPECT_EQ(testsupport::readFile(root() + "res/p31.txt"), "version 3.1");
    EXPECT_EQ(testsupport::readFile(root() + "base.map"), map);
    EXPECT_EQ(updater().getUpdateProgress(), UPDATE_PROGRESS_DOWNLOAD);
}

// The older flow: no update needed gives result 2; the app package is tried four times.
TEST_F(Worker, OlderFlowReportsNothingToDoAndRetriesTheAppPackage) {
    local.patchVersion = "1.0";
    ship(local, "1");
    VersionFile v;
    serveVersion(v);
    EXPECT_EQ(updater().updateProgress(), 0);
    EXPECT_EQ(updater().getUpdateResult(), UPDATE_RESULT_NOTHING);
    EXPECT_TRUE(CupdateProcess::openSignal);

    v.patches = {patch("1.0", "1.1", "p1")};
    serveVersion(v);
    EXPECT_EQ(updater().updateProgress(), 0);
    EXPECT_EQ(updater().getUpdateResult(), UPDATE_RESULT_DONE);
    EXPECT_EQ(updater().get_local_res_version(), "1.1");

    // The installed code is 1 and the offered one 2, so the app package is tried first. Its URL
    // has no route, so each of the four tries fails and the flow ends with -100.
    v.hasApp = true;
    v.appVersion = "2";
    v.appUrl = server.url("/app/missing.apk");
    v.appSize = 10;
    serveVersion(v);
    EXPECT_EQ(updater().updateProgress(), -100);
    EXPECT_EQ(requestsFor("/app/missing.apk"), 4u);
    EXPECT_EQ(CupdateProcess::getStatusText(), CText::GetText(1116));
    // The flag is static and the flow leaves it set, so it is cleared for the tests that follow.
    CupdateProcess::openSignal = false;
}

// The older flow ends timing point (2, 22) after the Java side's copy and records the version
// it updates from as value (4, 41), ending that point, before a resource update.
TEST_F(Worker, OlderFlowReportsItsStatistics) {
    std::vector<std::string> calls;
    // The hooks are shared by the whole process and the new ones refer to the local `calls`. The
    // saved ones are put back before the checks, so nothing can call into the vector once the test
    // has returned.
    const CupdateProcessHooks saved = CupdateProcess::hooks();
    CupdateProcessHooks hooks;
    hooks.endStatistic = [&](int main, int sub) {
        calls.push_back("end " + std::to_string(main) + "," + std::to_string(sub));
    };
    hooks.setStatisticText = [&](int main, int sub, const std::string& text) {
        calls.push_back("value " + std::to_string(main) + "," + std::to_string(sub) + " " + text);
    };
    CupdateProcess::setHooks(hooks);
    local.hasCopyRes = "no";
    local.patchVersion = "1.0";
    ship(local, "1");
    VersionFile v;
    v.patches = {patch("1.0", "1.1", "p1")};
    serveVersion(v);
    CupdateProcess& u = updater();
    std::thread java([&u] {
        while (u.getUpdateProgress() != UPDATE_PROGRESS_COPY_BASE)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        CupdateProcess::setInsatllPercentage(500);
    });
    const int rc = u.updateProgress();
    java.join();
    CupdateProcess::setHooks(saved);
    EXPECT_EQ(rc, 0);
    // Comparing the whole list checks the order as well as the content, and that nothing else was
    // reported.
    EXPECT_EQ(calls, (std::vector<std::string>{"end 2,22", "value 4,41 1.0", "end 4,41"}));
}

TEST_F(Worker, FailedJavaCopyEndsTheWait) {
    local.hasCopyRes = "no";
    ship(local, "1");
    CupdateProcess& u = updater();
    std::thread java([&u] {
        while (u.getUpdateProgress() != UPDATE_PROGRESS_COPY_BASE)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The code is set before the result, because the result may end the wait at once and the
        // flow's caller then reads the code. The flow must keep 21 and not put a code of its own
        // over it.
        u.setUpdateErrorCode(21);  // what the Java side's failure callback does
        u.setUpdateResult(UPDATE_RESULT_ERROR);
    });
    int rc = u.repairProgress();
    java.join();
    EXPECT_EQ(rc, -100);
    EXPECT_EQ(u.getUpdateErrorCode(), 21);
    EXPECT_EQ(u.getHasCopyRes(), "no");
    // The wait for the copy comes before the version file is fetched, so a failed copy causes no
    // traffic. has_copy_res stays "no", so the copy does not count as done.
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
