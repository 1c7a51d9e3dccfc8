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
    // The map corner "Main_Map.ui" and its buttons, then the short buttons.
    void mainUITop();
    // "Main_Exp.ui" with the action progress bar, and "Main_Menu.ui".
    void mainUIBottom();
    // The action bar, or null when its layout is gone (after leaving the game).
    CProgressBar* getProgressBar() const;
    // Brings the experience layout (the action bar's parent) to the top.
    void raiseProgressBar();
    // Hides and stops the action bar.
    void hideProgressBar();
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
    static void OnBtnTaskShortCut(UI* widget, void* data);
    static void OnBtnTaskShortCutTeleporte(UI* widget, void* data);
    static void OnBtnDailyTask(UI* widget, void* data);
    // ---- end bars ----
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
    // Widgets of the map corner; owned by the UI manager, set again by every Load.
    UI* m_pLeaveCopyBtn = nullptr;  // "QuiButton21"
    UI* m_pTowerBtn = nullptr;      // "zhuxiantabutton1"
    UI* m_pPlayGuildBtn = nullptr;  // "hd1"
    UI* m_pShenMiBtn = nullptr;     // "shenmitianlao"
    // The short-button toggle mark of the map rules: lives for the process.
    bool m_bShortBtnToggled = false;
    // ---- end bars members ----

    // ---- menu members ----
    // ---- end menu members ----

    // ---- revive members ----
    // ---- end revive members ----

    // ---- auto-play members ----
    // ---- end auto-play members ----

    friend struct GameMainUITestAccess;
};

extern CGameMainUI gMainUI;
