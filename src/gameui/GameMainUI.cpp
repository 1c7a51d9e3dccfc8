/*
 * Loads the layouts of the main screen, keeps pointers to the widgets it needs and redraws them as
 * the game changes. Load subscribes small forwarding functions to the model events, builds the
 * parts in a fixed order and sets the initialised flag last; UnLoad drops the subscriptions first
 * and then forgets the widgets. Between the two, update runs once per frame for the pet head, the
 * gather bar, the attached panels, the wing countdown, a delayed revive and the rolling
 * fight-point digits. The timers and the roll state are members, so both ends of the life reset
 * them.
 */
#include "gameui/GameMainUI.h"

#include <cstdio>

#include "BaseModule/Combat/CombatEvents.h"
#include "BaseModule/Guide/GuideEvents.h"
#include "BaseModule/Navigation/GatherState.h"
#include "BaseModule/Navigation/NavigationEvents.h"
#include "BaseModule/Scenario/ScenarioEvents.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/CompoundCfg.h"
#include "common/ConvoyCfg.h"
#include "common/DungeonCfg.h"
#include "common/Events/ModelEvents.h"
#include "common/ItemFeatureCfg.h"
#include "common/PromptCfg.h"
#include "common/ShopCfg.h"
#include "common/SignCfg.h"
#include "common/SocialCfg.h"
#include "common/StaminaCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/HeroMount.h"
#include "game/Actor/HeroPet.h"
#include "game/Actor/PartyMonster.h"
#include "game/Chat/Chat.h"
#include "game/HangUp/HangUpState.h"
#include "game/Map/Map.h"
#include "game/Map/MapEvents.h"
#include "gameui/ActiveSkillUI.h"
#include "gameui/Bath/Bath.h"
#include "gameui/BattleUI/BattleUI.h"
#include "gameui/ChampionUI/ChampionSituation.h"
#include "gameui/ChampionUI/ChampionUI.h"
#include "gameui/ConvoySystem/ConvoyUI.h"
#include "gameui/CopyMapUI/CopyMapUI.h"
#include "gameui/CrossGuild/CrossGuildPanels.h"
#include "gameui/CrossMelee/CrossMeleePanels.h"
#include "gameui/CrossServerSystem/CrossServerBattleUI.h"
#include "gameui/CrossServerSystem/CrossServerPanels.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipQualityUpUIZOR.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/EquipmentPropup.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/GetEquipWayUI.h"
#include "gameui/GetItemAnim.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/Guild/GuildZone.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/HpAnim.h"
#include "gameui/ItemBagNotifyUI.h"
#include "gameui/ItemGetUI.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/LRCharacter/LRCharacter.h"
#include "gameui/MainActivity/MainActivity.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/Mentor/SocialContactUI.h"
#include "gameui/Mentor/shituUI.h"
#include "gameui/MutipMine/MutipMine.h"
#include "gameui/NewShortcutPage.h"
#include "gameui/NewZORZP/NewZORZP.h"
#include "gameui/OnlineLotteryUI/OnlineLotteryUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/PlayingCard/PlayingCardUI.h"
#include "gameui/PrayUI/PrayUI.h"
#include "gameui/PushActiveUI/PushActiveUI.h"
#include "gameui/RealRoom/RealRoom.h"
#include "gameui/ResolveEquipment.h"
#include "gameui/ShowUI.h"
#include "gameui/SitDown.h"
#include "gameui/SkillAnQi/SkillAnQi.h"
#include "gameui/SlaveSystem/SlaveSystemMainUI.h"
#include "gameui/SpecialBuffList.h"
#include "gameui/SpecialSkillUI.h"
#include "gameui/SystemMessageUI.h"
#include "gameui/Target.h"
#include "gameui/Team/TeamMainPage.h"
#include "gameui/TodayPanicBuying/TodayPanicBuying.h"
#include "gameui/UICombo.h"
#include "gameui/WelfareUI/WelfareUI.h"
#include "gameui/WingTrial/WingTrial.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/ZORCard/ZORCardGetUI.h"
#include "gameui/ZORCardLevelUpUI/ZORCardLevelUpUI.h"
#include "gameui/ZORExpedition/ZORExpedition.h"
#include "gameui/ZORGift/ZORGift.h"
#include "gameui/ZORLevelPrompt.h"
#include "gameui/ZORShop/ZORShop.h"
#include "gameui/ZORUI/ZORUI.h"
#include "gameui/ZhuXianTaUI/ZhuXianTaUI.h"
#include "protocol/player.h"

