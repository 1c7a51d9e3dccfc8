#include "gameui/WorldLife/WorldLife.h"

#include <vector>

#include "BaseModule/Combat/CombatModule.h"
#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Guide/GuideModule.h"
#include "BaseModule/Navigation/GatherState.h"
#include "BaseModule/Navigation/NavigationEvents.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Scenario/ScenarioModule.h"
#include "PlatformInterface/MemoryMonitor.h"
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
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/Net/Net.h"
#include "common/PetCfg.h"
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
#include "game/Actor/HeroEvents.h"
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
#include "gameui/ZORUI/ZORGiftBag.h"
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
// panel, the companion and guild pages after quest progress, the main menu's unlocking, the
// welcome window, the function announcer, the escort's end.
void listenToQuests() {
    ModelSubscriptions& run = worldlife::listening();
    TaskEvents& quests = taskEvents();
    run.add(quests.acceptedQuestsChanged, [] { CNPCMissionUI::object().addRec_task_short_cut(); });
    run.add(heroEvents().propertiesArrived, [] { CNPCMissionUI::object().addRec_task_short_cut(); });
    run.add(quests.questGivenUp, [](int taskId) {
        CMissionUI* log = &CMissionUI::object();
        log->setSelectedTask(taskId);
        log->ClearTaskBounds();
        log->updateTaskList(0, taskId);
        log->updateTaskPanel(0, taskId);
    });
    run.add(quests.questsUpdated, [] { CZhouHuanRenWuUI::instance()->UpdateInfo(); });
    run.add(quests.companionAndGuildPagesStale, [] {
        if (ZORUI* companions = ZORUI::existing()) companions->show_HD_page();
        if (CGuildUI* guild = CGuildUI::existing()) guild->updateBasePanel();
    });
    run.add(quests.completedListArrived, [] {
        CGameMainUI::object().findActivatedMenu();
        CWelcomeUI::openIfQuestReady();
        OpenFunctionUi::instance()->load();
    });
    run.add(quests.questCompleted, [](int taskId) {
        CGameMainUI* menu = &CGameMainUI::object();
        menu->activatingMenuByQuestID(taskId);
        menu->showMenu(menu->getMainMenuIsShow(), 0);
        OpenFunctionUi::instance()->checkAddFunctionList();
    });
    run.add(quests.escortEnded, [](int) { ConvoySystem::Instance()->escortQuestEnded(); });
    run.add(quests.reminderQuestAccepted,
            [](int taskId) { CIconRemindPage::instance()->addIcon(Icon_TaskAccept, new int(taskId)); });
    run.add(quests.handInAnswered, [] {
        if (ZORUI* companions = ZORUI::existing()) companions->close_HD_Gift_Bag();
    });
    run.add(quests.guildQuestArrived, [] {
        if (CGuildUI* guild = CGuildUI::existing(); guild && guild->isShow()) guild->updatePage();
    });
    run.add(quests.companionQuestArrived, [] {
        if (ZORUI* companions = ZORUI::existing(); companions && companions->is_HD_Show())
            companions->show_HD_page();
    });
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
    {129, "GuildZoneActivityUI", [] { GuildZoneActivityUI::object().open(0); }},
    {130, "GuildZoneActivityUI", [] { GuildZoneActivityUI::object().open(1); }},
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
    {230, "CGetSeedUI", [] { CGetSeedUI::instance()->ShowMainUI(true); }},
    // The growing plant the planting state holds; the invite for the hero's own guild plant.
    {panelfunctions::kWaterPlant, "CWaterPlantUI",
     [] { CWaterPlantUI::Instance()->ShowMainUI(true, PlantState::get().getOwn()); }},
};

