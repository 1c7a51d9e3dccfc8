#include "common/GameState.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/Events/ModelEvents.h"
#include "common/GameScene.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/Net/Net.h"
#include "common/PromptCfg.h"
#include "common/Variant.h"
#include "common/WorldEntry.h"
#include "common/base/Log.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "game/Actor/Hero.h"
#include "game/Login/LoadingState.h"
#include "game/Login/LoginBack.h"
#include "game/Login/LoginUtil.h"
#include "game/Login/UnreadableFiles.h"
#include "game/Map/Map.h"
#include "gameui/UpdateMessage/UpdateMessage.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"
#include "update/updateProcess.h"

namespace {

// Engine-clock seconds of the last heartbeat, shared by the main and the heartbeat thread.
std::atomic<int> s_lastHeartBeatSeconds{0};
// The in-game state's heartbeat send time (engine milliseconds cut to 32 bits), written by
// whichever thread sends and read by the state's latency sample.
std::atomic<int> s_heartBeatSendTime{0};

// What a heartbeat needs, as the main thread last published it: the heartbeat thread reads
// these values and never the scene, the state objects or the hero, which the main thread frees.
struct HeartBeatFacts {
    std::atomic<int> gameState{GAME_STATE_NONE};  // NONE without a scene
    std::atomic<int> heroSpeed{0};                // 0 without a hero
};
HeartBeatFacts s_heartBeatFacts;

// Sends the heartbeat on the published facts when it is due.
void sendHeartBeat() {
    const int state = s_heartBeatFacts.gameState.load();
    if (state < GAME_STATE_LOBBY || state > GAME_STATE_LOADING) return;

    int now = static_cast<int>(eng::Clock::now());
    int last = s_lastHeartBeatSeconds.load();
    if (static_cast<uint32_t>(now - last) <= 9u) return;
    // Claim this send so the main thread and the heartbeat thread never both send.
    if (!s_lastHeartBeatSeconds.compare_exchange_strong(last, now)) return;

    if (state == GAME_STATE_GAME)
        s_heartBeatSendTime.store(static_cast<int>(static_cast<uint32_t>(eng::Clock::nowMilliseconds())));
    pk::U2GS_HeartBeat beat;
    beat.speed = s_heartBeatFacts.heroSpeed.load();
    beat.Send();
}

constexpr int kLoadingEnding = -1000;
constexpr const char* kLoadingLayout = "LoadingUI.ui";
constexpr const char* kGameNamePicture = "Origin/GameName.png";

std::string loadingPicture(int n) {
    return "Origin/wen/LoadImage" + std::to_string(n) + ".wen";
}
constexpr float kHeldTouchSeconds = 0.5f;

// Touches that no widget takes go to the map: a tap walks or selects, a held finger keeps
// walking, a swipe mounts or sits. A touch held 0.5 s or longer ends without a further order.
class MapTouchForwarder : public eng::TouchDelegate {
public:
    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override {
        m_onMap = false;
        Map* map = GameScene::GetCurMap();
        UIManager* ui = UIManager::Instance();
        if (!map || !ui->worldTakesTouch() || ui->getTouchUI(touch)) return false;
        m_onMap = map->onTouchBegan(touch, event);
        return m_onMap;
    }
    void ccTouchMoved(eng::Touch* touch, eng::Event* event) override {
        if (Map* map = GameScene::GetCurMap(); map && m_onMap) map->onTouchMoved(touch, event);
    }
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override {
        Map* map = GameScene::GetCurMap();
        if (!map || !m_onMap) return;
        m_onMap = false;
        const bool held = map->getHoldTime() >= kHeldTouchSeconds;
        map->restHoldTime();
        if (!held) map->onTouchEnd(touch, event, true);
    }
    void ccTouchCancelled(eng::Touch*, eng::Event*) override {
        if (Map* map = GameScene::GetCurMap()) map->restHoldTime();
        m_onMap = false;
    }

private:
    bool m_onMap = false;
};

MapTouchForwarder& mapTouches() {
    static MapTouchForwarder forwarder;
    return forwarder;
}

void kickOutToLogin(int) {
    if (GameScene* scene = GameScene::GetScene()) scene->ChangeState(GAME_STATE_LOGIN);
}

}  // namespace

CGameState::CGameState() {
    s_heartBeatSendTime.store(0);
}

CGameState::~CGameState() {
    OnDestroy();
}

void CGameState::EnterState() {
    UIManager::Instance()->AddTouchDelegate(&mapTouches());
    // The weather and post effects, the actor registry, the main screen, the scenes, the
    // tutorial and the update notice, then the panels and modules (gameui/WorldLife).
    worldlife::run(WorldPhase::Enter);
}

