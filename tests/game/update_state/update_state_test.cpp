// Game state 1 from entry to the login state, against a real HTTP server and the desktop
// host's Java classes in an in-process JVM. The game starts once per program; each test
// serves its own version file and enters the kept update state again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Statistics/Statistics.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/AppUpdater/SystemSupport.h"
#include "common/CText.h"
#include "common/ClientSetup.h"
#include "common/GameScene.h"
#include "common/HttpClient/XHttpClient/HttpResponse.h"
#include "common/LibraryEntry.h"
#include "common/Net/Net.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ProgressTimer.h"
#include "engine/Scheduler.h"
#include "engine/Texture2D.h"
#include "game/UpdateState/NewUpdateState.h"
#include "game/UpdateState/UpdateState.h"
#include "support/GLTestContext.h"
#include "support/HttpTestServer.h"
#include "support/ImageWriter.h"
#include "support/Jvm.h"
#include "support/NetTestServer.h"
#include "support/PackWriter.h"
#include "support/TempDir.h"
#include "support/UpdateFixtures.h"
#include "support/ZipWriter.h"
#include "update/InstallReport.h"
#include "update/updateGlobal.h"
#include "update/updateProcess.h"
#include "update/updateUtil.h"

TOLVANE_JVM_SANITIZER_DEFAULTS()

namespace {

using testsupport::HttpTestServer;

// ---- Java side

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
    env->CallStaticVoidMethodA(c, m, values.data());
    ASSERT_FALSE(env->ExceptionCheck());
    for (jstring s : refs) env->DeleteLocalRef(s);
    env->DeleteLocalRef(c);
}

void hostSet(const std::string& key, const std::string& value) {
    callStatic(testsupport::jvmEnv(), "com/brelmonto/tolvane/HostConfig", "set",
               "(Ljava/lang/String;Ljava/lang/String;)V", {key, value});
}

void clearCalls() {
    callStatic(testsupport::jvmEnv(), "com/brelmonto/tolvane/C2Java", "clearRecordedCalls", "()V", {});
}

std::vector<std::string> recordedCalls() {
    JNIEnv* env = testsupport::jvmEnv();
    std::vector<std::string> out;
    jclass c = env->FindClass("com/brelmonto/tolvane/C2Java");
    jmethodID m = env->GetStaticMethodID(c, "recordedCalls", "()[Ljava/lang/String;");
    auto arr = static_cast<jobjectArray>(env->CallStaticObjectMethod(c, m));
    for (jsize i = 0; i < env->GetArrayLength(arr); ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(arr, i));
        const char* chars = env->GetStringUTFChars(s, nullptr);
        out.emplace_back(chars);
        env->ReleaseStringUTFChars(s, chars);
        env->DeleteLocalRef(s);
    }
    env->DeleteLocalRef(arr);
    env->DeleteLocalRef(c);
    return out;
}

size_t countCalls(const std::string& name) {
    std::vector<std::string> calls = recordedCalls();
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), name));
}

// ---- fixtures

void putInt(std::string& out, int v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xff);
}
void putShort(std::string& out, int v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}
void putString(std::string& out, const std::string& s) {
    putInt(out, static_cast<int>(s.size()));
    out += s;
}

// The screen's layout: every widget the screen looks for, flat under the root.
std::string updateLayout() {
    const struct {
        const char* name;
        int x, y, w, h, type;
    } widgets[] = {
        {"GameName1", 0, 0, 200, 80, 0},  {"LoadingUI1", 100, 500, 600, 30, 0},
        {"Quit", 900, 20, 80, 40, 2},     {"Update", 800, 20, 80, 40, 2},
        {"skip", 1000, 20, 80, 40, 2},    {"VerNow", 100, 100, 300, 30, 0},
        {"VerNew", 100, 140, 300, 30, 0}, {"Text2", 100, 450, 600, 30, 0},
        {"Text1", 100, 420, 300, 30, 0},  {"showimage", 0, 200, 400, 200, 0},
    };
    std::string out;
    putInt(out, static_cast<int>(std::size(widgets)));
    putInt(out, 0);
    for (const auto& w : widgets) {
        putString(out, w.name);
        for (int v : {w.x, w.y, w.w, w.h, w.type, 0}) putInt(out, v);
        for (int v : {0, 0, 0}) putShort(out, v);
        putString(out, "");
        putString(out, "");
        putShort(out, 0);
        putShort(out, 1);
        putInt(out, 10);
        putInt(out, -1);
    }
    return out;
}

// Text n of the pool is "t<n>"; the two version lines take the version.
std::string textPool() {
    std::string out;
    for (int n = 0; n < 3000; ++n) {
        if (n == 566)
            out += "now %s%d%n";  // more conversions than the one value: never a printf format
        else if (n == 567)
            out += "new %s";
        else
            out += "t" + std::to_string(n);
        out += '^';
    }
    return out;
}

std::string text(int n) {
    return "t" + std::to_string(n);
}

struct Env {
    testsupport::TempDir dir;
    HttpTestServer server;
    std::string storage;
    std::string zip;
    std::string versionUrl;
};

Env* g_env = nullptr;

// The server outlives the game's update worker, which the game joins when the process ends
// (that handler is registered later, so it runs first); then the server's threads are joined.
void stopServerAtExit() {
    g_env->server.stop();
}

Env& env() {
    if (!g_env) {
        g_env = new Env;
        std::atexit(&stopServerAtExit);
    }
    return *g_env;
}

// The app package with the shipped version files, the layout and the text pool.
void writeAppPackage(const testsupport::LocalVersion& local, const std::string& appCode) {
    Env& e = env();
    std::vector<testsupport::ZipMember> members = {
        {"assets/localVersion.xml", local.toXml(), true},
        {"assets/appVersion.xml", testsupport::appVersionXml(appCode), true},
        {"assets/UI/Update.ui", updateLayout(), true},
        {"assets/Origin/LoadingUInow.pvr.ccz",
         testsupport::encodePvrCcz(64, 8, testsupport::solidRgba(64, 8, 0, 200, 0)), false},
    };
    for (int language : {0, 1, static_cast<int>(GetCurrentLanguage())})
        members.push_back({"assets/" + GetLocaledPoolFile(LP_UI_TEXTS, language), textPool(), true});
    // The slideshow's pictures (a widget names its picture's texture file), told apart by their
    // widths: picture n is n pixels wide.
    for (int n = 1; n <= 6; ++n)
        members.push_back({"assets/Origin/wen/updateImage" + std::to_string(n) + ".pvr.ccz",
                           testsupport::encodePvrCcz(n, 2, testsupport::solidRgba(n, 2, 90, 90, 90)), false});
    ASSERT_TRUE(testsupport::writeZip(e.zip, members));
    ASSERT_TRUE(eng::FileUtils::getInstance()->setAppPackage(e.zip));
    eng::FileUtils::getInstance()->setReadFromApp(true);
}

