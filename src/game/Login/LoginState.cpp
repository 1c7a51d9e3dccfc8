/*
 * Runs the login screen and handles the login server's answers. The first update starts a connect
 * to the login server; when it ends, the start button appears or the login goes on by itself.
 * Pressing the button connects if needed and opens the platform's login page, and the login result
 * then leads to the server list request or to a refusal. Connect callbacks look the current login
 * state up first, because the screen may have gone meanwhile. g_isLoginTX keeps a second press out
 * until the result or a timer clears it. In a reconnect, the result moves the reconnect state on
 * instead.
 */
#include "game/Login/LoginState.h"

#include <cstdio>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "MoneyManager/android/MoneyManager.h"
#include "PlatformInterface/PFCThirdStatistics.h"
#include "PlatformInterface/PlatformInterface.h"
#include "Statistics/Statistics.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "UI/UI/WaitingUI.h"
#include "common/AppDelegate.h"
#include "common/ClientSetup.h"
#include "common/DungeonCfg.h"
#include "common/EquipmentZORCfg.h"
#include "common/GameScene.h"
#include "common/ItemCfg.h"
#include "common/ItemFeatureCfg.h"
#include "common/JavaCalls.h"
#include "common/Net/Net.h"
#include "common/SkillCfg.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "game/Login/DisconnectionLoginState.h"
#include "game/Login/LoginBack.h"
#include "game/Login/LoginGlobals.h"
#include "game/Login/LoginUtil.h"
#include "game/Login/ServerNotice.h"
#include "game/Login/UnreadableFiles.h"
#include "graphics/AspriteManager.h"
#include "protocol/LS2User.h"
#include "update/updateGlobal.h"

// InitUI sets both names for the platform. The panel is found and removed by this name, so it must
// not change while the panel is loaded.
std::string LoginInStartStr = "LoginInSTART.ui";
std::string LogoStr = "Origin/GameName.png";
// g_isLoginTX, m_bIsLogin and m_bLoginFlagIsSuc belong to the platform bridge.

namespace {
constexpr const char* kThirdPartSdk = "com/brelmonto/tolvane/ThirdPartSdk";

void statBegin(int a, int b) {
    CStatistics::instance()->begin(a, b);
}
void statEnd(int a, int b) {
    CStatistics::instance()->end(a, b);
}

// The login screen while it is current (a connect attempt may end after it has gone).
CLoginState* currentLoginState() {
    GameScene* scene = GameScene::GetScene();
    if (!scene || scene->GetCurState() != GAME_STATE_LOGIN) return nullptr;
    return dynamic_cast<CLoginState*>(scene->GetState());
}

// Connects to the login server without holding the frame; done learns whether it is reachable.
void connectToLoginServer(bool closeFirst, Net::ConnectDone done) {
    // The first connect closes whatever is open to start afresh; the button's connect skips this,
    // as it runs only when there is no connection.
    if (closeFirst) g_Net.closeSocket();
    g_Net.beginConnect(g_ClientSetup.getLoginIP(), g_ClientSetup.getLoginPort(), std::move(done));
}

// The waiting label stands over the start button: the button's own caption goes while it
// shows.
void showLoginWait(UI* root, bool waiting) {
    login::showWaitSign(root, "LoginWait", "ToStart1", waiting);
}

UI* loginLayout(bool top) {
    return login::loadRootOrNull(LoginInStartStr, top, 0);
}

void requestServerList() {
    pk::U2LS_RequestGameServerList request;
    request.reserved = 0;
    request.Send();
}

}  // namespace

// Remaining seconds of the press guard. It is a static behind a reference, so it can be read and
// set from outside and outlives a single login state.
float& LoginGuardTimer() {
    static float s_timer = 1.0f;
    return s_timer;
}

// The returned objects are ignored; the calls are made for what the first access sets up. They run
// on the calling thread, before the layout is built.
void ReadCfgAsy() {
    SkillCfg::instance();
    ItemCfg::instance();
    CResolveEquipCfg::Instance();
    CEquipmentZORCfg::GetInstance();
    FieldBossConfig::instance();
}

void ShowLoginConnectFailed() {
    const std::string host = g_ClientSetup.getLoginIP();
    // Room for a dotted IPv4 address and its terminator. If the lookup fails, the box shows the
    // configured host instead.
    char address[16] = {0};
    std::string shown = g_Net.DnsParse(host.c_str(), address) ? std::string(address) : host;
    login::OneButtonBox(login::TextF(897, shown));
}

