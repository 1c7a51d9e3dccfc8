#pragma once
// The gameplay menu: a pop-up grid of feature buttons over the main screen, on two panels
// ("main_tck.ui" and "main_JLBack.ui"). Which buttons exist, where, with which icon, open level
// and unlocking quest are the rows of the table "playmenu"; a tap opens the feature and closes
// the menu.

#include <array>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;

struct PlayGuildMenuData {
    int buttonID = 0;
    int widgetTag = 0;
    std::string name;
    bool isShowing = true;
    bool isOpen = false;
    bool showAnim = false;
    std::string iconPath;
    int Level = 0;
    int mission_ID = 0;
    int mianban = 0;
    UI* hintAnim = nullptr;  // while its panel is built; the button owns it
};

// Roots the UI manager dropped are forgotten, not touched: the next ask finds the menu unbuilt and
// the next build builds it again.
class mainPlayGuild : public panelroot::Life<mainPlayGuild, panelroot::Rebuild::WhenRootGoneOnAsk> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kFlags = 32;

    void init();
    void unInit();
    void show(bool open, int n);
    void setCurPanel(int n);
    int getCurPanelType() const;
    static int getTypeByName(const char* file);
    void findMenu();
    void createMenu();
    static bool checkIsOpen(int id);
    void HideIcon(int id);
    void ShowIcon(int id);
    bool isHideBtn(int id) const;
    void setShowAnim(int id, bool on);
    void isShowTishi();
    void update(float dt);
    int GetGuildNum(int n) const;
    int GetOpenLevel(const std::string& name) const;
    int GetOpenLevel(int id) const;

    bool isInitialised() const { return m_initialised; }
    // Rows made in code replace the table (then the menu counts as built).
    void setEntries(const std::vector<PlayGuildMenuData>& rows);
    const std::vector<PlayGuildMenuData>& entries() const { return m_entries; }
    UI* container() const { return m_container; }
    UI* currentPanel() const { return m_curPanel; }
    int currentPanelNumber() const { return m_panelNumber; }
    bool isShown() const;

private:
    mainPlayGuild() = default;
    bool rootGone();

    UI* m_curPanel = nullptr;
    UI* m_container = nullptr;
    std::array<int, kFlags> m_hidden{};
    std::vector<PlayGuildMenuData> m_entries;
    int m_panelNumber = 1;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&mainPlayGuild::update>;
};

// The looping hint drawn over a button ("tishi"), hidden, ignoring touches; added to it.
UI* makeHintAnimation(UI* button);

void ClickFelidcloseUI(UI* root, void* type);
void OnBtnMenuButton(UI* button, void* data);
void onPlayGuildBtnClick_BackButton(UI* lock, void* data);