void CGameState::OnUpdate(float dt) {
    if (m_iLoadingCount == 0) {
        // The main screen, the map and the actors (on the slow-motion time), the hero's
        // navigation, combat and the features, in the world's order (gameui/WorldLife).
        GameScene* scene = GameScene::GetScene();
        worldlife::run(WorldPhase::Frame, dt, scene ? scene->getSlowSceneDeltaTime(dt) : dt);
        ClientToGSOnHeart();
        return;
    }
    if (m_iLoadingCount != kLoadingEnding) return;

    // The first loading end after entering claims the update reward when it is owed; a later
    // one keeps the loading screen on view for a second: the main thread waits.
    if (m_bFirstLoading)
        claimUpdateReward();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(kLoadingHoldMs));
    finishLoading();
}

void CGameState::claimUpdateReward() {
    GameScene* scene = GameScene::GetScene();
    const CupdateProcess* updater = scene ? scene->getUpdater() : nullptr;
    UpdateMessage& notice = UpdateMessage::object();
    if (Variant::instance()->getPlayerVariant(28) == 0 && notice.IsRequestUpdate() && updater &&
        updater->isFinishedUpdateFullResource())
        notice.UpdateRewardUse();
}

void CGameState::finishLoading() {
    endLoading();
    m_iLoadingCount = 0;
    m_bFirstLoading = false;
}

void CGameState::OnDraw() {
    if (m_iLoadingCount <= 0) return;
    if (m_iLoadingCount == 1) {
        m_iLoadingCount = kLoadingEnding;
    } else {
        --m_iLoadingCount;
    }
}

void CGameState::showInGameLoading() {
    if (m_iLoadingCount < 0) {
        // A map change while the last loading is ending: the screen is still up, so this
        // loading starts over instead of leaving the counter stuck below zero.
        m_iLoadingCount = 1;
        return;
    }
    int before = m_iLoadingCount++;
    if (before == 0) beginLoading();
}

void CGameState::beginLoading() {
    if (m_pLoadingUI) return;
    ImageCenter* images = ImageCenter::instance();
    m_strLoadingImage = loadingPicture(std::rand() % 4 + 1);
    if (!images->LoadResource(m_strLoadingImage.c_str())) {
        m_strLoadingImage = loadingPicture(1);
        images->LoadResource(m_strLoadingImage.c_str());
    }
    images->LoadResource(kGameNamePicture);
    m_pLoadingUI = UIManager::Instance()->loadUI(kLoadingLayout, true, 0);
    if (m_pLoadingUI) {
        if (UI* tip = m_pLoadingUI->findUI("null1")) tip->setText(CtishitxtCfg::instance()->getloadString());
        m_pLoadingUI->setVisible(true);
    }
    images->UnLocalLoadResource("ImageCenter/Loading.bui");
}

void CGameState::endLoading() {
    if (m_pLoadingUI) {
        m_pLoadingUI->setVisible(false);
        UIManager::Instance()->removeUI(kLoadingLayout);
        m_pLoadingUI = nullptr;
        ImageCenter::instance()->UnLoadResource(m_strLoadingImage.c_str());
        ImageCenter::instance()->UnLoadResource(kGameNamePicture);
        m_strLoadingImage.clear();
    }
    // The time spent loading must not reach the next frame's dt.
    eng::Director::getInstance()->setNextDeltaTimeZero(true);
    // The panels that follow the map just loaded, in the world's order (gameui/WorldLife).
    worldlife::run(WorldPhase::MapLoaded);
    offerRepairOfDamagedMap();
}

void CGameState::offerRepairOfDamagedMap() {
    Map* map = GameScene::GetCurMap();
    const MapData* data = map ? map->getMapData() : nullptr;
    const MapSettingData* row = map ? map->getMapSettingData() : nullptr;
    if (!data || !data->damaged || !row) return;
    login::ReportUnreadable("Map/" + row->mapScnFile, m_bDamagedMapShown);
}

void CGameState::cleanup() {
    CRunState::cleanup();
    OnDestroy();
}

void CGameState::OnDestroy() {
    // Once: a second run would clear the screen of the state that came next.
    if (m_bLeft) return;
    m_bLeft = true;
    Log::GetInstance()->info_out("CGameState::OnDestroy begin");
    if (isLoading()) endLoading();
    UIManager::Instance()->RemoveTouchDelegate(&mapTouches());
    if (Map* map = GameScene::GetCurMap()) map->restHoldTime();
    worldentry::reset();
    // The panels and modules, in the world's order (gameui/WorldLife).
    worldlife::run(WorldPhase::Leave);
    Log::GetInstance()->info_out("CGameState::OnDestroy end");
    UIManager::Instance()->clear();
    if (eng::Node* ui = Session::get().uiLayer()) ui->removeAllChildrenWithCleanup(true);
    eng::TextureCache::getInstance()->dumpCachedTextureInfo();
    m_bFirstLoading = true;
    m_bDamagedMapShown = false;
}

