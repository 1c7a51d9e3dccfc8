#pragma once
// Submitting vertices from client memory: the buffer bindings set to 0, the attributes the
// layout needs enabled through GLStateCache, their pointers set, one draw. The caller has
// chosen the program, textures and blending. Every draw is counted. Main (GL) thread only;
// no allocation.

#include <GLES2/gl2.h>

#include "engine/VertexTypes.h"

namespace eng {
namespace VertexSubmit {

// V3F_C4B_T2F vertices on the position, colour and texcoord slots, drawn as GL_TRIANGLES of
// indexCount 16-bit indices (six a quad).
void drawTexturedIndexed(const V3F_C4B_T2F* vertices, const GLushort* indices, GLsizei indexCount);
// Quads are four such vertices in a row.
inline void drawTexturedIndexed(const V3F_C4B_T2F_Quad* quads, const GLushort* indices, GLsizei indexCount) {
    drawTexturedIndexed(quads ? &quads->tl : nullptr, indices, indexCount);
}
// The same layout drawn without indices (strips and fans).
void drawTexturedArrays(GLenum mode, const V3F_C4B_T2F* vertices, GLsizei count);

// One attribute in an array of its own; a null data leaves the slot disabled.
struct Stream {
    const void* data = nullptr;
    GLint components = 0;
    GLenum type = GL_FLOAT;
    GLboolean normalized = GL_FALSE;
    GLsizei stride = 0;
};
// Other layouts (solid colours, post-effect passes): each stream on its engine slot.
void drawStreams(GLenum mode, GLsizei count, const Stream& position, const Stream& color,
                 const Stream& texCoords);

// Draws submitted through these functions since the start of the run; the director counts
// a frame's draw calls from it.
unsigned submittedDraws();

}  // namespace VertexSubmit
}  // namespace eng
