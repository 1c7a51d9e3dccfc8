#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "android/JniHelper.h"
#include "support/Jvm.h"

using eng::JniHelper;
using eng::JniMethodInfo;

TOLVANE_JVM_SANITIZER_DEFAULTS()

namespace {

constexpr const char* kProbe = "com/brelmonto/tolvane/test/JniProbe";

struct Recorded {
    int calls = 0;
    int value = 0;
    std::string text;
} g_recorded;
std::mutex g_recordedMutex;

void JNICALL probeRecord(JNIEnv* env, jclass, jint value, jstring text) {
    std::lock_guard<std::mutex> lock(g_recordedMutex);
    ++g_recorded.calls;
    g_recorded.value = value;
    g_recorded.text = JniHelper::jstring2string(env, text);
}

class Jni : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(testsupport::jvm(), nullptr) << testsupport::jvmError();
        env = testsupport::jvmEnv();
        ASSERT_NE(env, nullptr);
        static const bool registered = [this] {
            JNINativeMethod m[] = {{const_cast<char*>("nativeRecord"),
                                    const_cast<char*>("(ILjava/lang/String;)V"),
                                    reinterpret_cast<void*>(probeRecord)}};
            return testsupport::registerNatives(env, kProbe, m, 1);
        }();
        ASSERT_TRUE(registered);
    }

    // JniProbe.known(which), converted by the helper.
    std::string known(int which) {
        JniMethodInfo t;
        EXPECT_TRUE(JniHelper::getStaticMethodInfo(t, kProbe, "known", "(I)Ljava/lang/String;"));
        auto s = static_cast<jstring>(t.env->CallStaticObjectMethod(t.classID, t.methodID, which));
        std::string out = JniHelper::jstring2string(s);
        t.env->DeleteLocalRef(s);
        t.env->DeleteLocalRef(t.classID);
        return out;
    }

    // The UTF-16 units that a helper-made Java string holds, as JniProbe.units shows them.
    std::string unitsOf(const std::string& utf8) {
        JniMethodInfo t;
        EXPECT_TRUE(
            JniHelper::getStaticMethodInfo(t, kProbe, "units", "(Ljava/lang/String;)Ljava/lang/String;"));
        jstring in = JniHelper::newStringUTF(t.env, utf8);
        auto s = static_cast<jstring>(t.env->CallStaticObjectMethod(t.classID, t.methodID, in));
        std::string out = JniHelper::jstring2string(s);
        t.env->DeleteLocalRef(s);
        t.env->DeleteLocalRef(in);
        t.env->DeleteLocalRef(t.classID);
        return out;
    }

    JNIEnv* env = nullptr;
};

TEST_F(Jni, StaticCallIntoJavaAndBackIntoNative) {
    g_recorded = {};
    JniMethodInfo t;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(t, kProbe, "roundTrip", "(ILjava/lang/String;)I"));
    EXPECT_EQ(t.env, env);
    const std::string text = "h\xC3\xA9ros \xE4\xB8\x96\xE7\x95\x8C \xF0\x9F\x98\x80";  // héros 世界 😀
    jstring arg = JniHelper::newStringUTF(t.env, text);
    jint codePoints = t.env->CallStaticIntMethod(t.classID, t.methodID, 41, arg);
    EXPECT_FALSE(t.env->ExceptionCheck());
    t.env->DeleteLocalRef(arg);
    t.env->DeleteLocalRef(t.classID);

    EXPECT_EQ(codePoints, 10);  // the emoji arrived as one character, not as garbage
    EXPECT_EQ(g_recorded.calls, 1);
    EXPECT_EQ(g_recorded.value, 42);
    EXPECT_EQ(g_recorded.text, text);
}

