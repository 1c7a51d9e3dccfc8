#pragma once
// The main in-game screen (the HUD): the player head, the map corner, the experience bar, the
// menus and function buttons, the short buttons, the quest tracker, the revive box and a few
// overlays. One object for the process (`CGameMainUI::object()`, also `gMainUI`); the world's
// life table calls Load on entry, update every frame and UnLoad on leaving, after which the UI
// manager is emptied, so every entry builds the layouts afresh. `existing()` is the screen while
// it is loaded.
//
// The features live in their own files (GameMainUI<Feature>.cpp); each keeps its members in its
// own section below.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "common/MenuCfg.h"
#include "game/Actor/HeroPet.h"

class UI;
class CProgressBar;
enum enMSG : int;

class CGameMainUI : public panelroot::Life<CGameMainUI> {
    friend struct panelroot::LifeAccess;

public:
    // Adds its main-menu buttons (the world's life table runs this once).
    static void addMenuButtons();

    CGameMainUI();
    // Not virtual: the object lives until the process ends.
    ~CGameMainUI();
    CGameMainUI(const CGameMainUI&) = delete;
    CGameMainUI& operator=(const CGameMainUI&) = delete;

    // The limited-time activity flag.
    virtual bool gethavetoShow() const { return m_bHaveToShow; }
    virtual void sethavetoShow(bool show) { m_bHaveToShow = show; }
    virtual void draw() {}
    // The per-frame step, in its fixed order.
    virtual void update(float dt);

    // Builds the HUD; false when the player head, its level or "ShortcutsUI1.ui" is missing.
    bool Load();
    // Resets the HUD state; removes no layout (the in-game state empties the UI manager after).
    void UnLoad();
    bool isLoaded() const { return m_initialised; }

    void SetControlPet(bool on) { m_bControlPet = on; }
    bool getControlPet() const { return m_bControlPet; }

    // ---- core (GameMainUI.cpp) ----
    // Trial wing: the remaining seconds of the buff; update counts it down and shows it on the
    // wing short button's "time" child.
    void setWingMaxTime(float seconds) { m_fWingTime = seconds; }
    float getWingTime() const { return m_fWingTime; }
    // The delayed revive started by the death dialog: 3 s later, in town or in place.
    void startDelayedRevive();
    bool delayedRevivePending() const { return m_iDelayedRevive != 0; }
    // The seven-digit roll of a fight-power change.
    struct FightRoll {
        bool running = false;
        float timers[7] = {};
        bool rolling[7] = {};
        int digits[7] = {};
        int target = 0;
        int pending = 0;
    };
    FightRoll& fightRoll() { return m_FightRoll; }
    const FightRoll& fightRoll() const { return m_FightRoll; }
    // Digit k of a seven-digit value, millions first.
    static int fightDigit(int value, int k);
    void stepFightRoll(float dt);
    // ---- end core ----

