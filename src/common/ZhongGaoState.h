#pragma once
// Game state 2: the notice screen. Its timer starts at 1.5 and counts frame time down; the
// picture fades in while the timer is above 1.0 and the screen is left on the first frame on
// which it is not (the 32nd at 40 frames a second, every frame counting at most 1/60 s).

#include "common/RunState.h"

class UI;

class CZhongGaoState : public CRunState {
public:
    // The timer's start and the value it leaves at; the fade takes kFadeSeconds of it.
    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kLeaveAt = 1.0f;
    static constexpr float kFadeSeconds = 0.5f;
    // A longer frame counts as this much, so a slow first frame does not skip the fade.
    static constexpr float kMaxStep = 1.0f / 60.0f;
    static constexpr const char* kPicture = "Origin/wen/health.wen";
    static constexpr const char* kLayout = "Zhonggao1.ui";

    CZhongGaoState() = default;
    ~CZhongGaoState() override;

    void EnterState() override;
    void OnUpdate(float dt) override;
    void OnDestroy() override;

    // The timer (counts down from kShowSeconds; -1 once the screen is left).
    float getFadeTime() const { return m_fTime; }

private:
    float m_fTime = 0.0f;
    UI* m_pNoticeUI = nullptr;  // the loaded "Zhonggao1.ui"
};
