#include "engine/VertexSubmit.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "engine/GLProgram.h"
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
    std::vector<GLubyte> units;  // per vertex: the unit of its texture in a draw through a twin
};

Queue g_queue;
GLuint g_vertexBuffer = 0;
GLuint g_indexBuffer = 0;
GLuint g_unitBuffer = 0;
unsigned g_draws = 0;
unsigned g_merged = 0;

struct Twin {
    GLProgram* base = nullptr;
    GLProgram* multi = nullptr;
    bool withAlpha = false;
    bool clips = false;  // takes each vertex's clip box on kVertexAttrib_ClipBox
    TwinUniform uniforms[kMaxTwinUniforms];
    int uniformCount = 0;
    // Textures one draw takes: a unit each, or a pair of units with their alpha companions.
    unsigned slots() const { return withAlpha ? kTwinTextures / 2 : kTwinTextures; }
};
constexpr int kMaxTwins = 4;
Twin g_twins[kMaxTwins];

// The queued draw's textures: slot n holds g_textures[n] (and its companion g_alphas[n]);
// slot 0 is what was bound when the draw began.
GLuint g_textures[kTwinTextures];
GLuint g_alphas[kTwinTextures];
unsigned g_slotCount = 0;
const Twin* g_twin = nullptr;  // the queued draw's program has this twin

unsigned colourUnit(const Twin& t, unsigned slot) {
    return t.withAlpha ? 2 * slot : slot;
}

const Twin* twinOfCurrentProgram() {
    const GLuint current = GLStateCache::currentProgram();
    if (!current) return nullptr;
    for (const Twin& t : g_twins)
        if (t.base && t.multi && t.base->getProgram() == current && t.base->isLinked() && t.multi->isLinked())
            return &t;
    return nullptr;
}

bool samplerIs(GLProgram* p, GLint location, GLint unit) {
    if (location < 0) return true;
    GLint v = -1;
    return p->cachedUniform(location, &v, sizeof v) && v == unit;
}

// The base's values the queued draw was submitted with, taken when it first needed its twin:
// a uniform setter updates the base's cache before it flushes, so the cache may already hold
// the next value when the draw goes out.
struct TwinValues {
    GLfloat mvp[16];
    GLfloat uniforms[kMaxTwinUniforms][4];
    bool known[kMaxTwinUniforms];
};
TwinValues g_twinValues;

// Takes the base program's state for the twin: its matrix and the uniforms the twin copies;
// false when one is unknown or the base does not sample unit 0 (and its companion unit 1).
bool takeTwinValues(const Twin& t) {
    TwinValues& v = g_twinValues;
    if (!t.base->cachedUniform(t.base->uniformMVPLocation(), v.mvp, sizeof v.mvp)) return false;
    for (int i = 0; i < t.uniformCount; ++i) {
        const GLint at = t.base->getUniformLocation(t.uniforms[i].name);
        v.known[i] = at >= 0;
        if (at >= 0 && !t.base->cachedUniform(at, v.uniforms[i],
                                              sizeof(GLfloat) * static_cast<size_t>(t.uniforms[i].floats)))
            return false;
    }
    if (!samplerIs(t.base, t.base->uniformSamplerLocation(), 0)) return false;
    return !t.withAlpha || samplerIs(t.base, t.base->getUniformLocation("u_alphaTexture"), 1);
}

// A window rectangle.
struct Box {
    float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
};
// What the scissor needs to know of the queued draw: the rectangle its submissions cover, and
// whether one of them is cut by GL's scissor (so that the scissor may not change under it).
Box g_union;
bool g_unionKnown = false;
bool g_clipNeeded = false;

// A queued draw through a twin that clips carries the scissor of each submission itself: from
// vertex `from` on, the vertices are clipped to `box` (x0, y0, x1, y1; the whole short range
// for no scissor), and GL's scissor is off while the draw goes out.
struct ClipRun {
    size_t from;
    GLshort box[4];
};
std::vector<ClipRun> g_clipRuns;
std::vector<GLshort> g_clipStream;  // the runs a vertex each, made when the draw goes out
bool g_ownClips = false;
GLuint g_clipBuffer = 0;

