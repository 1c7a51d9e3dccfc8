#pragma once
// Game state 1, the resource and app update screen. The scene keeps this object across
// state changes. Only entering is here so far: it flags the Java side's cover image as
// shown, which the scene's next frame asks Java to remove.

#include "common/RunState.h"

class CUpdateState : public CRunState {
public:
    CUpdateState() = default;
    ~CUpdateState() override { OnDestroy(); }
    void EnterState() override;
};
