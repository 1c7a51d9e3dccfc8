#pragma once
// The in-process Java VM of a test program.
//
// Started on first use from the libjvm.so of the build's JDK (TOLVANE_LIBJVM in the
// environment overrides it), with the host jar and the test jar on the class path, -Xrs and
// -Xcheck:jni; the host's storage folder lies in the test's scratch area (TOLVANE_TEST_TMP).
// A process can make only one VM, so it is never destroyed and all tests of the
// program share it. It is handed to eng::JniHelper, so library code finds it like on a device.
// Start it from the test's main thread: that thread stays attached as the VM's "main".

#include <jni.h>

#include <string>

namespace testsupport {

// The VM, or null when it cannot start (jvmError() then says why; tests skip or fail on it).
JavaVM* jvm();
const std::string& jvmError();

// The calling thread's environment (attached when needed); null without a VM.
JNIEnv* jvmEnv();

// Binds native methods of a Java class to functions of the test program (the VM does not find
// symbols of an executable by name). False, with the exception cleared, when the class or one
// of the methods is missing.
bool registerNatives(JNIEnv* env, const char* className, const JNINativeMethod* methods, int count);

}  // namespace testsupport

// The JVM uses SIGSEGV itself and keeps allocations that a leak check would report. A test
// program that starts the VM puts this macro in one of its files: in a sanitizer build it sets
// AddressSanitizer's defaults to handle_segv=0:detect_leaks=0 (ASAN_OPTIONS still overrides).
#if defined(__SANITIZE_ADDRESS__)
#define TOLVANE_JVM_SANITIZER_DEFAULTS()              \
    extern "C" const char* __asan_default_options() { \
        return "handle_segv=0:detect_leaks=0";        \
    }
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLVANE_JVM_SANITIZER_DEFAULTS()              \
    extern "C" const char* __asan_default_options() { \
        return "handle_segv=0:detect_leaks=0";        \
    }
#endif
#endif
#ifndef TOLVANE_JVM_SANITIZER_DEFAULTS
#define TOLVANE_JVM_SANITIZER_DEFAULTS()
#endif