// Bound during static initialisation, so static initialisers in other files cannot count on it
// yet; they have to call object().
CGameMainUI& gMainUI = CGameMainUI::object();

namespace {

// The wing short button's countdown text.
void showWingTime(UI* button, float seconds) {
    // The fraction of a second is cut off, not rounded: 125.9 seconds show as "02:05". A missing
    // button or text child is ignored.
    if (!button) return;
    UI* time = button->findUI("time");
    if (!time) return;
    const int s = static_cast<int>(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    time->setText(text);
}

// The hero stood up again: the revive box closes (subscribed while the screen is loaded).
void onHeroRevivedEvent() {
    CGameMainUI::object().onHeroRevived();
}

// What the screen shows of the hero (subscribed while the screen is loaded).
void onMenusRefreshed() {
    // The activated menus are worked out before the two entries are hidden. Entries are only
    // hidden here, not shown again.
    gMainUI.findActivatedMenu();
    // The gameplay menu leaves out the seven-day and open-server entries while they do not
    // run for the hero; the pushed notice then chooses its event.
    if (CHero* hero = currentHero()) {
        mainPlayGuild* menu = mainPlayGuild::instance();
        if (hero->getshowQiTianLe() == 0) menu->HideIcon(11);
        if (hero->getshowOpenActive() == 0) menu->HideIcon(14);
    }
    CPushActiveUI::Instance();
}

// Several parts of the screen depend on the level. The tests use "above 29", so level 30 is the
// first that passes; the Hdbf short button also needs its world flag to be 0.
void onLevelChanged(int level) {
    gMainUI.upateLevelGiftBtnAnimation();
    // From level 30 the combat bar offers the dash.
    CNewShortcutPage* bar = CNewShortcutPage::Instance();
    if (bar && !bar->isRunShow() && level > 29) bar->UpdateSetting();
    gMainUI.showMainShortBtn(CGameMainUI::eMainShortBtn_Hdbf,
                             Variant::instance()->getWorldVariantFlag(1, 19) == 0 && level > 29);
    // Menus are activated for the new level before the menu is drawn again, and the current open
    // or closed state is passed back in so that levelling up does not change it.
    gMainUI.activatingMenuByPlayerLevel();
    gMainUI.showMenu(gMainUI.getMainMenuIsShow(), ZORLevelPrompt::instance()->promptLevel());
}

// One event carries both the button's visibility and its countdown; onWingTime changes the
// countdown alone.
void onWingButton(bool held, float seconds) {
    gMainUI.showMainShortBtn(CGameMainUI::eMainShortBtn_Wing, held);
    gMainUI.setWingMaxTime(seconds);
}

void onWingTime(float seconds) {
    gMainUI.setWingMaxTime(seconds);
}

void onLifeShown(float fraction) {
    gMainUI.updateHeroHPUI(false, fraction);
}

// Fills the parts that need the hero's data, which the screen does not have while it loads.
void onFirstFill(const CHero& hero) {
    gMainUI.OnHerofirstLoadData();
    gMainUI.setPKKill(false, hero.getPK_Kill_Value());
    gMainUI.upateLevelGiftBtnAnimation();
    gMainUI.checkFunctionOpen();
}

void onCompanionShown(const PlayerPetData& card) {
    gMainUI.setPetData(card);
}

void onHeroDeathShown() {
    gMainUI.hideHangUping();
}

void onCompanionFell() {
    gMainUI.OpenZORTSWWUI();
}

void onHeroDied(const std::string& killer) {
    gMainUI.crate_deathUI(killer);
}

void onPetControl(bool on) {
    gMainUI.SetControlPet(on);
}

void onRideButton(bool show) {
    gMainUI.ShowRideUI(show);
}

void onHangUpButton(bool show) {
    gMainUI.showHangUpBtn(show);
}

void onCompanionLifeShown(float fraction) {
    gMainUI.UpdatePetHeadHPBar(fraction);
}

void onHangUpShown() {
    gMainUI.showHangUping();
}

void onHangUpStopped() {
    gMainUI.showHangUpStopped();
}

void onWalkOrderedIdle() {
    gMainUI.hideProgressBar();
}

void onGatherBarRaised() {
    gMainUI.raiseProgressBar();
}

void onGatherBarChanged() {
    gMainUI.drawGatherBar();
}

void onTaskHint(bool show) {
    gMainUI.showTaskAnima(show);
}

void onInstanceLeft() {
    gMainUI.onLeaveCopyMap();
}

void onInstanceEntered() {
    gMainUI.onEnterCopyMap();
}

void onNetStateShown(int icon) {
    gMainUI.showNetStateIcon(icon);
}

// What the main screen hears while it is loaded.
ModelSubscriptions g_listening;

// Earlier subscriptions are dropped first, so a second Load without an UnLoad between does not
// make each handler run twice.
void listenToModels() {
    g_listening.clear();
    HeroEvents& e = heroEvents();
    g_listening.add(modelevents::heroRevived(), &onHeroRevivedEvent);
    g_listening.add(modelevents::netStateShown(), &onNetStateShown);
    // The hero argument is dropped because onMenusRefreshed asks for the current hero itself.
    // baseInfoArrived gets a second listener further down, onFirstFill.
    g_listening.add(e.baseInfoArrived, [](const CHero&) { onMenusRefreshed(); });
    g_listening.add(e.levelChanged, &onLevelChanged);
    g_listening.add(e.expGained, [](int) { gMainUI.setMainUIExp(); });
    g_listening.add(e.trialWingChanged, &onWingButton);
    g_listening.add(e.trialWingUpdated, &onWingTime);
    g_listening.add(e.lifeChanged, &onLifeShown);
    g_listening.add(e.baseInfoArrived, &onFirstFill);
    g_listening.add(e.fightingCardChanged, &onCompanionShown);
    g_listening.add(e.rideAllowedChanged, &onRideButton);
    g_listening.add(e.companionLifeChanged, &onCompanionLifeShown);
    g_listening.add(e.worldVariableChanged, [](int index) { gMainUI.onWorldVariableChanged(index); });
    g_listening.add(e.playerVariableChanged, [](int index) { gMainUI.onPlayerVariableChanged(index); });
    g_listening.add(navigationEvents().hangUpShown, &onHangUpShown);
    HangUpEvents& hangUp = hangUpEvents();
    // Navigation's hangUpShown and the model's starting event share one handler, so the sign
    // appears whichever of them is raised.
    g_listening.add(hangUp.starting, &onHangUpShown);
    g_listening.add(hangUp.stopped, &onHangUpStopped);
    g_listening.add(hangUp.walkOrderedIdle, &onWalkOrderedIdle);
    g_listening.add(gatherBarEvents().raised, &onGatherBarRaised);
    g_listening.add(gatherBarEvents().changed, &onGatherBarChanged);
    g_listening.add(guideEvents().taskHint, &onTaskHint);
    CombatEvents& combat = combatEvents();
    g_listening.add(combat.heroDeathShown, &onHeroDeathShown);
    g_listening.add(combat.companionFell, &onCompanionFell);
    g_listening.add(combat.heroDied, &onHeroDied);
    g_listening.add(mapEvents().instanceLeft, &onInstanceLeft);
    g_listening.add(mapEvents().instanceEntered, &onInstanceEntered);
    ScenarioEvents& scenes = scenarioEvents();
    g_listening.add(scenes.petControl, &onPetControl);
    // The ride button has two sources as well, the hero's rideAllowedChanged and this scenario
    // event; the latest one decides what is shown.
    g_listening.add(scenes.rideButton, &onRideButton);
    g_listening.add(scenes.hangUpButton, &onHangUpButton);
}

// Gives 0 when there is no actor manager or no map. Update's revive test matches no map rule for
// 0, so the choice then rests on whether the hero is in a cross-server fight.
int currentMapId() {
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    return map ? map->getMapID() : 0;
}

}  // namespace

CGameMainUI::CGameMainUI() = default;

// This also runs after an UnLoad that has freed the menu data, so freeMenuData has to cope with
// being called twice.
CGameMainUI::~CGameMainUI() {
    freeMenuData();
}

// Two parts are required, the player head and the shortcuts layout; if either fails, Load returns
// false with the flag still unset and the later steps not run. Other layouts loaded directly here
// are optional, and their set-up is skipped when they are missing.
bool CGameMainUI::Load() {
    // The step's line goes to the system log once the load is over, whichever way it ends.
    struct LoggedOnReturn {
        // A destructor does the logging so that the early returns are covered without repeating
        // the call.
        ~LoggedOnReturn() { Log::PrintAndroidErrorLog("CGameMainUI::instance()->Load()"); }
    } logged;
    UIManager* ui = UIManager::Instance();
    m_initialised = false;
    // Subscribing comes before the building steps, so an event raised by one of them is heard.
    listenToModels();

    LoadPetHeadUI();
    mainMenuInit();
    mainMenuUI();
    mainUIBottom();
    LoadZORTSWWUI();
    SocialContactUI::object().initUI();
    CSignCfg::instance();
    ItemBagNotifyUI::object().init();
    // The welfare, mine, equipment-attribute and team pages set themselves up here.
    CWelfareUI::instance()->init();
    CMutipMine::object().init();
    CPlayerEquipAtrUI::object().load(0);
    // The teammate cells beside the hero head.
    CteamUI_MainPage::object().node();

    // The assignment inside the condition is intended: it keeps the pointer for later and skips
    // the set-up when the layout did not load. The same form is used for the other optional
    // layouts below.
    if ((m_pSitDown = ui->loadUI("main_dazuo3.ui", false, -1))) {
        m_pSitDown->setVisible(true);
        panelroot::bindTouch(m_pSitDown, "button31", &OnBtnSitDown);
    }
    ui->loadUI("main_dazuo.ui", false, 0);
    if (UI* u = ui->loadUI("main_dazuo4.ui", false, -1)) u->setVisible(false);
    if ((m_pMount = ui->loadUI("Main_mountUI.ui", false, -1))) {
        panelroot::bindTouch(m_pMount, "RideButton", &onMainRideBtnUP);
        m_pMount->setVisible(false);
    }
    if ((m_pGongNeng = ui->loadUI("Main_Gn.ui", false, 0))) {
        panelroot::bindTouch(m_pGongNeng, "XS", &onShowGongNeng);
        if (UI* b = m_pGongNeng->findUI("YC")) {
            b->setEvent(TEventType_TouchEnded, &onDissapperGongNeng, nullptr);
            b->setVisible(false);
        }
    }
    onFunctionRowHidden();
    if (UI* u = ui->loadUI("timecountdown.ui", false, -1)) u->setVisible(false);
    if ((m_pSearch = ui->loadUI("Lingdi_search.ui", false, -1))) {
        panelroot::bindTouch(m_pSearch, "search", &OnShowActorList);
    }
    // The tooltips and the better-equipment popup, the equipment window, then its pages.
    EquipmentTipsShowZOR::Instance()->init();
    EquipmentPropup::object().init();
    EquipmentMainUI::instance()->Load();
    EquipStrengthUIZOR::instance()->init();
    EquipQualityUpUIZOR::object().Load();
    EquipChangeUIZOR::object().load();
    CResolveEquipment::object().init();
    CGetEquipWayUI::instance()->init();
    CEquipQualityUPDataUI::instance()->init();
    CResolveEquipCfg::Instance();
    FieldBossConfig::instance();
    VIPZORCfg::Instance();
    // A revive still waiting from an earlier run of the screen must not fire on the new one.
    m_iDelayedRevive = 0;
    m_fDelayedReviveTime = 0.f;

    // The steps below use m_pPlayerHead without a check, so loading has to stop here when the head
    // is not available.
    if (!loadPlayerHead()) return false;

    if ((m_pBattle = ui->loadUI("main_battle.ui", false, 0))) {
        m_pBattle->setEvent(TEventType_TouchEnded, &OnBtnPlayerHead_PK, nullptr);
        panelroot::bindTouch(m_pPlayerHead, "main_title41", &OnBtnPlayerHead_PK);
        // Each button passes its number less one as the event data: "null1" gives 0, "null5" gives
        // 4 and "null6" gives 5.
        for (int i = 1; i <= 6; ++i) {
            char name[8];
            std::snprintf(name, sizeof name, "null%d", i);
            if (UI* b = m_pBattle->findUI(name)) {
                b->setEvent(TEventType_TouchEnded, &OnBtnPKMode,
                            reinterpret_cast<void*>(static_cast<intptr_t>(i <= 5 ? i - 1 : 5)));
            }
        }
        m_pBattle->setVisible(false);
    }
    mainUITop();
    if (UI* g = m_pPlayerHead->findUI("googlebutton1")) {
        g->setEvent(TEventType_TouchEnded, &showAchievements, nullptr);
        g->setVisible(false);
    }
    if (UI* city = ui->loadUI("huicheng.ui", false, 0)) {
        panelroot::bindEvent(city, "tipsbutton1", TEventType_TouchBegan, &OnBtnBackCity, nullptr);
    }
    // The lookup finds the map layout only if an earlier step has loaded it, so this line must
    // stay after that step.
    if (ui->findUI("Main_Map.ui")) UICombo::getInstance().init();

    m_pShortcuts = ui->loadUI("ShortcutsUI1.ui", true, 0);
    if (!m_pShortcuts) return false;
    m_pShortcuts->setVisible(false);
    m_pShortcuts->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_pShortcuts, 2, true);