void frames(int n, float dt = 0.025f) {
    for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop(dt);
}

// Frames (with a little wall time between them) until the condition holds; false after 20 s.
bool frameUntil(const std::function<bool()>& done, float dt = 0.025f) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        frames(1, dt);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

GameScene* scene() {
    return GameScene::GetScene();
}
CUpdateState* state() {
    return dynamic_cast<CUpdateState*>(scene()->GetState());
}
CupdateProcess* updater() {
    return scene()->getUpdater();
}

GameScene* startGame() {
    if (GameScene* s = GameScene::GetScene()) return s;
    Env& e = env();
    if (!testsupport::jvm()) return nullptr;
    e.storage = e.dir.file("sdcard");
    e.zip = e.dir.file("game.apk");
    testsupport::writeFile(e.storage + "/.keep", "");
    EXPECT_TRUE(e.server.start());
    e.versionUrl = e.server.url("/v/tolvane_android_ResourceVersion.xml");
    CUpdateState::setStartPause(0.f);
    static auto* gl = new testsupport::GLTestContext(64, 64);  // the bar's texture is uploaded
    EXPECT_TRUE(gl->ok()) << gl->error();
    testsupport::LocalVersion local;
    local.versionUrl = e.versionUrl;
    writeAppPackage(local, "1");
    JNIEnv* jni = testsupport::jvmEnv();
    JNI_OnLoad(testsupport::jvm(), nullptr);
    jstring path = jni->NewStringUTF(e.storage.c_str());
    Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(jni, nullptr, 1280, 720, path);
    jni->DeleteLocalRef(path);
    for (int i = 0; i < 200 && scene() && scene()->GetCurState() != GAME_STATE_UPDATE; ++i) frames(1);
    return scene();
}

class UpdateState : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(startGame(), nullptr) << testsupport::jvmError();
        local.versionUrl = env().versionUrl;
        local.patchVersion = "1.0";
        // Whatever an earlier visit started has ended.
        ASSERT_TRUE(frameUntil([] { return !state() || !state()->isWorkerRunning(); }));
        MessageBoxUI::deleteAllBox();
        hostSet("connectedType", "1");
        hostSet("imei", "imei-7");
        clearCalls();
    }

    std::string root() { return updater()->getResRoot(); }

    void serve(const testsupport::VersionFile& v) {
        env().server.route("/v/tolvane_android_ResourceVersion.xml", HttpTestServer::file(v.toXml()));
    }

    // A version file offering app version 3 as the package of these bytes under /app/<name>.
    void serveApp(const std::string& name, const std::string& bytes) {
        env().server.route("/app/" + name, HttpTestServer::file(bytes));
        testsupport::VersionFile v;
        v.hasApp = true;
        v.appVersion = "3";
        v.appUrl = env().server.url("/app/" + name);
        v.appSize = static_cast<int>(bytes.size());
        v.appMd5 = testsupport::md5Hex(bytes);
        serve(v);
    }

    // A patch package of one file under /p/<name>; its version-file entry.
    testsupport::PackageEntry patch(const std::string& from, const std::string& to, const std::string& name) {
        testsupport::PackFile f;
        f.folder = "res/";
        f.name = name + ".txt";
        f.data = "version " + to;
        std::string pkg = testsupport::writePackage({f});
        env().server.route("/p/" + name, HttpTestServer::file(pkg));
        testsupport::PackageEntry e;
        e.from = from;
        e.to = to;
        e.url = env().server.url("/p/" + name);
        e.md5 = testsupport::md5Hex(pkg);
        e.size = static_cast<int>(pkg.size());
        return e;
    }

    // Ships the version files and enters state 1 again (through the login state when it is
    // current).
    void enter(const std::string& appCode = "1") {
        ::remove((root() + "localVersion.xml").c_str());
        writeAppPackage(local, appCode);
        if (scene()->GetCurState() == GAME_STATE_UPDATE) {
            scene()->ChangeState(GAME_STATE_LOGIN);
            frames(1);
            // No login server runs here: the login screen's connection-failure box goes.
            MessageBoxUI::deleteAllBox();
            writeAppPackage(local, appCode);
        }
        scene()->ChangeState(GAME_STATE_UPDATE);
        ASSERT_NE(state(), nullptr);
    }

    bool reachesLogin() {
        return frameUntil([] { return scene()->GetCurState() == GAME_STATE_LOGIN; });
    }

    UI* root(const char* child) {
        UI* r = UIManager::Instance()->findUI("Update.ui");
        return r ? r->findUI(child) : nullptr;
    }

    MessageBoxUI* lastBox() {
        const auto& boxes = MessageBoxUI::getBoxs();
        return boxes.empty() ? nullptr : boxes.back();
    }

    testsupport::LocalVersion local;
};

