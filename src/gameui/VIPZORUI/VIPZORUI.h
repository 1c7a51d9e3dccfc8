#pragma once
// The VIP window: the per-level welfare gifts and the privileges.
class UI;

enum VIPPanel {
    VIPPanel_Welfare = 0,
    VIPPanel_Privilege = 1,
};

class VIPZORUI {
public:
    static VIPZORUI* Instance();
    // Opens (or closes) the window on a panel for the hero's VIP level.
    void IsShowUI(bool show, int panel);
    // Per-frame step of the in-game state.
    static void update(float dt);
    void unInit();
};

// Item-cell click shared by other panels: the cell's user data is an item id; opens the item or
// equipment tooltip beside the cell.
void OnBtnSlelectItem(UI* widget, void* data);
