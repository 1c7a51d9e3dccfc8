#pragma once
// Submitting vertices: the engine streams them through GL buffers of its own (no client-memory
// vertex arrays) and merges consecutive textured indexed draws that share their GL state.
//
// A textured indexed draw is copied into a queue rather than drawn at once; the next one is
// appended to it while nothing in between changed the GL state. Everything that changes that
// state (GLStateCache, GLProgram's uniform setters, texture uploads and parameters, render
// targets, viewport, clears, the director's swap) calls flush() first when it really changes
// something, so what is drawn, and in what order, is what separate draws would give. Code that
// drives GL directly (reads pixels, clears, binds framebuffers behind the engine) calls
// flush() first. Other layouts (strips, fans, separate streams) draw at once, after the queue.
// A program with a texture twin (setTextureTwin) keeps one draw across texture changes: a new
// texture on unit 0 goes to the next free unit of the queued draw instead of ending it, each
// vertex carries its unit in a stream of its own ("textureUnit", slot 3), and the draw goes out
// through the twin, which samples the unit each vertex names. Binding a texture is then only
// noted (GLStateCache) until the draw goes out. A ninth texture ends the draw; a draw of one
// texture goes out through its own program.
// Main (GL) thread only; no allocation once the queue has grown to a frame's size.

#include <GLES2/gl2.h>

#include <initializer_list>

#include "engine/VertexTypes.h"

namespace eng {
class GLProgram;
namespace VertexSubmit {

// Textures one draw through a twin may take: the units every GLES 2.0 fragment shader has.
constexpr unsigned kTwinTextures = 8;

// A uniform of the base that the twin gets, by name, with 1 to 4 floats.
struct TwinUniform {
    const char* name = nullptr;
    int floats = 0;
};
constexpr int kMaxTwinUniforms = 4;
// Draws of `base` may go out through `multi`, which places vertices as base does (the
// "u_MVPMatrix" it gets from base) and has samplers "u_texture0" .. "u_texture7" picked by the
// attribute "textureUnit" (slot 3). With `withAlpha` a texture comes with its companion on
// unit 1 (sampler "u_alphaTexture"): the twin takes four such pairs, "u_texture<n>" on unit 2n
// and "u_alphaTexture<n>" on unit 2n + 1. `uniforms` (names kept, not copied) are the base's
// values the twin gets too. Null `multi` takes the twin away; a program's end takes its twins
// away.
void setTextureTwin(GLProgram* base, GLProgram* multi, bool withAlpha = false,
                    std::initializer_list<TwinUniform> uniforms = {});
void dropTwinsOf(GLProgram* program);
// True while a queued draw can take another texture without ending (GLStateCache asks).
bool takesTextures();

// V3F_C4B_T2F vertices on the position, colour and texcoord slots, drawn as GL_TRIANGLES of
// indexCount 16-bit indices (six a quad). The caller has chosen the program, textures and
// blending; the bytes are copied, so the caller may reuse its arrays at once.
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

// Draws what is queued. Cheap when nothing is.
void flush();
inline bool pending();
// Drops the queue and forgets the buffers: the context they belonged to is gone (called by
// GLStateCache::invalidateStateCache).
void forgetContext();

// Draw calls made or queued since the start of the run (a queued draw counts once however
// many submissions were merged into it); the director counts a frame's draw calls from it.
unsigned submittedDraws();
// Submissions merged into a draw before them since the start of the run.
unsigned mergedSubmissions();

namespace detail {
extern bool g_pending;
}
inline bool pending() {
    return detail::g_pending;
}
// flush() when something is queued; what state-changing code calls.
inline void flushPending() {
    if (detail::g_pending) flush();
}

}  // namespace VertexSubmit
}  // namespace eng
