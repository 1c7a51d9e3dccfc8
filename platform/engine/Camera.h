#pragma once
// A node's own camera: an eye, a centre and an up vector applied on top of the model-view
// matrix (for 3D tilts of a 2D node). It only acts once it has been moved off its default.

#include "engine/Ref.h"

namespace eng {

class Camera : public Ref {
public:
    Camera();
    // The default eye height: the camera looks straight down from just above the node.
    static float getZEye();
    void restore();
    // True when the camera differs from its default (and so must be applied).
    bool isDirty() const { return m_dirty; }
    void setDirty(bool dirty) { m_dirty = dirty; }
    void setEyeXYZ(float x, float y, float z);
    void setCenterXYZ(float x, float y, float z);
    void setUpXYZ(float x, float y, float z);
    void getEyeXYZ(float* x, float* y, float* z) const;
    void getCenterXYZ(float* x, float* y, float* z) const;
    void getUpXYZ(float* x, float* y, float* z) const;
    // Multiplies the current model-view matrix by the camera's look-at matrix.
    void locate();

private:
    float m_eye[3];
    float m_center[3];
    float m_up[3];
    bool m_dirty = false;
};

}  // namespace eng