TEST_F(Jni, JavaStringsBecomeUtf8) {
    struct Case {
        int which;
        std::string utf8;
    } cases[] = {
        {0, ""},
        {1, "plain ascii"},
        {2, "caf\xC3\xA9 \xE4\xB8\x96\xE7\x95\x8C"},
        {3, "\xF0\x9F\x98\x80 smile"},  // a pair of surrogates is one four-byte character
        {4, std::string("a\0b", 3)},    // an embedded NUL stays a NUL byte, not C0 80
        {5, "lone \xEF\xBF\xBD high"},  // a lone surrogate is no character
        {6, "lone \xEF\xBF\xBD low"},
        // The edges of each length: one byte to U+007F, two to U+07FF, three to U+FFFF
        // (around the surrogates), four from U+10000 to U+10FFFF.
        {7, "\x7F\xC2\x80"},
        {8, "\xDF\xBF"},
        {9, "\xE0\xA0\x80"},
        {10, "\xED\x9F\xBF\xEE\x80\x80"},
        {11, "\xEF\xBF\xBF"},
        {12, "\xF0\x90\x80\x80"},
        {13, "\xF4\x8F\xBF\xBF"},
        {14, "end \xEF\xBF\xBD"},              // a high surrogate as the last unit
        {15, "\xEF\xBF\xBD\xEE\x80\x80"},      // a high one before U+E000
        {16, "\xEF\xBF\xBD\xF0\x90\x80\x80"},  // a low one, then a pair
    };
    for (const Case& c : cases) EXPECT_EQ(known(c.which), c.utf8) << "known(" << c.which << ")";
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
    EXPECT_EQ(JniHelper::jstring2string(env, nullptr), "");
}

TEST_F(Jni, Utf8BecomesTheSameJavaString) {
    struct Case {
        std::string utf8;
        const char* units;
    } cases[] = {
        {"", ""},
        {"Az", "0041 007a"},
        {"\xC3\xA9\xE4\xB8\x96", "00e9 4e16"},
        {"\xF0\x9F\x98\x80", "d83d de00"},
        {"\xF4\x8F\xBF\xBF", "dbff dfff"},  // the last code point
        // The first and last code point of each length.
        {"\x7F\xC2\x80", "007f 0080"},
        {"\xDF\xBF\xE0\xA0\x80", "07ff 0800"},
        {"\xED\x9F\xBF\xEE\x80\x80", "d7ff e000"},
        {"\xEF\xBF\xBF\xF0\x90\x80\x80", "ffff d800 dc00"},
        // Overlong forms of the last code point of the length below.
        {"\xC1\xBF", "fffd fffd"},
        {"\xE0\x9F\xBF", "fffd fffd fffd"},
        {"\xF0\x8F\xBF\xBF", "fffd fffd fffd fffd"},
        {std::string("a\0b", 3), "0061 0000 0062"},
        // Malformed input: one U+FFFD per broken piece, the rest kept.
        {"a\xFF"
         "b",
         "0061 fffd 0062"},
        {"\xC0\xAF", "fffd fffd"},                    // overlong slash
        {"\xE4\xB8", "fffd"},                         // cut short at the end
        {"\xE4\xB8z", "fffd 007a"},                   // cut short before an ASCII byte
        {"\xED\xA0\x80", "fffd fffd fffd"},           // an encoded surrogate
        {"\xF4\x90\x80\x80", "fffd fffd fffd fffd"},  // above U+10FFFF
        {"\x80", "fffd"},
    };
    for (const Case& c : cases) EXPECT_EQ(unitsOf(c.utf8), c.units) << "input bytes: " << c.utf8.size();

    // Long text goes past the helper's stack buffer both ways.
    std::string longText;
    for (int i = 0; i < 1000; ++i) longText += "\xE4\xB8\x96\xF0\x9F\x98\x80";
    jstring s = JniHelper::newStringUTF(longText);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(env->GetStringLength(s), 3000);
    EXPECT_EQ(JniHelper::jstring2string(s), longText);
    env->DeleteLocalRef(s);
}

TEST_F(Jni, MissingClassOrMethodFailsCleanly) {
    struct Case {
        const char *cls, *method, *sig;
    } cases[] = {
        {"com/brelmonto/tolvane/NoSuchClass", "getIMEI", "()Ljava/lang/String;"},
        {"com/brelmonto/tolvane/C2Java", "noSuchMethod", "()V"},
        {"com/brelmonto/tolvane/C2Java", "getIMEI", "()I"},                   // right name, wrong signature
        {kProbe, "known", "(I)Ljava/lang/String;X"},                          // malformed signature
        {"com.brelmonto.tolvane.C2Java", "getIMEI", "()Ljava/lang/String;"},  // dots, not slashes
        {nullptr, "getIMEI", "()Ljava/lang/String;"},
        {"com/brelmonto/tolvane/C2Java", nullptr, "()Ljava/lang/String;"},
        {"com/brelmonto/tolvane/C2Java", "getIMEI", nullptr},
    };
    for (const Case& c : cases) {
        JniMethodInfo t;
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(t, c.cls, c.method, c.sig))
            << (c.cls ? c.cls : "null") << " " << (c.method ? c.method : "null");
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_EQ(t.classID, nullptr);
        EXPECT_EQ(t.methodID, nullptr);
    }
    // The thread is still usable after the failures.
    EXPECT_EQ(known(1), "plain ascii");
}

