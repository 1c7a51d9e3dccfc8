// The crash handler inside a process that hosts a real HotSpot JVM, in a forked child.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/CrashHandler.h"
#include "support/TempDir.h"

using support::CrashHandler;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

// A real JVM faults on purpose (null checks in compiled code, safepoint polls): with the
// handler installed it must go on running and leave no dump.
TEST(CrashHandler, RealJvmKeepsItsOwnFaults) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a JVM does not run under AddressSanitizer's signal handling";
#else
    TempDir tmp;
    pid_t pid = fork();
    if (pid == 0) {
        void* lib = dlopen(TOLVANE_LIBJVM, RTLD_NOW | RTLD_LOCAL);
        if (!lib) _exit(10);
        using Create = jint (*)(JavaVM**, void**, void*);
        auto create = reinterpret_cast<Create>(dlsym(lib, "JNI_CreateJavaVM"));
        std::string cp = std::string("-Djava.class.path=") + JVM_FAULTS_JAR;
        JavaVMOption opts[2];
        opts[0].optionString = const_cast<char*>(cp.c_str());
        opts[1].optionString = const_cast<char*>("-Xrs");
        JavaVMInitArgs args{JNI_VERSION_1_6, 2, opts, JNI_FALSE};
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        if (!create || create(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) _exit(11);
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

}  // namespace
