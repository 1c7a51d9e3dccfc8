#pragma once
// Game state 2: the notice screen, faded in over half a second before the intro.

#include "common/RunState.h"

class UI;

class CZhongGaoState : public CRunState {
public:
    CZhongGaoState() = default;
    ~CZhongGaoState() override;

    void EnterState() override;
    void OnUpdate(float dt) override;
    void OnDestroy() override;

    float getFadeTime() const { return m_fTime; }

private:
    float m_fTime = 0.0f;
    UI* m_pNoticeUI = nullptr;  // the loaded "Zhonggao1.ui"
};
