#pragma once
// The hero's skill window ("PlayerSkillMainPanel.ui"): four tabs and a close button over one
// back widget in which the pages build themselves. The window only shows and hides the pages
// and marks the chosen tab. Built on first use and again after UnInit.

#include "UI/UI/PanelLife.h"

class UI;

enum SkillPanelPage {
    SkillPanelPage_Player = 0,
    SkillPanelPage_Cheats = 1,
    SkillPanelPage_YuanShen = 2,
    SkillPanelPage_AnQi = 3,
};

class CSkillPanel : public panelroot::Life<CSkillPanel, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    // Adds its main-menu buttons (the world's life table runs this once).
    static void addMenuButtons();

    void init();
    // Tears the pages down and forgets the window; builds nothing.
    static void UnInit();
    // Opening always starts on the player skill page.
    void ShowSkillPanel(bool show);
    void SwichPage(SkillPanelPage page);
    void UpdateBaseData();
    UI* getMainBackUI() const { return m_pMainBack; }
    UI* getRoot() const { return m_pRoot; }
    bool isInit() const { return m_initialised; }

    static void SkillPanelBtnFun(UI* button, void* data);

private:
    CSkillPanel() = default;

    UI* m_pRoot = nullptr;
    UI* m_pMainBack = nullptr;  // "null1"
public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CSkillPanel::UnInit>;
};