CLoginState::CLoginState() {
    statBegin(5, 51);
}

CLoginState::~CLoginState() {
    OnDestroy();
}

// Brings the login back to its starting point: data of the last session is forgotten, the
// connection closed and the progress flags reset. It does not connect; OnUpdate does so on the
// next frame because m_bConnectedOnce is false.
void CLoginState::EnterState() {
    GameScene* scene = GameScene::GetScene();
    if (scene) {
        scene->setLocalAppVersion("");
        scene->setLocalResVersion("");
    }
    ChangeLanguage(GetCurrentLanguage(), true);
    // These values would let a reconnect resume the previous session, so they go before a new
    // login starts.
    g_lastUserID = 0;
    g_lastPlayerID = 0;
    g_lastRandIdentity.clear();
    g_lastServerID.clear();
    m_bConnectedOnce = false;
    g_bFirstConnectLSToSendedMachineInfo = false;
    m_bIsLogin = false;
    bool loggedIn = false;
    // True only if the Java call worked and also reported a login; a failed call counts as not
    // logged in. OnFirstConnect then goes on without waiting for the button.
    m_bLoginFlagIsSuc =
        javacall::callStaticBool(JAVA_SITE, kThirdPartSdk, "checkLoginFlagSuc", &loggedIn) && loggedIn;
    g_isLoginTX = false;
    g_Net.closeSocket();
    CWaitingUI::instance()->Close();
    ImageCenter::instance()->LoadResource("ImageCenter/Loading.bui");
    ImageCenter::instance()->LoadResource("Origin/GameName.bui");
    LoginBack::instance()->Show(true);
    m_bUnreadableShown = false;
    InitUI();
    if (scene) scene->setIsOpenBaiHuo(false);
}

void CLoginState::InitUI() {
    ReadCfgAsy();
    const int javaPlatform = getPlatformID();
    // The names have to be settled before the layout is loaded. The last branch sets the defaults
    // again because the globals keep their values from an earlier visit. This choice uses the id
    // from getPlatformID(), while the buttons below go by the scene's platform id.
    if (javaPlatform == PLATFORM_HARL) {
        LoginInStartStr = "LoginInSTART_777.ui";
        LogoStr = "Origin/GameName_777.png";
    } else if (javaPlatform == PLATFORM_HARL_2 || javaPlatform == 338) {
        LoginInStartStr = "LoginInSTART_776.ui";
        LogoStr = "Origin/GameName_776.png";
    } else {
        LoginInStartStr = "LoginInSTART.ui";
        LogoStr = "Origin/GameName.png";
    }
    ImageCenter::instance()->LoadResource(LogoStr.c_str());
    UI* root = loginLayout(false);
    // Without the layout there is nothing to bind, so the problem is reported and the rest is left
    // out.
    if (!root) {
        login::ReportUnreadable(LoginInStartStr, m_bUnreadableShown);
        return;
    }
    GameScene* scene = GameScene::GetScene();
    const int platform = scene ? scene->getPlatformID() : 0;

    if (UI* logo = root->findUI("GameName1")) logo->setImageByFullPath(LogoStr, true);
    UI* start = root->findUI("ToStart1");
    login::onClick(start, onAndroid_LoginBtnUP);
    login::onClick(root->findUI("button_33"), onAndroid_LoginRepair);
    if (UI* quit = root->findUI("button_31")) {
        login::onClick(quit, onAndroid_QuitGameBtnUP);
        quit->setVisible(false);
    }
    if (UI* sw = root->findUI("button_32")) {
        login::onClick(sw, onAndroid_CancelCountBtnUP);
        if (platform == 111 || platform == 300 || platform == 301 || platform == 302) sw->setVisible(false);
    }
    if (UI* fb = root->findUI("FaceBook1")) {
        login::onClick(fb, onFaceBookBtnUP);
        fb->setVisible(platform == PLATFORM_HARL || platform == PLATFORM_HARL_2 || platform == 338);
    }
    // The waiting sign is up from the start, because the first connect has yet to run.
    if (start) showLoginWait(root, true);
    if (UI* version = root->findUI("Version")) {
        version->setText(login::VersionLine(scene ? scene->getLocalAppVersion() : std::string(),
                                            scene ? scene->getLocalResVersion() : std::string()));
    }
    root->setVisible(true);
    // Visible this early only with auto-login. Otherwise OnFirstConnect or OnUpdate shows the
    // button once the first attempt is over.
    if (start) start->setVisible(scene && scene->isAutoLogin());
    CServerNotice::instance()->init(scene ? scene->getNoticeList() : std::vector<std::string>());
}

