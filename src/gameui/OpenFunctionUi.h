#pragma once
// The function-unlock announcer: watches the hero's level, accepted quests and VIP level,
// presents each function that has just opened (panel, flying icon, arrow) and keeps locks over
// the buttons of functions still closed.

class OpenFunctionUi {
public:
    static OpenFunctionUi* instance();
    void load();
    void unLoad();
    void update(float dt);
    bool isLoaded() const { return m_loaded; }

private:
    OpenFunctionUi();
    ~OpenFunctionUi();
    bool m_loaded = false;

    // ---- announcer members ----
};

// Whether the function at that position of the unlock table is open for the hero.
bool isCanOpenPage(int position);
