#pragma once
// Life bars drawn as two stacked bars: the front bar jumps to a new value at once, the back bar
// trails a loss one unit a frame so the lost part stays in view for a moment. A rise moves both.

#include <map>

#include "UI/UI/PanelLife.h"

class UI;

enum AnimHpType {
    AnimHpType_Hero = 0,
    AnimHpType_Pet = 1,
    AnimHpType_Target = 2,
};

class AnimHp {
public:
    AnimHp(UI* front, UI* back, bool rightAnchored)
        : m_pFront(front), m_pBack(back), m_bRight(rightAnchored) {}
    void SetPerLife(float fraction);
    // dt is not used: the bars move a fixed step each frame.
    void Update(float dt);
    bool isTrailing() const { return m_bTrailing; }

private:
    void updateAddBack();
    void updateSubtractBack();

    UI* m_pFront;
    UI* m_pBack;
    bool m_bTrailing = false;
    bool m_bRefilling = false;
    bool m_bRight;
};

class CHpAnim {
public:
    static CHpAnim* instance();
    void Init();
    void UnInit();
    void Update(float dt);
    void AddHpAndBack(AnimHpType type, UI* front, UI* back, bool rightAnchored);
    void SetPerLife(AnimHpType type, float fraction);
    AnimHp* bar(AnimHpType type) const;

private:
    CHpAnim() = default;
    ~CHpAnim() { UnInit(); }
    std::map<AnimHpType, AnimHp*> m_bars;
    bool m_bInit = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CHpAnim::Update, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CHpAnim::UnInit, panelroot::When::Always>;
};