// Each frame runs the press guard, and the first one also does the set-up and starts the connect,
// then returns. Later frames wait for that attempt and show the start button only if it ended
// without OnFirstConnect being called.
void CLoginState::OnUpdate(float dt) {
    // From the first connect on, the sign shows while the screen waits for the login server: a
    // connect, or the answer to the login (which the server list follows).
    if (m_bConnectedOnce)
        login::showWaitSignWhileBusy(login::findRoot(LoginInStartStr), "LoginWait", "ToStart1");
    float& guard = LoginGuardTimer();
    // Frees the button if no login result arrives. The value must fall below zero: at 0.25 seconds
    // a frame, the fourth frame reaches 0.0 and the fifth opens the guard and sets it back to 1.
    if (g_isLoginTX) {
        guard -= dt;
        if (guard < 0.0f) {
            guard = 1.0f;
            g_isLoginTX = false;
        }
    }
    if (m_bFirstFrame) {
        // Volumes (settings 0..100) and the looping title music.
        eng::AudioEngine* audio = eng::AudioEngine::getInstance();
        audio->setBackgroundMusicVolume(static_cast<float>(g_ClientSetup.getFunctionSetBGVolume()) / 100.f);
        audio->setEffectsVolume(static_cast<float>(g_ClientSetup.getFunctionSetEffectVolume()) / 100.f);
        m_bFirstFrame = false;
        audio->playBackgroundMusic("Music/m_yewai.spd", true);
        ImageCenter::instance()->LoadLocalResource("ImageCenter/HRes.bui");
        ImageCenter::instance()->LoadLocalResource("ImageCenter/LRes.bui");
        spriteCache()->initilize();
    }
    if (!m_bConnectedOnce) {
        // Set before the attempt starts, so the next frame does not begin another one.
        m_bConnectedOnce = true;
        m_bFirstConnectPending = true;
        // Registered before connecting, so a receive error has a handler from the beginning.
        g_Net.setSocketRecvError(CallBackSocketRecvError);
        // The screen goes on drawing and taking the back key while the attempt runs.
        connectToLoginServer(true, [](bool connected) {
            if (CLoginState* state = currentLoginState()) state->OnFirstConnect(connected);
        });
        return;
    }
    if (m_bFirstConnectPending) {
        if (g_Net.isConnecting()) return;
        // The attempt was abandoned (the connection closed meanwhile): the button shows below.
        m_bFirstConnectPending = false;
    }
    // m_bIsLogin is shared with OnFirstConnect: whichever comes first sets it, and the button is
    // shown or the login continued just once.
    if (!m_bIsLogin) {
        m_bIsLogin = true;
        if (!m_bLoginFlagIsSuc) {
            UI* root = loginLayout(false);
            login::show(login::child(root, "ToStart1"), true);
            showLoginWait(root, false);
        }
    }
}

// A failed connect shows its box but does not stop here; the start button still appears, so the
// player can try again.
void CLoginState::OnFirstConnect(bool connected) {
    m_bFirstConnectPending = false;
    if (!connected) ShowLoginConnectFailed();
    UI* root = loginLayout(false);
    if (!root) return;
    if (UI* logo = root->findUI("GameName1")) logo->setImageByFullPath(LogoStr, true);
    if (m_bIsLogin) return;
    m_bIsLogin = true;
    GameScene* scene = GameScene::GetScene();
    if (m_bLoginFlagIsSuc || (scene && scene->isAutoLogin())) {
        // Cleared before the login goes on, so the flag works for one visit and does not log the
        // player in again on the next.
        if (scene) scene->setAutoLogin(false);
        onAndroid_LoginBtnUP(nullptr, nullptr);
    } else {
        login::show(root->findUI("ToStart1"), true);
        showLoginWait(root, false);
    }
}

// Works on the panel that is already there and does not load one, so it can be called after the
// screen has closed its layout.
void ShowLoginStartAgain() {
    UI* root = login::findRoot(LoginInStartStr);
    login::show(root, true);
    login::show(login::child(root, "ToStart1"), true);
    showLoginWait(root, false);
}

