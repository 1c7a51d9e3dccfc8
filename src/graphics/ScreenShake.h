#pragma once
// The jolt of the view when a blow lands. While a shake runs, the map's camera step calls
// Update with the frame time and places the world at getCurPos() instead of the camera's own
// position. Direction shakes alternate between the camera position and a push along the
// direction by a shrinking amplitude (14, 10, 6, 2 pixels) in steps of at least 0.02 s; the
// zoom shake pulses the camera's screen scale up by 0.02 and back, holding the view.

#include <functional>

#include "engine/Geometry.h"

// The view a shake moves; the map's camera is one.
class IShakeView {
public:
    virtual ~IShakeView() = default;
    virtual eng::Point shakeViewPos() const = 0;
    virtual float shakeViewScale() const = 0;
    virtual void setShakeViewScale(float scale) = 0;
    // The zoom pulse holds the view where it is, and lets it follow again at its end.
    virtual void holdShakeView(bool hold) = 0;
};

// Where the shake finds the view; without one nothing moves. The zoom pulse ends at once
// when the session has no hero.
struct CShakeHooks {
    std::function<IShakeView*()> camera;  // owner: src/game/Map
};

enum eShakeType {
    eShake_Direction = 1,   // along the given vector
    eShake_Horizontal = 2,  // along (1, 0)
    eShake_Vertical = 3,    // along (0, 1)
    eShake_Random = 4,      // a new random direction at every push
    eShake_Zoom = 5,        // screen-scale pulse
};

class CShake {
public:
    static CShake& instance();

    bool IsShake() const { return m_bShaking; }
    void StopShake() { m_bShaking = false; }
    eng::Point getCurPos() const { return m_curPos; }
    eShakeType getType() const { return m_eType; }

    // Ignored while a shake runs, for unknown types and for a zero direction vector.
    void StartShake(eShakeType type, eng::Point direction);
    void Update(float dt);

    static void setHooks(const CShakeHooks& hooks);
    static const CShakeHooks& hooks();

    // Seconds a step waits at least.
    static constexpr float kStepSeconds = 0.02f;

private:
    CShake() = default;
    IShakeView* camera() const;

    eShakeType m_eType = static_cast<eShakeType>(0);
    int m_iZoomPhase = 0;
    eng::Point m_curPos;
    eng::Point m_direction;
    bool m_bShaking = false;
    int m_iAmplitude = 0;
    int m_iStepCount = 0;
    float m_fSavedScale = 1.0f;
    float m_fElapsed = 0.0f;
};