TEST_F(UpdateState, NothingToUpdateGoesToLoginWithTheServedAddress) {
    testsupport::VersionFile v;
    v.loginIp = "10.1.2.3";
    v.loginPort = 7123;
    serve(v);
    CStatistics::instance()->setValue(4, 42, "unset");
    enter();
    // The screen shows from the entry; the worker may end before the first frame, and that
    // frame then already takes the way to the login.
    UI* screen = UIManager::Instance()->findUI("Update.ui");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(root("Quit")->isVisible());
    EXPECT_FALSE(root("Update")->isVisible());
    // The entry's cover-image call was answered: the scene's next frame asks once more.
    const size_t covers = countCalls("Tolvane.clearCoverImage");
    EXPECT_GE(covers, 1u);
    EXPECT_TRUE(updateGlobal::getInstance()->m_cover_image_pending);
    frames(1);
    EXPECT_FALSE(updateGlobal::getInstance()->m_cover_image_pending);
    EXPECT_EQ(countCalls("Tolvane.clearCoverImage"), covers + 1);
    ASSERT_TRUE(reachesLogin());
    EXPECT_EQ(g_ClientSetup.getLoginIP(), "10.1.2.3");
    EXPECT_EQ(g_ClientSetup.getLoginPort(), 7123);
    EXPECT_FALSE(screen->isVisible());  // registered but hidden
    EXPECT_EQ(UIManager::Instance()->findUI("Update.ui"), screen);
    // The scene's folder is the one the file utility's resource directory is built from.
    EXPECT_EQ(updateGlobal::getInstance()->getGameResFolder(), "res");
    EXPECT_EQ(scene()->getUpdateResFolder(), "res");
    EXPECT_FALSE(scene()->isUpdateReadFromApp());
    EXPECT_EQ(updater()->getMachineId(), "imei-7");
    // The worker ends statistics point (4, 42) when its flow has returned.
    for (int i = 0; i < 200 && CStatistics::instance()->pointCopy(4, 42).value == "unset"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_NE(CStatistics::instance()->pointCopy(4, 42).value, "unset");
}

// The client-address server of the version file answers no connect: the screen goes on to the
// login screen while the system tries, and the login screen's own connect abandons the attempt.
TEST_F(UpdateState, AnUnansweredClientAddressConnectDoesNotHoldTheScreen) {
    testsupport::BlackHoleListener hole;
    testsupport::VersionFile v;
    v.clientIpServer = "127.0.0.1";
    v.clientIpPort = hole.port();
    serve(v);
    enter();
    // A connect on the frame loop would hold the frame that starts it until the system gives up.
    ASSERT_TRUE(reachesLogin());
    // The attempt went to the hole, and the login screen's entry abandoned it.
    EXPECT_EQ(g_Net.currentPort(), hole.port());
    EXPECT_FALSE(g_Net.isConnecting());
    g_Net.closeSocket();
}

// The second after the worker starts holds the screen, not the frames: each frame returns at
// once, and the screen goes on only after a second of frame time.
TEST_F(UpdateState, StartPauseHoldsTheScreenWhileFramesRun) {
    testsupport::VersionFile v;
    serve(v);
    // A pause of 3 s: a main thread that slept through it would take at least that long,
    // far more than a loaded machine adds to an enter and a frame.
    CUpdateState::setStartPause(3.f);
    const auto before = std::chrono::steady_clock::now();
    enter();
    const auto entered = std::chrono::steady_clock::now();
    ASSERT_TRUE(frameUntil([] { return !state() || !state()->isWorkerRunning(); }, 0.f));  // no frame time
    EXPECT_EQ(scene()->GetCurState(), GAME_STATE_UPDATE);
    ASSERT_NE(state(), nullptr);
    EXPECT_TRUE(state()->isHeld());
    int held = 0;
    auto slowest = std::chrono::steady_clock::duration::zero();
    while (scene()->GetCurState() == GAME_STATE_UPDATE && held < 400) {
        const auto t = std::chrono::steady_clock::now();
        frames(1);
        slowest = std::max(slowest, std::chrono::steady_clock::now() - t);
        ++held;
    }
    CUpdateState::setStartPause(0.f);
    EXPECT_LT(entered - before, std::chrono::milliseconds(1500));
    EXPECT_LT(slowest, std::chrono::milliseconds(1500));
    EXPECT_GE(held, 120);  // 120 frames of 25 ms
    EXPECT_LT(held, 130);
    EXPECT_EQ(scene()->GetCurState(), GAME_STATE_LOGIN);
}

TEST_F(UpdateState, LocalTestAddressWinsOverTheServedOne) {
    local.testIp = "127.0.0.9";
    local.testPort = 7777;
    testsupport::VersionFile v;
    serve(v);
    enter();
    ASSERT_TRUE(reachesLogin());
    EXPECT_EQ(g_ClientSetup.getLoginIP(), "127.0.0.9");
    EXPECT_EQ(g_ClientSetup.getLoginPort(), 7777);
}

TEST_F(UpdateState, PatchChainIsAppliedBeforeLogin) {
    testsupport::VersionFile v;
    v.patches = {patch("1.1", "1.2", "p2"), patch("1.0", "1.1", "p1")};
    serve(v);
    enter();
    ASSERT_TRUE(reachesLogin());
    EXPECT_EQ(testsupport::readFile(root() + "res/p1.txt"), "version 1.1");
    EXPECT_EQ(testsupport::readFile(root() + "res/p2.txt"), "version 1.2");
    EXPECT_EQ(updater()->get_local_res_version(), "1.2");
    // From now on the game reads its resources by name out of the folder the patches went to.
    eng::FileUtils* files = eng::FileUtils::getInstance();
    EXPECT_FALSE(files->isReadFromApp());
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(files->getFileBytes("p2.txt", bytes)) << files->fullPathForFilename("p2.txt");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "version 1.2");
    // The version lines show where the update went from and to.
    UI* now = root("VerNow");
    UI* next = root("VerNew");
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->getText(), "now 1.1");  // the last step of the chain
    EXPECT_EQ(next->getText(), "new 1.2");
}

TEST_F(UpdateState, AppPackageIsInstalledOnlyAfterItsCheck) {
    const std::string apkBytes(50000, 'k');
    serveApp("game.apk", apkBytes);
    enter("2");
    ASSERT_TRUE(frameUntil([] { return !MessageBoxUI::getBoxs().empty(); }));
    frames(3);
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), 1u);  // asked once
    EXPECT_EQ(updater()->getUpdateResult(), UPDATE_RESULT_APP);
    EXPECT_EQ(scene()->GetCurState(), GAME_STATE_UPDATE);
    MessageBoxUI* box = lastBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetMSGFun(), &callAndroidAppUpdate);

    // A package changed on disk after the worker's check is not installed.
    const std::string path = updater()->getAppPackagePath();
    ASSERT_TRUE(testsupport::writeFile(path, std::string(50000, 'x')));
    callAndroidAppUpdate(enMSG_Yes, nullptr, nullptr);
    EXPECT_EQ(countCalls("Tolvane.setupAPK(" + path + ")"), 0u);

    ASSERT_TRUE(testsupport::writeFile(path, apkBytes));
    callAndroidAppUpdate(enMSG_Yes, nullptr, nullptr);
    EXPECT_EQ(countCalls("Tolvane.setupAPK(" + path + ")"), 1u);
}

