#include "common/GameWiring.h"

#include "BaseModule/Combat/CombatModule.h"
#include "BaseModule/Guide/GuideModule.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Scenario/ScenarioModule.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "InputSystem/InputSystem.h"
#include "MoneyManager/android/MoneyManager.h"
#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "UI/UI/UITextEx.h"
#include "common/CommentCfg.h"
#include "common/GameScene.h"
#include "common/ItemCfg.h"
#include "common/Net/Net.h"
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
#include "game/Login/LoginGlobals.h"
#include "game/Map/Camera.h"
#include "game/Map/Map.h"
#include "game/Map/MapCfg.h"
#include "game/Map/Routing.h"
#include "game/Task/TaskHooks.h"
#include "game/Task/TaskMgr.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/BinFengHuoDongUI/BinFengHuoDongUI.h"
#include "gameui/BoundPhone/BoundPhone.h"
#include "gameui/CompoundUI.h"
#include "gameui/ConvoySystem/ConvoyActor.h"
#include "gameui/CrossGuild/CrossGuildPanels.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/DirectHandleUI.h"
#include "gameui/EverydayRecharge/EverydayRecharge.h"
#include "gameui/ExpActivity/ExpActivity.h"
#include "gameui/GameMainUI.h"
#include "gameui/Guild/GuildBossUI.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/Guild/GuildZone.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCD.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemMgr.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/JzfbUI/JzfbUI.h"
#include "gameui/KnightIsland/KnightIsland.h"
#include "gameui/LRCharacter/LRCharacterCfg.h"
#include "gameui/LevelGiftUI/LevelGiftUI.h"
#include "gameui/LoginQueueUI.h"
#include "gameui/MagicSystem/MagicSystemUI.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/Marriage/WedingSystem.h"
#include "gameui/MissionUI.h"
#include "gameui/MutipMine/MutipMine.h"
#include "gameui/NPCMissionUI.h"
#include "gameui/NewShortcutPage.h"
#include "gameui/OpenFunctionUi.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/PlayingCard/PlayingCardUI.h"
#include "gameui/PushActiveUI/PushActiveUI.h"
#include "gameui/ShenMiTianLao/ShenMiTianLaoGaoShouZhuZhen.h"
#include "gameui/ShenMiTianLao/ShenMiTianLaoUI.h"
#include "gameui/SitDown.h"
#include "gameui/TalismanFollowSystem.h"
#include "gameui/UpdateMessage/UpdateMessage.h"
#include "gameui/WaterPlantUI/WaterPlantUI.h"
#include "gameui/WelcomeUI.h"
#include "gameui/WelfareUI/WelfareUI.h"
#include "gameui/WingUI/WingUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/WorldMiniMap.h"
#include "gameui/ZORCard/PetSkillTips.h"
#include "gameui/ZORCardLevelUpUI/ZORCardLevelUpUI.h"
#include "gameui/ZORConvertShopUI/ZORConvertShopUI.h"
#include "gameui/ZORLevelPrompt.h"
#include "gameui/ZORTeam/ZORTeam.h"
#include "gameui/ZORUI/ZORUI.h"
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
    // The effects find a character in the registry and read the camera and the scene's clock.
    EffectHooks fx = effect::hooks();
    fx.findActor = [](long long id) -> EffectTarget* { return world::findActor(id); };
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

void installTextHooks() {
    UITextHooks text = UIText::hooks();
    text.mapName = [](int mapId) {
        const MapData* map = MapCfg::instance()->getMapCfgData(mapId);
        return map ? map->name : std::string();
    };
    UIText::setHooks(text);
}

