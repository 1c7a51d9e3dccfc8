#pragma once
// The companion wheel lottery ("ZOR_ZP2.ui"): ten prize cells that turn and stop on the cell the
// server drew, single and ten-times draws, three point-exchange slots, the player's own recent
// prizes and a ticker of other players' wins as the server announces them. Main thread only;
// ticked by the HUD every frame from the first instance() on.

#include <string>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;
class UIAnimation;
class UIScrollView;

// One of the three exchange offers bought with wheel points.
class NewZORZPExchange {
public:
    void Init(int index);
    void UpdateInfo();
    void Send();
    static void NewZORZPExchangeBtn(UI* widget, void* slot);

    UI* cell = nullptr;
    UI* priceLabel = nullptr;
    UI* exchangedMark = nullptr;
    int item = 0;
    int count = 0;
    int price = 0;
    int index = 0;
    bool exchanged = false;
};

// One of the ten prize cells of the wheel and the rotation range it covers.
class NewZORGiftCircle {
public:
    void Init(int index);
    void UpdateInfo();

    UI* cell = nullptr;
    UI* light = nullptr;
    int item = 0;
    int count = 0;
    int upperEdge = 0;  // degrees, -36 * index
    int lowerEdge = 0;  // degrees, -36 * index - 36
};

void SendToExchangeItem(enMSG answer, void* slot, void*);

class CNewZORZP : public panelroot::Life<CNewZORZP> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kCells = 10;
    static constexpr int kTicketItem = 4127;
    static constexpr int kTicketDraws = 10;
    static constexpr size_t kOwnPrizes = 9;
    static constexpr size_t kTickerLines = 3;
    static constexpr float kRefreshTimeout = 7.f;

    void init();
    void UnInit();
    void ShowUI(bool show);
    void ShowHelpUI(bool show);
    void UpdateInfo();
    void UpdateItemInfo();
    void UpdateMySelfHistory();
    void UpdateOtherHistory();
    // Activity variants 12 to 14.
    void OnActVariantData(pk::ActVariantData* msg);
    // Another player's win, as the server announced it.
    void PushBackOhterHistorys(const std::string& line);
    void DeleteOtherHistory(const std::string& line);
    void SetHeroJiFen(int points);
    void SetData(pk::GS2U_wheelInfo* msg);
    void SetStartChouJiang(int cell, int item);
    void SetTenData(pk::GS2U_WheelTenTimeResult* msg);
    void SendToRecive();
    void SendTo10Recive();
    void update(float dt);
    void updateItem(float dt);
    void update10TimesItem(float dt);
    void updateHistroy(float dt);
    void updateAnim(float dt);
    void clearBusy() { busy = false; }

    // Read by tests and the HUD.
    bool isInit() const { return m_initialised; }
    bool isBusy() const { return busy; }
    bool isSpinning() const { return spinning; }
    bool isRefreshing() const { return refreshing; }
    bool isTenDraw() const { return tenDraw; }
    int getPoints() const { return points; }
    int getTurns() const { return turns; }
    float getAngle() const { return angle; }
    int getLitCell() const;
    UI* getRoot() const { return root; }
    UI* getHelpRoot() const { return helpRoot; }
    const std::vector<pk::wheel>& getWheel() const { return wheel; }
    const std::vector<pk::wheel>& getPendingWheel() const { return pendingWheel; }
    const std::vector<pk::wheelItem>& getOwnPrizes() const { return ownPrizes; }
    const std::vector<std::string>& getTickerLines() const { return tickerLines; }
    const NewZORGiftCircle* getCell(int i) const { return i >= 0 && i < kCells ? &cells[i] : nullptr; }
    NewZORZPExchange* getOffer(int i) { return i >= 0 && i < 3 ? &offers[i] : nullptr; }
    // How often the pointer's tick sound has played since Init.
    int getTickSounds() const { return tickSounds; }

private:
    CNewZORZP() = default;
    void playTick();
    void lightCell(int lit, bool withSound);
    void setRotation(float radians);
    void startRefreshAnim();
    void takeWheel(std::vector<pk::wheel> list);

    bool busy = false;
    bool spinning = false;
    int prizeItem = 0;
    bool refreshing = false;
    int prizeCell = 0;
    int turns = 0;
    int points = 0;
    bool m_failed = false;  // the layout could not be read: not again until UnInit
    bool tenDraw = false;
    bool whirl = false;
    float blinkTimer = 0.f;
    UI* root = nullptr;
    UI* wheelImage = nullptr;
    UI* pointsLabel = nullptr;
    UI* goldLabel = nullptr;
    UI* helpRoot = nullptr;
    UIScrollView* ownList = nullptr;
    UI* tickerLabel = nullptr;
    NewZORGiftCircle cells[kCells];
    std::vector<pk::wheelItem> tenResults;
    int offerSet = 0;
    int ticketDrawsUsed = 0;
    int exchangeFlags = 0;
    float elapsed = 0.f;
    float angle = 0.f;
    float travelled = 0.f;
    float target = 0.f;
    float whirlTick = 0.f;  // whirl angle at which the tick sound last played
    UIAnimation* refreshAnim = nullptr;
    bool updating = false;
    NewZORZPExchange offers[3];
    std::vector<pk::wheel> wheel;
    std::vector<pk::wheel> pendingWheel;
    std::vector<pk::wheelItem> ownPrizes;
    std::vector<std::string> tickerLines;
    int tickSounds = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CNewZORZP::update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&CNewZORZP::UnInit, panelroot::When::Always>;
};

bool gSortWheelCell(const pk::wheel& a, const pk::wheel& b);
void CNewZORZPBtnFun(UI* widget, void*);
// The HUD's wheel button: opens the wheel once function 32 is unlocked.
void OnBtnCompanionWheel(UI*, void*);
void SendToReciveZZ(enMSG answer, void*, void*);
void SendTo10ReciveZZ(enMSG answer, void*, void*);