// The scene keeps its update state between visits; a later visit that finds the app update
// again asks again.
TEST_F(UpdateState, EveryVisitThatFindsAnAppUpdateAsksToInstallIt) {
    serveApp("again.apk", std::string(20000, 'q'));
    for (int visit = 0; visit < 2; ++visit) {
        enter("2");
        ASSERT_TRUE(frameUntil([] { return !MessageBoxUI::getBoxs().empty(); })) << visit;
        ASSERT_NE(lastBox(), nullptr);
        EXPECT_EQ(lastBox()->GetMSGFun(), &callAndroidAppUpdate) << visit;
        EXPECT_EQ(updater()->getUpdateResult(), UPDATE_RESULT_APP);
        MessageBoxUI::deleteAllBox();
    }
}

TEST_F(UpdateState, ErrorShowsItsLineAndQuitThenSkipAndRetrySucceed) {
    env().server.route("/v/tolvane_android_ResourceVersion.xml", HttpTestServer::file("<broken"));
    enter();
    ASSERT_TRUE(frameUntil([] { return updater()->getUpdateResult() == UPDATE_RESULT_ERROR; }));
    frames(2);
    EXPECT_EQ(scene()->GetCurState(), GAME_STATE_UPDATE);
    EXPECT_TRUE(root("Quit")->isVisible());
    EXPECT_EQ(root("Text2")->getText(), text(987));  // version data unreadable

    // Nothing of an earlier step's progress stays under the error line.
    updater()->setUpdateProgress(UPDATE_PROGRESS_COPY_DOC);
    updater()->set_copy_file_percent(100);
    frames(1);
    EXPECT_EQ(root("Text1")->getText(), "");
    EXPECT_FLOAT_EQ(state()->getProgressBar()->getPercentage(), 0.f);
    EXPECT_EQ(root("Text2")->getText(), text(987));

    // Every other code, e.g. one from the Java side, shows the general line.
    updater()->setUpdateErrorCode(42);
    frames(1);
    EXPECT_EQ(root("Text2")->getText(), text(1198));

    // The quit button asks first.
    onBtnQuit(root("Quit"), state());
    ASSERT_NE(lastBox(), nullptr);
    EXPECT_EQ(lastBox()->GetMSGFun(), &quitGame);
    CStatistics::instance()->setValue(3, 32, "unset");
    quitGame(enMSG_No, nullptr, nullptr);
    EXPECT_EQ(countCalls("exitGame"), 0u);
    EXPECT_EQ(CStatistics::instance()->pointCopy(3, 32).value, "unset");  // not during the copy
    // Answered while the Java side copies the shipped resources, NO ends point (3, 32).
    const tag_UPDATE_PROGRESS step = updater()->getUpdateProgress();
    updater()->setUpdateProgress(UPDATE_PROGRESS_COPY_BASE);
    CStatistics::instance()->begin(3, 32);
    quitGame(enMSG_No, nullptr, nullptr);
    EXPECT_NE(CStatistics::instance()->pointCopy(3, 32).value, "unset");
    updater()->setUpdateProgress(step);
    MessageBoxUI::deleteAllBox();

    // Skip leads to the login state; the repair road enters state 1 again and now succeeds.
    onBtnSkip(root("skip"), state());
    EXPECT_EQ(scene()->GetCurState(), GAME_STATE_LOGIN);
    EXPECT_FALSE(UIManager::Instance()->findUI("Update.ui")->isVisible());
    testsupport::VersionFile v;
    serve(v);
    enter();
    ASSERT_TRUE(reachesLogin());
}

// A version file far larger than any real one ends the update with the screen's error line,
// its Quit button and the skip to the login; nothing of it stays in the storage.
TEST_F(UpdateState, AnOversizedVersionFileShowsTheErrorLineAndQuit) {
    HttpTestServer::Response endless =
        HttpTestServer::answer(200, std::string(CupdateProcess::kVersionFileMaxBytes + 1, 'v'));
    endless.sendLength = false;
    env().server.route("/v/tolvane_android_ResourceVersion.xml", endless);
    enter();
    ASSERT_TRUE(frameUntil([] { return updater()->getUpdateResult() == UPDATE_RESULT_ERROR; }));
    frames(2);
    EXPECT_EQ(scene()->GetCurState(), GAME_STATE_UPDATE);
    EXPECT_TRUE(root("Quit")->isVisible());
    EXPECT_EQ(root("Text2")->getText(), text(1198));
    EXPECT_FALSE(std::filesystem::exists(root() + "tolvane_android_ResourceVersion.xml"));
    onBtnSkip(root("skip"), state());
    EXPECT_EQ(scene()->GetCurState(), GAME_STATE_LOGIN);
}

// The Korean stores' install box opens the newest app's address and asks again with itself;
// NO does nothing.
TEST_F(UpdateState, TheKoreanInstallBoxOpensTheAppAddressAndAsksAgain) {
    serveApp("kor.apk", std::string(3000, 'r'));
    enter("2");
    ASSERT_TRUE(frameUntil([] { return updater()->getUpdateResult() == UPDATE_RESULT_APP; }));
    MessageBoxUI::deleteAllBox();
    const std::string url = env().server.url("/app/kor.apk");
    ASSERT_EQ(updater()->get_last_app_version_url(), url);

    callAndroidAppUpdate_kor(enMSG_No, nullptr, nullptr);
    EXPECT_EQ(countCalls("openBrowser(" + url + ")"), 0u);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());

    callAndroidAppUpdate_kor(enMSG_Yes, nullptr, nullptr);
    EXPECT_EQ(countCalls("openBrowser(" + url + ")"), 1u);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_EQ(lastBox()->GetMSGFun(), &callAndroidAppUpdate_kor);
    Log::GetInstance()->flushLog();
    EXPECT_NE(testsupport::readFile(Log::GetInstance()->path()).find("callAndroidAppUpdate_kor " + url),
              std::string::npos);
    MessageBoxUI::deleteAllBox();
}