    // ---- top and bottom bars, layout by map, tracker (GameMainUIBars.cpp, GameMainUILayout.cpp,
    // GameMainUITracker.cpp) ----
    // The map corner "Main_Map.ui" and its buttons, then the short buttons.
    void mainUITop();
    // "Main_Exp.ui" with the action progress bar, and "Main_Menu.ui".
    void mainUIBottom();
    // The action bar, or null when its layout is gone (after leaving the game). It draws the
    // gather bar's progress (`GatherBar`, BaseModule/Navigation/GatherState.h).
    CProgressBar* getProgressBar() const;
    // Brings the experience layout (the action bar's parent) to the top.
    void raiseProgressBar();
    // Hides and stops the action bar.
    void hideProgressBar();
    // Draws the gather bar's state on the action bar.
    void drawGatherBar();
    // Runs an auto-running gather bar while the action bar shows on screen.
    void updateGatherBar(float dt);
    void setMainUIExp();
    // The clip width of an experience bar of width `width`: the ratio is clamped to [0, 1] and a
    // need of 0 or less shows an empty bar.
    static float expClipWidth(int exp, int need, float width);
    // The map's name and line in the map corner (and the world map's scene panel).
    void OnHeroMapChange();
    void onSetMapLineID(int line);
    int getMapLineID() const { return m_iMapLine; }
    int getCurrentLineId() const { return m_iMapLine; }
    // The name with text 829 and the line appended when the line is above 0.
    static std::string mapNameWithLine(const std::string& name, int line);
    // The player head's first fill when the hero's data arrives.
    void OnHerofirstLoadData();
    static void hideUnReadMailIcon();
    // The network-state icon of index 0 (fast), 1 (normal) or 2 (slow); nothing unless all
    // three were found.
    void showNetStateIcon(int index);
    static void OnMainShowVip(UI* widget, void* data);
    static void OnShowActorList(UI* widget, void* data);
    static void showAchievements(UI* widget, void* data);
    static void OnBtnMultyExp(UI* widget, void* data);
    static void OnBtnWorldMap(UI* widget, void* data);
    static void OnBtnShowNetState(UI* widget, void* data);
    static void OnBtnBackCity(UI* widget, void* data);
    static void OnBtnToEnterJRHD(UI* widget, void* data);

    void ShowPanelIcon(int mapId);
    bool IsShowPanelCondition() const;
    static bool isPanelMap(int mapId);
    void checkFunctionOpen();
    // What the main screen does on a server-kept variable: world variable 9 (the holiday icon)
    // and 11 (the feature switches), player variable 58 (the month card's highlight).
    void onWorldVariableChanged(int index);
    void onPlayerVariableChanged(int index);
    // Whether the function-button groups are unfolded: their first lower button is shown.
    bool functionGroupsUnfolded() const;
    void setHDIcon(int pictureId);
    void ShowJRHDIcon(bool show);
    int getHDIcon() const { return m_iHaveToShowPicture; }
    void releaseHaveToShowPicture();

    void loadTracker();
    void UpdateTaskShortCut();
    // Slot n (1 to 9 are drawn) with a quest or the daily entry.
    void TaskShortAnimAndInfo(int n, int taskId);
    void DailyTaskInfo(int n, int done, int total);
    void getDailyTaskNum(int* done, int* total);
    void showTaskAnima(bool show);
    // The tracker's list, or null (logged) when it is missing or not a scroll view.
    UI* trackerList(const char* where);
    // y of slot n in a list of height h: entries hang from the list's top edge, 47 px apart.
    static float trackerSlotY(int n, float h) { return h - 47.f * static_cast<float>(n - 1); }
    // The list's box back to the layout's height, or down to its shown rows (top edge kept).
    void restoreTrackerList(UI* list);
    void fitTrackerList(UI* list);
    static void OnBtnTaskShortCut(UI* widget, void* data);
    static void OnBtnTaskShortCutTeleporte(UI* widget, void* data);
    static void OnBtnDailyTask(UI* widget, void* data);
    // ---- end bars ----
    // ---- end bars ----

    // ---- main menu, function buttons, short and social buttons, handle mode (GameMainUIMenu.cpp,
    // GameMainUIButtons.cpp, GameMainUIShortBtn.cpp, GameMainUIHandle.cpp) ----
    // Main menu: the table copy, the activated entries (the buttons of both groups) and the
    // dispatch from an entry's id to its panel.
    void mainMenuInit();
    void mainMenuUI();
    void freeMenuData();
    // Whether an entry is activated at hero level `level` (VIP level from the hero).
    bool isMenuActivated(const MenuData& entry, int level) const;
    void findActivatedMenu();
    // Rebuilds only when the number of activated entries changed.
    void findZorActivatedMenu(int level);
    void showActivatedMenu();
    void showMenu(bool show, int level);
    void activatingMenuByPlayerLevel();
    // The level-gift shortcut's needed level (five levels a stage) and its highlight.
    void upateLevelGiftBtnAnimation();
    void activatingMenuByQuestID(int questId);
    // The menu has no panel of its own: the button groups present it.
    void mainMenuShow(bool) {}
    bool getMainMenuIsShow() const;
    void showMenuAnim(bool show);
    void showMenuAnim();
    void updateMenuAnim(float dt);
    void OnBtnMenuButton(int buttonID);
    // Entries of our own beyond the fixed ids, for windows no other control opens: crafting
    // (the acupoint gems and the guide window add theirs too).
    static constexpr int kMenuCompound = 24;
    static void OnBtnMainUIMenuButton(UI* button, void* data);
    const std::vector<MenuData>& menuTable() const { return m_MenuData; }
    const std::vector<MenuData>& activatedMenu() const { return m_ActivatedMenu; }
    UI* focusAnimation() const { return m_pFocusAnim; }

