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

class UI;
class CProgressBar;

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
    // "jiemengTishi.ui", the alliance notice.
    void loadAllianceNotice();
    void LoadZORTSWWUI();
    void UpdateZORTSWWUI(float dt);
    void resetZORTSWW();
    void OpenZORTSWWUI();
    static void onMainRideBtnUP(UI* widget, void* data);
    static void onParnterNotify(UI* widget, void* data);
    void updateRecharge(float dt);
    void updateVIPIcon();
    void showMonsterHp(int show, int monsterId, int hp);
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
    };
    UI* m_pFightDigits[7] = {};
    int m_iFightStart = 0;
    bool m_bFightResult = false;
    MSGFight_Data m_FightShow;
    // ---- end revive members ----

    // ---- auto-play members ----
    // ---- end auto-play members ----

    friend struct GameMainUITestAccess;
};

extern CGameMainUI gMainUI;
