/*
 * Runs net::Downloader against a local HTTP server and compares what was requested, what was
 * delivered and what lies on disk. A post first asks for the size with HEAD; a queued file is then
 * fetched on another thread into the target name plus .temp and ends up under the target name once
 * complete. Completions are handed over by tick, or by the post itself when nothing has to be
 * fetched, while progress comes from another thread. The tests therefore post, tick until the
 * Recorder holds enough completions, and then inspect the request log and the files.
 */
#include "common/AppUpdater/Downloader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/HttpTestServer.h"
#include "support/TempDir.h"

using testsupport::HttpTestServer;

namespace {

// Gives the same letters for the same n and seed. The i / 251 term shifts the pattern, so it does
// not simply repeat every 26 bytes and data written at a wrong offset shows up: index 251 gives q,
// where i * 7 alone would give p.
std::string makeBody(size_t n, char seed = 'a') {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(seed + (i * 7 + i / 251) % 26);
    return s;
}

// True for folders as well; a failing stat of whatever kind counts as absent.
bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Collects the delegate calls of one downloader.
struct Recorder {
    struct Done {
        std::string url;
        bool ok;
        // The thread that made the call, kept to check that completions arrive on the ticking
        // thread.
        std::thread::id thread;
    };
    void onDone(const char* url, bool ok) {
        std::lock_guard<std::mutex> lock(m);
        // The URL is copied into a string, so the record does not depend on how long the caller's
        // buffer lives.
        done.push_back({url, ok, std::this_thread::get_id()});
    }
    // Called from a thread other than the test's, so it shares the mutex with onDone and
    // doneCount.
    void onProgress(const char*, int percent, int bytes) {
        std::lock_guard<std::mutex> lock(m);
        percents.push_back(percent);
        lastBytes = bytes;
        progressThread = std::this_thread::get_id();
    }
    size_t doneCount() {
        std::lock_guard<std::mutex> lock(m);
        return done.size();
    }
    // The delegate carries a bare pointer to this Recorder, which must outlive the last call the
    // downloader makes.
    net::DownloadDoneDelegate doneDelegate() { return fastdelegate::MakeDelegate(this, &Recorder::onDone); }
    net::DownloadProgressDelegate progressDelegate() {
        return fastdelegate::MakeDelegate(this, &Recorder::onProgress);
    }

    std::mutex m;
    std::vector<Done> done;
    std::vector<int> percents;
    int lastBytes = 0;
    std::thread::id progressThread;
};

class DownloaderTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so the server, its request log, the
    // folder and the recorder start fresh.
    void SetUp() override { ASSERT_TRUE(server.start()); }

