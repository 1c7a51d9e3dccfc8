#include "common/GameWiring.h"

#include "InputSystem/InputSystem.h"
#include "MoneyManager/android/MoneyManager.h"
#include "PlatformInterface/PFCThirdStatistics.h"
#include "PlatformInterface/PlatformInterface.h"
#include "Statistics/Statistics.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "UI/UIBatchRenderer/UIBatchRenderer.h"
#include "common/CText.h"
#include "common/CommentCfg.h"
#include "common/GameScene.h"
#include "common/LocaledDataStr.h"
#include "common/RebateCfg.h"
#include "common/Variant.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "engine/EngineHooks.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Login/LoginGlobals.h"
#include "game/Map/Camera.h"
#include "game/Map/Map.h"
#include "game/Map/MapCfg.h"
#include "game/Map/Routing.h"
#include "game/Task/TaskMgr.h"
#include "game/UpdateState/UpdateState.h"
#include "gameui/DirectHandleUI.h"
#include "gameui/ShowUI.h"
#include "gameui/SpreaderUI.h"
#include "gameui/SystemSetUI.h"
#include "graphics/Animation.h"
#include "graphics/AspriteManager.h"
#include "graphics/DelayASpriteLoadManager.h"
#include "graphics/EffectWorld.h"
#include "graphics/SceneInstance.h"
#include "graphics/ScreenShake.h"

