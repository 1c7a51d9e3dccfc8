#pragma once
// The sprite quad batcher: textured, coloured quads queued under one material (texture,
// alpha companion, additive mix colour with its intensity, program) and drawn with one
// indexed draw per batch. A batch ends when the material changes, when it is full, or on
// DrawAll. Holds no references on textures or programs. Main (GL) thread only.

#include <cstdint>

#include "engine/GLProgram.h"
#include "engine/Geometry.h"
#include "engine/VertexTypes.h"
#include "graphics/TVector.h"

namespace eng {
class Texture2D;
}

class SimpleRender {
public:
    static constexpr int kMaxQuads = 256;

    // The one instance, made on first call.
    static SimpleRender* GetInstance();
    static SimpleRender* CreateInstance() { return GetInstance(); }
    // Deletes the instance (if any); the next GetInstance makes a new one.
    static void Release();
    // Whether the instance exists (without making it).
    static bool HasInstance();

    // Filtering of the queued batch: linear when true, nearest when false. The last choice
    // before the batch is drawn holds for all of its quads (the texture is set as it draws).
    void SetAntiAlias(bool on) { m_antiAlias = on; }
    bool GetAntiAlias() const { return m_antiAlias; }

    // Makes the material current, drawing what is queued first when the texture, the
    // program, the mix colour or the intensity differ (the alpha texture is not compared).
    void SetMaterial(eng::Texture2D* texture, eng::Texture2D* alphaTexture, const eng::Color4F& mixColor,
                     float intensity, eng::GLProgram* program);

    // Queues one quad with the current material, its corners placed by the current
    // model-view (the batch draws under the projection alone). Corners clockwise from the top left:
    // top-left, top-right, bottom-right, bottom-left; texture coordinates in the same order.
    void Draw(const TVector3D<float>& tl, const TVector3D<float>& tr, const TVector3D<float>& br,
              const TVector3D<float>& bl, const TVector2D<float>& uvTL, const TVector2D<float>& uvTR,
              const TVector2D<float>& uvBR, const TVector2D<float>& uvBL, const eng::Color4B& color);

    // Draws and empties the queue; nothing at all when the queue is empty.
    void DrawAll();

    int GetQuadCount() const { return m_quadCount; }
    eng::Texture2D* GetTexture() const { return m_texture; }
    eng::Texture2D* GetAlphaTexture() const { return m_alphaTexture; }
    eng::GLProgram* GetProgram() const { return m_program; }

    // After the GL context was re-created: forgets the GL objects of the old one.
    void OnContextLost();

private:
    SimpleRender();
    ~SimpleRender();
    SimpleRender(const SimpleRender&) = delete;
    SimpleRender& operator=(const SimpleRender&) = delete;

    // Unit 1 when the material has no alpha companion: one opaque white texel.
    GLuint defaultAlphaTexture();
    void lookUpUniforms();
    // Sets the current texture's filtering to the last choice of SetAntiAlias.
    void applyFiltering();

    int m_quadCount = 0;
    uint16_t m_indices[kMaxQuads * 6];
    eng::V3F_C4B_T2F_Quad m_quads[kMaxQuads];
    eng::GLProgram* m_program = nullptr;
    eng::Texture2D* m_texture = nullptr;
    eng::Texture2D* m_alphaTexture = nullptr;
    eng::Color4F m_mixColor{0.f, 0.f, 0.f, 0.f};
    float m_mixIntensity = 0.f;
    bool m_antiAlias = false;

    // Uniform locations of the program last drawn with, looked up when it changes.
    const eng::GLProgram* m_uniformProgram = nullptr;
    GLuint m_uniformProgramName = 0;
    GLint m_locAddColor = -1;
    GLint m_locAddColorIntensity = -1;
    GLint m_locTexture = -1;
    GLint m_locAlphaTexture = -1;
    GLuint m_whiteTexture = 0;
};
