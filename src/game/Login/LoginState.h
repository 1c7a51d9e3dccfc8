#pragma once
// Game state 4, the login screen (filled in with the login flow).

#include "common/RunState.h"

class CLoginState : public CRunState {
public:
    CLoginState() = default;
    ~CLoginState() override { OnDestroy(); }
};
