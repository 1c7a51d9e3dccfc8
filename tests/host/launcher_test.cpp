// The desktop host as run.sh starts it: the launcher script, the JVM, the library.

#include <gtest/gtest.h>
#include <jni.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/Image.h"
#include "support/TempDir.h"

// Present when the library holds the game's start-up call (the test links the same objects).
extern "C" void Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(JNIEnv*, jobject, jint, jint,
                                                                             jstring) __attribute__((weak));

namespace {

struct HostRun {
    int status = -1;
    std::string output;
};

HostRun runHost(const std::string& args, const std::string& prefix = "") {
    HostRun r;
    std::string cmd = prefix + std::string(TOLVANE_TEST_BINARY_DIR) + "/host/tolvane-host " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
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