    // Function-button groups: the lower row and the left column, slid in by "XS" and out by
    // "YC" of "Main_Gn.ui".
    enum GONGNENGSTATE {
        GONGNENG_SHOWING = 0,
        GONGNENG_SHOWN = 1,
        GONGNENG_HIDING = 2,
        GONGNENG_HIDDEN = 3,
        GONGNENG_IDLE = 4,
    };
    static constexpr int GONGNENG_BTN_DOWN_SUM = 15;
    static constexpr int GONGNENG_BTN_LEFT_SUM = 5;
    struct GongNengBtn {
        UI* widget = nullptr;
        float originX = 0.f;
        float originY = 0.f;
        float moved = 0.f;
        float distance = 0.f;
        void clear() { *this = GongNengBtn{}; }
        void clearMove() { moved = 0.f; }
    };
    void showGongNengDown();
    void showGongNengLeft();
    void addGongNengBtn_down(UI* button, float distance);
    void addGongNengBtn_left(UI* button, float distance);
    void clearGongNengBtn();
    void onShowGongNengBtn(UI* widget, void* data);
    void onDissapperGongNengBtn(UI* widget, void* data);
    void updateGongNengBtn(float dt);
    void GonengNengOrigin_show();
    void GonengNengOrigin_diss();
    void setGongNengState(GONGNENGSTATE state) { m_eGongNengState = state; }
    GONGNENGSTATE getGongNengState() const { return m_eGongNengState; }
    // True while the groups are out of view.
    bool IsGongnengDown() const;
    static void clearScreen();
    static void showScreen();
    void restorePad();
    void updateUIByMap(float) {}
    static void onShowGongNeng(UI* widget, void* data);
    static void onDissapperGongNeng(UI* widget, void* data);
    // The function-button row slides in hidden after Load.
    void onFunctionRowHidden();
    // 0 no row, 1 shown, 2 hidden.
    int functionRowState() const;
    int gongNengDownCount() const { return m_GongNengDownBtnSize; }
    int gongNengLeftCount() const { return m_GongNengLeftBtnSize; }
    const GongNengBtn& gongNengDown(int i) const { return m_GongNengDownBtn[i]; }
    const GongNengBtn& gongNengLeft(int i) const { return m_GongNengLeftBtn[i]; }

