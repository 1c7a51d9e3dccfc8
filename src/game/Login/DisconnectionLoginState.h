#pragma once
// Game state 10, the automatic re-login after a lost connection: one attempt after a 5-second
// countdown (login server, last game server, last character); any failure, or a step that
// lasts 10 seconds, returns to the login screen. The login-flow handlers drive the later steps.

#include <string>

#include "common/RunState.h"

class UI;

enum eDis_Login_State {
    DIS_LOGIN_WAIT = 0,
    DIS_LOGIN_CONNECT = 1,
    DIS_LOGIN_LS_OK = 2,
    DIS_LOGIN_SELECT_SERVER = 3,
    DIS_LOGIN_GS_CONNECTED = 4,
    DIS_LOGIN_ENTER_GAME = 5,
};

class CDisconnectionLoginState : public CRunState {
public:
    CDisconnectionLoginState() = default;
    ~CDisconnectionLoginState() override;
    void EnterState() override;
    void OnUpdate(float dt) override;
    void OnDraw() override {}
    void OnDestroy() override;

    void ChangeState(eDis_Login_State state);
    // The end of the login-server connect begun by the connect step.
    void OnLoginServerConnected(bool connected);
    void AddText(const char* line);
    void Reset();

    eDis_Login_State getSubState() const { return m_eState; }
    int getAttempts() const { return m_iAttempts; }
    float getStepTime() const { return m_fStepTime; }
    const std::string& getProgressText() const { return m_strText; }

private:
    UI* m_pPanel = nullptr;
    int m_iAttempts = 0;
    float m_fStepTime = 0.0f;
    eDis_Login_State m_eState = DIS_LOGIN_WAIT;
    std::string m_strText;
};

void onReturnLoginStateBtnUP(UI* ui, void* data);
