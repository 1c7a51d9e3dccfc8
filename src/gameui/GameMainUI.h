#pragma once
// The main in-game screen (the HUD): the player head, the map corner, the experience bar, the
// menus and function buttons, the short buttons, the quest tracker, the revive box and a few
// overlays. One object for the process (`gMainUI`); the in-game state calls Load on entry,
// update every frame and UnLoad on leaving, after which the UI manager is emptied, so every entry
// builds the layouts afresh.
//
// The features live in their own files (GameMainUI<Feature>.cpp); each keeps its members in its
// own section below.

#include <cstdint>
#include <string>
#include <vector>

#include "game/Actor/HeroPet.h"

class UI;
class CProgressBar;
enum enMSG : int;

class CGameMainUI {
public:
    static CGameMainUI* instance();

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
    bool isLoaded() const { return m_bLoaded; }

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
    void mainUITop();
    void mainUIBottom();
    CProgressBar* getProgressBar() const { return m_pProgressBar; }
    void setMainUIExp();
    void onSetMapLineID(int line);
    int getMapLineID() const { return m_iMapLine; }
    void UpdateTaskShortCut();
    static void OnMainShowVip(UI* widget, void* data);
    static void OnShowActorList(UI* widget, void* data);
    static void showAchievements(UI* widget, void* data);
    static void OnBtnBackCity(UI* widget, void* data);
    static void OnBtnToEnterJRHD(UI* widget, void* data);
    void checkFunctionOpen();
    void loadTracker();
    void releaseHaveToShowPicture();
    // ---- end bars ----

    // ---- main menu, function buttons, short and social buttons, handle mode (GameMainUIMenu.cpp,
    // GameMainUIButtons.cpp, GameMainUIShortBtn.cpp, GameMainUIHandle.cpp) ----
    void mainMenuInit();
    void mainMenuUI();
    void freeMenuData();
    void updateMenuAnim(float dt);
    void activatingMenuByPlayerLevel();
    void showMenu(bool show, int level);
    bool getMainMenuIsShow() const;
    static void onShowGongNeng(UI* widget, void* data);
    static void onDissapperGongNeng(UI* widget, void* data);
    void updateGongNengBtn(float dt);
    void clearGongNengBtn();
    void resetShortButtons();
    void showMainShortBtn(int type, bool show);
    void showMainShortBtnAnimation(int type, bool show);
    void updateShortBtnPos(float dt);
    void updateSheJiaoPos(float dt);
    // The wing short button, whose "time" child shows the trial-wing countdown.
    UI* wingShortButton() const;
    // The function-button row slides in hidden after Load.
    void onFunctionRowHidden();
    void ChangeHandleMode(int mode);
    void updatePlayerPower(float dt);
    // ---- end menu ----

    // ---- revive box, heads and buffs, PK and fight points (GameMainUIRevive.cpp,
    // GameMainUIHeads.cpp, GameMainUIPK.cpp) ----
    // "PlayerHead.ui" and its widgets; false stops Load.
    bool loadPlayerHead();
    void LoadPetHeadUI();
    void UpdatePetHeadUI();
    static bool onPlayerBuffUIUpdate(UI* widget, float dt);
    static void onPlayerHeadBuffListUP(UI* widget, void* data);
    static void onPlayerItemBuffList(UI* widget, void* data);
    void crate_deathUI(const std::string& killerName);
    void updateReborn(float dt);
    void forgetReviveCountdown();
    void renwufuhuo();
    void yanchifuhuo();
    static void OnBtnPlayerHead_PK(UI* widget, void* data);
    static void OnBtnPKMode(UI* widget, void* data);
    void SetFightPointShow(int digit, int value);
    void showPlayerFightingResult();
    void resetFightPointShow();
    // ---- end revive ----

    // ---- auto-play, dungeon, recharge and VIP, companion prompt and ride (GameMainUIHangUp.cpp,
    // GameMainUIDungeon.cpp, GameMainUIRecharge.cpp, GameMainUIPet.cpp) ----
    // The automatic-play buttons of "main_gj.ui": running ("HangUping1" shown, except on the bath
    // map) and stopped ("BtnHangUp" shown, except on the bath map).
    void showHangUping();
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
    bool m_bLoaded = false;
    bool m_bHaveToShow = false;
    int m_iHaveToShowPicture = 0;
    int m_iMapLine = 1;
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
    // ---- end bars members ----

    // ---- menu members ----
    // ---- end menu members ----

    // ---- revive members ----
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
};

extern CGameMainUI gMainUI;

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
