#include "common/GameScene.h"

#include <cstdlib>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "InputSystem/InputSystem.h"
#include "MoneyManager/android/MoneyManager.h"
#include "PlatformInterface/MemoryMonitor.h"
#include "PlatformInterface/PlatformInterface.h"
#include "UI/Loading/LoadingModule.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/AppUpdater/AppUpdater.h"
#include "common/CText.h"
#include "common/ChannelTable.h"
#include "common/ClientSetup.h"
#include "common/CutSceneState.h"
#include "common/GameState.h"
#include "common/GameWiring.h"
#include "common/JavaCalls.h"
#include "common/Net/Net.h"
#include "common/ZhongGaoState.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "engine/EngineHooks.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/MotionModule.h"
#include "game/CreatePlayer/CreatePlayer.h"
#include "game/Login/CharLobbyState.h"
#include "game/Login/DisconnectionLoginState.h"
#include "game/Login/GameServerListState.h"
#include "game/Login/LoadingState.h"
#include "game/Login/LoginGlobals.h"
#include "game/Login/LoginState.h"
#include "game/Login/PlayerChangeName.h"
#include "game/Map/Camera.h"
#include "game/Map/Map.h"
#include "game/UpdateState/NewUpdateState.h"
#include "game/UpdateState/UpdateState.h"
#include "gameui/GameMainUI.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "graphics/AspriteManager.h"
#include "graphics/BitmapFont.h"
#include "graphics/SceneInstance.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"
#include "graphics/VisualEffect.h"
#include "graphics/WeatherSystem.h"
#include "update/updateGlobal.h"
#include "update/updateProcess.h"

namespace {

GameScene::StateFactory s_stateFactory = nullptr;

// Seconds on the lost-connection box's countdown.
float s_socketErrorCountdown = 0.0f;

// The states with a connection where no character has been chosen in this run yet.
bool beforeACharacterIsChosen(GAME_STATE state) {
    return state == GAME_STATE_SERVERLIST || state == GAME_STATE_LOBBY || state == GAME_STATE_CREATEPLAYER;
}

// The director's hooks: memory warnings and the is-loading query.
void actorManagerCallback() {
    MemoryMonitor::sharedMemoryMonitor()->receivedMemoryWarning();
    if (ActorManager* registry = GameScene::GetActorManager()) registry->doReleaseMemory();
    if (Map* map = GameScene::GetCurMap()) map->doReleaseMemory();
}
bool isInLoading() {
    return Singleton<LoadingModule, Tag_Singleton_Auto>::instance()->IsInLoading();
}

}  // namespace

GameScene* GameScene::create() {
    GameScene* scene = new GameScene();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    if (scene->initScene()) {
        scene->autorelease();
        eng::Director::getInstance()->runWithScene(scene);
    } else {
        scene->release();
        return nullptr;
    }
    eng::Director::getInstance()->setProjection(eng::kProjection3D);
    DirectionModule::initDirectionVec();
    return scene;
}

GameScene* GameScene::GetScene() {
    return dynamic_cast<GameScene*>(eng::Director::getInstance()->getRunningScene());
}

eng::Node* GameScene::GetUI() {
    return GetScene() ? Session::get().uiLayer() : nullptr;
}

Net* GameScene::getNetInstance() {
    return &g_Net;
}

NavigationModule* GameScene::GetHeroNavigation() {
    GameScene* scene = GetScene();
    return scene ? scene->m_pNavigation : nullptr;
}

ActorManager* GameScene::GetActorManager() {
    GameScene* scene = GetScene();
    return scene ? scene->m_pActorManager : nullptr;
}

Map* GameScene::GetCurMap() {
    GameScene* scene = GetScene();
    return scene ? scene->m_pMap : nullptr;
}

CCamera* GameScene::GetCamera() {
    Map* map = GetCurMap();
    return map ? map->GetCamera() : nullptr;
}

void GameScene::setStateFactory(StateFactory factory) {
    s_stateFactory = factory;
}

