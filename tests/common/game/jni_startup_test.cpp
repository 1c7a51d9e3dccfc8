// The start-up call in a real in-process JVM with the desktop host's Java classes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "MoneyManager/android/MoneyManager.h"
#include "UI/UI/MessageBoxUI.h"
#include "android/JniHelper.h"
#include "common/AppDelegate.h"
#include "common/CrashDump.h"
#include "common/GameScene.h"
#include "common/LibraryEntry.h"
#include "engine/Director.h"
#include "support/Jvm.h"
#include "support/TempDir.h"
#include "update/updateGlobal.h"

// Drives the native start-up entry points against a live JVM and checks both directions of the
// bridge: which Java methods native code calls, and which Java values it keeps. Each test first
// writes values into the host's Java configuration, then triggers native code, then reads back the
// calls the Java side recorded. The record accumulates until it is cleared, so a clear marks the
// start of each stretch to be counted. The long test is one continuous session whose later steps
// rely on the scene and launch made earlier, while the short one exercises the dump set-up alone.
TOLVANE_JVM_SANITIZER_DEFAULTS()

namespace {

// Works only for static void methods whose parameters are all strings, since each argument becomes
// a jstring in a jvalue. The signature must name as many strings as args holds. A failed ASSERT
// here returns from this helper only, so the calling test carries on with a failure recorded.
void callStatic(JNIEnv* env, const char* cls, const char* name, const char* sig,
                const std::vector<std::string>& args) {
    jclass c = env->FindClass(cls);
    ASSERT_NE(c, nullptr) << cls;
    jmethodID m = env->GetStaticMethodID(c, name, sig);
    ASSERT_NE(m, nullptr) << name;
    std::vector<jvalue> values;
    std::vector<jstring> refs;
    for (const std::string& a : args) {
        jstring s = env->NewStringUTF(a.c_str());
        refs.push_back(s);
        jvalue v;
        v.l = s;
        values.push_back(v);
    }
    // The A form takes its arguments as an array, which lets one helper serve any argument count,
    // from none for "()V" to two for a key and value.
    env->CallStaticVoidMethodA(c, m, values.data());
    // A pending Java exception would make most later JNI calls invalid, so it is checked right
    // after the call.
    ASSERT_FALSE(env->ExceptionCheck());
    for (jstring s : refs) env->DeleteLocalRef(s);
    env->DeleteLocalRef(c);
}

void hostSet(JNIEnv* env, const std::string& key, const std::string& value) {
    callStatic(env, "com/brelmonto/tolvane/HostConfig", "set", "(Ljava/lang/String;Ljava/lang/String;)V",
               {key, value});
}

// Copies the Java array into C++ strings in call order. The result is a snapshot: clearing the
// record or making further calls does not change it.
std::vector<std::string> recordedCalls(JNIEnv* env) {
    std::vector<std::string> out;
    jclass c = env->FindClass("com/brelmonto/tolvane/C2Java");
    jmethodID m = env->GetStaticMethodID(c, "recordedCalls", "()[Ljava/lang/String;");
    auto arr = static_cast<jobjectArray>(env->CallStaticObjectMethod(c, m));
    for (jsize i = 0; i < env->GetArrayLength(arr); ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(arr, i));
        const char* chars = env->GetStringUTFChars(s, nullptr);
        // The characters belong to the JVM until they are released, so the copy has to come first.
        out.emplace_back(chars);
        env->ReleaseStringUTFChars(s, chars);
        env->DeleteLocalRef(s);
    }
    env->DeleteLocalRef(arr);
    env->DeleteLocalRef(c);
    return out;
}

void clearCalls(JNIEnv* env) {
    callStatic(env, "com/brelmonto/tolvane/C2Java", "clearRecordedCalls", "()V", {});
}

