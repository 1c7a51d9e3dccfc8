#pragma once
// Immediate drawing of plain shapes under the current matrices, through the engine's
// "ShaderPositionColor" program and the GL state cache. Main (GL) thread only.

#include <cstddef>

#include "engine/Geometry.h"

namespace eng {
namespace DrawPrimitives {

// A filled axis-aligned rectangle between two corners, in one colour, blended with straight
// alpha (source alpha, one minus source alpha).
void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);

// Straight lines through `count` points in order (nothing for fewer than two), one colour, in
// the current line width, blended as drawSolidRect.
void drawLineStrip(const Vec2* points, size_t count, const Color4F& color);

}  // namespace DrawPrimitives
}  // namespace eng
