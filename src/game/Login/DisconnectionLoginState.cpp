#include "game/Login/DisconnectionLoginState.h"

#include <algorithm>

#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/ClientSetup.h"
#include "common/GameScene.h"
#include "common/Net/Net.h"
#include "game/Login/LoginBack.h"
#include "game/Login/LoginGlobals.h"
#include "game/Login/LoginUtil.h"
#include "protocol/LS2User.h"

namespace {
constexpr float kCountdown = 5.0f;
constexpr float kStepLimit = 10.0f;
float s_tick = 0.0f;

void backToLogin() {
    if (GameScene* scene = GameScene::GetScene()) scene->ChangeState(GAME_STATE_LOGIN);
}
}  // namespace

CDisconnectionLoginState::~CDisconnectionLoginState() {
    OnDestroy();
}

void CDisconnectionLoginState::Reset() {
    m_iAttempts = 0;
    m_fStepTime = 0.0f;
    m_eState = DIS_LOGIN_WAIT;
    m_strText.clear();
}

void CDisconnectionLoginState::EnterState() {
    Reset();
    g_Net.closeSocket();
    LoginBack::instance()->Show(true);
    m_pPanel = login::loadRoot("DisconnectionLogin.ui", true, 0);
    login::onClick(login::child(m_pPanel, "Button11"), onReturnLoginStateBtnUP);
    // The lines grow downwards: scrolling to the end goes down, never sideways (the view's
    // horizontal end would push every line off its left edge).
    if (auto* view = dynamic_cast<UIScrollView*>(login::child(m_pPanel, "text")))
        view->SetScrollType(ScrollViewType_Vertical);
    ChangeState(DIS_LOGIN_WAIT);
}

void CDisconnectionLoginState::OnDestroy() {
    if (m_pPanel && GameScene::GetScene()) UIManager::Instance()->removeUI("DisconnectionLogin.ui");
    m_pPanel = nullptr;
}

void CDisconnectionLoginState::ChangeState(eDis_Login_State state) {
    m_eState = state;
    switch (state) {
        case DIS_LOGIN_WAIT:
            if (m_iAttempts > 0) {
                // One attempt per visit: give up. The change destroys this object.
                g_lastIsAutoFight = false;
                backToLogin();
                return;
            }
            ++m_iAttempts;
            m_strText.clear();
            AddText(login::TextF(904, 5, m_iAttempts).c_str());
            m_fStepTime = 0.0f;
            break;
        case DIS_LOGIN_CONNECT:
            AddText(CText::GetText(905).c_str());
            g_Net.closeSocket();
            m_fStepTime = 0.0f;
            // The attempt ends in a later frame; leaving the state closes the connection, which
            // abandons it. The failure path may give up and leave the state, which destroys this
            // object.
            g_Net.beginConnect(g_ClientSetup.getLoginIP(), g_ClientSetup.getLoginPort(), [](bool connected) {
                GameScene* scene = GameScene::GetScene();
                if (!scene || scene->GetCurState() != GAME_STATE_RECONNECT) return;
                if (auto* reconnect = dynamic_cast<CDisconnectionLoginState*>(scene->GetState()))
                    reconnect->OnLoginServerConnected(connected);
            });
            return;
        default:
            m_fStepTime = 0.0f;
            break;
    }
}

void CDisconnectionLoginState::OnLoginServerConnected(bool connected) {
    if (m_eState != DIS_LOGIN_CONNECT) return;
    if (!connected) {
        AddText(CText::GetText(906).c_str());
        ChangeState(DIS_LOGIN_WAIT);
        return;
    }
    pk::U2LS_Disconnection_Login request;
    request.userId = g_lastUserID;
    request.randIdentity = g_lastRandIdentity;
    request.Send();
    m_fStepTime = 0.0f;
}

void CDisconnectionLoginState::OnUpdate(float dt) {
    // A step's time counts from the end of its connect attempt, which the system ends.
    if (m_eState != DIS_LOGIN_WAIT && g_Net.isConnecting()) return;
    m_fStepTime += dt;
    if (m_eState == DIS_LOGIN_WAIT) {
        if (m_fStepTime >= kCountdown) {
            ChangeState(DIS_LOGIN_CONNECT);
            return;
        }
        s_tick += dt;
        if (s_tick >= 1.0f) {
            AddText(login::TextF(904, static_cast<int>(kCountdown - m_fStepTime), m_iAttempts).c_str());
            s_tick = 0.0f;
        }
        return;
    }
    if (m_fStepTime >= kStepLimit) {
        AddText(CText::GetText(914).c_str());
        ChangeState(DIS_LOGIN_WAIT);
    }
}

void CDisconnectionLoginState::AddText(const char* line) {
    auto* view = dynamic_cast<UIScrollView*>(login::child(m_pPanel, "text"));
    if (!view) return;
    m_strText += "\n";
    m_strText += line ? line : "";
    view->setText("<O=4>" + m_strText + "</O>", 0, 66);
    // Bottom-aligned lines stand 3 px further apart than the text's height counts, so the
    // newest ones sink below its box: the text is lifted until its lowest line is back in it.
    if (UIText* text = view->getUIText()) {
        float lowest = 0.0f;
        for (const TextLine& l : text->getLines())
            for (const TextLine::TextNode& node : l.mNodes) lowest = std::min(lowest, node.mPos.y);
        text->setPositionY(-lowest, false);
    }
    view->resetEndPos();
}

void onReturnLoginStateBtnUP(UI*, void*) {
    backToLogin();
}

void pk::OnU2LS_Disconnection_Login_Result(pk::U2LS_Disconnection_Login_Result* msg) {
    if (!msg) return;
    GameScene* scene = GameScene::GetScene();
    if (!scene) return;
    if (msg->result == -1) {
        scene->ChangeState(GAME_STATE_LOGIN);
    } else if (msg->result == 0) {
        if (scene->GetCurState() == GAME_STATE_RECONNECT) {
            if (auto* reconnect = dynamic_cast<CDisconnectionLoginState*>(scene->GetState())) {
                reconnect->AddText(CText::GetText(906).c_str());
                reconnect->ChangeState(DIS_LOGIN_WAIT);
            } else {
                scene->ChangeState(GAME_STATE_LOGIN);
            }
        } else {
            scene->ChangeState(GAME_STATE_LOGIN);
        }
    }
}
