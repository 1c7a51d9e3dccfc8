#include "common/GameState.h"

#include <cstdint>

#include "BaseModule/Combat/CombatModule.h"
#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Guide/GuideModule.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Scenario/ScenarioModule.h"
#include "UI/Loading/LoadingModule.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/NumberInputBox.h"
#include "UI/UI/SkillTips.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/ActiVariant.h"
#include "common/CText.h"
#include "common/GameScene.h"
#include "common/Net/Net.h"
#include "common/SocialCfg.h"
#include "common/Variant.h"
#include "common/WorldEntry.h"
#include "common/base/Log.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "game/Actor/HeroPet.h"
#include "game/Chat/Chat.h"
#include "game/Login/LoadingState.h"
#include "game/Login/LoginBack.h"
#include "game/Map/Map.h"
#include "game/Map/Routing.h"
#include "game/Task/TaskMgr.h"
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
#include "gameui/ConSalesBank/ConSalesBank.h"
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
#include "gameui/Friend/Friend.h"
#include "gameui/Friend/FriendUI.h"
#include "gameui/FriendAudioTalkUI.h"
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
#include "gameui/Item/ItemCD.h"
#include "gameui/Item/ItemMgr.h"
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
#include "gameui/MainActivity/MainActivity.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/Marriage/WedingSystem.h"
#include "gameui/MasterTilTleTip.h"
#include "gameui/Mentor/SocialContactUI.h"
#include "gameui/Mentor/shituUI.h"
#include "gameui/MissionUI.h"
#include "gameui/MountSkill/MountSkill.h"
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
#include "gameui/Team/TeamLogicCfg.h"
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
#include "gameui/WelfareUI/Exppool.h"
#include "gameui/WelfareUI/OnlineAwardUI.h"
#include "gameui/WelfareUI/RechargeMonthCard.h"
#include "gameui/WelfareUI/WelfareUI.h"
#include "gameui/WingGem/GemLevelUpUI.h"
#include "gameui/WingGem/GemTips.h"
#include "gameui/WingGem/WingLevelUpUI.h"
#include "gameui/WingTrial/WingTrial.h"
#include "gameui/WingUI/WingUI.h"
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
#include "graphics/SceneInstance.h"
#include "graphics/VisualEffect.h"
#include "graphics/WeatherSystem.h"
#include "protocol/player.h"

