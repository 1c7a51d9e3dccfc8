#pragma once
// The hit and kill streaks at the right edge of the screen: a glyph, a number and a bar that
// shrinks under a small background. The hero's confirmed basic attacks raise the hit streak
// (1 s to the next hit keeps it going); the server sends the kill streak. Each vanishes when
// its time runs out. Main thread only.

#include "common/base/LifeStep.h"

class ComboSFX;
class UI;

class UICombo {
public:
    static constexpr float kHitSeconds = 1.f;

    static UICombo& getInstance();

    // Builds the four widgets ("HITLAY1/2", "KILLLAY1/2") once.
    void init();
    // Takes the widgets and the effects away.
    void Uninit();
    void update(float dt);
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&UICombo::update, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&UICombo::Uninit, panelroot::When::Always>;
    void pushHit();
    // Restarts the hit time.
    void Process() { m_hitTime = kHitSeconds; }
    void setKillTimes(int kills);
    void pushKill();
    void AddBackground(float x, float y, int index);

    int getHitCount() const { return m_hitCount; }
    int getKillCount() const { return m_killCount; }
    float getKillWindow() const { return m_killWindow; }
    ComboSFX* getHitNumber() const { return m_hitNumber; }
    ComboSFX* getKillNumber() const { return m_killNumber; }
    UI* getBar(int index) const { return index == 0 ? m_hitBar : m_killBar; }
    UI* getBackground(int index) const { return index == 0 ? m_hitBack : m_killBack; }

private:
    UICombo() = default;
    static void drop(ComboSFX*& fx);
    static ComboSFX* add(float x, float y, const char* text, const char* font, bool zoom);
    // One counter's frame: hidden, or shown with its bar at `scale`; false when it ran out.
    static bool step(UI* back, UI* bar, float time, float scale);

    float m_hitTime = 1.f;
    float m_killTime = 10.f;
    ComboSFX* m_hitNumber = nullptr;
    ComboSFX* m_hitGlyph = nullptr;
    ComboSFX* m_killNumber = nullptr;
    ComboSFX* m_killGlyph = nullptr;
    UI* m_hitBack = nullptr;
    UI* m_hitBar = nullptr;
    UI* m_killBack = nullptr;
    UI* m_killBar = nullptr;
    int m_killCount = 0;
    int m_hitCount = 0;
    float m_killWindow = 0.f;
};
