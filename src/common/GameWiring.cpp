#include "common/GameWiring.h"

#include "BaseModule/Combat/CombatModule.h"
#include "BaseModule/Guide/GuideModule.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Scenario/ScenarioModule.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "InputSystem/InputSystem.h"
#include "PlatformInterface/PlatformInterface.h"
#include "Statistics/Statistics.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UITextEx.h"
#include "common/CommentCfg.h"
#include "common/GameScene.h"
#include "common/ItemCfg.h"
#include "common/RebateCfg.h"
#include "common/Variant.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/EngineHooks.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorClasses.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorView.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroHandlers.h"
#include "game/Actor/HeroMount.h"
#include "game/Actor/Markers.h"
#include "game/Actor/Player.h"
#include "game/Chat/Chat.h"
#include "game/Chat/Expression.h"
#include "game/Item/BagState.h"
#include "game/Item/ItemMgr.h"
#include "game/Map/Camera.h"
#include "game/Map/Map.h"
#include "game/Map/Routing.h"
#include "game/Task/TaskMgr.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/BinFengHuoDongUI/BinFengHuoDongUI.h"
#include "gameui/BoundPhone/BoundPhone.h"
#include "gameui/CompoundUI.h"
#include "gameui/ConvoySystem/ConvoyActor.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/DirectHandleUI.h"
#include "gameui/EverydayRecharge/EverydayRecharge.h"
#include "gameui/GameMainUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/JzfbUI/JzfbUI.h"
#include "gameui/KnightIsland/KnightIsland.h"
#include "gameui/LevelGiftUI/LevelGiftUI.h"
#include "gameui/MagicSystem/MagicSystemUI.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/MissionUI.h"
#include "gameui/NPCMissionUI.h"
#include "gameui/NewShortcutPage.h"
#include "gameui/OpenFunctionUi.h"
#include "gameui/PlayingCard/PlayingCardUI.h"
#include "gameui/PushActiveUI/PushActiveUI.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/ShenMiTianLao/ShenMiTianLaoGaoShouZhuZhen.h"
#include "gameui/ShenMiTianLao/ShenMiTianLaoUI.h"
#include "gameui/TalismanFollowSystem.h"
#include "gameui/WaterPlantUI/WaterPlantUI.h"
#include "gameui/WelcomeUI.h"
#include "gameui/WingUI/WingUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/ZORCard/PetSkillTips.h"
#include "gameui/ZORCardLevelUpUI/ZORCardLevelUpUI.h"
#include "gameui/ZORLevelPrompt.h"
#include "gameui/ZORTeam/ZORTeam.h"
#include "gameui/ZhouHuanRenWuUI.h"
#include "graphics/AspriteManager.h"
#include "graphics/DelayASpriteLoadManager.h"
#include "graphics/EffectWorld.h"
#include "graphics/ScreenShake.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"
#include "protocol/player.h"
#include "update/updateProcess.h"

namespace {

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
    // The UI strings and the quest table answer for their own files and reloads.
    LanguageHooks pools;
    pools.uiStringsAvailable = &_IsLanguageEnable_LocaledUI;
    pools.uiStringsReload = &_ReloadLocaledUI;
    pools.taskAvailable = &_IsLanguageEnable_LocaledTask;
    pools.taskReload = &_ReloadLocaledTask;
    language::setHooks(pools);
}

void installUpdateHooks() {
    // The updater's older flow ends its timing points and records the version it updates from.
    CupdateProcessHooks update = CupdateProcess::hooks();
    update.endStatistic = [](int main, int sub) { CStatistics::instance()->end(main, sub); };
    update.setStatisticText = [](int main, int sub, const std::string& text) {
        CStatistics::instance()->setValue(main, sub, text.c_str());
    };
    CupdateProcess::setHooks(update);
}

void installActorHooks() {
    // The actor classes: their look-info makers and the quest aims.
    installActorClassMakers();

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
    // The effects find a character in the registry.
    EffectHooks fx = effect::hooks();
    fx.findActor = [](long long id) -> EffectTarget* { return world::findActor(id); };
    effect::setHooks(fx);

    // The screen shake moves the current map's camera.
    CShakeHooks shake = CShake::hooks();
    shake.camera = []() -> IShakeView* { return GameScene::GetCamera(); };
    CShake::setHooks(shake);
}

void installPanelSources() {
    // The rebate table reads the store's pay list the platform bridge received.
    CRebateCfgHooks rebate = CRebateCfg::hooks();
    rebate.payList = [] {
        std::vector<RebatePayEntry> list;
        for (const payData& p : CPlatformInterface::instance()->getPayDataList())
            list.push_back({p.itemCode, p.amount, p.price});
        return list;
    };
    CRebateCfg::setHooks(rebate);
}

void installUIHooks() {
    UIManagerHooks hooks;
    // The pinch and the settings' zoom presets reach the world camera.
    hooks.setWorldZoom = [](float scale) {
        Map* map = GameScene::GetCurMap();
        CCamera* camera = map ? map->GetCamera() : nullptr;
        if (!camera) return false;
        camera->setScreenScale(scale);
        return true;
    };
    hooks.resetWorldHold = [] {
        if (Map* map = GameScene::GetCurMap()) map->restHoldTime();
    };
    UIManager::setHooks(hooks);
    // In the world the direction pad hears every touch before the widgets.
    UIManager::addTouchHubDelegate(CDirectHandleUI::touchHub(), GAME_STATE_GAME);
    // Widgets' click sounds are sound effects.
    UI::setClickSoundPlayer([](const char* file) { eng::AudioEngine::getInstance()->playEffect(file); });
}

