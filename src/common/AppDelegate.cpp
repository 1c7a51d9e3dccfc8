/*
 * Drives the application's life: launch sets up the log, platform values, view and scene, and the
 * two callbacks switch between foreground and background. Going to the background closes the
 * foreground statistics, starts a heartbeat thread and pauses the director; coming back undoes
 * this. The heartbeat object is created once and reused for later periods. Small helpers at the
 * end fetch platform values through Java calls and hold the player's account.
 */
#include "common/AppDelegate.h"

#include <cstdlib>

#include "Statistics/Statistics.h"
#include "common/GameScene.h"
#include "common/GameState.h"
#include "common/HeartBeatThread.h"
#include "common/JavaCalls.h"
#include "common/base/Log.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "game/Map/Map.h"
#include "graphics/SimpleRender.h"
#include "graphics/VisualEffect.h"
#include "graphics/WeatherSystem.h"
#include "protocol/player.h"
#include "update/updateGlobal.h"

std::atomic<bool> isBackground{false};

namespace {
// The statistics point of the time spent in the foreground.
constexpr int kForegroundStatMain = 10;
constexpr int kForegroundStatSub = 101;

std::string g_platform_account;
std::atomic<int> s_appCount{0};

// The application object lives to process end; its heartbeat thread must not.
CHeartBeatThread* s_heartBeatAtExit = nullptr;
// Does nothing once the destructor has cleared the pointer, so the exit handler can stay
// registered after the object is gone.
void stopHeartBeatAtExit() {
    if (s_heartBeatAtExit) s_heartBeatAtExit->stop();
}
}  // namespace

AppDelegate::AppDelegate() {
    s_appCount.fetch_add(1);
}

AppDelegate::~AppDelegate() {
    SimpleRender::Release();
    VisualEffect::Release();
    WeatherSystemManager::Release();
    if (m_pHeartBeat) {
        // The thread is stopped before its object is deleted, and the exit handler's pointer is
        // cleared so that it cannot reach the deleted object.
        m_pHeartBeat->stop();
        if (s_heartBeatAtExit == m_pHeartBeat) s_heartBeatAtExit = nullptr;
        delete m_pHeartBeat;
        m_pHeartBeat = nullptr;
    }
    s_appCount.fetch_sub(1);
}

int AppDelegate::instanceCount() {
    return s_appCount.load();
}

// Fixes the design height and scales the width to keep the frame's aspect ratio. A 1920x1080 frame
// has ratio 1.78 and becomes about 1138x640; 1024x768 has ratio 1.33 and stays 1024x768. A size
// that is not positive is returned unchanged, which avoids dividing by zero.
eng::Size chooseDesignResolution(float w, float h) {
    if (w <= 0.0f || h <= 0.0f) return eng::Size(w, h);
    float ratio = w / h;
    float designHeight = ratio >= 1.5f ? 640.0f : 768.0f;
    return eng::Size(w * designHeight / h, designHeight);
}

bool AppDelegate::applicationDidFinishLaunching() {
    // The log comes first because getMacAddress below writes to it on failure.
    Log::GetInstance()->createLogFile();

    updateGlobal* values = updateGlobal::getInstance();
    values->setPlatformId(getPlatformID());
    values->setMac(getMacAddress());

    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = eng::GLView::sharedOpenGLView();
    director->setDisplayStats(false);
    director->setOpenGLView(view);

    eng::Size frame = view->getFrameSize();
    eng::Size design = chooseDesignResolution(frame.width, frame.height);
    view->setDesignResolutionSize(design.width, design.height, eng::ResolutionPolicy::SHOW_ALL);

    // An interval of 0.025 seconds is 40 frames a second.
    director->setAnimationInterval(0.025);
    GameScene::create();
    CStatistics::instance()->begin(kForegroundStatMain, kForegroundStatSub);
    SimpleRender::CreateInstance();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    CStatistics::instance()->end(kForegroundStatMain, kForegroundStatSub);
    isBackground.store(true);
    if (VisualEffect* fx = VisualEffect::Peek()) fx->SetPostEffect(EPostEffect_None);
    // One thread per background period, woken and joined when the app comes back.
    if (!m_pHeartBeat) {
        m_pHeartBeat = new CHeartBeatThread(&ClientToGSOnHeartFromThread);
        // Registered after the log and the connection exist, so it runs before they go.
        s_heartBeatAtExit = m_pHeartBeat;
        // Registered only when the object is first created, so repeated trips to the background do
        // not add more handlers.
        std::atexit(&stopHeartBeatAtExit);
    }
    // The thread sends what the main thread published: the facts as they stand now.
    publishHeartBeatFacts();
    m_pHeartBeat->start();
    eng::Director::getInstance()->pause();
}

void AppDelegate::applicationWillEnterForeground() {
    CStatistics::instance()->begin(kForegroundStatMain, kForegroundStatSub);
    eng::Director::getInstance()->resume();
    isBackground.store(false);
    // Only stops the thread; the object stays for the next background period.
    if (m_pHeartBeat) m_pHeartBeat->stop();
    // The island event maps' countdown went on while the app was away: ask for it again.
    GameScene* scene = GameScene::GetScene();
    // Either the scene or its map may be absent, in which case no request is sent.
    Map* map = scene ? scene->GetCurMap() : nullptr;
    if (map && map->getMapID() >= 501 && map->getMapID() <= 504) {
        pk::U2GS_SysTime ask;
        ask.kind = 1;
        ask.Send();
    }
}

void updateMsg(void* thread) {
    CHeartBeatThread::run(thread);
}

void setAndroid_sdcardpath(const std::string& path) {
    updateGlobal::getInstance()->set_sdCardPath_android(path);
}

// A failed call gives 0, which callers cannot tell from a platform id of 0.
int getPlatformID() {
    int id = 0;
    if (!javacall::callStaticInt(JAVA_SITE, javacall::kAppClass, "getPlatformID", &id)) return 0;
    return id;
}

// A failed call is logged and gives an empty string, so launch goes on without the address.
std::string getMacAddress() {
    std::string mac;
    if (!javacall::callStaticString(JAVA_SITE, javacall::kC2JavaClass, "getMacAddress", &mac)) {
        Log::GetInstance()->error_out("CUpdateState::fisrtRun %s %d: error to get methodInfo", __FILE__,
                                      __LINE__);
        return std::string();
    }
    return mac;
}

void setPlayerAccount(const std::string& account) {
    g_platform_account = account;
}

std::string getPlayerAccount() {
    return g_platform_account;
}
