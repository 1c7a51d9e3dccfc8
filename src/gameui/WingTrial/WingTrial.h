#pragma once
// The new-wing popup and the trial-wing window.

#include "UI/UI/PanelLife.h"
class UI;

class CWingGetUI : public panelroot::Life<CWingGetUI> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void unInit();
    void show(bool open, int wingId);
    void loadWingInfo(int wingId);
    void update(float dt);
    bool isInited() const { return m_initialised; }
    UI* getRootUI() const { return m_rootUI; }

private:
    UI* m_rootUI = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CWingGetUI::update>;
    using LeaveStep = panelroot::Step<&CWingGetUI::unInit, panelroot::When::Always>;
};

class CWingTrial : public panelroot::Life<CWingTrial> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    static constexpr int kTrialWing = 125;
    void init();
    void unInit();
    void show(bool open);
    void updateAnimation();
    bool isInited() const { return m_initialised; }
    UI* getRootUI() const { return m_rootUI; }

private:
    UI* m_rootUI = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CWingTrial::unInit, panelroot::When::Always>;
};

void onCloseGetWingUI(UI* ui, void* data);
void onCloseWingTrial(UI* ui, void* data);
void onShowVip(UI* ui, void* data);