TEST_F(Jni, WithoutAVmEveryLookUpFails) {
    JavaVM* vm = JniHelper::getJavaVM();
    JniHelper::setJavaVM(nullptr);
    JniMethodInfo t;
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    EXPECT_FALSE(
        JniHelper::getStaticMethodInfo(t, "com/brelmonto/tolvane/C2Java", "getIMEI", "()Ljava/lang/String;"));
    EXPECT_EQ(JniHelper::newStringUTF("x"), nullptr);
    JniHelper::setJavaVM(vm);
    EXPECT_TRUE(
        JniHelper::getStaticMethodInfo(t, "com/brelmonto/tolvane/C2Java", "getIMEI", "()Ljava/lang/String;"));
    t.env->DeleteLocalRef(t.classID);
}

TEST_F(Jni, AThrowingJavaMethodDoesNotPoisonLaterCalls) {
    auto callThrower = [] {
        JniMethodInfo t;
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(t, kProbe, "thrower", "()V"));
        t.env->CallStaticVoidMethod(t.classID, t.methodID);
        JNIEnv* e = t.env;
        jthrowable pending = e->ExceptionOccurred();  // keep it pending across the clean-up
        e->ExceptionClear();
        e->DeleteLocalRef(t.classID);
        e->Throw(pending);
        e->DeleteLocalRef(pending);
    };
    callThrower();
    EXPECT_TRUE(JniHelper::clearException(env));
    EXPECT_FALSE(JniHelper::clearException(env));

    // Left pending by a careless caller: the next look-up and conversion still work.
    callThrower();
    EXPECT_EQ(known(2), "caf\xC3\xA9 \xE4\xB8\x96\xE7\x95\x8C");
    EXPECT_FALSE(env->ExceptionCheck());
    callThrower();
    EXPECT_EQ(JniHelper::jstring2string(env, nullptr), "");
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(Jni, NativeThreadsAreAttachedAndDetachedAtTheirEnd) {
    auto countAttached = [] {
        JniMethodInfo t;
        EXPECT_TRUE(JniHelper::getStaticMethodInfo(t, kProbe, "threadsNamed", "(Ljava/lang/String;)I"));
        jstring name = JniHelper::newStringUTF(t.env, "tolvane-native");
        jint n = t.env->CallStaticIntMethod(t.classID, t.methodID, name);
        t.env->DeleteLocalRef(name);
        t.env->DeleteLocalRef(t.classID);
        return n;
    };
    ASSERT_EQ(countAttached(), 0);

    constexpr int kThreads = 8;
    std::atomic<int> ok{0}, stable{0}, seen{0};
    std::atomic<bool> release{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            JNIEnv* e = JniHelper::getEnv();
            if (!e) return;
            if (JniHelper::getEnv() == e) ++stable;  // the second call reuses the attachment
            JniMethodInfo t;
            if (JniHelper::getStaticMethodInfo(t, kProbe, "roundTrip", "(ILjava/lang/String;)I")) {
                jstring s = JniHelper::newStringUTF(t.env, "thread " + std::to_string(i));
                if (t.env->CallStaticIntMethod(t.classID, t.methodID, i, s) == 8 && !t.env->ExceptionCheck())
                    ++ok;
                t.env->DeleteLocalRef(s);
                t.env->DeleteLocalRef(t.classID);
            }
            ++seen;
            while (!release) std::this_thread::yield();
        });
    }
    while (seen < kThreads) std::this_thread::yield();
    EXPECT_EQ(countAttached(), kThreads);
    release = true;
    for (auto& th : threads) th.join();
    EXPECT_EQ(ok, kThreads);
    EXPECT_EQ(stable, kThreads);
    EXPECT_EQ(countAttached(), 0);
}

}  // namespace
