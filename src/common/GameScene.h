#pragma once
// The one scene of the whole run: the root of the drawing order, the per-frame main loop,
// the game-state switch, the queue through which UI callbacks defer work to the next frame,
// slow motion, the back key, the login values and the server clock.

#include <ctime>
#include <string>
#include <vector>

#include "common/RunState.h"
#include "common/Session/SceneCommands.h"
#include "common/Session/Session.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Scene.h"

class CCamera;
class ActorManager;
class NavigationModule;
class Map;
class CupdateProcess;
class Net;
class UI;
enum enMSG : int;

enum SLOW_SCENE_MODE {
    SLOW_SCENE_NONE = 0,   // normal speed
    SLOW_SCENE_HALF = 1,   // half the frame time
    SLOW_SCENE_FIFTH = 2,  // one fifth
    SLOW_SCENE_PAUSE = 3,  // frozen
};

struct MainCallBackData {
    void (*callback)(int) = nullptr;
    int argument = 0;
};

class GameScene : public eng::Scene, public eng::KeypadDelegate, public SceneCommands {
public:
    // Builds the scene and makes it the director's running scene.
    static GameScene* create();

    // Accessors through the director's running scene (null before it is the game scene).
    static GameScene* GetScene();
    static eng::Node* GetUI();
    static Net* getNetInstance();
    // The one map node of the run (made with the scene) and its camera; null without a scene.
    static Map* GetCurMap();
    static CCamera* GetCamera();
    Map* GetMap() const { return m_pMap; }
    // The one actor registry of the run, linked to the map; null without a scene.
    static ActorManager* GetActorManager();
    // The hero's navigation, created and deleted with the scene; null without a scene.
    static NavigationModule* GetHeroNavigation();
    // Opens and closes the recharge window.
    static void recharge();
    static void closeRechargeUI();

    // Engine steps.
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void draw() override;
    void visit() override;

    // Key pad.
    void keyBackClicked() override;
    // In the world the menu key slides the main menu in and out.
    void keyMenuClicked() override;
    void keyDirectionPressed(int direction) override;
    void keyDirectionReleased(int direction) override;

    // Game states.
    void ChangeState(GAME_STATE state);
    GAME_STATE GetCurState() const { return static_cast<GAME_STATE>(Session::get().gameState()); }
    CRunState* GetState() const { return m_pState; }
    // Lets a caller supply the object of a state (null: the usual one). Used to run the
    // loop with states of one's own.
    using StateFactory = CRunState* (*)(GAME_STATE state);
    static void setStateFactory(StateFactory factory);

    // Frame time and slow motion.
    float getDeltaTime() const { return m_fDeltaTime; }
    SLOW_SCENE_MODE GetSlowSceneMode() const { return m_eSlowSceneMode; }
    bool IsInSlowScene() const { return m_fSlowSceneTime > 0.0f; }
    void EnterSlowScene(SLOW_SCENE_MODE mode, float seconds);
    void ExitSlowScene();
    float getSlowSceneSecondsLeft() const { return m_fSlowSceneTime; }
    // dt as the slow-motion mode scales it (mode 1 half, 2 a fifth, 3 zero; dt outside slow motion).
    float getSlowSceneDeltaTime(float dt) const;

    // The scene's acts for the layers below (SceneCommands.h, reached through the session).
    void leaveForLogin(bool sdkLogin) override;
    void stopLeavingForLogin() override;
    void returnToLogin() override;
    void returnToLoginNextFrame() override;
    void startNextBaseUpdate() override;
    void slowScene(float seconds) override;

    // Main-loop callbacks: run in the next frame's step right after the state's update.
    void addMainCallBack(void (*callback)(int), int argument);
    void onMainLoopCallBack();

    // Frames left before returning to the login screen after an account change in game.
    void setChangeAccountDT(int frames) { m_iChangeAccountDT = frames; }
    int getChangeAccountDT() const { return m_iChangeAccountDT; }
    bool isLoginRequest() const { return m_bLoginRequest; }
    void setLoginRequest(bool request) { m_bLoginRequest = request; }

    // Login values.
    // The session's (common/Session), kept here for the login states.
    unsigned short getLoginServerID() const { return Session::get().loginServerId(); }
    void setLoginServerID(unsigned short id) { Session::get().setLoginServerId(id); }
    unsigned short getGameServerID() const { return Session::get().gameServerId(); }
    void setGameServerID(unsigned short id) { Session::get().setGameServerId(id); }
    long long getUserID() const { return Session::get().userId(); }
    void setUserID(long long id) { Session::get().setUserId(id); }
    void setUserName(std::string name) { m_strUserName = std::move(name); }
    const std::string& getUserName() const { return m_strUserName; }
    // The chosen game server's name, kept beside its id.
    void setGameServerName(std::string name) { Session::get().setGameServerName(std::move(name)); }
    const std::string& getGameServerName() const { return Session::get().gameServerName(); }
    // Start the SDK login on the login screen's first frame without a tap.
    bool isAutoLogin() const { return m_bAutoLogin; }
    void setAutoLogin(bool on) { m_bAutoLogin = on; }
    // The lines of the version file's notice messages, in their order: refreshed from the
    // updater, which reads them on its worker.
    const std::vector<std::string>& getNoticeList();
    std::string getAccountName() const { return Session::get().accountName(); }
    void setAccountName(std::string name) { Session::get().setAccountName(std::move(name)); }
    std::string getClientIP() const { return Session::get().clientIp(); }
    void setClientIP(std::string ip) { Session::get().setClientIp(std::move(ip)); }
    std::string getAccessToken() const { return Session::get().accessToken(); }
    void setAccessToken(std::string token) { Session::get().setAccessToken(std::move(token)); }
    void setRefreshToken(std::string token) { m_strRefreshToken = std::move(token); }
    int getPlatformID() const { return Session::get().platformId(); }
    void setPlatformID(int id) { Session::get().setPlatformId(id); }
    void setXiaoMiUID(std::string uid) { Session::get().setSdkUserId(std::move(uid)); }
    bool isOpenBaiHuo() const { return m_bIsOpenBaiHuo; }
    void setIsOpenBaiHuo(bool open) { m_bIsOpenBaiHuo = open; }
    virtual std::string getacessTokenAll() const { return Session::get().accessTokenAll(); }
    virtual void setacessTokenAll(std::string token) { Session::get().setAccessTokenAll(std::move(token)); }

