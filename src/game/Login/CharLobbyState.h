#pragma once
// Game state 6, the character lobby. So far only its heartbeat duty.

#include "common/GameState.h"
#include "common/RunState.h"

class CCharLobbyState : public CRunState {
public:
    CCharLobbyState() = default;
    ~CCharLobbyState() override { OnDestroy(); }
    void OnUpdate(float dt) override { ClientToGSOnHeart(); }
};