    if ((m_pSuperSkill = ui->loadUI("main_superskill.ui", true, 0))) {
        m_pSuperSkill->setVisible(false);
        m_pSuperSkill->setPosition(615, 85);
        // The cast gives null both when the child is missing and when it is not a scroll view, so
        // one test covers both.
        if (auto* s = dynamic_cast<UIScrollView*>(m_pSuperSkill->findUI("pageequipmentz1")))
            s->SetScrollType(ScrollViewType_Vertical);
    }
    if ((m_pRevive = ui->loadUI("MessageRevive.ui", true, 0))) {
        m_pRevive->setMonopolizeTouch(true);
        ui->setOnlyMessage(m_pRevive);
        // The back key on the revive box revives in town.
        ui->setBackKeyStep("MessageRevive.ui", [] { CGameMainUI::RebornBycity(nullptr, nullptr); });
    }
    loadTracker();
    // The activity counts; the reply refreshes the tracker. The byte carries no meaning here.
    pk::U2GS_RequestActiveCount count{};
    count.Send();

    loadAllianceNotice();
    if (m_pRevive) m_pRevive->setVisible(false);
    if (UI* tips = ui->loadUI("TipsSkill1.ui", true, 0)) tips->setVisible(false);
    CChat::instance()->init();
    // The convoy panel is built only when the carriage table has rows.
    ConvoyCfg::Instance()->init();
    if (!ConvoyCfg::Instance()->getConvoyCfg().empty()) ConvoyUI::Instance()->initUI();
    // Tables, the master page and the guild zone activity.
    GoldCfg::Instance()->init();
    CompoundCfg::Instance()->loadCompoundCfg();
    FriendCfg::Instance()->init();
    CshituUI::object().loadUI();
    shituCfg::Instance()->init();
    SpecificMonsterCfg::instance()->init();
    GuildZoneActivityUI::object().load();
    TeamNotifyCfg::Instance()->init();
    JinYinDaoCfg::Instance()->initJinYinDaoCfg();
    ChangeHandleMode(1);
    if ((m_pHuoDong = ui->loadUI("huodong2.ui", false, 0))) {
        m_pHuoDong->setVisible(false);
        panelroot::bindTouch(m_pHuoDong, "Jrhd1", &OnBtnToEnterJRHD);
    }
    m_bControlPet = true;
    // Set once everything above has run, so the flag stands for a complete load and not for one in
    // progress.
    m_initialised = true;
    return true;
}

