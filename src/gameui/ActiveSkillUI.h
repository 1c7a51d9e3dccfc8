#pragma once
// The popup announcing a skill the hero has just learned for the first time
// ("main_studyskill.ui"): the skill's glowing icon, until the player touches it or for 3
// seconds. Then an active skill's icon flies to its shortcut button, and any other skill is
// added at once and the skill window opens on it. Built on first use and again after UnInit.

#include "UI/UI/PanelLife.h"

class UI;

class CActiveSkillUI
    : public panelroot::Life<CActiveSkillUI, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    // Forgets the layout (the in-game state's teardown); builds nothing.
    static void UnInit();
    // The countdown, once a frame; builds nothing.
    static void tick(float dt);
    // A second call while showing replaces the skill and restarts the countdown.
    void ShowSkillUI(int skillId);
    void update(float dt);
    void CloseSkillUI();

    static void CActiveSkillUIBtn(UI* icon, void* data);

    bool isInit() const { return m_initialised; }
    bool isShowing() const { return m_bShowing; }
    float getCountdown() const { return m_fCountdown; }
    UI* getRoot() const { return m_pRoot; }

private:
    CActiveSkillUI() = default;

    UI* m_pRoot = nullptr;
    float m_fCountdown = 0.f;
    bool m_bShowing = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CActiveSkillUI::tick>;
    using LeaveStep = panelroot::Step<&CActiveSkillUI::UnInit>;
};
