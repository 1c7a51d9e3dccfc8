/*
 * Shadows the GL state the engine changes, so that repeated settings cost no GL call and do not
 * break up queued vertices. Program, blend and texture setters compare with the shared g_state,
 * flush the queue and only then change GL, because a queued draw needs the state it was queued
 * under. Textures and the scissor can also lag behind on purpose: a request made while a draw is
 * queued is held in g_state and reaches GL later through bindNotedTextures or applyScissor. Code
 * that changes this state directly in GL leaves the shadow wrong until blendResetToCache or
 * invalidateStateCache is called.
 */
#include "engine/GLStateCache.h"

#include "engine/FramePacer.h"
#include "engine/VertexSubmit.h"

namespace eng {
namespace {

// "Unknown" markers make the first call after an invalidation always reach GL.
constexpr GLuint kUnknownName = 0xFFFFFFFFu;
constexpr GLenum kUnknownEnum = 0xFFFFFFFFu;

// Some values exist twice: textures, glScissorOn and glBox follow what GL has, while noted,
// scissorOn and box hold what callers asked for. The getters for callers prefer the requested
// side.
struct State {
    GLuint program = kUnknownName;
    int blendOn = -1;  // -1 unknown, 0 off, 1 on
    BlendFunc blend{kUnknownEnum, kUnknownEnum};
    GLenum activeUnit = kUnknownEnum;
    GLuint textures[GLStateCache::kMaxTextureUnits];
    GLuint noted[GLStateCache::kMaxTextureUnits];  // bound while a draw was queued, not yet in GL
    bool anyNoted = false;
    // Bit i stands for attribute slot i; the value means nothing until attribsKnown is set.
    unsigned attribs = 0;
    bool attribsKnown = false;
    // The scissor as set through the cache, and as GL has it: while a draw is queued, a change
    // waits for a submission it matters to (see VertexSubmit::drawTexturedIndexed).
    int scissorOn = -1;
    bool boxKnown = false;
    GLint box[4] = {0, 0, 0, 0};
    int glScissorOn = -1;
    bool glBoxKnown = false;
    GLint glBox[4] = {0, 0, 0, 0};
    struct Saved {
        int on;
        bool boxKnown;
        GLint box[4];
    };
    Saved scissorStack[GLStateCache::kMaxScissorDepth];
    unsigned scissorDepth = 0;  // pushes, including those past the stack's end
    GLuint arrayBuffer = kUnknownName;
    GLuint elementBuffer = kUnknownName;
    State() {
        // Zero would not do as a start value: 0 is a valid name meaning no texture, and the first
        // request to unbind would be skipped.
        for (GLuint& t : textures) t = kUnknownName;
        for (GLuint& t : noted) t = kUnknownName;
    }
};
State g_state;

}  // namespace

void GLStateCache::invalidateStateCache() {
    // Also empties the scissor stack, so a pop left over from before finds depth 0 and does
    // nothing.
    g_state = State();
    // A new context: queued vertices and the stream buffers belonged to the old one.
    VertexSubmit::forgetContext();
    FramePacer::forgetContext();
}

void GLStateCache::useProgram(GLuint program) {
    if (program == g_state.program) return;
    // The flush comes before the switch, so the queued vertices are drawn with the old program.
    VertexSubmit::flushPending();
    g_state.program = program;
    glUseProgram(program);
}

void GLStateCache::deleteProgram(GLuint program) {
    VertexSubmit::flushPending();
    // The number may be given out again by GL; marked unknown, the next useProgram call is sure to
    // reach GL.
    if (program == g_state.program) g_state.program = kUnknownName;
    glDeleteProgram(program);
}

GLuint GLStateCache::currentProgram() {
    return g_state.program == kUnknownName ? 0 : g_state.program;
}

void GLStateCache::enableBlend(bool on) {
    // The unknown value -1 equals neither 0 nor 1, so the first call goes through whichever way it
    // asks.
    if (g_state.blendOn == (on ? 1 : 0)) return;
    VertexSubmit::flushPending();
    g_state.blendOn = on ? 1 : 0;
    if (on)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
}

bool GLStateCache::isBlendEnabled() {
    return g_state.blendOn == 1;
}

void GLStateCache::blendFunc(GLenum src, GLenum dst) {
    if (g_state.blend.src == src && g_state.blend.dst == dst) return;
    VertexSubmit::flushPending();
    g_state.blend = {src, dst};
    glBlendFunc(src, dst);
}

void GLStateCache::setBlending(const BlendFunc& f) {
    // Switching off leaves the blend function alone, in GL and in the cache. Setting the same
    // function again later then costs only the glEnable.
    if (f == kBlendFuncDisable) {
        enableBlend(false);
        return;
    }
    enableBlend(true);
    blendFunc(f.src, f.dst);
}

BlendFunc GLStateCache::currentBlendFunc() {
    // Tells the last function set, even while blending is off; isBlendEnabled answers that
    // question.
    if (g_state.blend.src == kUnknownEnum) return kBlendFuncDisable;
    return g_state.blend;
}

void GLStateCache::blendResetToCache() {
    VertexSubmit::flushPending();
    // Sends the remembered values without comparing, for use after other code has changed blending
    // in GL. Parts still unknown are left as they are.
    if (g_state.blend.src != kUnknownEnum) glBlendFunc(g_state.blend.src, g_state.blend.dst);
    if (g_state.blendOn == 1) glEnable(GL_BLEND);
    if (g_state.blendOn == 0) glDisable(GL_BLEND);
}

void GLStateCache::activeTexture(GLenum unit) {
    if (unit == g_state.activeUnit) return;
    // No flush here: the active unit only decides which unit later texture calls act on, not what
    // a draw samples.
    g_state.activeUnit = unit;
    glActiveTexture(unit);
}

void GLStateCache::bindTexture2DN(GLuint unit, GLuint texture) {
    if (unit >= kMaxTextureUnits) return;
    if (texture != kUnknownName && VertexSubmit::takesTextures()) {
        // The queued draw may hold another texture on this unit until it goes out: what the
        // caller binds is noted, found by boundTexture2D, and bound once the draw is out.
        activeTexture(GL_TEXTURE0 + unit);
        // With texture 5 bound on unit 0 and 7 requested, noted[0] becomes 7 and textures[0] stays
        // 5. boundTexture2D(0) already answers 7.
        g_state.noted[unit] = texture;
        g_state.anyNoted = true;
        return;
    }
    // Earlier notes must be settled before the comparison below, since bindNotedTextures changes
    // textures[unit].
    if (g_state.anyNoted) VertexSubmit::flushPending();
    if (g_state.textures[unit] == texture) return;
    VertexSubmit::flushPending();
    g_state.textures[unit] = texture;
    activeTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GLStateCache::bindNotedTextures() {
    if (!g_state.anyNoted) return;
    // This function calls glBindTexture itself instead of bindTexture2DN, which could note the
    // texture again or flush.
    g_state.anyNoted = false;
    for (GLuint unit = 0; unit < kMaxTextureUnits; ++unit) {
        const GLuint texture = g_state.noted[unit];
        if (texture == kUnknownName) continue;
        g_state.noted[unit] = kUnknownName;
        // Only the last note counts: requests for 7 and then 5 on a unit that still has 5 end
        // without a GL call.
        if (g_state.textures[unit] == texture) continue;
        g_state.textures[unit] = texture;
        activeTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
}

GLuint GLStateCache::boundTexture2D(GLuint unit) {
    if (unit >= kMaxTextureUnits) return 0;
    const GLuint t = g_state.noted[unit] != kUnknownName ? g_state.noted[unit] : g_state.textures[unit];
    return t == kUnknownName ? 0 : t;
}

void GLStateCache::deleteTexture(GLuint texture) {
    if (texture == 0) return;
    VertexSubmit::flushPending();
    // GL drops the bindings of a deleted texture and may reuse its name, so the units that held it
    // become unknown.
    for (GLuint& t : g_state.textures)
        if (t == texture) t = kUnknownName;
    glDeleteTextures(1, &texture);
}

void GLStateCache::bindArrayBuffer(GLuint buffer) {
    // Buffer bindings change without a flush, unlike program or blend changes.
    if (g_state.arrayBuffer == buffer) return;
    g_state.arrayBuffer = buffer;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

void GLStateCache::bindElementArrayBuffer(GLuint buffer) {
    if (g_state.elementBuffer == buffer) return;
    g_state.elementBuffer = buffer;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
}

void GLStateCache::deleteBuffer(GLuint buffer) {
    if (buffer == 0) return;
    if (g_state.arrayBuffer == buffer) g_state.arrayBuffer = kUnknownName;
    if (g_state.elementBuffer == buffer) g_state.elementBuffer = kUnknownName;
    glDeleteBuffers(1, &buffer);
}

void GLStateCache::enableVertexAttribs(unsigned flags) {
    // Bits beyond the last slot are cut off, so they cannot make equal sets look different.
    const unsigned want = flags & ((1u << kMaxVertexAttribs) - 1);
    if (g_state.attribsKnown && want == g_state.attribs) return;
    for (GLuint i = 0; i < kMaxVertexAttribs; ++i) {
        const unsigned bit = 1u << i;
        const bool on = want & bit;
        // Going from slots 0 and 1 to slots 0 and 2 leaves 0 alone, disables 1 and enables 2.
        if (g_state.attribsKnown && on == bool(g_state.attribs & bit)) continue;
        // Unknown state: every slot is forced, since a stray enabled array would be read
        // from whatever pointer it last had.
        if (on)
            glEnableVertexAttribArray(i);
        else
            glDisableVertexAttribArray(i);
    }
    g_state.attribs = want;
    g_state.attribsKnown = true;
}

unsigned GLStateCache::enabledVertexAttribs() {
    return g_state.attribsKnown ? g_state.attribs : 0;
}

void GLStateCache::enableScissorTest(bool on) {
    if (g_state.scissorOn == (on ? 1 : 0)) return;
    g_state.scissorOn = on ? 1 : 0;
    // With a draw queued the change is only remembered, so clips that no draw falls under cost
    // neither a flush nor a GL call.
    if (!VertexSubmit::pending()) applyScissor();
}

bool GLStateCache::isScissorTestEnabled() {
    return g_state.scissorOn == 1;
}

void GLStateCache::setScissorBox(GLint x, GLint y, GLsizei w, GLsizei h) {
    // glScissor rejects negative sizes and would keep its old box, while the cache would believe
    // the new one.
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    GLint* b = g_state.box;
    if (g_state.boxKnown && b[0] == x && b[1] == y && b[2] == w && b[3] == h) return;
    b[0] = x;
    b[1] = y;
    b[2] = w;
    b[3] = h;
    g_state.boxKnown = true;
    if (!VertexSubmit::pending()) applyScissor();
}

void GLStateCache::applyScissor() {
    const State& s = g_state;
    const bool boxChanges =
        s.boxKnown && !(s.glBoxKnown && s.glBox[0] == s.box[0] && s.glBox[1] == s.box[1] &&
                        s.glBox[2] == s.box[2] && s.glBox[3] == s.box[3]);
    // Flushes only for a real difference from GL. A box that went from A to B and back to A while
    // a draw was queued needs nothing.
    if (boxChanges || (s.scissorOn >= 0 && s.scissorOn != s.glScissorOn)) VertexSubmit::flushPending();
    applyScissorUnderQueue();
}

void GLStateCache::applyScissorUnderQueue() {
    State& s = g_state;
    // Sends the scissor without flushing, so the caller must know that the queued draw comes out
    // the same under it. The box goes first, so the test is not switched on over an outdated box.
    if (s.boxKnown && !(s.glBoxKnown && s.glBox[0] == s.box[0] && s.glBox[1] == s.box[1] &&
                        s.glBox[2] == s.box[2] && s.glBox[3] == s.box[3])) {
        for (int i = 0; i < 4; ++i) s.glBox[i] = s.box[i];
        s.glBoxKnown = true;
        glScissor(s.box[0], s.box[1], s.box[2], s.box[3]);
    }
    if (s.scissorOn >= 0 && s.scissorOn != s.glScissorOn) {
        s.glScissorOn = s.scissorOn;
        if (s.scissorOn)
            glEnable(GL_SCISSOR_TEST);
        else
            glDisable(GL_SCISSOR_TEST);
    }
}

bool GLStateCache::scissorApplied() {
    const State& s = g_state;
    if (s.scissorOn != s.glScissorOn) return false;
    // When neither box is known both arrays still hold zeros, so the comparison below passes.
    if (s.boxKnown != s.glBoxKnown) return false;
    for (int i = 0; i < 4; ++i)
        if (s.box[i] != s.glBox[i]) return false;
    return true;
}

namespace {
// Whether a scissor (switch, box) keeps the rectangle whole: off, or its box holds it.
bool keeps(int on, bool known, const GLint* b, float x0, float y0, float x1, float y1) {
    if (on == 0) return true;
    // An unknown state counts as clipping, which is the cautious answer.
    if (on < 0 || !known) return false;
    // The box is stored as corner and size. A box of 10, 20, 100, 50 keeps a rectangle reaching
    // exactly to 110, 70, but not one reaching to 110.5.
    return x0 >= static_cast<float>(b[0]) && y0 >= static_cast<float>(b[1]) &&
           x1 <= static_cast<float>(b[0] + b[2]) && y1 <= static_cast<float>(b[1] + b[3]);
}
}  // namespace

bool GLStateCache::scissorKeeps(float x0, float y0, float x1, float y1) {
    // Asks about the requested scissor; glScissorKeeps asks about the one GL holds now, which can
    // be older while a draw is queued.
    return keeps(g_state.scissorOn, g_state.boxKnown, g_state.box, x0, y0, x1, y1);
}

bool GLStateCache::glScissorKeeps(float x0, float y0, float x1, float y1) {
    return keeps(g_state.glScissorOn, g_state.glBoxKnown, g_state.glBox, x0, y0, x1, y1);
}

bool GLStateCache::scissorState(bool inGL, bool& on, GLint box[4]) {
    const int o = inGL ? g_state.glScissorOn : g_state.scissorOn;
    const bool known = inGL ? g_state.glBoxKnown : g_state.boxKnown;
    const GLint* b = inGL ? g_state.glBox : g_state.box;
    // An unknown box matters only when the test is on. When it is off the call succeeds and gives
    // zeros for a box not known; on failure the outputs stay untouched.
    if (o < 0 || (o == 1 && !known)) return false;
    on = o == 1;
    for (int i = 0; i < 4; ++i) box[i] = known ? b[i] : 0;
    return true;
}

void GLStateCache::scissorBox(GLint out[4]) {
    for (int i = 0; i < 4; ++i) out[i] = g_state.boxKnown ? g_state.box[i] : 0;
}

void GLStateCache::pushScissor(GLint x, GLint y, GLsizei w, GLsizei h) {
    if (g_state.scissorDepth < kMaxScissorDepth) {
        State::Saved& s = g_state.scissorStack[g_state.scissorDepth];
        s.on = g_state.scissorOn;
        s.boxKnown = g_state.boxKnown;
        for (int i = 0; i < 4; ++i) s.box[i] = g_state.box[i];
    }
    // Counted even when the stack is full and nothing was saved, so that pushes and pops stay
    // paired. The new box replaces the outer one; the two are not intersected.
    ++g_state.scissorDepth;
    enableScissorTest(true);
    setScissorBox(x, y, w, h);
}

void GLStateCache::popScissor() {
    if (g_state.scissorDepth == 0) return;
    --g_state.scissorDepth;
    // This pop belongs to a push that saved nothing, so the scissor stays as it is. With room for
    // N, push N+1 is undone here and the next pop restores slot N-1.
    if (g_state.scissorDepth >= kMaxScissorDepth) return;
    const State::Saved& s = g_state.scissorStack[g_state.scissorDepth];
    if (s.boxKnown) setScissorBox(s.box[0], s.box[1], s.box[2], s.box[3]);
    // An outer state nobody knew is taken as off: the frame starts without a clip.
    enableScissorTest(s.on == 1);
}

unsigned GLStateCache::scissorDepth() {
    return g_state.scissorDepth;
}

void GLStateCache::disableServerStates() {
    enableBlend(false);
    // While a draw is queued this only records the request, and GL's own scissor test may stay on
    // until the scissor is applied.
    enableScissorTest(false);
}

}  // namespace eng
