// The start-up call in a real JVM that lacks the app's Java classes: every Java method the
// start-up asks for is missing, and the game still starts.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "GameHarness.h"
#include "common/CrashDump.h"
#include "common/GameScene.h"
#include "common/LibraryEntry.h"
#include "engine/Director.h"
#include "support/Jvm.h"
#include "support/TempDir.h"
#include "update/updateGlobal.h"

TOLVANE_JVM_SANITIZER_DEFAULTS()

namespace {

// A VM with only the test classes on its class path (no host jar).
JavaVM* bareVm(JNIEnv** env) {
    std::string classPath = TOLVANE_JVM_CLASS_PATH;
    size_t colon = classPath.find(':');
    if (colon != std::string::npos) classPath = classPath.substr(colon + 1);
    void* lib = dlopen(TOLVANE_LIBJVM, RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return nullptr;
    using Create = jint (*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<Create>(dlsym(lib, "JNI_CreateJavaVM"));
    if (!create) return nullptr;
    std::string cp = "-Djava.class.path=" + classPath;
    JavaVMOption options[2];
    options[0].optionString = const_cast<char*>(cp.c_str());
    options[1].optionString = const_cast<char*>("-Xrs");
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    JavaVM* vm = nullptr;
    if (create(&vm, reinterpret_cast<void**>(env), &args) != JNI_OK) return nullptr;
    return vm;
}

}  // namespace

TEST(MissingJava, StartUpTakesTheFailurePathsAndGoesOn) {
    // A process makes one VM at the most: the second of a repeated run starts afresh.
    gametest::inFreshProcess([] {
        JNIEnv* env = nullptr;
        JavaVM* vm = bareVm(&env);
        ASSERT_NE(vm, nullptr);
        ASSERT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_4);

        testsupport::TempDir dir;
        std::string storage = dir.file("sdcard");
        ASSERT_TRUE(testsupport::writeFile(storage + "/.keep", ""));
        jstring path = env->NewStringUTF(storage.c_str());
        Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(env, nullptr, 960, 640, path);
        // The notice screen fades in over its frames before the intro and the update state.
        for (int i = 0;
             i < 200 && GameScene::GetScene() && GameScene::GetScene()->GetCurState() == GAME_STATE_NOTICE;
             ++i)
            eng::Director::getInstance()->mainLoop(0.025f);
        EXPECT_FALSE(env->ExceptionCheck());

        // No dump values: no crash handler.
        EXPECT_EQ(installedDumpName(), "");
        // No platform id and no MAC address; the log uses the default channel folder.
        EXPECT_EQ(updateGlobal::getInstance()->getPlatformId(), 0);
        EXPECT_EQ(updateGlobal::getInstance()->getMac(), "");
        std::string log = testsupport::readFile(storage + "/zorawen_tencent/zorawen_log.txt");
        EXPECT_NE(log.find("[E]\t"), std::string::npos) << log;
        EXPECT_NE(log.find("error to get methodInfo"), std::string::npos) << log;
        EXPECT_NE(log.find("ChangeState m_eGameState:3 eState:1"), std::string::npos) << log;
        ASSERT_NE(GameScene::GetScene(), nullptr);

        // The missing cover-image method skips the rest of one frame only.
        eng::Director::getInstance()->mainLoop(0.025f);
        eng::Director::getInstance()->mainLoop(0.025f);
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_FALSE(updateGlobal::getInstance()->m_cover_image_pending);
        env->DeleteLocalRef(path);
    });
}
