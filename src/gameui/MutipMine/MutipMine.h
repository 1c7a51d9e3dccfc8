#pragma once
// The mining counter of the mine map 59: whether a gather there may start as mining (level 30,
// at most 15 mines a day), the counter panel "caikuang_massge.ui" (mines done, experience
// earned, the experience of each ore grade at the hero's level, raised by half while the
// server's bonus period runs) and the server's mining errors.

#include <string>

#include "BaseModule/Navigation/GatherState.h"
#include "UI/UI/PanelLife.h"

class UI;

class CMutipMine : public panelroot::Life<CMutipMine> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "caikuang_massge.ui";
    static constexpr int kMineMap = MineState::kMineMap;
    static constexpr int kMaxMines = MineState::kMaxMines;
    static constexpr int kMinLevel = MineState::kMinLevel;

    void init();
    void loadTaskUI();
    void uninit();
    void updateMainUI();
    // State 1 counts the report and shows the panel; any other state hides it and resets the
    // experience shown.
    void updateMinInfo(int mines, int exp, int state);
    void isMineTime(int open) { m_bonus = open == 1; }
    bool isBonus() const { return m_bonus; }
    // The rule and the count are the mining state's (BaseModule/Navigation/GatherState.h).
    bool canMine();
    int getMineNum() const;
    int getTaskExp() const { return m_exp; }

    // " %d/15" and " %d" / " %.1fW" as the panel shows them.
    static std::string countText(int mines);
    static std::string expText(int exp);
    // An ore grade's experience, raised by half (fraction dropped) during the bonus period.
    static int gradeExp(int value, bool bonus) { return bonus ? value * 3 / 2 : value; }

    UI* getRoot();

private:
    CMutipMine() = default;
    int m_exp = 0;
    UI* m_root = nullptr;
    bool m_bonus = false;
    std::string m_expText;
    std::string m_countText;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CMutipMine::uninit, panelroot::When::Always>;
};
