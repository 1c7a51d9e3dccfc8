// What the desktop host hands the library through its natives, with the host's own Java
// classes in an in-process JVM and a running game: the app package path, the first-run copy of
// the shipped resources, direction keys down to the input system, and widget rectangles that a
// tap at their centre hits.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "InputSystem/InputSystem.h"
#include "PlatformInterface/JavaExports.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/GameScene.h"
#include "common/HostQueries.h"
#include "common/LibraryEntry.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "gameui/DirectHandleUI.h"
#include "support/Jvm.h"
#include "support/TempDir.h"
#include "support/ZipWriter.h"
#include "update/updateProcess.h"

TOLVANE_JVM_SANITIZER_DEFAULTS()

extern "C" {
void Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(JNIEnv*, jobject, jint, jint, jstring);
jboolean Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyDown(JNIEnv*, jclass, jint);
jboolean Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyUp(JNIEnv*, jclass, jint);
jboolean Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeSetApkPath(JNIEnv*, jclass, jstring);
void Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint, jfloat,
                                                                          jfloat);
void Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint, jfloat,
                                                                        jfloat);
void Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeOnPause(JNIEnv*, jclass);
void Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeOnResume(JNIEnv*, jclass);
jintArray Java_com_brelmonto_tolvane_HostQueries_widgetRect(JNIEnv*, jclass, jstring);
jstring Java_com_brelmonto_tolvane_HostQueries_resourceFolder(JNIEnv*, jclass);
}

