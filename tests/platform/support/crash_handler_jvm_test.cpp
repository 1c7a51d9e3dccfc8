// The crash handler inside a process that hosts a real HotSpot JVM, in a forked child.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

#include "support/CrashHandler.h"
#include "support/TempDir.h"

using support::CrashHandler;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

// In a forked child: a real JVM on this thread, or _exit with a code of 10 to 11.
JNIEnv* startJvmOrExit(bool reduceSignals = true) {
    void* lib = dlopen(TOLVANE_LIBJVM, RTLD_NOW | RTLD_LOCAL);
    if (!lib) _exit(10);
    using Create = jint (*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<Create>(dlsym(lib, "JNI_CreateJavaVM"));
    std::string cp = std::string("-Djava.class.path=") + JVM_FAULTS_JAR;
    JavaVMOption opts[2];
    opts[0].optionString = const_cast<char*>(cp.c_str());
    opts[1].optionString = const_cast<char*>("-Xrs");
    JavaVMInitArgs args{JNI_VERSION_1_6, reduceSignals ? 2 : 1, opts, JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (!create || create(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) _exit(11);
    return env;
}

// A real JVM faults on purpose (null checks in compiled code, safepoint polls): with the
// handler installed it must go on running and leave no dump.
TEST(CrashHandler, RealJvmKeepsItsOwnFaults) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a JVM does not run under AddressSanitizer's signal handling";
#else
    TempDir tmp;
    pid_t pid = fork();
    if (pid == 0) {
        JNIEnv* env = startJvmOrExit();
        CrashHandler h(tmp.path(), "jvm", nullptr, nullptr);
        jclass c = env->FindClass("JvmFaults");
        jmethodID m = c ? env->GetStaticMethodID(c, "run", "()I") : nullptr;
        if (!m) _exit(12);
        jint r = env->CallStaticIntMethod(c, m);
        _exit(r == 3000000 ? 0 : 13);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(readFile(tmp.file("jvm.dmp")).empty());
#endif
}

// A fault of the program's own code on a thread attached to a JVM that handles its signals (no
// -Xrs, as the desktop host runs it): HotSpot declines it, the dump is written once and the
// process ends by the signal.
TEST(CrashHandler, ARealFaultUnderTheJvmWritesItsDump) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a JVM does not run under AddressSanitizer's signal handling";
#else
    TempDir tmp;
    pid_t pid = fork();
    if (pid == 0) {
        JNIEnv* env = startJvmOrExit(false);
        JavaVM* vm = nullptr;
        env->GetJavaVM(&vm);
        CrashHandler h(tmp.path(), "jvm", nullptr, nullptr);
        std::thread t([vm] {
            JNIEnv* e = nullptr;
            vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr);
            volatile int* nowhere = nullptr;
            *nowhere = 1;
        });
        t.join();
        _exit(20);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    const std::string dump = readFile(tmp.file("jvm.dmp"));
    EXPECT_EQ(dump.rfind("TOLVANE CRASH DUMP 1\nsignal 11 SIGSEGV\n", 0), 0u) << dump.substr(0, 200);
    EXPECT_NE(dump.find("\nend\n"), std::string::npos);
#endif
}

}  // namespace
