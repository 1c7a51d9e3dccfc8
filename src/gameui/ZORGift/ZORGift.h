#pragma once
// The lucky wheel ("ZOR_ZPBack.ui" with its page "ZOR_ZP.ui"): a ring of 18 prize lamps along
// which a light runs and stops on the cell the server drew, 8 history cells the won prizes fly
// into, and the counters of resets, spins and spin items (item 4127). Main thread only; built
// hidden at the in-game state's entry and ticked by the HUD every frame.

#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;

enum ZORGiftBtn {
    ZORGiftBtn_Start = 0,
    ZORGiftBtn_Reset = 1,
    ZORGiftBtn_Free = 2,
    ZORGiftBtn_Buy = 3,
    ZORGiftBtn_Vip = 4,
    ZORGiftBtn_ShowPack = 5,
    ZORGiftBtn_ShowWheel = 6,
    ZORGiftBtn_TakeOne = 7,
    ZORGiftBtn_TakeAll = 8,
    ZORGiftBtn_Close = 9,
};

// The HUD's lucky-wheel button.
void OnBtnLuckyWheel(UI* widget, void* data);

// The history order: the older win (smaller order number) first.
bool gSortHistoyItem(pk::wheel a, pk::wheel b);

class CZORGift : public panelroot::Life<CZORGift> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kLamps = 18;
    static constexpr int kHistoryCells = 8;
    static constexpr int kResets = 5;
    static constexpr int kSpins = 8;
    static constexpr int kSpinItem = 4127;
    static constexpr float kStepTime = 0.02f;
    static constexpr int kFlyFrames = 50;

    void init();
    void UnInit();
    void ShowZORGiftUI(bool show);
    void Update(float dt);
    void UpdateInfo();
    void UpdateCount();
    void UpdateItem();
    void UpdateShouPaCount();
    void UpdateXiaoHaoShouPaCount();
    void UpdateHistoyItem();
    void UpdateGetHanKy();
    void UpdateZhuanPanShenYuCiShu();

    static void ZORGiftBtnFun(UI* widget, void* data);
    void Start();
    void Reset();
    void Free();
    void Buy();
    void VipGet();
    void SwichPage(ZORGiftBtn value);

    void OnGS2U_wheelInfo(pk::GS2U_wheelInfo* msg);
    void OnU2GS_wheelResult(pk::U2GS_wheelResult* msg);
    void OnActVariantData(pk::ActVariantData* msg);
    void OnGS2U_GetHankyResult(pk::GS2U_GetHankyResult* msg);

    // A start request of this panel is out: the next spin result is this panel's.
    bool awaitsResult() const { return m_requestPending; }

    // Read by tests and the HUD.
    bool isInit() const { return m_initialised; }
    bool isSpinning() const { return m_spinning; }
    bool isFlying() const { return m_flying; }
    bool isBusy() const { return m_requestPending || m_spinning || m_flying; }
    int getLampPos() const { return m_lampPos; }
    int getStepsLeft() const { return m_stepsLeft; }
    int getTotalSteps() const { return m_totalSteps; }
    float getStepTimer() const { return m_stepTimer; }
    int getHistoryCount() const { return m_historyCount; }
    int getOrderBase() const { return m_orderBase; }
    int getResetCount() const { return m_resetCount; }
    int getSpinsUsed() const { return m_spinsUsed; }
    int getPreviousLamp() const { return m_previousLamp; }
    UI* getRoot() const { return m_root; }
    UI* getPage() const { return m_page; }
    UI* getFlyRoot() const { return m_flyRoot; }
    UI* getLampCell(int i) const { return i >= 0 && i < kLamps ? m_lamps[i].cell : nullptr; }
    UI* getLampIcon(int i) const { return i >= 0 && i < kLamps ? m_lamps[i].icon : nullptr; }
    UI* getLampLight(int i) const { return i >= 0 && i < kLamps ? m_lamps[i].light : nullptr; }
    UI* getLampWonMark(int i) const { return i >= 0 && i < kLamps ? m_lamps[i].wonMark : nullptr; }
    UI* getHistoryCell(int i) const { return i >= 0 && i < kHistoryCells ? m_history[i] : nullptr; }
    const std::vector<pk::wheel>& getWheel() const { return m_wheel; }

private:
    CZORGift() = default;
    struct Lamp {
        UI* cell = nullptr;
        UI* icon = nullptr;
        UI* light = nullptr;
        UI* wonMark = nullptr;
        std::string iconPath;
    };
    void UpdateHorseAnmition(float dt);
    void UpdateGetFlyItem(float dt);
    bool lampWon(int i) const;
    void advance(int& skipped);
    void endFly();
    void failSpin();
    void spinTo(int cell);

    std::vector<pk::wheel> m_wheel;
    bool m_spinning = false;
    bool m_requestPending = false;
    bool m_flying = false;
    // A wheel list that came during a spin: drawn once the prize has landed.
    bool m_redrawPending = false;
    int m_lampPos = 0;
    int m_orderBase = 0;
    int m_historyCount = 0;
    int m_stepsLeft = 0;
    int m_totalSteps = 0;
    int m_previousLamp = 0;
    int m_flyFrames = 0;
    float m_stepTimer = 0.f;
    float m_flyStepX = 0.f;
    float m_flyStepY = 0.f;
    int m_resetCount = 0;
    int m_spinsUsed = 0;
    bool m_claimA = false;
    bool m_claimB = false;
    UI* m_root = nullptr;
    UI* m_holder = nullptr;
    UI* m_page = nullptr;
    UI* m_flyRoot = nullptr;
    Lamp m_lamps[kLamps];
    UI* m_history[kHistoryCells] = {};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CZORGift::Update>;
    using LeaveStep = panelroot::Step<&CZORGift::UnInit, panelroot::When::Always>;
};