namespace {

constexpr const char* kRenderer = "com/brelmonto/tolvane/engine/TolvaneRenderer";
constexpr const char* kQueries = "com/brelmonto/tolvane/HostQueries";

// What the SDK stand-in's login handed to the library.
std::vector<std::string> g_logins;

std::string text(JNIEnv* env, jstring s) {
    if (!s) return "null";
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out = chars;
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

void sdkLogin(JNIEnv* env, jclass, jstring token, jstring name, jstring id, jstring extra) {
    g_logins.push_back("sdk " + text(env, token) + "|" + text(env, name) + "|" + text(env, id) + "|" +
                       text(env, extra));
}

void channelLogin(JNIEnv* env, jclass, jstring result) {
    g_logins.push_back("channel " + text(env, result));
}

#define NATIVE(name, sig, fn) \
    { const_cast<char*>(name), const_cast<char*>(sig), reinterpret_cast<void*>(fn) }

bool registerAll(JNIEnv* env) {
    JNINativeMethod renderer[] = {
        NATIVE("nativeInit", "(IILjava/lang/String;)V",
               Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit),
        NATIVE("nativeKeyDown", "(I)Z", Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyDown),
        NATIVE("nativeKeyUp", "(I)Z", Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyUp),
        NATIVE("nativeSetApkPath", "(Ljava/lang/String;)Z",
               Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeSetApkPath),
        NATIVE("nativeTouchesBegin", "(IFF)V",
               Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeTouchesBegin),
        NATIVE("nativeTouchesEnd", "(IFF)V",
               Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeTouchesEnd),
        NATIVE("nativeOnPause", "()V", Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeOnPause),
        NATIVE("nativeOnResume", "()V", Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeOnResume),
    };
    JNINativeMethod queries[] = {
        NATIVE("widgetRect", "(Ljava/lang/String;)[I", Java_com_brelmonto_tolvane_HostQueries_widgetRect),
        NATIVE("resourceFolder", "()Ljava/lang/String;",
               Java_com_brelmonto_tolvane_HostQueries_resourceFolder),
    };
    JNINativeMethod app[] = {
        NATIVE("setPercent", "(I)V", Java_com_brelmonto_tolvane_Tolvane_setPercent),
        NATIVE("setFailTag", "(I)V", Java_com_brelmonto_tolvane_Tolvane_setFailTag),
        NATIVE("setPlatform", "(I)V", Java_com_brelmonto_tolvane_Tolvane_setPlatform),
        NATIVE("setUsedMemory", "(I)V", Java_com_brelmonto_tolvane_Tolvane_setUsedMemory),
        NATIVE("setFreeMemory", "(I)V", Java_com_brelmonto_tolvane_Tolvane_setFreeMemory),
        NATIVE("startGame", "(Ljava/lang/String;)V", channelLogin),
    };
    JNINativeMethod sdk[] = {
        NATIVE("startGame", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
               sdkLogin),
    };
    return testsupport::registerNatives(env, kRenderer, renderer, std::size(renderer)) &&
           testsupport::registerNatives(env, kQueries, queries, std::size(queries)) &&
           testsupport::registerNatives(env, "com/brelmonto/tolvane/Tolvane", app, std::size(app)) &&
           testsupport::registerNatives(env, "com/brelmonto/PlatformInterface", sdk, std::size(sdk));
}

// ---- calls into Java, as the host's frame loop makes them

JNIEnv* jni() {
    return testsupport::jvmEnv();
}

jclass cls(const char* name) {
    jclass c = jni()->FindClass(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

jboolean callBool(const char* c, const char* method, const char* sig, ...) {
    jclass k = cls(c);
    va_list args;
    va_start(args, sig);
    jboolean r = jni()->CallStaticBooleanMethodV(k, jni()->GetStaticMethodID(k, method, sig), args);
    va_end(args);
    EXPECT_FALSE(jni()->ExceptionCheck()) << method;
    jni()->ExceptionClear();
    jni()->DeleteLocalRef(k);
    return r;
}

void callVoid(const char* c, const char* method, const char* sig, ...) {
    jclass k = cls(c);
    va_list args;
    va_start(args, sig);
    jni()->CallStaticVoidMethodV(k, jni()->GetStaticMethodID(k, method, sig), args);
    va_end(args);
    EXPECT_FALSE(jni()->ExceptionCheck()) << method;
    jni()->ExceptionClear();
    jni()->DeleteLocalRef(k);
}

bool setApkPath(const std::string& path) {
    jstring s = jni()->NewStringUTF(path.c_str());
    bool ok = callBool(kRenderer, "nativeSetApkPath", "(Ljava/lang/String;)Z", s);
    jni()->DeleteLocalRef(s);
    return ok;
}

void hostSet(const char* key, const char* value) {
    jstring k = jni()->NewStringUTF(key);
    jstring v = jni()->NewStringUTF(value);
    callVoid("com/brelmonto/tolvane/HostConfig", "set", "(Ljava/lang/String;Ljava/lang/String;)V", k, v);
    jni()->DeleteLocalRef(v);
    jni()->DeleteLocalRef(k);
}

std::vector<std::string> recordedCalls() {
    jclass k = cls("com/brelmonto/tolvane/C2Java");
    auto arr = static_cast<jobjectArray>(jni()->CallStaticObjectMethod(
        k, jni()->GetStaticMethodID(k, "recordedCalls", "()[Ljava/lang/String;")));
    std::vector<std::string> out;
    for (jsize i = 0; arr && i < jni()->GetArrayLength(arr); ++i) {
        auto s = static_cast<jstring>(jni()->GetObjectArrayElement(arr, i));
        out.push_back(text(jni(), s));
        jni()->DeleteLocalRef(s);
    }
    if (arr) jni()->DeleteLocalRef(arr);
    jni()->DeleteLocalRef(k);
    return out;
}

int sdkLoginPage() {
    jclass k = cls("com/brelmonto/PlatformInterface");
    int r = jni()->CallStaticIntMethod(k, jni()->GetStaticMethodID(k, "doSdkLogin", "()I"));
    EXPECT_FALSE(jni()->ExceptionCheck());
    jni()->DeleteLocalRef(k);
    return r;
}

void setHostPackage(const std::string& path) {
    jstring s = jni()->NewStringUTF(path.c_str());
    callVoid("com/brelmonto/tolvane/HostConfig", "setAppPackage", "(Ljava/lang/String;)V", s);
    jni()->DeleteLocalRef(s);
}

// {x, y, w, h} of HostQueries.widgetRect, empty for null.
std::vector<int> widgetRect(const std::string& path) {
    jclass k = cls(kQueries);
    jstring s = jni()->NewStringUTF(path.c_str());
    auto arr = static_cast<jintArray>(jni()->CallStaticObjectMethod(
        k, jni()->GetStaticMethodID(k, "widgetRect", "(Ljava/lang/String;)[I"), s));
    std::vector<int> out;
    if (arr) {
        out.resize(static_cast<size_t>(jni()->GetArrayLength(arr)));
        jni()->GetIntArrayRegion(arr, 0, static_cast<jsize>(out.size()), out.data());
        jni()->DeleteLocalRef(arr);
    }
    jni()->DeleteLocalRef(s);
    jni()->DeleteLocalRef(k);
    return out;
}

// The window's input records through the host's InputForwarder (kind, three values each).
void forward(const std::vector<int>& records) {
    jclass k = cls("com/brelmonto/tolvane/InputForwarder");
    static jobject forwarder = [k] {
        jobject o = jni()->NewObject(k, jni()->GetMethodID(k, "<init>", "()V"));
        return jni()->NewGlobalRef(o);
    }();
    jintArray arr = jni()->NewIntArray(static_cast<jsize>(records.size()));
    jni()->SetIntArrayRegion(arr, 0, static_cast<jsize>(records.size()), records.data());
    jni()->CallBooleanMethod(forwarder, jni()->GetMethodID(k, "forward", "([I)Z"), arr);
    EXPECT_FALSE(jni()->ExceptionCheck());
    if (jni()->ExceptionCheck()) jni()->ExceptionDescribe();
    jni()->DeleteLocalRef(arr);
    jni()->DeleteLocalRef(k);
}

bool waitFor(const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

std::string readAll(const std::string& path) {
    std::string out;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

// ---- one running game for the program, 1280 x 720 pixels over a 640-point-high design area

struct Game {
    testsupport::TempDir dir;
    std::string storage;
};

Game& game() {
    static Game* g = new Game;  // outlives the game's threads at exit
    return *g;
}

GameScene* startGame() {
    if (GameScene* s = GameScene::GetScene()) return s;
    if (!testsupport::jvm() || !registerAll(jni())) return nullptr;
    Game& g = game();
    g.storage = g.dir.file("sdcard");
    testsupport::writeFile(g.storage + "/.keep", "");
    JNI_OnLoad(testsupport::jvm(), nullptr);
    hostSet("platformId", "1");
    // The host's own start-up: the start-up call and what the app tells the game after it.
    jstring path = jni()->NewStringUTF(g.storage.c_str());
    callVoid("com/brelmonto/tolvane/Tolvane", "startUp", "(IILjava/lang/String;)V", 1280, 720, path);
    jni()->DeleteLocalRef(path);
    return GameScene::GetScene();
}

class HostBridge : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(startGame(), nullptr) << testsupport::jvmError(); }
    CupdateProcess* updater() { return GameScene::GetScene()->getUpdater(); }
};

// The scene keeps the build's platform id from the start on, as on a device, so the channel
// logins and the operation platform go by it.
TEST_F(HostBridge, TheStartUpGivesTheSceneTheBuildsPlatformId) {
    EXPECT_EQ(GameScene::GetScene()->getPlatformID(), 1);
    EXPECT_EQ(GameScene::GetScene()->getOperationPlatformID(), 109);
}

TEST_F(HostBridge, TheAppPackagePathReachesTheFileUtilityAndTheUpdaterReadsItsAssets) {
    const std::string zip = game().dir.file("game.apk");
    ASSERT_TRUE(testsupport::writeZip(
        zip, {{"assets/appVersion.xml", "<app>7</app>", true}, {"assets/empty.txt", "", false}}));
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setReadFromApp(false);
    ASSERT_TRUE(setApkPath(zip));
    EXPECT_EQ(files->getAppPackage(), zip);
    EXPECT_TRUE(files->isReadFromApp());  // as on a device: the shipped files first

    const std::string root = updater()->getResRoot();
    ASSERT_FALSE(root.empty());
    EXPECT_EQ(updater()->copyFile_apk_to_sdcard("appVersion.xml", root + "appVersion.xml"), 0);
    EXPECT_EQ(readAll(root + "appVersion.xml"), "<app>7</app>");
    EXPECT_EQ(updater()->copyFile_apk_to_sdcard("empty.txt", root + "empty.txt"), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(root + "empty.txt"));
    EXPECT_NE(updater()->copyFile_apk_to_sdcard("missing.xml", root + "missing.xml"), 0);

    // A file that is no zip is refused and leaves no package; an empty path removes it.
    const std::string bad = game().dir.file("bad.apk");
    ASSERT_TRUE(testsupport::writeFile(bad, "not a zip"));
    EXPECT_FALSE(setApkPath(bad));
    EXPECT_FALSE(files->hasAppPackage());
    ASSERT_TRUE(setApkPath(zip));
    EXPECT_TRUE(setApkPath(""));
    EXPECT_FALSE(files->hasAppPackage());
    files->setReadFromApp(false);
}

TEST_F(HostBridge, TheFirstRunCopyPutsTheShippedFilesIntoTheResourceFolderAndReports500) {
    const std::string zip = game().dir.file("copy.apk");
    const std::string big(300000, 'b');
    ASSERT_TRUE(testsupport::writeZip(zip, {
                                               {"assets/UI/Login.ui", "layout", true},
                                               {"assets/Data/items.bin", big, true},
                                               {"assets/base_res", "UI/Login.ui;", false},
                                               {"assets/../escaped.txt", "x", false},
                                               {"assets//rooted.txt", "x", false},
                                               {"assets/UI/../../up.txt", "x", false},
                                               {"lib/native.so", "x", false},
                                           }));
    updater()->m_local_res_path = "res";
    const std::string folder = updater()->getResRoot() + "res/";
    CupdateProcess::setInsatllPercentage(0);
    updater()->setUpdateResult(UPDATE_RESULT_RUNNING);
    setHostPackage(zip);

    callVoid("com/brelmonto/tolvane/Tolvane", "startCopyFiles", "()V");
    ASSERT_TRUE(waitFor([this] { return updater()->getInstallPercentage() == 500; }))
        << updater()->getInstallPercentage();
    EXPECT_EQ(readAll(folder + "UI/Login.ui"), "layout");
    EXPECT_EQ(readAll(folder + "Data/items.bin"), big);
    EXPECT_EQ(readAll(folder + "base_res"), "UI/Login.ui;");
    // Refused names never leave the folder, and members outside assets/ are not resources.
    const std::string root = updater()->getResRoot();
    EXPECT_FALSE(std::filesystem::exists(root + "escaped.txt"));
    EXPECT_FALSE(std::filesystem::exists(root + "up.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder + "rooted.txt"));
    EXPECT_FALSE(std::filesystem::exists("/rooted.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder + "lib/native.so"));
    EXPECT_FALSE(std::filesystem::exists(folder + "native.so"));
    EXPECT_EQ(updater()->getUpdateResult(), UPDATE_RESULT_RUNNING);

    // A package that cannot be read fails the update with the copy's error number.
    const std::string bad = game().dir.file("broken.apk");
    ASSERT_TRUE(testsupport::writeFile(bad, "PK broken"));
    setHostPackage(bad);
    CupdateProcess::setInsatllPercentage(0);
    callVoid("com/brelmonto/tolvane/Tolvane", "startCopyFiles", "()V");
    ASSERT_TRUE(waitFor([this] { return updater()->getUpdateResult() == UPDATE_RESULT_ERROR; }));
    EXPECT_EQ(updater()->getUpdateErrorCode(), 12);
    EXPECT_NE(updater()->getInstallPercentage(), 500);
    setHostPackage("");
    updater()->setUpdateResult(UPDATE_RESULT_RUNNING);
}

TEST_F(HostBridge, DirectionKeysFromTheWindowBecomeThePadDirectionInTheInputSystem) {
    InputSystem* keys = InputSystem::instance();
    CDirectHandleUI* pad = CDirectHandleUI::instance();
    constexpr int kDown = 4, kUp = 5, kFocusOut = 7;
    // The window repeats a held key; the game hears one press.
    forward({kDown, 21, 0, 0, kDown, 21, 0, 0});
    EXPECT_EQ(keys->getHeldBits(), eDirection_Left);
    keys->Update();
    EXPECT_EQ(pad->GetCurDirVector(), eng::Point(-1, 0));

    forward({kDown, 19, 0, 0});  // up and left: a diagonal
    EXPECT_EQ(keys->getHeldBits(), eDirection_Left | eDirection_Up);
    keys->Update();
    EXPECT_NEAR(pad->GetCurDirVector().x, -0.7071f, 1e-4);
    EXPECT_NEAR(pad->GetCurDirVector().y, 0.7071f, 1e-4);

    forward({kUp, 21, 0, 0});
    EXPECT_EQ(keys->getHeldBits(), eDirection_Up);
    // A window that loses the focus lets its keys go.
    forward({kFocusOut, 0, 0, 0});
    EXPECT_EQ(keys->getHeldBits(), 0);
    keys->Update();
    EXPECT_EQ(pad->GetCurDirVector(), eng::Point(0, 0));

    // The natives themselves: 20 and 22 are down and right; other keys are no directions.
    EXPECT_TRUE(callBool(kRenderer, "nativeKeyDown", "(I)Z", 22));
    EXPECT_TRUE(callBool(kRenderer, "nativeKeyDown", "(I)Z", 20));
    EXPECT_EQ(keys->getHeldBits(), eDirection_Right | eDirection_Down);
    EXPECT_FALSE(callBool(kRenderer, "nativeKeyDown", "(I)Z", 23));
    EXPECT_FALSE(callBool(kRenderer, "nativeKeyUp", "(I)Z", 4));
    EXPECT_TRUE(callBool(kRenderer, "nativeKeyUp", "(I)Z", 22));
    EXPECT_TRUE(callBool(kRenderer, "nativeKeyUp", "(I)Z", 20));
    EXPECT_EQ(keys->getHeldBits(), 0);
}

std::vector<std::string> g_taps;
void onTap(UI*, void* panel) {
    g_taps.push_back(static_cast<const char*>(panel));
}
char kBackPanel[] = "back", kFrontPanel[] = "front";

TEST_F(HostBridge, AWidgetRectangleIsWhereATapAtItsCentreHitsTheWidget) {
    double wall = 5000.0;
    eng::Clock::setWallSource([&wall] { return wall; });
    gLastTouchesBeganTime = 0;
    gTouchesAccepted = true;
    g_DoTouch = true;

    // Two panels with a button of the same name; the second is in front.
    auto make = [](const std::string& name, int x, int y, int w, int h) {
        UI* ui = UI::node();
        ui->setName(name);
        ui->setSize(w, h);
        ui->setPosition(x, y);
        return ui;
    };
    UI* back = make("Back.ui", 0, 0, 1000, 600);
    UI* backBox = make("box", 100, 50, 500, 400);
    UI* backOk = make("ok", 40, 30, 120, 60);
    backBox->addChild(backOk);
    back->addChild(backBox);
    UI* front = make("Front.ui", 600, 300, 400, 300);
    UI* frontOk = make("ok", 10, 20, 100, 40);
    UI* hidden = make("hidden", 0, 0, 50, 50);
    hidden->setVisible(false);
    front->addChild(frontOk);
    front->addChild(hidden);
    UIManager::Instance()->addUI(back, true);
    UIManager::Instance()->addUI(front, true);
    backOk->setEvent(TEventType_TouchEnded, onTap, kBackPanel);
    frontOk->setEvent(TEventType_TouchEnded, onTap, kFrontPanel);

    // 720 pixels show 640 points: every rectangle is scaled by 1.125.
    hostq::ScreenRect r;
    ASSERT_TRUE(hostq::widgetRect("ok", r));  // the front panel's
    EXPECT_NEAR(r.width, 112.5f, 0.01f);
    EXPECT_NEAR(r.height, 45.f, 0.01f);

    const struct {
        const char* path;
        const char* hit;
    } taps[] = {{"ok", "front"}, {"Back.ui/box/ok", "back"}, {"box/ok", "back"}, {"Front.ui/ok", "front"}};
    for (const auto& t : taps) {
        const char* path = t.path;
        std::vector<int> rect = widgetRect(path);
        ASSERT_EQ(rect.size(), 4u) << path;
        g_taps.clear();
        const float x = rect[0] + rect[2] / 2.f, y = rect[1] + rect[3] / 2.f;
        callVoid(kRenderer, "nativeTouchesBegin", "(IFF)V", 0, x, y);
        callVoid(kRenderer, "nativeTouchesEnd", "(IFF)V", 0, x, y);
        UIManager::Instance()->update(0.025f);
        wall += 1.0;  // past the double-tap filter
        EXPECT_EQ(g_taps, std::vector<std::string>{t.hit}) << path << " at " << x << "," << y;
    }

    for (const char* path :
         {"hidden", "Front.ui/hidden", "nothing", "Front.ui/box", "ok/", "/ok", "Back.ui//ok"})
        EXPECT_TRUE(widgetRect(path).empty()) << path;
    backBox->setVisible(false);
    EXPECT_TRUE(widgetRect("box/ok").empty());

    UIManager::Instance()->removeUI(front);
    UIManager::Instance()->removeUI(back);
    eng::Clock::setWallSource(nullptr);
}

TEST_F(HostBridge, TheSdkStandInLogsInTheAccountOfThePropertiesOnTheNextFrame) {
    g_logins.clear();
    hostSet("sdk.accessToken", "tok-secret-77");
    hostSet("sdk.userName", "Dev One");
    hostSet("sdk.userId", "dev0001");
    hostSet("sdk.extra", "");
    hostSet("channel.loginResult", "dev0001,tok-secret-77");
    const struct {
        const char* answer;
        std::vector<std::string> logins;
    } cases[] = {
        {"", {}},
        {"none", {}},
        {"account", {"sdk tok-secret-77|Dev One|dev0001|"}},
        {" channel ", {"channel dev0001,tok-secret-77"}},
    };
    for (const auto& c : cases) {
        g_logins.clear();
        hostSet("sdk.loginAnswer", c.answer);
        EXPECT_EQ(sdkLoginPage(), 1);
        EXPECT_TRUE(g_logins.empty()) << "answered inside the library's call";
        callVoid("com/brelmonto/tolvane/Tolvane", "runQueued", "()V");
        EXPECT_EQ(g_logins, c.logins) << c.answer;
    }
    // The SDK's values come from the properties too; the token is in no record.
    jclass k = cls("com/brelmonto/PlatformInterface");
    auto token = static_cast<jstring>(jni()->CallStaticObjectMethod(
        k, jni()->GetStaticMethodID(k, "getAccessToken", "()Ljava/lang/String;")));
    EXPECT_EQ(text(jni(), token), "tok-secret-77");
    jni()->DeleteLocalRef(token);
    jni()->DeleteLocalRef(k);
    for (const std::string& call : recordedCalls())
        EXPECT_EQ(call.find("tok-secret"), std::string::npos) << call;
    hostSet("sdk.loginAnswer", "");
}

}  // namespace
