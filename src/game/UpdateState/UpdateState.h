#pragma once
// Game state 1, the resource and app update screen. The scene keeps this object across state
// changes and calls EnterState on every visit. Entering builds the screen from "Update.ui" and
// starts the updater's worker (CupdateProcess::repairProgress) on a thread of its own; every
// frame the screen polls the worker's step and outcome through the updater's locked accessors,
// shows texts and the bar, asks the boxes, and once the worker has finished stores the login
// address in the settings and changes to the login state.
//
// Only one worker runs on the scene's updater at a time: a visit that begins while the worker
// of an earlier visit (left by the skip button) still runs starts its own once that one ended.

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "common/RunState.h"

class UI;
class CupdateProcess;
class GameScene;
enum enMSG : int;
namespace eng {
class ProgressTimer;
}
namespace net {
class HttpResponse;
}

enum UPDATE_IMAGE_STATE : char {
    IMAGE_SLIDE_IN = 0,
    IMAGE_HOLD = 1,
    IMAGE_SLIDE_OUT = 2,
};

class CUpdateState : public CRunState {
public:
    CUpdateState();
    ~CUpdateState() override;

    void EnterState() override;
    void OnUpdate(float dt) override;
    void OnDraw() override {}
    void OnDestroy() override;

    void ChangeImageShowState(char state);

    // A timed step: hides the screen, changes to the login state and unschedules itself.
    void onChangeState(float dt);
    // End of the first-run request: logs the answer's body (nothing without an answer).
    void onHttpRequestCompleted(eng::Node* sender, net::HttpResponse* response);

    // The worker thread's body; the argument is the state. Answers 0.
    static int updateThreadFun(void* state);
    // Starts the worker now, or as soon as an earlier visit's worker has ended.
    void startWorker();
    bool isWorkerRunning() const { return m_worker_running.load(); }

    // How long the screen waits after starting the worker before it goes on (1 second by
    // default); frames keep running meanwhile.
    static void setStartPause(float seconds);
    void holdScreen();
    bool isHeld() const { return m_hold_left > 0.f; }

    // The screen's parts, for its owner and checks.
    UI* getVerNow() const { return m_ver_now; }
    UI* getVerNew() const { return m_ver_new; }
    UI* getText1() const { return m_text1; }
    UI* getText2() const { return m_text2; }
    UI* getLoadingUI() const { return m_loading_ui; }
    eng::ProgressTimer* getProgressBar() const { return m_progress_bar; }
    bool isFinished() const { return m_finished; }
    char getImageState() const { return m_image_state; }
    float getCheckTime() const { return m_check_time; }

    // Joins the workers still owned by live screens (run when the process ends).
    static void joinWorkersAtExit();

    // Phase text number and shown value of the Java side's copy report (0 to 500).
    static void copyPhase(int percent, int* text, int* shown);
    // The error line's text number for an error code (0 for a code whose line is the
    // client's own), and the line itself.
    static int errorText(int code);
    static std::string errorLine(int code);
    // The client's words for read-only storage: the text pool has none.
    static constexpr const char* kReadOnlyLine =
        "The storage cannot be written to: the game's files cannot be saved.";

private:
    void setBar(float percent);
    void joinWorker();

    UI* m_ver_now = nullptr;
    UI* m_ver_new = nullptr;
    UI* m_text2 = nullptr;
    UI* m_text1 = nullptr;
    UI* m_loading_ui = nullptr;
    eng::ProgressTimer* m_progress_bar = nullptr;
    bool m_download_box_shown = false;
    bool m_client_ip_lookup_done = false;
    bool m_finished = false;
    bool m_app_box_shown = false;
    int m_logged_error = -1;  // the error code whose line the log has this visit (-1: none)
    float m_check_time = 0.f;
    float m_image_wait = 0.f;
    char m_image_state = IMAGE_SLIDE_IN;
    float m_image_speed = 0.f;
    float m_image_hold = 0.f;
    bool m_copy_started = false;

    CupdateProcess* m_updater = nullptr;
    GameScene* m_scene = nullptr;
    std::thread m_worker;
    std::atomic<bool> m_worker_running{false};
    bool m_start_pending = false;
    float m_hold_left = 0.f;  // seconds of the start pause still to wait
};

// Process-wide values of the screen.
extern std::string UpdateUIStr;
extern std::string UpdateUIHeadStr;
extern bool beginInstall;
extern int updateImageIndex;

// Box callbacks.
void startThread(enMSG answer, void* state, void*);
void UpdateRes(enMSG answer, void*, void*);
void callAndroidAppUpdate(enMSG answer, void*, void*);
// The install box of the Korean stores: YES opens the newest app's address in the browser and
// asks again with the same box.
void callAndroidAppUpdate_kor(enMSG answer, void*, void*);
void quitGame(enMSG answer, void*, void*);
// Boxes that no screen opens yet: restart the app after an update, and post the update's error
// report (either answer ends the report's pending flag).
void restartGame(enMSG answer, void*, void*);
void reportError(enMSG answer, void*, void*);
extern bool reportErrorPending;
// Button callbacks.
void onBtnQuit(UI* button, void* state);
void onBtnSkip(UI* button, void* state);

// The channel id of the build's platform.
std::string getveskChannelID();
// The platform build's report of a created role (channel id, device id); this build reports
// nothing.
void activeOrCreateRole(const std::string& channelId, const std::string& deviceId);
