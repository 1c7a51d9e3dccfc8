#pragma once
// The engine's matrix stacks (model-view, projection, texture), read column-major by the
// drawing code.

#include <cstddef>
#include <vector>

#include "engine/Geometry.h"

namespace eng {

enum class MatrixMode { ModelView = 0, Projection = 1, Texture = 2 };

class MatrixStack {
public:
    static MatrixStack* getInstance();

    // Each stack back to one identity matrix; the current mode back to model-view.
    void reset();

    // Operations on the current mode's stack.
    void setMatrixMode(MatrixMode mode) { m_mode = mode; }
    MatrixMode getMatrixMode() const { return m_mode; }
    void push();
    // Popping the last matrix is refused (the stack keeps one).
    void pop();
    void loadIdentity();
    void load(const Mat4& m);
    // top = top * m
    void multiply(const Mat4& m);
    void translate(float x, float y, float z);
    // Degrees about the axis.
    void rotate(float degrees, float x, float y, float z);
    void scale(float x, float y, float z);
    const Mat4& top() const { return top(m_mode); }

    // The same on a named stack.
    void push(MatrixMode mode);
    void pop(MatrixMode mode);
    void loadIdentity(MatrixMode mode);
    void load(MatrixMode mode, const Mat4& m);
    void multiply(MatrixMode mode, const Mat4& m);
    const Mat4& top(MatrixMode mode) const;
    size_t depth(MatrixMode mode) const;

    const Mat4& getModelView() const { return top(MatrixMode::ModelView); }
    const Mat4& getProjection() const { return top(MatrixMode::Projection); }
    const Mat4& getTexture() const { return top(MatrixMode::Texture); }
    // projection * model-view
    Mat4 getModelViewProjection() const;

    MatrixStack();

private:
    std::vector<Mat4>& stack(MatrixMode mode) { return m_stacks[static_cast<int>(mode)]; }
    const std::vector<Mat4>& stack(MatrixMode mode) const { return m_stacks[static_cast<int>(mode)]; }
    std::vector<Mat4> m_stacks[3];
    MatrixMode m_mode = MatrixMode::ModelView;
};

}  // namespace eng