    // Right-side short buttons (a row in "Main_Map.ui"), the collapsible map corner and the
    // social buttons beside the social entry.
    enum eMainShortBtnType {
        eMainShortBtn_Hdbf = 0,
        eMainShortBtn_Mail = 1,
        eMainShortBtn_FirstCharge = 2,
        eMainShortBtn_Comment = 3,
        eMainShortBtn_Wing = 4,
        eMainShortBtn_ZORShop = 5,
        eMainShortBtn_Yueka = 6,
        eMainShortBtn_Shop = 7,
        eMainShortBtn_Max = 8,
    };
    static constexpr int kCornerWidgets = 5;
    struct MainShortBtn {
        UI* widget = nullptr;
        UI* highlight = nullptr;
        int32_t targetX = 0;
        int32_t foldRef = 0;
        bool arrived = false;
    };
    struct MainShortBtn_1 {
        UI* widget = nullptr;
        bool visible = false;
    };
    // Built once per Load by the top bar, as its last step.
    void initMainShortBtn();
    void resetShortButtons();
    void showMainShortBtn(int type, bool show);
    void showMainShortBtnAnimation(int type, bool show);
    void updateShortBtnPos();
    void updateShortBtnPos(float dt);
    void initMainShortBtn_1();
    void isShowMainShortBtn_1(bool show);
    void isShowLRZP(bool show);
    void ChangeMainShortBtnShowState();
    bool getMainShortBtnShowState() const { return m_bShortBtnExpanded; }
    void initSheJiaoBtn();
    void updateSheJiaoPos();
    void updateSheJiaoPos(float dt);
    void disapperSheJiao();
    bool isSheJiaoFoldedIn() const { return m_bSheJiaoFoldedIn; }
    const MainShortBtn& shortButton(int type) const { return m_ShortBtn[type]; }
    const std::vector<MainShortBtn>& socialButtons() const { return m_SheJiao; }
    // The wing short button, whose "time" child shows the trial-wing countdown.
    UI* wingShortButton() const;
    static void OnMainShortBtnUP(UI* widget, void* type);
    static void OnChangeMainShortBtnShowStateUP(UI* widget, void* data);
    // The first-recharge button's click once the first recharge is made: the daily recharge.
    static void OnMainChargeShortBtnUP(UI* widget, void* data);
    // Expand (show) or collapse (hide) the map corner as "buttonHide" would; nothing when it
    // already is so.
    static void funShowStateUp();
    static void funHideStateUp();

    // Control scheme and stamina bar.
    enum eHandleMode {
        HandleMode_Touch = 0,
        HandleMode_Pad = 1,
    };
    void ChangeHandleMode(int mode);
    int getHandleMode() const { return m_eHandleMode; }
    void updatePlayerPower(float dt);
    // "base_physical_power" of the global setup; 0 without it.
    static float getMaxPower();
    static void OnSwitchHandleModeBtnUP(UI* widget, void* data);
    // ---- end menu ----

    // ---- revive box, heads and buffs, PK and fight points (GameMainUIRevive.cpp,
    // GameMainUIHeads.cpp, GameMainUIPK.cpp) ----
    // "PlayerHead.ui" and its widgets; false stops Load.
    bool loadPlayerHead();
    // The companion head "Pet_Head.ui": built hidden by Load, refreshed every frame.
    void LoadPetHeadUI();
    void UpdatePetHeadUI();
    void OpenPetHeadUI();
    void ClosePetHeadUI();
    void UpdatePetHeadHPBar(float ratio);
    // The hero's HP bar clipped to the life ratio (the flag is not used).
    void updateHeroHPUI(bool rising, float ratio);
    // The four newest visible buffs of the hero or of the companion out, newest first.
    void UpdatePlayerBuffList(float dt);
    void UpdatePetBuffList(float dt);
    static bool onPlayerBuffUIUpdate(UI* widget, float dt);
    static bool onPetBuffUIUpdate(UI* widget, float dt);
    static void onPlayerHeadBuffListUP(UI* widget, void* data);
    static void onPetHeadBuffListUP(UI* widget, void* data);
    static void onPlayerItemBuffList(UI* widget, void* data);
    static void onHeroHeadClick(UI* widget, void* data);
    static void OnBtnOpenPet(UI* widget, void* data);
    UI* petHead() const { return m_pPetHead; }

    // The hero died: the chat line, then the revive box or a revive without a box 3 s later.
    void crate_deathUI(const std::string& killerName);
    // The box's countdown to the automatic revive in town.
    void updateReborn(float dt);
    float reviveCountdown() const { return m_fReviveCountdown; }
    void forgetReviveCountdown();
    // The hero stands again: the box goes.
    void onHeroRevived();
    // Box-less revives: in town, and in place (auto-play's revive with item 5001).
    void renwufuhuo();
    void yanchifuhuo();
    UI* reviveBox() const { return m_pRevive; }
    static void RebornByPos(UI* widget, void* data);
    static void RebornBycity(UI* widget, void* data);
    static void TerriorWarRelife(enMSG answer, void* data1, void* data2);
    static void SetPictureShow(UI* widget, int type);

