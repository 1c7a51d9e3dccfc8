#pragma once
// The teammates on the main screen ("TeammateUI1.ui"): three "TeamMenber.ui" cells at the left
// edge, one per member other than the hero, with portrait, name, level, HP bar and an offline
// mark; a tap opens the team panel's member menu, the first cell carries the leave button.

#include "UI/UI/PanelLife.h"

class UI;

class CteamUI_MainPage : public panelroot::Life<CteamUI_MainPage> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kRootFile = "TeammateUI1.ui";
    static constexpr const char* kCellFile = "TeamMenber.ui";
    static constexpr int kCells = 3;
    static constexpr int kHiddenX = -300;
    static constexpr int kMinLevel = 20;

    // Builds the root and its cells (the main screen's load) and draws them.
    void node();
    void updateUI();
    // Slides the cells in (x 0) or out of view (x -300).
    void showTeamShort(bool in);
    // Forgets the widgets (the UI layer is emptied after it).
    void unInit();

    UI* getRoot() const { return m_root; }
    UI* getCell(int i) const { return i >= 0 && i < kCells ? m_cells[i] : nullptr; }
    bool isCellsShown() const { return cellsShown; }

private:
    CteamUI_MainPage() = default;
    bool cellsShown = false;
    UI* m_root = nullptr;
    UI* m_cells[kCells] = {};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CteamUI_MainPage::unInit, panelroot::When::Always>;
};

#define gCteamMainUI (&CteamUI_MainPage::object())
