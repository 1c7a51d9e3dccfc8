#pragma once
// Every item gain becomes an icon flying to the bag button, one launch every 0.2 s, so a burst
// of gains plays as a stream.
#include <deque>

#include "UI/UI/PanelLife.h"

class CGetItemAnim {
public:
    static constexpr float kInterval = 0.2f;
    static CGetItemAnim* instance();
    void PushBack(int itemDataId);
    // Launches the first queued icon once more than kInterval has gathered.
    void Update(float dt);
    void UnInit();
    const std::deque<int>& queued() const { return m_queue; }

private:
    CGetItemAnim() = default;
    std::deque<int> m_queue;
    float m_gathered = 0.f;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CGetItemAnim::Update, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CGetItemAnim::UnInit, panelroot::When::Always>;
};
