#pragma once

#include "UI/UI/PanelLife.h"
// The modal overlay shown while the client waits for the server: it takes every touch, shows
// a fixed text with a growing row of dots, and closes itself after 10 seconds if no reply
// closes it first. Built on first use and again after unInit.

class UI;

class CWaitingUI {
public:
    static constexpr float kTimeout = 10.f;
    static constexpr float kDotInterval = 0.5f;
    static constexpr int kMaxDots = 7;
    static constexpr int kText = 604;

    // Loads the layout on every call until that has worked.
    static CWaitingUI* instance();
    virtual ~CWaitingUI() = default;

    void init();
    // Shows the overlay; an open overlay restarts its 10 seconds.
    void Open();
    void Close();
    // Forgets the root (the in-game state's teardown); the next use loads the layout again.
    // Loads nothing itself.
    static void unInit();
    void Update(float dt);

    bool isInit() const { return m_bInit; }
    UI* getRoot() const { return m_pRoot; }
    float getElapsed() const { return m_fElapsed; }
    static int getDotCount() { return s_iDotCount; }

private:
    // The layout's per-frame function, which never loads it.
    friend bool WaittingUIUpdate(UI*, float dt);
    CWaitingUI() = default;
    // The object, without loading the layout.
    static CWaitingUI* object();

    bool m_bInit = false;
    UI* m_pRoot = nullptr;
    UI* m_pText = nullptr;
    float m_fElapsed = 0.f;

    // Shared by all openings.
    static float s_fDotTime;
    static int s_iDotCount;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CWaitingUI::unInit>;
};

// The overlay root's per-frame callback.
bool WaittingUIUpdate(UI* root, float dt);
