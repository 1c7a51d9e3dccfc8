#pragma once
// Game state 5, the server list (filled in with the login flow).

#include "common/RunState.h"

class CGameServerListState : public CRunState {
public:
    CGameServerListState() = default;
    ~CGameServerListState() override { OnDestroy(); }
};
