#pragma once
// The count dialogs of the open-server events' purchase and exchange rows: a slider picks how
// many units (at most what is left and what the hero's gold pays for), the confirm button sends
// the award request with that count. Each dialog keeps only its root and finds its widgets again
// on every use; the events window's teardown tears them down too, so that the next in-game
// state builds them afresh.

#include "UI/UI/PanelLife.h"

class UI;

class CBuyItemUI : public panelroot::Life<CBuyItemUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "NpcTradeNum.ui";
    virtual ~CBuyItemUI() = default;

    void init();
    void uninit();
    void setMainUI();
    void changeNumberOfBuy();

    virtual int getbuyItemID() { return buyItemID; }
    virtual void setbuyItemID(int v) { buyItemID = v; }
    virtual int getbuyItemCount() { return buyItemCount; }
    virtual void setbuyItemCount(int v) { buyItemCount = v; }
    virtual int getmaxCount() { return maxCount; }
    virtual void setmaxCount(int v) { maxCount = v; }
    virtual int getperPrice() { return perPrice; }
    virtual void setperPrice(int v) { perPrice = v; }
    virtual int gettaskID() { return taskID; }
    virtual void settaskID(int v) { taskID = v; }

    UI* getRoot() const { return m_root; }
    bool isInitialised() const { return m_initialised; }

private:
    CBuyItemUI() = default;
    int buyItemID = 0;
    int buyItemCount = 0;
    int maxCount = 0;
    int perPrice = 0;
    int taskID = 0;
    UI* m_root = nullptr;
};

class CExchangeItemUI : public panelroot::Life<CExchangeItemUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "KFHD_DHMessage.ui";
    virtual ~CExchangeItemUI() = default;

    void init();
    void uninit();
    void setMainUI();
    void changeNumberOfExchange();

    virtual int getexchangeItemID() { return exchangeItemID; }
    virtual void setexchangeItemID(int v) { exchangeItemID = v; }
    virtual int getechangeItemCount() { return echangeItemCount; }
    virtual void setechangeItemCount(int v) { echangeItemCount = v; }
    virtual int getmaxCount() { return maxCount; }
    virtual void setmaxCount(int v) { maxCount = v; }
    virtual int getperPrice() { return perPrice; }
    virtual void setperPrice(int v) { perPrice = v; }
    virtual int getexchangeTaskID() { return exchangeTaskID; }
    virtual void setexchangeTaskID(int v) { exchangeTaskID = v; }

    UI* getRoot() const { return m_root; }
    bool isInitialised() const { return m_initialised; }

private:
    CExchangeItemUI() = default;
    int exchangeItemID = 0;
    int echangeItemCount = 0;
    int maxCount = 0;
    int perPrice = 0;
    int exchangeTaskID = 0;
    UI* m_root = nullptr;
};

void OnBtnToOpenBuyUI(UI* button, void* data);
void OnBtnToOpenExhangeUI(UI* button, void* data);
void OnBtnBuyUI(UI* button, void* data);
void OnBtnExchangeUI(UI* button, void* data);
void OnbBitCloseM_buyUI(UI* button, void* data);
void OnbBitCloseM_exchangeUI(UI* button, void* data);
bool OnBtnBuyUIScrollDrag(UI* knob, float dt);
bool OnBtnExchangeUIScrollDrag(UI* knob, float dt);
