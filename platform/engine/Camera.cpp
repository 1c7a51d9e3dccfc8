/*
 * Keeps an eye, a centre and an up vector for a look-at transform and multiplies it onto the
 * model-view matrix on request. The setters mark the camera dirty even when the values equal the
 * defaults; restore() puts the defaults back and clears the mark.
 */
#include "engine/Camera.h"

#include <cfloat>

#include "engine/MatrixStack.h"

namespace eng {

Camera::Camera() { restore(); }

float Camera::getZEye() { return FLT_EPSILON; }

void Camera::restore() {
    m_eye[0] = m_eye[1] = 0.f;
    m_eye[2] = getZEye();
    m_center[0] = m_center[1] = m_center[2] = 0.f;
    m_up[0] = 0.f;
    m_up[1] = 1.f;
    m_up[2] = 0.f;
    m_dirty = false;
}

void Camera::setEyeXYZ(float x, float y, float z) {
    m_eye[0] = x;
    m_eye[1] = y;
    m_eye[2] = z;
    m_dirty = true;
}

void Camera::setCenterXYZ(float x, float y, float z) {
    m_center[0] = x;
    m_center[1] = y;
    m_center[2] = z;
    m_dirty = true;
}

void Camera::setUpXYZ(float x, float y, float z) {
    m_up[0] = x;
    m_up[1] = y;
    m_up[2] = z;
    m_dirty = true;
}

void Camera::getEyeXYZ(float* x, float* y, float* z) const {
    if (x) *x = m_eye[0];
    if (y) *y = m_eye[1];
    if (z) *z = m_eye[2];
}

void Camera::getCenterXYZ(float* x, float* y, float* z) const {
    if (x) *x = m_center[0];
    if (y) *y = m_center[1];
    if (z) *z = m_center[2];
}

void Camera::getUpXYZ(float* x, float* y, float* z) const {
    if (x) *x = m_up[0];
    if (y) *y = m_up[1];
    if (z) *z = m_up[2];
}

// Does nothing while clean, so an untouched camera leaves the matrix as it was. The product stays
// on the current matrix; a caller who needs the old one pushes before and pops after.
void Camera::locate() {
    if (!m_dirty) return;
    MatrixStack::getInstance()->multiply(
        MatrixMode::ModelView, Mat4::lookAt(m_eye[0], m_eye[1], m_eye[2], m_center[0], m_center[1], m_center[2],
                                            m_up[0], m_up[1], m_up[2]));
}

}  // namespace eng
