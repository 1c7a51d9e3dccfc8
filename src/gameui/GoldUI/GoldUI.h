#pragma once
// The treasure bowl window: uses left, the cost and money of the next use, the bowl's level and
// experience bar; the give button and the server's three bowl messages (992 to 994).

#include <string>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;

class GoldUI : public panelroot::Life<GoldUI> {
    friend struct panelroot::LifeAccess;

public:
    virtual ~GoldUI() = default;

    // The beacon panel's entry: asks the server (whose reset message opens the window), or
    // closes an open window.
    void OnOpenGoldUI();
    void showGoldUI();
    void hideGoldUI();
    void refreshGoldUI();
    // The next instance() builds the window again.
    void openGoldButton() { m_initialised = false; }
    // Forgets the widgets (the UI manager drops the roots when the game state ends).
    void unInit();

    void setGoldCostText(const std::string& text);
    void setGoldLevelText(const std::string& text);
    void setGoldRemainCntText(const std::string& text);
    void setGoldGiveMoneyText(const std::string& text);
    void setGoldScrollAndInfo() {}

    void setOpenFlags(bool on) { m_bOpenFlags = on; }
    bool getOpenFlags() const { return m_bOpenFlags; }
    UI* getGoldMainWindow() const { return m_pMainWindow; }
    UI* getEffectWindow() const { return m_pEffectWindow; }
    bool isReady() const { return m_initialised; }

private:
    void init();

    UI* m_pLevelText = nullptr;
    UI* m_pMainWindow = nullptr;
    UI* m_pCostText = nullptr;
    UI* m_pRemainCntText = nullptr;
    UI* m_pGiveMoneyText = nullptr;
    UI* m_pExpBar = nullptr;
    UI* m_pExpText = nullptr;
    UI* m_pEffectWindow = nullptr;
    bool m_bOpenFlags = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&GoldUI::unInit, panelroot::When::Always>;
};

void OnBtnCloseGold(UI* ui, void* data);
void OnGiveGold(UI* ui, void* data);

namespace pk {
void OnU2GS_StartGiveGoldResult(U2GS_StartGiveGoldResult* msg);
void OnU2GS_GoldLineInfo(U2GS_GoldLineInfo* msg);
void OnU2GS_GoldResetTimer(U2GS_GoldResetTimer* msg);
}  // namespace pk
