#pragma once
// Game state 9, the loading screen before the world. So far its heartbeat duty and the kind
// of loading to show.

#include "common/GameState.h"
#include "common/RunState.h"

class CLoadingState : public CRunState {
public:
    CLoadingState() = default;
    ~CLoadingState() override { OnDestroy(); }
    void OnUpdate(float dt) override { ClientToGSOnHeart(); }

    // 0: entering the game after character selection.
    static void setLoadType(int type) { s_loadType = type; }
    static int getLoadType() { return s_loadType; }

private:
    static inline int s_loadType = 0;
};