namespace {

CSystemSetUI* settings() {
    return CSystemSetUI::instance();
}

void installEngineHooks() {
    eng::EngineHooks engine;
    // Engine nodes drawn among widgets (labels, sprites, progress bars, particles) first send
    // out the widget quads queued before them, or every later widget image would cover them.
    engine.preDraw = [] { UIBatchRenderer::instance()->flush(); };
    // The engine's error lines (missing textures, refused fonts) belong in the run's log.
    engine.errorSink = [](const char* line) { Log::GetInstance()->error_out("%s", line); };
    eng::setHooks(engine);
}

void installLanguageHooks() {
    // The four localized pools answer for their own files and reloads.
    LanguageHooks pools;
    pools.uiStringsAvailable = &_IsLanguageEnable_LocaledUI;
    pools.uiStringsReload = &_ReloadLocaledUI;
    pools.dataStringsAvailable = &_IsLanguageEnable_LocaledDataStr;
    pools.dataStringsReload = &_ReloadLocaledDataStr;
    pools.uiTextsAvailable = &_IsLanguageEnable_LocaledText;
    pools.uiTextsReload = &_ReloadLocaledText;
    pools.taskAvailable = &_IsLanguageEnable_LocaledTask;
    pools.taskReload = &_ReloadLocaledTask;
    language::setHooks(pools);
}

void installActorHooks() {
    // Actors ask the current map about its cells and move its camera.
    ActorHooks world = Actor::hooks();
    world.hasMap = [] { return GameScene::GetCurMap() && GameScene::GetCurMap()->getMapData(); };
    world.mapId = [] { return GameScene::GetCurMap() ? GameScene::GetCurMap()->getMapID() : 0; };
    world.isTransparent = [](int x, int y) {
        return GameScene::GetCurMap() && GameScene::GetCurMap()->IsTransparent(x, y);
    };
    world.canWalk = [](int x, int y) {
        return GameScene::GetCurMap() && GameScene::GetCurMap()->getCost(x, y) == 1;
    };
    world.setCameraTarget = [](const eng::Point& p) {
        if (Map* map = GameScene::GetCurMap()) map->SetCameraTarget(p);
    };
    // The display settings of the shield page.
    world.hidePlayerHeads = [] { return settings()->isSet(ShieldSet_PlayerHead); };
    Actor::setHooks(world);

    ActorManagerHooks registry = ActorManager::hooks();
    registry.displayOption = [](int n) {
        return (n == ShieldSet_OtherGuild || n == ShieldSet_SameGuild) &&
               settings()->isSet(static_cast<EShieldSet>(n));
    };
    registry.limitDisplayPlayers = [] { return settings()->isLimitDispPlayer(); };
    registry.playerLimit = [] { return settings()->getShieldValueByIndex(ShieldSet_DisplayLimit); };
    ActorManager::setHooks(registry);

    // Sprites that arrive late call their actors back; the sprite cache builds its fallbacks
    // from the hero's look.
    DelayASpriteLoadManagerHooks delay = DelayASpriteLoadManager::hooks();
    delay.actorSpriteLoaded = [](long long id) {
        if (Actor* actor = world::findActor(id)) actor->DelayASpriteLoadCallBack();
    };
    DelayASpriteLoadManager::setHooks(delay);
    AspriteManagerHooks cache = AspriteManager::hooks();
    cache.heroLook = &ActorHeroLook;
    AspriteManager::setHooks(cache);
}

void installEffectHooks() {
    // The effects play the layered animation, follow the actor base and read the camera and
    // the scene's clock.
    EffectHooks fx = effect::hooks();
    EffectAnimationHooks& anim = fx.anim;
    anim.create = []() -> Animation* { return new Animation(); };
    anim.asNode = [](Animation* a) -> eng::Node* { return a; };
    anim.loadSprite = [](Animation* a, int id, ACTORTYPE type, int sex, int part, bool force,
                         int alternativeId) {
        a->LoadASprite(id, type, sex, part, force, nullptr, alternativeId);
    };
    anim.setAnim = [](Animation* a, int n, int flags, int loops, int param) {
        a->setAnim(n, flags, loops, param);
    };
    anim.getAnim = [](const Animation* a) { return a->getAnim(); };
    anim.setAlpha = [](Animation* a, int alpha) { a->SetAlpha(alpha); };
    anim.getAlpha = [](const Animation* a) { return a->GetAlpha(); };
    anim.bodySprite = [](const Animation* a) { return a->GetSprite(AnimPart_Body); };

    fx.findActor = [](long long id) { return world::findActor(id); };
    fx.actorType = [](const Actor* a) { return a->getActorType(); };
    fx.facing = [](const Actor* a) { return a->getDir(); };
    fx.sfxModule = [](Actor* a) { return a->GetSFXModule(); };
    fx.position = [](const Actor* a) { return a->getPosition(); };
    fx.enableTail = [](Actor* a, bool on) { a->EnableTail(on); };
    fx.setTailNum = [](Actor* a, int n) { a->SetTailNum(n); };

    fx.cameraPos = [] {
        CCamera* camera = GameScene::GetCamera();
        return camera ? camera->getCurPos() : eng::Point();
    };
    fx.scenePaused = [] {
        GameScene* scene = GameScene::GetScene();
        return scene && scene->GetSlowSceneMode() == SLOW_SCENE_PAUSE;
    };
    fx.realFrameTime = [] {
        GameScene* scene = GameScene::GetScene();
        return scene ? scene->getDeltaTime() : 0.f;
    };
    effect::setHooks(fx);

    // The screen shake moves the current map's camera.
    CShakeHooks shake = CShake::hooks();
    shake.camera = []() -> IShakeView* { return GameScene::GetCamera(); };
    CShake::setHooks(shake);
}

std::string chosenServerName() {
    GameScene* scene = GameScene::GetScene();
    return scene ? scene->getGameServerName() : std::string();
}

void installPanelSources() {
    // The show-off card and the invitation panel name the chosen game server.
    CShowUIHooks show = CShowUI::hooks();
    show.serverName = &chosenServerName;
    CShowUI::setHooks(show);
    SpreaderUIHooks spreader = spreaderUI::hooks();
    spreader.serverName = &chosenServerName;
    spreaderUI::setHooks(spreader);
    // The rebate table reads the store's pay list the platform bridge received.
    CRebateCfgHooks rebate = CRebateCfg::hooks();
    rebate.payList = [] {
        std::vector<RebatePayEntry> list;
        for (const payData& p : CPlatformInterface::instance()->getPayDataList())
            list.push_back({p.itemCode, p.amount, p.price});
        return list;
    };
    CRebateCfg::setHooks(rebate);
    // The server sends its clock as player variable 22.
    VariantHooks variant = Variant::hooks();
    variant.serverTime = [](int seconds) {
        if (GameScene* scene = GameScene::GetScene()) scene->setServerTimeStamp(seconds);
    };
    Variant::setHooks(variant);
}

void installTextHooks() {
    UITextHooks text = UIText::hooks();
    text.mapName = [](int mapId) {
        const MapData* map = MapCfg::instance()->getMapCfgData(mapId);
        return map ? map->name : std::string();
    };
    UIText::setHooks(text);
}

void installLoginHooks() {
    // The login states reach the platform bridge, the analytics and the statistics.
    LoginHooks h = login::hooks();
    h.openLoginUI = [] { CMoneyManager::GetInstance()->OpenLoginUI(); };
    h.gameToPlatformLogout = [] { CPlatformInterface::instance()->GameToPlatformLogout(); };
    h.setAnalyticsAccount = [](const std::string& account) { CPFCThirdStatistics::tdgaSetAccount(account); };
    h.setAreaInfo = [](const std::string& id, const std::string& name) {
        CPlatformInterface::instance()->SetAreaInfo(id, name);
    };
    h.setRoleInfo = [](const std::string& name, const std::string& id) {
        CPlatformInterface::instance()->SetRoleInfo(name, id);
    };
    h.dealLevel = [](const std::string& level) {
        CPlatformInterface::instance()->DealMessage(PLATFORM_DEAL_LEVEL, level);
    };
    h.dealRoleCreated = [](const std::string& name) {
        CPlatformInterface::instance()->DealMessage(PLATFORM_DEAL_ROLE_CREATED, name);
    };
    h.statisticsBegin = [](int main, int sub) { CStatistics::instance()->begin(main, sub); };
    h.statisticsEnd = [](int main, int sub) { CStatistics::instance()->end(main, sub); };
    login::setHooks(h);

    CUpdateStateHooks update = CUpdateState::hooks();
    update.statisticsBegin = [](int main, int sub) { CStatistics::instance()->begin(main, sub); };
    CUpdateState::setHooks(update);
}

void installUIHooks() {
    // The UI framework asks the scene for its layer, its game state and its effect list.
    UIManagerHooks hooks;
    hooks.uiLayer = &GameScene::GetUI;
    hooks.gameState = [] {
        return GameScene::GetScene() ? static_cast<int>(GameScene::GetScene()->GetCurState()) : 0;
    };
    hooks.sceneEffects = [] { return SceneInstance::instance()->getSFXModule(); };
    UIManager::setHooks(hooks);
    // In the world the direction pad hears every touch before the widgets.
    UIManager::addTouchHubDelegate(CDirectHandleUI::touchHub(), GAME_STATE_GAME);
}

void installCommentCfgHooks() {
    CommentCfgHooks hooks;
    hooks.operationPlatformId = [] {
        return GameScene::GetScene() ? GameScene::GetScene()->getOperationPlatformID() : 0;
    };
    CCommentCfg::setHooks(hooks);
}

void installWorldHooks() {
    MapHooks map = Map::hooks();
    map.resetDirectionPad = [] { CDirectHandleUI::instance()->ChangeDirection(static_cast<eDirection>(0)); };
    Map::setHooks(map);
    RoutingHooks routing = CRouting::hooks();
    routing.isLoadingState = [] {
        GameScene* scene = GameScene::GetScene();
        return scene && scene->GetCurState() == GAME_STATE_LOADING;
    };
    CRouting::setHooks(routing);
}

}  // namespace

void releaseGameWiring() {
    // The batch goes with the scene: engine drawing stops flushing into it.
    eng::EngineHooks engine = eng::hooks();
    engine.preDraw = nullptr;
    eng::setHooks(engine);
}

void installGameWiring() {
    installEngineHooks();
    installLanguageHooks();
    installActorHooks();
    installEffectHooks();
    installPanelSources();
    installTextHooks();
    installLoginHooks();
    installUIHooks();
    installCommentCfgHooks();
    installWorldHooks();
}
