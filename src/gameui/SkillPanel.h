#pragma once
// The hero's skill window ("PlayerSkillMainPanel.ui"): four tabs and a close button over one
// back widget in which the pages build themselves. The window only shows and hides the pages
// and marks the chosen tab. Built on first use and again after UnInit.

class UI;

enum SkillPanelPage {
    SkillPanelPage_Player = 0,
    SkillPanelPage_Cheats = 1,
    SkillPanelPage_YuanShen = 2,
    SkillPanelPage_AnQi = 3,
};

class CSkillPanel {
public:
    // The panel once built, else null; never builds it.
    static CSkillPanel* existing() { return object()->m_bInit ? object() : nullptr; }
    // Runs Init on every call while the window is not built.
    static CSkillPanel* instance();
    // Adds its main-menu buttons (the world's life table runs this once).
    static void addMenuButtons();

    void Init();
    // Tears the pages down and forgets the window; builds nothing.
    static void UnInit();
    // Opening always starts on the player skill page.
    void ShowSkillPanel(bool show);
    void SwichPage(SkillPanelPage page);
    void UpdateBaseData();
    UI* getMainBackUI() const { return m_pMainBack; }
    UI* getRoot() const { return m_pRoot; }
    bool isInit() const { return m_bInit; }

    static void SkillPanelBtnFun(UI* button, void* data);

private:
    CSkillPanel() = default;
    static CSkillPanel* object();

    bool m_bInit = false;
    UI* m_pRoot = nullptr;
    UI* m_pMainBack = nullptr;  // "null1"
};