// Runs the screen's parts in order: the pet head unless its control is switched off, the gather
// bar, the attached panels, then the timers and the fight-point roll.
void CGameMainUI::update(float dt) {
    if (m_bControlPet) UpdatePetHeadUI();
    updateGatherBar(dt);
    // The screen's own parts and the panels that hang off it (gameui/WorldLife).
    worldlife::run(WorldPhase::ScreenFrame, dt);

    // The shown time is held at zero on the last step: with 0.01 left and a dt of 0.03 the button
    // reads "00:00" and not a negative time. The line after the block then sets the member itself
    // to exactly 0, which ends the countdown.
    if (m_fWingTime > 0.f) {
        m_fWingTime -= dt;
        showWingTime(wingShortButton(), m_fWingTime > 0.f ? m_fWingTime : 0.f);
    }
    if (m_fWingTime <= 0.f) m_fWingTime = 0.f;

    // Waits until more than three seconds of frame time have passed, then revives in one of two
    // ways. Maps 601 to 610, map 124 and cross-server fights take renwufuhuo; 600 and 611 fall
    // outside the range and take yanchifuhuo. Clearing the request afterwards makes it run once
    // per startDelayedRevive.
    if (m_iDelayedRevive) {
        m_fDelayedReviveTime += dt;
        if (m_fDelayedReviveTime > 3.0f) {
            const int map = currentMapId();
            // Cross-server maps revive in town too.
            if ((map > 600 && map < 611) || map == 124 || CCrossServerSystem::Instace()->isInCross()) {
                renwufuhuo();
            } else {
                yanchifuhuo();
            }
            m_iDelayedRevive = 0;
            m_fDelayedReviveTime = 0.f;
        }
    }
    // The hero's fight-point rises, at most one a second, start the roll.
    if (CHero* hero = currentHero())
        if (const int rise = hero->takeShownFightRise(); rise > 0) showPlayerFighting(rise);
    // Runs after a new rise has been taken, so a roll that has just begun gets its first step in
    // the same frame.
    stepFightRoll(dt);
}