// The timed step leaves for the login state once and takes itself off the scheduler.
TEST_F(UpdateState, TheScheduledChangeGoesToLoginOnceAndUnschedulesItself) {
    env().server.route("/v/tolvane_android_ResourceVersion.xml", HttpTestServer::answer(404, "no"));
    enter();
    ASSERT_TRUE(frameUntil([] { return updater()->getUpdateResult() == UPDATE_RESULT_ERROR; }));
    CUpdateState* s = state();
    s->schedule(schedule_selector(CUpdateState::onChangeState), 0.f);
    ASSERT_TRUE(reachesLogin());
    EXPECT_FALSE(UIManager::Instance()->findUI("Update.ui")->isVisible());
    EXPECT_FALSE(s->getScheduler()->isScheduled(schedule_selector(CUpdateState::onChangeState), s));
    MessageBoxUI::deleteAllBox();
}

TEST_F(UpdateState, TheFirstRunAnswerIsLogged) {
    CUpdateState* s = state();
    ASSERT_NE(s, nullptr);
    s->onHttpRequestCompleted(nullptr, nullptr);  // no answer: nothing
    net::HttpResponse response(nullptr);
    const char body[] = "first-run-ok 17";
    response.onReceiveData(body, sizeof(body) - 1);
    s->onHttpRequestCompleted(nullptr, &response);
    Log::GetInstance()->flushLog();
    const std::string log = testsupport::readFile(Log::GetInstance()->path());
    EXPECT_NE(log.find("--- firstRun() return first-run-ok 17"), std::string::npos);
}

TEST_F(UpdateState, TheRestartAndReportBoxesCallJavaOnYesOnly) {
    const struct {
        void (*box)(enMSG, void*, void*);
        enMSG answer;
        const char* java;
        size_t calls;
    } cases[] = {{&restartGame, enMSG_Yes, "restartGame", 1},
                 {&restartGame, enMSG_No, "restartGame", 0},
                 {&reportError, enMSG_Yes, "httpPostFeedBack", 1},
                 {&reportError, enMSG_No, "httpPostFeedBack", 0}};
    for (const auto& c : cases) {
        clearCalls();
        reportErrorPending = true;
        c.box(c.answer, nullptr, nullptr);
        EXPECT_EQ(countCalls(c.java), c.calls) << c.java << " " << c.answer;
        // The report's flag ends with either answer; the restart leaves it alone.
        EXPECT_EQ(reportErrorPending, c.box == &restartGame) << c.java << " " << c.answer;
    }
    reportErrorPending = false;
}

TEST_F(UpdateState, WifiOffAsksBeforeTheWorkerStarts) {
    hostSet("connectedType", "0");
    testsupport::VersionFile v;
    serve(v);
    const size_t before = env().server.requests().size();
    enter();
    frames(5);
    EXPECT_EQ(env().server.requests().size(), before);  // nothing fetched yet
    MessageBoxUI* box = lastBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetMSGFun(), &startThread);
    startThread(enMSG_Yes, state(), nullptr);
    MessageBoxUI::deleteAllBox();
    ASSERT_TRUE(reachesLogin());
}

// Another screen that shares the layout (the alternative updater) removes it; the next visit
// loads it again and puts the same bar into it.
TEST_F(UpdateState, TheBarComesBackIntoALayoutLoadedAgain) {
    env().server.route("/v/tolvane_android_ResourceVersion.xml", HttpTestServer::answer(404, "no"));
    enter();
    ASSERT_TRUE(frameUntil([] { return !state()->isWorkerRunning(); }));
    eng::ProgressTimer* bar = state()->getProgressBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->getParent(), state()->getLoadingUI());
    UI* old = UIManager::Instance()->findUI("Update.ui");
    UIManager::Instance()->removeUI(old);
    UIManager::Instance()->dropRemovedRoot("Update.ui");
    ASSERT_EQ(UIManager::Instance()->findUI("Update.ui"), nullptr);
    enter();
    ASSERT_TRUE(frameUntil([] { return !state()->isWorkerRunning(); }));
    EXPECT_EQ(state()->getProgressBar(), bar);
    ASSERT_NE(state()->getLoadingUI(), nullptr);
    EXPECT_EQ(bar->getParent(), state()->getLoadingUI());
}

