#pragma once
// The index list that draws quads as two triangles each, shared by the quad batches.

#include <cstdint>

// Quad i is vertices 4i..4i+3 (top-left, bottom-left, top-right, bottom-right): its triangles
// are 0-1-2 and 3-2-1. Writes 6 indices a quad; `quads` at most 16384 (16-bit indices).
inline void fillQuadIndices(uint16_t* out, unsigned quads) {
    for (unsigned i = 0; i < quads; ++i) {
        const auto base = static_cast<uint16_t>(i * 4);
        uint16_t* idx = out + i * 6;
        idx[0] = base;
        idx[1] = static_cast<uint16_t>(base + 1);
        idx[2] = static_cast<uint16_t>(base + 2);
        idx[3] = static_cast<uint16_t>(base + 3);
        idx[4] = static_cast<uint16_t>(base + 2);
        idx[5] = static_cast<uint16_t>(base + 1);
    }
}
