/*
 * Keeps a stack of matrices per mode and combines transforms into the top one. Calls without a
 * mode argument act on m_mode and forward to the versions that take one. Every stack holds at
 * least one matrix, which the unchecked back() calls depend on.
 */
#include "engine/MatrixStack.h"

namespace eng {

MatrixStack* MatrixStack::getInstance() {
    static MatrixStack instance;
    return &instance;
}

MatrixStack::MatrixStack() {
    for (auto& s : m_stacks) s.reserve(32);
    reset();
}

void MatrixStack::reset() {
    for (auto& s : m_stacks) {
        s.clear();
        s.push_back(Mat4());
    }
    m_mode = MatrixMode::ModelView;
}

void MatrixStack::push() { push(m_mode); }
void MatrixStack::pop() { pop(m_mode); }
void MatrixStack::loadIdentity() { loadIdentity(m_mode); }
void MatrixStack::load(const Mat4& m) { load(m_mode, m); }
void MatrixStack::multiply(const Mat4& m) { multiply(m_mode, m); }
void MatrixStack::translate(float x, float y, float z) { multiply(m_mode, Mat4::translation(x, y, z)); }
void MatrixStack::rotate(float degrees, float x, float y, float z) {
    multiply(m_mode, Mat4::rotation(degrees, x, y, z));
}
void MatrixStack::scale(float x, float y, float z) { multiply(m_mode, Mat4::scaling(x, y, z)); }

void MatrixStack::push(MatrixMode mode) {
    auto& s = stack(mode);
    // Copied first, so the value does not depend on storage that push_back may reallocate.
    Mat4 copy = s.back();
    s.push_back(copy);
}

void MatrixStack::pop(MatrixMode mode) {
    auto& s = stack(mode);
    // The last matrix stays, so a surplus pop does nothing.
    if (s.size() > 1) s.pop_back();
}

void MatrixStack::loadIdentity(MatrixMode mode) { stack(mode).back().setIdentity(); }

void MatrixStack::load(MatrixMode mode, const Mat4& m) { stack(mode).back() = m; }

void MatrixStack::multiply(MatrixMode mode, const Mat4& m) {
    Mat4& top = stack(mode).back();
    // m goes on the right, so translate followed by rotate leaves top * T * R.
    top = top * m;
}

// The reference follows later changes to the top, and a push may invalidate it; copy the matrix to
// keep it.
const Mat4& MatrixStack::top(MatrixMode mode) const { return stack(mode).back(); }

size_t MatrixStack::depth(MatrixMode mode) const { return stack(mode).size(); }

Mat4 MatrixStack::getModelViewProjection() const { return getProjection() * getModelView(); }

}  // namespace eng
