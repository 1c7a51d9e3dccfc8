#include "engine/VertexSubmit.h"

#include "engine/GLStateCache.h"

namespace eng {
namespace VertexSubmit {
namespace {

unsigned g_draws = 0;

void bindTextured(const V3F_C4B_T2F* vertices) {
    GLStateCache::useClientArrays();
    GLStateCache::enableVertexAttribs(kVertexAttribFlag_PosColorTex);
    const auto* base = reinterpret_cast<const unsigned char*>(vertices);
    constexpr GLsizei stride = sizeof(V3F_C4B_T2F);
    glVertexAttribPointer(kVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(V3F_C4B_T2F, vertices));
    glVertexAttribPointer(kVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          base + offsetof(V3F_C4B_T2F, colors));
    glVertexAttribPointer(kVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(V3F_C4B_T2F, texCoords));
}

void pointer(VertexAttrib slot, const Stream& s) {
    if (s.data) glVertexAttribPointer(slot, s.components, s.type, s.normalized, s.stride, s.data);
}

}  // namespace

void drawTexturedIndexed(const V3F_C4B_T2F* vertices, const GLushort* indices, GLsizei indexCount) {
    if (!vertices || !indices || indexCount <= 0) return;
    bindTextured(vertices);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, indices);
    ++g_draws;
}

void drawTexturedArrays(GLenum mode, const V3F_C4B_T2F* vertices, GLsizei count) {
    if (!vertices || count <= 0) return;
    bindTextured(vertices);
    glDrawArrays(mode, 0, count);
    ++g_draws;
}

void drawStreams(GLenum mode, GLsizei count, const Stream& position, const Stream& color,
                 const Stream& texCoords) {
    if (count <= 0) return;
    GLStateCache::useClientArrays();
    unsigned flags = kVertexAttribFlag_None;
    if (position.data) flags |= kVertexAttribFlag_Position;
    if (color.data) flags |= kVertexAttribFlag_Color;
    if (texCoords.data) flags |= kVertexAttribFlag_TexCoords;
    GLStateCache::enableVertexAttribs(flags);
    pointer(kVertexAttrib_Position, position);
    pointer(kVertexAttrib_Color, color);
    pointer(kVertexAttrib_TexCoords, texCoords);
    glDrawArrays(mode, 0, count);
    ++g_draws;
}

unsigned submittedDraws() {
    return g_draws;
}

}  // namespace VertexSubmit
}  // namespace eng
