#pragma once
// Game state 2: the notice screen. Its picture fades in over half a second and stays for one
// more second of frame time before the intro.

#include "common/RunState.h"

class UI;

class CZhongGaoState : public CRunState {
public:
    // Seconds on the screen, of which the first kFadeSeconds fade in.
    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.5f;
    // A longer frame counts as this much, so a slow first frame does not skip the fade.
    static constexpr float kMaxStep = 0.1f;
    static constexpr const char* kPicture = "Origin/wen/health.wen";
    static constexpr const char* kLayout = "Zhonggao1.ui";

    CZhongGaoState() = default;
    ~CZhongGaoState() override;

    void EnterState() override;
    void OnUpdate(float dt) override;
    void OnDestroy() override;

    // Seconds left on the screen (counts down from kShowSeconds; -1 once it is left).
    float getFadeTime() const { return m_fTime; }

private:
    float m_fTime = 0.0f;
    UI* m_pNoticeUI = nullptr;  // the loaded "Zhonggao1.ui"
};