// The clip box of the scissor set or GL's; false when it is not known.
bool clipBoxOf(bool inGL, GLshort out[4]) {
    bool on = false;
    GLint b[4];
    if (!GLStateCache::scissorState(inGL, on, b)) return false;
    if (!on) {
        out[0] = out[1] = -32768;
        out[2] = out[3] = 32767;
        return true;
    }
    const auto clamp = [](long v) { return static_cast<GLshort>(std::clamp(v, -32768L, 32767L)); };
    out[0] = clamp(b[0]);
    out[1] = clamp(b[1]);
    out[2] = clamp(static_cast<long>(b[0]) + b[2]);
    out[3] = clamp(static_cast<long>(b[1]) + b[3]);
    return true;
}

void addClipRun(size_t from) {
    ClipRun run{from, {0, 0, 0, 0}};
    clipBoxOf(false, run.box);
    if (!g_clipRuns.empty() && std::equal(run.box, run.box + 4, g_clipRuns.back().box)) return;
    g_clipRuns.push_back(run);
}

// The queued draw takes over the scissor: what is queued keeps GL's, later submissions carry
// the one set. False when the draw's program has no such twin or a box is unknown.
bool startOwnClips() {
    if (!g_twin || !g_twin->clips) return false;
    ClipRun queued{0, {0, 0, 0, 0}};
    GLshort set[4];
    if (!clipBoxOf(true, queued.box) || !clipBoxOf(false, set)) return false;
    if (g_slotCount < 2 && !takeTwinValues(*g_twin)) return false;
    g_clipRuns.clear();
    g_clipRuns.push_back(queued);
    g_ownClips = true;
    return true;
}

// The window rectangle of the vertices by the current program's matrix and the viewport; false
// when the matrix is unknown or a vertex lies behind the eye.
bool windowBox(const V3F_C4B_T2F* vertices, size_t count, Box& out) {
    GLProgram* program = GLProgram::forName(GLStateCache::currentProgram());
    GLfloat m[16];
    if (count == 0 || !program || !program->cachedUniform(program->uniformMVPLocation(), m, sizeof m))
        return false;
    GLint view[4];
    glGetIntegerv(GL_VIEWPORT, view);
    for (size_t i = 0; i < count; ++i) {
        const Vertex3F& p = vertices[i].vertices;
        const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        if (!(w > 0.f)) return false;
        const float nx = (m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]) / w;
        const float ny = (m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]) / w;
        const float x = static_cast<float>(view[0]) + (nx + 1.f) * 0.5f * static_cast<float>(view[2]);
        const float y = static_cast<float>(view[1]) + (ny + 1.f) * 0.5f * static_cast<float>(view[3]);
        if (i == 0) {
            out = {x, y, x, y};
        } else {
            out.x0 = std::min(out.x0, x);
            out.x1 = std::max(out.x1, x);
            out.y0 = std::min(out.y0, y);
            out.y1 = std::max(out.y1, y);
        }
    }
    return true;
}

void upload(GLenum target, const void* data, size_t bytes);

