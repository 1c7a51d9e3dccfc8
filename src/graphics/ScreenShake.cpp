/*
 * Runs one view shake at a time as a small state machine stepped by Update. StartShake fixes the
 * kind, direction and starting values; each due step then either computes a new m_curPos for the
 * caller to read or, for the zoom kind, writes the scale straight to the view. The view is asked
 * for through the hook whenever it is needed.
 */
#include "graphics/ScreenShake.h"

#include <cmath>
#include <cstdlib>

#include "common/Session/Session.h"

namespace {

CShakeHooks s_hooks;

bool heroPresent() {
    return Session::get().hero().valid();
}

constexpr int kStartAmplitude = 14;
constexpr int kAmplitudeDrop = 4;
constexpr float kZoomStep = 0.01f;
constexpr float kZoomRange = 0.02f;

}  // namespace

CShake& CShake::instance() {
    static CShake shake;
    return shake;
}

void CShake::setHooks(const CShakeHooks& hooks) {
    s_hooks = hooks;
}
const CShakeHooks& CShake::hooks() {
    return s_hooks;
}

IShakeView* CShake::camera() const {
    // The hook is tested first because calling an empty std::function throws. The view is fetched
    // anew for each use, so no pointer to it is kept between updates.
    return s_hooks.camera ? s_hooks.camera() : nullptr;
}

void CShake::StartShake(eShakeType type, eng::Point direction) {
    if (m_bShaking) return;
    switch (type) {
        case eShake_Direction: {
            const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
            // Leaves before any member changes and avoids a division by zero. Other vectors keep
            // only their direction: (3, 4) has length 5 and becomes (0.6, 0.8).
            if (len == 0.0f) return;
            m_direction = eng::Point(direction.x / len, direction.y / len);
            break;
        }
        case eShake_Horizontal:
            m_direction = eng::Point(1.f, 0.f);
            break;
        case eShake_Vertical:
            m_direction = eng::Point(0.f, 1.f);
            break;
        case eShake_Random:
        case eShake_Zoom:
            break;
        default:
            return;
    }
    IShakeView* cam = camera();
    m_eType = type;
    m_bShaking = true;
    m_fElapsed = 0.0f;
    m_iAmplitude = kStartAmplitude;
    m_iStepCount = 0;
    m_curPos = cam ? cam->shakeViewPos() : eng::Point();
    if (type == eShake_Zoom) {
        m_fSavedScale = cam ? cam->shakeViewScale() : 1.0f;
        m_iZoomPhase = 0;
        if (cam) cam->holdShakeView(true);
    }
}

void CShake::Update(float dt) {
    if (!m_bShaking) return;
    m_fElapsed += dt;
    // At most one step is taken per update, and time beyond the threshold is not carried over, so
    // a long frame does not cause a burst of steps.
    if (m_fElapsed < kStepSeconds) return;
    IShakeView* cam = camera();

    if (m_eType == eShake_Zoom) {
        // No reset of the elapsed time: once due, the pulse steps at every update.
        if (!heroPresent()) m_iZoomPhase = 3;
        // Phase 0 waits one update, 1 grows, 2 shrinks and 3 ends. From a saved scale of 1.0 the
        // view goes up to 1.02 in steps of 0.01 and back; the clamps make both ends exact despite
        // float rounding.
        switch (m_iZoomPhase) {
            case 0:
                m_iZoomPhase = 1;
                break;
            case 1: {
                float s = (cam ? cam->shakeViewScale() : m_fSavedScale) + kZoomStep;
                if (m_fSavedScale + kZoomRange <= s) {
                    s = m_fSavedScale + kZoomRange;
                    m_iZoomPhase = 2;
                }
                if (cam) cam->setShakeViewScale(s);
                break;
            }
            case 2: {
                float s = (cam ? cam->shakeViewScale() : m_fSavedScale) - kZoomStep;
                if (m_fSavedScale >= s) {
                    s = m_fSavedScale;
                    m_iZoomPhase = 3;
                }
                if (cam) cam->setShakeViewScale(s);
                break;
            }
            default:
                if (cam) cam->holdShakeView(false);
                StopShake();
                break;
        }
        return;
    }

    const eng::Point p = cam ? cam->shakeViewPos() : m_curPos;
    ++m_iStepCount;
    // Odd steps push and even steps return to the camera. The push starts from the camera's
    // present position, not from the last pushed one, so offsets never add up.
    if (m_iStepCount % 2 == 0) {
        m_curPos = p;
    } else {
        if (m_eType == eShake_Random) {
            const float rx = static_cast<float>(std::rand() % 10), ry = static_cast<float>(std::rand() % 10);
            const float len = std::sqrt(rx * rx + ry * ry);
            // Two zero draws have no direction: that push keeps the last one.
            if (len > 0.0f) m_direction = eng::Point(rx / len, ry / len);
        }
        const float a = static_cast<float>(m_iAmplitude);
        m_curPos = eng::Point(p.x + m_direction.x * a, p.y + m_direction.y * a);
        m_iAmplitude -= kAmplitudeDrop;
    }
    m_fElapsed = 0.0f;
    // The amplitude falls only on pushes: 14, 10, 6, 2, then -2 ends the shake. That is four
    // pushes with three returns between them, seven steps in all, and the last step is a push.
    if (m_iAmplitude <= 1) StopShake();
}
