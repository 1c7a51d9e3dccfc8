#pragma once
// Collects the textured quads of the widget tree and draws them in as few calls as possible:
// one indexed draw per run of quads sharing texture and program. Corners are taken into world
// space with the current model-view matrix when a quad is appended, so quads of differently
// placed widgets share a draw; the flush hands only the projection to the program.
// Anything that draws by other means (glyphs, engine sprites, scissor changes) flushes first.
// Vertex colours are premultiplied by alpha as (component x alpha) >> 8. Main thread only.

#include <GLES2/gl2.h>

#include <cstdint>

#include "engine/Geometry.h"
#include "engine/VertexTypes.h"

namespace eng {
class GLProgram;
class Texture2D;
}  // namespace eng

class UIBatchRenderer {
public:
    static constexpr unsigned kInitialCapacity = 10;

    static UIBatchRenderer* instance();

    // Takes the engine's "ShaderPositionTextureColor" program and makes the buffers.
    void initilize();
    // Frees the buffers and lets the texture and program go.
    void unintilize();
    // A real change flushes first; null or the current program does nothing.
    void setShader(eng::GLProgram* program);
    // A real change picks the blend function from the outgoing texture, then flushes.
    void setTexture(eng::Texture2D* texture);

    // One quad from a source rectangle (texels, y down from the top row) of a tw x th texture
    // into the destination rectangle (y up), rotated by `angle` radians about its bottom-left.
    void drawImage(int sx, int sy, int sw, int sh, int tw, int th, int x, int y, int w, int h,
                   const eng::Color4B& color, float angle);
    // The same, mirrored left to right.
    void drawImage_Reverse(int sx, int sy, int sw, int sh, int tw, int th, int x, int y, int w, int h,
                           const eng::Color4B& color);
    // A band of the given width/height factors laid along (x1, y1) to (x2, y2).
    void drawImage2(float ua, float va, float ub, float vb, int width, int height, int tw, int th, int x1,
                    int y1, int x2, int y2, const eng::Color4B& color);

    // Draws the collected quads and empties the batch, then the text the font holds
    // (BitmapFont::HoldLayer): what draws by other means next may cover either.
    void flush();
    // Draws the collected quads only: for a clip that changes, while held text keeps its own.
    void flushQuads();
    void resizeCapicity(unsigned capacity);
    void setupIndices();

    unsigned getQuadCount() const { return m_uTotalQuads; }
    unsigned getCapacity() const { return m_uCapacity; }
    const eng::V3F_C4B_T2F_Quad* getQuads() const { return m_pQuads; }
    const uint16_t* getIndices() const { return m_pIndices; }
    eng::Texture2D* getTexture() const { return m_pTexture; }
    eng::GLProgram* getShader() const { return m_pProgram; }
    GLenum getBlendSrc() const { return m_blendSrc; }
    GLenum getBlendDst() const { return m_blendDst; }

private:
    UIBatchRenderer() = default;
    ~UIBatchRenderer();
    UIBatchRenderer(const UIBatchRenderer&) = delete;
    UIBatchRenderer& operator=(const UIBatchRenderer&) = delete;

    // Grows the arrays when the next append would leave no slot free.
    void growForAppend();
    // Transforms, colours and stores one quad whose corners are given before the transform.
    void store(const eng::Vertex3F& tl, const eng::Vertex3F& bl, const eng::Vertex3F& tr,
               const eng::Vertex3F& br, const eng::Tex2F& uvTL, const eng::Tex2F& uvBL,
               const eng::Tex2F& uvTR, const eng::Tex2F& uvBR, const eng::Color4B& color);

    eng::GLProgram* m_pProgram = nullptr;
    eng::V3F_C4B_T2F_Quad* m_pQuads = nullptr;
    uint16_t* m_pIndices = nullptr;  // six per quad slot
    unsigned m_uTotalQuads = 0;
    unsigned m_uCapacity = kInitialCapacity;
    eng::Texture2D* m_pTexture = nullptr;
    GLenum m_blendSrc = GL_ONE;
    GLenum m_blendDst = GL_ONE_MINUS_SRC_ALPHA;
};
