#pragma once
// The vertex layout every textured quad of the engine and the game uses: position 3 floats
// at byte 0, colour 4 normalised bytes at 12, texture coordinate 2 floats at 16; 24 bytes.

#include <cstddef>

#include "engine/Geometry.h"

namespace eng {

struct Vertex3F {
    float x = 0.f, y = 0.f, z = 0.f;
};

struct Tex2F {
    float u = 0.f, v = 0.f;
};

struct V3F_C4B_T2F {
    Vertex3F vertices;
    Color4B colors;
    Tex2F texCoords;
};

// One quad in the order top-left, bottom-left, top-right, bottom-right; the indices
// 0, 1, 2, 3, 2, 1 make its two triangles.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};

static_assert(sizeof(V3F_C4B_T2F) == 24, "vertex layout is 24 bytes");
static_assert(offsetof(V3F_C4B_T2F, colors) == 12, "colour at byte 12");
static_assert(offsetof(V3F_C4B_T2F, texCoords) == 16, "texture coordinate at byte 16");
static_assert(sizeof(V3F_C4B_T2F_Quad) == 96, "a quad is four vertices");

}  // namespace eng
