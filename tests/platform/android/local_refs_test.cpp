// Local references made by the helper must not pile up inside one native call: a device's
// table of local references is small and overflowing it aborts the app. The VM runs with
// -Xcheck:jni, which reports a native frame that holds more than its capacity of them.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "android/JniHelper.h"
#include "support/Jvm.h"
#include "support/TempDir.h"

// Own names: the folder's sources are compiled together.
namespace platform_android_local_refs_test {

using eng::JniHelper;
using eng::JniMethodInfo;

namespace {

constexpr const char* kProbe = "com/brelmonto/tolvane/test/JniProbe";

void helperCalls() {
    JniMethodInfo t;
    JniHelper::getStaticMethodInfo(t, "com/brelmonto/tolvane/NoSuchClass", "x", "()V");
    JniHelper::getStaticMethodInfo(t, kProbe, "noSuchMethod", "()V");
    if (JniHelper::getStaticMethodInfo(t, kProbe, "known", "(I)Ljava/lang/String;")) {
        auto s = static_cast<jstring>(t.env->CallStaticObjectMethod(t.classID, t.methodID, 3));
        JniHelper::jstring2string(t.env, s);
        t.env->DeleteLocalRef(s);
        t.env->DeleteLocalRef(t.classID);
    }
    jstring s = JniHelper::newStringUTF("\xE4\xB8\x96");
    if (s) t.env->DeleteLocalRef(s);
}

void JNICALL inFrame(JNIEnv* env, jclass, jint which, jint times) {
    for (int i = 0; i < times; ++i) {
        if (which == 0) {
            helperCalls();
        } else {
            env->NewStringUTF("kept");  // a deliberate pile of references
        }
    }
}

// Runs JniProbe.inNativeFrame(which, times) with standard output (where the VM's checks
// write) going to a file, and returns what was written.
std::string runCaptured(JNIEnv* env, int which, int times) {
    testsupport::TempDir tmp;
    std::string path = tmp.file("out.txt");
    std::fflush(stdout);
    int saved = dup(1);
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    close(fd);
    JniMethodInfo t;
    if (JniHelper::getStaticMethodInfo(t, kProbe, "inNativeFrame", "(II)V")) {
        t.env->CallStaticVoidMethod(t.classID, t.methodID, which, times);
        JniHelper::clearException(t.env);
        t.env->DeleteLocalRef(t.classID);
    }
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    return testsupport::readFile(path);
}

TEST(JniLocalRefs, HelperCallsLeaveNoLocalReferencesBehind) {
    ASSERT_NE(testsupport::jvm(), nullptr) << testsupport::jvmError();
    JNIEnv* env = testsupport::jvmEnv();
    JNINativeMethod m[] = {
        {const_cast<char*>("nativeInFrame"), const_cast<char*>("(II)V"), reinterpret_cast<void*>(inFrame)}};
    ASSERT_TRUE(testsupport::registerNatives(env, kProbe, m, 1));

    // The check is live: a frame that keeps 100 references is reported.
    EXPECT_NE(runCaptured(env, 1, 100).find("local refs"), std::string::npos);
    // Thousands of helper calls in one frame are not.
    std::string out = runCaptured(env, 0, 2000);
    EXPECT_EQ(out.find("local refs"), std::string::npos) << out;
}

}  // namespace

}  // namespace platform_android_local_refs_test
