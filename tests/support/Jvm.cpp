/*
 * Loads libjvm at run time and starts one Java VM inside the test process. jvm() runs start()
 * through g_once, which leaves either g_vm or an explanation in g_error. jvmError() and jvmEnv()
 * go through jvm() first, so callers need no set-up order. A VM that came up is also handed to
 * eng::JniHelper, which then supplies the environments.
 */
#include "Jvm.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

#include "android/JniHelper.h"

#ifndef TOLVANE_JVM_CLASS_PATH
#define TOLVANE_JVM_CLASS_PATH ""
#endif

namespace testsupport {
namespace {

JavaVM* g_vm = nullptr;
std::string g_error;
std::once_flag g_once;

void start() {
    const char* path = std::getenv("TOLVANE_LIBJVM");
    if (!path || !*path) path = TOLVANE_LIBJVM;
    void* lib = dlopen(path, RTLD_NOW | RTLD_GLOBAL);
    if (!lib) {
        g_error = std::string("cannot load ") + path + ": " + dlerror();
        return;
    }
    using CreateFn = jint (*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<CreateFn>(dlsym(lib, "JNI_CreateJavaVM"));
    if (!create) {
        g_error = std::string(path) + " has no JNI_CreateJavaVM";
        return;
    }
    std::string classPath = std::string("-Djava.class.path=") + TOLVANE_JVM_CLASS_PATH;
    // The host's external storage (dumps and the like) goes to the test's scratch area.
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    std::string storage =
        "-Dtolvane.storage=" +
        (tmp ? std::string(tmp) : std::filesystem::temp_directory_path().string() + "/tolvane-tests") +
        "/host-sdcard";
    // The options only point into classPath and storage, so both strings must live until create()
    // returns.
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>(storage.c_str()), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xmx128m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    // An option this VM does not know makes the start fail instead of being dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jint rc = create(&vm, reinterpret_cast<void**>(&env), &args);
    if (rc != JNI_OK) {
        g_error = "JNI_CreateJavaVM failed with " + std::to_string(rc);
        return;
    }
    g_vm = vm;
    eng::JniHelper::setJavaVM(vm);
}

}  // namespace

JavaVM* jvm() {
    // start() returns normally on failure too, so the once flag counts as used and a failed start
    // is not tried again.
    std::call_once(g_once, start);
    return g_vm;
}

const std::string& jvmError() {
    jvm();
    return g_error;
}

JNIEnv* jvmEnv() {
    if (!jvm()) return nullptr;
    return eng::JniHelper::getEnv();
}

bool registerNatives(JNIEnv* env, const char* className, const JNINativeMethod* methods, int count) {
    if (!env) return false;
    jclass cls = env->FindClass(className);
    if (!cls) {
        // A failed FindClass leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        return false;
    }
    jint rc = env->RegisterNatives(cls, methods, count);
    // DeleteLocalRef is one of the few calls allowed with an exception pending, so it can come
    // before the check of rc.
    env->DeleteLocalRef(cls);
    if (rc != JNI_OK) {
        env->ExceptionClear();
        return false;
    }
    return true;
}

}  // namespace testsupport