// A call while a revive is already waiting starts the three seconds again.
void CGameMainUI::startDelayedRevive() {
    m_iDelayedRevive = 1;
    m_fDelayedReviveTime = 0.f;
}

// Returns one of seven decimal digits, with k = 0 the millions and k = 6 the units. For 1234567
// and k = 2 the loop raises mod to 100000, the remainder is 34567, and dividing by 10000 gives 3.
// Digits above the millions are dropped: 12345678 gives 2 for k = 0. A k outside 0 to 6 is treated
// as the nearest end.
int CGameMainUI::fightDigit(int value, int k) {
    if (k <= 0) return value / 1000000 % 10;
    if (k >= 6) return value % 10;
    int mod = 10;
    for (int i = k; i < 6; ++i) mod *= 10;  // 10^(7-k)
    return value % mod / (mod / 10);
}

// Turns each digit upwards at its own pace until it matches the target, the leftmost once every
// 0.6 seconds and the last two every 0.1. A digit at 8 with target 1 goes through 9 and 0 to 1,
// and its next tick finds the match and stops it. When every digit has stopped, the pending result
// is shown.
void CGameMainUI::stepFightRoll(float dt) {
    FightRoll& r = m_FightRoll;
    if (!r.running) return;
    static constexpr float kPeriod[7] = {0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.1f};
    for (float& t : r.timers) t += dt;
    for (int k = 0; k < 7; ++k) {
        // Skips digits whose period is not over and digits that have already settled.
        if (r.timers[k] < kPeriod[k] || !r.rolling[k]) continue;
        // The comparison comes before the step, so a digit that is right from the start stops
        // without moving.
        if (r.digits[k] == fightDigit(r.target, k)) {
            r.rolling[k] = false;
        } else {
            // The value passed here is not wrapped: going on from 9 hands over 10, while the
            // stored digit becomes 0. SetFightPointShow therefore has to accept 10 as well as 1 to
            // 9.
            SetFightPointShow(k, r.digits[k] + 1);
            r.digits[k] = (r.digits[k] + 1) % 10;
        }
        // Resetting to zero drops any time beyond the period, so after a long frame a digit moves
        // one step and does not catch up.
        r.timers[k] = 0.f;
    }
    for (bool rolling : r.rolling) {
        if (rolling) return;
    }
    // With nothing pending no result is shown and the roll state is kept. UnLoad sets pending to
    // 0, which has this effect on a roll it interrupts.
    if (r.pending == 0) return;
    showPlayerFightingResult();
    // The state is replaced after the result has been shown, so that step can still read the
    // finished roll.
    r = FightRoll{};
}