GameScene::GameScene() {
    UIBatchRenderer::instance()->initilize();
    // Before anything reports an engine error or asks for the language's pools.
    installGameWiring();
    SetupLanguage(-1);
    Session::get().setServerTime(static_cast<double>(std::time(nullptr)));
    // The storage path and folder suffix are in place by now: the updater takes its root.
    m_pUpdater = new CupdateProcess();
}

// The file utility's resource directory is built from this folder (updateGlobal keeps it).
void GameScene::setUpdateResFolder(const std::string& folder) {
    updateGlobal::getInstance()->setGameResFolder(folder);
}

std::string GameScene::getUpdateResFolder() const {
    return updateGlobal::getInstance()->getGameResFolder();
}

void GameScene::setUpdateReadFromApp(bool fromApp) {
    std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
    m_bUpdateFlags[1] = fromApp;
}

bool GameScene::isUpdateReadFromApp() const {
    std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
    return m_bUpdateFlags[1];
}

void GameScene::setUpdateFinished(bool finished) {
    std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
    m_bUpdateFlags[0] = finished;
}

bool GameScene::isUpdateFinished() const {
    std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
    return m_bUpdateFlags[0];
}

bool GameScene::initScene() {
    if (!init()) return false;
    eng::Director* director = eng::Director::getInstance();
    director->getKeypadDispatcher()->addDelegate(this);
    m_bKeypadRegistered = true;

    director->setMemoryWarningCallback(&actorManagerCallback);
    director->setIsLoadingCallback(&isInLoading);

    // The world lies under the interface; the actor registry lives on the map.
    m_pMap = Map::create();
    m_pMap->retain();
    addChild(m_pMap, 0);
    m_pActorManager = new ActorManager();
    m_pActorManager->setMap(m_pMap);
    m_pMap->setActorManager(m_pActorManager);
    m_pActorManager->makeCurrent();
    m_pNavigation = new NavigationModule();
    m_pNavigation->makeCurrent();

    m_pUILayer = eng::Node::create();
    addChild(m_pUILayer, 1);
    Session::get().setUiLayer(m_pUILayer);
    Session::get().setScene(this);

    m_pUpdateState = nullptr;
    scheduleUpdate();

    g_ClientSetup.loadSettings();
    ChooseStartupLanguageFromSettings();

    // Fonts come after the language is known: their descriptors live in its folder.
    eng::BMFontGlobal::setGlobalFontName(_fixFontPathByLanguage("Font/ms_font.fnt"));
    eng::BMFontGlobal::setUnknownCharString(ANSI2UTF8("*"));
    BitmapFont::CreateInstance();
    BitmapFont::GetInstance()->Load("Font/ms_font.fnt");
    // Widgets draw the glyph layers of the texts below them after flushing their images.

    return true;
}

GameScene::~GameScene() {
    if (Session::get().scene() == this) Session::get().setScene(nullptr);
    // Tasks hold no actor pointers across frames, but go before the registry all the same.
    delete m_pNavigation;
    m_pNavigation = nullptr;
    if (m_pActorManager) {
        m_pActorManager->onGameStateLeave();
        if (m_pMap) m_pMap->setActorManager(nullptr);
        delete m_pActorManager;
        m_pActorManager = nullptr;
    }
    MessageBoxUI::deleteAllBox();
    UIManager::Instance()->clear();
    releaseGameWiring();
    UIBatchRenderer::instance()->unintilize();
    Singleton<ImageCenter, Tag_Singleton_Auto>::instance()->UnInitialize();
    spriteCache()->uninitilize();
    MemoryMonitor::sharedMemoryMonitor()->uninitilize();
    if (m_bKeypadRegistered) eng::Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
    // No file is read for the run any more: the loader's workers end after the read under way.
    eng::ResourceThread::destroyInstance();
    BitmapFont::Release();
    WeatherSystemManager::Release();
    if (m_pUpdateState) {
        // Its worker is joined first: the worker uses the updater deleted below.
        m_pUpdateState->release();
        m_pUpdateState = nullptr;
    }
    if (m_pMap) {
        m_pMap->release();
        m_pMap = nullptr;
    }
    delete m_pUpdater;
    m_pUpdater = nullptr;
    // The session ends with the scene that filled it.
    Session::get().reset();
    forgetHeartBeatFacts();
}

