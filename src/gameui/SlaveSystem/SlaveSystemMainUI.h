#pragma once
// The coolie window: masters, coolies, interaction, history and the fight flow on map 888.

#include <cstdint>
#include <string>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "game/Duel/DuelSides.h"
#include "gameui/SlaveSystem/SlaveSystemProtocol.h"
#include "gameui/SlaveSystem/SlaveSystemRows.h"

class UI;
class UIScrollView;

// Made by its first build (asking before then makes nothing); a main panel the UI manager no longer
// holds leaves every widget pointer stale: the next ask finds the window unbuilt, the next build
// builds it again.
class CSlaveSystemMainUI : public panelroot::Life<CSlaveSystemMainUI, panelroot::Rebuild::WhenRootGoneOnAsk,
                                                  panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kFightMap = 888;
    // Seconds the result panel stays before the fight map is left.
    static constexpr float kLeaveSeconds = 5.f;

    void Init();
    void UnInit();
    bool isInit() const { return m_initialised; }

    // true asks the server for the hero's coolies, whose answer opens the window; false closes.
    void ShowMainUI(bool show);
    // Opens and redraws (the answer of kind 0).
    void ShowMainUI();
    bool isShown() const;
    void UpdateUI();
    void UpdateUI(SlaveSystemInfo kind);
    void UpdateHeroData();
    void UpdateHistory();
    void ResetExp(int exp, int seconds);
    void ResetTime();

    void SendToGetSystemData(SlaveSystemInfo kind);
    void SendToAddCatchTime();
    void CatchAllPlayer();
    void SwichPage(SlaveSystemMainPageBtn button);
    void ShowTaoHaoUIandAnFuUI(bool show, SlaveSystemListBtn panel);

    void UpdateList(signed char kind, std::vector<pk::SlaveSystemCharacterData> records);
    UI* GetUIListUI(pk::SlaveSystemCharacterData& record, signed char kind, CUIMoveAnim*& row);
    void AddUIMoveAnim(CUIMoveAnim* row);
    void DelUIMoveAnim(CUIMoveAnim* row);
    void ClearList();

    void ShowPageBtn(bool show);
    void UpdatePageNumber();
    void ResetPageNumberBtn() { m_nPage = 1; }
    void ShowTabPageBtn(bool show);
    void ShowMainUIBtn(bool show);
    void ShowHelpUI(bool show);
    bool isCondition();

    // Once a frame from the main screen.
    void Update(float dt);

    // The fight on map 888.
    void SendToFightReady();
    void SetSlaveSystemFightReadyData(const pk::GS2U_SlaveSystemFightReadyResult* msg);
    void LoadBlockScreen(bool on);
    void SendToFightStart();
    void ShowWinUI(bool show, int reason);
    void ShowFailUI(bool show, int reason);
    void SendToLeaveMap();
    void ShowEnemyHp(long long id, bool show);
    void LoadMyHead();
    void LoadEnemyHead();
    void ShowPanelIcon(bool show);
    void SetPetHeadVisible(bool show);
    void UpdateMyHp(float fraction);
    void UpdateEnemyHp(float fraction);
    // A marked fighter's life fraction changed: the bar of its side follows.
    void onFighterLife(long long id, float fraction);

    // The fighters of the coolie fight, 0 outside one (the fight's state, which combat and the
    // actors read directly).
    int64_t GetAttactID() const { return CoolieFightState::get().GetAttactID(); }
    int64_t GetTargetID() const { return CoolieFightState::get().GetTargetID(); }
    int64_t GetAttactPetID() const { return CoolieFightState::get().GetAttactPetID(); }
    int64_t GetTargetPetID() const { return CoolieFightState::get().GetTargetPetID(); }

    static void SlaveSystemMainBtnFun(UI* button, void* data);
    static void SlaveSystemPageBtnFun(UI* button, void* data);
    static void SlaveSystemTaoHaoBtnFun(UI* button, void* data);
    static void SlaveSystemAnFuBtnFun(UI* button, void* data);

    // What the rows and tests read.
    bool listFromSlaveData() const { return m_bSlaveList != 0; }
    int page() const { return m_nPage; }
    const std::vector<CUIMoveAnim*>& rows() const { return m_vecRows; }
    UI* mainPanel() const { return m_pMainUI; }
    UI* listArea() const { return m_pList; }
    UI* pleasePanel() const { return m_pTaoHao; }
    UI* pacifyPanel() const { return m_pAnFu; }
    UI* winPanel() const { return m_pWin; }
    UI* failPanel() const { return m_pFail; }
    bool leaveCountdown() const { return m_bLeaveCountdown; }
    const std::vector<std::string>& hiddenPanels() const { return m_vecHiddenPanels; }
    // The coolie row of that player among the rows, null when a refresh removed it.
    CSlaveCommonUI* coolieRow(long long id) const;
    CInteractUI* interactRow(long long id) const;
    // The player a coolie-row box asks about (kept until its answer).
    void setBoxTarget(long long id) { m_boxTarget = id; }
    long long boxTarget() const { return m_boxTarget; }

private:
    CSlaveSystemMainUI() = default;
    // The rows go with the window at exit, their widgets left to the UI tree.
    ~CSlaveSystemMainUI();
    bool InitTaoHaoUI();
    bool InitAnFuUI();
    void removeActionPanels();
    // The result panel `panel` shown for a reason with its text, the countdown started.
    void showResult(UI*& panel, bool show, int reason, bool won);
    UI* heldMain();
    bool rootGone() { return !heldMain(); }
    static constexpr auto kBuildStep = &CSlaveSystemMainUI::Init;
    static constexpr auto kReleaseStep = &CSlaveSystemMainUI::UnInit;

    std::vector<CUIMoveAnim*> m_vecRows;
    std::vector<std::string> m_vecHiddenPanels;
    int m_bSlaveList = 0;
    UI* m_pEnemyHp = nullptr;
    UI* m_pMyHp = nullptr;
    UI* m_pMainUI = nullptr;
    UI* m_pList = nullptr;
    UI* m_pHelp = nullptr;
    UI* m_pPrev = nullptr;
    UI* m_pNext = nullptr;
    UI* m_pPageBox = nullptr;
    UI* m_pPageNumber = nullptr;
    int m_nPage = 1;
    UI* m_pTaoHao = nullptr;
    UI* m_pAnFu = nullptr;
    UI* m_pWin = nullptr;
    UI* m_pFail = nullptr;
    UI* m_pCountdown = nullptr;
    bool m_bLeaveCountdown = false;
    float m_fLeaveTime = 0;
    UI* m_pStatus = nullptr;
    UI* m_pCounters[6] = {};
    UI* m_pButtons[9] = {};
    int8_t m_cReadyResult = 0;
    int8_t m_cMyLevel = 0;
    int8_t m_cMyCamp = 0;
    int8_t m_cMySex = 0;
    int8_t m_cTargetLevel = 0;
    int8_t m_cTargetCamp = 0;
    int8_t m_cTargetSex = 0;
    UIScrollView* m_pHistory = nullptr;
    long long m_boxTarget = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CSlaveSystemMainUI::Update>;
};

void gAddCatchTime(enMSG answer, void*, void*);
void gSlaveSystemJionBangPai(enMSG answer, void*, void*);
void SlaveSystemLeaveBtnFun(UI* button, void* data);
void gSlaveSystemLeaveMap(UI* button, void* data);
void gBlockSlaveSystem(UI* button, void* data);
void gLeaveSystemMapAsk(enMSG answer, void*, void*);
