#pragma once
// The holiday boss notice "GQ_Massge.ui": the hidden boss's head and the time left, counted
// down every frame; it hides when the time is over or the hero changes map.

#include "UI/UI/PanelLife.h"

class UI;

class CHolidayBoss : public panelroot::Life<CHolidayBoss> {
    friend struct panelroot::LifeAccess;

public:
    static CHolidayBoss* Instace() { return instance(); }
    static constexpr const char* kLayout = "GQ_Massge.ui";

    void init();
    void unInit();
    void show(bool on);
    void setBossInfo(float seconds, int bossId);
    void update(float dt);
    void changeMap();

    UI* getRoot() const { return m_root; }
    float timeLeft() const { return m_timeLeft; }
    int bossId() const { return m_bossId; }
    bool isInitialised() const { return m_initialised; }

private:
    CHolidayBoss() = default;
    UI* m_root = nullptr;
    float m_timeLeft = 0.f;
    int m_bossId = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CHolidayBoss::update>;
    using LeaveStep = panelroot::Step<&CHolidayBoss::unInit>;
};