void CLoginState::OnDestroy() {
    if (GameScene::GetScene()) UIManager::Instance()->removeUI(LoginInStartStr);
    CServerNotice::instance()->unInit();
}

namespace {
// The login button's work once the login server is reached (or found unreachable).
void continueLogin(bool connected) {
    // The start button comes back along with the box, since pressing it is the way to try again.
    if (!connected) {
        ShowLoginConnectFailed();
        ShowLoginStartAgain();
        return;
    }
    statBegin(6, 61);
    statBegin(7, 71);
    // The maker SDK's login page; on success the bridge sends the channel's login message.
    CMoneyManager::GetInstance()->OpenLoginUI();
    UI* root = loginLayout(true);
    if (UI* logo = login::child(root, "GameName1")) logo->setImageByFullPath(LogoStr, true);
    showLoginWait(root, false);
}
}  // namespace

void onAndroid_LoginBtnUP(UI*, void*) {
    Log::PrintAndroidErrorLog("==========onAndroid_LoginBtnUP");
    // While a connect attempt runs, a press is handled as one within the guard time.
    if (g_isLoginTX || g_Net.isConnecting()) return;
    Log::PrintAndroidErrorLog("==========onAndroid_LoginBtnUP g_isLoginTX set= true");
    // Set before connecting, so presses during the login are dropped. OnLS2U_LoginResult clears
    // it, or the guard timer in OnUpdate if no result comes.
    g_isLoginTX = true;
    statEnd(5, 51);
    statBegin(5, 51);
    // With the first connect still standing, the login goes on at once; otherwise it waits for the
    // new attempt to end.
    if (g_Net.IsConnected()) {
        continueLogin(true);
        return;
    }
    connectToLoginServer(false, [](bool connected) {
        // An attempt that ends after the player has left the screen must not open the login page
        // over another state.
        if (currentLoginState()) continueLogin(connected);
    });
}

// The flag has to be set before the state change, so the update state finds it when it starts.
void onAndroid_LoginRepair(UI*, void*) {
    g_Net.closeSocket();
    updateGlobal::getInstance()->setRepair(true);
    if (GameScene* scene = GameScene::GetScene()) scene->ChangeState(GAME_STATE_UPDATE);
}

// Only asks; QuitGame is handed to the yes/no box as its callback.
void onAndroid_QuitGameBtnUP(UI*, void*) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(603), MessageBoxUI::kYesNo, QuitGame,
                               nullptr, nullptr, login::kBoxAlign);
}

// Gives up without any change if the Java call fails. The platforms listed below are logged out
// first, and then the login starts over as if the start button had been pressed.
void onAndroid_CancelCountBtnUP(UI*, void*) {
    if (!javacall::callStaticVoid(JAVA_SITE, javacall::kC2JavaClass, "CancleCount")) return;
    login::show(login::child(login::findRoot(LoginInStartStr), "ToStart1"), true);
    GameScene* scene = GameScene::GetScene();
    const int platform = scene ? scene->getPlatformID() : 0;
    if (platform == 12 || platform == 110 || platform == 400)
        CPlatformInterface::instance()->GameToPlatformLogout();
    onAndroid_LoginBtnUP(nullptr, nullptr);
}

void onFaceBookBtnUP(UI*, void*) {
    javacall::callStaticVoid(JAVA_SITE, kThirdPartSdk, "bindFB");
}

// 0 means the code has no text of its own; the caller then skips the box and takes its last
// branch.
int LoginResultText(int result) {
    switch (result) {
        case -1:
            return 120;
        case -2:
            return 121;
        case -4:
            return 134;
        case -5:
            return 135;
        case -6:
            return 136;
        case -7:
            return 597;
        case -8:
            return 598;
        case -9:
            return 599;
        case -10:
            return 600;
        case -12:
            return 602;
        case -13:
            return 689;
        case -14:
            return 943;
        case -15:
            return 1101;
        default:
            return 0;
    }
}

void OnLS2U_LoginResult_FailCallBack(enMSG, void*, void*) {
    GameScene* scene = GameScene::GetScene();
    if (scene) scene->ChangeState(GAME_STATE_LOGIN);
    // Looked up after the state change, because entering the login state can set the layout name
    // and build the panel anew.
    UI* root = login::findRoot(LoginInStartStr);
    login::show(root, true);
    login::show(login::child(root, "ToStart1"), true);
}

