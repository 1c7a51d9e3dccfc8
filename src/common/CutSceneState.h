#pragma once
// Game state 3: the intro. The intro video is never played: entering moves on to the
// update state at once.

#include "common/RunState.h"

class CCutSceneState : public CRunState {
public:
    CCutSceneState() = default;
    ~CCutSceneState() override;

    void EnterState() override;
    void OnUpdate(float dt) override {}
    void OnDraw() override {}
    void OnDestroy() override {}
};