// The screen's texts and bar follow what the worker publishes.
TEST_F(UpdateState, ProgressTextsAndBarFollowThePublishedValues) {
    env().server.route("/v/tolvane_android_ResourceVersion.xml", HttpTestServer::answer(404, "no"));
    enter();
    ASSERT_TRUE(frameUntil([] { return !state()->isWorkerRunning(); }));
    CUpdateState* s = state();
    ASSERT_NE(s->getProgressBar(), nullptr);
    ASSERT_EQ(s->getProgressBar()->getParent(), s->getLoadingUI());
    updater()->setUpdateResult(UPDATE_RESULT_RUNNING);

    // Step 3: sizes in kB, never more had than there is; the bar from their ratio.
    struct {
        int have, all, percent;
        const char* line;
    } downloads[] = {{2048, 10240, 20, "2kB/10kB"},
                     {20480, 10240, 100, "10kB/10kB"},
                     {1023, 1023, 100, "0kB/0kB"},
                     {512, 4096, 12, "0kB/4kB"}};
    for (const auto& d : downloads) {
        updater()->setUpdateProgress(UPDATE_PROGRESS_DOWNLOAD);
        CupdateProcess::setDownloadedUpdateFileSize(d.have);
        CupdateProcess::setUpdateFileSize(d.all);
        CupdateProcess::setDownLoadPercentage(d.percent);
        frames(1);
        EXPECT_EQ(s->getText1()->getText(), d.line);
        EXPECT_EQ(s->getText2()->getText(), text(564));
        EXPECT_FLOAT_EQ(s->getProgressBar()->getPercentage(), static_cast<float>(d.percent));
        EXPECT_TRUE(s->getLoadingUI()->isVisible());
    }

    // Step 7: the documents copy; step 10: the repair.
    updater()->setUpdateProgress(UPDATE_PROGRESS_COPY_DOC);
    updater()->set_copy_file_percent(33);
    frames(1);
    EXPECT_EQ(s->getText2()->getText(), text(984));
    EXPECT_EQ(s->getText1()->getText(), "33 %");
    EXPECT_FLOAT_EQ(s->getProgressBar()->getPercentage(), 33.f);
    updater()->setUpdateProgress(UPDATE_PROGRESS_REPAIR);
    CupdateProcess::setInsatllPercentage(61);
    frames(1);
    EXPECT_EQ(s->getText2()->getText(), text(563));
    EXPECT_EQ(s->getText1()->getText(), "61 %");

    // Steps 6, 8, 9 leave the worker's status text.
    updater()->setUpdateProgress(UPDATE_PROGRESS_CHECK_MAP);
    CupdateProcess::setStatusText(1234);
    frames(1);
    EXPECT_EQ(s->getText2()->getText(), text(1234));

    // Step 1: the bar is full after 10 seconds and stays full.
    updater()->setUpdateProgress(UPDATE_PROGRESS_CHECK);
    const float start = s->getCheckTime();
    frames(1, 1.f);
    EXPECT_NEAR(s->getProgressBar()->getPercentage(), std::min(100.f, (start + 1.f) * 10.f), 0.01f);
    frames(25, 1.f);
    EXPECT_FLOAT_EQ(s->getProgressBar()->getPercentage(), 100.f);
    EXPECT_EQ(s->getText2()->getText(), text(563));

    // Step 2 shows the image; step 4 the status line.
    updater()->setUpdateProgress(UPDATE_PROGRESS_VERSION_OK);
    frames(1);
    EXPECT_TRUE(root("showimage")->isVisible());
    updater()->setUpdateProgress(UPDATE_PROGRESS_DOWNLOADED);
    frames(1);
    EXPECT_EQ(s->getText2()->getText(), text(563));
}

TEST_F(UpdateState, JavaCopyIsStartedOnceAndItsPhasesShown) {
    env().server.route("/v/tolvane_android_ResourceVersion.xml", HttpTestServer::answer(404, "no"));
    enter();
    ASSERT_TRUE(frameUntil([] { return !state()->isWorkerRunning(); }));
    CUpdateState* s = state();
    beginInstall = false;  // the copy is started once a process; an earlier run started it
    updater()->setUpdateResult(UPDATE_RESULT_RUNNING);
    updater()->m_has_copy_res = "no";
    updater()->setUpdateProgress(UPDATE_PROGRESS_COPY_BASE);
    {
        std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
        updateGlobal::getInstance()->m_sdcard_space_ready = false;
    }
    const struct {
        int percent, text, shown;
    } phases[] = {{0, 2699, 0},     {100, 2699, 100}, {101, 2700, 1},  {250, 2701, 50},
                  {400, 2702, 100}, {500, 2703, 100}, {-5, 2703, -405}};
    for (const auto& p : phases) {
        CupdateProcess::setInsatllPercentage(p.percent);
        frames(1);
        EXPECT_EQ(s->getText2()->getText(), text(p.text)) << p.percent;
        EXPECT_EQ(s->getText1()->getText(), std::to_string(p.shown) + " %") << p.percent;
    }
    EXPECT_EQ(countCalls("Tolvane.startCopyFiles"), 1u);
    EXPECT_TRUE(updateGlobal::getInstance()->m_sdcard_space_ready);
    EXPECT_TRUE(beginInstall);
    updater()->m_has_copy_res = "yes";
}

TEST(UpdateStateTables, CopyPhaseAndErrorLines) {
    int t = 0, shown = 0;
    CUpdateState::copyPhase(250, &t, &shown);
    EXPECT_EQ(t, 2701);
    EXPECT_EQ(shown, 50);
    EXPECT_EQ(CUpdateState::errorText(13), 985);
    EXPECT_EQ(CUpdateState::errorText(12), 986);
    EXPECT_EQ(CUpdateState::errorText(15), 987);
    EXPECT_EQ(CUpdateState::errorText(11), 1198);
    EXPECT_EQ(CUpdateState::errorText(16), 1106);
    // The pool has no line for storage that takes no writes: the client's own words say it.
    EXPECT_EQ(CUpdateState::errorText(17), 0);
    EXPECT_EQ(CUpdateState::errorLine(17), CUpdateState::kReadOnlyLine);
    EXPECT_EQ(CUpdateState::errorLine(16), CText::GetText(1106));
}

TEST(UpdateStateTables, ChannelIdByPlatform) {
    GameScene* scene = startGame();
    ASSERT_NE(scene, nullptr) << testsupport::jvmError();
    ASSERT_TRUE(frameUntil([] { return !state() || !state()->isWorkerRunning(); }));
    updateGlobal* values = updateGlobal::getInstance();
    const int keptBuild = values->getPlatformId();
    const int keptScene = scene->getPlatformID();
    values->setPlatformId(0);
    const struct {
        int platform;
        const char* channel;
        const char* guid;
    } cases[] = {{1, "206005", "206005"},    {3, "206004 ", "206004 "}, {6, "206009", "206009"},
                 {123, "223018", "unknown"}, {7, "", "unknown"},        {0, "", "unknown"}};
    for (const auto& c : cases) {
        scene->setPlatformID(c.platform);
        EXPECT_EQ(getveskChannelID(), c.channel) << c.platform;
        EXPECT_EQ(UpdateTool::platformGUIDOf(c.platform), c.guid) << c.platform;
    }
    // Both vesk editions ask the Java side, whatever the scene's id.
    scene->setPlatformID(1);
    for (int build : {2, PLATFORM_VESK_VAN}) {
        values->setPlatformId(build);
        const size_t before = countCalls("getChannelID");
        getveskChannelID();
        EXPECT_EQ(countCalls("getChannelID"), before + 1) << build;
    }
    values->setPlatformId(keptBuild);
    scene->setPlatformID(keptScene);
}

}  // namespace