void GameScene::onEnter() {
    ChangeState(GAME_STATE_NOTICE);
    m_bLoginRequest = false;
}

void GameScene::onExit() {
    if (m_pState) {
        CRunState* state = m_pState;
        m_pState = nullptr;
        removeChild(state, true);
    }
}

void GameScene::update(float dt) {
    m_fDeltaTime = dt;
    Session::get().setRealFrameTime(dt);
    Session::get().advanceServerTime(dt);

    if (m_fSlowSceneTime > 0.0f) {
        m_fSlowSceneTime -= dt;
    } else if (m_eSlowSceneMode != SLOW_SCENE_NONE) {
        ExitSlowScene();
    }

    if (eng::Director::getInstance()->getRunningScene() != this) return;
    publishHeartBeatFacts();

    if (GetCurState() > GAME_STATE_CREATEPLAYER) InputSystem::instance()->Update();
    if (m_bMenuKeyPending && CGameMainUI::object().getGongNengState() == CGameMainUI::GONGNENG_IDLE)
        keyMenuClicked();

    if (GetCurState() == GAME_STATE_UPDATE) {
        updateGlobal* values = updateGlobal::getInstance();
        if (values->m_cover_image_pending) {
            values->m_cover_image_pending = false;
            if (!javacall::callStaticVoid(JAVA_SITE, javacall::kAppClass, "clearCoverImage")) return;
        }
    }

    if (m_pState) m_pState->OnUpdate(dt);
    onMainLoopCallBack();
    spriteCache()->tick(dt);
    UIManager::Instance()->update(dt);
    CMainUIOpenCloseHandle::instance()->Update(dt);

    g_Net.update();
    // In slow motion only the three slow modes advance the scene's effects.
    if (!IsInSlowScene() || (m_eSlowSceneMode >= SLOW_SCENE_HALF && m_eSlowSceneMode <= SLOW_SCENE_PAUSE))
        SceneInstance::instance()->Update(getSlowSceneDeltaTime(dt));
    MessageTips::instance()->update(dt);

    if (m_iChangeAccountDT > 0) {
        m_iChangeAccountDT = static_cast<int>(static_cast<float>(m_iChangeAccountDT) - dt);
        if (m_iChangeAccountDT <= 0) {
            Log::PrintAndroidErrorLog("=====m_iChange GAME_STATE_LOGIN");
            eng::AudioEngine::getInstance()->stopAll();
            ChangeState(GAME_STATE_LOGIN);
        }
    }
}

float GameScene::getSlowSceneDeltaTime(float dt) const {
    if (!IsInSlowScene()) return dt;
    switch (m_eSlowSceneMode) {
        case SLOW_SCENE_HALF:
            return dt * 0.5f;
        case SLOW_SCENE_FIFTH:
            return dt * 0.2f;
        case SLOW_SCENE_PAUSE:
            return 0.0f;
        default:
            return dt;
    }
}

void GameScene::draw() {
    if (m_pState) m_pState->OnDraw();
}

void GameScene::visit() {
    // Texts of the widget tree may wait for what could cover them (BitmapFont::HoldLayer).
    BitmapFont* font = BitmapFont::GetInstance();
    font->SetHolding(true);
    eng::Scene::visit();
    // Whatever the widget tree left in the UI batch goes out before the front UI.
    UIBatchRenderer::instance()->flush();
    SceneInstance::instance()->RenderFrontUI();
    font->SetHolding(false);
}

void GameScene::keyBackClicked() {
    if (GetCurState() == GAME_STATE_NONE || GetCurState() == GAME_STATE_NOTICE) return;
    if (UIManager::Instance()->hideTopUI()) return;
    if (GetCurState() == GAME_STATE_UPDATE && updateGlobal::getInstance()->m_cover_image_pending) return;
    if (CMoneyManager::GetInstance()->isWebViewOpen()) return;
    // Channels whose SDK shows its own exit dialog get no quit box from the game.
    if (CPlatformInterface::instance()->ExitGame()) return;
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2698), MessageBoxUI::kYesNo, &QuitGame,
                               nullptr, nullptr, 34);
}

