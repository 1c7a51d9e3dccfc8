#pragma once
// The on-screen direction pad of the pad control scheme ("Main_Control_Move.ui"): a finger that
// lands in, or drags into, a fixed square in the lower left grabs it and walks the hero in one
// of eight directions; lifting it stops the hero. It also keeps the current direction and
// direction vector that the key input writes and skills and the run key read.

#include <cstdint>

#include "UI/UI/PanelLife.h"
#include "UI/UI/UIManager.h"
#include "engine/Geometry.h"
#include "game/Actor/Actor.h"

class UI;
namespace eng {
class Touch;
}

// The hero's sit state for the pad: -1 no hero, 0 standing, above 0 seated. The actor module
// installs it; without it the pad sees no hero.
using HeroSitStateFn = int (*)();
// Pushes a direction command (issued by the local player; 0 stops) onto the hero's command
// queue. The actor module installs it.
using PushHeroDirectionFn = void (*)(eDirection direction);
// Whether the wedding walk holds the hero (the pad is then ignored).
// Stops automatic play when it runs (a drag on the pad takes over).

class CDirectHandleUI : public UITouchHubDelegate, public panelroot::Life<CDirectHandleUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kFile = "Main_Control_Move.ui";
    static constexpr float kSquareMin = 90.f;
    static constexpr float kSquareMax = 190.f;
    static constexpr float kKnobRadius = 73.f;

    // The in-game state's teardown: unInit without building anything first.
    static void release() { object().unInit(); }
    virtual ~CDirectHandleUI() = default;

    void init();
    void unInit();
    void setMainUIVisible(bool visible);
    // 1 lets the pad take touches; 0 and 1 also hide it.
    void ChangeHandleState(int8_t state);
    int8_t getHandleState() const { return m_cHandleState; }

    bool onTouchBegin(eng::Touch* touch);
    bool onTouchMoved(eng::Touch* touch);
    bool onTouchEnd(eng::Touch* touch);
    // The pad as the UI manager's touch hub hears it (the scene adds it for the game state):
    // each touch builds the pad first when its layout has not been loaded yet.
    static UITouchHubDelegate* touchHub() { return &object(); }
    bool hubTouchBegan(eng::Touch* touch) override { return instance()->onTouchBegin(touch); }
    bool hubTouchMoved(eng::Touch* touch) override { return instance()->onTouchMoved(touch); }
    bool hubTouchEnded(eng::Touch* touch) override { return instance()->onTouchEnd(touch); }

    void ChangeDirection(eDirection direction);
    eDirection GetCurDirection() const { return m_eCurDirection; }
    eng::Point& GetCurDirVector() { return m_DirVector; }
    void SetCurDirVector(const eng::Point& v) { m_DirVector = v; }

    // The walking direction of a unit vector from the pad centre.
    static eDirection directionOf(const eng::Point& v);

    bool isTouching() const { return m_bTouching; }
    bool isInit() const { return m_initialised; }
    int getTouchId() const { return m_iTouchId; }
    const eng::Point& getCentre() const { return m_Centre; }
    UI* getRoot() const { return m_pRoot; }
    UI* getKnob() const { return m_pKnob; }

    // Tests put a stand-in for the hero's input in place; empty calls InputSystem.
    static void setHeroSitStateFn(HeroSitStateFn fn) { s_heroSitState = fn; }
    static void setPushHeroDirectionFn(PushHeroDirectionFn fn) { s_pushDirection = fn; }

private:
    CDirectHandleUI() = default;
    bool canCapture(eng::Touch* touch) const;
    static void standUpIfSeated(int sitState);

    bool m_bTouching = false;
    UI* m_pRoot = nullptr;
    UI* m_pBase = nullptr;
    UI* m_pKnob = nullptr;
    int32_t m_iTouchId = -1;
    eng::Point m_DirVector;
    eDirection m_eCurDirection = static_cast<eDirection>(0);
    int8_t m_cHandleState = 0;
    eng::Point m_Centre;

    static HeroSitStateFn s_heroSitState;
    static PushHeroDirectionFn s_pushDirection;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CDirectHandleUI::release>;
};