// The hero's and the players' answers to the modules below them.
void installHeroHooks() {
    ActorViewMakers& makers = actorViewMakers();
    makers.player = &makePlayerFromLook;
    makers.setHeroTitles = [](Actor* hero, const std::vector<int32_t>& titles) {
        if (auto* p = dynamic_cast<CPlayer*>(hero))
            p->SetMasterTitle(std::vector<int>(titles.begin(), titles.end()));
    };

    EffectHooks fx = effect::hooks();
    fx.addHeroSkill = [](int skillId, int cd) {
        if (CHero* hero = currentHero()) hero->addHeroSkill(skillId, cd);
    };
    effect::setHooks(fx);
}

// The guard dungeons' quests check the levels of the team's members.
void installTeamWiring() {
    CNPCMissionUI::setPartyLevels([] {
        std::vector<int> levels;
        for (const TeamMemberData& m : gTeamLogicCfg->getMemberDatas()) levels.push_back(m.level);
        return levels;
    });
}

// Combat: the hero's attack commands, the projectiles' arrival and what combat asks above it.
void installCombatWiring() {
    GameCMDCombat& commands = gameCMDCombat();
    commands.skillUsable = &CombatModule::commandSkillUsable;
    commands.nextComboSkill = &CombatModule::commandNextComboSkill;
    commands.attackStep = &CombatModule::commandAttackStep;
}

// The features whose rule opens the recharge window through the scene.
void installRechargeHooks() {
    RechargeUIHooks hooks;
    hooks.recharge = &GameScene::recharge;
    CRechargeUI::setHooks(hooks);
}

// The combat bar answers the effects.
void installCombatPanelHooks() {
    // A newly learned skill's flying icon lands on its bar button and refreshes the bar.
    EffectHooks fx = effect::hooks();
    fx.querySkillPosition = [](int group, eng::Point* out) {
        return out && CNewShortcutPage::Instance()->QuerySkillPositon(group, *out);
    };
    fx.setQualityAnim = [](UI* widget, const ItemData* item, int tag, float sx, float sy) {
        SetQualityAnim(widget, nullptr, item, tag, sx, sy);
    };
    effect::setHooks(fx);
}

}  // namespace

void releaseGameWiring() {
    // The batch goes with the scene: engine drawing stops flushing into it.
    eng::EngineHooks engine = eng::hooks();
    engine.preDraw = nullptr;
    eng::setHooks(engine);
}

namespace {

// The bag page answers the hero's automatic potions, the gathering reply and money changes.
void installBagUseHooks() {
    // Only a bag that the game entry built: these messages may come before it.
    static ItemPage* (*bagPage)() = [] {
        ItemBag* bag = ItemBag::existing();
        return bag ? bag->getBagPage() : nullptr;
    };
    HeroSupplyHooks supplies = heroSupplies::hooks();
    // The stack is found in the item model, whichever tab the bag page shows.
    supplies.useItem = [](long long serverId) {
        ItemPage* bag = bagPage();
        if (const ClientItem* item =
                bag ? BagState::getClientItemByDBID(ItemLocation_Bag, serverId) : nullptr)
            bag->AutouseItem(item, 1, false);
    };
    heroSupplies::setHooks(supplies);
    NavigationHooks nav = NavigationModule::hooks();
    nav.useSpecificItem = [](long long actorId) {
        if (ItemPage* bag = bagPage()) bag->useSpecificItem(actorId);
    };
    NavigationModule::setHooks(nav);
}

// The bag's question boxes show the item selected in the bag.
void installItemCellWiring() {
    MessageBoxUI::setSelectedItemSource(&selectedBagItemForBox);
}

void installTalismanWiring() {
    actorViewMakers().talismanFollower = [](Actor* player) {
        CTalismanFollowSystem::node(dynamic_cast<Charactor*>(player));
    };
}

// The rich text's emoticons and the input system's chat-open test come from the chat.
void installChatLinkWiring() {
    UITextExHooks textEx = UITextEx::hooks();
    textEx.makeEmoticon = [](int n) -> UI* { return CExpression::intExpressionAnimation(n); };
    UITextEx::setHooks(textEx);
    InputSystemHooks input = InputSystem::hooks();
    input.chatOpen = [] { return CChat::instance()->isOpenChat(); };
    InputSystem::setHooks(input);
}

}  // namespace

void installGuideWiring() {
    GuideModuleHooks guide;
    guide.hasBagPage = [] {
        ItemBag* bag = ItemBag::existing();
        return bag && bag->getBagPage();
    };
    guide.bagCellOfItem = [](int itemId) -> UI* {
        ItemBag* bag = ItemBag::existing();
        ItemPage* page = bag ? bag->getBagPage() : nullptr;
        return page ? page->getClientItemBackUIByItemID(itemId) : nullptr;
    };
    GuideModule::setHooks(guide);
}

// The convoy: the carriages of players in view.
void installConvoyWiring() {
    PlayerConvoyHooks convoy = playerconvoy::hooks();
    convoy.createCarriage = &convoyCreateCarriage;
    playerconvoy::setHooks(convoy);
}

void installGameWiring() {
    installEngineHooks();
    installLanguageHooks();
    installActorHooks();
    installUpdateHooks();
    installEffectHooks();
    installPanelSources();
    installUIHooks();
    installHeroHooks();
    installTeamWiring();
    installCombatWiring();
    installCombatPanelHooks();
    installRechargeHooks();
    installBagUseHooks();
    installItemCellWiring();
    installTalismanWiring();
    installChatLinkWiring();
    installGuideWiring();
    installConvoyWiring();
    // The panels that act on the models' events whether or not they are built join them.
    worldlife::listen();
}