void GameScene::keyMenuClicked() {
    if (GetCurState() != GAME_STATE_GAME) {
        m_bMenuKeyPending = false;
        return;
    }
    // The menu key opens and closes the main menu's function buttons; a press during a slide
    // waits for it to end.
    CGameMainUI* hud = &CGameMainUI::object();
    if (!hud->isLoaded()) {
        m_bMenuKeyPending = false;
        return;
    }
    if (hud->getGongNengState() != CGameMainUI::GONGNENG_IDLE) {
        m_bMenuKeyPending = true;
        return;
    }
    m_bMenuKeyPending = false;
    if (hud->IsGongnengDown())
        CGameMainUI::onShowGongNeng(nullptr, nullptr);
    else
        CGameMainUI::onDissapperGongNeng(nullptr, nullptr);
}

void GameScene::keyDirectionPressed(int direction) {
    InputSystem::instance()->keyDirectionPressed(direction);
}

void GameScene::keyDirectionReleased(int direction) {
    InputSystem::instance()->keyDirectionReleased(direction);
}

void GameScene::EnterSlowScene(SLOW_SCENE_MODE mode, float seconds) {
    if (mode != m_eSlowSceneMode) {
        ExitSlowScene();
        // The pause dims the world; the same mode again only takes the new seconds.
        if (mode == SLOW_SCENE_PAUSE) {
            Map::EnableSimpleAlpha(true);
            VisualEffect::GetInstance()->SetPostEffect(EPostEffect_Compose);
        }
    }
    m_eSlowSceneMode = mode;
    m_fSlowSceneTime = seconds;
    Session::get().setScenePaused(mode == SLOW_SCENE_PAUSE);
}

void GameScene::ExitSlowScene() {
    if (m_eSlowSceneMode == SLOW_SCENE_PAUSE) {
        Map::EnableSimpleAlpha(false);
        if (VisualEffect* fx = VisualEffect::Peek()) fx->SetPostEffect(EPostEffect_None);
    }
    m_eSlowSceneMode = SLOW_SCENE_NONE;
    m_fSlowSceneTime = 0.0f;
    Session::get().setScenePaused(false);
}

void GameScene::leaveForLogin(bool sdkLogin) {
    if (GetCurState() == GAME_STATE_GAME) {
        // The frame counts down and returns to the login screen by itself.
        setChangeAccountDT(50);
        return;
    }
    if (sdkLogin) setLoginRequest(true);
    ChangeState(GAME_STATE_LOGIN);
}

void GameScene::stopLeavingForLogin() {
    setChangeAccountDT(0);
}

void GameScene::returnToLogin() {
    ChangeState(GAME_STATE_LOGIN);
}

void GameScene::returnToLoginNextFrame() {
    addMainCallBack(
        [](int) {
            if (GameScene* scene = GameScene::GetScene()) scene->returnToLogin();
        },
        0);
}

void GameScene::startNextBaseUpdate() {
    g_Net.closeSocket();
    if (m_pUpdater) m_pUpdater->update_next_base_res();
    ChangeState(GAME_STATE_UPDATE);
}

void GameScene::slowScene(float seconds) {
    EnterSlowScene(SLOW_SCENE_HALF, seconds);
}

void GameScene::addMainCallBack(void (*callback)(int), int argument) {
    m_MainCallBacks.push_back(MainCallBackData{callback, argument});
}

void GameScene::onMainLoopCallBack() {
    if (m_MainCallBacks.empty()) return;
    // Callbacks queued while these run wait for the next frame.
    m_RunningCallBacks.clear();
    m_RunningCallBacks.swap(m_MainCallBacks);
    for (const MainCallBackData& entry : m_RunningCallBacks) {
        if (entry.callback) entry.callback(entry.argument);
    }
    m_RunningCallBacks.clear();
}