    // Ticks (as the owner would) until `n` completions arrived; false after the time-out.
    bool pump(net::Downloader& d, Recorder& r, size_t n, int timeoutMs = 20000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        // n counts completions since the recorder was made, not since this call: a second post in
        // the same test has to wait for 2.
        while (r.doneCount() < n) {
            if (std::chrono::steady_clock::now() > end) return false;
            // Completions are handed out on one tick in sixteen, so a finished file may take some
            // 16 rounds of this loop to show up.
            d.tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    size_t countRequests(const std::string& method, const std::string& target) {
        size_t n = 0;
        for (const auto& q : server.requests())
            if (q.method == method && q.target == target) ++n;
        return n;
    }
    // Returns the latest matching GET, or null if there was none. The result points to a static
    // copy that the next successful call overwrites, so use it before calling again.
    const HttpTestServer::Request* lastGet(const std::string& target) {
        static HttpTestServer::Request copy;
        const HttpTestServer::Request* found = nullptr;
        auto all = server.requests();
        for (const auto& q : all)
            if (q.method == "GET" && q.target == target) {
                // Copied because the request list is local and is gone once the function returns.
                copy = q;
                found = &copy;
            }
        return found;
    }

    HttpTestServer server;
    testsupport::TempDir dir;
    Recorder rec;
};

}  // namespace

TEST_F(DownloaderTest, DownloadsIntoPlaceWithProgressAndDeliversOnTheTickingThread) {
    const std::string body = makeBody(300000);
    server.route("/pkg/base.zip", HttpTestServer::answer(200, body));
    const std::string target = dir.file("sub/deeper/base.zip");  // folders are made

    net::Downloader d;
    long size = 0;
    ASSERT_TRUE(d.postDownloadFile(server.url("/pkg/base.zip").c_str(), target.c_str(), false,
                                   rec.doneDelegate(), rec.progressDelegate(), &size));
    // The size comes from the HEAD request made during the post, so it is known before the
    // transfer has finished.
    EXPECT_EQ(size, static_cast<long>(body.size()));
    ASSERT_TRUE(pump(d, rec, 1));

    // Read without the lock: completions are added by tick on this same thread, so none can come
    // in during the checks.
    ASSERT_EQ(rec.done.size(), 1u);
    EXPECT_TRUE(rec.done[0].ok);
    EXPECT_EQ(rec.done[0].url, server.url("/pkg/base.zip"));
    EXPECT_EQ(rec.done[0].thread, std::this_thread::get_id());
    EXPECT_EQ(testsupport::readFile(target), body);
    EXPECT_FALSE(exists(target + ".temp"));
    ASSERT_FALSE(rec.percents.empty());
    EXPECT_EQ(rec.percents.back(), 100);
    EXPECT_NE(rec.progressThread, std::this_thread::get_id());
    EXPECT_TRUE(d.isIdle());
    // -1 means that no file is being fetched, as distinct from 0 percent.
    EXPECT_EQ(d.getCurProgress(), -1);
    // One size request, one transfer without a range.
    EXPECT_EQ(countRequests("HEAD", "/pkg/base.zip"), 1u);
    ASSERT_NE(lastGet("/pkg/base.zip"), nullptr);
    EXPECT_EQ(lastGet("/pkg/base.zip")->headers.count("range"), 0u);
    d.close();
}

TEST_F(DownloaderTest, TemporaryFilesAreResumedDroppedOrTakenByTheirLength) {
    const std::string body = makeBody(50000);
    HttpTestServer::Response r = HttpTestServer::answer(200, body);
    // Lets the server send only the missing part: with 12345 of 50000 bytes on disk, 37655 remain,
    // and the file is right only if both parts are joined at the proper place.
    r.honourRange = true;
    server.route("/f.bin", r);
    const std::string url = server.url("/f.bin");

    struct Case {
        const char* what;
        std::string tempContent;
        const char* expectRange;  // null: no transfer expected at all; "": no range header
    } cases[] = {
        {"shorter: resumed from its length", body.substr(0, 12345), "bytes=12345-"},
        {"longer: dropped and fetched afresh", body + "tail", ""},
        {"exactly as long: taken at once", body, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pointer difference is the index of the case. It gives each case its own target, so a
        // file finished by an earlier one cannot satisfy a later post. The loop must bind by
        // reference for this to work.
        const std::string target = dir.file(std::string("case_") + std::to_string(&c - cases));
        ASSERT_TRUE(testsupport::writeFile(target + ".temp", c.tempContent));
        // Declared before the downloader and so destroyed after it, which keeps the pointer in the
        // delegate valid.
        Recorder r2;
        net::Downloader d;
        // All cases share one URL and one request log, so only the difference to this count
        // belongs to the current case.
        const size_t getsBefore = countRequests("GET", "/f.bin");
        ASSERT_TRUE(d.postDownloadFile(url.c_str(), target.c_str(), false, r2.doneDelegate(), {}, nullptr));
        if (!c.expectRange) {
            // Delivered during the post, nothing queued.
            EXPECT_EQ(r2.done.size(), 1u);
            EXPECT_TRUE(d.isIdle());
        }
        // Returns at once for the file taken during the post, since its completion is already
        // recorded.
        ASSERT_TRUE(pump(d, r2, 1));
        EXPECT_TRUE(r2.done[0].ok);
        EXPECT_EQ(testsupport::readFile(target), body);
        EXPECT_FALSE(exists(target + ".temp"));
        if (!c.expectRange) {
            EXPECT_EQ(countRequests("GET", "/f.bin"), getsBefore);
        } else {
            ASSERT_EQ(countRequests("GET", "/f.bin"), getsBefore + 1);
            const auto* get = lastGet("/f.bin");
            auto it = get->headers.find("range");
            // Looks at the first character: an empty string means that a transfer is expected, but
            // without a range header.
            if (*c.expectRange) {
                ASSERT_NE(it, get->headers.end());
                EXPECT_EQ(it->second, c.expectRange);
            } else {
                EXPECT_EQ(it, get->headers.end());
            }
        }
    }
}

TEST_F(DownloaderTest, AServerThatIgnoresTheRangeDoesNotCorruptTheFile) {
    const std::string body = makeBody(40000);
    server.route("/plain.bin", HttpTestServer::answer(200, body));  // always 200, whole body
    const std::string target = dir.file("plain.bin");
    // These 9000 bytes are a true beginning of the body. Appending the full answer to them would
    // give 49000 bytes instead of 40000, so they have to be replaced.
    ASSERT_TRUE(testsupport::writeFile(target + ".temp", body.substr(0, 9000)));
    net::Downloader d;
    ASSERT_TRUE(d.postDownloadFile(server.url("/plain.bin").c_str(), target.c_str(), false,
                                   rec.doneDelegate(), {}, nullptr));
    ASSERT_TRUE(pump(d, rec, 1));
    EXPECT_TRUE(rec.done[0].ok);
    EXPECT_EQ(testsupport::readFile(target), body);
}

TEST_F(DownloaderTest, AnExistingTargetIsDoneAtOnceUnlessRestarted) {
    server.route("/v.xml", HttpTestServer::answer(200, "<new/>"));
    const std::string target = dir.file("v.xml");
    ASSERT_TRUE(testsupport::writeFile(target, "<old version/>"));
    net::Downloader d;
    // The target is accepted as it stands, although its 14 bytes differ from the 6 on the server.
    // The check below counts GET only and says nothing about a size request.
    ASSERT_TRUE(d.postDownloadFile(server.url("/v.xml").c_str(), target.c_str(), false, rec.doneDelegate(),
                                   {}, nullptr));
    ASSERT_EQ(rec.done.size(), 1u);
    EXPECT_TRUE(rec.done[0].ok);
    EXPECT_TRUE(d.isIdle());
    EXPECT_EQ(countRequests("GET", "/v.xml"), 0u);
    EXPECT_EQ(testsupport::readFile(target), "<old version/>");

    // restart: both files go first and the file is fetched again.
    ASSERT_TRUE(testsupport::writeFile(target + ".temp", "junk"));
    ASSERT_TRUE(d.postDownloadFile(server.url("/v.xml").c_str(), target.c_str(), true, rec.doneDelegate(), {},
                                   nullptr));
    ASSERT_TRUE(pump(d, rec, 2));
    EXPECT_TRUE(rec.done[1].ok);
    EXPECT_EQ(testsupport::readFile(target), "<new/>");
}

TEST_F(DownloaderTest, MissingFilesAndFailingTransfersAreReportedAsFailures) {
    net::Downloader d;
    long size = 0;
    // 404: the size request fails and nothing is queued.
    EXPECT_FALSE(d.postDownloadFile(server.url("/missing.zip").c_str(), dir.file("missing.zip").c_str(),
                                    false, rec.doneDelegate(), {}, &size));
    // The post overwrote the 0 set above: -1 stands for a size that could not be found out.
    EXPECT_EQ(size, -1);
    EXPECT_TRUE(d.isIdle());
    EXPECT_FALSE(exists(dir.file("missing.zip")));

    // The size is announced but every transfer fails: ten attempts, then a failure, and the
    // error page is not kept as file data.
    server.route("HEAD /broken.zip", HttpTestServer::answer(200, makeBody(1000)));
    server.route("GET /broken.zip", HttpTestServer::answer(500, "server trouble"));
    const std::string target = dir.file("broken.zip");
    // The post succeeds because only the size request has been answered so far; the failure can
    // only come later, through the delegate.
    ASSERT_TRUE(d.postDownloadFile(server.url("/broken.zip").c_str(), target.c_str(), false,
                                   rec.doneDelegate(), {}, &size));
    EXPECT_EQ(size, 1000);
    ASSERT_TRUE(pump(d, rec, 1));
    EXPECT_FALSE(rec.done[0].ok);
    EXPECT_EQ(countRequests("GET", "/broken.zip"), 10u);
    EXPECT_FALSE(exists(target));
    // Text of the error page left here would be taken by a later post as the start of the file and
    // resumed from.
    EXPECT_EQ(testsupport::readFile(target + ".temp"), "");

    // A body longer than announced is thrown away each time, and gives up after ten.
    server.route("HEAD /liar.bin", HttpTestServer::answer(200, makeBody(100)));
    server.route("GET /liar.bin", HttpTestServer::answer(200, makeBody(150)));
    ASSERT_TRUE(d.postDownloadFile(server.url("/liar.bin").c_str(), dir.file("liar.bin").c_str(), false,
                                   rec.doneDelegate(), {}, nullptr));
    ASSERT_TRUE(pump(d, rec, 2));
    EXPECT_FALSE(rec.done[1].ok);
    EXPECT_EQ(countRequests("GET", "/liar.bin"), 10u);
    EXPECT_FALSE(exists(dir.file("liar.bin")));
    // An interrupted transfer keeps its .temp for resuming; a body that ran past the announced
    // size leaves nothing behind.
    EXPECT_FALSE(exists(dir.file("liar.bin.temp")));

    // Nothing listening at all.
    const std::string dead = "http://127.0.0.1:" + std::to_string(testsupport::unusedLocalPort()) + "/x.zip";
    EXPECT_FALSE(
        d.postDownloadFile(dead.c_str(), dir.file("x.zip").c_str(), false, rec.doneDelegate(), {}, &size));
    EXPECT_EQ(size, -1);
}

TEST_F(DownloaderTest, InterruptStopsAStalledTransferAndKeepsWhatArrived) {
    const std::string body = makeBody(100000);
    HttpTestServer::Response r = HttpTestServer::answer(200, body);
    r.honourRange = true;
    // After 4000 bytes the server goes silent for a minute. The test waits at most 15 seconds for
    // the completion, so only the interrupt can have ended the transfer in time.
    r.stallMs = 60000;
    r.stallAfterBytes = 4000;
    server.route("/slow.bin", r);
    const std::string target = dir.file("slow.bin");

    net::Downloader d;
    EXPECT_TRUE(d.interrupt());  // nothing queued
    ASSERT_TRUE(d.postDownloadFile(server.url("/slow.bin").c_str(), target.c_str(), false, rec.doneDelegate(),
                                   rec.progressDelegate(), nullptr));
    // Wait until the first bytes are on disk.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (testsupport::readFile(target + ".temp").size() < 4000 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GE(testsupport::readFile(target + ".temp").size(), 4000u);
    EXPECT_EQ(d.getDownloadQueueSize(), 1);
    // 4000 of 100000 bytes are 4 percent, the least that can be reported once they are on disk.
    EXPECT_GE(d.getCurProgress(), 4);
    EXPECT_LT(d.getCurProgress(), 100);

    EXPECT_TRUE(d.interrupt());
    ASSERT_TRUE(pump(d, rec, 1, 15000));
    // An interrupted file is still delivered through tick, as an ordinary failure.
    EXPECT_FALSE(rec.done[0].ok);
    EXPECT_TRUE(d.isIdle());
    EXPECT_FALSE(exists(target));
    const std::string kept = testsupport::readFile(target + ".temp");
    EXPECT_GE(kept.size(), 4000u);
    // What is kept must be an exact beginning of the body, or a later resume would build a damaged
    // file.
    EXPECT_EQ(kept, body.substr(0, kept.size()));
    d.close();
}

TEST_F(DownloaderTest, CloseDropsQueuedFilesWithoutCallingTheirDelegates) {
    HttpTestServer::Response r = HttpTestServer::answer(200, makeBody(20000));
    r.stallMs = 60000;
    r.stallAfterBytes = 10;
    server.route("/stall.bin", r);
    server.route("/next.bin", HttpTestServer::answer(200, "next"));
    {
        net::Downloader d;
        ASSERT_TRUE(d.postDownloadFile(server.url("/stall.bin").c_str(), dir.file("stall.bin").c_str(), false,
                                       rec.doneDelegate(), {}, nullptr));
        ASSERT_TRUE(d.postDownloadFile(server.url("/next.bin").c_str(), dir.file("next.bin").c_str(), false,
                                       rec.doneDelegate(), {}, nullptr));
        EXPECT_EQ(d.getDownloadQueueSize(), 2);
        ASSERT_TRUE(server.waitForRequests(3));  // two size requests, then the first transfer
        const auto start = std::chrono::steady_clock::now();
        d.close();
        // Far below the 60 second stall, so close must cut the running transfer short instead of
        // waiting for it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
        EXPECT_TRUE(d.isIdle());
        // Two full delivery rounds of sixteen ticks, enough to bring out a completion that close
        // had left behind.
        for (int i = 0; i < 32; ++i) d.tick();
    }  // the destructor closes again
    EXPECT_EQ(rec.doneCount(), 0u);
    EXPECT_FALSE(exists(dir.file("next.bin")));
    EXPECT_EQ(countRequests("GET", "/next.bin"), 0u);
}

TEST_F(DownloaderTest, DeliveryHappensOnEverySixteenthTick) {
    server.route("/a", HttpTestServer::answer(200, "aaaa"));
    server.route("/b", HttpTestServer::answer(200, "bbbbbb"));
    net::Downloader d;
    ASSERT_TRUE(d.postDownloadFile(server.url("/a").c_str(), dir.file("a").c_str(), false, rec.doneDelegate(),
                                   {}, nullptr));
    ASSERT_TRUE(d.postDownloadFile(server.url("/b").c_str(), dir.file("b").c_str(), false, rec.doneDelegate(),
                                   {}, nullptr));
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits without ticking, because each tick would count towards the sixteen. isIdle speaks of
    // the queue only, so it is true here with both completions still undelivered.
    while (!d.isIdle() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(d.isIdle());
    for (int i = 0; i < 15; ++i) d.tick();
    EXPECT_EQ(rec.doneCount(), 0u);
    d.tick();  // the 16th: both at once, in order
    ASSERT_EQ(rec.doneCount(), 2u);
    EXPECT_EQ(rec.done[0].url, server.url("/a"));
    EXPECT_EQ(rec.done[1].url, server.url("/b"));
    EXPECT_EQ(testsupport::readFile(dir.file("b")), "bbbbbb");
}

TEST_F(DownloaderTest, FileNamesComeFromTheUrlAndNeverClimbOut) {
    struct Case {
        const char* url;
        const char* name;  // null: none
    } cases[] = {
        {"http://host/dir/file.zip", "file.zip"},
        {"http://host/dir/win\\sub\\file.apk", "file.apk"},
        {"http://host/dir/trailing\\", nullptr},
        {"http://host/dir/", nullptr},
        {"https://host/file.zip", nullptr},
        {"ftp://host/file.zip", nullptr},
        {nullptr, nullptr},
        {"http://host/..", nullptr},
        {"http://host/a\\..", nullptr},
        {"http://host/.", nullptr},
        {"http://host/..x", nullptr},
        {"http://host/ok-1.2_3+4.zip", "ok-1.2_3+4.zip"},
        {"http://host/a%2F..%2Fb", nullptr},
        {"http://host/bell\x07.zip", nullptr},
    };
    // The name is what follows the last slash or backslash, so win\sub\file.apk gives file.apk.
    // Null comes back for a null URL, for the https and ftp rows, for an empty name, for ., .. and
    // ..x, for the name with encoded slashes and for the one holding a control character.
    for (const Case& c : cases) {
        const char* got = net::Downloader::getFileNameFromURL(c.url);
        if (!c.name) {
            EXPECT_EQ(got, nullptr) << (c.url ? c.url : "(null)");
        } else {
            ASSERT_NE(got, nullptr) << c.url;
            EXPECT_STREQ(got, c.name);
        }
    }

    // Both paths would be answered with 200, so the refusals below come from the name and path
    // checks and not from a missing file.
    server.route("/..", HttpTestServer::answer(200, "x"));
    server.route("/ok", HttpTestServer::answer(200, "x"));
    net::Downloader d;
    // Without a target path the name can only come from the URL, and .. yields none.
    EXPECT_FALSE(
        d.postDownloadFile(server.url("/..").c_str(), nullptr, false, rec.doneDelegate(), {}, nullptr));
    // A parent step is refused in a path given by the caller too, with slashes here and with
    // backslashes in the next call.
    EXPECT_FALSE(d.postDownloadFile(server.url("/ok").c_str(), dir.file("a/../../escaped").c_str(), false,
                                    rec.doneDelegate(), {}, nullptr));
    EXPECT_FALSE(d.postDownloadFile(server.url("/ok").c_str(), (dir.path() + "\\..\\x").c_str(), false,
                                    rec.doneDelegate(), {}, nullptr));
    EXPECT_TRUE(d.isIdle());
    // Not even a size request went out: names and paths are checked before the network is used.
    EXPECT_EQ(server.requests().size(), 0u);
    EXPECT_EQ(rec.doneCount(), 0u);
}

TEST_F(DownloaderTest, DiscardAllKeepsOnlyTheFileInWorkAndDeliversItAsFailed) {
    HttpTestServer::Response r = HttpTestServer::answer(200, makeBody(20000));
    r.stallMs = 60000;
    r.stallAfterBytes = 10;
    server.route("/stall.bin", r);
    server.route("/later.bin", HttpTestServer::answer(200, "later"));
    net::Downloader d;
    ASSERT_TRUE(d.postDownloadFile(server.url("/stall.bin").c_str(), dir.file("stall.bin").c_str(), false,
                                   rec.doneDelegate(), {}, nullptr));
    ASSERT_TRUE(d.postDownloadFile(server.url("/later.bin").c_str(), dir.file("later.bin").c_str(), false,
                                   rec.doneDelegate(), {}, nullptr));
    ASSERT_TRUE(server.waitForRequests(3));
    // The front file is in work once its transfer was asked for.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // While files are queued, interrupt returns false until the front one is in work, so it is
    // repeated until it takes hold. Discarding before that point could drop both files.
    while (!d.interrupt() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // later.bin leaves the queue without a completion. stall.bin is in work, so it stays and comes
    // back through tick as failed.
    d.discardAll();
    EXPECT_EQ(d.getDownloadQueueSize(), 1);
    ASSERT_TRUE(pump(d, rec, 1, 15000));
    EXPECT_EQ(rec.done[0].url, server.url("/stall.bin"));
    EXPECT_FALSE(rec.done[0].ok);
    // Four more delivery rounds, so that a late completion for later.bin would be noticed.
    for (int i = 0; i < 64; ++i) d.tick();
    EXPECT_EQ(rec.doneCount(), 1u);
    EXPECT_TRUE(d.isIdle());
    EXPECT_EQ(countRequests("GET", "/later.bin"), 0u);
}
