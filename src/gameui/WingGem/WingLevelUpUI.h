#pragma once
// The wing level-up window: the selected wing's stars, its next level's values and material.
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
struct GemTipsArg;

class CWingLevelUpUI : public panelroot::Life<CWingLevelUpUI> {
    friend struct panelroot::LifeAccess;

public:
    CWingLevelUpUI();
    ~CWingLevelUpUI();
    void init();
    void unInit();
    void Show(bool show, int wingId);
    void updateUI();
    void updateItem();
    int getWingID() const { return m_wingID; }
    int getNeedItemID() const { return m_needItemID; }
    void setNeedItemID(int id) { m_needItemID = id; }
    bool isInited() const { return m_initialised; }
    UI* getRootUI() const { return m_rootUI; }
    // The click record the gem cell of a slot carries (0..9), or null.
    const GemTipsArg* gemTipsArg(int slot) const;

private:
    void updateAnimation();
    void updateGem();
    void updateWingData();

    int m_wingID = 0;
    int m_needItemID = 0;
    UI* m_rootUI = nullptr;
    // The click records of the ten gem cells: made once, rewritten on every redraw, never freed
    // while the cells can still be touched.
    std::vector<GemTipsArg> m_gemArgs;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CWingLevelUpUI::unInit, panelroot::When::Always>;
};

void onCloseWingLevelUp(UI* ui, void* data);
void onWingLevelUp(UI* ui, void* data);
void onWingLevelUpAuto(UI* ui, void* data);