namespace {

// Engine-clock seconds of the last heartbeat, shared by the main and the heartbeat thread.
std::atomic<int> s_lastHeartBeatSeconds{0};

constexpr int kLoadingEnding = -1000;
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

CGameState::CGameState() = default;

CGameState::~CGameState() {
    OnDestroy();
}

void CGameState::EnterState() {
    // The feature modules build themselves on first access; the variable store is one of them.
    Variant::instance();
    SceneInstance::instance()->Initialize();
    Log::PrintAndroidErrorLog("SceneInstance::instance().Initialize()");
    VisualEffect* fx = VisualEffect::CreateInstance();
    fx->InitPostEffects();
    fx->SetPostEffect(EPostEffect_None);
    WeatherSystemManager::CreateInstance()->SetWeatherType(EWeather_None);
    if (ActorManager* actors = GameScene::GetActorManager()) actors->onGameStateEnter();
    UIManager::Instance()->AddTouchDelegate(&mapTouches());
    CActiveSkillUI::instance();
    // The challenge hub is loaded hidden; the daily window's tabs show it.
    ChanllengePanelUi::instance();
    // The master tournament's lists and bracket exist from the start of play, hidden.
    CGaoShouTopUi::instance();
    CGaoShouDuiZhanBiaoUI::instance();
    // The ranking window builds its layout now, hidden.
    CTopUi::instance();
    CPlayerSkillTip::instance();
    CPlayerSkillCheatsTips::instance();
    CSkillPanel::instance();
    CHorseGrowUI::instance();
    CNewShortcutPage::Instance();
    CHpAnim::instance();
    CTargetHeadMenu::instance();
    BuffListUI::instance();
    Target::instance();
    CZhouHuanRenWuUI::instance();
    ZORLoginQueue::shareInstance();
    CTaskTeamTabUI::instance();
    // The camp battlefield follows the map loading from the first map on.
    CBattleUI::instance();
    // The daily window object exists from entry on; its layout is built hidden at world entry.
    CDailyUI::instance();
    // The team window exists before the team messages arrive.
    TeamUI::Instance();
    // The guard battle's in-map panel and notice wait for its messages.
    LYBattleUI::instance()->init();
    // The market's windows are built at world entry; the trade window at the first trade.
    CConSalesBank::instance();
    CPlayerTrade::instance();
    CSpecialSkillUI::instance();
    // The wheel bag window comes before the bag, whose wheel page puts its cells into it.
    CZORGiftPack::instance();
    // The hero's item pages; the bag-init message fills them.
    ItemBag::instance();
    ItemTipsUI::instance();
    SmallBag::instance();
    // The stores move their panels into the small bag's frame.
    NpcStore::instance();
    TokenStore::instance();
    CNpcItemStore::instance();
    // The shop asks for its six lists as it is built.
    CShop::instance();
    CBazzarItem::instance();
    // The main screen last: it builds on the panels above.
    CGameMainUI::instance()->Load();
    // The mine counter and the guard dungeon's windows wait hidden for their messages.
    CMutipMine::getInstance()->init();
    shouHuUI::Instance();
    CShenMiTianLaoUI::instance();
    CShenMiTianLaoGaoShouZhuZhen::instance();
    CUnbindEquipUI::instance()->init();
    // The level prompts light buttons of the main screen, so they come after it.
    ZORLevelPrompt::shareInstance();
    CIconRemindPage::instance();
    CPlayerListUI::Instace();
    CFlowersUI::instance();
    CChat::instance();
    // The guild window is built hidden, so its handlers find its pages from the first message.
    CGuildUI::instance()->show(false);
    // The card level-up window and its material windows, built hidden.
    CZORCardLevelUpUI::instance();
    CZORCardLevelFangRuCaiLiaoUI::instance();
    CZORCardLevelNumMaxUI::instance();
    // After the main screen: the private window shares the chat's recording indicator.
    FriendAudioTalkUI::getInstance();
    GuideModule::instance()->Initialize();
    Log::GetInstance()->info_out("GuideModule::instance().Initialize()");
    ScenarioModule::instance()->Initialize();
    CBeaconMainUI::instance();
    // The guild's shout editor and approval settings are built hidden before the first frame.
    CGuildWorld::instance();
    GuildSettingUI::intstance();
    // The contacts window exists from entry on: the list handlers refresh it.
    CFriendUI::instance();
    // The companion window is built hidden, with the pages of its other panels.
    ZORUI::instance();
    // The magic-weapon window is built hidden; it keeps the weapon's state for its pages.
    CMagicSystemUI::instance();
    // The companion personality's tooltip and trial window are built hidden; its page waits
    // for the companion window's root and is built by the first access that finds it.
    CBuffTips::instance();
    CLRCharacterFB::instance();
    CLRCharacter::instance();
    // The companion teams, the hunt windows and the combination preview are built hidden; the
    // hunt records and teams arrive with the roster, before any of them is opened.
    PetCombInfoGSDataYuLan::instance();
    CZORTeam::Instace();
    CChooseZORTeam::Instace();
    CDiscoveryResult::Instace();
    // The companion skill tooltip exists from entry on: the learning answer moves it.
    CPetSkillTips::instance();
    // The companion wheel exists from entry on: its messages and variants arrive at any time.
    CNewZORZP::instance();
    // The lucky wheel is built hidden; it opens from the HUD's "luckywheel1".
    CZORGift::instance();
    // The pray and number-lottery panels are built hidden; the lottery asks for the draw now.
    CPrayUI::instance();
    OnlineLotteryUI::shareInstance();
    // The card turning's turns are asked for at entry; the panel opens from the HUD's "cardturn1".
    CPlayingCardUI::instance()->request_state();
    // The companion expedition's windows are built hidden for its replies and fight maps.
    CZORExpedition::instance();
    // The VIP, sharing and level-gift windows are built hidden: their records arrive at any time.
    VIPZORUI::Instance();
    ZORShareWeiboUI::shareInstance();
    CLevelGiftUI::instance();
    // The recharge windows are built hidden: their server answers arrive at any time.
    CRechargeUI::instance();
    CYueKaZhiZunKaBack::instance();
    CPresentFriendGoldUI::Instance();
    CEverydayRecharge::Instance();
    CTodayPanicBuying::instance();
    CBinFengHuoDongUI::instance();
    // The growth guide asks for the growth-path states at once; the welfare windows are built
    // closed, the update notice each entry.
    CGrowUpUI::instance();
    OnlineSurveyUI::instance();
    CBoundPhone::instance();
    CSevenDaysGift::instance();
    GoldUI::Instance();
    // The arena hub first: the ladder page lives in its window.
    CChampionMainUI::Instance();
    CChampionRankUI::Instance();
    CPlayerRankUI::Instance();
    CChampionRankGift::Instance();
    RankHistoryUI::Instance();
    // The coolie window is built closed; its lists arrive at any time.
    CSlaveSystemMainUI::instance();
    UpdateMessage::instance()->load();
    // The daily rest and the bath panels are built hidden: their variables arrive at any time.
    CJzfbUI::instance();
    CBath::instance();
    // The dungeon overlays, the clearance panel, the sweep panels and the tower are built
    // hidden: their server messages arrive at any time.
    CCopyProgressUI::instance();
    CSpecialCopyMap::Instace();
    CCopyFlop::instance();
    CWipeoutUI::instance();
    CRaidCopyMap::Instace();
    CZhuXianTaUI::instance();
    ConvoyUI::Instance();
    // The waterway's entry panel, and with it the award list.
    CLuoYangShuiDao::instance();
}

void CGameState::OnUpdate(float dt) {
    if (m_iLoadingCount == 0) {
        // The map (camera, tile window, decorations, tiles, weather), then the actor registry,
        // both on the slow-motion time.
        if (GameScene* scene = GameScene::GetScene()) {
            const float slow = scene->getSlowSceneDeltaTime(dt);
            if (Map* map = scene->GetMap()) map->update(slow);
            if (ActorManager* actors = GameScene::GetActorManager()) actors->update(slow);
        }
        if (NavigationModule* nav = GameScene::GetHeroNavigation()) nav->Update(dt);
        CombatModule::instance()->Update(dt);
        // The main screen ticks the panels that hang off it.
        CGameMainUI::instance()->update(dt);
        EquipChangeUIZOR* refine = EquipChangeUIZOR::instance();
        refine->Update(dt);
        refine->OneKeyRefineUpdate(dt);
        refine->OneKeySendRefineToServer(dt);
        CItemCD::instance()->updateCD(dt);
        CDailyUI::instance()->check_notify(dt);
        CGrowUpUI::existing()->UpdateAnim(dt);
        CBoundPhone::existing()->updateGetCodeTime(dt);
        ItemBagNotifyUI::instance()->Update(dt);
        // Set-up is tried again each frame until the table and the hero are there.
        ZORLevelPrompt::shareInstance()->update(dt);
        ScenarioModule::instance()->Update(dt);
        CNPCMissionUI::Instance()->update(dt);
        CGameHangUp::GetInstance()->update(dt);
        EquipmentPropup::instance()->Update(dt);
        CPlayerEquipAtrUI::instance()->Update(dt);
        VIPZORUI::update(dt);
        CAlchemy::existing()->Update(dt);
        CTalismanBaseUI::existing()->UpdateTimer(dt);
        // Builds the skill-book page on the first frame, then plays its point animation.
        CCheatsUI::Instance()->Update(dt);
        CCultureTalismanUI::existing()->Update(dt);
        // The loudspeaker banner, then the channel voice countdown.
        CChat::instance()->onTrumpetUpdate(dt);
        // The guild boss countdown and the wedding procession.
        CGuildBossTimeUI::existing()->Update(dt);
        WedingSystem::Instance()->update(dt);
        if (ZORUI* companions = ZORUI::existing()) companions->UpdatePutOn(dt);
        CHorseGrowUI::existing()->updatePutOn(dt);
        OpenFunctionUi::instance()->update(dt);
        GuideModule::instance()->Update(dt);
        COnlineAwardUI::existing()->update(dt);
        // The arena hub, shown or not: the ladder's timers hang on it.
        CChampionMainUI::existing()->OnUpdate(dt);
        COpenServerActive::existing()->update(dt);
        CHolidayBoss::existing()->update(dt);
        // The pushed notice follows the map once the hero's base info has built it.
        if (CPushActiveUI* notice = CPushActiveUI::existing()) notice->Update(dt);
        // The hang-up map's minutes count down while its panel shows.
        ShowKnigtIslandInfo::Instance()->Update(dt);
        // The quiz's phases run on the client's clock, open or not.
        CQuestionAndAnswerUI::instance()->update(dt);
        ClientToGSOnHeart();
        return;
    }
    if (m_iLoadingCount != kLoadingEnding) return;

    if (m_bFirstLoading) {
        finishLoading();
        return;
    }
    // A later loading end keeps the screen on view for a second without blocking the frame.
    if (!m_bLoadingHold) {
        m_bLoadingHold = true;
        m_fLoadingHold = kLoadingHoldSeconds;
        return;
    }
    m_fLoadingHold -= dt;
    if (m_fLoadingHold > 0.0f) return;
    finishLoading();
}

void CGameState::finishLoading() {
    m_bLoadingHold = false;
    m_fLoadingHold = 0.0f;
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
        m_bLoadingHold = false;
        m_fLoadingHold = 0.0f;
        m_iLoadingCount = 1;
        return;
    }
    int before = m_iLoadingCount++;
    if (before == 0) beginLoading();
}

