#include "engine/VertexSubmit.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/GLStateCache.h"

namespace eng {
namespace VertexSubmit {

namespace detail {
bool g_pending = false;
}

namespace {

// Submissions merge into one draw up to this many vertices (16-bit indices reach 65,536); the
// queue is sized for it once, so merging allocates nothing.
constexpr size_t kMergeVertices = 16384;
constexpr size_t kMergeIndices = kMergeVertices * 6 / 4;

struct Queue {
    std::vector<V3F_C4B_T2F> vertices;
    std::vector<GLushort> indices;
};

Queue g_queue;
GLuint g_vertexBuffer = 0;
GLuint g_indexBuffer = 0;
unsigned g_draws = 0;
unsigned g_merged = 0;

// The engine's two stream buffers, made in the current context on first use.
void bindBuffers() {
    if (!g_vertexBuffer) glGenBuffers(1, &g_vertexBuffer);
    if (!g_indexBuffer) glGenBuffers(1, &g_indexBuffer);
    GLStateCache::bindArrayBuffer(g_vertexBuffer);
    GLStateCache::bindElementArrayBuffer(g_indexBuffer);
}

// New storage for every upload: the driver may still be reading the last one, and orphaning
// spares it a wait or a copy.
void upload(GLenum target, const void* data, size_t bytes) {
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

void texturedPointers() {
    GLStateCache::enableVertexAttribs(kVertexAttribFlag_PosColorTex);
    constexpr GLsizei stride = sizeof(V3F_C4B_T2F);
    glVertexAttribPointer(kVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, vertices)));
    glVertexAttribPointer(kVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, colors)));
    glVertexAttribPointer(kVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, texCoords)));
}

// Bytes one element of a stream takes.
size_t elementBytes(const Stream& s) {
    if (s.stride > 0) return static_cast<size_t>(s.stride);
    size_t size = 4;
    if (s.type == GL_UNSIGNED_BYTE || s.type == GL_BYTE) size = 1;
    if (s.type == GL_UNSIGNED_SHORT || s.type == GL_SHORT) size = 2;
    return size * static_cast<size_t>(s.components);
}

}  // namespace

void flush() {
    if (!detail::g_pending) return;
    detail::g_pending = false;
    Queue& q = g_queue;
    if (q.indices.empty()) return;
    bindBuffers();
    upload(GL_ARRAY_BUFFER, q.vertices.data(), q.vertices.size() * sizeof(V3F_C4B_T2F));
    upload(GL_ELEMENT_ARRAY_BUFFER, q.indices.data(), q.indices.size() * sizeof(GLushort));
    texturedPointers();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(q.indices.size()), GL_UNSIGNED_SHORT, nullptr);
    q.vertices.clear();
    q.indices.clear();
}

void forgetContext() {
    detail::g_pending = false;
    g_queue.vertices.clear();
    g_queue.indices.clear();
    g_vertexBuffer = 0;
    g_indexBuffer = 0;
}

void drawTexturedIndexed(const V3F_C4B_T2F* vertices, const GLushort* indices, GLsizei indexCount) {
    if (!vertices || !indices || indexCount <= 0) return;
    GLushort highest = 0;
    for (GLsizei i = 0; i < indexCount; ++i) highest = std::max(highest, indices[i]);
    const size_t used = static_cast<size_t>(highest) + 1;
    Queue& q = g_queue;
    if (q.vertices.capacity() < kMergeVertices) {
        q.vertices.reserve(kMergeVertices);
        q.indices.reserve(kMergeIndices);
    }
    if (detail::g_pending && (q.vertices.size() + used > kMergeVertices ||
                              q.indices.size() + static_cast<size_t>(indexCount) > kMergeIndices))
        flush();
    const auto base = static_cast<GLushort>(q.vertices.size());
    if (detail::g_pending) {
        ++g_merged;
    } else {
        ++g_draws;
        detail::g_pending = true;
    }
    q.vertices.insert(q.vertices.end(), vertices, vertices + used);
    const size_t at = q.indices.size();
    q.indices.resize(at + static_cast<size_t>(indexCount));
    GLushort* out = q.indices.data() + at;
    for (GLsizei i = 0; i < indexCount; ++i) out[i] = static_cast<GLushort>(indices[i] + base);
}

void drawTexturedArrays(GLenum mode, const V3F_C4B_T2F* vertices, GLsizei count) {
    if (!vertices || count <= 0) return;
    flush();
    bindBuffers();
    upload(GL_ARRAY_BUFFER, vertices, static_cast<size_t>(count) * sizeof(V3F_C4B_T2F));
    texturedPointers();
    glDrawArrays(mode, 0, count);
    ++g_draws;
}

void drawStreams(GLenum mode, GLsizei count, const Stream& position, const Stream& color,
                 const Stream& texCoords) {
    if (count <= 0) return;
    flush();
    bindBuffers();
    // The streams go one after another into one upload, each at a 4-byte boundary.
    const Stream* streams[3] = {&position, &color, &texCoords};
    size_t offsets[3] = {0, 0, 0};
    size_t sizes[3] = {0, 0, 0};
    size_t total = 0;
    for (int i = 0; i < 3; ++i) {
        if (!streams[i]->data) continue;
        const size_t each = elementBytes(*streams[i]);
        // The last element needs only its own bytes, not a whole stride.
        const size_t own = elementBytes(Stream{nullptr, streams[i]->components, streams[i]->type});
        sizes[i] = each * static_cast<size_t>(count - 1) + std::min(own, each);
        offsets[i] = total;
        total += (sizes[i] + 3) & ~size_t{3};
    }
    static std::vector<unsigned char> staging;
    staging.resize(total);
    for (int i = 0; i < 3; ++i)
        if (streams[i]->data)
            std::copy_n(static_cast<const unsigned char*>(streams[i]->data), sizes[i],
                        staging.data() + offsets[i]);
    upload(GL_ARRAY_BUFFER, staging.data(), total);
    unsigned flags = kVertexAttribFlag_None;
    if (position.data) flags |= kVertexAttribFlag_Position;
    if (color.data) flags |= kVertexAttribFlag_Color;
    if (texCoords.data) flags |= kVertexAttribFlag_TexCoords;
    GLStateCache::enableVertexAttribs(flags);
    const VertexAttrib slots[3] = {kVertexAttrib_Position, kVertexAttrib_Color, kVertexAttrib_TexCoords};
    for (int i = 0; i < 3; ++i) {
        const Stream& s = *streams[i];
        if (!s.data) continue;
        glVertexAttribPointer(slots[i], s.components, s.type, s.normalized, s.stride,
                              reinterpret_cast<const void*>(offsets[i]));
    }
    glDrawArrays(mode, 0, count);
    ++g_draws;
}

unsigned submittedDraws() {
    return g_draws;
}

unsigned mergedSubmissions() {
    return g_merged;
}

}  // namespace VertexSubmit
}  // namespace eng
