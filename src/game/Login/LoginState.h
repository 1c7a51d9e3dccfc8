#pragma once
// Game state 4, the login screen: connects to the login server, has the platform bridge open
// the SDK login and asks for the server list once the login server accepts the account.

#include <string>

#include "common/RunState.h"
#include "common/base/PlatformIds.h"

class UI;
enum enMSG : int;

// The login layout's file and logo (chosen by platform id).
extern std::string LoginInStartStr;
extern std::string LogoStr;
// A press of the start button is being handled.
extern bool g_isLoginTX;
// The first-frame decision (automatic login or wait for the button) has been taken.
extern bool m_bIsLogin;
// The Java side reported at entry that the SDK is already logged in.
extern bool m_bLoginFlagIsSuc;

// Platform ids of the Taiwan edition's channels (build configuration of the bridge).
constexpr int PLATFORM_HARL = PLATFORM_HARL_TW;
constexpr int PLATFORM_HARL_2 = PLATFORM_HARL_TW2;

class CLoginState : public CRunState {
public:
    CLoginState();
    ~CLoginState() override;
    void EnterState() override;
    void OnUpdate(float dt) override;
    void OnDraw() override {}
    void OnDestroy() override;
    void InitUI();
    // The rest of the first frame's step once its connect attempt has ended.
    void OnFirstConnect(bool connected);

private:
    bool m_bFirstFrame = true;
    bool m_bConnectedOnce = false;
    bool m_bFirstConnectPending = false;  // the first frame's connect attempt is under way
    bool m_bUnreadableShown = false;      // the screen's layout could not be read, and that was said
};

// Reads the big tables now instead of on first use in the world.
void ReadCfgAsy();
// The login-guard timer of the start button (seconds left).
float& LoginGuardTimer();
// Opens the connection-failure box for the login server.
void ShowLoginConnectFailed();
// The login connection is gone: the start button shows again, without the waiting label.
void ShowLoginStartAgain();

void onAndroid_LoginBtnUP(UI* ui, void* data);
void onAndroid_LoginRepair(UI* ui, void* data);
void onAndroid_QuitGameBtnUP(UI* ui, void* data);
void onAndroid_CancelCountBtnUP(UI* ui, void* data);
void onFaceBookBtnUP(UI* ui, void* data);
void OnLS2U_LoginResult_FailCallBack(enMSG msg, void* a, void* b);
// The body text of a refused login result; 0 when the result shows no box.
int LoginResultText(int result);