// Success leads to the server list request, a refusal with a text to a box, and any other code to
// the end of the connection. In a reconnect, progress and failure go to the reconnect state and no
// box is shown.
void pk::OnLS2U_LoginResult(pk::LS2U_LoginResult* msg) {
    CWaitingUI::instance()->Close();
    if (!msg) return;
    Log::GetInstance()->info_out("OnLS2U_LoginResult result:%d", msg->result);
    // The attempt has been answered, so the button is free again without waiting for the guard
    // timer.
    g_isLoginTX = false;
    g_bFirstConnectLSToSendedMachineInfo = true;
    GameScene* scene = GameScene::GetScene();
    if (scene) scene->setUserID(msg->userId);
    if (scene && scene->GetCurState() == GAME_STATE_RECONNECT) {
        auto* reconnect = dynamic_cast<CDisconnectionLoginState*>(scene->GetState());
        if (msg->result == 0) {
            if (reconnect) {
                reconnect->AddText(CText::GetText(907).c_str());
                reconnect->ChangeState(DIS_LOGIN_LS_OK);
            }
            // The answer arrives in OnLS2U_GameServerList, which in a reconnect asks for the last
            // server again.
            requestServerList();
        } else if (reconnect) {
            reconnect->AddText(CText::GetText(906).c_str());
            reconnect->ChangeState(DIS_LOGIN_WAIT);
        } else {
            scene->ChangeState(GAME_STATE_LOGIN);
        }
        return;
    }
    if (msg->result == 0) {
        if (msg->reportAccount == 1) {
            char account[32];
            // Thirty-two bytes are enough for any 64-bit number, which takes at most 20 characters
            // with its sign.
            std::snprintf(account, sizeof account, "%lld", static_cast<long long>(msg->userId));
            CPFCThirdStatistics::tdgaSetAccount(account);
            Log::PrintAndroidErrorLog((std::string("=====TALKINGDATA,account_id=") + account).c_str());
        }
        requestServerList();
        return;
    }
    if (int text = LoginResultText(msg->result)) {
        // The connection is closed while the box is still up; its callback returns to the login
        // state, which connects anew.
        login::OneButtonBox(CText::GetText(text), OnLS2U_LoginResult_FailCallBack);
        g_Net.closeSocket();
        return;
    }
    // A code without a text of its own (-3, -11 among them) ends the connection without a box
    // on the login screen, whose start button connects again. Anywhere else the connection that
    // goes here is the one the player stands on: the state's lost-connection box says so and
    // leads on.
    if (scene && scene->GetCurState() != GAME_STATE_LOGIN) {
        CallBackSocketRecvError();
        return;
    }
    g_Net.closeSocket();
}

void pk::OnLS2U_ServerInfo(pk::LS2U_ServerInfo* msg) {
    if (!msg) return;
    if (GameScene* scene = GameScene::GetScene()) {
        // Narrowed to the scene's unsigned short, so ids above 65535 would not keep their value.
        scene->setLoginServerID(static_cast<unsigned short>(msg->loginServerId));
        scene->setClientIP(msg->clientIp);
    }
    Log::GetInstance()->info_out("LoginServerID:%d ClientIP%s", msg->loginServerId, msg->clientIp.c_str());
}

// Besides the account name this message brings tokens. The access token is the one
// SendGameServerLogin later adds to the game server login.
void pk::OnLS2U_Login_360(pk::LS2U_Login_360* msg) {
    GameScene* scene = GameScene::GetScene();
    if (!msg || !scene) return;
    scene->setAccountName(msg->account);
    scene->setAccessToken(msg->accessToken);
    scene->setRefreshToken(msg->refreshToken);
}

// This handler and the two after it store just the account name and leave the scene's tokens as
// they are. A null message or a missing scene is ignored.
void pk::OnLS2U_Login_UC(pk::LS2U_Login_UC* msg) {
    if (msg && GameScene::GetScene()) GameScene::GetScene()->setAccountName(msg->account);
}

void pk::OnLS2U_Login_91(pk::LS2U_Login_91* msg) {
    if (msg && GameScene::GetScene()) GameScene::GetScene()->setAccountName(msg->account);
}

void pk::OnLS2U_Login_PP(pk::LS2U_Login_PP* msg) {
    if (msg && GameScene::GetScene()) GameScene::GetScene()->setAccountName(msg->account);
}