    static void OnBtnPlayerHead_PK(UI* widget, void* data);
    static void OnBtnPKMode(UI* widget, void* data);
    // The server's answer to a PK-mode change: the mode, its icon and a tip.
    void OnPKModeChange(int result, int mode);
    static const char* pkModePicture(int mode);
    void setPKKill(bool outlined, int count);
    // Starts the seven-digit roll of a fight-point rise; dropped while one rolls or shows.
    void showPlayerFighting(int rise);
    void SetFightPointShow(int digit, int value);
    void showPlayerFightingResult();
    bool fightResultShowing() const { return m_bFightResult; }
    static bool PlayerFightCallBack(UI* widget, float dt);
    void resetFightPointShow();
    // ---- end revive ----

    // ---- auto-play, dungeon, recharge and VIP, companion prompt and ride (GameMainUIHangUp.cpp,
    // GameMainUIDungeon.cpp, GameMainUIRecharge.cpp, GameMainUIPet.cpp) ----
    // The automatic-play buttons of "main_gj.ui": running ("HangUping1" shown, except on the bath
    // map) and stopped ("BtnHangUp" shown, except on the bath map). While loaded the screen
    // shows them as automatic play starts and stops (hangUpEvents()); hideHangUping also clears
    // the target and ends automatic play's running switches.
    void showHangUping();
    void showHangUpStopped();
    void hideHangUping();
    void showHangUpBtn(bool show);

    // The leave-dungeon and tower buttons of the map corner, and the short buttons that
    // dungeons hide.
    void ShowLeaveCopyUI(bool show);
    void ShowMainZXTButton(bool show);
    void HideButtonInCopyMap();
    void ShowButtonInCopyMap();
    // The leave-dungeon and tower buttons for the map the hero entered.
    void ShowCopyButtonsByMapType(int mapId, int mapType);
    // Entering a dungeon map from another kind: the corner collapses, an open function row
    // closes and the dungeon-hidden buttons go; leaving one expands the corner and asks them
    // back.
    void onEnterCopyMap();
    void onLeaveCopyMap();
    // The boss bar of "Main_Map.ui": show 0 hides it; nothing on map 171.
    void showMonsterHp(int show, int monsterId, int hp);

    // "jiemengTishi.ui", the alliance notice.
    void loadAllianceNotice();
    static void onParnterNotify(UI* widget, void* data);
    // The alliance box's text for the first waiting request, with the requesting guild's name.
    void showParnterRequest(const std::string& guildName);
    // The platform recharge retried after a payment: three calls, 6 s apart.
    void updateRecharge(float dt);
    void updateVIPIcon();
    void showFristChargeBtnToChargeBtn();
    void hideDailyConvertNotify();
    void notifyDailyConvert() {}
    void updateRechargeGift() {}
    void updateRechargeSign();

    // The companion return prompt "ZOR_TSWW.ui": opened when the fighting companion falls,
    // closed by a button or after 5 s.
    void LoadZORTSWWUI();
    void setPetData(const PlayerPetData& pet);
    void OpenZORTSWWUI();
    void UpdateZORTSWWUI(float dt);
    void CloseZORTSWWUI();
    void resetZORTSWW();
    bool isZORTSWWOpen() const { return m_bZorOpen; }
    float getZORTSWWTime() const { return m_fZorTime; }
    static void onUseZORTSWW();
    static void onBuyZORTSWW();
    // The ride button "Main_mountUI.ui".
    void ShowRideUI(bool show);
    void OnSwitchRideState();
    static void onMainRideBtnUP(UI* widget, void* data);
    // ---- end auto-play ----

