// The desktop host as run.sh starts it: the launcher script, the JVM, the library.

#include <gtest/gtest.h>
#include <jni.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/Image.h"
#include "support/Command.h"
#include "support/SoundWriter.h"
#include "support/TempDir.h"
#include "support/UpdateFixtures.h"
#include "support/ZipWriter.h"

// Present when the library holds the game's start-up call (the test links the same objects).
extern "C" void Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(JNIEnv*, jobject, jint, jint,
                                                                             jstring) __attribute__((weak));

namespace {

using HostRun = testsupport::CommandResult;

HostRun runHost(const std::string& args, const std::string& prefix = "") {
    return testsupport::runCommand(prefix + std::string(TOLVANE_TEST_BINARY_DIR) + "/host/tolvane-host " +
                                   args);
}

TEST(HostLauncher, RejectsBadOptionsWithUsage) {
    const char* bad[] = {
        "--bogus",    "--frames 0",  "--frames x",      "--frames",
        "--size 12x", "--size 0x10", "--size 99999x10", "--properties /no/such/file.properties"};
    for (const char* args : bad) {
        HostRun r = runHost(args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("tolvane-host:"), std::string::npos) << args;
    }
    HostRun help = runHost("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--screenshot FILE"), std::string::npos);
}

TEST(HostLauncher, RunsTheFramesAndWritesTheScreenshotOrSaysTheStartUpCallIsMissing) {
    testsupport::TempDir tmp;
    HostRun r = runHost("--frames 3 --size 96x64 --storage " + tmp.file("sdcard") + " --screenshot " +
                        tmp.file("out/shot.png"));
    EXPECT_TRUE(std::filesystem::is_directory(tmp.file("sdcard")));
    if (!Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit) {
        EXPECT_EQ(r.status, 5) << r.output;
        EXPECT_NE(r.output.find("no renderer start-up call"), std::string::npos) << r.output;
        return;
    }
    ASSERT_EQ(r.status, 0) << r.output;
    eng::Image img;
    ASSERT_TRUE(img.initWithImageFile(tmp.file("out/shot.png"))) << img.error();
    EXPECT_EQ(img.getWidth(), 96);
    EXPECT_EQ(img.getHeight(), 64);
}

TEST(HostLauncher, AWindowWithoutADisplayRunsHeadlessAndEnds) {
    testsupport::TempDir tmp;
    // Without --frames a window runs until it is closed; headless it must end by itself.
    HostRun r = runHost("--window --size 32x32 --storage " + tmp.file("sdcard"), "env -u DISPLAY ");
    EXPECT_NE(r.output.find("running headless for 80 frames"), std::string::npos) << r.output;
    EXPECT_EQ(r.status, Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit ? 0 : 5) << r.output;
}

}  // namespace