namespace {

std::string g_altDocs;

CRunState* altStates(GAME_STATE s) {
    if (s != GAME_STATE_UPDATE) return nullptr;
    return new NewUpdateState("", g_altDocs + "Release_Res", g_altDocs, g_altDocs + "tmp");
}

}  // namespace

// With its switch on, state 1 is the alternative screen driving the facade's worker.
TEST_F(UpdateState, AlternativeScreenRunsItsFlowToLogin) {
    hostSet("usedSdcardSpace", "1000");
    testsupport::TempDir docs;
    g_altDocs = docs.path() + "/";
    const testsupport::PackageEntry p = patch("1.0", "1.1", "alt");
    env().server.route(
        "/alt/v.xml",
        HttpTestServer::file("<ResourceVersion><PatchFilePos>p</PatchFilePos><PatchFilePath>p"
                             "</PatchFilePath><VersionPatch><FromVersion>1.0</FromVersion><ToVersion>1.1"
                             "</ToVersion><PatchFile>" +
                             p.url + "</PatchFile><PatchFileMD5>" + p.md5 + "</PatchFileMD5><FileSize>" +
                             std::to_string(p.size) +
                             "</FileSize></VersionPatch><loginSever><login_Ip>10.4.4.4</login_Ip>"
                             "<login_Port>7004</login_Port></loginSever><net_protocol_version>1"
                             "</net_protocol_version></ResourceVersion>"));
    const std::string local =
        "<root><version_url>" + env().server.url("/alt/v.xml") +
        "</version_url><local_res_version>1.0</local_res_version><local_base_res_version>1.0"
        "</local_base_res_version><local_res_path>res</local_res_path><update_to>no</update_to>"
        "<has_copy_res>yes</has_copy_res><platform_fid>1</platform_fid><net_protocol_version>1"
        "</net_protocol_version><channel_id>1</channel_id></root>";
    const std::string zip = docs.path() + "/alt.apk";
    ASSERT_TRUE(testsupport::writeZip(zip, {{"assets/localVersion.xml", local, true},
                                            {"assets/appVersion.xml", testsupport::appVersionXml("1"), true},
                                            {"assets/UI/Update.ui", updateLayout(), true}}));
    ASSERT_TRUE(eng::FileUtils::getInstance()->setAppPackage(zip));
    ASSERT_TRUE(UpdateTool::SystemSupport::instance() != nullptr);
    eng::FileUtils::getInstance()->setReadFromApp(true);

    GameScene::setStateFactory(&altStates);
    if (scene()->GetCurState() == GAME_STATE_UPDATE) scene()->ChangeState(GAME_STATE_LOGIN);
    scene()->ChangeState(GAME_STATE_UPDATE);
    ASSERT_NE(dynamic_cast<NewUpdateState*>(scene()->GetState()), nullptr);
    const bool reached = reachesLogin();
    GameScene::setStateFactory(nullptr);
    ASSERT_TRUE(reached);
    EXPECT_EQ(g_ClientSetup.getLoginIP(), "10.4.4.4");
    EXPECT_EQ(g_ClientSetup.getLoginPort(), 7004);
    EXPECT_EQ(testsupport::readFile(g_altDocs + "res/alt.txt"), "version 1.1");
    EXPECT_FALSE(UpdateTool::shouldReadFileFromApp());
    frames(2);  // the screen is released; its worker has ended
}

// The alternative screen sends the install report on entry, before its Wi-Fi question, only
// for a new install; otherwise it does not even ask for the device id.
TEST_F(UpdateState, AlternativeScreenReportsOnlyANewInstall) {
    writeAppPackage(local, "1");
    hostSet("connectedType", "0");  // Wi-Fi off: the screen asks first, so no worker runs
    env().server.route("/phonegame/tj/", HttpTestServer::answer(200, "ok"));
    setInstallReportSettings(env().server.url(""), "s");
    testsupport::TempDir docs;
    g_altDocs = docs.path() + "/";
    const std::string installed =
        UpdateTool::SystemSupport::instance()->getDocumentsDir() + "localVersion.xml";
    ASSERT_NE(installed, "localVersion.xml");
    const std::string kept = testsupport::readFile(installed);
    std::remove(installed.c_str());
    const auto reports = [] {
        size_t n = 0;
        for (const HttpTestServer::Request& r : env().server.requests())
            n += r.target.rfind("/phonegame/tj/?", 0) == 0;
        return n;
    };
    GameScene::setStateFactory(&altStates);
    for (bool isNew : {false, true}) {
        if (isNew) {
            ASSERT_TRUE(testsupport::writeFile(installed, "<root/>"));
        }
        if (scene()->GetCurState() == GAME_STATE_UPDATE) scene()->ChangeState(GAME_STATE_LOGIN);
        clearCalls();
        const size_t before = reports();
        scene()->ChangeState(GAME_STATE_UPDATE);
        ASSERT_NE(dynamic_cast<NewUpdateState*>(scene()->GetState()), nullptr);
        EXPECT_EQ(reports(), before + (isNew ? 1 : 0)) << isNew;
        EXPECT_EQ(countCalls("getIMEI"), isNew ? 1u : 0u) << isNew;
        EXPECT_NE(lastBox(), nullptr) << isNew;  // the Wi-Fi question
        MessageBoxUI::deleteAllBox();
        scene()->ChangeState(GAME_STATE_LOGIN);
    }
    GameScene::setStateFactory(nullptr);
    const std::vector<HttpTestServer::Request> all = env().server.requests();
    ASSERT_FALSE(all.empty());
    EXPECT_NE(all.back().target.find("&sn=imei-7&"), std::string::npos) << all.back().target;
    if (kept.empty())
        std::remove(installed.c_str());
    else
        testsupport::writeFile(installed, kept);
    setInstallReportSettings("", "");
    hostSet("connectedType", "1");
}

