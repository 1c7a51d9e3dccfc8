#pragma once
// Game state 9, the loading screen between the chosen character's acceptance and the hero's
// data: a random loading picture and tip, and the heartbeat. The scene handlers end it.

#include <string>

#include "common/GameState.h"
#include "common/RunState.h"

class UI;

class CLoadingState : public CRunState {
public:
    CLoadingState();
    ~CLoadingState() override;
    void EnterState() override;
    void OnUpdate(float dt) override;
    void OnDraw() override {}
    void OnDestroy() override {}

    // 0: entering the game after character selection; every map change sets 1.
    static void setLoadType(int type) { mType = type; }
    static int getLoadType() { return mType; }

    UI* getPanel() const { return m_pPanel; }
    const std::string& getPicturePath() const { return m_strPicture; }

private:
    static inline int mType = 0;
    UI* m_pPanel = nullptr;
    std::string m_strPicture;
};
