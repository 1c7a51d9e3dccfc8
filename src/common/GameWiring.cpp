#include "common/GameWiring.h"

#include "InputSystem/InputSystem.h"
#include "UI/UI/UIText.h"
#include "common/GameScene.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Map/Map.h"
#include "game/Map/MapCfg.h"
#include "gameui/DirectHandleUI.h"
#include "gameui/SystemSetUI.h"
#include "graphics/AspriteManager.h"
#include "graphics/WeatherSystem.h"

namespace {

CSystemSetUI* settings() { return CSystemSetUI::instance(); }

void installMapHooks() {
    // The map steps and draws the weather and clears the registry's transport timer.
    MapHooks hooks = Map::hooks();
    hooks.updateWeather = [](float dt) { WeatherSystemManager::GetInstance()->UpdateEffect(dt); };
    hooks.drawWeather = [] { WeatherSystemManager::GetInstance()->DrawEffect(); };
    hooks.clearTransportTimer = [] {
        if (ActorManager* actors = GameScene::GetActorManager()) actors->cleartimeNonce();
    };
    Map::setHooks(hooks);
}

void installActorHooks() {
    // Actors ask the current map about its cells and move its camera.
    ActorWorld& world = actorWorld();
    world.hasMap = [] { return GameScene::GetCurMap() && GameScene::GetCurMap()->getMapData(); };
    world.mapId = [] { return GameScene::GetCurMap() ? GameScene::GetCurMap()->getMapID() : 0; };
    world.isTransparent = [](int x, int y) {
        return GameScene::GetCurMap() && GameScene::GetCurMap()->IsTransparent(x, y);
    };
    world.canWalk = [](int x, int y) { return GameScene::GetCurMap() && GameScene::GetCurMap()->getCost(x, y) == 1; };
    world.setCameraTarget = [](const eng::Point& p) {
        if (Map* map = GameScene::GetCurMap()) map->SetCameraTarget(p);
    };
    // The display settings of the shield page.
    world.hidePlayerHeads = [] { return settings()->isSet(ShieldSet_PlayerHead); };

    ActorManagerHooks registry = ActorManager::hooks();
    registry.displayOption = [](int n) {
        return (n == ShieldSet_OtherGuild || n == ShieldSet_SameGuild) && settings()->isSet(static_cast<EShieldSet>(n));
    };
    registry.limitDisplayPlayers = [] { return settings()->isLimitDispPlayer(); };
    registry.playerLimit = [] { return settings()->getShieldValueByIndex(ShieldSet_DisplayLimit); };
    ActorManager::setHooks(registry);

    spriteCache()->SetHeroLookSource(&ActorHeroLook);
}

void installInputHooks() {
    // The direction pad turns the hero through its command queue.
    CDirectHandleUI::setPushHeroDirectionFn(&InputSystem::pushHeroDirection);
    CDirectHandleUI::setHeroSitStateFn(&InputSystem::heroSitState);
}

void installTextHooks() {
    UITextHooks text = UIText::hooks();
    text.mapName = [](int mapId) {
        const MapData* map = MapCfg::instance()->getMapCfgData(mapId);
        return map ? map->name : std::string();
    };
    UIText::setHooks(text);
}

}  // namespace

void installGameWiring() {
    installMapHooks();
    installActorHooks();
    installInputHooks();
    installTextHooks();
}
