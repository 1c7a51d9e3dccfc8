#pragma once
// The phone-binding window: an 11-digit number gets a verification code from the server, a
// 60-second wait blocks a new request, and the 8-character code binds the number; the window
// shows the binding gift. Neither the number nor the code is ever logged.

#include <functional>
#include <string>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;

class CBoundPhone : public panelroot::Life<CBoundPhone> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void unInit();
    void show(bool show = true);
    void close();
    // Once a frame: the wait before a new code request, in whole seconds.
    void updateGetCodeTime(float dt);
    static bool check_str(const char* text);

    void requestCode();
    void confirm();
    void onRequestCodeResult(int result);
    void onBoundCodeResult(int result);

    UI* getmRegUI() const { return m_regUI; }
    int getGetCodeTime() const { return m_getCodeTime; }
    void setGetCodeTime(int seconds) { m_getCodeTime = seconds; }
    const std::string& getThePhoneNumber() const { return m_phoneNumber; }
    void setThePhoneNumber(const std::string& number) { m_phoneNumber = number; }
    bool isInitialised() const { return m_initialised; }

private:
    void fillGifts();
    void setCodeButtonText();

    UI* m_regUI = nullptr;
    UI* m_getCodeButton = nullptr;
    int m_getCodeTime = 0;
    float m_accumulator = 0.f;
    std::string m_phoneNumber;
    int m_rewards[4][2] = {};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CBoundPhone::updateGetCodeTime>;
    using LeaveStep = panelroot::Step<&CBoundPhone::unInit>;
};

void OnBtnPlayerGetCodeButton(UI* ui, void* data);
void OnBtnPlayerConfirmButton(UI* ui, void* data);
void OnBtnRegMClose(UI* ui, void* data);
void onPlayerClickItemIcon(UI* ui, void* data);

namespace pk {
void OnBoundPhoneRequestCodeResult(BoundPhoneRequestCodeResult* msg);
void OnBoundPhoneBoundCodeResult(BoundPhoneBoundCodeResult* msg);
}  // namespace pk
