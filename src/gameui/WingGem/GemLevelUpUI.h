#pragma once
// The wing-gem window: the ten gem slots of a wing, the selected slot's detail and the suits.

#include "UI/UI/PanelLife.h"
class UI;
struct GemData;

class CGemLevelUpUI : public panelroot::Life<CGemLevelUpUI> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void unInit();
    void Show(bool show, int wingId);
    void selectGem(int slot);
    void updateUI();
    int getWingID() const { return m_wingID; }
    int getGemIndex() const { return m_gemIndex; }
    int getNeedItemID() const { return m_needItemID; }
    void setNeedItemID(int id) { m_needItemID = id; }
    bool isInited() const { return m_initialised; }

    void showGemHelp(bool show);
    // The panel below the slots: a slot's detail, or suit 1 (slots 1 to 5) / 0 (slots 6 to 10).
    void updateGemData(int slot);
    void updateGemActivedData(int slot, int level);
    void updateGemNoActiveData(int slot);
    void updateGemNoOpenData(int slot);
    void showSuitData(int first);

    UI* getRootUI() const { return m_rootUI; }
    UI* getDetailUI() const { return m_detailUI; }
    UI* getLockedUI() const { return m_lockedUI; }
    UI* getSuitUI() const { return m_suitUI; }
    UI* getHelpUI() const { return m_helpUI; }

private:
    void updateAnimation();
    void updateGem();
    void updateWingData();
    // The title, icon and suit text every slot panel starts with.
    void drawSlotHead(UI* panel, int slot, int gemId, int value, const GemData* gem);
    void drawMaterial(UI* panel, const GemData* gem);

    int m_wingID = 0;
    int m_gemIndex = 0;
    int m_needItemID = 0;
    UI* m_rootUI = nullptr;
    UI* m_detailUI = nullptr;
    UI* m_lockedUI = nullptr;
    UI* m_suitUI = nullptr;
    UI* m_helpUI = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CGemLevelUpUI::unInit, panelroot::When::Always>;
};

void onCloseGemLevelUp(UI* ui, void* data);
void onSelectGem(UI* ui, void* data);
void onGemSuitData(UI* ui, void* data);
void onGemHelp(UI* ui, void* data);
void onCloseGemHelp(UI* ui, void* data);
void onGemLevelUp(UI* ui, void* data);
