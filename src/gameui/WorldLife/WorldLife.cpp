#include "gameui/WorldLife/WorldLife.h"

#include <vector>

#include "BaseModule/Combat/CombatModule.h"
#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Guide/GuideModule.h"
#include "BaseModule/Navigation/GatherState.h"
#include "BaseModule/Navigation/NavigationEvents.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Scenario/ScenarioModule.h"
#include "PlatformInterface/PlatformEvents.h"
#include "UI/FlySFX/FlySFXEvents.h"
#include "UI/Loading/LoadingModule.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/NumberInputBox.h"
#include "UI/UI/PanelFunctions.h"
#include "UI/UI/SkillTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/ActiVariant.h"
#include "common/CText.h"
#include "common/CompoundCfg.h"
#include "common/ConvoyCfg.h"
#include "common/DungeonCfg.h"
#include "common/ItemFeatureCfg.h"
#include "common/Net/Net.h"
#include "common/PromptCfg.h"
#include "common/ShopCfg.h"
#include "common/SignCfg.h"
#include "common/SocialCfg.h"
#include "common/StaminaCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "game/Actor/HeroPet.h"
#include "game/Actor/PartyMonster.h"
#include "game/Battle/BattleState.h"
#include "game/Chat/Chat.h"
#include "game/Friend/Friend.h"
#include "game/Item/FightPointState.h"
#include "game/Item/ItemCD.h"
#include "game/Item/ItemMgr.h"
#include "game/Map/Map.h"
#include "game/Map/Routing.h"
#include "game/Task/NpcDialogState.h"
#include "game/Task/TaskEvents.h"
#include "game/Task/TaskMgr.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/ActivePromptUI/ActivePromptUI.h"
#include "gameui/ActivePushZOR/ActivePushZOR.h"
#include "gameui/ActiveSkillUI.h"
#include "gameui/AcupointUI.h"
#include "gameui/Alchemy.h"
#include "gameui/Bath/Bath.h"
#include "gameui/BattleUI/BattleUI.h"
#include "gameui/BazzarItem.h"
#include "gameui/BeaconMainUI.h"
#include "gameui/BinFengHuoDongUI/BinFengHuoDongUI.h"
#include "gameui/BoundPhone/BoundPhone.h"
#include "gameui/BuffListUI.h"
#include "gameui/ChampionUI/ChampionMainUI.h"
#include "gameui/ChampionUI/ChampionSituation.h"
#include "gameui/ChampionUI/ChampionUI.h"
#include "gameui/ChampionUI/KillRank.h"
#include "gameui/ChampionUI/LYBattleUI.h"
#include "gameui/ChanllengePanelUi/ChanllengePanelUi.h"
#include "gameui/CheatsUI/CheatsUI.h"
#include "gameui/CheckPlayer/CheckPlayerUI.h"
#include "gameui/CommentUI.h"
#include "gameui/CompoundUI.h"
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/ConvoySystem/ConvoyUI.h"
#include "gameui/CopyMapUI/CopyMapUI.h"
#include "gameui/CrossGuild/CrossGuildPanels.h"
#include "gameui/CrossMelee/CrossMeleePanels.h"
#include "gameui/CrossServerSystem/CrossServerBattleUI.h"
#include "gameui/CrossServerSystem/CrossServerPanels.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/CultureTalismanUI.h"
#include "gameui/DailyItemMap/DailyItemMap.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/DirectHandleUI.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipChoseBag.h"
#include "gameui/EquipItemGetUI.h"
#include "gameui/EquipQualityUpUIZOR.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/EquipmentPropup.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/EverydayRecharge/EverydayRecharge.h"
#include "gameui/ExpActivity/ExpActivity.h"
#include "gameui/FieldBossUi/FieldBossUi.h"
#include "gameui/FindServerPerson/FindServerPerson.h"
#include "gameui/FirstRechargeGiftUI/FirstRechargeGiftUI.h"
#include "gameui/FirstRechargeGiftUI/RechargeGiftPerUI.h"
#include "gameui/FlowersUI.h"
#include "gameui/Friend/FriendUI.h"
#include "gameui/FriendAudioTalkUI.h"
#include "gameui/FriendTeamAdditionUI.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/GameRuleUIForKaKao.h"
#include "gameui/GaoShouRankListUI/GaoShouDuiZhanBiaoUI.h"
#include "gameui/GaoShouRankListUI/GaoShouTopUi.h"
#include "gameui/GetEquipWayUI.h"
#include "gameui/GetItemAnim.h"
#include "gameui/GiftShortUI/GiftShortUI.h"
#include "gameui/GoldUI/GoldUI.h"
#include "gameui/GrowUpUI.h"
#include "gameui/GuideSelfSetting.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Guild/GuildApplicant.h"
#include "gameui/Guild/GuildBossUI.h"
#include "gameui/Guild/GuildCopyMap.h"
#include "gameui/Guild/GuildPointConvertUI.h"
#include "gameui/Guild/GuildSetting.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/Guild/GuildWorld.h"
#include "gameui/Guild/GuildZone.h"
#include "gameui/HeadWearUI.h"
#include "gameui/HolidayBoss/HolidayBoss.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/HotActiveTip/HotActiveTip.h"
#include "gameui/HpAnim.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/ItemBagNotifyUI.h"
#include "gameui/ItemGetUI.h"
#include "gameui/ItemGetWayPanel.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/JzfbUI/JzfbUI.h"
#include "gameui/KaKaoFriend.h"
#include "gameui/KnightIsland/KnightIsland.h"
#include "gameui/LRCharacter/LRCharacter.h"
#include "gameui/LaddersUI/ChampionRankGift.h"
#include "gameui/LaddersUI/ChampionRankUI.h"
#include "gameui/LaddersUI/PlayerRankUI.h"
#include "gameui/LaddersUI/RankHistoryUI.h"
#include "gameui/LevelGiftUI/LevelGiftUI.h"
#include "gameui/LoginQueueUI.h"
#include "gameui/LuoYangShuiDao/LuoYangShuiDao.h"
#include "gameui/MagicSystem/MagicSystemUI.h"
#include "gameui/Mail/Mail.h"
#include "gameui/Mail/MailUI.h"
#include "gameui/MainActivity/MainActivity.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/Marriage/RingSystemUI.h"
#include "gameui/Marriage/WedingSystem.h"
#include "gameui/MasterTilTleTip.h"
#include "gameui/Mentor/SocialContactUI.h"
#include "gameui/Mentor/shituUI.h"
#include "gameui/MissionUI.h"
#include "gameui/MountSkill/MountSkill.h"
#include "gameui/MultyExpUI.h"
#include "gameui/MutipMine/MutipMine.h"
#include "gameui/NPCMissionUI.h"
#include "gameui/NewShortcutPage.h"
#include "gameui/NewZORZP/NewZORZP.h"
#include "gameui/NpcStore/NpcItemStore.h"
#include "gameui/NpcStore/NpcStore.h"
#include "gameui/OnlineLotteryUI/OnlineLotteryUI.h"
#include "gameui/OnlineSurveyUI/OnlineSurveyUI.h"
#include "gameui/OpenFunctionUi.h"
#include "gameui/OpenServerActive/OpenServerActive.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/PlayerListUI.h"
#include "gameui/PlayerShortcuts.h"
#include "gameui/PlayerSkill.h"
#include "gameui/PlayerSkillCheatsTips.h"
#include "gameui/PlayerSkillTip.h"
#include "gameui/PlayerSkillTips.h"
#include "gameui/PlayerTrade/PlayerTrade.h"
#include "gameui/PlayingCard/PlayingCardUI.h"
#include "gameui/PrayUI/PrayUI.h"
#include "gameui/PushActiveUI/PushActiveUI.h"
#include "gameui/QuestionAndAnswerUI/QuestionAndAnswerUI.h"
#include "gameui/RealRoom/RealRoom.h"
#include "gameui/RechargeUI/CardWindow.h"
#include "gameui/RechargeUI/PresentFriendGoldUI.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/ResolveEquipment.h"
#include "gameui/SevenDaysGift/SevenDaysGift.h"
#include "gameui/ShareGift/ZORShareWeiboUI.h"
#include "gameui/ShenMiTianLao/ShenMiTianLaoGaoShouZhuZhen.h"
#include "gameui/ShenMiTianLao/ShenMiTianLaoUI.h"
#include "gameui/Shop/Shop.h"
#include "gameui/ShowUI.h"
#include "gameui/SitDown.h"
#include "gameui/SkillAnQi/SkillAnQi.h"
#include "gameui/SkillPanel.h"
#include "gameui/SlaveSystem/SlaveSystemMainUI.h"
#include "gameui/SmallBag.h"
#include "gameui/SpecialBuffList.h"
#include "gameui/SpecialSkillUI.h"
#include "gameui/SpreaderUI.h"
#include "gameui/StrengthGrowUp.h"
#include "gameui/SystemMessageUI.h"
#include "gameui/SystemSetUI.h"
#include "gameui/TalismanBaseUI.h"
#include "gameui/Target.h"
#include "gameui/TargetHeadMenu.h"
#include "gameui/TaskTeamTabUI.h"
#include "gameui/Team/TeamMainPage.h"
#include "gameui/Team/TeamUI.h"
#include "gameui/TodayPanicBuying/TodayPanicBuying.h"
#include "gameui/TokenStore/TokenStore.h"
#include "gameui/TopUi/TopUi.h"
#include "gameui/UICombo.h"
#include "gameui/UnbindEquipUI.h"
#include "gameui/UpdateMessage/UpdateMessage.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "gameui/VitalityConvert/VitalityConvert.h"
#include "gameui/WaterPlantUI/WaterPlantUI.h"
#include "gameui/WelcomeUI.h"
#include "gameui/WelfareUI/Exppool.h"
#include "gameui/WelfareUI/OnlineAwardUI.h"
#include "gameui/WelfareUI/RechargeGiftUI.h"
#include "gameui/WelfareUI/RechargeMonthCard.h"
#include "gameui/WelfareUI/WelfareUI.h"
#include "gameui/WingGem/GemLevelUpUI.h"
#include "gameui/WingGem/GemTips.h"
#include "gameui/WingGem/WingLevelUpUI.h"
#include "gameui/WingTrial/WingTrial.h"
#include "gameui/WingUI/WingUI.h"
#include "gameui/WorldBossUI/WorldBossUI.h"
#include "gameui/WorldLife/ItemListeners.h"
#include "gameui/WorldMiniMap.h"
#include "gameui/ZORAchieve/ZORAchieve.h"
#include "gameui/ZORCard/PetSkillTips.h"
#include "gameui/ZORCard/ZORCardGetUI.h"
#include "gameui/ZORCard/ZORCardTips.h"
#include "gameui/ZORCard/ZORListUI.h"
#include "gameui/ZORCardLevelUpUI/ZORCardLevelUpUI.h"
#include "gameui/ZORConvertShopUI/ZORConvertShopUI.h"
#include "gameui/ZORDiscovery/ZORDiscovery.h"
#include "gameui/ZORExpedition/ZORExpedition.h"
#include "gameui/ZORGift/ZORGift.h"
#include "gameui/ZORGiftPack/ZORGiftPack.h"
#include "gameui/ZORLevelPrompt.h"
#include "gameui/ZORShop/ZORShop.h"
#include "gameui/ZORTeam/ZORTeam.h"
#include "gameui/ZORUI/ZORUI.h"
#include "gameui/ZhouHuanRenWuUI.h"
#include "gameui/ZhuXianTaUI/ZhuXianTaUI.h"
#include "gameui/shouHuUI/shouHuUI.h"
#include "graphics/Animation.h"
#include "graphics/SceneInstance.h"
#include "graphics/VisualEffect.h"
#include "graphics/WeatherSystem.h"
#include "protocol/player.h"

