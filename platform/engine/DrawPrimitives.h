#pragma once
// Immediate drawing of plain shapes under the current matrices, through the engine's
// "ShaderPositionColor" program and the GL state cache. Main (GL) thread only.

#include "engine/Geometry.h"

namespace eng {
namespace DrawPrimitives {

// A filled axis-aligned rectangle between two corners, in one colour, blended with straight
// alpha (source alpha, one minus source alpha).
void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);

}  // namespace DrawPrimitives
}  // namespace eng