void GameScene::ChangeState(GAME_STATE state) {
    // Every change request, even to the current state, drops the post effect.
    if (VisualEffect* fx = VisualEffect::Peek()) fx->SetPostEffect(EPostEffect_None);
    if (state == GetCurState()) return;
    if (state == GAME_STATE_CUTSCENE && g_ClientSetup.getSkipCG() == 1) state = GAME_STATE_UPDATE;
    CMoneyManager::GetInstance()->CloseWebView();

    Log::GetInstance()->info_out("ChangeState m_eGameState:%d eState:%d", static_cast<int>(GetCurState()),
                                 static_cast<int>(state));
    Session::get().setGameState(state);
    publishHeartBeatFacts();

    if (m_pState) {
        // Back at the login screen, a language reload asked for earlier is no longer pending.
        if (state == GAME_STATE_LOGIN) need_to_reload_ui_tx = false;
        CRunState* old = m_pState;
        m_pState = nullptr;
        removeChild(old, true);
    }

    if (state != GAME_STATE_LOBBY) CPlayerChangeName::instance()->Close();

    if (state == GAME_STATE_GAME) {
        // The kept update state leaves its roots behind.
        UIManager* ui = UIManager::Instance();
        for (const char* name : {"Update.ui", "Update_777.ui", "Update_776.ui"}) {
            if (ui->findUI(name)) ui->removeUI(name);
        }
    }

    CRunState* next = s_stateFactory ? s_stateFactory(state) : nullptr;
    if (!next) {
        switch (state) {
            case GAME_STATE_UPDATE:
                // The alternative updater's screen is made afresh when its switch is on.
                if (UpdateTool::AppUpdater::isEnabled()) {
                    next = new NewUpdateState();
                    break;
                }
                // The scene's own reference (taken at creation) keeps it across changes.
                if (!m_pUpdateState) m_pUpdateState = new CUpdateState();
                m_pUpdateState->retain();
                next = m_pUpdateState;
                break;
            case GAME_STATE_NOTICE:
                next = new CZhongGaoState();
                break;
            case GAME_STATE_CUTSCENE:
                next = new CCutSceneState();
                break;
            case GAME_STATE_LOGIN:
                LoadTask();
                next = new CLoginState();
                break;
            case GAME_STATE_SERVERLIST:
                next = new CGameServerListState();
                break;
            case GAME_STATE_LOBBY:
                next = new CCharLobbyState();
                break;
            case GAME_STATE_CREATEPLAYER:
                next = new CCreatePlayer();
                break;
            case GAME_STATE_GAME:
                next = new CGameState();
                break;
            case GAME_STATE_LOADING:
                next = new CLoadingState();
                break;
            case GAME_STATE_RECONNECT:
                if (g_lastUserID != 0 && !g_lastRandIdentity.empty() && !g_lastServerID.empty() &&
                    g_lastPlayerID != 0) {
                    next = new CDisconnectionLoginState();
                } else {
                    LoadTask();
                    next = new CLoginState();
                    Session::get().setGameState(GAME_STATE_LOGIN);
                }
                break;
            case GAME_STATE_RELOGIN:
                next = new CLoginState();
                Session::get().setGameState(GAME_STATE_LOGIN);
                break;
            default:
                break;
        }
    }
    if (!next) return;

    // The pool's reference keeps a state created this frame alive until the frame's drain.
    next->autorelease();
    m_pState = next;
    addChild(next, 0);
    next->EnterState();
    // Effects over the interface belong to the state that showed them.
    SceneInstance::instance()->getSFXModule()->CleanUnderUISFX();
}

// The updater's versions as it read them from localVersion.xml and appVersion.xml (the worker
// has finished by the time the login screens ask).
void GameScene::setLocalResVersion(const std::string&) {
    if (m_pUpdater) m_strLocalResVersion = m_pUpdater->get_local_res_version();
}

void GameScene::setLocalAppVersion(const std::string&) {
    if (m_pUpdater) Session::get().setAppVersion(m_pUpdater->get_local_app_version());
}

const std::vector<std::string>& GameScene::getNoticeList() {
    if (m_pUpdater) m_NoticeList = m_pUpdater->getNoticeList();
    return m_NoticeList;
}

void GameScene::setServerTimeStamp(int seconds) {
    Session::get().setServerTimeStamp(seconds);
}

