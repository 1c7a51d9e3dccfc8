#pragma once
// Where a glyph of a bitmap font stands at a scale, shared by the text renderer's own
// characters and the rich texts' prepared quads.

#include "engine/Geometry.h"

namespace eng {
struct BMFontDef;
}

// Where a glyph sprite's centre goes, from the pen at the bottom of a line of `lineHeight`
// pixels, for a glyph drawn at `scale` (content scale factor `f`). The descriptor's offsets
// scale with the pen's advance, so a text keeps its letters' spacing at every scale; vertically
// the glyphs scale about the line's middle, where the unscaled text keeps them.
eng::Point GlyphCentre(const eng::BMFontDef& def, float lineHeight, float scale, float f);
