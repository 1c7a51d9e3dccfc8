#pragma once
// The base of the game states' objects (the states themselves: common/Session/GameStates.h).

#include "common/Session/GameStates.h"
#include "engine/Node.h"

// A state object is the game scene's only state child. The scene calls EnterState once after
// adding it, OnUpdate every frame and OnDraw from its draw step. Each concrete state runs its
// own OnDestroy from its destructor, when the scene removes it. A state that changes the game
// state from EnterState or OnUpdate must return at once: the change may have destroyed it.
class CRunState : public eng::Node {
public:
    virtual void EnterState() {}
    virtual void OnUpdate(float dt) {}
    virtual void OnDraw() {}
    virtual void OnDestroy() {}
};
