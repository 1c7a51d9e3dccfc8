#pragma once
// Game state 7, character creation. So far only its heartbeat duty.

#include "common/GameState.h"
#include "common/RunState.h"

class CCreatePlayer : public CRunState {
public:
    CCreatePlayer() = default;
    ~CCreatePlayer() override { OnDestroy(); }
    void OnUpdate(float dt) override { ClientToGSOnHeart(); }
};