void CGameState::beginLoading() {}

void CGameState::endLoading() {
    // The time spent loading must not reach the next frame's dt.
    eng::Director::getInstance()->setNextDeltaTimeZero(true);
    // The hidden-weapon dungeon's countdown shows on its map only.
    CAnQiCopyMapUI::instance()->onChangeMap();
    // The download's request is done with once a loading ends without the update reward owed;
    // a map whose tiles are missing offers the update notice (unless the server turned it off).
    UpdateMessage* notice = UpdateMessage::instance();
    if (notice->IsRequestUpdate() && Variant::instance()->getPlayerVariant(28) == 0)
        notice->UpdateRewardUse();
    Map* map = GameScene::GetCurMap();
    // The cross-server flags follow the map just loaded.
    if (map) CCrossServerSystem::Instace()->onMapLoaded(map->getMapID());
    if (map && map->isMapPackgeNeedUpdate() && !Variant::instance()->getWorldVariantFlag(1, 6))
        notice->show(true);
}

void CGameState::OnDestroy() {
    Log::GetInstance()->info_out("CGameState::OnDestroy begin");
    if (isLoading()) endLoading();
    UIManager::Instance()->RemoveTouchDelegate(&mapTouches());
    if (Map* map = GameScene::GetCurMap()) map->restHoldTime();
    worldentry::reset();
    CWorldMiniMap::instance()->Uninitialize();
    CRouting::instance()->ClearMapPath();
    shituCfg::Instance()->unInit();
    Variant::instance()->Uninitialize();
    CActiVariant::instance().Uninitialize();
    LoadingModule::instance()->UnInitialize();
    // The combo effects leave the scene's list before the list goes.
    UICombo::getInstance().Uninit();
    CGameHangUp::GetInstance()->UnInit();
    ConvoyUI::Instance()->unInitUI();
    CDailyItemMap::releaseIfBuilt();
    CLuoYangShuiDao::releaseIfBuilt();
    CItemMapEnd::releaseIfBuilt();
    CActivePushZOR::releaseIfBuilt();
    SceneInstance::instance()->UnInitialize();
    if (NavigationModule* nav = GameScene::GetHeroNavigation()) nav->UnInitialize();
    CombatModule::instance()->CleanAllCombatData();
    SkillFilterModule::instance().Uninitialize();
    if (ActorManager* actors = GameScene::GetActorManager()) actors->onGameStateLeave();
    CHeroMount::instance()->unInit();
    CHeroPet::instance()->unInit();
    // The next login starts with no accepted quests and no progress.
    CTaskMgr::instance()->unLoad();
    CNPCMissionUI::Instance()->UnLoad();
    // The items go before their pages; the next entry builds the pages again.
    ItemBagNotifyUI::instance()->uninit();
    ItemMgr::instance()->Uninitialize();
    CGetItemAnim::instance()->UnInit();
    ItemBag::instance()->release();
    EquipmentTipsShowZOR::Instance()->Unint();
    EquipStrengthUIZOR::instance()->Uninit();
    EquipmentMainUI::instance()->UnInit();
    EquipmentBagForRefine::instance()->UnInit();
    EquipmentBagForQualityUp::instance()->UnInit();
    EquipBagForReslove::instance()->UnInit();
    EquipBagForJBEquip::instance()->UnInit();
    CUnbindEquipUI::instance()->unint();
    CItemCD::instance()->unInit();
    NpcStore::releaseIfBuilt();
    TokenStore::releaseIfBuilt();
    CNpcItemStore::releaseIfBuilt();
    CZORConvertShopUI::releaseIfBuilt();
    SmallBag::instance()->release();
    CPlayerEquipAtrUI::instance()->clear();
    CHorseGrowUI::existing()->unInit();
    CLRCharacter::existing()->UnInit();
    CLRCharacterFB::existing()->UnInit();
    CBuffTips::existing()->UnInit();
    CZORChengJiuUI::existing()->UnInit();
    CPetCartCombinationUI::existing()->UnInit();
    PetCombInfoGSDataYuLan::existing()->UnInit();
    CZORDiscovery::existing()->unInit();
    CChooseZORTeam::existing()->unInit();
    CDiscoveryResult::existing()->unInit();
    CZORTeam::existing()->unInit();
    CZORCardLevelUpUI::instance()->UnInit();
    CZORCardLevelFangRuCaiLiaoUI::instance()->UnInit();
    CZORCardLevelNumMaxUI::instance()->UnInit();
    CZORExpedition::existing()->UnInit();
    CWingLevelUpUI::existing()->unInit();
    CGemLevelUpUI::existing()->unInit();
    CGemTips::existing()->unInit();
    CGemSuitTips::existing()->unInit();
    CWingGetUI::existing()->unInit();
    CWingTrial::existing()->unInit();
    if (ZORUI* companions = ZORUI::existing()) companions->unInit();
    if (CWingUI* wings = CWingUI::existing()) wings->unInit();
    VIPZORUI::existing()->unInit();
    ZORShareWeiboUI::existing()->unInit();
    CLevelGiftUI::existing()->unInit();
    CGiftShortUI::existing()->unInit();
    CFirstRechargeGiftUI::instance()->uninit();
    ChampionUI::existing()->unInit();
    CChampionSituation::instance()->unInit();
    CKillRank::existing()->unInit();
    LYBattleUI::instance()->uninit();
    CRechargeGiftPerUI::instance()->uninit();
    if (CShop* shop = CShop::existing()) shop->UnInit();
    CBazzarItem::object()->unInit();
    if (CConSalesBank* market = CConSalesBank::existing()) market->unInit();
    CPlayerTrade::instance()->unInit();
    CGaoShouTopUi::instance()->uninit();
    CGaoShouDuiZhanBiaoUI::instance()->unInit();
    CTopUi::releaseIfBuilt();
    CFindServerPerson::releaseIfBuilt();
    CWaterPlantUI::releaseIfBuilt();
    RealRoom::releaseIfBuilt();
    CCrossServerBattleUI::releaseIfBuilt();
    CDailyUI::releaseIfBuilt();
    releaseCrossServerPanels();
    CCrossServerSystem::Instace()->forgetHidden();
    CGrowUpUI::existing()->unInit();
    if (CBattleUI* battle = CBattleUI::existing()) battle->unInit();
    if (CCrossGuildUI* guildWar = CCrossGuildUI::existing()) guildWar->unInit();
    if (CCrossGuildScore* p = CCrossGuildScore::existing()) p->unInit();
    if (CCrossGuildResourse* p = CCrossGuildResourse::existing()) p->unInit();
    if (CCrossGuildKill* p = CCrossGuildKill::existing()) p->unInit();
    if (CCrossGuildEnd* p = CCrossGuildEnd::existing()) p->unInit();
    if (CCrossMeleeScore* p = CCrossMeleeScore::existing()) p->unInit();
    if (CCrossMeleeRank* p = CCrossMeleeRank::existing()) p->unInit();
    if (CCrossMeleeAward* p = CCrossMeleeAward::existing()) p->unInit();
    if (CMeleeAwardResult* p = CMeleeAwardResult::existing()) p->unInit();
    if (CCrossBossTime* p = CCrossBossTime::existing()) p->unInit();
    OnlineSurveyUI::existing()->uninit();
    CBoundPhone::existing()->unInit();
    CSevenDaysGift::existing()->uninit();
    COpenServerActive::existing()->uninit();
    CHolidayBoss::existing()->unInit();
    if (shouHuUI* guard = shouHuUI::existing()) guard->unInit();
    FieldBossUi::releaseIfBuilt();
    CMutipMine::getInstance()->uninit();
    CKnightIsland::releaseIfBuilt();
    CShenMiTianLaoUI::releaseIfBuilt();
    CExpActivity::instance()->uninitMaze();
    CShenMiTianLaoGaoShouZhuZhen::releaseIfBuilt();
    if (ShowKnigtIslandInfo* info = ShowKnigtIslandInfo::existing()) info->UnInit();
    GoldUI::existing()->unInit();
    CChampionMainUI::existing()->UnInit();
    if (CChampionRankUI* ladder = CChampionRankUI::existing()) ladder->UnInit();
    CPlayerRankUI::existing()->UnInit();
    CChampionRankGift::existing()->UnInit();
    RankHistoryUI::existing()->UnInit();
    CSlaveSystemMainUI::releaseIfBuilt();
    if (CQuestionAndAnswerUI* quiz = CQuestionAndAnswerUI::existing()) quiz->uninit();
    if (CJzfbUI* rest = CJzfbUI::existing()) rest->unInit();
    if (CBath* bath = CBath::existing()) bath->unInit();
    if (Map* map = GameScene::GetCurMap()) map->unInitialize();
    // The shared dialogs forget their widgets before the UI layer is emptied below.
    SkillTips::unInit();
    MessageTips::instance()->unInit();
    CWaitingUI::unInit();
    CNumberInputBox::instance()->Uninitialize();
    CMasterTilTleTip::UnInit();
    StrengthGrowUp::UnInit();
    CMainUIOpenCloseHandle::instance()->UnInit();
    CSystemSetUI::instance()->Uninitialize();
    CDirectHandleUI::release();
    CSystemMessageUI::release();
    CItemGetUI::release();
    CGameRuleUIForKaKao::release();
    CCommentUI::unInit();
    CZhouHuanRenWuUI::UnInit();
    CSpecialBuffList::unInit();
    ZORLoginQueue::release();
    ZORLevelPrompt::release();
    CTaskTeamTabUI::unInit();
    TeamUI::release();
    CteamUI_MainPage::Instance()->unInit();
    gTeamLogicCfg->Uninitialize();
    CSpecialSkillUI::unInit();
    CKaKaoFriend::release();
    spreaderUI::unInit();
    CShowUI::Uninit();
    CActiveSkillUI::UnInit();
    CSkillPanel::UnInit();
    CMissionUI::Instance()->unInit();
    Guild::instance().Uninitialize();
    CGuildUI::Uninitialize();
    CNewZORZP::existing()->UnInit();
    CZORGift::existing()->UnInit();
    CPrayUI::existing()->uninit();
    OnlineLotteryUI::existing()->unInit();
    CPlayingCardUI::instance()->unInit();
    CZORGiftPack::existing()->UnInit();
    CZORShopView::existing()->unInit();
    CZORShop::existing()->unInit();
    CShopItemGetUI::existing()->unInit();
    CPetGiftUI::existing()->unInit();
    CPlayerSkillTip::UnInit();
    CPlayerSkillCheatsTips::UnInit();
    // The upgrade tips keep no widget past the UI layer that holds it.
    CPlayerSkillTips::GetInstance()->UnInit();
    Target::release();
    CTargetHeadMenu::release();
    BuffListUI::release();
    CNewShortcutPage::release();
    CHpAnim::instance()->UnInit();
    CGuideSelfSetting::instance()->UnInit();
    CPlayerShortcuts::GetInstance()->UnInit();
    CGameMainUI::instance()->UnLoad();
    if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->unInit();
    CPlayerListUI::Instace()->unInit();
    CFlowersUI::instance()->unInit();
    CSitDown::instance()->unInit();
    EquipmentPropup::instance()->unInit();
    CGetEquipWayUI::existing()->unInit();
    CItemGetWayPanel::existing()->uninit();
    EquipItemGetUI::existing()->UnInit();
    CAlchemy::existing()->UnInit();
    CCheatsUI::existing()->UnInit();
    CAcupointUI::existing()->unInit();
    CHeadWearUI::existing()->uninit();
    CTalismanBaseUI::existing()->UnInit();
    CMagicSystemUI::existing()->unInit();
    // The mentor window, the prison dialog and the social window keep no widget past the layer.
    CshituUI::instance()->unInit();
    SocialContactUI::instance()->unInit();
    CChat::instance()->unInit();
    FriendAudioTalkUI::destory();
    // The mail box and the mail windows.
    CMAILMgr::Uninitialize();
    CFriendUI::instance()->Uninitialize();
    CFriend::Instance()->unInit();
    CCheckPlayerUI::release();
    OpenFunctionUi::instance()->unLoad();
    // The welfare centre and its pages, the month card and the online reward.
    CWelfareUI::existing()->unInit();
    CRechargeMonthCard::existing()->UnInit();
    CExppool::Instance()->UnInit();
    COnlineAwardUI::existing()->uninit();
    // Last before the UI layer empties: panels closing above may still hide the tooltip.
    ItemTipsUI::instance()->unInit();
    GuideModule::instance()->UnInitialize();
    ScenarioModule::instance()->UnInitialize();
    CBeaconMainUI::instance()->uninit();
    CGuildWorld::instance()->UnInit();
    GuildSettingUI::intstance()->UnInit();
    GuildZoneActivityUI::instance()->unload();
    CGuildApplicantUI::instance()->unInit();
    // The marriage windows and the guild boss, dungeon and exchange panels.
    WedingSystem::Instance()->UniInit();
    CGuildBossRankUI::existing()->UnInit();
    CGuildCopyMap::existing()->UnInit();
    CGuildPointConvertUI::existing()->UnInit();
    // The companion-card panels.
    CZORListUI::existing()->unInit();
    CZORCardTips::existing()->unInit();
    CZORCardGetUI::existing()->unInit();
    CPetSkillTips::existing()->UnInit();
    // The hidden-weapon windows and the mount skill record.
    CMountSkill::existing()->unInit();
    CSkillAnQiWash::existing()->uninit();
    CSkillAnQiTips::existing()->uninit();
    CAnQiCopyMapUI::existing()->uninit();
    // The recharge windows.
    CRechargeUI::instance()->UnInit();
    CYueKaZhiZunKaBack::instance()->UnInit();
    CPresentFriendGoldUI::Instance()->UnInit();
    CEverydayRecharge::Instance()->UnInit();
    CTodayPanicBuying::instance()->UnInit();
    CBinFengHuoDongUI::instance()->UnInit();
    // The dungeon panels forget their widgets; the counts and the unsettled list stay.
    CCopyProgressUI::releaseIfBuilt();
    CSpecialCopyMap::releaseIfBuilt();
    CCopyFlop::releaseIfBuilt();
    CWipeoutUI::releaseIfBuilt();
    CRaidCopyMap::releaseIfBuilt();
    CZhuXianTaUI::releaseIfBuilt();
    CopyMapUI::releaseIfBuilt();
    // The activity hubs and the challenge hub.
    ChanllengePanelUi::releaseIfBuilt();
    CVitalityConvert::releaseIfBuilt();
    mainPlayGuild::releaseIfBuilt();
    mainActivity::releaseIfBuilt();
    CHotActiveTip::releaseIfBuilt();
    CPushActiveUI::releaseIfBuilt();
    CActivePromptUI::releaseIfBuilt();
    Log::GetInstance()->info_out("CGameState::OnDestroy end");
    UIManager::Instance()->clear();
    if (eng::Node* ui = GameScene::GetUI()) ui->removeAllChildrenWithCleanup(true);
    m_bFirstLoading = true;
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
    CGameMainUI::instance()->showNetStateIcon(icon);
}

