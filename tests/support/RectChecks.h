#pragma once
// Placement checks on widget rectangles: whether one lies within another (edges may meet) and
// whether two cover a common area (touching edges do not).

#include "engine/Geometry.h"

namespace testsupport {

inline bool rectInside(const eng::Rect& in, const eng::Rect& out) {
    return in.getMinX() >= out.getMinX() && in.getMaxX() <= out.getMaxX() && in.getMinY() >= out.getMinY() &&
           in.getMaxY() <= out.getMaxY();
}

inline bool rectsOverlap(const eng::Rect& a, const eng::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

}  // namespace testsupport