    // Sit-down button of "main_dazuo3.ui" (the sit-down itself is CSitDown's).
    static void OnBtnSitDown(UI* widget, void* data);

private:
    // Its build and release under their own names (the base's flag is set by Load, cleared by
    // UnLoad).
    static constexpr auto kBuildStep = &CGameMainUI::Load;
    static constexpr auto kReleaseStep = &CGameMainUI::UnLoad;
    bool m_bHaveToShow = false;
    int m_iHaveToShowPicture = 0;
    int m_iMapLine = 1;
    int m_iTrackerListHeight = 0;  // the layout's height of the tracker's list
    bool m_bControlPet = false;
    CProgressBar* m_pProgressBar = nullptr;
    float m_fWingTime = 0.f;
    int m_iDelayedRevive = 0;
    float m_fDelayedReviveTime = 0.f;
    FightRoll m_FightRoll;
    float m_fReviveCountdown = -1.f;

    // Kept layouts: owned by the UI manager.
    UI* m_pSitDown = nullptr;     // "main_dazuo3.ui"
    UI* m_pMount = nullptr;       // "Main_mountUI.ui"
    UI* m_pGongNeng = nullptr;    // "Main_Gn.ui"
    UI* m_pSearch = nullptr;      // "Lingdi_search.ui"
    UI* m_pPlayerHead = nullptr;  // "PlayerHead.ui"
    UI* m_pPlayerHP = nullptr;
    UI* m_pPlayerHpS = nullptr;
    UI* m_pInstanceNow = nullptr;
    UI* m_pBattle = nullptr;      // "main_battle.ui"
    UI* m_pShortcuts = nullptr;   // "ShortcutsUI1.ui"
    UI* m_pSuperSkill = nullptr;  // "main_superskill.ui"
    UI* m_pRevive = nullptr;      // "MessageRevive.ui"
    UI* m_pHuoDong = nullptr;     // "huodong2.ui"

    // ---- bars members ----
    // Widgets of the map corner; owned by the UI manager, set again by every Load.
    UI* m_pLeaveCopyBtn = nullptr;  // "QuiButton21"
    UI* m_pTowerBtn = nullptr;      // "zhuxiantabutton1"
    UI* m_pPlayGuildBtn = nullptr;  // "hd1"
    UI* m_pShenMiBtn = nullptr;     // "shenmitianlao"
    // The short-button toggle mark of the map rules: lives for the process.
    bool m_bShortBtnToggled = false;
    // ---- end bars members ----

    // ---- menu members ----
    std::vector<MenuData> m_MenuData;
    std::vector<MenuData> m_ActivatedMenu;
    UI* m_pFocusAnim = nullptr;
    // A fresh table waits for its first full pass (the hero's data may have come before Load).
    bool m_bMenuPassPending = false;
    GongNengBtn m_GongNengDownBtn[GONGNENG_BTN_DOWN_SUM];
    GongNengBtn m_GongNengLeftBtn[GONGNENG_BTN_LEFT_SUM];
    int m_GongNengDownBtnSize = 0;
    int m_GongNengLeftBtnSize = 0;
    UI* m_pGongNengDownNode = nullptr;  // "null1" of "MenuUI3.ui"
    UI* m_pGongNengLeftNode = nullptr;  // "null1" of "MenuUI2.ui"
    GONGNENGSTATE m_eGongNengState = GONGNENG_IDLE;
    MainShortBtn m_ShortBtn[eMainShortBtn_Max];
    MainShortBtn_1 m_ShortBtn1[kCornerWidgets];
    bool m_bShortBtnExpanded = true;
    std::vector<MainShortBtn> m_SheJiao;
    bool m_bSheJiaoFoldedIn = true;
    bool m_bShortBtnParity = false;
    int m_eHandleMode = HandleMode_Touch;
    // ---- end menu members ----

