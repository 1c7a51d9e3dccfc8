#pragma once
// The GL state the engine changes most (program, blending, bound textures, enabled vertex
// attributes, scissor), cached so that repeated settings cost no GL call. Everything that
// draws goes through here; call invalidateStateCache() after a context is (re)made or after
// GL was driven behind the cache's back. Main (GL) thread only.

#include <GLES2/gl2.h>

namespace eng {

struct BlendFunc {
    GLenum src;
    GLenum dst;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};
// Straight alpha, premultiplied alpha, and "no blending".
constexpr BlendFunc kBlendFuncAlphaNonPremultiplied{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
constexpr BlendFunc kBlendFuncAlphaPremultiplied{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
constexpr BlendFunc kBlendFuncDisable{GL_ONE, GL_ZERO};

// Attribute slots every engine program binds, and their bits for enableVertexAttribs.
enum VertexAttrib : GLuint {
    kVertexAttrib_Position = 0,
    kVertexAttrib_Color = 1,
    kVertexAttrib_TexCoords = 2,
    kVertexAttrib_TextureUnit = 3,  // the unit a vertex's texture is on (VertexSubmit's twins)
    kVertexAttrib_ClipBox = 4       // the window box a vertex is clipped to (the textured twin)
};
enum VertexAttribFlag : unsigned {
    kVertexAttribFlag_None = 0,
    kVertexAttribFlag_Position = 1u << kVertexAttrib_Position,
    kVertexAttribFlag_Color = 1u << kVertexAttrib_Color,
    kVertexAttribFlag_TexCoords = 1u << kVertexAttrib_TexCoords,
    kVertexAttribFlag_TextureUnit = 1u << kVertexAttrib_TextureUnit,
    kVertexAttribFlag_ClipBox = 1u << kVertexAttrib_ClipBox,
    kVertexAttribFlag_PosColor = kVertexAttribFlag_Position | kVertexAttribFlag_Color,
    kVertexAttribFlag_PosColorTex =
        kVertexAttribFlag_Position | kVertexAttribFlag_Color | kVertexAttribFlag_TexCoords,
};

class GLStateCache {
public:
    static constexpr unsigned kMaxTextureUnits = 16;
    static constexpr unsigned kMaxVertexAttribs = 16;

    // Forgets everything cached, so that the next call of each kind reaches GL.
    static void invalidateStateCache();

    static void useProgram(GLuint program);
    static void deleteProgram(GLuint program);
    static GLuint currentProgram();

    static void enableBlend(bool on);
    static bool isBlendEnabled();
    static void blendFunc(GLenum src, GLenum dst);
    static void blendFunc(const BlendFunc& f) { blendFunc(f.src, f.dst); }
    // Blending on with f, or off when f is kBlendFuncDisable.
    static void setBlending(const BlendFunc& f);
    static BlendFunc currentBlendFunc();
    // Re-issues the cached blend function (after code that changed it directly).
    static void blendResetToCache();

    static void activeTexture(GLenum unit);  // GL_TEXTURE0 + n
    static void bindTexture2D(GLuint texture) { bindTexture2DN(0, texture); }
    static void bindTexture2DN(GLuint unit, GLuint texture);
    // While VertexSubmit's queued draw can take more textures (it may hold them on units of
    // its own), a bind is only noted: boundTexture2D gives the noted texture, and the queued
    // draw binds it once it went out.
    static GLuint boundTexture2D(GLuint unit);
    // Binds the noted textures (VertexSubmit, once its draw went out).
    static void bindNotedTextures();
    // Deletes the texture and forgets it on every unit it was bound to.
    static void deleteTexture(GLuint texture);

    // Buffer objects. The engine draws from its own stream buffers (VertexSubmit); client
    // memory needs both bound to 0.
    static void bindArrayBuffer(GLuint buffer);
    static void bindElementArrayBuffer(GLuint buffer);
    static void useClientArrays() {
        bindArrayBuffer(0);
        bindElementArrayBuffer(0);
    }
    // Deletes the buffer and forgets it where it was bound.
    static void deleteBuffer(GLuint buffer);

    // Enables exactly the attributes whose bits are set (bit n = attribute n).
    static void enableVertexAttribs(unsigned flags);
    static unsigned enabledVertexAttribs();

    // Scissor: the switch and the box (window pixels), both cached. While VertexSubmit has a
    // draw queued, a change reaches GL only when a submission needs it, and without ending the
    // draw where the clip would cut nothing (VertexSubmit.h). The getters give what was set.
    static void enableScissorTest(bool on);
    static bool isScissorTestEnabled();
    static void setScissorBox(GLint x, GLint y, GLsizei w, GLsizei h);
    // The box last set through the cache (all zero when unknown).
    static void scissorBox(GLint out[4]);
    // Brings GL's scissor to what was set (flushing a queued draw first when it changes).
    static void applyScissor();
    // The same without the flush: for VertexSubmit when the new scissor cuts nothing queued.
    static void applyScissorUnderQueue();
    // Whether GL's scissor is what was set.
    static bool scissorApplied();
    // Whether the window rectangle [x0, x1] x [y0, y1] is kept whole by the scissor set, and by
    // the one GL has (off, or its box holding the rectangle; unknown keeps nothing).
    static bool scissorKeeps(float x0, float y0, float x1, float y1);
    static bool glScissorKeeps(float x0, float y0, float x1, float y1);
    // The scissor set (`inGL` false) or as GL has it: its switch and box; false when the switch,
    // or the box of a scissor that is on, is unknown.
    static bool scissorState(bool inGL, bool& on, GLint box[4]);
    // Nested clips: pushScissor keeps the current switch and box and clips to the given box;
    // popScissor brings the kept ones back. Pushes beyond kMaxScissorDepth clip but keep nothing
    // (their pops only leave the box as is), so a runaway nesting cannot overrun the stack.
    static constexpr unsigned kMaxScissorDepth = 16;
    static void pushScissor(GLint x, GLint y, GLsizei w, GLsizei h);
    static void popScissor();
    static unsigned scissorDepth();
    // Blending and scissor off: the state full-screen passes draw in.
    static void disableServerStates();
};

}  // namespace eng
