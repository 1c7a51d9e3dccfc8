/*
 * Drives the host's drawing surface through a real Java VM: the natives are bound to
 * TolvaneSurface and then called as static Java methods. The fixture binds them once per process,
 * looks up the class for each test and destroys the surface afterwards. One test creates a
 * headless surface, draws with GL, saves a screenshot and reads the file back. The other checks
 * that bad sizes, bad paths and calls made without a surface report failure without raising a Java
 * exception.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>

#include "android/JniHelper.h"
#include "engine/Image.h"
#include "support/Jvm.h"
#include "support/TempDir.h"

TOLVANE_JVM_SANITIZER_DEFAULTS()

extern "C" {
jboolean Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativeCreate(JNIEnv*, jclass, jint, jint, jboolean);
jboolean Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativeIsWindow(JNIEnv*, jclass);
void Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativeSwap(JNIEnv*, jclass);
jintArray Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativePollEvents(JNIEnv*, jclass);
jboolean Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativeScreenshot(JNIEnv*, jclass, jstring);
void Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativeDestroy(JNIEnv*, jclass);
}

namespace {

constexpr const char* kSurface = "com/brelmonto/tolvane/engine/TolvaneSurface";

// Calls TolvaneSurface's natives the way the Java host does, through the VM.
class HostSurface : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(testsupport::jvm(), nullptr) << testsupport::jvmError();
        env = testsupport::jvmEnv();
        // The static runs the binding only for the first test and keeps its result for the later
        // ones. Each name and signature has to match a native method that the Java class declares,
        // for example (IIZ)Z for two ints and a boolean that return a boolean.
        static const bool registered = [this] {
            JNINativeMethod m[] = {
                {const_cast<char*>("nativeCreate"), const_cast<char*>("(IIZ)Z"),
                 reinterpret_cast<void*>(Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativeCreate)},
                {const_cast<char*>("nativeIsWindow"), const_cast<char*>("()Z"),
                 reinterpret_cast<void*>(Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativeIsWindow)},
                {const_cast<char*>("nativeSwap"), const_cast<char*>("()V"),
                 reinterpret_cast<void*>(Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativeSwap)},
                {const_cast<char*>("nativePollEvents"), const_cast<char*>("()[I"),
                 reinterpret_cast<void*>(Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativePollEvents)},
                {const_cast<char*>("nativeScreenshot"), const_cast<char*>("(Ljava/lang/String;)Z"),
                 reinterpret_cast<void*>(Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativeScreenshot)},
                {const_cast<char*>("nativeDestroy"), const_cast<char*>("()V"),
                 reinterpret_cast<void*>(Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativeDestroy)},
            };
            return testsupport::registerNatives(env, kSurface, m, sizeof m / sizeof m[0]);
        }();
        ASSERT_TRUE(registered) << "TolvaneSurface does not declare these natives";
        cls = env->FindClass(kSurface);
        ASSERT_NE(cls, nullptr);
    }
    void TearDown() override {
        // The class is null when SetUp stopped early. Otherwise nativeDestroy runs after every
        // test, also when the last create failed, so it has to accept having nothing to destroy.
        if (cls) {
            call("nativeDestroy", "()V");
            env->DeleteLocalRef(cls);
        }
    }

    // A wrong name or signature gives a null id and leaves a NoSuchMethodError pending.
    jmethodID method(const char* name, const char* sig) { return env->GetStaticMethodID(cls, name, sig); }
    void call(const char* name, const char* sig) {
        env->CallStaticVoidMethod(cls, method(name, sig));
        EXPECT_FALSE(env->ExceptionCheck()) << name;
    }
    bool create(int w, int h) {
        // The last argument is fixed at JNI_FALSE, which asks for a surface without a window.
        bool ok = env->CallStaticBooleanMethod(cls, method("nativeCreate", "(IIZ)Z"), w, h, JNI_FALSE);
        EXPECT_FALSE(env->ExceptionCheck());
        return ok;
    }
    bool screenshot(const std::string& path) {
        jstring s = eng::JniHelper::newStringUTF(env, path);
        bool ok = env->CallStaticBooleanMethod(cls, method("nativeScreenshot", "(Ljava/lang/String;)Z"), s);
        EXPECT_FALSE(env->ExceptionCheck());
        // This code is not called from Java, so no return to Java frees the local reference; it
        // has to be deleted by hand.
        env->DeleteLocalRef(s);
        return ok;
    }

    JNIEnv* env = nullptr;
    jclass cls = nullptr;
};

TEST_F(HostSurface, HeadlessSurfaceDrawsAndWritesAScreenshotOfItsSize) {
    testsupport::TempDir tmp;
    ASSERT_TRUE(create(64, 48));
    EXPECT_FALSE(env->CallStaticBooleanMethod(cls, method("nativeIsWindow", "()Z")));
    glClearColor(1.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The screenshot is taken before the swap, so it reads the frame that was just cleared.
    ASSERT_TRUE(screenshot(tmp.file("shot.png")));
    call("nativeSwap", "()V");

    eng::Image img;
    ASSERT_TRUE(img.initWithImageFile(tmp.file("shot.png"))) << img.error();
    EXPECT_EQ(img.getWidth(), 64);
    EXPECT_EQ(img.getHeight(), 48);
    // Four bytes per pixel and 64 pixels per row put column 20 of row 10 at byte (640 + 20) * 4 =
    // 2640. The clear coloured the whole surface, so any pixel would serve.
    const unsigned char* px = img.getData() + (10 * 64 + 20) * 4;
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    EXPECT_EQ(px[2], 0);

    // Headless: no input, but an empty array rather than null.
    auto events =
        static_cast<jintArray>(env->CallStaticObjectMethod(cls, method("nativePollEvents", "()[I")));
    ASSERT_FALSE(env->ExceptionCheck());
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(env->GetArrayLength(events), 0);
    env->DeleteLocalRef(events);
}

TEST_F(HostSurface, BadSizesAndCallsWithoutASurfaceFailCleanly) {
    testsupport::TempDir tmp;
    // The sizes cover zero, negative, too wide and too tall. The last one comes to 10737418240
    // pixels, more than a 32-bit int can hold, so a plain int product would overflow.
    for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {20000, 10}, {10, 1 << 30}})
        EXPECT_FALSE(create(w, h)) << w << "x" << h;
    // Every create above failed, so there is no surface here: the screenshot returns false, the
    // swap does nothing and polling still gives an empty array.
    EXPECT_FALSE(screenshot(tmp.file("none.png")));
    call("nativeSwap", "()V");
    auto events =
        static_cast<jintArray>(env->CallStaticObjectMethod(cls, method("nativePollEvents", "()[I")));
    ASSERT_FALSE(env->ExceptionCheck());
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(env->GetArrayLength(events), 0);
    env->DeleteLocalRef(events);

    // With a live surface, the two failures that follow can only come from the path.
    ASSERT_TRUE(create(8, 8));
    EXPECT_FALSE(screenshot(""));
    EXPECT_FALSE(screenshot(tmp.file("no/such/dir/x.png")));
    EXPECT_FALSE(env->ExceptionCheck());
}

}  // namespace
