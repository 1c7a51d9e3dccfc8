/*
 * Works out where the view stands from a target point, a mode and a zoom. Sizes are read from the
 * window and divided by the zoom on each call, so a new scale counts at once and update works in
 * world pixels throughout. Target and mode are set between updates; update then writes the current
 * position, which both the switch to fixed mode and the point conversion read.
 */
#include "game/Map/Camera.h"

#include <cmath>

#include "engine/Director.h"
#include "game/Map/Map.h"

namespace {
constexpr float kEpsilon = 1.1920929e-7f;
constexpr float kTile = 256.0f;
}  // namespace

float CHECK_SET_POS(float v, int low, float high) {
    // The upper bound first, so that the lower one wins whenever the two cross (a map smaller
    // than the screen stays at its start, wherever the target stands on it).
    if (v > high) v = high;
    if (v < static_cast<float>(low)) v = static_cast<float>(low);
    return v;
}

CCamera::CCamera() {
    setCurPos(eng::Point(0.f, 0.f));
    setTargetPos(eng::Point(0.f, 0.f));
    m_iSpeed = 250;
    setCameraType(CameraType_Follow);
    m_fScreenScale = 1.0f;
    const eng::Size win = windowSize();
    m_windowRect = eng::Rect(-kTile, -kTile, win.width / m_fScreenScale + 2 * kTile,
                             win.height / m_fScreenScale + 2 * kTile);
}

eng::Size CCamera::windowSize() {
    return eng::Director::getInstance()->getWinSize();
}

void CCamera::holdShakeView(bool hold) {
    // Letting go selects follow mode, whichever mode was in force before the hold.
    setCameraType(hold ? CameraType_Fixed : CameraType_Follow);
}

void CCamera::setCameraType(int mode) {
    // The view's bottom-left corner maps to m_curPos itself, so this freezes the view where it
    // stands; move the camera before choosing this mode, not after.
    if (mode == CameraType_Fixed) m_fixedPos = ScreenToWorldPos(eng::Point(0.f, windowSize().height));
    m_iCameraType = mode;
}

int CCamera::getSpeed() const {
    return static_cast<int>(static_cast<float>(m_iSpeed) * m_fScreenScale);
}

const eng::Size& CCamera::getScreenSize() {
    const eng::Size win = windowSize();
    m_screenSize = eng::Size(win.width / m_fScreenScale, win.height / m_fScreenScale);
    return m_screenSize;
}

const eng::Rect& CCamera::getCurRectInWindow() {
    const eng::Size win = windowSize();
    m_windowRect = eng::Rect(m_curPos.x - kTile, m_curPos.y - kTile, win.width / m_fScreenScale + 2 * kTile,
                             win.height / m_fScreenScale + 2 * kTile);
    return m_windowRect;
}

eng::Point CCamera::ScreenToWorldPos(const eng::Point& p) const {
    const float y = windowSize().height - p.y;
    return eng::Point(p.x / m_fScreenScale + m_curPos.x, y / m_fScreenScale + m_curPos.y);
}

void CCamera::update(float dt, Map* map) {
    CameraBounds b;
    if (map) {
        b.startX = map->getStartX();
        b.endX = map->getEndX();
        b.startY = map->getStartY();
        b.endY = map->getEndY();
    }
    update(dt, b);
}

void CCamera::update(float dt, const CameraBounds& b) {
    const eng::Size s = getScreenSize();
    const float w = s.width, h = s.height;
    const float step = static_cast<float>(getSpeed()) * dt;
    // With bounds 0 to 2048 and a view 1280 wide, x stays within 0 to 768; with an end of 1024 the
    // upper limit is -256 and the result is 0.
    auto clampX = [&](float x) { return CHECK_SET_POS(x, b.startX, static_cast<float>(b.endX) - w); };
    auto clampY = [&](float y) { return CHECK_SET_POS(y, b.startY, static_cast<float>(b.endY) - h); };

    switch (m_iCameraType) {
        case CameraType_Follow: {
            // A dead zone of 0 px around the screen centre, compared on whole pixels.
            const float cx = std::trunc(m_curPos.x + w / 2), cy = std::trunc(m_curPos.y + h / 2);
            // A target at 640 with the centre at 640.7 counts as reached, since the centre
            // truncates to 640.
            if (m_targetPos.x != cx) m_curPos.x = clampX(m_targetPos.x - w / 2);
            if (m_targetPos.y != cy) m_curPos.y = clampY(m_targetPos.y - h / 2);
            break;
        }
        case CameraType_Snap:
            m_curPos = eng::Point(m_targetPos.x - w / 2, m_targetPos.y - h / 2);
            break;
        case CameraType_Smooth: {
            eng::Point c(m_curPos.x + w / 2, m_curPos.y + h / 2);
            const float dx = m_targetPos.x - c.x, dy = m_targetPos.y - c.y;
            // Stops before the division below when target and centre coincide, where len would be
            // 0.
            if (std::fabs(dx) < kEpsilon && std::fabs(dy) < kEpsilon) break;
            const float len = std::sqrt(dx * dx + dy * dy);
            // The step is split along the direction: 30 across and 40 up with a step of 10 gives
            // len 50, mx 6 and my 8. Snapping an axis once it is within its share prevents
            // overshoot.
            const float my = std::fabs(dy) * step / len, mx = std::fabs(dx) * step / len;
            c.y += dy > 0 ? my : -my;
            if (std::fabs(c.y - m_targetPos.y) <= my) c.y = m_targetPos.y;
            c.x += dx > 0 ? mx : -mx;
            if (std::fabs(c.x - m_targetPos.x) <= mx) c.x = m_targetPos.x;
            const float rx = m_targetPos.x - c.x, ry = m_targetPos.y - c.y;
            const eng::Point centre = std::sqrt(rx * rx + ry * ry) < step ? m_targetPos : c;
            m_curPos = eng::Point(clampX(centre.x - w / 2), clampY(centre.y - h / 2));
            break;
        }
        case CameraType_Fixed:
            m_curPos = m_fixedPos;
            break;
        default:
            break;
    }
}