// Draws the uploaded queue through the twin with the queued textures bound.
void drawThroughTwin(GLsizei indexCount) {
    const Twin& t = *g_twin;
    GLProgram* base = t.base;
    const GLuint multi = t.multi->getProgram();
    for (unsigned n = 1; n < g_slotCount; ++n) {
        GLStateCache::bindTexture2DN(colourUnit(t, n), g_textures[n]);
        if (t.withAlpha) GLStateCache::bindTexture2DN(2 * n + 1, g_alphas[n]);
    }
    // Each vertex's slot from a stream of its own on the twin's extra attribute.
    if (!g_unitBuffer) glGenBuffers(1, &g_unitBuffer);
    GLStateCache::bindArrayBuffer(g_unitBuffer);
    upload(GL_ARRAY_BUFFER, g_queue.units.data(), g_queue.units.size());
    glVertexAttribPointer(kVertexAttrib_TextureUnit, 1, GL_UNSIGNED_BYTE, GL_FALSE, 1, nullptr);
    unsigned attribs = kVertexAttribFlag_PosColorTex | kVertexAttribFlag_TextureUnit;
    bool scissorOff = false;
    if (g_ownClips) {
        // Each vertex's clip box from its run; GL's scissor stays off for this draw.
        const size_t count = g_queue.vertices.size();
        g_clipStream.resize(count * 4);
        for (size_t r = 0; r < g_clipRuns.size(); ++r) {
            const size_t end = r + 1 < g_clipRuns.size() ? g_clipRuns[r + 1].from : count;
            for (size_t v = g_clipRuns[r].from; v < end; ++v)
                std::copy(g_clipRuns[r].box, g_clipRuns[r].box + 4, &g_clipStream[v * 4]);
        }
        if (!g_clipBuffer) glGenBuffers(1, &g_clipBuffer);
        GLStateCache::bindArrayBuffer(g_clipBuffer);
        upload(GL_ARRAY_BUFFER, g_clipStream.data(), g_clipStream.size() * sizeof(GLshort));
        glVertexAttribPointer(kVertexAttrib_ClipBox, 4, GL_SHORT, GL_FALSE, 0, nullptr);
        attribs |= kVertexAttribFlag_ClipBox;
        bool on = false;
        GLint box[4];
        scissorOff = GLStateCache::scissorState(true, on, box) && on;
        if (scissorOff) glDisable(GL_SCISSOR_TEST);
    } else if (t.clips) {
        // No stream: every vertex clipped to nothing.
        glVertexAttrib4f(kVertexAttrib_ClipBox, -32768.f, -32768.f, 32767.f, 32767.f);
    }
    GLStateCache::enableVertexAttribs(attribs);
    // The twin stands in for the base behind the cache's back for this one draw, with the
    // base's values the draw was submitted with.
    glUseProgram(multi);
    const TwinValues& v = g_twinValues;
    glUniformMatrix4fv(t.multi->uniformMVPLocation(), 1, GL_FALSE, v.mvp);
    for (int i = 0; i < t.uniformCount; ++i) {
        const TwinUniform& u = t.uniforms[i];
        const GLint to = glGetUniformLocation(multi, u.name);
        if (!v.known[i] || to < 0) continue;
        if (u.floats == 1) glUniform1fv(to, 1, v.uniforms[i]);
        if (u.floats == 2) glUniform2fv(to, 1, v.uniforms[i]);
        if (u.floats == 3) glUniform3fv(to, 1, v.uniforms[i]);
        if (u.floats == 4) glUniform4fv(to, 1, v.uniforms[i]);
    }
    char name[32];
    for (unsigned n = 0; n < t.slots(); ++n) {
        std::snprintf(name, sizeof name, "u_texture%u", n);
        GLint at = glGetUniformLocation(multi, name);
        if (at >= 0) glUniform1i(at, static_cast<GLint>(colourUnit(t, n)));
        if (!t.withAlpha) continue;
        std::snprintf(name, sizeof name, "u_alphaTexture%u", n);
        at = glGetUniformLocation(multi, name);
        if (at >= 0) glUniform1i(at, static_cast<GLint>(2 * n + 1));
    }
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
    if (scissorOff) glEnable(GL_SCISSOR_TEST);
    glUseProgram(base->getProgram());
}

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

void setTextureTwin(GLProgram* base, GLProgram* multi, bool withAlpha,
                    std::initializer_list<TwinUniform> uniforms) {
    if (!base) return;
    flushPending();
    Twin made;
    made.base = base;
    made.multi = multi;
    made.withAlpha = withAlpha;
    made.clips =
        multi && multi->isLinked() &&
        glGetAttribLocation(multi->getProgram(), "clipBox") == static_cast<GLint>(kVertexAttrib_ClipBox);
    for (const TwinUniform& u : uniforms)
        if (made.uniformCount < kMaxTwinUniforms && u.name && u.floats >= 1 && u.floats <= 4)
            made.uniforms[made.uniformCount++] = u;
    Twin* free = nullptr;
    for (Twin& t : g_twins) {
        if (t.base == base) {
            t = multi ? made : Twin();
            return;
        }
        if (!t.base && !free) free = &t;
    }
    if (free && multi) *free = made;
}

void dropTwinsOf(GLProgram* program) {
    for (Twin& t : g_twins)
        if (t.base == program || t.multi == program) {
            if (g_twin == &t) flushPending();
            t = Twin();
        }
}

bool takesTextures() {
    return detail::g_pending && g_twin != nullptr;
}

