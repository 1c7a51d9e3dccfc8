#pragma once
// Game state 1 of the alternative updater (used only while UpdateTool::AppUpdater::isEnabled()
// answers true): the same "Update.ui" screen driving the facade's worker. It shows progress,
// speed, versions and errors, answers the flow's questions with boxes (the start question is
// answered at once) and, when the flow has finished, stores the login server and changes to
// the login state. Leaving the screen stops the worker.

#include <mutex>
#include <string>

#include "common/AppUpdater/AppUpdater.h"
#include "common/RunState.h"

class UI;
enum enMSG : int;
namespace eng {
class ProgressTimer;
}

class NewUpdateState : public CRunState {
public:
    // Set by the update-reward feature before it changes to state 1; handed to the facade.
    static int CurUserPurpose;

    NewUpdateState();
    // The facade works in the given folders (app, resources, documents, temporary).
    NewUpdateState(const std::string& appDir, const std::string& resDir, const std::string& docDir,
                   const std::string& tempDir);
    ~NewUpdateState() override;

    void EnterState() override;
    void OnUpdate(float dt) override;
    void OnDraw() override {}
    void OnDestroy() override;

    // Worker thread: records the question for the next frame.
    void ConfirmCallback(UpdateTool::ConfirmType type);
    void UpdateVersionInfo(const std::string& from, const std::string& to);
    void UpdateImageShowing(float dt);
    void ChangeImageShowState(int state);
    void TerminateUpdating();
    void postExitCommand();
    void OnUpdatingEnd();

    UpdateTool::AppUpdater& updater() { return m_updater; }
    bool exitRequested() const { return m_exit_requested; }
    UI* getText1() const { return m_text1; }
    UI* getText2() const { return m_text2; }

private:
    void setUp();

    UI* m_ver_now = nullptr;
    UI* m_ver_new = nullptr;
    UI* m_text2 = nullptr;
    UI* m_text1 = nullptr;
    UI* m_loading_ui = nullptr;
    eng::ProgressTimer* m_progress_bar = nullptr;
    bool m_exit_requested = false;
    int m_confirm_type = 0;
    std::mutex m_confirm_mutex;
    int m_image_state = 0;
    float m_image_speed = 0.f;
    float m_image_hold = 0.f;
    int m_last_progress_id = 0;
    UpdateTool::AppUpdater m_updater;
    bool m_destroyed = false;
};

// Box callbacks of the screen (user data: the facade, the screen).
void onNewUpdateWifiBox(enMSG answer, void* updater, void* screen);
void onNewUpdateInstallBox(enMSG answer, void* updater, void* screen);
void onNewUpdateStepFailedBox(enMSG answer, void* updater, void* screen);
void onNewUpdateQuitBox(enMSG answer, void* updater, void* screen);