namespace {

bool hasGame() {
    return Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit != nullptr;
}

bool write(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

TEST(HostLauncher, AScriptOrAnAppPackageThatCannotBeUsedStopsAtStart) {
    testsupport::TempDir tmp;
    const std::string base = "--size 32x32 --storage " + tmp.file("sdcard");
    ASSERT_TRUE(write(tmp.file("road.txt"), "wait 1\n# fine\nwait-state x\n"));
    ASSERT_TRUE(write(tmp.file("bad.apk"), "not a zip"));
    const struct {
        std::string args, message;
    } cases[] = {
        {"--input " + tmp.file("road.txt"), tmp.file("road.txt") + ":3: expected a game state, not \"x\""},
        {"--input " + tmp.file("none.txt"), tmp.file("none.txt") + ": cannot read the script"},
        {"--app-package " + tmp.file("none.apk"), "cannot read the app package " + tmp.file("none.apk")},
        {"--app-package " + tmp.file("bad.apk"),
         "the app package " + tmp.file("bad.apk") + " is not a readable zip"},
    };
    for (const auto& c : cases) {
        HostRun r = runHost(base + " " + c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

TEST(HostLauncher, AScriptRunsItsStepsPrintsTheStatesAndEndsTheHeadlessRun) {
    if (!hasGame()) GTEST_SKIP() << "the library has no start-up call";
    testsupport::TempDir tmp;
    const std::string shot = tmp.file("shots/notice.png");
    // Another program's log, followed apart from the game's.
    ASSERT_TRUE(write(tmp.file("server.log"), "devserver: starting\ndevserver: ready\n"));
    ASSERT_TRUE(write(tmp.file("road.txt"),
                      "wait-state 2 20\n"
                      "wait-line " +
                          tmp.file("server.log") +
                          " \"ready\" 10\n"
                          "wait-log \"started\" 10\n"
                          "hold left 2\n"
                          "tap 10 10\n"
                          "type \"nobody listens\"\n"
                          "menu\n"
                          "screenshot " +
                          shot +
                          "\n"
                          "wait 2\n"));
    HostRun r = runHost("--size 96x64 --storage " + tmp.file("sdcard") + " --input " + tmp.file("road.txt") +
                        " --screenshot " + tmp.file("last.png"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("state 2 notice at "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("screenshot " + shot), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(":6: no text field takes the typed text"), std::string::npos) << r.output;
    for (const std::string& png : {shot, tmp.file("last.png")}) {
        eng::Image img;
        ASSERT_TRUE(img.initWithImageFile(png)) << png << ": " << img.error();
        EXPECT_EQ(img.getWidth(), 96);
    }
}

// One script serves runs that take different roads: a block runs only in the state it names.
TEST(HostLauncher, AnIfStateBlockRunsOnlyInItsState) {
    if (!hasGame()) GTEST_SKIP() << "the library has no start-up call";
    testsupport::TempDir tmp;
    const std::string skipped = tmp.file("skipped.png"), taken = tmp.file("taken.png");
    ASSERT_TRUE(write(tmp.file("road.txt"),
                      "wait-state 9|2 20\n"
                      "if-state 5\n"
                      "screenshot " +
                          skipped +
                          "\n"
                          "if-state 2\n"
                          "screenshot " +
                          skipped +
                          "\n"
                          "end\n"
                          "end\n"
                          "if-state 3|2\n"
                          "screenshot " +
                          taken +
                          "\n"
                          "end\n"));
    HostRun r = runHost("--size 32x32 --storage " + tmp.file("sdcard") + " --input " + tmp.file("road.txt"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(taken)) << r.output;
    EXPECT_FALSE(std::filesystem::exists(skipped)) << r.output;
}

TEST(HostLauncher, AWaitThatTimesOutOrARunCutShortEndsWithItsOwnCode) {
    if (!hasGame()) GTEST_SKIP() << "the library has no start-up call";
    testsupport::TempDir tmp;
    ASSERT_TRUE(write(tmp.file("state.txt"), "wait 1\nwait-state 99 0.3\n"));
    ASSERT_TRUE(write(tmp.file("log.txt"), "wait-log \"no such line anywhere\" 0.3\n"));
    // A line already matched is not matched again.
    ASSERT_TRUE(write(tmp.file("other.log"), "ready\n"));
    const std::string other = tmp.file("other.log");
    ASSERT_TRUE(write(tmp.file("line.txt"),
                      "wait-line " + other + " \"ready\"\nwait-line " + other + " \"ready\" 0.3\n"));
    ASSERT_TRUE(write(tmp.file("widget.txt"), "tap-widget NoSuchWidget 0.3\n"));
    ASSERT_TRUE(write(tmp.file("long.txt"), "wait 100\n"));
    const struct {
        std::string args, message;
    } cases[] = {
        {"--input " + tmp.file("state.txt"),
         "state.txt:2: wait-state 99 0.3 timed out: game state 99 (unknown) not reached"},
        {"--input " + tmp.file("log.txt"),
         "log.txt:1: wait-log \"no such line anywhere\" 0.3 timed out: no log line"},
        {"--input " + tmp.file("line.txt"),
         "line.txt:2: wait-line " + other + " \"ready\" 0.3 timed out: no line with \"ready\" in " + other},
        {"--input " + tmp.file("widget.txt"),
         "widget.txt:1: tap-widget NoSuchWidget 0.3 timed out: widget NoSuchWidget not shown"},
        {"--frames 3 --input " + tmp.file("long.txt"),
         "long.txt:1: the run ended after 3 frames (--frames), before the script did"},
    };
    for (const auto& c : cases) {
        HostRun r = runHost("--size 32x32 --storage " + tmp.file("sdcard") + " " + c.args);
        EXPECT_EQ(r.status, 7) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

// A first run from the app package: the layout and the version files come out of the package,
// the shipped files are copied into the resource folder, and the unreachable update server
// ends in the error line whose Quit button the script waits for and taps.
std::string readFile(const std::string& path) {
    std::string text;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return text;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    std::fclose(f);
    return text;
}

// A first run's app package: the update screen's layout, a table to copy, the version files
// (whose version address refuses connections, so the update stops at its error line) and a
// member that points outside.
struct FirstRunPackage {
    std::string layout = readFile(HOST_FIXTURE_DIR "/UI/Update.ui");
    std::string table = std::string(100000, 't');

    bool write(const std::string& path, const std::vector<testsupport::ZipMember>& extra = {}) const {
        testsupport::LocalVersion local;
        local.hasCopyRes = "no";
        local.versionUrl = "http://127.0.0.1:1/tolvane_android_ResourceVersion.xml";
        std::vector<testsupport::ZipMember> members = {
            {"assets/localVersion.xml", local.toXml(), true},
            {"assets/appVersion.xml", testsupport::appVersionXml("1"), true},
            {"assets/UI/Update.ui", layout, true},
            {"assets/Data/table.bin", table, true},
            {"assets/../outside.txt", "x", false},
        };
        members.insert(members.end(), extra.begin(), extra.end());
        return !layout.empty() && testsupport::writeZip(path, members);
    }
};

TEST(HostLauncher, AFirstRunCopiesTheAppPackagesResourcesAndTheUpdateGoesOnFromThere) {
    if (!hasGame()) GTEST_SKIP() << "the library has no start-up call";
    testsupport::TempDir tmp;
    const FirstRunPackage pkg;
    const std::string& layout = pkg.layout;
    const std::string& table = pkg.table;
    ASSERT_TRUE(pkg.write(tmp.file("game.apk")));
    ASSERT_TRUE(write(tmp.file("road.txt"),
                      "wait-state 1 20\n"
                      "wait-log \"CUpdateState::EnterState end\" 10\n"
                      "tap-widget Update.ui/Quit 20\n"));
    HostRun r = runHost("--size 320x180 --storage " + tmp.file("sdcard") + " --app-package " +
                        tmp.file("game.apk") + " --input " + tmp.file("road.txt"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("state 1 update at "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("refused app package member assets/../outside.txt"), std::string::npos)
        << r.output;

    std::string root;
    for (const auto& e : std::filesystem::directory_iterator(tmp.file("sdcard")))
        if (e.path().filename().string().rfind("zorawen", 0) == 0) root = e.path().string() + "/";
    ASSERT_FALSE(root.empty()) << r.output;
    EXPECT_NE(r.output.find("copied 4 shipped files to " + root + "res/"), std::string::npos) << r.output;
    EXPECT_EQ(std::filesystem::file_size(root + "res/Data/table.bin"), table.size());
    EXPECT_EQ(std::filesystem::file_size(root + "res/UI/Update.ui"), layout.size());
    EXPECT_FALSE(std::filesystem::exists(root + "outside.txt"));
    // The worker went on past the copy: the first-run mark is set in the kept version file.
    const std::string kept = readFile(root + "localVersion.xml");
    EXPECT_NE(kept.find("<has_copy_res>yes</has_copy_res>"), std::string::npos) << kept;
}

// A first run on a storage with no room for the copy: the host says what the system said, and
// the update screen says the same, want of space, not a version file that could not be copied.
TEST(HostLauncher, AFirstRunCopyOnAFullStorageIsSaidAsWantOfSpace) {
    if (!hasGame()) GTEST_SKIP() << "the library has no start-up call";
    testsupport::TempDir tmp;
    const FirstRunPackage pkg;
    ASSERT_TRUE(pkg.write(tmp.file("game.apk")));
    ASSERT_TRUE(write(tmp.file("full.txt"),
                      "wait-state 1 20\n"
                      "wait-log \"update screen: error\" 30\n"));
    // Files of the run may grow to 48 kB: the version files and the log fit, the 100 kB table
    // of the copy does not (the system's EFBIG, as on a full card).
    HostRun r = runHost("--size 320x180 --storage " + tmp.file("sdcard") + " --app-package " +
                            tmp.file("game.apk") + " --input " + tmp.file("full.txt"),
                        "ulimit -f 96; ");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("cannot copy the shipped resources"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("(error 16)"), std::string::npos) << r.output;
    std::string log;
    for (const auto& e : std::filesystem::recursive_directory_iterator(tmp.file("sdcard")))
        if (e.path().filename() == "zorawen_log.txt") log = readFile(e.path().string());
    EXPECT_NE(log.find("update screen: error 16: "), std::string::npos) << log;
    EXPECT_EQ(log.find("update screen: error 12"), std::string::npos) << log;
}

// A box that comes up only on a slow run is closed where it shows: a block runs only while its
// widget is shown.
TEST(HostLauncher, AnIfShownBlockRunsOnlyWhileItsWidgetIsShown) {
    if (!hasGame()) GTEST_SKIP() << "the library has no start-up call";
    testsupport::TempDir tmp;
    ASSERT_TRUE(FirstRunPackage().write(tmp.file("game.apk")));
    const std::string skipped = tmp.file("skipped.png"), taken = tmp.file("taken.png");
    ASSERT_TRUE(write(tmp.file("road.txt"),
                      "wait-state 1 20\n"
                      "wait-log \"CUpdateState::EnterState end\" 10\n"
                      "tap-widget Update.ui/Quit 20\n"
                      "if-shown Update.ui/NoSuchButton\n"
                      "screenshot " +
                          skipped +
                          "\n"
                          "end\n"
                          "if-shown Update.ui/Quit\n"
                          "screenshot " +
                          taken +
                          "\n"
                          "if-shown NoSuchWindow.ui\n"
                          "screenshot " +
                          skipped +
                          "\n"
                          "end\n"
                          "end\n"));
    HostRun r = runHost("--size 320x180 --storage " + tmp.file("sdcard") + " --app-package " +
                        tmp.file("game.apk") + " --input " + tmp.file("road.txt"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(taken)) << r.output;
    EXPECT_FALSE(std::filesystem::exists(skipped)) << r.output;
}

// The update screen's title music, on a machine without a sound device: the host says what
// started, and the loopback output the engine falls back to renders it.
TEST(HostLauncher, TheTitleMusicStartsAndIsRenderedOnTheLoopbackOutput) {
    if (!hasGame()) GTEST_SKIP() << "the library has no start-up call";
    testsupport::TempDir tmp;
    testsupport::Pcm tune;
    tune.addTone(440, 0.5, 0.4f);
    tune.addTone(660, 0.5, 0.4f);
    ASSERT_TRUE(FirstRunPackage().write(tmp.file("game.apk"),
                                        {{"assets/Music/m_yewai.spd", testsupport::encodeSpd(tune), false}}));
    ASSERT_TRUE(write(tmp.file("road.txt"),
                      "wait-state 1 20\n"
                      "wait-log \"CUpdateState::EnterState end\" 10\n"
                      "wait 20\n"
                      "tap-widget Update.ui/Quit 20\n"));
    HostRun r = runHost("--size 64x48 --storage " + tmp.file("sdcard") + " --app-package " +
                            tmp.file("game.apk") + " --input " + tmp.file("road.txt"),
                        "env TOLVANE_AUDIO=loopback ");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("I/audio: music Music/m_yewai.spd started (looping) on the loopback output"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("I/audio: music Music/m_yewai.spd audible on the loopback output"),
              std::string::npos)
        << r.output;
}

// As on a device the app runs in its storage folder, so what the library and the host write by
// relative name (the HTTP client's cookie jar, a relative dump folder) lands there; the paths
// the caller names stay relative to the caller's folder.
TEST(HostLauncher, RunsInItsStorageFolderAndTakesRelativePathsFromTheCallersFolder) {
    if (!hasGame()) GTEST_SKIP() << "the library has no start-up call";
    testsupport::TempDir tmp;
    const std::string caller = tmp.file("caller");
    std::filesystem::create_directories(caller);
    ASSERT_TRUE(FirstRunPackage().write(caller + "/game.apk"));
    ASSERT_TRUE(write(caller + "/dev.properties", "dumpDir=dumps\n"));
    ASSERT_TRUE(write(caller + "/road.txt",
                      "wait-state 1 20\n"
                      "wait-log \"CUpdateState::EnterState end\" 10\n"
                      "screenshot shots/update.png\n"
                      "tap-widget Update.ui/Quit 20\n"));
    HostRun r = runHost(
        "--size 64x48 --storage sd/card --properties dev.properties --app-package game.apk"
        " --input road.txt --screenshot out/last.png",
        "cd '" + caller + "' && ");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("screenshot " + caller + "/out/last.png"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::is_regular_file(caller + "/shots/update.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(caller + "/out/last.png"));
    EXPECT_TRUE(std::filesystem::is_directory(caller + "/sd/card/zorawen_360/res")) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(caller + "/sd/card/dumps")) << r.output;
    for (const char* stray : {"dumps", "cookie.txt", "sd/card/sd"})
        EXPECT_FALSE(std::filesystem::exists(caller + "/" + stray)) << stray;
}

}  // namespace

namespace {

// Missing resources are named on standard error (the system log), and a run whose resource
// folder cannot be used ends with its own code instead of a black screen and 0.
TEST(HostLauncher, AResourceFolderThatCannotBeUsedIsSaidAndEndsTheRunWithItsOwnCode) {
    if (!hasGame()) GTEST_SKIP() << "the library has no start-up call";
    testsupport::TempDir tmp;
    // The channel folder, where the log and the resource folder go, is taken by a file.
    ASSERT_TRUE(testsupport::writeFile(tmp.file("sdcard/zorawen_360"), "not a folder"));
    // The update worker moves the resource root into the channel folder as it starts.
    ASSERT_TRUE(write(tmp.file("road.txt"), "wait-state 1 30\nwait 80\n"));
    HostRun r = runHost("--size 64x48 --storage " + tmp.file("sdcard") + " --input " + tmp.file("road.txt"));
    EXPECT_EQ(r.status, 9) << r.output;
    EXPECT_NE(r.output.find("tolvane-host: the game cannot read its resources: the resource folder " +
                            tmp.file("sdcard") + "/zorawen_360/ cannot be used: Not a directory"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("E/resources: UIDataGroup::Load(Update.ui): missing layout UI/Update.ui"),
              std::string::npos)
        << r.output;
    EXPECT_NE(
        r.output.find("cannot create the log file " + tmp.file("sdcard") + "/zorawen_360/zorawen_log.txt"),
        std::string::npos)
        << r.output;
}

}  // namespace

// A SIGSEGV while it runs: the crash handler, with the JVM's own handler beside it, writes
// its dump into the storage's dump folder.
TEST(HostLauncher, ASegmentationFaultWritesTheCrashDump) {
    if (!hasGame()) GTEST_SKIP() << "the library has no start-up call";
    testsupport::TempDir tmp;
    ASSERT_TRUE(write(tmp.file("long.txt"), "wait-state 2 20\nwait 100\n"));
    const std::string out = tmp.file("out.txt");
    const std::string command = std::string(TOLVANE_TEST_BINARY_DIR) +
                                "/host/tolvane-host --size 32x32 --storage " + tmp.file("sdcard") +
                                " --input " + tmp.file("long.txt") + " >" + out +
                                " 2>&1 & p=$!; i=0; while [ $i -lt 300 ] && ! grep -q 'state 2 ' " + out +
                                "; do sleep 0.1; i=$((i+1)); done; kill -SEGV $p; wait $p; echo \"exit=$?\"";
    HostRun r = testsupport::runCommand(command);
    ASSERT_NE(readFile(out).find("state 2 "), std::string::npos) << readFile(out);
    std::string dump;
    std::error_code error;
    for (const auto& e : std::filesystem::directory_iterator(tmp.file("sdcard/dump"), error))
        if (e.path().extension() == ".dmp") dump = readFile(e.path().string());
    EXPECT_EQ(dump.rfind("TOLVANE CRASH DUMP 1\nsignal 11 SIGSEGV\n", 0), 0u) << r.output << readFile(out);
}

// Stopped from outside (SIGTERM, as a session's end or a service manager stops it) while it
// runs: the JVM ends the process with the signal's exit code, and the library's exit handlers
// release nothing twice.
TEST(HostLauncher, ATerminatedRunEndsWithoutAnAbort) {
    if (!hasGame()) GTEST_SKIP() << "the library has no start-up call";
    testsupport::TempDir tmp;
    ASSERT_TRUE(write(tmp.file("long.txt"), "wait-state 2 20\nwait 100\n"));
    const std::string out = tmp.file("out.txt");
    // The shell waits (at most 30 s) for the first state line, then stops the host.
    const std::string command = std::string(TOLVANE_TEST_BINARY_DIR) +
                                "/host/tolvane-host --size 32x32 --storage " + tmp.file("sdcard") +
                                " --input " + tmp.file("long.txt") + " >" + out +
                                " 2>&1 & p=$!; i=0; while [ $i -lt 300 ] && ! grep -q 'state 2 ' " + out +
                                "; do sleep 0.1; i=$((i+1)); done; kill -TERM $p; wait $p; echo \"exit=$?\"";
    HostRun r = testsupport::runCommand(command);
    const std::string log = readFile(out);
    ASSERT_NE(log.find("state 2 "), std::string::npos) << log;
    EXPECT_NE(r.output.find("exit=143"), std::string::npos) << r.output << log;
    EXPECT_EQ(log.find("double free"), std::string::npos) << log;
}