// Subscriptions go first, so no model event reaches the screen while its parts are being taken
// down. The steps that reset widgets come before the pointers are set to null, because they may
// still need them.
void CGameMainUI::UnLoad() {
    g_listening.clear();
    GatherBar::get().setDrawn(false);
    freeMenuData();
    clearGongNengBtn();
    forgetReviveCountdown();
    resetShortButtons();
    m_bControlPet = true;
    resetFightPointShow();
    m_FightRoll.pending = 0;
    resetZORTSWW();
    releaseHaveToShowPicture();
    m_bHaveToShow = false;  // the next login's server says again whether the activity runs
    // The layouts go with the emptied UI layer: nothing between now and the next Load (a map
    // change of the next login's loading) may reach them.
    m_pSitDown = m_pMount = m_pGongNeng = m_pSearch = nullptr;
    m_pPlayerHead = m_pPlayerHP = m_pPlayerHpS = m_pInstanceNow = nullptr;
    m_pBattle = m_pShortcuts = m_pSuperSkill = m_pRevive = m_pHuoDong = nullptr;
    m_pLeaveCopyBtn = m_pTowerBtn = m_pPlayGuildBtn = m_pShenMiBtn = nullptr;
    m_pReviveCountdownText = nullptr;
    m_pPetHead = m_pPetWink = m_pPetLevel = m_pPetHp = m_pPetSlot = nullptr;
    // The loop variable is a reference to the array element; a plain copy would leave the old
    // pointers in the array.
    for (UI*& b : m_pPlayerBuffs) b = nullptr;
    for (UI*& b : m_pPetBuffs) b = nullptr;
    m_initialised = false;
}