namespace {

void (*s_observer)(const WorldStep&, float) = nullptr;

// The main menu's buttons as the panels added them.
std::vector<MenuButton>& menuButtons() {
    static std::vector<MenuButton> buttons;
    return buttons;
}

Map* currentMap() {
    ActorManager* actors = ActorManager::current();
    return actors ? actors->getMap() : nullptr;
}

// The quests' moments that several panels follow whether or not they are built, each in the
// order written here: the tracker's pending redraw, the quest log's selection, the weekly
// panel, the main menu's unlocking, the welcome window, the function announcer, the escort's end.
void listenToQuests() {
    ModelSubscriptions& run = worldlife::listening();
    TaskEvents& quests = taskEvents();
    run.add(quests.acceptedQuestsChanged, [] { CNPCMissionUI::Instance()->addRec_task_short_cut(); });
    run.add(quests.questGivenUp, [](int taskId) {
        CMissionUI* log = CMissionUI::Instance();
        log->setSelectedTask(taskId);
        log->ClearTaskBounds();
        log->updateTaskList(0, taskId);
        log->updateTaskPanel(0, taskId);
    });
    run.add(quests.questsUpdated, [] { CZhouHuanRenWuUI::instance()->UpdateInfo(); });
    run.add(quests.completedListArrived, [] {
        CGameMainUI::instance()->findActivatedMenu();
        CWelcomeUI::openIfQuestReady();
        OpenFunctionUi::instance()->load();
    });
    run.add(quests.questCompleted, [](int taskId) {
        CGameMainUI* menu = CGameMainUI::instance();
        menu->activatingMenuByQuestID(taskId);
        menu->showMenu(menu->getMainMenuIsShow(), 0);
        OpenFunctionUi::instance()->checkAddFunctionList();
    });
    run.add(quests.escortEnded, [](int) { ConvoySystem::Instance()->escortQuestEnded(); });
}

// The moments that one module or panel follows whether or not it is built: the tutorial's
// touches and shown windows, the NPC the dialogue talks to (before its answer loads it), a
// learned skill's icon landing (the shortcut bar, then the skill page), a new pay list (the rebate
// table, then an open recharge window) and the hero's revival (automatic play resumes, before
// the main screen hears it).
void listenToModules() {
    ModelSubscriptions& run = worldlife::listening();
    GuideModule::listenToUI(run);
    run.add(navigationEvents().talkStarted, [](long long id) { NpcDialogState::get().setNpcActorID(id); });
    run.add(flySFXEvents().skillLanded, [](int) {
        CNewShortcutPage::Instance()->UpdateSetting();
        CPlayerSkill::instance()->UpdateSkill();
    });
    run.add(platformEvents().payListChanged, [] { rechargeOnPayListChanged(); });
    run.add(modelevents::heroRevived(), [] { HangUpState::get().onHeroRevived(); });
}

// The windows an NPC's talk or a quest's moment opens (panelfunctions), one line per function:
// the NPC's data id or the named moment, the panel, and what it opens. The quest code asks for
// the function and names no panel.
struct PanelFunctionLine {
    int function;
    const char* panel;
    void (*open)();
};

void openMazeNpc() {
    CExpActivity::instance()->ShowNpcUI(true);
}

constexpr PanelFunctionLine kPanelFunctions[] = {
    // The maze's NPCs open the maze's own dialog.
    {140, "CExpActivity", &openMazeNpc},
    {141, "CExpActivity", &openMazeNpc},
    {142, "CExpActivity", &openMazeNpc},
    {143, "CExpActivity", &openMazeNpc},
    {293, "CExpActivity", &openMazeNpc},
    {211, "CZORConvertShopUI", [] { CZORConvertShopUI::Instance()->ShowMainUI(true); }},
    // The guild land's activity panel: the prize items (129), the bonfires (130).
    {129, "GuildZoneActivityUI", [] { GuildZoneActivityUI::instance()->open(0); }},
    {130, "GuildZoneActivityUI", [] { GuildZoneActivityUI::instance()->open(1); }},
    {59, "WedingSystem", [] { WedingSystem::Instance()->ShowWedingMainUI(true); }},
    {255, "CGuildBossRankUI", [] { CGuildBossRankUI::instance()->ShowMainUI(true); }},
    // A companion quest's aim is done: the companion window on its interaction page.
    {panelfunctions::kCompanionInteraction, "ZORUI",
     [] {
         ZORUI* window = ZORUI::instance();
         if (!window->isOpen()) window->open();
         window->switchPage(3);
     }},
    {panelfunctions::kGuildWindow, "CGuildUI",
     [] {
         if (!CGuildUI::instance()->isShow()) CGuildUI::instance()->show(true);
     }},
    {panelfunctions::kStaminaPurchase, "CPlayerEquipAtrUI", [] { OnBtnBuyPhyPower(nullptr, nullptr); }},
    {230, "CGetSeedUI", [] { CGetSeedUI::Instance()->ShowMainUI(true); }},
    // The growing plant the planting state holds; the invite for the hero's own guild plant.
    {panelfunctions::kWaterPlant, "CWaterPlantUI",
     [] { CWaterPlantUI::Instance()->ShowMainUI(true, PlantState::get().getOwn()); }},
};

// Every step of the world's panels and modules. Within a phase the order is the one the world
// needs: a step that builds on another comes after it, and a step that is conditional says so
// itself (a panel that may not be built is asked with existing()).
constexpr WorldStep kSteps[] = {
    // ---- Entering the world: the variable store, the scene-wide effects and the actor registry
    // first, then the panels.
    {WorldPhase::Enter, "Variant", [](float) { Variant::instance(); }},
    {WorldPhase::Enter, "SceneInstance",
     [](float) {
         SceneInstance::instance()->Initialize();
         Log::PrintAndroidErrorLog("SceneInstance::instance().Initialize()");
     }},
    {WorldPhase::Enter, "VisualEffect",
     [](float) {
         VisualEffect* fx = VisualEffect::CreateInstance();
         fx->InitPostEffects();
         fx->SetPostEffect(EPostEffect_None);
     }},
    {WorldPhase::Enter, "WeatherSystemManager",
     [](float) { WeatherSystemManager::CreateInstance()->SetWeatherType(EWeather_None); }},
    {WorldPhase::Enter, "ActorManager",
     [](float) {
         if (ActorManager* actors = ActorManager::current()) actors->onGameStateEnter();
     }},
    {WorldPhase::Enter, "CActiveSkillUI", [](float) { CActiveSkillUI::instance(); }},
    // The challenge hub is loaded hidden; the daily window's tabs show it.
    {WorldPhase::Enter, "ChanllengePanelUi", [](float) { ChanllengePanelUi::instance(); }},
    // The master tournament's lists and bracket exist from the start of play, hidden.
    {WorldPhase::Enter, "CGaoShouTopUi", [](float) { CGaoShouTopUi::instance(); }},
    {WorldPhase::Enter, "CGaoShouDuiZhanBiaoUI", [](float) { CGaoShouDuiZhanBiaoUI::instance(); }},
    // The ranking window builds its layout now, hidden.
    {WorldPhase::Enter, "CTopUi", [](float) { CTopUi::instance(); }},
    {WorldPhase::Enter, "CPlayerSkillTip", [](float) { CPlayerSkillTip::instance(); }},
    {WorldPhase::Enter, "CPlayerSkillCheatsTips", [](float) { CPlayerSkillCheatsTips::instance(); }},
    {WorldPhase::Enter, "CSkillPanel", [](float) { CSkillPanel::instance(); }},
    {WorldPhase::Enter, "CHorseGrowUI", [](float) { CHorseGrowUI::instance(); }},
    {WorldPhase::Enter, "CNewShortcutPage", [](float) { CNewShortcutPage::Instance(); }},
    {WorldPhase::Enter, "CHpAnim", [](float) { CHpAnim::instance(); }},
    {WorldPhase::Enter, "CTargetHeadMenu", [](float) { CTargetHeadMenu::instance(); }},
    {WorldPhase::Enter, "BuffListUI", [](float) { BuffListUI::instance(); }},
    // Built on entry, before the windows, so that a window opened later draws over the gain notices.
    {WorldPhase::Enter, "CItemGetUI", [](float) { CItemGetUI::instance(); }},
    {WorldPhase::Enter, "Target", [](float) { Target::instance(); }},
    {WorldPhase::Enter, "CZhouHuanRenWuUI", [](float) { CZhouHuanRenWuUI::instance(); }},
    {WorldPhase::Enter, "ZORLoginQueue", [](float) { ZORLoginQueue::instance(); }},
    {WorldPhase::Enter, "CTaskTeamTabUI", [](float) { CTaskTeamTabUI::instance(); }},
    // The camp battlefield follows the map loading from the first map on.
    {WorldPhase::Enter, "CBattleUI", [](float) { CBattleUI::instance(); }},
    // The daily window object exists from entry on; its layout is built hidden at world entry.
    {WorldPhase::Enter, "CDailyUI", [](float) { CDailyUI::instance(); }},
    // The team window exists before the team messages arrive.
    {WorldPhase::Enter, "TeamUI", [](float) { TeamUI::Instance(); }},
    // The guard battle's in-map panel and notice wait for its messages.
    {WorldPhase::Enter, "LYBattleUI", [](float) { LYBattleUI::instance()->init(); }},
    // The market's windows are built at world entry; the trade window at the first trade.
    {WorldPhase::Enter, "CConSalesBank", [](float) { CConSalesBank::instance(); }},
    {WorldPhase::Enter, "CPlayerTrade", [](float) { CPlayerTrade::instance(); }},
    {WorldPhase::Enter, "CSpecialSkillUI", [](float) { CSpecialSkillUI::instance(); }},
    // The wheel bag window comes before the bag, whose wheel page puts its cells into it.
    {WorldPhase::Enter, "CZORGiftPack", [](float) { CZORGiftPack::instance(); }},
    // The hero's item pages; the bag-init message fills them.
    {WorldPhase::Enter, "ItemBag", [](float) { ItemBag::instance(); }},
    {WorldPhase::Enter, "ItemTipsUI", [](float) { ItemTipsUI::instance(); }},
    {WorldPhase::Enter, "SmallBag", [](float) { SmallBag::instance(); }},
    // The stores move their panels into the small bag's frame.
    {WorldPhase::Enter, "NpcStore", [](float) { NpcStore::instance(); }},
    {WorldPhase::Enter, "TokenStore", [](float) { TokenStore::instance(); }},
    {WorldPhase::Enter, "CNpcItemStore", [](float) { CNpcItemStore::instance(); }},
    // The shop asks for its six lists as it is built.
    {WorldPhase::Enter, "CShop", [](float) { CShop::instance(); }},
    {WorldPhase::Enter, "CBazzarItem", [](float) { CBazzarItem::instance(); }},
    // The main screen last: it builds on the panels above.
    {WorldPhase::Enter, "CGameMainUI", [](float) { CGameMainUI::instance()->Load(); }},
    // The mine counter and the guard dungeon's windows wait hidden for their messages.
    {WorldPhase::Enter, "CMutipMine", [](float) { CMutipMine::getInstance()->init(); }},
    {WorldPhase::Enter, "shouHuUI", [](float) { shouHuUI::Instance(); }},
    {WorldPhase::Enter, "CShenMiTianLaoUI", [](float) { CShenMiTianLaoUI::instance(); }},
    {WorldPhase::Enter, "CShenMiTianLaoGaoShouZhuZhen", [](float) { CShenMiTianLaoGaoShouZhuZhen::instance(); }},
    {WorldPhase::Enter, "CUnbindEquipUI", [](float) { CUnbindEquipUI::instance()->init(); }},
    // The level prompts light buttons of the main screen, so they come after it.
    {WorldPhase::Enter, "ZORLevelPrompt", [](float) { ZORLevelPrompt::instance(); }},
    {WorldPhase::Enter, "CIconRemindPage", [](float) { CIconRemindPage::instance(); }},
    {WorldPhase::Enter, "CPlayerListUI", [](float) { CPlayerListUI::Instace(); }},
    {WorldPhase::Enter, "CFlowersUI", [](float) { CFlowersUI::instance(); }},
    {WorldPhase::Enter, "CChat", [](float) { CChat::instance(); }},
    // The guild window is built hidden, so its handlers find its pages from the first message.
    {WorldPhase::Enter, "CGuildUI", [](float) { CGuildUI::instance()->show(false); }},
    // The card level-up window and its material windows, built hidden.
    {WorldPhase::Enter, "CZORCardLevelUpUI", [](float) { CZORCardLevelUpUI::instance(); }},
    {WorldPhase::Enter, "CZORCardLevelFangRuCaiLiaoUI", [](float) { CZORCardLevelFangRuCaiLiaoUI::instance(); }},
    {WorldPhase::Enter, "CZORCardLevelNumMaxUI", [](float) { CZORCardLevelNumMaxUI::instance(); }},
    // After the main screen: the private window shares the chat's recording indicator.
    {WorldPhase::Enter, "FriendAudioTalkUI", [](float) { FriendAudioTalkUI::getInstance(); }},
    {WorldPhase::Enter, "GuideModule", [](float) { GuideModule::instance()->Initialize(); Log::GetInstance()->info_out("GuideModule::instance().Initialize()"); }},
    {WorldPhase::Enter, "ScenarioModule", [](float) { ScenarioModule::instance()->Initialize(); }},
    {WorldPhase::Enter, "CBeaconMainUI", [](float) { CBeaconMainUI::instance(); }},
    // The guild's shout editor and approval settings are built hidden before the first frame.
    {WorldPhase::Enter, "CGuildWorld", [](float) { CGuildWorld::instance(); }},
    {WorldPhase::Enter, "GuildSettingUI", [](float) { GuildSettingUI::intstance(); }},
    // The contacts window exists from entry on: the list handlers refresh it.
    {WorldPhase::Enter, "CFriendUI", [](float) { CFriendUI::instance(); }},
    // The companion window is built hidden, with the pages of its other panels.
    {WorldPhase::Enter, "ZORUI", [](float) { ZORUI::instance(); }},
    // The magic-weapon window is built hidden; it keeps the weapon's state for its pages.
    {WorldPhase::Enter, "CMagicSystemUI", [](float) { CMagicSystemUI::instance(); }},
    // The companion personality's tooltip and trial window are built hidden; its page waits
    // for the companion window's root and is built by the first access that finds it.
    {WorldPhase::Enter, "CBuffTips", [](float) { CBuffTips::instance(); }},
    {WorldPhase::Enter, "CLRCharacterFB", [](float) { CLRCharacterFB::instance(); }},
    {WorldPhase::Enter, "CLRCharacter", [](float) { CLRCharacter::instance(); }},
    // The companion teams, the hunt windows and the combination preview are built hidden; the
    // hunt records and teams arrive with the roster, before any of them is opened.
    {WorldPhase::Enter, "PetCombInfoGSDataYuLan", [](float) { PetCombInfoGSDataYuLan::instance(); }},
    {WorldPhase::Enter, "CZORTeam", [](float) { CZORTeam::instance(); }},
    {WorldPhase::Enter, "CChooseZORTeam", [](float) { CChooseZORTeam::instance(); }},
    {WorldPhase::Enter, "CDiscoveryResult", [](float) { CDiscoveryResult::instance(); }},
    // The companion skill tooltip exists from entry on: the learning answer moves it.
    {WorldPhase::Enter, "CPetSkillTips", [](float) { CPetSkillTips::instance(); }},
    // The companion wheel exists from entry on: its messages and variants arrive at any time.
    {WorldPhase::Enter, "CNewZORZP", [](float) { CNewZORZP::instance(); }},
    // The lucky wheel is built hidden; it opens from the HUD's "luckywheel1".
    {WorldPhase::Enter, "CZORGift", [](float) { CZORGift::instance(); }},
    // The pray and number-lottery panels are built hidden; the lottery asks for the draw now.
    {WorldPhase::Enter, "CPrayUI", [](float) { CPrayUI::instance(); }},
    {WorldPhase::Enter, "OnlineLotteryUI", [](float) { OnlineLotteryUI::instance(); }},
    {WorldPhase::Enter, "CFriendTeamAdditionUI", [](float) { CFriendTeamAdditionUI::instance(); }},
    // The card turning's turns are asked for at entry; the panel opens from the HUD's "cardturn1".
    {WorldPhase::Enter, "CPlayingCardUI", [](float) { CPlayingCardUI::instance()->request_state(); }},
    // The companion expedition's windows are built hidden for its replies and fight maps.
    {WorldPhase::Enter, "CZORExpedition", [](float) { CZORExpedition::instance(); }},
    // The VIP, sharing and level-gift windows are built hidden: their records arrive at any time.
    {WorldPhase::Enter, "VIPZORUI", [](float) { VIPZORUI::instance(); }},
    {WorldPhase::Enter, "ZORShareWeiboUI", [](float) { ZORShareWeiboUI::instance(); }},
    {WorldPhase::Enter, "CLevelGiftUI", [](float) { CLevelGiftUI::instance(); }},
    // The recharge windows are built hidden: their server answers arrive at any time.
    {WorldPhase::Enter, "CRechargeUI", [](float) { CRechargeUI::instance(); }},
    {WorldPhase::Enter, "CYueKaZhiZunKaBack", [](float) { CYueKaZhiZunKaBack::instance(); }},
    {WorldPhase::Enter, "CPresentFriendGoldUI", [](float) { CPresentFriendGoldUI::Instance(); }},
    {WorldPhase::Enter, "CEverydayRecharge", [](float) { CEverydayRecharge::Instance(); }},
    {WorldPhase::Enter, "CTodayPanicBuying", [](float) { CTodayPanicBuying::instance(); }},
    {WorldPhase::Enter, "CBinFengHuoDongUI", [](float) { CBinFengHuoDongUI::instance(); }},
    // The growth guide asks for the growth-path states at once; the welfare windows are built
    // closed, the update notice each entry.
    {WorldPhase::Enter, "CGrowUpUI", [](float) { CGrowUpUI::instance(); }},
    {WorldPhase::Enter, "OnlineSurveyUI", [](float) { OnlineSurveyUI::instance(); }},
    {WorldPhase::Enter, "CBoundPhone", [](float) { CBoundPhone::instance(); }},
    {WorldPhase::Enter, "CSevenDaysGift", [](float) { CSevenDaysGift::instance(); }},
    {WorldPhase::Enter, "GoldUI", [](float) { GoldUI::instance(); }},
    // The arena hub first: the ladder page lives in its window.
    {WorldPhase::Enter, "CChampionMainUI", [](float) { CChampionMainUI::instance(); }},
    {WorldPhase::Enter, "CChampionRankUI", [](float) { CChampionRankUI::Instance(); }},
    {WorldPhase::Enter, "CPlayerRankUI", [](float) { CPlayerRankUI::instance(); }},
    {WorldPhase::Enter, "CChampionRankGift", [](float) { CChampionRankGift::Instance(); }},
    {WorldPhase::Enter, "RankHistoryUI", [](float) { RankHistoryUI::instance(); }},
    // The coolie window is built closed; its lists arrive at any time.
    {WorldPhase::Enter, "CSlaveSystemMainUI", [](float) { CSlaveSystemMainUI::instance(); }},
    {WorldPhase::Enter, "UpdateMessage", [](float) { UpdateMessage::instance()->load(); }},
    // The daily rest and the bath panels are built hidden: their variables arrive at any time.
    {WorldPhase::Enter, "CJzfbUI", [](float) { CJzfbUI::instance(); }},
    {WorldPhase::Enter, "CBath", [](float) { CBath::instance(); }},
    // The dungeon overlays, the clearance panel, the sweep panels and the tower are built
    // hidden: their server messages arrive at any time.
    {WorldPhase::Enter, "CCopyProgressUI", [](float) { CCopyProgressUI::instance(); }},
    {WorldPhase::Enter, "CSpecialCopyMap", [](float) { CSpecialCopyMap::Instace(); }},
    {WorldPhase::Enter, "CCopyFlop", [](float) { CCopyFlop::instance(); }},
    {WorldPhase::Enter, "CWipeoutUI", [](float) { CWipeoutUI::instance(); }},
    {WorldPhase::Enter, "CRaidCopyMap", [](float) { CRaidCopyMap::Instace(); }},
    {WorldPhase::Enter, "CZhuXianTaUI", [](float) { CZhuXianTaUI::instance(); }},
    {WorldPhase::Enter, "ConvoyUI", [](float) { ConvoyUI::Instance(); }},
    // The waterway's entry panel, and with it the award list.
    {WorldPhase::Enter, "CLuoYangShuiDao", [](float) { CLuoYangShuiDao::instance(); }},
    // ---- Each frame of the world with no loading screen up, in the world's order: the main
    // screen first (it ticks its own panels), then the map and the actor registry on the
    // slow-motion time, then the hero's navigation, the combat module and the features.
    {WorldPhase::Frame, "CGameMainUI", [](float dt) { CGameMainUI::instance()->update(dt); }},
    {WorldPhase::Frame, "Map", [](float dt) { if (Map* map = currentMap()) map->update(dt); }, WorldClock::SlowMotion},
    {WorldPhase::Frame, "ActorManager", [](float dt) { if (ActorManager* actors = ActorManager::current()) actors->update(dt); }, WorldClock::SlowMotion},
    {WorldPhase::Frame, "NavigationModule", [](float dt) { if (NavigationModule* nav = NavigationModule::current()) nav->Update(dt); }},
    {WorldPhase::Frame, "CombatModule", [](float dt) { CombatModule::instance()->Update(dt); }},
    {WorldPhase::Frame, "ScenarioModule", [](float dt) { ScenarioModule::instance()->Update(dt); }},
    {WorldPhase::Frame, "CNPCMissionUI", [](float dt) { CNPCMissionUI::Instance()->update(dt); }},
    {WorldPhase::Frame, "GuideModule", [](float dt) { GuideModule::instance()->Update(dt); }},
    {WorldPhase::Frame, "OpenFunctionUi", [](float dt) { OpenFunctionUi::instance()->update(dt); }},
    {WorldPhase::Frame, "CItemCD", [](float dt) { CItemCD::instance()->updateCD(dt); }},
    {WorldPhase::Frame, "CDailyUI", [](float dt) { CDailyUI::instance()->check_notify(dt); }},
    // The loudspeaker banner, then the channel voice countdown.
    {WorldPhase::Frame, "CChat", [](float dt) { CChat::instance()->onTrumpetUpdate(dt); }},
    // The quiz's phases run on the client's clock, open or not.
    {WorldPhase::Frame, "CQuestionAndAnswerUI", [](float dt) { CQuestionAndAnswerUI::quiz()->update(dt); }},
    {WorldPhase::Frame, "OnlineLotteryUI", [](float dt) { if (OnlineLotteryUI* lottery = OnlineLotteryUI::existing()) lottery->update(dt); }},
    {WorldPhase::Frame, "CPrayUI", [](float dt) { if (CPrayUI* pray = CPrayUI::existing()) pray->update(dt); }},
    // The arena hub, shown or not: the ladder's timers hang on it.
    {WorldPhase::Frame, "CChampionMainUI", [](float dt) { if (CChampionMainUI* built = CChampionMainUI::existing()) built->OnUpdate(dt); }},
    {WorldPhase::Frame, "CGameHangUp", [](float dt) { CGameHangUp::GetInstance()->update(dt); }},
    // Set-up is tried again each frame until the table and the hero are there.
    {WorldPhase::Frame, "ZORLevelPrompt", [](float dt) { ZORLevelPrompt::instance()->update(dt); }},
    {WorldPhase::Frame, "EquipmentPropup", [](float dt) { EquipmentPropup::instance()->Update(dt); }},
    {WorldPhase::Frame, "CPlayerEquipAtrUI", [](float dt) { CPlayerEquipAtrUI* equip = CPlayerEquipAtrUI::instance(); equip->Update(dt); equip->updateSpeed(dt); }},
    // The hang-up map's minutes count down while its panel shows.
    {WorldPhase::Frame, "ShowKnigtIslandInfo", [](float dt) { ShowKnigtIslandInfo::Instance()->Update(dt); }},
    {WorldPhase::Frame, "ZORUI", [](float dt) { if (ZORUI* companions = ZORUI::existing()) companions->UpdatePutOn(dt); }},
    {WorldPhase::Frame, "CHorseGrowUI", [](float dt) { if (CHorseGrowUI* mounts = CHorseGrowUI::existing()) mounts->updatePutOn(dt); }},
    {WorldPhase::Frame, "COnlineAwardUI", [](float dt) { if (COnlineAwardUI* built = COnlineAwardUI::existing()) built->update(dt); }},
    {WorldPhase::Frame, "COpenServerActive", [](float dt) { if (COpenServerActive* built = COpenServerActive::existing()) built->update(dt); }},
    {WorldPhase::Frame, "EquipChangeUIZOR", [](float dt) { EquipChangeUIZOR* refine = EquipChangeUIZOR::instance(); refine->Update(dt); refine->OneKeyRefineUpdate(dt); refine->OneKeySendRefineToServer(dt); }},
    {WorldPhase::Frame, "ItemBagNotifyUI", [](float dt) { ItemBagNotifyUI::instance()->Update(dt); }},
    {WorldPhase::Frame, "CGrowUpUI", [](float dt) { if (CGrowUpUI* built = CGrowUpUI::existing()) built->UpdateAnim(dt); }},
    // The pushed notice follows the map once the hero's base info has built it.
    {WorldPhase::Frame, "CPushActiveUI", [](float dt) { if (CPushActiveUI* notice = CPushActiveUI::existing()) notice->Update(dt); }},
    {WorldPhase::Frame, "WedingSystem", [](float dt) { WedingSystem::Instance()->update(dt); }},
    {WorldPhase::Frame, "VIPZORUI", [](float dt) { VIPZORUI::update(dt); }},
    {WorldPhase::Frame, "CGuildBossTimeUI", [](float dt) { if (CGuildBossTimeUI* built = CGuildBossTimeUI::existing()) built->Update(dt); }},
    // Builds the skill-book page on the first frame, then plays its point animation.
    {WorldPhase::Frame, "CCheatsUI", [](float dt) { CCheatsUI::instance()->Update(dt); }},
    // The first call builds the alchemy panel, so it exists from the first frame of the world.
    {WorldPhase::Frame, "CAlchemy", [](float dt) { CAlchemy::instance()->Update(dt); }},
    {WorldPhase::Frame, "CTalismanBaseUI", [](float dt) { CTalismanBaseUI::instance()->UpdateTimer(dt); }},
    {WorldPhase::Frame, "CCultureTalismanUI", [](float dt) { CCultureTalismanUI::instance()->Update(dt); }},
    // The phone-binding code countdown runs on the plain frame time, after the features (the
    // hero's own update runs on the slow-motion time).
    {WorldPhase::Frame, "CBoundPhone", [](float dt) { if (CBoundPhone* built = CBoundPhone::existing()) built->updateGetCodeTime(dt); }},
    // ---- Each frame of the main screen (after the companion head), CGameMainUI::update, in
    // the main screen's order.
    {WorldPhase::ScreenFrame, "CGameMainUI", [](float dt) { CGameMainUI::instance()->UpdateZORTSWWUI(dt); }},
    // The card level-up window runs its animation once a frame (not a second time later on).
    {WorldPhase::ScreenFrame, "CZORCardLevelUpUI", [](float dt) { CZORCardLevelUpUI::instance()->Update(dt); }},
    {WorldPhase::ScreenFrame, "Target", [](float) { if (Target* target = Target::existing()) target->updataTargetHP(); }},
    {WorldPhase::ScreenFrame, "CSystemMessageUI", [](float dt) { CSystemMessageUI::instance()->update(dt); }},
    {WorldPhase::ScreenFrame, "CZORCardLevelNumMaxUI", [](float dt) { CZORCardLevelNumMaxUI::instance()->Update(dt); }},
    {WorldPhase::ScreenFrame, "CItemGetUI", [](float dt) { if (CItemGetUI* gains = CItemGetUI::existing()) gains->update(dt); }},
    {WorldPhase::ScreenFrame, "CSpecialSkillUI", [](float dt) { CSpecialSkillUI::instance()->update(dt); }},
    {WorldPhase::ScreenFrame, "UICombo", [](float dt) { UICombo::getInstance().update(dt); }},
    {WorldPhase::ScreenFrame, "CSitDown", [](float dt) { CSitDown::instance()->update(dt); }},
    // The coolie window: its rows and the fight's leave countdown.
    {WorldPhase::ScreenFrame, "CSlaveSystemMainUI", [](float dt) { if (CSlaveSystemMainUI* coolie = CSlaveSystemMainUI::existing()) coolie->Update(dt); }},
    {WorldPhase::ScreenFrame, "CHpAnim", [](float dt) { CHpAnim::instance()->Update(dt); }},
    // The window is built at world entry; its countdowns run from then on.
    {WorldPhase::ScreenFrame, "ZORUI", [](float dt) { if (ZORUI* companions = ZORUI::existing()) companions->Update(dt); }},
    {WorldPhase::ScreenFrame, "ItemTipsUI", [](float dt) { ItemTipsUI::instance()->updatefloat(dt); }},
    {WorldPhase::ScreenFrame, "EquipmentMainUI", [](float dt) { EquipmentMainUI::instance()->Update(dt); }},
    // The territory war and master contest pages.
    {WorldPhase::ScreenFrame, "CChampionSituation", [](float dt) { CChampionSituation::instance()->update(dt); }},
    {WorldPhase::ScreenFrame, "ChampionUI", [](float dt) { ChampionUI::instance()->update(dt); }},
    {WorldPhase::ScreenFrame, "CActiveSkillUI", [](float dt) { CActiveSkillUI::tick(dt); }},
    // The bath's clock and cooldowns run whether or not its panels show.
    {WorldPhase::ScreenFrame, "CBath", [](float dt) { if (CBath* bath = CBath::existing()) bath->update(dt); }},
    // The heart-talk clock runs whether or not the companion window is open.
    {WorldPhase::ScreenFrame, "CLRCharacter", [](float dt) { CLRCharacter::instance()->Update(dt); }},
    {WorldPhase::ScreenFrame, "CZORGift", [](float dt) { if (CZORGift* built = CZORGift::existing()) built->Update(dt); }},
    // The card turning's clock runs beside the lucky wheel.
    {WorldPhase::ScreenFrame, "CPlayingCardUI", [](float dt) { CPlayingCardUI::instance()->update(dt); }},
    {WorldPhase::ScreenFrame, "CGetItemAnim", [](float dt) { CGetItemAnim::instance()->Update(dt); }},
    // The flash sale's countdown runs whether or not its window is open.
    {WorldPhase::ScreenFrame, "CTodayPanicBuying", [](float dt) { if (CTodayPanicBuying* sale = CTodayPanicBuying::existing()) sale->update(dt); }},
    {WorldPhase::ScreenFrame, "CCopyFlop", [](float dt) { CCopyFlop::instance()->Update(dt); }},
    {WorldPhase::ScreenFrame, "CZORExpedition", [](float dt) { CZORExpedition::object().update(dt); }},
    {WorldPhase::ScreenFrame, "CNewShortcutPage", [](float dt) { if (CNewShortcutPage* bar = CNewShortcutPage::existing()) bar->update(dt); }},
    {WorldPhase::ScreenFrame, "CGuildUI", [](float dt) { if (CGuildUI* guild = CGuildUI::existing()) guild->Update(dt); }},
    {WorldPhase::ScreenFrame, "CSpecialBuffList", [](float dt) { CSpecialBuffList::instance()->update(dt); }},
    {WorldPhase::ScreenFrame, "CHorseGrowUI", [](float dt) { if (CHorseGrowUI* mounts = CHorseGrowUI::existing()) mounts->Update(dt); }},
    {WorldPhase::ScreenFrame, "CHeroMount", [](float dt) { CHeroMount::instance()->update(dt); }},
    {WorldPhase::ScreenFrame, "CNewZORZP", [](float dt) { CNewZORZP::instance()->update(dt); }},
    // The dungeon sweep's countdown, then the tower's pass effect.
    {WorldPhase::ScreenFrame, "CRaidCopyMap", [](float dt) { CRaidCopyMap::Instace()->update(dt); }},
    {WorldPhase::ScreenFrame, "CZhuXianTaUI", [](float dt) { if (CZhuXianTaUI* tower = CZhuXianTaUI::existing()) tower->update(dt); }},
    {WorldPhase::ScreenFrame, "CGameMainUI", [](float dt) { CGameMainUI::instance()->updateGongNengBtn(dt); }},
    // The gameplay menu's hints and badges once it is built; the activity hub builds hidden.
    {WorldPhase::ScreenFrame, "mainPlayGuild", [](float dt) { if (mainPlayGuild* menu = mainPlayGuild::existing()) menu->update(dt); }},
    {WorldPhase::ScreenFrame, "mainActivity", [](float dt) { mainActivity::instance()->update(dt); }},
    {WorldPhase::ScreenFrame, "CGameMainUI", [](float dt) { CGameMainUI::instance()->updateReborn(dt); }},
    {WorldPhase::ScreenFrame, "CGameMainUI", [](float dt) { CGameMainUI::instance()->updatePlayerPower(dt); }},
    {WorldPhase::ScreenFrame, "CGameMainUI", [](float dt) { CGameMainUI::instance()->updateShortBtnPos(dt); }},
    {WorldPhase::ScreenFrame, "CGameMainUI", [](float dt) { CGameMainUI::instance()->updateSheJiaoPos(dt); }},
    {WorldPhase::ScreenFrame, "CShowUI", [](float dt) { if (CShowUI* card = CShowUI::existing()) card->TakePhotoUpate(dt); }},
    {WorldPhase::ScreenFrame, "CZORCardGetUI", [](float dt) { CZORCardGetUI::instance()->update(dt); }},
    // The new-wing popup hides its finished effects.
    {WorldPhase::ScreenFrame, "CWingGetUI", [](float dt) { if (CWingGetUI* built = CWingGetUI::existing()) built->update(dt); }},
    {WorldPhase::ScreenFrame, "CHolidayBoss", [](float dt) { if (CHolidayBoss* boss = CHolidayBoss::existing()) boss->update(dt); }},
    {WorldPhase::ScreenFrame, "CShopItemGetUI", [](float dt) { CShopItemGetUI::instance()->update(dt); }},
    {WorldPhase::ScreenFrame, "CZORShop", [](float dt) { CZORShop::instance()->update(dt); }},
    // The cross-server battlefield's kill banner, score, window and result run their clocks on
    // any map once they are built.
    {WorldPhase::ScreenFrame, "CCrossServerKill", [](float dt) { if (CCrossServerKill* kill = CCrossServerKill::existing()) kill->update(dt); }},
    {WorldPhase::ScreenFrame, "CCrossServerScore", [](float dt) { if (CCrossServerScore* score = CCrossServerScore::existing()) score->update(dt); }},
    {WorldPhase::ScreenFrame, "CCrossServerBattleUI", [](float dt) { if (CCrossServerBattleUI* battle = CCrossServerBattleUI::existing()) battle->update(dt); }},
    {WorldPhase::ScreenFrame, "CCrossServerResult", [](float dt) { if (CCrossServerResult* result = CCrossServerResult::existing()) result->update(dt); }},
    {WorldPhase::ScreenFrame, "RealRoom", [](float dt) { if (RealRoom* dice = RealRoom::existing()) dice->update(dt); }},
    {WorldPhase::ScreenFrame, "CWelfareUI", [](float dt) { if (CWelfareUI* welfare = CWelfareUI::existing()) welfare->update(dt); }},
    // The guild-war, boss and melee clocks and the melee prize's firework, shown or not; the
    // camp battlefield's countdowns beside them.
    {WorldPhase::ScreenFrame, "CCrossGuildScore", [](float dt) { if (CCrossGuildScore* guildWar = CCrossGuildScore::existing()) guildWar->update(dt); }},
    {WorldPhase::ScreenFrame, "CCrossBossTime", [](float dt) { if (CCrossBossTime* boss = CCrossBossTime::existing()) boss->update(dt); }},
    {WorldPhase::ScreenFrame, "CCrossMeleeScore", [](float dt) { if (CCrossMeleeScore* melee = CCrossMeleeScore::existing()) melee->update(dt); }},
    {WorldPhase::ScreenFrame, "CMeleeAwardResult", [](float dt) { if (CMeleeAwardResult* prize = CMeleeAwardResult::existing()) prize->update(dt); }},
    {WorldPhase::ScreenFrame, "CBattleUI", [](float dt) { if (CBattleUI* battle = CBattleUI::existing()) battle->Update(dt); }},
    {WorldPhase::ScreenFrame, "CAnQiCopyMapUI", [](float dt) { if (CAnQiCopyMapUI* built = CAnQiCopyMapUI::existing()) built->update(dt); }},
    {WorldPhase::ScreenFrame, "CGameMainUI", [](float dt) { CGameMainUI::instance()->updateRecharge(dt); }},
    {WorldPhase::ScreenFrame, "CGameMainUI", [](float dt) { CGameMainUI::instance()->updateMenuAnim(dt); }},
    // ---- The main menu's buttons: each panel adds its own (its id in the menu table's
    // "buttonID" and what a tap opens), before the first look-up.
    {WorldPhase::MenuButtons, "CShop", [](float) { CShop::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CConSalesBank", [](float) { CConSalesBank::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CHorseGrowUI", [](float) { CHorseGrowUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CWingUI", [](float) { CWingUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "ZORUI", [](float) { ZORUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CGuildUI", [](float) { CGuildUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "ItemBag", [](float) { ItemBag::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CPlayerEquipAtrUI", [](float) { CPlayerEquipAtrUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CMailUI", [](float) { CMailUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CSkillPanel", [](float) { CSkillPanel::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CSystemSetUI", [](float) { CSystemSetUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CFriendUI", [](float) { CFriendUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CMissionUI", [](float) { CMissionUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "TeamUI", [](float) { TeamUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CGameMainUI", [](float) { CGameMainUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CWorldMiniMap", [](float) { CWorldMiniMap::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CZhouHuanRenWuUI", [](float) { CZhouHuanRenWuUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CompoundUI", [](float) { CompoundUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "EquipmentMainUI", [](float) { EquipmentMainUI::addMenuButtons(); }},
    // ---- The panels that act on the hero's events whether or not they are built join them for
    // the run. Within one event the order here is the order they hear it: the combat bar's ring
    // icon before the ring window's mark; the storage, shop, experience-bonus and world-boss
    // countdowns in that order in the hero's frame; the mentor reminder before the crafting
    // window at the base info, and before the rating reminders on a level change.
    // The bag's worn equipment and amounts reach the windows that keep them, in the bag's order
    // (ItemListeners.h).
    {WorldPhase::Listen, "items", [](float) { itemlisteners::listen(worldlife::listening()); }},
    {WorldPhase::Listen, "CItemGetUI", [](float) { CItemGetUI::listenToModels(); }},
    {WorldPhase::Listen, "CRechargeGiftUI", [](float) { CRechargeGiftUI::listenToModels(); }},
    {WorldPhase::Listen, "CNewShortcutPage", [](float) { CNewShortcutPage::listenToModels(); }},
    {WorldPhase::Listen, "CRingSyestemUI", [](float) { CRingSyestemUI::listenToModels(); }},
    {WorldPhase::Listen, "CWingTrial", [](float) { CWingTrial::listenToModels(); }},
    {WorldPhase::Listen, "ItemBag", [](float) { ItemBag::listenToModels(); }},
    {WorldPhase::Listen, "CShop", [](float) { CShop::listenToModels(); }},
    {WorldPhase::Listen, "MultyExpUI", [](float) { MultyExpUI::listenToModels(); }},
    {WorldPhase::Listen, "ActiveWorldBossJoinUI", [](float) { ActiveWorldBossJoinUI::listenToModels(); }},
    {WorldPhase::Listen, "CCrossServerBattleUI", [](float) { CCrossServerBattleUI::listenToModels(); }},
    {WorldPhase::Listen, "ChampionUI", [](float) { ChampionUI::listenToModels(); }},
    {WorldPhase::Listen, "CBattleUI", [](float) { CBattleUI::listenToModels(); }},
    {WorldPhase::Listen, "TeamUI", [](float) { TeamUI::listenToModels(); }},
    {WorldPhase::Listen, "CFriendUI", [](float) { CFriendUI::listenToModels(); }},
    {WorldPhase::Listen, "CshituUI", [](float) { CshituUI::listenToModels(); }},
    {WorldPhase::Listen, "CGiftShortUI", [](float) { CGiftShortUI::listenToModels(); }},
    {WorldPhase::Listen, "CFirstRechargeGiftUI", [](float) { CFirstRechargeGiftUI::listenToModels(); }},
    {WorldPhase::Listen, "CompoundUI", [](float) { CompoundUI::listenToModels(); }},
    {WorldPhase::Listen, "CZORCardGetUI", [](float) { CZORCardGetUI::listenToModels(); }},
    {WorldPhase::Listen, "CZORListUI", [](float) { CZORListUI::listenToModels(); }},
    {WorldPhase::Listen, "CBazzarItem", [](float) { CBazzarItem::listenToModels(); }},
    {WorldPhase::Listen, "CItemGetWayPanel", [](float) { CItemGetWayPanel::listenToModels(); }},
    {WorldPhase::Listen, "CNPCMissionUI", [](float) { CNPCMissionUI::listenToModels(); }},
    {WorldPhase::Listen, "quests", [](float) { listenToQuests(); }},
    {WorldPhase::Listen, "modules", [](float) { listenToModules(); }},
    {WorldPhase::MenuButtons, "StrengthGrowUp", [](float) { StrengthGrowUp::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CAlchemy", [](float) { CAlchemy::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CTopUi", [](float) { CTopUi::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CChampionMainUI", [](float) { CChampionMainUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CAcupointUI", [](float) { CAcupointUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CMagicSystemUI", [](float) { CMagicSystemUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CTalismanBaseUI", [](float) { CTalismanBaseUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CWelfareUI", [](float) { CWelfareUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CHeadWearUI", [](float) { CHeadWearUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CBeaconMainUI", [](float) { CBeaconMainUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "CRingSyestemUI", [](float) { CRingSyestemUI::addMenuButtons(); }},
    {WorldPhase::MenuButtons, "SocialContactUI", [](float) { SocialContactUI::addMenuButtons(); }},
    // ---- Leaving the world (before the UI layer is emptied).
    {WorldPhase::Leave, "CWorldMiniMap", [](float) { CWorldMiniMap::instance()->Uninitialize(); }},
    {WorldPhase::Leave, "CRouting", [](float) { CRouting::instance()->ClearMapPath(); }},
    {WorldPhase::Leave, "shituCfg", [](float) { shituCfg::Instance()->unInit(); }},
    {WorldPhase::Leave, "Variant", [](float) { Variant::instance()->Uninitialize(); }},
    {WorldPhase::Leave, "CActiVariant", [](float) { CActiVariant::instance().Uninitialize(); }},
    {WorldPhase::Leave, "LoadingModule", [](float) { LoadingModule::instance()->UnInitialize(); }},
    // The combo effects leave the scene's list before the list goes.
    {WorldPhase::Leave, "UICombo", [](float) { UICombo::getInstance().Uninit(); }},
    {WorldPhase::Leave, "CGameHangUp", [](float) { CGameHangUp::GetInstance()->UnInit(); }},
    {WorldPhase::Leave, "ConvoyUI", [](float) { ConvoyUI::Instance()->unInitUI(); }},
    {WorldPhase::Leave, "CDailyItemMap", [](float) { CDailyItemMap::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CLuoYangShuiDao", [](float) { CLuoYangShuiDao::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CItemMapEnd", [](float) { CItemMapEnd::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CActivePushZOR", [](float) { CActivePushZOR::releaseIfBuilt(); }},
    {WorldPhase::Leave, "SceneInstance", [](float) { SceneInstance::instance()->UnInitialize(); }},
    {WorldPhase::Leave, "NavigationModule", [](float) { if (NavigationModule* nav = NavigationModule::current()) nav->UnInitialize(); }},
    {WorldPhase::Leave, "CombatModule", [](float) { CombatModule::instance()->CleanAllCombatData(); }},
    {WorldPhase::Leave, "SkillFilterModule", [](float) { SkillFilterModule::instance().Uninitialize(); }},
    {WorldPhase::Leave, "ActorManager", [](float) { if (ActorManager* actors = ActorManager::current()) actors->onGameStateLeave(); }},
    {WorldPhase::Leave, "CHeroMount", [](float) { CHeroMount::instance()->unInit(); }},
    {WorldPhase::Leave, "CHeroPet", [](float) { CHeroPet::instance()->unInit(); }},
    // The next login starts with no accepted quests and no progress.
    {WorldPhase::Leave, "CTaskMgr", [](float) { CTaskMgr::instance()->unLoad(); }},
    {WorldPhase::Leave, "CNPCMissionUI", [](float) { CNPCMissionUI::Instance()->UnLoad(); }},
    // The items go before their pages; the next entry builds the pages again.
    {WorldPhase::Leave, "ItemBagNotifyUI", [](float) { ItemBagNotifyUI::instance()->uninit(); }},
    {WorldPhase::Leave, "ItemMgr", [](float) { ItemMgr::instance()->Uninitialize(); }},
    {WorldPhase::Leave, "CGetItemAnim", [](float) { CGetItemAnim::instance()->UnInit(); }},
    {WorldPhase::Leave, "ItemBag", [](float) { ItemBag::releaseIfBuilt(); }},
    {WorldPhase::Leave, "EquipmentTipsShowZOR", [](float) { EquipmentTipsShowZOR::Instance()->Unint(); }},
    {WorldPhase::Leave, "EquipStrengthUIZOR", [](float) { EquipStrengthUIZOR::object().Uninit(); }},
    {WorldPhase::Leave, "EquipmentMainUI", [](float) { EquipmentMainUI::instance()->UnInit(); }},
    {WorldPhase::Leave, "EquipmentBagForRefine", [](float) { EquipmentBagForRefine::instance()->UnInit(); }},
    {WorldPhase::Leave, "EquipmentBagForQualityUp", [](float) { EquipmentBagForQualityUp::instance()->UnInit(); }},
    {WorldPhase::Leave, "EquipBagForReslove", [](float) { EquipBagForReslove::instance()->UnInit(); }},
    {WorldPhase::Leave, "EquipBagForJBEquip", [](float) { EquipBagForJBEquip::instance()->UnInit(); }},
    {WorldPhase::Leave, "CUnbindEquipUI", [](float) { CUnbindEquipUI::instance()->unint(); }},
    {WorldPhase::Leave, "CItemCD", [](float) { CItemCD::instance()->unInit(); }},
    {WorldPhase::Leave, "NpcStore", [](float) { NpcStore::releaseIfBuilt(); }},
    {WorldPhase::Leave, "TokenStore", [](float) { TokenStore::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CNpcItemStore", [](float) { CNpcItemStore::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CZORConvertShopUI", [](float) { CZORConvertShopUI::release(); }},
    {WorldPhase::Leave, "SmallBag", [](float) { SmallBag::instance()->release(); }},
    {WorldPhase::Leave, "CPlayerEquipAtrUI", [](float) { CPlayerEquipAtrUI::instance()->clear(); }},
    {WorldPhase::Leave, "CHorseGrowUI", [](float) { CHorseGrowUI::object().unInit(); }},
    // The models below the windows above: their state is the world's, whether or not a window
    // that draws it was built.
    {WorldPhase::Leave, "FightPointState", [](float) { FightPointState::get().leaveWorld(); }},
    {WorldPhase::Leave, "CLRCharacter", [](float) { CLRCharacter::object().UnInit(); }},
    {WorldPhase::Leave, "CLRCharacterFB", [](float) { CLRCharacterFB::object().UnInit(); }},
    {WorldPhase::Leave, "CBuffTips", [](float) { CBuffTips::object().UnInit(); }},
    {WorldPhase::Leave, "CZORChengJiuUI", [](float) { CZORChengJiuUI::object().UnInit(); }},
    {WorldPhase::Leave, "CPetCartCombinationUI", [](float) { CPetCartCombinationUI::object().UnInit(); }},
    {WorldPhase::Leave, "PetCombInfoGSDataYuLan", [](float) { PetCombInfoGSDataYuLan::object().UnInit(); }},
    {WorldPhase::Leave, "CZORDiscovery", [](float) { CZORDiscovery::object().unInit(); }},
    {WorldPhase::Leave, "CChooseZORTeam", [](float) { CChooseZORTeam::object().unInit(); }},
    {WorldPhase::Leave, "CDiscoveryResult", [](float) { CDiscoveryResult::object().unInit(); }},
    {WorldPhase::Leave, "CZORTeam", [](float) { CZORTeam::object().unInit(); }},
    {WorldPhase::Leave, "CZORCardLevelUpUI", [](float) { CZORCardLevelUpUI::instance()->UnInit(); }},
    {WorldPhase::Leave, "CZORCardLevelFangRuCaiLiaoUI", [](float) { CZORCardLevelFangRuCaiLiaoUI::instance()->UnInit(); }},
    {WorldPhase::Leave, "CZORCardLevelNumMaxUI", [](float) { CZORCardLevelNumMaxUI::instance()->UnInit(); }},
    {WorldPhase::Leave, "CZORExpedition", [](float) { CZORExpedition::object().UnInit(); }},
    {WorldPhase::Leave, "CWingLevelUpUI", [](float) { CWingLevelUpUI::object().unInit(); }},
    {WorldPhase::Leave, "CGemLevelUpUI", [](float) { CGemLevelUpUI::object().unInit(); }},
    {WorldPhase::Leave, "CGemTips", [](float) { CGemTips::object().unInit(); }},
    {WorldPhase::Leave, "CGemSuitTips", [](float) { CGemSuitTips::object().unInit(); }},
    {WorldPhase::Leave, "CWingGetUI", [](float) { CWingGetUI::object().unInit(); }},
    {WorldPhase::Leave, "CWingTrial", [](float) { CWingTrial::object().unInit(); }},
    {WorldPhase::Leave, "ZORUI", [](float) { ZORUI::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CWingUI", [](float) { CWingUI::registry()->unInit(); }},
    {WorldPhase::Leave, "VIPZORUI", [](float) { VIPZORUI::object().unInit(); }},
    {WorldPhase::Leave, "ZORShareWeiboUI", [](float) { ZORShareWeiboUI::object().unInit(); }},
    {WorldPhase::Leave, "CLevelGiftUI", [](float) { CLevelGiftUI::object().unInit(); }},
    {WorldPhase::Leave, "CGiftShortUI", [](float) { CGiftShortUI::object().unInit(); }},
    {WorldPhase::Leave, "CFirstRechargeGiftUI", [](float) { CFirstRechargeGiftUI::instance()->uninit(); }},
    {WorldPhase::Leave, "ChampionUI", [](float) { ChampionUI::object().unInit(); }},
    {WorldPhase::Leave, "CChampionSituation", [](float) { CChampionSituation::instance()->unInit(); }},
    {WorldPhase::Leave, "CKillRank", [](float) { CKillRank::object().unInit(); }},
    {WorldPhase::Leave, "LYBattleUI", [](float) { LYBattleUI::instance()->uninit(); }},
    {WorldPhase::Leave, "CRechargeGiftPerUI", [](float) { CRechargeGiftPerUI::instance()->uninit(); }},
    {WorldPhase::Leave, "CShop", [](float) { CShop::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CBazzarItem", [](float) { CBazzarItem::object().unInit(); }},
    {WorldPhase::Leave, "CConSalesBank", [](float) { if (CConSalesBank* market = CConSalesBank::existing()) market->unInit(); }},
    {WorldPhase::Leave, "CPlayerTrade", [](float) { CPlayerTrade::instance()->unInit(); }},
    {WorldPhase::Leave, "CGaoShouTopUi", [](float) { CGaoShouTopUi::instance()->uninit(); }},
    {WorldPhase::Leave, "CGaoShouDuiZhanBiaoUI", [](float) { CGaoShouDuiZhanBiaoUI::instance()->unInit(); }},
    {WorldPhase::Leave, "CTopUi", [](float) { CTopUi::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CFindServerPerson", [](float) { CFindServerPerson::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CWaterPlantUI", [](float) {
         CWaterPlantUI::releaseIfBuilt();
         CGetSeedUI::release();
     }},
    {WorldPhase::Leave, "PlantState", [](float) { PlantState::get().clear(); }},
    {WorldPhase::Leave, "RealRoom", [](float) { RealRoom::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CCrossServerBattleUI", [](float) { CCrossServerBattleUI::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CDailyUI", [](float) { CDailyUI::releaseIfBuilt(); }},
    {WorldPhase::Leave, "releaseCrossServerPanels", [](float) { releaseCrossServerPanels(); }},
    {WorldPhase::Leave, "CCrossServerSystem", [](float) { CCrossServerSystem::Instace()->forgetHidden(); }},
    {WorldPhase::Leave, "CGrowUpUI", [](float) { if (CGrowUpUI* built = CGrowUpUI::existing()) built->unInit(); }},
    {WorldPhase::Leave, "CBattleUI", [](float) { if (CBattleUI* battle = CBattleUI::existing()) battle->unInit(); }},
    {WorldPhase::Leave, "BattleState", [](float) { BattleState::get().reset(); }},
    {WorldPhase::Leave, "CCrossGuildUI", [](float) { if (CCrossGuildUI* guildWar = CCrossGuildUI::existing()) guildWar->unInit(); }},
    {WorldPhase::Leave, "CCrossGuildScore", [](float) { if (CCrossGuildScore* p = CCrossGuildScore::existing()) p->unInit(); }},
    {WorldPhase::Leave, "CCrossGuildResourse", [](float) { if (CCrossGuildResourse* p = CCrossGuildResourse::existing()) p->unInit(); }},
    {WorldPhase::Leave, "GuildPointState", [](float) { GuildPointState::get().clear(); }},
    {WorldPhase::Leave, "CCrossGuildKill", [](float) { if (CCrossGuildKill* p = CCrossGuildKill::existing()) p->unInit(); }},
    {WorldPhase::Leave, "CCrossGuildEnd", [](float) { if (CCrossGuildEnd* p = CCrossGuildEnd::existing()) p->unInit(); }},
    {WorldPhase::Leave, "CCrossMeleeScore", [](float) { if (CCrossMeleeScore* p = CCrossMeleeScore::existing()) p->unInit(); }},
    {WorldPhase::Leave, "CCrossMeleeRank", [](float) { if (CCrossMeleeRank* p = CCrossMeleeRank::existing()) p->unInit(); }},
    {WorldPhase::Leave, "CCrossMeleeAward", [](float) { if (CCrossMeleeAward* p = CCrossMeleeAward::existing()) p->unInit(); }},
    {WorldPhase::Leave, "CMeleeAwardResult", [](float) { if (CMeleeAwardResult* p = CMeleeAwardResult::existing()) p->unInit(); }},
    {WorldPhase::Leave, "CCrossBossTime", [](float) { if (CCrossBossTime* p = CCrossBossTime::existing()) p->unInit(); }},
    {WorldPhase::Leave, "OnlineSurveyUI", [](float) { OnlineSurveyUI::object().uninit(); }},
    {WorldPhase::Leave, "CBoundPhone", [](float) { if (CBoundPhone* built = CBoundPhone::existing()) built->unInit(); }},
    {WorldPhase::Leave, "CSevenDaysGift", [](float) { CSevenDaysGift::object().uninit(); }},
    {WorldPhase::Leave, "COpenServerActive", [](float) { if (COpenServerActive* built = COpenServerActive::existing()) built->uninit(); }},
    {WorldPhase::Leave, "CHolidayBoss", [](float) { if (CHolidayBoss* built = CHolidayBoss::existing()) built->unInit(); }},
    {WorldPhase::Leave, "shouHuUI", [](float) { if (shouHuUI* guard = shouHuUI::existing()) guard->unInit(); }},
    {WorldPhase::Leave, "FieldBossUi", [](float) { FieldBossUi::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CMutipMine", [](float) { CMutipMine::getInstance()->uninit(); }},
    {WorldPhase::Leave, "MineState", [](float) { MineState::get().setMineNum(0); }},
    {WorldPhase::Leave, "CKnightIsland", [](float) { CKnightIsland::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CShenMiTianLaoUI", [](float) { CShenMiTianLaoUI::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CExpActivity", [](float) { CExpActivity::instance()->uninitMaze(); }},
    {WorldPhase::Leave, "CShenMiTianLaoGaoShouZhuZhen", [](float) { CShenMiTianLaoGaoShouZhuZhen::releaseIfBuilt(); }},
    {WorldPhase::Leave, "ShowKnigtIslandInfo", [](float) { if (ShowKnigtIslandInfo* info = ShowKnigtIslandInfo::existing()) info->UnInit(); }},
    {WorldPhase::Leave, "GoldUI", [](float) { GoldUI::object().unInit(); }},
    {WorldPhase::Leave, "CChampionMainUI", [](float) { if (CChampionMainUI* built = CChampionMainUI::existing()) built->UnInit(); }},
    {WorldPhase::Leave, "CChampionRankUI", [](float) { CChampionRankUI::ladder()->UnInit(); }},
    {WorldPhase::Leave, "CPlayerRankUI", [](float) { if (CPlayerRankUI* ranks = CPlayerRankUI::existing()) ranks->UnInit(); }},
    {WorldPhase::Leave, "CChampionRankGift", [](float) { CChampionRankGift::object().UnInit(); }},
    {WorldPhase::Leave, "RankHistoryUI", [](float) { if (RankHistoryUI* history = RankHistoryUI::existing()) history->UnInit(); }},
    {WorldPhase::Leave, "CSlaveSystemMainUI", [](float) { CSlaveSystemMainUI::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CQuestionAndAnswerUI", [](float) { CQuestionAndAnswerUI::quiz()->uninit(); }},
    {WorldPhase::Leave, "CJzfbUI", [](float) { CJzfbUI::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CBath", [](float) { CBath::releaseIfBuilt(); }},
    {WorldPhase::Leave, "Map", [](float) { if (Map* map = currentMap()) map->unInitialize(); }},
    // The shared dialogs forget their widgets before the UI layer is emptied below.
    {WorldPhase::Leave, "SkillTips", [](float) { SkillTips::unInit(); }},
    {WorldPhase::Leave, "MessageTips", [](float) { MessageTips::instance()->unInit(); }},
    {WorldPhase::Leave, "CWaitingUI", [](float) { CWaitingUI::unInit(); }},
    {WorldPhase::Leave, "CNumberInputBox", [](float) { CNumberInputBox::instance()->Uninitialize(); }},
    {WorldPhase::Leave, "CMasterTilTleTip", [](float) { CMasterTilTleTip::UnInit(); }},
    {WorldPhase::Leave, "StrengthGrowUp", [](float) { StrengthGrowUp::UnInit(); }},
    {WorldPhase::Leave, "CMainUIOpenCloseHandle", [](float) { CMainUIOpenCloseHandle::instance()->UnInit(); }},
    {WorldPhase::Leave, "CSystemSetUI", [](float) { CSystemSetUI::instance()->Uninitialize(); }},
    {WorldPhase::Leave, "CDirectHandleUI", [](float) { CDirectHandleUI::release(); }},
    {WorldPhase::Leave, "CSystemMessageUI", [](float) { CSystemMessageUI::release(); }},
    {WorldPhase::Leave, "CItemGetUI", [](float) { CItemGetUI::release(); }},
    {WorldPhase::Leave, "CGameRuleUIForKaKao", [](float) { CGameRuleUIForKaKao::release(); }},
    {WorldPhase::Leave, "CCommentUI", [](float) { CCommentUI::unInit(); }},
    {WorldPhase::Leave, "CZhouHuanRenWuUI", [](float) { CZhouHuanRenWuUI::UnInit(); }},
    {WorldPhase::Leave, "CSpecialBuffList", [](float) { CSpecialBuffList::unInit(); }},
    {WorldPhase::Leave, "ZORLoginQueue", [](float) { ZORLoginQueue::release(); }},
    {WorldPhase::Leave, "ZORLevelPrompt", [](float) { ZORLevelPrompt::release(); }},
    {WorldPhase::Leave, "CTaskTeamTabUI", [](float) { CTaskTeamTabUI::unInit(); }},
    {WorldPhase::Leave, "TeamUI", [](float) { TeamUI::release(); }},
    {WorldPhase::Leave, "CteamUI_MainPage", [](float) { CteamUI_MainPage::Instance()->unInit(); }},
    {WorldPhase::Leave, "gTeamLogicCfg", [](float) { gTeamLogicCfg->Uninitialize(); }},
    {WorldPhase::Leave, "CSpecialSkillUI", [](float) { CSpecialSkillUI::unInit(); }},
    {WorldPhase::Leave, "CKaKaoFriend", [](float) { CKaKaoFriend::release(); }},
    {WorldPhase::Leave, "spreaderUI", [](float) { spreaderUI::unInit(); }},
    {WorldPhase::Leave, "CShowUI", [](float) { CShowUI::Uninit(); }},
    {WorldPhase::Leave, "CActiveSkillUI", [](float) { CActiveSkillUI::UnInit(); }},
    {WorldPhase::Leave, "CSkillPanel", [](float) { CSkillPanel::UnInit(); }},
    {WorldPhase::Leave, "CMissionUI", [](float) { CMissionUI::Instance()->unInit(); }},
    {WorldPhase::Leave, "Guild", [](float) { Guild::instance().Uninitialize(); }},
    {WorldPhase::Leave, "CGuildUI", [](float) { CGuildUI::Uninitialize(); }},
    {WorldPhase::Leave, "CNewZORZP", [](float) { CNewZORZP::object().UnInit(); }},
    {WorldPhase::Leave, "CZORGift", [](float) { CZORGift::object().UnInit(); }},
    {WorldPhase::Leave, "CPrayUI", [](float) { if (CPrayUI* built = CPrayUI::existing()) built->uninit(); }},
    {WorldPhase::Leave, "OnlineLotteryUI", [](float) { if (OnlineLotteryUI* built = OnlineLotteryUI::existing()) built->unInit(); }},
    {WorldPhase::Leave, "CFriendTeamAdditionUI", [](float) { CFriendTeamAdditionUI::unInit(); }},
    {WorldPhase::Leave, "CPlayingCardUI", [](float) { CPlayingCardUI::instance()->unInit(); }},
    {WorldPhase::Leave, "CZORGiftPack", [](float) { if (CZORGiftPack* pack = CZORGiftPack::existing()) pack->UnInit(); }},
    {WorldPhase::Leave, "CZORShopView", [](float) { CZORShopView::object().unInit(); }},
    {WorldPhase::Leave, "CZORShop", [](float) { CZORShop::object().unInit(); }},
    {WorldPhase::Leave, "CShopItemGetUI", [](float) { CShopItemGetUI::object().unInit(); }},
    {WorldPhase::Leave, "CPetGiftUI", [](float) { CPetGiftUI::object().unInit(); }},
    {WorldPhase::Leave, "CPlayerSkillTip", [](float) { CPlayerSkillTip::UnInit(); }},
    {WorldPhase::Leave, "CPlayerSkillCheatsTips", [](float) { CPlayerSkillCheatsTips::UnInit(); }},
    // The upgrade tips keep no widget past the UI layer that holds it.
    {WorldPhase::Leave, "CPlayerSkillTips", [](float) { CPlayerSkillTips::instance()->UnInit(); }},
    {WorldPhase::Leave, "Target", [](float) { Target::releaseIfBuilt(); Target::aim().leaveWorld(); }},
    {WorldPhase::Leave, "CTargetHeadMenu", [](float) { CTargetHeadMenu::releaseIfBuilt(); }},
    {WorldPhase::Leave, "BuffListUI", [](float) { BuffListUI::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CNewShortcutPage", [](float) { CNewShortcutPage::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CHpAnim", [](float) { CHpAnim::instance()->UnInit(); }},
    {WorldPhase::Leave, "CGuideSelfSetting", [](float) { CGuideSelfSetting::instance()->UnInit(); }},
    {WorldPhase::Leave, "CPlayerShortcuts", [](float) { CPlayerShortcuts::instance()->UnInit(); }},
    {WorldPhase::Leave, "CGameMainUI", [](float) { CGameMainUI::instance()->UnLoad(); }},
    {WorldPhase::Leave, "CIconRemindPage", [](float) { if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->unInit(); }},
    {WorldPhase::Leave, "CPlayerListUI", [](float) { CPlayerListUI::Instace()->unInit(); }},
    {WorldPhase::Leave, "CFlowersUI", [](float) { CFlowersUI::instance()->unInit(); }},
    {WorldPhase::Leave, "CSitDown", [](float) { CSitDown::instance()->unInit(); }},
    {WorldPhase::Leave, "EquipmentPropup", [](float) { EquipmentPropup::instance()->unInit(); }},
    {WorldPhase::Leave, "CGetEquipWayUI", [](float) { CGetEquipWayUI::object().unInit(); }},
    {WorldPhase::Leave, "CItemGetWayPanel", [](float) { CItemGetWayPanel::object().uninit(); }},
    {WorldPhase::Leave, "EquipItemGetUI", [](float) { EquipItemGetUI::object().UnInit(); }},
    {WorldPhase::Leave, "CAlchemy", [](float) { if (CAlchemy* alchemy = CAlchemy::existing()) alchemy->UnInit(); }},
    {WorldPhase::Leave, "CCheatsUI", [](float) { CCheatsUI::object().UnInit(); }},
    {WorldPhase::Leave, "CAcupointUI", [](float) { CAcupointUI::object().unInit(); }},
    {WorldPhase::Leave, "CHeadWearUI", [](float) { CHeadWearUI::object().uninit(); }},
    {WorldPhase::Leave, "CTalismanBaseUI", [](float) { if (CTalismanBaseUI* built = CTalismanBaseUI::existing()) built->UnInit(); }},
    {WorldPhase::Leave, "CMagicSystemUI", [](float) { CMagicSystemUI::object().unInit(); }},
    // The mentor window, the prison dialog and the social window keep no widget past the layer.
    {WorldPhase::Leave, "CshituUI", [](float) { CshituUI::instance()->unInit(); }},
    {WorldPhase::Leave, "SocialContactUI", [](float) { SocialContactUI::instance()->unInit(); }},
    {WorldPhase::Leave, "CChat", [](float) { CChat::instance()->unInit(); }},
    {WorldPhase::Leave, "FriendAudioTalkUI", [](float) { FriendAudioTalkUI::destory(); }},
    // The mail box and the mail windows.
    {WorldPhase::Leave, "CMAILMgr", [](float) { CMAILMgr::Uninitialize(); }},
    {WorldPhase::Leave, "CFriendUI", [](float) { CFriendUI::instance()->Uninitialize(); }},
    {WorldPhase::Leave, "CFriend", [](float) { CFriend::Instance()->unInit(); }},
    {WorldPhase::Leave, "CCheckPlayerUI", [](float) { CCheckPlayerUI::release(); }},
    {WorldPhase::Leave, "OpenFunctionUi", [](float) { OpenFunctionUi::instance()->unLoad(); }},
    // The welfare centre and its pages, the month card and the online reward.
    {WorldPhase::Leave, "CWelfareUI", [](float) { CWelfareUI::object().unInit(); }},
    {WorldPhase::Leave, "CRechargeMonthCard", [](float) { CRechargeMonthCard::object().UnInit(); }},
    {WorldPhase::Leave, "CExppool", [](float) { CExppool::Instance()->UnInit(); }},
    {WorldPhase::Leave, "COnlineAwardUI", [](float) { if (COnlineAwardUI* built = COnlineAwardUI::existing()) built->uninit(); }},
    // Last before the UI layer empties: panels closing above may still hide the tooltip.
    {WorldPhase::Leave, "ItemTipsUI", [](float) { ItemTipsUI::instance()->unInit(); }},
    {WorldPhase::Leave, "GuideModule", [](float) { GuideModule::instance()->UnInitialize(); }},
    {WorldPhase::Leave, "ScenarioModule", [](float) { ScenarioModule::instance()->UnInitialize(); }},
    {WorldPhase::Leave, "CBeaconMainUI", [](float) { CBeaconMainUI::instance()->uninit(); }},
    {WorldPhase::Leave, "CGuildWorld", [](float) { CGuildWorld::object().UnInit(); }},
    {WorldPhase::Leave, "GuildSettingUI", [](float) { GuildSettingUI::intstance()->UnInit(); }},
    {WorldPhase::Leave, "GuildZoneActivityUI", [](float) { GuildZoneActivityUI::instance()->unload(); }},
    {WorldPhase::Leave, "CGuildApplicantUI", [](float) { CGuildApplicantUI::instance()->unInit(); }},
    // The marriage windows and the guild boss, dungeon and exchange panels.
    {WorldPhase::Leave, "WedingSystem", [](float) { WedingSystem::Instance()->UniInit(); }},
    {WorldPhase::Leave, "CGuildBossRankUI", [](float) { CGuildBossRankUI::object().UnInit(); }},
    {WorldPhase::Leave, "CGuildCopyMap", [](float) { CGuildCopyMap::object().UnInit(); }},
    {WorldPhase::Leave, "CGuildPointConvertUI", [](float) { CGuildPointConvertUI::object().UnInit(); }},
    // The companion-card panels.
    {WorldPhase::Leave, "CZORListUI", [](float) { CZORListUI::object().unInit(); }},
    {WorldPhase::Leave, "CZORCardTips", [](float) { CZORCardTips::object().unInit(); }},
    {WorldPhase::Leave, "CZORCardGetUI", [](float) { CZORCardGetUI::object().unInit(); }},
    {WorldPhase::Leave, "CPetSkillTips", [](float) { CPetSkillTips::object().UnInit(); }},
    // The hidden-weapon windows and the mount skill record.
    {WorldPhase::Leave, "CMountSkill", [](float) { CMountSkill::object().unInit(); }},
    {WorldPhase::Leave, "CSkillAnQiWash", [](float) { CSkillAnQiWash::object().uninit(); }},
    {WorldPhase::Leave, "CSkillAnQiTips", [](float) { CSkillAnQiTips::object().uninit(); }},
    {WorldPhase::Leave, "CAnQiCopyMapUI", [](float) { CAnQiCopyMapUI::object().uninit(); }},
    // The recharge windows.
    {WorldPhase::Leave, "CRechargeUI", [](float) { CRechargeUI::instance()->UnInit(); }},
    {WorldPhase::Leave, "CYueKaZhiZunKaBack", [](float) { CYueKaZhiZunKaBack::instance()->UnInit(); }},
    {WorldPhase::Leave, "CPresentFriendGoldUI", [](float) { CPresentFriendGoldUI::Instance()->UnInit(); }},
    {WorldPhase::Leave, "CEverydayRecharge", [](float) { CEverydayRecharge::Instance()->UnInit(); }},
    {WorldPhase::Leave, "CTodayPanicBuying", [](float) { CTodayPanicBuying::object().UnInit(); }},
    {WorldPhase::Leave, "CBinFengHuoDongUI", [](float) { CBinFengHuoDongUI::instance()->UnInit(); }},
    // The dungeon panels forget their widgets; the counts and the unsettled list stay.
    {WorldPhase::Leave, "CCopyProgressUI", [](float) { CCopyProgressUI::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CSpecialCopyMap", [](float) { CSpecialCopyMap::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CCopyFlop", [](float) { CCopyFlop::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CWipeoutUI", [](float) { CWipeoutUI::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CRaidCopyMap", [](float) { CRaidCopyMap::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CZhuXianTaUI", [](float) { CZhuXianTaUI::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CopyMapUI", [](float) { CopyMapUI::releaseIfBuilt(); }},
    // The activity hubs and the challenge hub.
    {WorldPhase::Leave, "ChanllengePanelUi", [](float) { ChanllengePanelUi::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CVitalityConvert", [](float) { CVitalityConvert::releaseIfBuilt(); }},
    {WorldPhase::Leave, "mainPlayGuild", [](float) { mainPlayGuild::releaseIfBuilt(); }},
    {WorldPhase::Leave, "mainActivity", [](float) { mainActivity::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CHotActiveTip", [](float) { CHotActiveTip::object().UnInit(); }},
    {WorldPhase::Leave, "CPushActiveUI", [](float) { CPushActiveUI::releaseIfBuilt(); }},
    {WorldPhase::Leave, "CActivePromptUI", [](float) { CActivePromptUI::releaseIfBuilt(); }},
    {WorldPhase::Leave, "UpdateMessage", [](float) { UpdateMessage::instance()->release(); }},

    // ---- A loading screen of the world ended (the entry's and each map change's).
    // The hidden-weapon dungeon's countdown shows on its map only.
    {WorldPhase::MapLoaded, "CAnQiCopyMapUI", [](float) { CAnQiCopyMapUI::instance()->onChangeMap(); }},
    // The download's request is done with once a loading ends without the update reward owed.
    {WorldPhase::MapLoaded, "UpdateMessage",
     [](float) {
         UpdateMessage* notice = UpdateMessage::instance();
         if (notice->IsRequestUpdate() && Variant::instance()->getPlayerVariant(28) == 0) notice->UpdateRewardUse();
     }},
    // The cross-server flags follow the map just loaded.
    {WorldPhase::MapLoaded, "CCrossServerSystem",
     [](float) {
         if (const Map* map = currentMap()) CCrossServerSystem::Instace()->onMapLoaded(map->getMapID());
     }},
    // A map whose tiles are missing offers the update notice (unless the server turned it off).
    {WorldPhase::MapLoaded, "UpdateMessage",
     [](float) {
         const Map* map = currentMap();
         if (map && map->isMapPackgeNeedUpdate() && !Variant::instance()->getWorldVariantFlag(1, 6))
             UpdateMessage::instance()->show(true);
     }},
};

}  // namespace

namespace worldlife {

const WorldStep* steps(std::size_t* count) {
    if (count) *count = sizeof kSteps / sizeof kSteps[0];
    return kSteps;
}

void run(WorldPhase phase, float dt, float slowDt) {
    for (const WorldStep& s : kSteps) {
        if (s.phase != phase) continue;
        const float t = s.clock == WorldClock::SlowMotion ? slowDt : dt;
        if (s_observer) s_observer(s, t);
        s.run(t);
    }
}

ModelSubscriptions& listening() {
    // Never destroyed: the events it leaves outlive every static.
    static ModelSubscriptions* const s_listening = new ModelSubscriptions();
    return *s_listening;
}

void listen() {
    listening().clear();
    run(WorldPhase::Listen);
    addPanelFunctions();
}

void addPanelFunctions() {
    for (const PanelFunctionLine& line : kPanelFunctions)
        panelfunctions::add(line.function, line.panel, line.open);
}

void setStepObserver(void (*observer)(const WorldStep& step, float dt)) {
    s_observer = observer;
}

void addMenuButton(int buttonId, const char* module, void (*open)()) {
    for (MenuButton& b : menuButtons()) {
        if (b.buttonId != buttonId) continue;
        b = {buttonId, module, open};
        return;
    }
    menuButtons().push_back({buttonId, module, open});
}

const MenuButton* menuButton(int buttonId) {
    // The panels add their buttons on the first look-up.
    static bool added = false;
    if (!added) {
        added = true;
        run(WorldPhase::MenuButtons);
    }
    for (const MenuButton& b : menuButtons())
        if (b.buttonId == buttonId) return &b;
    return nullptr;
}

}  // namespace worldlife