// The alternative screen's slideshow: each image slides in from the middle of the window, is
// held for 10 s at minus half its width, slides out to the left and makes way for the next of
// the six, in turn.
TEST_F(UpdateState, AlternativeSlideshowHoldsEachImageThenShowsTheNext) {
    writeAppPackage(local, "1");
    UIManager* ui = UIManager::Instance();
    UI* r = ui->findUI(UpdateUIStr);
    if (!r) r = ui->loadUI(UpdateUIStr, false, 0);
    ASSERT_NE(r, nullptr);
    UI* image = r->findUI("showimage");
    ASSERT_NE(image, nullptr);
    image->setSize(401, 200);  // an odd width: the held position is -200, not -200.5
    testsupport::TempDir docs;
    NewUpdateState screen("", docs.path() + "/Release_Res", docs.path() + "/", docs.path() + "/tmp");
    const float win = eng::Director::getInstance()->getWinSize().width;
    const auto shown = [image] {
        const eng::Texture2D* picture = image->getIconTex();
        return picture ? static_cast<int>(picture->getContentSize().width) : 0;
    };
    screen.ChangeImageShowState(0);
    const int first = shown();
    ASSERT_GE(first, 1);
    ASSERT_LE(first, 6);
    EXPECT_FLOAT_EQ(image->getPositionX(), win / 2);

    // Slides left until it comes to rest.
    float last = image->getPositionX();
    int steps = 0;
    for (; steps < 1000; ++steps) {
        screen.UpdateImageShowing(0.01f);
        if (image->getPositionX() == last) break;
        last = image->getPositionX();
    }
    ASSERT_LT(steps, 1000);
    EXPECT_FLOAT_EQ(image->getPositionX(), -200.f);
    screen.UpdateImageShowing(9.9f);
    EXPECT_FLOAT_EQ(image->getPositionX(), -200.f);  // still held
    screen.UpdateImageShowing(0.1f);                 // 10 s: the slide out starts from there
    EXPECT_FLOAT_EQ(image->getPositionX(), -200.f);
    screen.UpdateImageShowing(0.1f);
    EXPECT_FLOAT_EQ(image->getPositionX(), -300.f);
    // Once it has gone past the window's left edge the next image slides in.
    for (steps = 0; steps < 1000 && shown() == first; ++steps) screen.UpdateImageShowing(0.01f);
    EXPECT_EQ(shown(), first % 6 + 1);
    EXPECT_FLOAT_EQ(image->getPositionX(), win / 2);
    // Six slides later the first image comes again.
    for (int i = 0; i < 5; ++i) screen.ChangeImageShowState(0);
    EXPECT_EQ(shown(), first);
    image->setSize(400, 200);
}

// The skip button leaves the worker running; the next visit starts its own worker only after
// that one ended, so two workers never share the updater.
TEST_F(UpdateState, SkipLeavesTheWorkerAndTheNextVisitWaitsForIt) {
    testsupport::VersionFile v;
    const std::string path = "/v/tolvane_android_ResourceVersion.xml";
    HttpTestServer::Response held = HttpTestServer::file(v.toXml());
    held.held = true;          // the first worker's answer waits until the test lets it go
    env().server.holdAgain();  // the server lives for the process; an earlier run let go
    env().server.route(path, held);
    const auto asked = [&path] {
        size_t n = 0;
        for (const HttpTestServer::Request& r : env().server.requests()) n += r.target == path;
        return n;
    };
    const size_t askedBefore = asked();
    enter();
    ASSERT_TRUE(frameUntil([&] { return asked() > askedBefore; }));
    CUpdateState* kept = state();  // the one screen object of every visit
    ASSERT_TRUE(kept->isWorkerRunning());
    onBtnSkip(root("skip"), kept);
    EXPECT_EQ(scene()->GetCurState(), GAME_STATE_LOGIN);

    // Back to state 1 while the first worker still waits for its answer.
    env().server.route(path, HttpTestServer::file(v.toXml()));
    const size_t before = env().server.requests().size();
    scene()->ChangeState(GAME_STATE_UPDATE);
    frames(2);
    EXPECT_TRUE(state()->isWorkerRunning());
    EXPECT_EQ(env().server.requests().size(), before);  // no second worker asked anything
    env().server.releaseHeld();
    // The visit leaves on its own worker's result, which it fetched only after the first ended.
    ASSERT_TRUE(reachesLogin());
    EXPECT_GT(env().server.requests().size(), before);
    EXPECT_TRUE(frameUntil([kept] { return !kept->isWorkerRunning(); }));
}

TEST_F(UpdateState, QuittingWhileTheJavaSideCopiesEndsTheWorker) {
    // The shipped resources are not copied yet and the Java side never reports the copy done:
    // the worker waits for it until the process quits.
    local.hasCopyRes = "no";
    testsupport::VersionFile v;
    serve(v);
    enter();
    ASSERT_TRUE(frameUntil([] { return updater()->getUpdateProgress() == UPDATE_PROGRESS_COPY_BASE; }));
    ASSERT_TRUE(state()->isWorkerRunning());
    // The exit handler returns once the worker has given up; a worker that kept waiting
    // would keep this test here until its time-out.
    CUpdateState::joinWorkersAtExit();
    EXPECT_FALSE(state()->isWorkerRunning());
    EXPECT_NE(testsupport::readFile(getLogPath() + "updateReslog.txt")
                  .find("stopped while the shipped resources were copied"),
              std::string::npos);
}

// Quitting while the shipped resources are copied ends the copy's statistics point: 31 on YES,
// 32 on NO; at any other step no point ends.
TEST_F(UpdateState, QuittingDuringTheCopyEndsItsStatisticsPointByTheAnswer) {
    enter();
    ASSERT_TRUE(frameUntil([] { return !state()->isWorkerRunning(); }));
    CStatistics* stats = CStatistics::instance();
    stats->begin(3, 32);
    updater()->setUpdateProgress(UPDATE_PROGRESS_DOWNLOAD);
    quitGame(enMSG_No, nullptr, nullptr);
    EXPECT_EQ(stats->pointCopy(3, 32).end, 0);
    updater()->setUpdateProgress(UPDATE_PROGRESS_COPY_BASE);
    quitGame(enMSG_No, nullptr, nullptr);
    EXPECT_GT(stats->pointCopy(3, 32).end, 0);
    EXPECT_EQ(countCalls("exitGame"), 0u);
    stats->begin(3, 31);
    quitGame(enMSG_Yes, nullptr, nullptr);
    EXPECT_GT(stats->pointCopy(3, 31).end, 0);
    EXPECT_EQ(countCalls("exitGame"), 1u);
}
