#pragma once
// Game state 10, the automatic re-login after a lost connection (filled in with the login flow).

#include "common/RunState.h"

class CDisconnectionLoginState : public CRunState {
public:
    CDisconnectionLoginState() = default;
    ~CDisconnectionLoginState() override { OnDestroy(); }
};
