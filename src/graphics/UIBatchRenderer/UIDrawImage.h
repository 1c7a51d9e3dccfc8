#pragma once
// Images into the UI batch: image handles (a frame with its own texture, or a frame of a
// paged pack, whose rectangle may straddle two pages), whole textures, bands along a segment,
// mirrored and nine-patch drawing. Rectangles are in the current node space, y up; the
// batcher applies the model-view matrix. Null handles, "null" frames and handles without
// pixels draw nothing.

#include "engine/Geometry.h"

namespace eng {
class Texture2D;
}
class RenderBatchData;

// Rotated by `angle` radians about the rectangle's bottom-left corner.
void DrawImage(const RenderBatchData* image, int x, int y, int width, int height, const eng::Color4B& color,
               float angle = 0.f);
void DrawImage_Reverse(const RenderBatchData* image, int x, int y, int width, int height,
                       const eng::Color4B& color);
// `rect9` is the stretch rectangle (left inset, top inset, centre width, centre height) in the
// image's pixels from its top-left corner: corners keep their size, edges and centre stretch.
void DrawImage9(const RenderBatchData* image, int x, int y, int width, int height, const eng::Color4B& color,
                const eng::Rect& rect9);

// The texture's whole content.
void DrawImage(eng::Texture2D* texture, int x, int y, int width, int height, const eng::Color4B& color);
// The texture as a band from (x1, y1) to (x2, y2), with texture coordinates ua, va, ub, vb.
void DrawImage2(eng::Texture2D* texture, float ua, float va, float ub, float vb, int x1, int y1, int x2,
                int y2, const eng::Color4B& color);
// Draws at once, outside the UI batch: flush the batch first when mixing the two.
void RenderBatch(eng::Texture2D* texture, int sx, int sy, int sw, int sh, int tw, int th, int x, int y,
                 int width, int height, const eng::Color4B& color);
// A whole texture as a nine-patch, drawn at once outside the UI batch.
void DrawImage9(eng::Texture2D* texture, int x, int y, int width, int height, const eng::Color4B& color,
                const eng::Rect& rect9);