void CGameState::getNetInfo() {
    // The send time is kept cut to 32 bits: take the difference in the same width so a
    // clock beyond 2^31 ms still gives the round trip.
    auto now = static_cast<uint32_t>(eng::Clock::nowMilliseconds());
    auto sent = static_cast<uint32_t>(m_iHeartBeatSendTime.load());
    int sample = static_cast<int>(static_cast<int32_t>(now - sent)) / 2;
    if (m_iNetSampleCount < 3) m_aNetSamples[m_iNetSampleCount++] = sample;
    if (m_iNetSampleCount >= 3 || m_bFirstNetInfo) {
        int shown =
            m_bFirstNetInfo ? m_aNetSamples[0] : (m_aNetSamples[0] + m_aNetSamples[1] + m_aNetSamples[2]) / 3;
        m_bFirstNetInfo = false;
        showNetStateBtn(shown);
        m_iHeartBeatSendTime.store(0);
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
            return 122;  // the general kick-out text
    }
}

void CGameState::onPlayerKickOuted(int reason) {
    g_Net.closeSocket();
    // Every reason, known or not, gets the box that leads back to the login screen.
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(kickOutTextId(reason)),
                               MessageBoxUI::kYesOnly, &MessageBoxFunKickOut, nullptr, nullptr, 34);
    ZORLoginQueue::close();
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

void ClientToGSOnHeart() {
    GameScene* scene = GameScene::GetScene();
    if (!scene) return;
    GAME_STATE state = scene->GetCurState();
    if (state < GAME_STATE_LOBBY || state > GAME_STATE_LOADING) return;

    int now = static_cast<int>(eng::Clock::now());
    int last = s_lastHeartBeatSeconds.load();
    if (static_cast<uint32_t>(now - last) <= 9u) return;
    // Claim this send so the main thread and the heartbeat thread never both send.
    if (!s_lastHeartBeatSeconds.compare_exchange_strong(last, now)) return;

    if (state == GAME_STATE_GAME) {
        if (auto* game = dynamic_cast<CGameState*>(scene->GetState())) {
            game->setHeartBeatSendTime(
                static_cast<int>(static_cast<uint32_t>(eng::Clock::nowMilliseconds())));
        }
    }
    pk::U2GS_HeartBeat beat;
    CHero* hero = currentHero();
    beat.speed = hero ? hero->getSpeed() : 0;
    beat.Send();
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