    // The channel number of the platform id set by the Java side; 0 when it has none.
    int getOperationPlatformID() const { return Session::get().operationPlatformId(); }

    // The updater of the whole run, made with the scene; the update state runs its worker.
    CupdateProcess* getUpdater() const { return m_pUpdater; }
    // Values the update worker hands over (under the updater's mutex): the resource folder
    // (where reads go once the update is done), whether resources are read from the app
    // package, and, set last, that it finished.
    void setUpdateResFolder(const std::string& folder);
    std::string getUpdateResFolder() const;
    void setUpdateReadFromApp(bool fromApp);
    bool isUpdateReadFromApp() const;
    void setUpdateFinished(bool finished);
    bool isUpdateFinished() const;

    // Cached versions: refreshed from the updater (the argument is not used).
    void setLocalResVersion(const std::string& ignored);
    std::string getLocalResVersion() const { return m_strLocalResVersion; }
    void setLocalAppVersion(const std::string& ignored);
    std::string getLocalAppVersion() const { return Session::get().appVersion(); }

    // Server clock: seconds since 1970 (UTC), advanced by the frame times between messages.
    void setServerTimeStamp(int seconds);
    double getServerTimeStamp() const { return Session::get().serverTime(); }
    // Broken down in the device's time zone into one static buffer that the next call overwrites.
    std::tm* getServerTime() const { return Session::get().serverLocalTime(); }
    int getServerTodaySeconds() const { return Session::get().serverTodaySeconds(); }

    ~GameScene() override;

private:
    GameScene();
    bool initScene();

    // Fields in the order of their meaning; the world's objects come with their subsystems.
    eng::Node* m_pUILayer = nullptr;
    Map* m_pMap = nullptr;                          // retained
    ActorManager* m_pActorManager = nullptr;        // owned
    NavigationModule* m_pNavigation = nullptr;      // owned
    bool m_bUpdateFlags[3] = {false, true, false};  // worker finished, read from app, unused
    CRunState* m_pUpdateState = nullptr;            // retained: kept across state changes
    CupdateProcess* m_pUpdater = nullptr;
    CRunState* m_pState = nullptr;
    bool m_bIsOpenBaiHuo = false;
    std::vector<MainCallBackData> m_MainCallBacks;
    std::vector<MainCallBackData> m_RunningCallBacks;  // reused so a frame allocates nothing
    std::string m_strUserName;
    float m_fDeltaTime = 0.0f;
    SLOW_SCENE_MODE m_eSlowSceneMode = SLOW_SCENE_NONE;
    float m_fSlowSceneTime = 0.0f;
    std::string m_strRefreshToken;
    std::string m_strLocalResVersion;
    bool m_bLoginRequest = false;
    int m_iChangeAccountDT = 0;
    bool m_bKeypadRegistered = false;
    // A menu key pressed while the main menu slides, applied once the slide ends.
    bool m_bMenuKeyPending = false;
    bool m_bAutoLogin = false;
    std::vector<std::string> m_NoticeList;
};

// The connection's receive-error callback: closes the socket; in the states that hold one (server
// list, lobby, creation, loading, game) opens the 10 s countdown that leads back.
void CallBackSocketRecvError();
// The countdown of the lost-connection box: adds dt; true once 10 seconds have passed, when
// the box answers itself with YES and the countdown starts over.
bool SocketErrorTick(float dt);
// Whole seconds left on the lost-connection box (10 at first, then 9 down to 0).
int SocketErrorSecondsLeft();
// The lost-connection box's per-frame function: counts down, rewrites the seconds left and
// answers YES itself after 10 seconds.
bool SocketErrorUpdate(UI* box, float dt);
// The lost-connection box's text with the seconds left in place of its "%d": text 234 (the
// reconnect) in the loading and the world, text 3581 (back to the login screen) on the login
// screen, in the server list, the lobby and the creation.
std::string SocketErrorText(int secondsLeft);
// `format` with its first "%d" replaced by the number and "%%" by "%"; every other "%" stays
// as it is.
std::string FormatSecondsLeft(const std::string& format, int secondsLeft);
// The lost-connection box's answer: back to the login screen from the server list, the lobby
// and the creation; on to the reconnect from the loading and the world.
void onMsgBoxSocketRecvError(enMSG msg, void* a, void* b);
// The quit box's answer: YES (1) closes the log and the socket and asks Java to exit.
void QuitGame(enMSG msg, void* a, void* b);