// Every step of the world's panels and modules. Within a phase the order is the one the world
// needs: a step that builds on another comes after it. A panel's line is a token; what it runs,
// and whether only once built, is its own header's. A line written out here is a module that is
// no panel, or a step that is conditional or compound.
using worldlife::call;
using worldlife::step;
constexpr WorldStep kSteps[] = {
    // ---- Entering the world: the weather and the post effects, the actor registry, the main
    // screen, the scripted scenes, the scene-wide effects, the tutorial and the update notice,
    // then the feature panels and modules, each made to exist in turn.
    // A step with its argument: each world starts with no weather.
    {WorldPhase::Enter, "WeatherSystemManager",
     [](float) { WeatherSystemManager::CreateInstance()->SetWeatherType(EWeather_None); }},
    // Compound: the effects are made once, their programs compiled, and the world starts plain.
    {WorldPhase::Enter, "VisualEffect",
     [](float) {
         VisualEffect* fx = VisualEffect::CreateInstance();
         fx->InitPostEffects();
         fx->SetPostEffect(EPostEffect_None);
     }},
    step<ActorManager>(WorldPhase::Enter),
    step<CGameMainUI>(WorldPhase::Enter),
    step<ScenarioModule>(WorldPhase::Enter),
    step<SceneInstance>(WorldPhase::Enter),
    step<GuideModule>(WorldPhase::Enter),
    step<UpdateMessage>(WorldPhase::Enter),
    // The guard battle's in-map panel and notice wait for its messages.
    step<LYBattleUI>(WorldPhase::Enter),
    step<CUnbindEquipUI>(WorldPhase::Enter),
    // The card turning's turns are asked for at entry; the panel opens from the HUD's "cardturn1".
    step<CPlayingCardUI>(WorldPhase::Enter),
    step<MonsterCfg>(WorldPhase::Enter),
    // The challenge hub is loaded hidden; the daily window's tabs show it.
    step<ChanllengePanelUi>(WorldPhase::Enter),
    // The shop asks for its six lists as it is built.
    step<CShop>(WorldPhase::Enter),
    // The companion wheel exists from entry on: its messages and variants arrive at any time.
    step<CNewZORZP>(WorldPhase::Enter),
    // The lucky wheel is built hidden; it opens from the HUD's "luckywheel1".
    step<CZORGift>(WorldPhase::Enter),
    step<Variant>(WorldPhase::Enter),
    step<SmallBag>(WorldPhase::Enter),
    step<PetCombInfoGSDataYuLan>(WorldPhase::Enter),
    // The companion teams' window hears the teams only once built, and they arrive with the
    // roster, before it is first opened.
    step<CZORTeam>(WorldPhase::Enter),
    // The stores move their panels into the small bag's frame.
    step<NpcStore>(WorldPhase::Enter),
    // The waterway's entry panel, and with it the award list.
    step<CLuoYangShuiDao>(WorldPhase::Enter),
    step<TokenStore>(WorldPhase::Enter),
    // The recharge windows are built hidden: their server answers arrive at any time.
    step<CRechargeUI>(WorldPhase::Enter),
    // The daily first-recharge window keeps the main screen's button in step with the hero's
    // flags only once built.
    step<CEverydayRecharge>(WorldPhase::Enter),
    // The private window shares the chat's recording indicator of the main screen.
    step<FriendAudioTalkUI>(WorldPhase::Enter),
    // The guild's approval settings are built hidden before the first frame.
    step<GuildSettingUI>(WorldPhase::Enter),
    step<CTodayPanicBuying>(WorldPhase::Enter),
    // The companion expedition's windows are built hidden for its replies and fight maps.
    step<CZORExpedition>(WorldPhase::Enter),
    step<CBinFengHuoDongUI>(WorldPhase::Enter),
    step<CNewShortcutPage>(WorldPhase::Enter),
    step<CHpAnim>(WorldPhase::Enter),
    // The hero's item pages; the bag-init message fills them.
    step<ItemBag>(WorldPhase::Enter),
    // The companion skill tooltip exists from entry on: the learning answer moves it.
    step<CPetSkillTips>(WorldPhase::Enter),
    step<CZORCardLevelNumMaxUI>(WorldPhase::Enter),
    step<CActiveSkillUI>(WorldPhase::Enter),
    // The settings panel is loaded hidden: it takes the device's copy of the skip-intro choice
    // into the settings, which every later send writes back.
    step<CSystemSetUI>(WorldPhase::Enter),
    step<CNpcItemStore>(WorldPhase::Enter),
    step<CIconRemindPage>(WorldPhase::Enter),
    step<CFindServerPerson>(WorldPhase::Enter),
    // The arena hub first: the ladder page lives in its window.
    step<CChampionMainUI>(WorldPhase::Enter),
    step<CYueKaZhiZunKaBack>(WorldPhase::Enter),
    step<CChampionRankUI>(WorldPhase::Enter),
    step<CCopyFlop>(WorldPhase::Enter),
    step<CChampionRankGift>(WorldPhase::Enter),
    // The coolie window is built closed; its lists arrive at any time.
    step<CSlaveSystemMainUI>(WorldPhase::Enter),
    step<CZhouHuanRenWuUI>(WorldPhase::Enter),
    step<RankHistoryUI>(WorldPhase::Enter),
    step<CPlayerRankUI>(WorldPhase::Enter),
    // The market's windows are built at world entry; the trade window at the first trade.
    step<CConSalesBank>(WorldPhase::Enter),
    // The guild's shout editor is built hidden before the first frame.
    step<CGuildWorld>(WorldPhase::Enter),
    step<CChat>(WorldPhase::Enter),
    step<CBuffTips>(WorldPhase::Enter),
    // The companion window is built hidden, with the pages of its other panels.
    step<ZORUI>(WorldPhase::Enter),
    step<CBazzarItem>(WorldPhase::Enter),
    step<CPlayerSkillTip>(WorldPhase::Enter),
    step<CPlayerSkillCheatsTips>(WorldPhase::Enter),
    step<CBoundPhone>(WorldPhase::Enter),
    step<CZORGiftPack>(WorldPhase::Enter),
    // Asked for again: already built, it changes nothing.
    step<RankHistoryUI>(WorldPhase::Enter),
    step<CGameHangUp>(WorldPhase::Enter),
    step<CSkillPanel>(WorldPhase::Enter),
    // The contacts window exists from entry on: the list handlers refresh it.
    step<CFriendUI>(WorldPhase::Enter),
    // The guild window is built hidden, so its handlers find its pages from the first message.
    {WorldPhase::Enter, "CGuildUI", [](float) { CGuildUI::instance()->show(false); }},
    step<ItemTipsUI>(WorldPhase::Enter),
    step<BuffListUI>(WorldPhase::Enter),
    step<CItemGetUI>(WorldPhase::Enter),
    step<ConvoyUI>(WorldPhase::Enter),
    // The ranking window builds its layout now, hidden.
    step<CTopUi>(WorldPhase::Enter),
    step<CShenMiTianLaoUI>(WorldPhase::Enter),
    step<CTargetHeadMenu>(WorldPhase::Enter),
    // The target frame hears the target state only once built (the selection sets the aim below
    // the panels), so it is built with its head menu, before the first target is picked.
    step<Target>(WorldPhase::Enter),
    // The card level-up window and its material window, built hidden.
    step<CZORCardLevelUpUI>(WorldPhase::Enter),
    step<CZORCardLevelFangRuCaiLiaoUI>(WorldPhase::Enter),
    // The companion personality's trial window and page are built hidden.
    step<CLRCharacterFB>(WorldPhase::Enter),
    // The team window exists before the team messages arrive.
    step<TeamUI>(WorldPhase::Enter),
    step<CWipeoutUI>(WorldPhase::Enter),
    // The magic-weapon window is built hidden; it keeps the weapon's state for its pages.
    step<CMagicSystemUI>(WorldPhase::Enter),
    // The number lottery asks for the draw now.
    step<OnlineLotteryUI>(WorldPhase::Enter),
    step<CFriendTeamAdditionUI>(WorldPhase::Enter),
    step<CSpecialSkillUI>(WorldPhase::Enter),
    // The master tournament's lists and bracket exist from the start of play, hidden.
    step<CGaoShouTopUi>(WorldPhase::Enter),
    step<CGaoShouDuiZhanBiaoUI>(WorldPhase::Enter),
    step<CBeaconMainUI>(WorldPhase::Enter),
    step<CShenMiTianLaoGaoShouZhuZhen>(WorldPhase::Enter),
    step<CJzfbUI>(WorldPhase::Enter),
    step<CHorseGrowUI>(WorldPhase::Enter),
    step<ZORShareWeiboUI>(WorldPhase::Enter),
    step<CPlayerListUI>(WorldPhase::Enter),
    step<CItemGetWayPanel>(WorldPhase::Enter),
    step<CCopyProgressUI>(WorldPhase::Enter),
    step<VIPZORUI>(WorldPhase::Enter),
    // The camp battlefield follows the map loading from the first map on.
    step<CBattleUI>(WorldPhase::Enter),
    step<CDirectHandleUI>(WorldPhase::Enter),
    step<CTaskTeamTabUI>(WorldPhase::Enter),
    step<CLevelGiftUI>(WorldPhase::Enter),
    step<CPrayUI>(WorldPhase::Enter),
    // The guard dungeon's window waits hidden for its messages.
    step<shouHuUI>(WorldPhase::Enter),
    // The growth guide asks for the growth-path states at once.
    step<CGrowUpUI>(WorldPhase::Enter),
    step<CFlowersUI>(WorldPhase::Enter),
    step<CLRCharacter>(WorldPhase::Enter),
    // The level prompts light buttons of the main screen, which is built by now.
    step<ZORLevelPrompt>(WorldPhase::Enter),
    step<CMasterTilTleTip>(WorldPhase::Enter),
    step<ZORLoginQueue>(WorldPhase::Enter),
    step<RealRoom>(WorldPhase::Enter),
    // ---- Each frame of the world with no loading screen up, in the world's order: the main
    // screen first (it ticks its own panels), then the map and the actor registry on the
    // slow-motion time, then the hero's navigation, the combat module and the features.
    step<CGameMainUI>(WorldPhase::Frame),
    step<Map>(WorldPhase::Frame, WorldClock::SlowMotion),
    step<ActorManager>(WorldPhase::Frame, WorldClock::SlowMotion),
    step<NavigationModule>(WorldPhase::Frame),
    step<CombatModule>(WorldPhase::Frame),
    step<ScenarioModule>(WorldPhase::Frame),
    step<CNPCMissionUI>(WorldPhase::Frame),
    step<GuideModule>(WorldPhase::Frame),
    step<OpenFunctionUi>(WorldPhase::Frame),
    step<CItemCD>(WorldPhase::Frame),
    step<CDailyUI>(WorldPhase::Frame),
    // The loudspeaker banner, then the channel voice countdown.
    step<CChat>(WorldPhase::Frame),
    // The quiz's phases run on the client's clock, open or not.
    step<CQuestionAndAnswerUI>(WorldPhase::Frame),
    step<OnlineLotteryUI>(WorldPhase::Frame),
    step<CPrayUI>(WorldPhase::Frame),
    // The arena hub, shown or not: the ladder's timers hang on it.
    step<CChampionMainUI>(WorldPhase::Frame),
    step<CGameHangUp>(WorldPhase::Frame),
    // Set-up is tried again each frame until the table and the hero are there.
    step<ZORLevelPrompt>(WorldPhase::Frame),
    step<EquipmentPropup>(WorldPhase::Frame),
    step<CPlayerEquipAtrUI>(WorldPhase::Frame),
    // The hang-up map's minutes count down while its panel shows.
    step<ShowKnigtIslandInfo>(WorldPhase::Frame),
    step<ZORUI>(WorldPhase::Frame),
    step<CHorseGrowUI>(WorldPhase::Frame),
    step<COnlineAwardUI>(WorldPhase::Frame),
    step<COpenServerActive>(WorldPhase::Frame),
    step<EquipChangeUIZOR>(WorldPhase::Frame),
    step<ItemBagNotifyUI>(WorldPhase::Frame),
    step<CGrowUpUI>(WorldPhase::Frame),
    // The pushed notice follows the map once the hero's base info has built it.
    step<CPushActiveUI>(WorldPhase::Frame),
    step<WedingSystem>(WorldPhase::Frame),
    step<VIPZORUI>(WorldPhase::Frame),
    step<CGuildBossTimeUI>(WorldPhase::Frame),
    // Builds the skill-book page on the first frame, then plays its point animation.
    step<CCheatsUI>(WorldPhase::Frame),
    // The first call builds the alchemy panel, so it exists from the first frame of the world.
    step<CAlchemy>(WorldPhase::Frame),
    step<CTalismanBaseUI>(WorldPhase::Frame),
    step<CCultureTalismanUI>(WorldPhase::Frame),
    // The phone-binding code countdown runs on the plain frame time, after the features (the
    // hero's own update runs on the slow-motion time).
    step<CBoundPhone>(WorldPhase::Frame),
    // ---- Each frame of the main screen (after the companion head), CGameMainUI::update, in
    // the main screen's order.
    step<CGameMainUI>(WorldPhase::ScreenFrame),
    // The card level-up window runs here and again after the hero's mount, so its experience
    // bar moves two steps a frame.
    step<CZORCardLevelUpUI>(WorldPhase::ScreenFrame),
    step<Target>(WorldPhase::ScreenFrame),
    step<CSystemMessageUI>(WorldPhase::ScreenFrame),
    step<CZORCardLevelNumMaxUI>(WorldPhase::ScreenFrame),
    step<CItemGetUI>(WorldPhase::ScreenFrame),
    step<CSpecialSkillUI>(WorldPhase::ScreenFrame),
    step<UICombo>(WorldPhase::ScreenFrame),
    step<CSitDown>(WorldPhase::ScreenFrame),
    // The coolie window: its rows and the fight's leave countdown.
    step<CSlaveSystemMainUI>(WorldPhase::ScreenFrame),
    step<CHpAnim>(WorldPhase::ScreenFrame),
    // The window is built at world entry; its countdowns run from then on.
    step<ZORUI>(WorldPhase::ScreenFrame),
    step<ItemTipsUI>(WorldPhase::ScreenFrame),
    step<EquipmentMainUI>(WorldPhase::ScreenFrame),
    // The territory war and master contest pages.
    step<CChampionSituation>(WorldPhase::ScreenFrame),
    step<ChampionUI>(WorldPhase::ScreenFrame),
    step<CActiveSkillUI>(WorldPhase::ScreenFrame),
    // The bath's clock and cooldowns run whether or not its panels show.
    step<CBath>(WorldPhase::ScreenFrame),
    // The heart-talk clock runs whether or not the companion window is open.
    step<CLRCharacter>(WorldPhase::ScreenFrame),
    step<CZORGift>(WorldPhase::ScreenFrame),
    // The card turning's clock runs beside the lucky wheel.
    step<CPlayingCardUI>(WorldPhase::ScreenFrame),
    step<CGetItemAnim>(WorldPhase::ScreenFrame),
    // The flash sale's countdown runs whether or not its window is open.
    step<CTodayPanicBuying>(WorldPhase::ScreenFrame),
    step<CCopyFlop>(WorldPhase::ScreenFrame),
    step<CZORExpedition>(WorldPhase::ScreenFrame),
    step<CNewShortcutPage>(WorldPhase::ScreenFrame),
    step<CGuildUI>(WorldPhase::ScreenFrame),
    step<CSpecialBuffList>(WorldPhase::ScreenFrame),
    step<CHorseGrowUI>(WorldPhase::ScreenFrame),
    step<CHeroMount>(WorldPhase::ScreenFrame),
    step<CZORCardLevelUpUI::ScreenFrameStep>(WorldPhase::ScreenFrame),
    step<CNewZORZP>(WorldPhase::ScreenFrame),
    // The dungeon sweep's countdown.
    step<CRaidCopyMap>(WorldPhase::ScreenFrame),
    step<CGameMainUI::UpdateGongNengBtnStep>(WorldPhase::ScreenFrame),
    // The gameplay menu's hints and badges while it is built; the activity hub builds hidden.
    step<mainPlayGuild>(WorldPhase::ScreenFrame),
    step<mainActivity>(WorldPhase::ScreenFrame),
    step<CGameMainUI::UpdateRebornStep>(WorldPhase::ScreenFrame),
    step<CGameMainUI::UpdatePlayerPowerStep>(WorldPhase::ScreenFrame),
    step<CGameMainUI::UpdateShortBtnPosStep>(WorldPhase::ScreenFrame),
    step<CGameMainUI::UpdateSheJiaoPosStep>(WorldPhase::ScreenFrame),
    step<CShowUI>(WorldPhase::ScreenFrame),
    step<CZORCardGetUI>(WorldPhase::ScreenFrame),
    // The new-wing popup hides its finished effects.
    step<CWingGetUI>(WorldPhase::ScreenFrame),
    step<CHolidayBoss>(WorldPhase::ScreenFrame),
    step<CShopItemGetUI>(WorldPhase::ScreenFrame),
    step<CZORShop>(WorldPhase::ScreenFrame),
    // The cross-server battlefield's kill banner, score, window and result run their clocks on
    // any map while they are built.
    step<CCrossServerKill>(WorldPhase::ScreenFrame),
    step<CCrossServerScore>(WorldPhase::ScreenFrame),
    step<CCrossServerBattleUI>(WorldPhase::ScreenFrame),
    step<CCrossServerResult>(WorldPhase::ScreenFrame),
    step<RealRoom>(WorldPhase::ScreenFrame),
    step<CWelfareUI>(WorldPhase::ScreenFrame),
    // The guild-war, boss and melee clocks and the melee prize's firework, shown or not; the
    // camp battlefield's countdowns beside them.
    step<CCrossGuildScore>(WorldPhase::ScreenFrame),
    step<CCrossBossTime>(WorldPhase::ScreenFrame),
    step<CCrossMeleeScore>(WorldPhase::ScreenFrame),
    step<CMeleeAwardResult>(WorldPhase::ScreenFrame),
    step<CAnQiCopyMapUI>(WorldPhase::ScreenFrame),
    step<CGameMainUI::UpdateRechargeStep>(WorldPhase::ScreenFrame),
    step<CGameMainUI::UpdateMenuAnimStep>(WorldPhase::ScreenFrame),
    // ---- The main menu's buttons: each panel adds its own (its id in the menu table's
    // "buttonID" and what a tap opens), before the first look-up.
    step<CShop>(WorldPhase::MenuButtons),
    step<CConSalesBank>(WorldPhase::MenuButtons),
    step<CHorseGrowUI>(WorldPhase::MenuButtons),
    step<CWingUI>(WorldPhase::MenuButtons),
    step<ZORUI>(WorldPhase::MenuButtons),
    step<CGuildUI>(WorldPhase::MenuButtons),
    step<ItemBag>(WorldPhase::MenuButtons),
    step<CPlayerEquipAtrUI>(WorldPhase::MenuButtons),
    step<CMailUI>(WorldPhase::MenuButtons),
    step<CSkillPanel>(WorldPhase::MenuButtons),
    step<CSystemSetUI>(WorldPhase::MenuButtons),
    step<CFriendUI>(WorldPhase::MenuButtons),
    step<CMissionUI>(WorldPhase::MenuButtons),
    step<TeamUI>(WorldPhase::MenuButtons),
    step<CGameMainUI>(WorldPhase::MenuButtons),
    step<CompoundUI>(WorldPhase::MenuButtons),
    step<EquipmentMainUI>(WorldPhase::MenuButtons),
    // ---- The panels that act on the hero's events whether or not they are built join them for
    // the run. Within one event the order here is the order they hear it: the combat bar's ring
    // icon before the ring window's mark; the storage, shop, experience-bonus and world-boss
    // countdowns in that order in the hero's frame; the mentor reminder before the crafting
    // window at the base info, and before the rating reminders on a level change.
    // The bag's worn equipment and amounts reach the windows that keep them, in the bag's order
    // (ItemListeners.h).
    call<&itemlisteners::listenToModels>(WorldPhase::Listen, "items"),
    step<CItemGetUI>(WorldPhase::Listen),
    step<CRechargeGiftUI>(WorldPhase::Listen),
    step<CNewShortcutPage>(WorldPhase::Listen),
    step<CRingSyestemUI>(WorldPhase::Listen),
    step<CWingTrial>(WorldPhase::Listen),
    step<ItemBag>(WorldPhase::Listen),
    step<CShop>(WorldPhase::Listen),
    step<MultyExpUI>(WorldPhase::Listen),
    step<ActiveWorldBossJoinUI>(WorldPhase::Listen),
    step<CCrossServerBattleUI>(WorldPhase::Listen),
    step<ChampionUI>(WorldPhase::Listen),
    step<CBattleUI>(WorldPhase::Listen),
    step<TeamUI>(WorldPhase::Listen),
    step<CFriendUI>(WorldPhase::Listen),
    step<CshituUI>(WorldPhase::Listen),
    step<CGiftShortUI>(WorldPhase::Listen),
    step<CFirstRechargeGiftUI>(WorldPhase::Listen),
    step<CompoundUI>(WorldPhase::Listen),
    step<CZORCardGetUI>(WorldPhase::Listen),
    step<CZORListUI>(WorldPhase::Listen),
    step<CBazzarItem>(WorldPhase::Listen),
    step<CZORShop>(WorldPhase::Listen),
    step<CCommentUI>(WorldPhase::Listen),
    step<CPlayingCardUI>(WorldPhase::Listen),
    step<CKaKaoFriend>(WorldPhase::Listen),
    step<ZORUI>(WorldPhase::Listen),
    step<CItemGetWayPanel>(WorldPhase::Listen),
    step<CNPCMissionUI>(WorldPhase::Listen),
    call<&listenToQuests>(WorldPhase::Listen, "quests"),
    call<&listenToModules>(WorldPhase::Listen, "modules"),
    step<CAlchemy>(WorldPhase::MenuButtons),
    step<CAcupointUI>(WorldPhase::MenuButtons),
    step<CMagicSystemUI>(WorldPhase::MenuButtons),
    step<CBeaconMainUI>(WorldPhase::MenuButtons),
    // ---- Leaving the world (before the UI layer is emptied): first the features whose state the
    // server-kept variables feed, then those variables.
    step<LYBattleUI>(WorldPhase::Leave),
    step<CUnbindEquipUI>(WorldPhase::Leave),
    step<CExpActivity>(WorldPhase::Leave),
    step<ItemBagNotifyUI>(WorldPhase::Leave),
    step<CYueKaZhiZunKaBack>(WorldPhase::Leave),
    step<CHpAnim>(WorldPhase::Leave),
    step<CPetSkillTips>(WorldPhase::Leave),
    step<GuildZoneActivityUI>(WorldPhase::Leave),
    step<CCopyFlop>(WorldPhase::Leave),
    step<shituCfg>(WorldPhase::Leave),
    step<CRechargeUI>(WorldPhase::Leave),
    step<CFirstRechargeGiftUI>(WorldPhase::Leave),
    step<CRechargeGiftPerUI>(WorldPhase::Leave),
    step<CshituUI>(WorldPhase::Leave),
    step<SocialContactUI>(WorldPhase::Leave),
    step<CZhouHuanRenWuUI>(WorldPhase::Leave),
    step<CFindServerPerson>(WorldPhase::Leave),
    step<CZORCardLevelNumMaxUI>(WorldPhase::Leave),
    step<PetCombInfoGSDataYuLan>(WorldPhase::Leave),
    step<CHpAnim>(WorldPhase::Leave),
    step<CGuildWorld>(WorldPhase::Leave),
    step<CBinFengHuoDongUI>(WorldPhase::Leave),
    step<CRechargeMonthCard>(WorldPhase::Leave),
    step<CTodayPanicBuying>(WorldPhase::Leave),
    step<CZORGift>(WorldPhase::Leave),
    step<CNewZORZP>(WorldPhase::Leave),
    step<CZORGiftPack>(WorldPhase::Leave),
    step<CMutipMine>(WorldPhase::Leave),
    step<MineState>(WorldPhase::Leave),
    step<CExppool>(WorldPhase::Leave),
    // The server-kept variables: the next entry reads nothing of this visit until the server sends them.
    step<Variant>(WorldPhase::Leave),
    step<CActiVariant>(WorldPhase::Leave),
    step<CLuoYangShuiDao>(WorldPhase::Leave),
    step<CZORCardLevelUpUI>(WorldPhase::Leave),
    step<CZORCardLevelFangRuCaiLiaoUI>(WorldPhase::Leave),
    step<LoadingModule>(WorldPhase::Leave),
    step<CZORExpedition>(WorldPhase::Leave),
    step<CSlaveSystemMainUI>(WorldPhase::Leave),
    // The hero stops, and the next login starts without the last route; then the items and the
    // small stores go before their pages.
    step<panelroot::Step<&NavigationModule::CancelNavigation>>(WorldPhase::Leave),
    step<CRouting>(WorldPhase::Leave),
    step<ItemMgr>(WorldPhase::Leave),
    step<SmallBag>(WorldPhase::Leave),
    step<NpcStore>(WorldPhase::Leave),
    step<CGetItemAnim>(WorldPhase::Leave),
    step<TokenStore>(WorldPhase::Leave),
    step<CPlayerSkillTip>(WorldPhase::Leave),
    step<CPlayerSkillCheatsTips>(WorldPhase::Leave),
    // The upgrade tips keep no widget past the UI layer that holds it.
    step<CPlayerSkillTips>(WorldPhase::Leave),
    step<ItemBag>(WorldPhase::Leave),
    step<GuildSettingUI>(WorldPhase::Leave),
    step<CNpcItemStore>(WorldPhase::Leave),
    // The actors leave the registry, then the map goes.
    step<ActorManager>(WorldPhase::Leave),
    step<Map>(WorldPhase::Leave),
    // The panels and modules, each releasing its widgets and clearing its built flag.
    step<ChanllengePanelUi>(WorldPhase::Leave),
    step<CNPCMissionUI>(WorldPhase::Leave),
    step<ScenarioModule>(WorldPhase::Leave),
    step<CGameMainUI>(WorldPhase::Leave),
    step<CChampionRankUI>(WorldPhase::Leave),
    step<CIconRemindPage>(WorldPhase::Leave),
    step<CChampionRankGift>(WorldPhase::Leave),
    step<CPlayerRankUI>(WorldPhase::Leave),
    step<RankHistoryUI>(WorldPhase::Leave),
    step<CChampionMainUI>(WorldPhase::Leave),
    step<CConSalesBank>(WorldPhase::Leave),
    step<CChat>(WorldPhase::Leave),
    // The next login starts with no accepted quests and no progress.
    step<CTaskMgr>(WorldPhase::Leave),
    step<CActiveSkillUI>(WorldPhase::Leave),
    step<ZORUI>(WorldPhase::Leave),
    step<CZORChengJiuUI>(WorldPhase::Leave),
    step<CPetCartCombinationUI>(WorldPhase::Leave),
    step<mainPlayGuild>(WorldPhase::Leave),
    step<mainActivity>(WorldPhase::Leave),
    step<CMissionUI>(WorldPhase::Leave),
    step<CShenMiTianLaoGaoShouZhuZhen>(WorldPhase::Leave),
    step<SkillTips>(WorldPhase::Leave),
    // The combo effects leave the scene's list before the list goes.
    step<UICombo>(WorldPhase::Leave),
    step<MessageTips>(WorldPhase::Leave),
    step<CLRCharacter>(WorldPhase::Leave),
    step<CLRCharacterFB>(WorldPhase::Leave),
    step<CPlayerEquipAtrUI>(WorldPhase::Leave),
    // The models below the windows: their state is the world's, whether or not a window that
    // draws it was built.
    step<FightPointState>(WorldPhase::Leave),
    step<NavigationModule>(WorldPhase::Leave),
    step<SceneInstance>(WorldPhase::Leave),
    step<CBazzarItem>(WorldPhase::Leave),
    step<CSkillPanel>(WorldPhase::Leave),
    step<CGameHangUp>(WorldPhase::Leave),
    step<CBuffTips>(WorldPhase::Leave),
    step<GuideModule>(WorldPhase::Leave),
    step<CGuideSelfSetting>(WorldPhase::Leave),
    step<CHeroMount>(WorldPhase::Leave),
    step<CMountSkill>(WorldPhase::Leave),
    step<CSystemSetUI>(WorldPhase::Leave),
    step<CFriendUI>(WorldPhase::Leave),
    step<CGuildUI>(WorldPhase::Leave),
    step<CGuildApplicantUI>(WorldPhase::Leave),
    step<CMAILMgr>(WorldPhase::Leave),
    step<SkillFilterModule>(WorldPhase::Leave),
    step<CItemCD>(WorldPhase::Leave),
    step<CNewShortcutPage>(WorldPhase::Leave),
    step<CPlayerShortcuts>(WorldPhase::Leave),
    step<CShenMiTianLaoUI>(WorldPhase::Leave),
    step<CHeroPet>(WorldPhase::Leave),
    step<CWaitingUI>(WorldPhase::Leave),
    step<CNumberInputBox>(WorldPhase::Leave),
    step<Guild>(WorldPhase::Leave),
    step<ItemTipsUI>(WorldPhase::Leave),
    step<BuffListUI>(WorldPhase::Leave),
    step<CombatModule>(WorldPhase::Leave),
    step<CWorldMiniMap>(WorldPhase::Leave),
    step<CSystemMessageUI>(WorldPhase::Leave),
    step<CPlayerTrade>(WorldPhase::Leave),
    step<EquipmentMainUI>(WorldPhase::Leave),
    step<EquipStrengthUIZOR>(WorldPhase::Leave),
    step<EquipBagForReslove>(WorldPhase::Leave),
    step<EquipBagForJBEquip>(WorldPhase::Leave),
    step<CFriend>(WorldPhase::Leave),
    step<CItemGetUI>(WorldPhase::Leave),
    step<TeamUI>(WorldPhase::Leave),
    step<CteamUI_MainPage>(WorldPhase::Leave),
    step<CWelfareUI>(WorldPhase::Leave),
    // A memory warning of this visit is not carried into the next.
    {WorldPhase::Leave, "MemoryMonitor", [](float) { MemoryMonitor::sharedMemoryMonitor()->cleanMemoryWarning(); }},
    step<CQuestionAndAnswerUI>(WorldPhase::Leave),
    step<ConvoyUI>(WorldPhase::Leave),
    step<CChooseZORTeam>(WorldPhase::Leave),
    step<CTopUi>(WorldPhase::Leave),
    step<CTeam_logicCfg>(WorldPhase::Leave, "gTeamLogicCfg"),
    step<CZORTeam>(WorldPhase::Leave),
    step<CTargetHeadMenu>(WorldPhase::Leave),
    step<CCheckPlayerUI>(WorldPhase::Leave),
    step<CDiscoveryResult>(WorldPhase::Leave),
    step<EquipmentBagForRefine>(WorldPhase::Leave),
    step<EquipmentBagForQualityUp>(WorldPhase::Leave),
    step<CZORGiftBag>(WorldPhase::Leave),
    step<CZORDiscovery>(WorldPhase::Leave),
    step<CWipeoutUI>(WorldPhase::Leave),
    step<CZORShop>(WorldPhase::Leave),
    step<OnlineSurveyUI>(WorldPhase::Leave),
    step<CMagicSystemUI>(WorldPhase::Leave),
    step<OnlineLotteryUI>(WorldPhase::Leave),
    step<CFriendTeamAdditionUI>(WorldPhase::Leave),
    step<CSpecialSkillUI>(WorldPhase::Leave),
    step<CGaoShouTopUi>(WorldPhase::Leave),
    step<CGaoShouDuiZhanBiaoUI>(WorldPhase::Leave),
    step<CBeaconMainUI>(WorldPhase::Leave),
    step<CJzfbUI>(WorldPhase::Leave),
    step<CHorseGrowUI>(WorldPhase::Leave),
    step<ZORShareWeiboUI>(WorldPhase::Leave),
    step<CChampionSituation>(WorldPhase::Leave),
    step<CPlayerListUI>(WorldPhase::Leave),
    step<CItemGetWayPanel>(WorldPhase::Leave),
    step<CShop>(WorldPhase::Leave),
    step<GoldUI>(WorldPhase::Leave),
    step<StrengthGrowUp>(WorldPhase::Leave),
    step<CResolveEquipment>(WorldPhase::Leave),
    step<CSevenDaysGift>(WorldPhase::Leave),
    step<COnlineAwardUI>(WorldPhase::Leave),
    step<CVitalityConvert>(WorldPhase::Leave),
    step<COpenServerActive>(WorldPhase::Leave),
    step<CSpecialBuffList>(WorldPhase::Leave),
    step<CHotActiveTip>(WorldPhase::Leave),
    step<CActivePromptUI>(WorldPhase::Leave),
    step<CKillRank>(WorldPhase::Leave),
    step<CGetEquipWayUI>(WorldPhase::Leave),
    step<EquipItemGetUI>(WorldPhase::Leave),
    step<EquipmentTipsShowZOR>(WorldPhase::Leave),
    step<CRaidCopyMap>(WorldPhase::Leave),
    step<CKnightIsland>(WorldPhase::Leave),
    step<ShowKnigtIslandInfo>(WorldPhase::Leave),
    step<CCommentUI>(WorldPhase::Leave),
    step<CGameRuleUIForKaKao>(WorldPhase::Leave),
    step<CKaKaoFriend>(WorldPhase::Leave),
    step<CShowUI>(WorldPhase::Leave),
    step<CZORListUI>(WorldPhase::Leave),
    step<CZORCardTips>(WorldPhase::Leave),
    step<CZORCardGetUI>(WorldPhase::Leave),
    step<CSpecialCopyMap>(WorldPhase::Leave),
    step<CPushActiveUI>(WorldPhase::Leave),
    // The sign-in table and the server's rewards are asked for again on the next visit.
    {WorldPhase::Leave, "CSignCfg", [](float) { CSignCfg::release(); }},
    step<EquipmentPropup>(WorldPhase::Leave),
    step<WedingSystem>(WorldPhase::Leave),
    step<CWingGetUI>(WorldPhase::Leave),
    step<CHolidayBoss>(WorldPhase::Leave),
    step<CWingTrial>(WorldPhase::Leave),
    step<CEverydayRecharge>(WorldPhase::Leave),
    step<CZORShopView>(WorldPhase::Leave),
    step<CZORConvertShopUI>(WorldPhase::Leave),
    step<CPresentFriendGoldUI>(WorldPhase::Leave),
    step<CGuildBossRankUI>(WorldPhase::Leave),
    step<CActivePushZOR>(WorldPhase::Leave),
    step<CCheatsUI>(WorldPhase::Leave),
    step<CAlchemy>(WorldPhase::Leave),
    step<CPetGiftUI>(WorldPhase::Leave),
    step<CWaterPlantUI>(WorldPhase::Leave),
    step<CGetSeedUI>(WorldPhase::Leave),
    step<PlantState>(WorldPhase::Leave),
    step<RealRoom>(WorldPhase::Leave),
    step<CGuildCopyMap>(WorldPhase::Leave),
    step<CGuildPointConvertUI>(WorldPhase::Leave),
    step<CCrossGuildUI>(WorldPhase::Leave),
    step<CCrossGuildScore>(WorldPhase::Leave),
    step<CCrossGuildResourse>(WorldPhase::Leave),
    step<GuildPointState>(WorldPhase::Leave),
    step<CCrossGuildKill>(WorldPhase::Leave),
    step<CCrossGuildEnd>(WorldPhase::Leave),
    step<CCopyProgressUI>(WorldPhase::Leave),
    step<CopyMapUI>(WorldPhase::Leave),
    step<CCrossServerBattleUI>(WorldPhase::Leave),
    step<CDailyUI>(WorldPhase::Leave),
    step<CCrossServerRankUI>(WorldPhase::Leave),
    step<VIPZORUI>(WorldPhase::Leave),
    step<CCrossServerResult>(WorldPhase::Leave),
    step<CCrossServerScore>(WorldPhase::Leave),
    step<CCrossServerTeam>(WorldPhase::Leave),
    step<CCrossServerKill>(WorldPhase::Leave),
    step<CCrossServerSystem>(WorldPhase::Leave),
    step<CCrossMeleeScore>(WorldPhase::Leave),
    step<CCrossMeleeRank>(WorldPhase::Leave),
    step<CCrossMeleeAward>(WorldPhase::Leave),
    step<CMeleeAwardResult>(WorldPhase::Leave),
    step<CBattleUI>(WorldPhase::Leave),
    step<BattleState>(WorldPhase::Leave),
    step<CDailyItemMap>(WorldPhase::Leave),
    step<CItemMapEnd>(WorldPhase::Leave),
    step<CDirectHandleUI>(WorldPhase::Leave),
    step<CTaskTeamTabUI>(WorldPhase::Leave),
    step<CChampionMainUI>(WorldPhase::Leave),
    step<ChampionUI>(WorldPhase::Leave),
    step<CLevelGiftUI>(WorldPhase::Leave),
    step<CBoundPhone>(WorldPhase::Leave),
    step<CPrayUI>(WorldPhase::Leave),
    step<CZhuXianTaUI>(WorldPhase::Leave),
    step<CPlayingCardUI>(WorldPhase::Leave),
    step<CGiftShortUI>(WorldPhase::Leave),
    step<CMasterTilTleTip>(WorldPhase::Leave),
    step<FieldBossUi>(WorldPhase::Leave),
    step<shouHuUI>(WorldPhase::Leave),
    step<CGrowUpUI>(WorldPhase::Leave),
    step<CFlowersUI>(WorldPhase::Leave),
    step<CWingLevelUpUI>(WorldPhase::Leave),
    step<ZORLevelPrompt>(WorldPhase::Leave),
    step<ZORLoginQueue>(WorldPhase::Leave),
    step<CSitDown>(WorldPhase::Leave),
    step<OpenFunctionUi>(WorldPhase::Leave),
    // Compound: the panel's release, then the aim it keeps for the world (built or not).
    step<Target>(WorldPhase::Leave),
    step<CMainUIOpenCloseHandle>(WorldPhase::Leave),
    step<CBath>(WorldPhase::Leave),
    step<FriendAudioTalkUI>(WorldPhase::Leave),
    step<spreaderUI>(WorldPhase::Leave),
    step<CWingUI>(WorldPhase::Leave),
    step<CGemLevelUpUI>(WorldPhase::Leave),
    step<CGemTips>(WorldPhase::Leave),
    step<CGemSuitTips>(WorldPhase::Leave),
    step<CShopItemGetUI>(WorldPhase::Leave),
    step<CTalismanBaseUI>(WorldPhase::Leave),
    step<CAcupointUI>(WorldPhase::Leave),
    step<CCrossBossTime>(WorldPhase::Leave),
    step<CSkillAnQiWash>(WorldPhase::Leave),
    step<CSkillAnQiTips>(WorldPhase::Leave),
    step<CAnQiCopyMapUI>(WorldPhase::Leave),
    step<CHeadWearUI>(WorldPhase::Leave),
    // Last: the update notice's layout and its pack.
    step<UpdateMessage>(WorldPhase::Leave),

    // ---- A loading screen of the world ended (the entry's and each map change's).
    // A map whose tiles are missing offers the update notice (unless the server turned it off).
    step<UpdateMessage::IncompleteMapStep>(WorldPhase::MapLoaded),
    // The special dungeon's banner goes outside dungeons.
    step<CSpecialCopyMap>(WorldPhase::MapLoaded),
    // On a map that asks for it the fighting companion greets the arrival with one of its sounds.
    {WorldPhase::MapLoaded, "companion's map sound",
     [](float) {
         CHero* hero = currentHero();
         const MapSettingData* row = hero ? MapSettingCfg::instance()->getMapSettingCfgData(hero->getCurMap()) : nullptr;
         if (!hero || hero->getLevel() <= 10 || !row || row->petsound != 1) return;
         if (const PlayerPetData* card = CHeroPet::instance()->FindPlayerPetData(hero->getPetID())) {
             const std::string sound = PetInitialCfg::instance()->getPetSound(card->dataId);
             if (!sound.empty()) eng::AudioEngine::getInstance()->playEffect(sound);
         }
     }},
    // The cross-server flags follow the map just loaded.
    {WorldPhase::MapLoaded, "CCrossServerSystem",
     [](float) {
         if (const Map* map = currentMap()) CCrossServerSystem::Instace()->onMapLoaded(map->getMapID());
     }},
    // The hidden-weapon dungeon's countdown shows on its map only.
    step<CAnQiCopyMapUI>(WorldPhase::MapLoaded),
};

// Every line runs something: a token whose panel names no step for its phase is refused here.
constexpr std::size_t firstLineWithoutStep() {
    std::size_t i = 0;
    while (i < sizeof kSteps / sizeof kSteps[0] && kSteps[i].takesPart) ++i;
    return i;
}
static_assert(firstLineWithoutStep() == sizeof kSteps / sizeof kSteps[0],
              "a line of the life table names a panel without a step for its phase");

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
