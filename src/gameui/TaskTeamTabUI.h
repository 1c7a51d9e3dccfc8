#pragma once
// The switch beside the main screen ("main_questteam1.ui") that chooses what the left side
// lists: the quest tracker (show type 1), the short team list (2) or nothing (0, collapsed).
// The map change reads the show type to restore the same view on the next map.

#include "UI/UI/PanelLife.h"

class UI;

class CTaskTeamTabUI
    : public panelroot::Life<CTaskTeamTabUI, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kFile = "main_questteam1.ui";
    static constexpr int kShowQuests = 1;
    static constexpr int kShowTeam = 2;
    static constexpr int kCollapsed = 0;
    // Below this level the team tab and collapsing (outside dungeons) are refused.
    static constexpr int kTeamLevel = 20;

    // Loads the layout and binds the four buttons; false leaves the switch unbuilt.
    bool init();
    // The in-game state's teardown: the next instance() builds the switch again. The show type
    // survives.
    static void unInit();

    // The two tabs and the collapse button show exactly when `show`; the expand button when not.
    void ShowTab(bool show);
    // 1 draws the quest tab selected, 2 the team tab, anything else neither.
    void setShowType(int type);
    int getShowType() const { return m_showType; }
    // After a map change: type 1 shows the quest tracker (not on map 44) and hides the short team
    // list, 2 the reverse, anything else hides both.
    static void followShowType(int mapId);

    bool isInit() const { return m_initialised; }
    UI* getRoot() const { return m_root; }

    static void OnBtnShowTask(UI* ui, void* data);
    static void OnBtnShowTeam(UI* ui, void* data);
    static void OnBtnShowUI(UI* ui, void* data);
    // The user data is the map id to judge by (intptr_t), null for the current map.
    static void OnBtnHideUI(UI* ui, void* data);

    virtual ~CTaskTeamTabUI() = default;

private:
    CTaskTeamTabUI() = default;

    UI* m_root = nullptr;
    UI* m_questTab = nullptr;
    UI* m_teamTab = nullptr;
    UI* m_collapse = nullptr;
    UI* m_expand = nullptr;
    int m_showType = kShowQuests;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CTaskTeamTabUI::unInit>;
};
