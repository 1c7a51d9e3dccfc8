#pragma once
// The social window ("Shejiao_Back.ui"): a frame with six tab buttons hosting six pages: none,
// the friends page, the mentor finder, the enemies page, the team panel and the market window.
// Nothing in the game opens it; the pages it hosts open through their own controls.

#include <array>
#include <cstddef>

#include "UI/UI/PanelLife.h"

class UI;

class SocialContactUI : public panelroot::Life<SocialContactUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kTabs = 6;
    enum Tab {
        kTabNone = 0,
        kTabFriends = 1,
        kTabFinder = 2,
        kTabEnemies = 3,
        kTabTeams = 4,
        kTabMarket = 5
    };

    // Builds the window and its pages (each HUD load).
    void initUI();
    void initTabUIList();
    // Opens on the friends page, or closes.
    void show(bool open);
    void CloseLastUI();
    void ShowTabUI(int tab);
    // The in-game state's end: the widgets go with the UI layer.
    void unInit();

    UI* getRoot() const { return m_root; }
    UI* getCurPage() const { return page(m_curTab); }
    // The page of a tab as it stands now; the finder, team and market pages are their owners'
    // roots (null while the owner is not built).
    UI* page(int tab) const;

    static void OnClickButtonTabDown(UI*, void* tab);
    static void OnClickCloseMainUIDown(UI*, void*);

private:
    SocialContactUI() = default;

    UI* m_root = nullptr;
    std::array<UI*, kTabs> m_tabs{};
    static constexpr int kNoPage = -1;
    int m_curTab = kNoPage;
    // Only the window's own pages (friends, enemies); the others are asked of their owners.
    std::array<UI*, kTabs> m_pages{};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&SocialContactUI::unInit, panelroot::When::Always>;
};