void installLoginHooks() {
    // The login screen opens the maker SDK's login through the money manager.
    LoginHooks h = login::hooks();
    h.openLoginUI = [] { CMoneyManager::GetInstance()->OpenLoginUI(); };
    login::setHooks(h);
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

// A changed account sends the scene back to the login screen.
void installAccountChangeHooks() {
    PlatformInterfaceHooks bridge = CPlatformInterface::hooks();
    bridge.leaveForLogin = [](bool sdkLogin) {
        GameScene* scene = GameScene::GetScene();
        if (!scene) return;
        if (scene->GetCurState() == GAME_STATE_GAME) {
            // The scene counts down and returns to the login screen by itself.
            scene->setChangeAccountDT(50);
            return;
        }
        if (sdkLogin) scene->setLoginRequest(true);
        scene->ChangeState(GAME_STATE_LOGIN);
    };
    bridge.stopLeavingForLogin = [] {
        if (GameScene* scene = GameScene::GetScene()) scene->setChangeAccountDT(0);
    };
    CPlatformInterface::setHooks(bridge);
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
    fx.nextGuidNumber = [] {
        CHero* hero = currentHero();
        return hero ? hero->GetGuidNumber() : 0;
    };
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

void installWorldHooks() {
    MapHooks map = Map::hooks();
    // Up mounts (or ends a sit), down sits down (or dismounts). Each is a gesture step of the
    // guide, after the act: 105 mounts, 106 dismounts, 107 sits, 108 stands up.
    map.swipe = [](bool up) {
        CHero* hero = currentHero();
        if (!hero) return;
        const int code = up ? (hero->getSitDownSate() > 0 ? 108 : 105)
                            : (hero->IsInMount() ? 106 : (hero->getSitDownSate() <= 0 ? 107 : 0));
        if (up) {
            if (hero->getSitDownSate() > 0) {
                requestBreakSitDown();
            } else {
                CHeroMount::instance()->MountUpRequest();
            }
        } else if (hero->IsInMount()) {
            CHeroMount::instance()->MountDownRequest();
        } else if (hero->getSitDownSate() <= 0) {
            requestSitDown();
        }
        if (code) GuideModule::instance()->finish(GuideFinish_ShortCutGesture, code);
    };
    Map::setHooks(map);
}

// Combat: the hero's attack commands, the projectiles' arrival and what combat asks above it.
void installCombatWiring() {
    GameCMDCombat& commands = gameCMDCombat();
    commands.skillUsable = &CombatModule::commandSkillUsable;
    commands.nextComboSkill = &CombatModule::commandNextComboSkill;
    commands.startAttack = &CombatModule::commandStartAttack;

    CombatModuleHooks combat;
    combat.slowScene = [](float seconds) {
        if (GameScene* scene = GameScene::GetScene()) scene->EnterSlowScene(SLOW_SCENE_HALF, seconds);
    };
    CombatModule::setHooks(combat);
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

void installDialogueHooks() {
    TaskHooks task = taskhooks::hooks();
    task.dialogNpcActorId = [] { return CNPCMissionUI::Instance()->getNpcActorID(); };
    task.dealTaskAutoRun = [](int id) { CNPCMissionUI::Instance()->dealTaskAutoRun(id); };
    task.dealAcceptTaskAim = [](int id) { CNPCMissionUI::Instance()->dealAcceptTaskAim(id); };
    task.processTaskDialogAck = [](int id) { CNPCMissionUI::Instance()->processTaskDialogAck(id); };
    task.dialogVisible = [] { return CNPCMissionUI::Instance()->IsVisible(); };
    task.hideDialog = [] { CNPCMissionUI::Instance()->Show(false); };
    task.buyPhyPower = [] { OnBtnBuyPhyPower(nullptr, nullptr); };
    task.loadDialog = [](int npc) {
        CNPCMissionUI::Instance()->Load(npc);
        // A talk begun from the map window's list leaves the map window behind the dialogue.
        if (CWorldMiniMap::instance()->isShow()) CWorldMiniMap::instance()->show(false);
    };
    task.unlockDialog = [] { CNPCMissionUI::Instance()->canClickTaskItem(); };
    task.goAction = [](int scene) { CNPCMissionUI::Instance()->GoAction(scene); };
    taskhooks::setHooks(task);
}

void installItemHooks() {
    // Collect aims count what bag and temporary bag hold.
    TaskHooks tasks = taskhooks::hooks();
    tasks.bagItemCount = [](int itemId) { return ItemBag::instance()->getItemCountInBag(itemId); };
    tasks.openCompanionInteraction = [] {
        ZORUI* window = ZORUI::instance();
        if (!window->isOpen()) window->open();
        window->switchPage(3);
    };
    taskhooks::setHooks(tasks);
}

// The bag page answers the hero's automatic potions, the gathering reply and money changes.
void installBagUseHooks() {
    // Only a bag that the game entry built: these messages may come before it.
    static ItemPage* (*bagPage)() = [] {
        ItemBag* bag = ItemBag::existing();
        return bag && bag->isInitialized() ? bag->getBagPage() : nullptr;
    };
    HeroSupplyHooks supplies = heroSupplies::hooks();
    supplies.useItem = [](long long serverId) {
        ItemPage* bag = bagPage();
        if (const ClientItem* item = bag ? bag->getClientItemByDBID(serverId) : nullptr)
            bag->AutouseItem(item, 1, false);
    };
    heroSupplies::setHooks(supplies);
    NavigationHooks nav = NavigationModule::hooks();
    nav.useSpecificItem = [](long long actorId) {
        if (ItemPage* bag = bagPage()) bag->useSpecificItem(actorId);
    };
    nav.bagsFull = [] {
        ItemBag* bags = ItemBag::instance();
        ItemPage* bag = bags->getBagPage();
        ItemPage* temp = bags->getTempBagPage();
        return (!bag || bag->getBagSurplusCells() <= 0) && (!temp || temp->getBagSurplusCells() <= 0);
    };
    NavigationModule::setHooks(nav);
}

void installGuildWindowHooks() {
    TaskHooks tasks = taskhooks::hooks();
    tasks.openGuildWindow = [] {
        if (!CGuildUI::instance()->isShow()) CGuildUI::instance()->show(true);
    };
    taskhooks::setHooks(tasks);
}

void installPromptHooks() {
    // Giving up the login queue leaves for the login screen in the next frame.
    LoginQueueHooks queue = ZORLoginQueue::hooks();
    queue.returnToLogin = [] {
        if (GameScene* scene = GameScene::GetScene())
            scene->addMainCallBack(
                [](int) {
                    if (GameScene* s = GameScene::GetScene()) s->ChangeState(GAME_STATE_LOGIN);
                },
                0);
    };
    ZORLoginQueue::setHooks(queue);
}

void installMainMenuHooks() {
    // The function row's state; the quit entry returns to the login state.
    EffectHooks fx = effect::hooks();
    fx.functionRowState = [] { return gMainUI.functionRowState(); };
    effect::setHooks(fx);
    CGameMainUI::MenuHooks menu;
    menu.returnToLogin = [] {
        if (GameScene* scene = GameScene::GetScene()) scene->ChangeState(GAME_STATE_LOGIN);
    };
    CGameMainUI::setMenuHooks(menu);
}

// The main screen's bars: the action bar that gathering fills, and the player head's first
// fill when the hero's data arrives.
void installMainScreenBarsWiring() {
    NavigationHooks nav = NavigationModule::hooks();
    nav.progressBar = [] { return CGameMainUI::instance()->getProgressBar(); };
    nav.raiseGatherBar = [] { CGameMainUI::instance()->raiseProgressBar(); };
    NavigationModule::setHooks(nav);
}

// The bag's question boxes show the item selected in the bag.
void installItemCellWiring() {
    MessageBoxUI::setSelectedItemSource(&selectedBagItemForBox);
}

// The hero's automatic potions choose among the registered items, wait for their item
// cool-down group and use a stack through the bag page.
void installItemModelWiring() {
    HeroSupplyHooks supplies = heroSupplies::hooks();
    supplies.items = [](std::vector<SupplyItem>& out) {
        for (const auto& [id, item] : ItemMgr::instance()->getClientItemListByDBID()) {
            const ItemData* row = item->getItemData();
            if (row) out.push_back({id, row, item->getServerItem().location == ItemLocation_Bag});
        }
    };
    supplies.itemCDLeft = [](int cdType) { return CItemCD::instance()->remainOf(cdType); };
    // supplies.useItem: installBagUseHooks.
    supplies.freeBagCells = [] { return ItemBag::instance()->getBagPage()->getBagSurplusCells(); };
    supplies.bagItemCount = [](int itemId) { return ItemBag::instance()->getItemCountInBag(itemId); };
    heroSupplies::setHooks(supplies);
}

void installCharacterPanelHooks() {
    HeroHooks h = hero::hooks();
    h.equipFightPoint = [] { return CPlayerEquipAtrUI::instance()->CaculatePlayerEquipFightPoint(); };
    h.mountFightPoint = [] { return CHorseGrowUI::object().CaculateMountPoint(); };
    hero::setHooks(h);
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

void installFunctionUnlockHooks() {
    // The quest manager's completed list and hand-ins reach the function-unlock announcer.
}

// The back key's own steps for the roots it hides.
void installBackKeyWiring() {
    UIManagerHooks ui = UIManager::hooks();
    ui.reviveInTown = [] { CGameMainUI::RebornBycity(nullptr, nullptr); };
    ui.chatToMiddle = [] { onSwitchChatUIBtnUp(nullptr, reinterpret_cast<void*>(ChatUIType_Middle)); };
    ui.closeWelfare = [] { CWelfareUI::instance()->close(); };
    UIManager::setHooks(ui);
}

void installScenarioWiring() {
    UIManagerHooks ui = UIManager::hooks();
    ui.endScenario = [] { ScenarioModule::instance()->ExitScenario(); };
    UIManager::setHooks(ui);
    ScenarioHooks h;
    h.talkLines = [](int question, std::vector<Dialogue*>& lines) {
        lrTalkDialogue()->GetDialog(lines, question);
    };
    h.talkAnswer = [](int question, int choice, std::vector<Dialogue*>& lines) {
        lrTalkDialogue()->GetQuesTionNextDialog(lines, question, choice);
    };
    ScenarioModule::setHooks(h);
}

}  // namespace

void installGuideWiring() {
    GuideModuleHooks guide;
    guide.heroNavigation = &GameScene::GetHeroNavigation;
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

static void installGuildDialogHooks() {
    // The guild land's two activity NPCs open their panel from the dialogue's answer.
    TaskHooks task = taskhooks::hooks();
    task.openGuildZone = [](int mode) { GuildZoneActivityUI::instance()->open(mode); };
    taskhooks::setHooks(task);
}
// The marriage system and the guild boss: the wedding gate of the map and the router, and the
// NPC talks that open their windows.
namespace {
void installMarriageWiring() {
    TaskHooks task = taskhooks::hooks();
    task.openMarriageWindow = [] { WedingSystem::Instance()->ShowWedingMainUI(true); };
    task.openGuildBossWindow = [] { CGuildBossRankUI::instance()->ShowMainUI(true); };
    task.openExchangeShop = [] { CZORConvertShopUI::Instance()->ShowMainUI(true); };
    task.openMazeNpc = [] { CExpActivity::instance()->ShowNpcUI(true); };
    task.openSeedPanel = [] { CGetSeedUI::Instance()->ShowMainUI(true); };
    taskhooks::setHooks(task);
}
}  // namespace
// The update notice's download leaves the world for the update state.
void installWelfareWindowWiring() {
    UpdateMessageHooks update;
    update.startNextBaseUpdate = [] {
        GameScene* scene = GameScene::GetScene();
        if (!scene) return;
        g_Net.closeSocket();
        if (CupdateProcess* updater = scene->getUpdater()) updater->update_next_base_res();
        scene->ChangeState(GAME_STATE_UPDATE);
    };
    UpdateMessage::setHooks(update);
}

// Taking a guild-war resource point asks the war's resource panel.
static void installCampBattleWiring() {
    NavigationHooks nav = NavigationModule::hooks();
    nav.canTakeGuildPoint = [](int objectId) {
        // Only the guild-war map's points: the holders kept from the last war mean nothing elsewhere.
        ActorManager* actors = ActorManager::current();
        Map* map = actors ? actors->getMap() : nullptr;
        if (!map || map->getMapID() != CCrossServerSystem::kGuildWarMap) return true;
        return CCrossGuildResourse::instance()->canCollect(objectId);
    };
    NavigationModule::setHooks(nav);
}

// The gather action's planting panel and mining rule.
void installContestWiring() {
    NavigationHooks nav = NavigationModule::hooks();
    nav.openWaterPanel = [](long long plantId, bool inviteVisible) {
        CWaterPlantUI* panel = CWaterPlantUI::Instance();
        panel->setSelectPlantId(plantId);
        panel->ShowMainUI(true, inviteVisible);
    };
    nav.keepPlantToCollect = [](CPlant* plant, int type) {
        CWaterPlantUI::Instance()->setPlantInfoAndCollectType(plant, type);
    };
    nav.sendPlantCollect = [] { CWaterPlantUI::Instance()->sendCollectToServer(); };
    nav.canMine = [] { return CMutipMine::getInstance()->canMine(); };
    NavigationModule::setHooks(nav);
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
    installEffectHooks();
    installPanelSources();
    installTextHooks();
    installLoginHooks();
    installUIHooks();
    installHeroHooks();
    installTeamWiring();
    installWorldHooks();
    installCombatWiring();
    installCombatPanelHooks();
    installDialogueHooks();
    installItemHooks();
    installBagUseHooks();
    installGuildWindowHooks();
    installItemCellWiring();
    installItemModelWiring();
    installPromptHooks();
    installMainMenuHooks();
    installMainScreenBarsWiring();
    installCharacterPanelHooks();
    installTalismanWiring();
    installChatLinkWiring();
    installFunctionUnlockHooks();
    installGuideWiring();
    installScenarioWiring();
    installBackKeyWiring();
    installGuildDialogHooks();
    installMarriageWiring();
    installAccountChangeHooks();
    installWelfareWindowWiring();
    installCampBattleWiring();
    installContestWiring();
    installConvoyWiring();
    // The panels that act on the models' events whether or not they are built join them.
    worldlife::listen();
}
