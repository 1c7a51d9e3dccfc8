#include "graphics/SimpleRender.h"

#include <cstddef>

#include "engine/Director.h"
#include "engine/GLStateCache.h"
#include "engine/MatrixStack.h"
#include "engine/Texture2D.h"
#include "engine/VertexSubmit.h"
#include "graphics/BitmapFont.h"
#include "graphics/QuadIndices.h"

namespace {
SimpleRender* s_instance = nullptr;

// A corner placed by the model-view current when it is queued.
eng::V3F_C4B_T2F corner(const float* m, const TVector3D<float>& p, const TVector2D<float>& uv,
                        const eng::Color4B& c) {
    eng::V3F_C4B_T2F v;
    v.vertices = {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                  m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    v.colors = c;
    v.texCoords = {uv.x, uv.y};
    return v;
}
}  // namespace

SimpleRender* SimpleRender::GetInstance() {
    if (!s_instance) s_instance = new SimpleRender();
    return s_instance;
}

bool SimpleRender::HasInstance() {
    return s_instance != nullptr;
}

void SimpleRender::Release() {
    delete s_instance;
    s_instance = nullptr;
}

SimpleRender::SimpleRender() {
    fillQuadIndices(m_indices, kMaxQuads);
}

SimpleRender::~SimpleRender() {
    if (m_whiteTexture) eng::GLStateCache::deleteTexture(m_whiteTexture);
}

void SimpleRender::OnContextLost() {
    m_whiteTexture = 0;
    m_uniformProgram = nullptr;
    m_uniformProgramName = 0;
}

void SimpleRender::SetMaterial(eng::Texture2D* texture, eng::Texture2D* alphaTexture,
                               const eng::Color4F& mixColor, float intensity, eng::GLProgram* program) {
    if (texture != m_texture || program != m_program || mixColor.r != m_mixColor.r ||
        mixColor.g != m_mixColor.g || mixColor.b != m_mixColor.b || mixColor.a != m_mixColor.a ||
        intensity != m_mixIntensity) {
        DrawAll();
    }
    m_mixColor = mixColor;
    m_mixIntensity = intensity;
    m_texture = texture;
    m_program = program;
    m_alphaTexture = alphaTexture;
}

void SimpleRender::applyFiltering() {
    // Filtering belongs to the texture object: the batch draws with the choice made last. It
    // is set only here, when the batch goes out, so that batches of one texture whose last
    // choices agree stay one draw however often the choice flipped while they were queued.
    if (m_antiAlias && m_texture->isAliasTexParameters())
        m_texture->setAntiAliasTexParameters();
    else if (!m_antiAlias && !m_texture->isAliasTexParameters())
        m_texture->setAliasTexParameters();
}

void SimpleRender::Draw(const TVector3D<float>& tl, const TVector3D<float>& tr, const TVector3D<float>& br,
                        const TVector3D<float>& bl, const TVector2D<float>& uvTL,
                        const TVector2D<float>& uvTR, const TVector2D<float>& uvBR,
                        const TVector2D<float>& uvBL, const eng::Color4B& color) {
    if (m_quadCount >= kMaxQuads) DrawAll();
    const float* m = eng::MatrixStack::getInstance()->getModelView().m;
    eng::V3F_C4B_T2F_Quad& q = m_quads[m_quadCount];
    q.tl = corner(m, tl, uvTL, color);
    q.bl = corner(m, bl, uvBL, color);
    q.tr = corner(m, tr, uvTR, color);
    q.br = corner(m, br, uvBR, color);
    ++m_quadCount;
}

void SimpleRender::lookUpUniforms() {
    if (m_uniformProgram == m_program && m_uniformProgramName == m_program->getProgram()) return;
    m_uniformProgram = m_program;
    m_uniformProgramName = m_program->getProgram();
    m_locAddColor = m_program->getUniformLocation("u_addColor");
    m_locAddColorIntensity = m_program->getUniformLocation("u_addColorIntensity");
    m_locTexture = m_program->uniformSamplerLocation();
    m_locAlphaTexture = m_program->getUniformLocation("u_alphaTexture");
}

GLuint SimpleRender::defaultAlphaTexture() {
    if (!m_whiteTexture) {
        static const uint8_t kWhite[4] = {255, 255, 255, 255};
        // Filled by GL directly: no queued draw may hold unit 1 meanwhile.
        eng::VertexSubmit::flush();
        glGenTextures(1, &m_whiteTexture);
        eng::GLStateCache::bindTexture2DN(1, m_whiteTexture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kWhite);
    }
    return m_whiteTexture;
}

void SimpleRender::DrawAll() {
    if (m_quadCount == 0) return;
    // Text held back for a picture that could cover it came before these sprites.
    if (BitmapFont* font = BitmapFont::Singleton) font->DrawHeldText();
    // Without a texture or a usable program there is nothing to draw the queue with.
    if (!m_texture || !m_texture->getName() || !m_program || !m_program->isLinked()) {
        m_quadCount = 0;
        return;
    }
    // The texture's own setters bind it on unit 0 but may leave another unit active.
    eng::GLStateCache::activeTexture(GL_TEXTURE0);
    applyFiltering();
    eng::GLStateCache::setBlending(eng::kBlendFuncAlphaNonPremultiplied);

    m_program->use();
    // The corners were placed when queued: quads of actors under different model-views share
    // the batch, and one projection draws them all.
    m_program->setUniformMVP(eng::MatrixStack::getInstance()->getProjection().m);
    lookUpUniforms();
    m_program->setUniformLocationWith4f(m_locAddColor, m_mixColor.r, m_mixColor.g, m_mixColor.b,
                                        m_mixColor.a);
    m_program->setUniformLocationWith1f(m_locAddColorIntensity, m_mixIntensity);

    m_program->setUniformLocationWith1i(m_locTexture, 0);
    eng::GLStateCache::bindTexture2DN(0, m_texture->getName());
    m_program->setUniformLocationWith1i(m_locAlphaTexture, 1);
    const GLuint alphaName =
        m_alphaTexture && m_alphaTexture->getName() ? m_alphaTexture->getName() : defaultAlphaTexture();
    eng::GLStateCache::bindTexture2DN(1, alphaName);

    eng::VertexSubmit::drawTexturedIndexed(m_quads, m_indices, m_quadCount * 6);

    // Leaves unit 0 active, where texture setters expect to work.
    eng::GLStateCache::activeTexture(GL_TEXTURE0);
    m_quadCount = 0;
}
