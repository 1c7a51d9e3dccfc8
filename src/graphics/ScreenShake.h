#pragma once
// The jolt of the view when a blow lands. While a shake runs, the map's camera step calls
// Update with the frame time and places the world at getCurPos() instead of the camera's own
// position. Direction shakes alternate between the camera position and a push along the
// direction by a shrinking amplitude (14, 10, 6, 2 pixels) in steps of at least 0.02 s; the
// zoom shake pulses the camera's screen scale up by 0.02 and back, holding the view.

#include "engine/Geometry.h"

class CCamera;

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

    // Where the shake finds the camera and whether a hero exists. By default the camera of
    // the scene's current map; the hero query answers yes until the actor registry joins.
    using CameraSource = CCamera* (*)();
    using HeroQuery = bool (*)();
    static void setCameraSource(CameraSource source);
    static void setHeroQuery(HeroQuery query);

    // Seconds a step waits at least.
    static constexpr float kStepSeconds = 0.02f;

private:
    CShake() = default;
    CCamera* camera() const;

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
