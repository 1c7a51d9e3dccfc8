#pragma once
// The friend and team addition panel: the in-game state makes it exist on entering the world and
// releases it on leaving. It holds nothing but its built flag.

#include "UI/UI/PanelLife.h"

class CFriendTeamAdditionUI : public panelroot::Life<CFriendTeamAdditionUI> {
    friend struct panelroot::LifeAccess;

public:
    // The in-game state's teardown: the next instance() builds it again.
    static void unInit();

    bool isInit() const { return m_initialised; }

private:
    CFriendTeamAdditionUI() = default;
    void init() { m_initialised = true; }

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CFriendTeamAdditionUI::unInit>;
};
