#pragma once
// Which part of the current map is on screen. World coordinates have their origin at the
// map's bottom-left corner with y growing upwards; the camera's current position is the world
// point at the screen's bottom-left corner. Every frame the map asks the camera to move
// towards its target by its mode, then places and scales itself from the current position.

#include "engine/Geometry.h"
#include "graphics/ScreenShake.h"

class Map;

enum CameraType {
    CameraType_Follow = 0,  // recentre on the target at once, clamped to the view bounds
    CameraType_Snap = 1,    // centre on the target, unclamped
    CameraType_Smooth = 2,  // glide towards the target at the speed, clamped
    CameraType_Fixed = 3,   // hold the position taken when the mode was set
};

// The map's view bounds in world pixels.
struct CameraBounds {
    int startX = 0;
    int endX = 0;
    int startY = 0;
    int endY = 0;
};

// v clamped to [low, high]; the lower bound wins when low > high, which pins a map smaller
// than the screen to its start.
float CHECK_SET_POS(float v, int low, float high);

class CCamera : public IShakeView {
public:
    CCamera();

    // The screen shake's view of the camera.
    eng::Point shakeViewPos() const override { return m_curPos; }
    float shakeViewScale() const override { return m_fScreenScale; }
    void setShakeViewScale(float scale) override { m_fScreenScale = scale; }
    void holdShakeView(bool hold) override;

    // Moves the current position by the mode's rule within the map's bounds.
    void update(float dt, Map* map);
    void update(float dt, const CameraBounds& bounds);

    void setCameraType(int mode);
    int getCameraType() const { return m_iCameraType; }

    void setTargetPos(const eng::Point& p) { m_targetPos = p; }
    const eng::Point& getTargetPos() const { return m_targetPos; }
    void setCurPos(const eng::Point& p) { m_curPos = p; }
    const eng::Point& getCurPos() const { return m_curPos; }
    const eng::Point& getFixedPos() const { return m_fixedPos; }

    void setSpeed(int speed) { m_iSpeed = speed; }
    // The speed at the current zoom, truncated.
    int getSpeed() const;

    void setScreenScale(float scale) { m_fScreenScale = scale; }
    float getScreenScale() const { return m_fScreenScale; }

    // The window size in world pixels (window size divided by the zoom).
    const eng::Size& getScreenSize();
    // The visible world rectangle widened by one 256-pixel tile on every side.
    const eng::Rect& getCurRectInWindow();

    // A view point (origin top-left, y down, window points) to a world point.
    eng::Point ScreenToWorldPos(const eng::Point& p) const;

private:
    static eng::Size windowSize();

    int m_iCameraType = CameraType_Follow;
    eng::Rect m_windowRect;
    float m_fScreenScale = 1.0f;
    eng::Size m_screenSize;
    eng::Point m_curPos;
    eng::Point m_fixedPos;
    eng::Point m_targetPos;
    int m_iSpeed = 250;
};