void CallBackSocketRecvError() {
    Log::GetInstance()->info_out("CallBackSocketRecvError");
    g_Net.closeSocket();
    GameScene* scene = GameScene::GetScene();
    if (!scene) return;
    // Every state that talks to a server says the connection is gone and leads back: the box's
    // YES (or its ten seconds) goes to the reconnect in the world and while it loads, where the
    // character was chosen in this run, and back to the login screen before that. The login
    // screen itself stays, with its start button, which connects again.
    const GAME_STATE state = scene->GetCurState();
    if (state != GAME_STATE_LOGIN && !beforeACharacterIsChosen(state) && state != GAME_STATE_LOADING &&
        state != GAME_STATE_GAME)
        return;
    if (state == GAME_STATE_LOGIN) ShowLoginStartAgain();
    CWaitingUI::instance()->Close();
    s_socketErrorCountdown = 0.0f;
    UI* root =
        MessageBoxUI::UIMessageBox(CText::GetText(36), SocketErrorText(SocketErrorSecondsLeft()),
                                   MessageBoxUI::kYesOnly, &onMsgBoxSocketRecvError, nullptr, nullptr, 34);
    root->setUpdateFunc(&SocketErrorUpdate);
}

std::string SocketErrorText(int secondsLeft) {
    // Text 234 promises a reconnect; where the box's answer is the login screen it says that.
    constexpr int kReconnectText = 234;
    constexpr int kBackToLoginText = 3581;
    GameScene* scene = GameScene::GetScene();
    const GAME_STATE state = scene ? scene->GetCurState() : GAME_STATE_LOGIN;
    const bool toLogin = state == GAME_STATE_LOGIN || beforeACharacterIsChosen(state);
    return FormatSecondsLeft(CText::GetText(toLogin ? kBackToLoginText : kReconnectText), secondsLeft);
}

std::string FormatSecondsLeft(const std::string& format, int secondsLeft) {
    // The text comes from a data file: only its first "%d" (and "%%") is expanded, never handed
    // to printf as a format.
    std::string out;
    bool done = false;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            if (format[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (format[i + 1] == 'd' && !done) {
                out += std::to_string(secondsLeft);
                done = true;
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

bool SocketErrorUpdate(UI* root, float dt) {
    bool due = SocketErrorTick(dt);
    MessageBoxUI* box = MessageBoxUI::findBox(root);
    if (UI* text = box ? box->getContentText() : nullptr) {
        text->setText(SocketErrorText(SocketErrorSecondsLeft()), 24,
                      eng::Size(static_cast<float>(text->getWidth()), static_cast<float>(text->getHeight())),
                      34, true);
    }
    if (due) {
        if (UI* yes = root->findUI("YES")) yes->OnEvent(TEventType_TouchEnded, nullptr);
    }
    return false;
}

bool SocketErrorTick(float dt) {
    s_socketErrorCountdown += dt;
    if (s_socketErrorCountdown < 10.0f) return false;
    // Answered: the next box that counts starts from ten seconds again.
    s_socketErrorCountdown = 0.0f;
    return true;
}

int SocketErrorSecondsLeft() {
    return static_cast<int>(10.0f - s_socketErrorCountdown);
}

void onMsgBoxSocketRecvError(enMSG, void*, void*) {
    GameScene* scene = GameScene::GetScene();
    if (!scene) return;
    // A reconnect before a character is chosen in this run would log in again and could enter
    // the world with the last run's one.
    const GAME_STATE state = scene->GetCurState();
    scene->ChangeState(state == GAME_STATE_LOGIN || beforeACharacterIsChosen(state) ? GAME_STATE_LOGIN
                                                                                    : GAME_STATE_RECONNECT);
}

void QuitGame(enMSG msg, void*, void*) {
    if (msg != enMSG_Yes) return;
    Log::GetInstance()->closeLogFile();
    g_Net.closeSocket();
    javacall::callStaticVoid(JAVA_SITE, javacall::kC2JavaClass, "exitGame");
}

void GameScene::recharge() {
    CRechargeUI::instance()->ShowUI(true);
}

void GameScene::closeRechargeUI() {
    CRechargeUI::instance()->ShowUI(false);
}
