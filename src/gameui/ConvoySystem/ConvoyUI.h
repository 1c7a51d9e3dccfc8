#pragma once
// The convoy panel ("Convoy_UI.ui": the four carriage qualities with their rewards at the
// hero's level, the refresh chance and cost, today's escorts, the start button) and the
// escort prompt ("ConvoyPrompt.ui": the time left, or its wording after the hero died). It
// keeps only the convoy type chosen at the NPC and the refresh item's id; the rest is
// ConvoySystem's and the carriage table's. Widget pointers are borrowed from the UI tree and
// dropped by unInitUI.

#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"

class UI;

// Built by the HUD load (when there are carriages), not by its accessor; `existing()` is null
// until then.
class ConvoyUI : public panelroot::Life<ConvoyUI> {
    friend struct panelroot::LifeAccess;

public:
    // The object, built or not: the convoy type and the refresh item are kept here before the
    // panel is built.
    static ConvoyUI* Instance() { return &object(); }

    void initUI();
    // Also clears the kept type and item, built or not (the in-game state's end).
    void unInitUI();
    bool isBuilt() const { return m_main != nullptr; }
    bool isShown() const;

    void showConvoyUI();
    void hideConvoyUI();
    void updateTitle();
    void refreshConvoyUI(int type, int quality, int freeCount);
    void showAwardInfo(int type, int quality);
    static void displayAwardInfo(UI* expWidget, UI* moneyWidget, int exp, int money, const char* prefix);
    void setConvoyCntOfDay();
    void setRefreshProbabilityAndFreeCntText(int percent, int freeCount);
    void setSelectBackGround(int quality);
    void updateConvoyInfo();
    void showDestPos(const std::string& npcName);
    void hideConvoyInfo();
    // The daily reset of the counts, unless both already read 2.
    void resetConvoyInfo();

    void createConvoyPrompt();
    void setPromptUI(int kind, int remainingMs);
    void showConvoyPromptUI();
    void hideConvoyPromptUI();
    // The hero died while escorting: the prompt's dead wording.
    void showDeadInfo();
    // The prompt's text emptied and hidden.
    void clearPrompt();

    void setCurConvoyType(int type) { m_type = type; }
    int getCurConvoyType() const { return m_type; }
    int getItemID() const { return m_itemId; }
    UI* getConvoyMainWindow() const { return m_main; }
    UI* getConvoyPromptMainWindow() const { return m_prompt; }
    UI* getConvoyImageWindow() const { return m_costImage; }
    UI* getConvoyQualityImageWindow() const { return m_qualityFrame; }

    // Whether the start button may start at once at this server time (else it asks first).
    static bool startsWithoutQuestion(int hour, int minute, bool questExists, bool questInProgress);

private:
    static constexpr auto kBuildStep = &ConvoyUI::initUI;
    static constexpr auto kReleaseStep = &ConvoyUI::unInitUI;
    UI* child(const char* name) const;

    UI* m_main = nullptr;
    UI* m_prompt = nullptr;
    UI* m_costImage = nullptr;
    UI* m_qualityFrame = nullptr;
    int m_type = 0;
    int m_itemId = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using EnterStep = panelroot::Step<&ConvoyUI::Instance>;
    using LeaveStep = panelroot::Step<&ConvoyUI::unInitUI, panelroot::When::Always>;
};

void OnBtnCloseConvoy(UI*, void*);
void OnBtnRefreshConvoy(UI*, void*);
void OnBtnStartConvoy(UI*, void*);
void OnBtnRefreshLegendQuality(UI*, void*);
void OnBtnBuy(UI*, void*);
void OnBtnItemTips(UI*, void*);
void OnClientPrompt(UI*, void*);
void StartConvoy(enMSG answer, void*, void*);