    // ---- revive members ----
    UI* m_pReviveCountdownText = nullptr;  // "textBox1" of the revive box
    UI* m_pPlayerBuffs[4] = {};            // "PlayerBufGrid1".."4"
    UI* m_pPetHead = nullptr;              // "Pet_Head.ui"
    UI* m_pPetWink = nullptr;
    UI* m_pPetLevel = nullptr;
    UI* m_pPetHp = nullptr;
    UI* m_pPetSlot = nullptr;
    UI* m_pPetBuffs[4] = {};  // "BuffGrid11".."14"
    // The fight-point display "FightChange.ui": kept once loaded and hidden between rises, so
    // its file is read once per entry into the game.
    struct MSGFight_Data {
        UI* layout = nullptr;
        UI* label = nullptr;  // "addFight"
        long long startMs = 0;
        float speed = 0.f;
        int rise = 0;
    };
    UI* m_pFightDigits[7] = {};
    int m_iFightStart = 0;
    bool m_bFightResult = false;
    MSGFight_Data m_FightShow;
    // ---- end revive members ----

    // ---- auto-play members ----
    UI* m_pZor = nullptr;      // "ZOR_TSWW.ui"; its user data is m_ZorPet once set
    UI* m_pZorUse = nullptr;   // "button31"
    UI* m_pZorBuy = nullptr;   // "button30"
    UI* m_pZorText = nullptr;  // "null1"
    bool m_bZorOpen = false;
    float m_fZorTime = 0.f;
    // A copy: the companion list may be rebuilt while the prompt waits.
    PlayerPetData m_ZorPet;
    bool m_bZorHasPet = false;
    // ---- end auto-play members ----

    friend struct GameMainUITestAccess;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using EnterStep = panelroot::Step<&CGameMainUI::Load, panelroot::When::Always>;
    using FrameStep = panelroot::Step<&CGameMainUI::update, panelroot::When::Always>;
    using ScreenFrameStep = panelroot::Step<&CGameMainUI::UpdateZORTSWWUI, panelroot::When::Always>;
    using UpdateGongNengBtnStep = panelroot::Step<&CGameMainUI::updateGongNengBtn, panelroot::When::Always>;
    using UpdateRebornStep = panelroot::Step<&CGameMainUI::updateReborn, panelroot::When::Always>;
    using UpdatePlayerPowerStep = panelroot::Step<&CGameMainUI::updatePlayerPower, panelroot::When::Always>;
    using UpdateShortBtnPosStep =
        panelroot::Step<panelroot::frameMethod(&CGameMainUI::updateShortBtnPos), panelroot::When::Always>;
    using UpdateSheJiaoPosStep =
        panelroot::Step<panelroot::frameMethod(&CGameMainUI::updateSheJiaoPos), panelroot::When::Always>;
    using UpdateRechargeStep = panelroot::Step<&CGameMainUI::updateRecharge, panelroot::When::Always>;
    using UpdateMenuAnimStep = panelroot::Step<&CGameMainUI::updateMenuAnim, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CGameMainUI::UnLoad, panelroot::When::Always>;
};

extern CGameMainUI& gMainUI;

// ---- auto-play free functions (GameMainUIHangUp.cpp, GameMainUIDungeon.cpp, GameMainUIPet.cpp) ----
// The one stop of automatic play: every feature that must end it calls this with two nulls; it
// also tells the server, whether automatic play ran or not.
void OnBtnStopHangUp(UI* widget, void* data);
// The begin button of the automatic-play settings page.
void OnBtnClickHangUp(UI* widget, void* data);
// "BtnHangUp" of "main_gj.ui".
void OnBtnHangUpStart(UI* widget, void* data);
// The leave-dungeon button (and the dungeon progress panel's): a yes/no box, then the request.
void OnLeaveCopyBtnUP(UI* widget, void* data);
void OnLeaveGuildBtn(UI* widget, void* data);
void OnLeaveCopyMapAsk(enMSG answer, void* data1, void* data2);
void OnMainZhuXianTaBtnUP(UI* widget, void* data);
void onUseZORTSWWBtn(UI* widget, void* data);
void onBuyZORTSWWBtn(UI* widget, void* data);
// ---- end auto-play free functions ----

// The answer of a quit box (the main menu's quit entry and the settings' account page): yes
// stops all sound and returns to the login state with the connection closed.
void OnQuitGameBtnUP(enMSG result, void* data1, void* data2);
