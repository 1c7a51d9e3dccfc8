#pragma once
// The wing-gem tooltip and the gem-suit tooltip.

#include "UI/UI/PanelLife.h"
class UI;

class CGemTips : public panelroot::Life<CGemTips> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void unInit();
    void Show(bool show, bool own, int wingId, int slot, int gemValue);
    void updateGemData();
    void updateGemActivedData(int gemValue);
    void showGemUI();
    bool isInited() const { return m_initialised; }
    UI* getRootUI() const { return m_rootUI; }
    int getWingID() const { return m_wingID; }
    int getSlot() const { return m_slot; }
    int getGemValue() const { return m_gemValue; }

private:
    UI* m_rootUI = nullptr;
    int m_wingID = 0;
    int m_slot = 0;
    int m_gemValue = -1;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CGemTips::unInit, panelroot::When::Always>;
};

class CGemSuitTips : public panelroot::Life<CGemSuitTips> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void unInit();
    void Show(bool show, int wingId, int suit);
    void showSuitData(int wingId, int suit);
    bool isInited() const { return m_initialised; }
    UI* getRootUI() const { return m_rootUI; }

private:
    UI* m_rootUI = nullptr;
    int m_wingID = 0;
    int m_suit = 1;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CGemSuitTips::unInit, panelroot::When::Always>;
};

// Click callbacks: data is a GemTipsArg (WingUI.h) for onShowGemTips.
void onShowGemTips(UI* ui, void* arg);
void onCloseGemTips(UI* ui, void* data);
void onOpenGemUI(UI* ui, void* data);
void onCloseGemSuitTips(UI* ui, void* data);

// The suit panel's texts, shared by the gem window's suit panel and the suit tooltip: the
// reached tier of the lowest gem level of a suit (first: slots 1 to 5) and the next tier.
void fillGemSuit(UI* root, int wingId, bool first);