bool isDirectory(const std::string& path) {
    // A path that does not exist makes stat fail and yields false, the same answer as for a plain
    // file.
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

TEST(JniStartup, AsksJavaForDumpValuesAndStartsTheGame) {
    // The first start of a process, also when the program runs its tests again.
    gametest::inFreshProcess([] {
        ASSERT_NE(testsupport::jvm(), nullptr) << testsupport::jvmError();
        JNIEnv* env = testsupport::jvmEnv();
        testsupport::TempDir dir;
        std::string storage = dir.file("sdcard");
        std::string dumps = dir.file("dumps");
        ASSERT_TRUE(testsupport::writeFile(storage + "/.keep", ""));
        hostSet(env, "platformId", "1");
        hostSet(env, "imei", "abc");
        hostSet(env, "versionCode", "12");
        hostSet(env, "dumpDir", dumps);
        hostSet(env, "macAddress", "02:11:22:33:44:55");
        // Cleared after the configuration is written, so the first recorded entry is the first
        // call of the start-up itself.
        clearCalls(env);

        // The test calls this by hand, in the place where the JVM would call it on loading a
        // library, and before nativeInit.
        ASSERT_EQ(JNI_OnLoad(testsupport::jvm(), nullptr), JNI_VERSION_1_4);
        jstring path = env->NewStringUTF(storage.c_str());
        Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(env, nullptr, 1280, 720, path);
        // The notice screen fades in over its frames before the intro and the update state.
        for (int i = 0;
             i < 200 && GameScene::GetScene() && GameScene::GetScene()->GetCurState() == GAME_STATE_NOTICE;
             ++i)
            eng::Director::getInstance()->mainLoop(0.025f);

        std::vector<std::string> calls = recordedCalls(env);
        std::vector<std::string> expectedStart = {"Tolvane.getPlatformID", "createdumpFile", "getDumpPatch",
                                                  "getIMEI", "getVersionCode"};
        // Stops the test if fewer than five calls came, because the iterators below step five past
        // the beginning.
        ASSERT_GE(calls.size(), expectedStart.size());
        // The first five calls must match in exact order; the MAC address request may come
        // anywhere after them.
        EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5), expectedStart);
        EXPECT_NE(std::find(calls.begin() + 5, calls.end(), "getMacAddress"), calls.end());

        // The dump is named after the device, the install time, the version and channel 109.
        EXPECT_TRUE(std::regex_match(installedDumpName(), std::regex("abc_20[0-9]{12}_v12_109")))
            << installedDumpName();
        EXPECT_EQ(installedDumpDirectory(), dumps);
        EXPECT_TRUE(isDirectory(dumps));

        // The launch took the Java side's values and the storage path.
        EXPECT_EQ(updateGlobal::getInstance()->getPlatformId(), 1);
        EXPECT_EQ(updateGlobal::getInstance()->getMac(), "02:11:22:33:44:55");
        EXPECT_EQ(updateGlobal::getInstance()->get_sdCardPath_android(), storage);
        // Platform id 1 selects the zorawen_360 folder, so finding the log here also shows that
        // the id was known before the log was opened.
        std::string log = testsupport::readFile(storage + "/zorawen_360/zorawen_log.txt");
        EXPECT_NE(log.find("ChangeState m_eGameState:3 eState:1"), std::string::npos) << log;
        GameScene* scene = GameScene::GetScene();
        ASSERT_NE(scene, nullptr);

        // The update state's first frame asks Java once to remove the cover image.
        clearCalls(env);
        eng::Director::getInstance()->mainLoop(0.025f);
        // The second frame is what proves the request is not repeated: a count of 1 after two
        // frames means one frame asked and the other did not.
        eng::Director::getInstance()->mainLoop(0.025f);
        calls = recordedCalls(env);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Tolvane.clearCoverImage"), 1);

        // The GL context is re-created: a new crash handler, no second application.
        clearCalls(env);
        // A changed device value shows whether the second call reads Java again: the dump name
        // must now begin with "def_" instead of "abc_".
        hostSet(env, "imei", "def");
        Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(env, nullptr, 800, 480, path);
        calls = recordedCalls(env);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "createdumpFile"), 1);
        // Five is the length of the opening sequence checked above. A repeated launch would add
        // further calls, as the MAC address request did the first time.
        EXPECT_EQ(calls.size(), 5u);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(installedDumpName().rfind("def_", 0), 0u);
        EXPECT_EQ(AppDelegate::instanceCount(), 1);
        EXPECT_EQ(GameScene::GetScene(), scene);
        env->DeleteLocalRef(path);

        // While the in-game web view is open the back key belongs to it; a state change closes it.
        MessageBoxUI::deleteAllBox();
        clearCalls(env);
        CMoneyManager::GetInstance()->OpenWebView("http://127.0.0.1/", 0, 0, 100, 100);
        ASSERT_TRUE(CMoneyManager::GetInstance()->isWebViewOpen());
        scene->keyBackClicked();
        EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
        calls = recordedCalls(env);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "PlatformInterface.ExitGame"), 0);
        // Plain state objects stand in for the real lobby, so the change exercises the scene's own
        // handling without building a lobby screen.
        GameScene::setStateFactory([](GAME_STATE) -> CRunState* { return new CRunState(); });
        scene->ChangeState(GAME_STATE_LOBBY);
        // The factory is static and outlives the state change, so it is reset as soon as it has
        // served.
        GameScene::setStateFactory(nullptr);
        EXPECT_FALSE(CMoneyManager::GetInstance()->isWebViewOpen());
        // The record was last cleared before the web view opened, so the single close counted here
        // covers the back key press as well as the state change.
        calls = recordedCalls(env);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Tolvane.closeWebView"), 1);

        // The back key leaves the exit to an SDK that shows its own dialog.
        hostSet(env, "sdk.exitDialog", "1");
        clearCalls(env);
        scene->keyBackClicked();
        calls = recordedCalls(env);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "PlatformInterface.ExitGame"), 1);
        EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
        hostSet(env, "sdk.exitDialog", "0");
        scene->keyBackClicked();
        // The size check must stop the test on failure, since back() on an empty list is
        // undefined.
        ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
        EXPECT_EQ(MessageBoxUI::getBoxs().back()->GetMSGFun(), &QuitGame);
        MessageBoxUI::deleteAllBox();
    });
}

// Skips nativeInit and calls the dump set-up directly, so no application or scene is needed. Every
// value that goes into the name is set again here rather than taken over from another test.
TEST(JniStartup, UnknownPlatformIdGivesChannel100000) {
    ASSERT_NE(testsupport::jvm(), nullptr) << testsupport::jvmError();
    JNIEnv* env = testsupport::jvmEnv();
    testsupport::TempDir dir;
    hostSet(env, "platformId", "999");
    hostSet(env, "imei", "abc");
    hostSet(env, "versionCode", "12");
    hostSet(env, "dumpDir", dir.file("d"));
    // Stands in for JNI_OnLoad, which this test does not call; the set-up needs the VM to reach
    // the Java values.
    eng::JniHelper::setJavaVM(testsupport::jvm());
    initGoogleBreakPad();
    // The match covers the whole name, so id 999 must end in exactly 100000, where id 1 gave 109.
    // The fourteen digits are as wide as the "20" plus twelve digits expected in the first test.
    EXPECT_TRUE(std::regex_match(installedDumpName(), std::regex("abc_[0-9]{14}_v12_100000")))
        << installedDumpName();
}