void flush() {
    if (!detail::g_pending) return;
    detail::g_pending = false;
    Queue& q = g_queue;
    if (!q.indices.empty()) {
        bindBuffers();
        upload(GL_ARRAY_BUFFER, q.vertices.data(), q.vertices.size() * sizeof(V3F_C4B_T2F));
        upload(GL_ELEMENT_ARRAY_BUFFER, q.indices.data(), q.indices.size() * sizeof(GLushort));
        texturedPointers();
        const auto count = static_cast<GLsizei>(q.indices.size());
        if ((g_slotCount > 1 || g_ownClips) && g_twin)
            drawThroughTwin(count);
        else
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
        q.vertices.clear();
        q.indices.clear();
        q.units.clear();
    }
    g_slotCount = 0;
    g_twin = nullptr;
    g_ownClips = false;
    g_clipRuns.clear();
    // What was bound or clipped while the draw was queued reaches GL now.
    GLStateCache::bindNotedTextures();
    GLStateCache::applyScissor();
}

void forgetContext() {
    detail::g_pending = false;
    g_slotCount = 0;
    g_twin = nullptr;
    g_ownClips = false;
    g_clipRuns.clear();
    g_queue.vertices.clear();
    g_queue.indices.clear();
    g_queue.units.clear();
    g_vertexBuffer = 0;
    g_indexBuffer = 0;
    g_unitBuffer = 0;
    g_clipBuffer = 0;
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
        q.units.reserve(kMergeVertices);
    }
    if (detail::g_pending && (q.vertices.size() + used > kMergeVertices ||
                              q.indices.size() + static_cast<size_t>(indexCount) > kMergeIndices))
        flush();
    // A scissor changed while the draw was queued. A submission neither box cuts joins it as it
    // is; where the new box cuts nothing queued, it reaches GL under the queued draw, which the
    // submission then joins; otherwise the draw goes out first.
    Box box;
    const bool boxed = windowBox(vertices, used, box);
    // A draw that carries its clips takes any scissor; one through a twin that clips starts to
    // where the new scissor would otherwise end it.
    if (detail::g_pending && !g_ownClips && !GLStateCache::scissorApplied() &&
        !(boxed && GLStateCache::scissorKeeps(box.x0, box.y0, box.x1, box.y1) &&
          GLStateCache::glScissorKeeps(box.x0, box.y0, box.x1, box.y1))) {
        if (!g_clipNeeded && g_unionKnown &&
            GLStateCache::scissorKeeps(g_union.x0, g_union.y0, g_union.x1, g_union.y1))
            GLStateCache::applyScissorUnderQueue();
        else if (!startOwnClips())
            flush();
    }
    // The slot of the queued draw that holds the texture bound now (and its companion).
    unsigned slot = 0;
    if (detail::g_pending) {
        const GLuint texture = GLStateCache::boundTexture2D(0);
        const GLuint alpha = g_twin && g_twin->withAlpha ? GLStateCache::boundTexture2D(1) : 0;
        slot = kTwinTextures;
        for (unsigned n = 0; n < g_slotCount; ++n)
            if (g_textures[n] == texture && g_alphas[n] == alpha) slot = n;
        if (slot == kTwinTextures && g_twin && g_slotCount < g_twin->slots() &&
            (g_slotCount > 1 || takeTwinValues(*g_twin))) {
            slot = g_slotCount++;
            g_textures[slot] = texture;
            g_alphas[slot] = alpha;
        }
        if (slot == kTwinTextures) {
            flush();
            slot = 0;
        }
    }
    const auto base = static_cast<GLushort>(q.vertices.size());
    if (detail::g_pending && g_ownClips) addClipRun(base);
    const bool cut = !(boxed && GLStateCache::glScissorKeeps(box.x0, box.y0, box.x1, box.y1));
    if (detail::g_pending) {
        ++g_merged;
        g_clipNeeded = g_clipNeeded || cut;
        g_unionKnown = g_unionKnown && boxed;
        if (g_unionKnown)
            g_union = {std::min(g_union.x0, box.x0), std::min(g_union.y0, box.y0),
                       std::max(g_union.x1, box.x1), std::max(g_union.y1, box.y1)};
    } else {
        g_clipNeeded = cut;
        g_unionKnown = boxed;
        g_union = box;
        ++g_draws;
        detail::g_pending = true;
        g_twin = twinOfCurrentProgram();
        g_textures[0] = GLStateCache::boundTexture2D(0);
        g_alphas[0] = g_twin && g_twin->withAlpha ? GLStateCache::boundTexture2D(1) : 0;
        g_slotCount = 1;
    }
    q.vertices.insert(q.vertices.end(), vertices, vertices + used);
    q.units.insert(q.units.end(), used, static_cast<GLubyte>(slot));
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
