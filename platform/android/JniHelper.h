#pragma once
// Calls from native code into the app's Java side.
//
// The VM is kept once (JNI_OnLoad, or the first call that arrives from Java); every thread
// gets its environment through getEnv, which attaches threads the VM does not know yet and
// detaches them again when they end. Without a VM every look-up fails the way a missing
// method does on a device, so callers need only one failure path.

#include <jni.h>

#include <string>

namespace eng {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference: the caller deletes it after the call
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The current thread's environment, attaching the thread when needed; null without a VM
    // or when attaching fails.
    static JNIEnv* getEnv();

    // Looks up a static method ("com/brelmonto/tolvane/C2Java", "getIMEI",
    // "()Ljava/lang/String;"). On success fills info; the caller deletes info.classID.
    // A missing class or method clears the pending exception, leaves no local reference
    // behind and returns false. An exception left pending by an earlier call is shown on
    // standard error and cleared first.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);

    // The characters of a Java string as UTF-8 (characters outside the BMP become four-byte
    // sequences, a lone surrogate becomes U+FFFD); empty for null. An exception still pending
    // from the call that returned the string is shown on standard error and cleared.
    static std::string jstring2string(jstring str);
    static std::string jstring2string(JNIEnv* env, jstring str);

    // A new local Java string from UTF-8 text; malformed bytes become U+FFFD. Null when the
    // VM cannot make the string (the pending exception is cleared).
    static jstring newStringUTF(const std::string& utf8);
    static jstring newStringUTF(JNIEnv* env, const std::string& utf8);

    // Clears and reports a pending Java exception (true when there was one), so that a
    // throwing Java method cannot poison later calls.
    static bool clearException(JNIEnv* env);
};

}  // namespace eng