int CGameState::netStateIconFor(int ms) {
    if (ms < 0) return -1;
    if (ms <= 100) return 0;
    if (ms < 300) return 1;
    return 2;
}

void CGameState::showNetStateBtn(int ms) {
    const int icon = netStateIconFor(ms);
    if (icon < 0) return;
    m_iShownNetValue = ms;
    modelevents::netStateShown().emit(icon);
}

void CGameState::setHeartBeatSendTime(int milliseconds) {
    s_heartBeatSendTime.store(milliseconds);
}

int CGameState::getHeartBeatSendTime() const {
    return s_heartBeatSendTime.load();
}

void CGameState::getNetInfo() {
    // The send time is kept cut to 32 bits: take the difference in the same width so a
    // clock beyond 2^31 ms still gives the round trip.
    auto now = static_cast<uint32_t>(eng::Clock::nowMilliseconds());
    auto sent = static_cast<uint32_t>(s_heartBeatSendTime.load());
    int sample = static_cast<int>(static_cast<int32_t>(now - sent)) / 2;
    if (m_iNetSampleCount < 3) m_aNetSamples[m_iNetSampleCount++] = sample;
    if (m_iNetSampleCount >= 3 || m_bFirstNetInfo) {
        int shown =
            m_bFirstNetInfo ? m_aNetSamples[0] : (m_aNetSamples[0] + m_aNetSamples[1] + m_aNetSamples[2]) / 3;
        m_bFirstNetInfo = false;
        showNetStateBtn(shown);
        s_heartBeatSendTime.store(0);
        m_iNetSampleCount = 0;
        m_aNetSamples[0] = m_aNetSamples[1] = m_aNetSamples[2] = 0;
    }
}

int CGameState::kickOutTextId(int reason) {
    switch (reason) {
        case 0:
            return 122;
        case 1:
            return 945;
        case 2:
            return 946;
        case 3:
            return 3113;
        case 4:
            return 3114;
        default:
            return 0;
    }
}

void CGameState::onPlayerKickOuted(int reason) {
    g_Net.closeSocket();
    // A reason without a text opens no box: the client stays where it is, without a connection.
    if (const int text = kickOutTextId(reason))
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(text), MessageBoxUI::kYesOnly,
                                   &MessageBoxFunKickOut, nullptr, nullptr, 34);
    // The login queue closes.
    modelevents::kickedOut().emit();
}

void MessageBoxFunKickOut(enMSG, void*, void*) {
    kickOutToLogin(0);
}

void CGameState::onSelPlayerResult(int result) {
    CWaitingUI::instance()->Close();
    GameScene* scene = GameScene::GetScene();
    if (!scene) return;
    if (result == 0) {
        LoginBack::instance()->unInit();
        scene->ChangeState(GAME_STATE_LOADING);
        CLoadingState::setLoadType(0);
        g_Net.skipOneFrame();
        g_Net.waitUntilReceived(756);
        // The hero record raises the world; a server that sends everything else but it would
        // leave the loading bar up for good.
        g_Net.expectAnswer(pk::msgid::PlayerBaseInfo);
        return;
    }
    if (result >= -3 && result <= -1)
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(120), MessageBoxUI::kYesOnly);
    scene->ChangeState(GAME_STATE_LOGIN);
}

void CGameState::onHeartBeatAck() {
    GameScene* scene = GameScene::GetScene();
    if (!scene || scene->GetCurState() != GAME_STATE_GAME) return;
    if (auto* state = dynamic_cast<CGameState*>(scene->GetState())) state->getNetInfo();
}

int lastHeartBeatSeconds() {
    return s_lastHeartBeatSeconds.load();
}

void publishHeartBeatFacts() {
    GameScene* scene = GameScene::GetScene();
    s_heartBeatFacts.gameState.store(scene ? static_cast<int>(scene->GetCurState()) : GAME_STATE_NONE);
    CHero* hero = scene ? currentHero() : nullptr;
    s_heartBeatFacts.heroSpeed.store(hero ? hero->getSpeed() : 0);
}

void forgetHeartBeatFacts() {
    s_heartBeatFacts.gameState.store(GAME_STATE_NONE);
    s_heartBeatFacts.heroSpeed.store(0);
}

void ClientToGSOnHeart() {
    publishHeartBeatFacts();
    sendHeartBeat();
}

void ClientToGSOnHeartFromThread() {
    sendHeartBeat();
}

void pk::OnPlayerKickOuted(pk::PlayerKickOuted* msg) {
    CGameState::onPlayerKickOuted(msg->reason);
}

void pk::OnGS2U_SelPlayerResult(pk::GS2U_SelPlayerResult* msg) {
    CGameState::onSelPlayerResult(msg->result);
}

void pk::OnGS2U_HeartBeatAck(pk::GS2U_HeartBeatAck*) {
    CGameState::onHeartBeatAck();
}
