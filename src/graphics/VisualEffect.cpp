/*
 * Lets the scene be drawn into an off-screen target and puts it on the screen through shader
 * passes. InitPostEffects must have succeeded and an effect other than EPostEffect_None must be
 * set; then BeginPostEffect redirects drawing and EndPostEffect runs the passes of the current
 * effect. A pass stores its values by name in a Shader, switches the render target and calls
 * RenderQuad, which uploads those values and draws one quad. m_currentTarget records the target in
 * use, null being the screen, so target changes here have to go through SwitchRenderTarget. The
 * extra targets of blur and bloom are made on first use and kept until ReleaseTargets.
 */
#include "graphics/VisualEffect.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/Director.h"
#include "engine/DrawPrimitives.h"
#include "engine/GLStateCache.h"
#include "engine/GLView.h"
#include "engine/MatrixStack.h"
#include "engine/RenderTexture.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/VertexSubmit.h"
#include "graphics/Shader.h"
#include "graphics/ShaderNames.h"

namespace {

// Uniform values: fixed constants, so that setting them copies nothing of the caller's.
const float kOne = 1.0f;
const float kBloomSceneIntensity = 0.9f;
const float kThreshold = 0.7f;
const float kPixelOffset = 1.0f;
const float kBloomIntensity = 0.25f;
const float kFilterFactor = 1.5f;

// Compared with a uniform's dataType in RenderQuad to pick the GL call. A uniform of another type
// is not uploaded there, apart from the model-view-projection matrix, which is recognised by its
// semantic.
constexpr int kDataTypeFloat = 8;
constexpr int kDataTypeVec2 = 9;
constexpr int kDataTypeSampler2D = 16;

}  // namespace

VisualEffect* VisualEffect::Singleton = nullptr;

bool VisualEffect::IsGradingId(int id) {
    return std::find(std::begin(kGradingIds), std::end(kGradingIds), id) != std::end(kGradingIds);
}

VisualEffect* VisualEffect::GetInstance() {
    if (!Singleton) Singleton = new VisualEffect();
    return Singleton;
}

VisualEffect* VisualEffect::CreateInstance() {
    return GetInstance();
}

// Pointers obtained earlier from GetInstance dangle after this. The next GetInstance builds a new
// object, which has none of the old programs or targets.
void VisualEffect::Release() {
    delete Singleton;
    Singleton = nullptr;
}

VisualEffect::VisualEffect() = default;

VisualEffect::~VisualEffect() {
    // Leaving the current target comes first, so that end() still runs on a live object.
    SwitchRenderTarget(nullptr, false);
    DeletePrograms();
    ReleaseTargets();
    for (auto& [id, tex] : m_gradingTextures) tex->release();
    m_gradingTextures.clear();
}

// Clearing the map matters as much as the deletes: InitShaders skips ids it finds there, so a
// stale entry would keep a deleted program in use.
void VisualEffect::DeletePrograms() {
    for (auto& [id, program] : m_programs) delete program;
    m_programs.clear();
}

void VisualEffect::ReleaseTargets() {
    // Addresses of the members, so that the loop can null them; EnsureTarget takes a non-null
    // pointer as a usable target.
    eng::RenderTexture** targets[] = {&m_sceneTarget, &m_targetB, &m_targetC, &m_targetD};
    for (eng::RenderTexture** t : targets) {
        // Ends a target before its release. With both pointers null the test also holds, but
        // SwitchRenderTarget then returns at once.
        if (*t == m_currentTarget) SwitchRenderTarget(nullptr, false);
        if (*t) (*t)->release();
        *t = nullptr;
    }
}

// Common start of a pass that draws the scene to the screen. On null the screen has already been
// given back, so the caller only has to leave its case.
Shader* VisualEffect::BeginCompose(int id, eng::Texture2D* scene) {
    Shader* p = GetProgram(id);
    if (!p) {
        SetDefaultRenderTarget();
        return nullptr;
    }
    p->ClearUniformData();
    p->SetUniformData("SceneSampler", scene);
    return p;
}

// Looks up with find because operator[] would insert a null entry for a missing id, and
// InitShaders would then count that program as built.
Shader* VisualEffect::GetProgram(int id) const {
    auto it = m_programs.find(id);
    return it == m_programs.end() ? nullptr : it->second;
}

// After a failure m_ready stays false, so a later call tries again: it makes a new scene target
// but keeps the programs already built. The window sizes are read here and nowhere else in this
// code.
void VisualEffect::InitPostEffects() {
    if (m_ready) return;
    eng::Director* director = eng::Director::getInstance();
    m_winSize = director->getWinSize();
    m_winSizeInPixels = director->getWinSizeInPixels();
    m_ready = InitRenderTarget() && InitShaders();
    // The rectangle that EPostEffect_Compose draws over the scene: black with alpha 0.7.
    m_dimColor[0] = m_dimColor[1] = m_dimColor[2] = 0.f;
    m_dimColor[3] = 0.7f;
}

bool VisualEffect::InitRenderTarget() {
    if (m_sceneTarget) {
        if (m_sceneTarget == m_currentTarget) SwitchRenderTarget(nullptr, false);
        m_sceneTarget->release();
        m_sceneTarget = nullptr;
    }
    const int w = static_cast<int>(m_winSizeInPixels.width);
    const int h = static_cast<int>(m_winSizeInPixels.height);
    m_sceneTarget = eng::RenderTexture::create(w, h, eng::Texture2D::PixelFormat::RGBA8888, 0);
    return m_sceneTarget != nullptr;
}

// Stops at the first program that fails and keeps those before it, so a repeated call resumes with
// the failed id.
bool VisualEffect::InitShaders() {
    for (int id = 0; id < kProgramCount; ++id) {
        if (m_programs.count(id)) continue;
        auto* program = new Shader();
        if (!program->Init(id, Shader::KindDefines(id))) {
            delete program;
            return false;
        }
        program->GetShaderAttributeUniforms();
        m_programs[id] = program;
    }
    return true;
}

eng::Texture2D* VisualEffect::LoadGradingTexture(int id) {
    auto it = m_gradingTextures.find(id);
    if (it != m_gradingTextures.end()) return it->second;
    char path[64];
    // Id 3 gives "Shaders/3.pvr.ccz". The longest int needs 28 bytes with the terminator, so the
    // path is not cut off.
    std::snprintf(path, sizeof path, "Shaders/%d.pvr.ccz", id);
    eng::Texture2D* tex = eng::TextureCache::getInstance()->addImage(path);
    if (tex) m_gradingTextures[id] = tex;  // keeps the reference addImage gave
    return tex;
}

// Loads the tables ahead of use, so that SetColorTextureId normally finds them in the map. A load
// that failed is not recorded and is tried again there.
void VisualEffect::InitColorTexture() {
    for (int id : kGradingIds) LoadGradingTexture(id);
}

// An id outside kGradingIds or a failed load turns post effects off, whatever effect was set
// before; m_gradingId then keeps the last id that worked.
void VisualEffect::SetColorTextureId(int id) {
    eng::Texture2D* tex = IsGradingId(id) ? LoadGradingTexture(id) : nullptr;
    if (!tex) {
        SetPostEffect(EPostEffect_None);
        m_gradingTexture = nullptr;
        return;
    }
    m_gradingTexture = tex;
    m_gradingId = id;
    SetPostEffect(EPostEffect_LUT);
}

// Remembers one step back only: setting the same effect twice makes the previous and current
// effects equal.
void VisualEffect::SetPostEffect(EPostEffect effect) {
    m_prevEffect = m_curEffect;
    m_curEffect = effect;
}

// Ends the old target before beginning the new one, so two are never open together. Asking for the
// current target does nothing, not even the clear.
void VisualEffect::SwitchRenderTarget(eng::RenderTexture* target, bool clear) {
    if (target == m_currentTarget) return;
    if (m_currentTarget) m_currentTarget->end();
    if (target) {
        if (clear)
            target->beginWithClear(0.f, 0.f, 0.f, 1.f);
        else
            target->begin();
    }
    m_currentTarget = target;
}

// The effect must not become EPostEffect_None before EndPostEffect, which would then return early
// and leave the scene target current.
void VisualEffect::BeginPostEffect() {
    if (!m_ready || m_curEffect == EPostEffect_None) return;
    SetRenderTarget(m_sceneTarget);
}

// The size counts only when the target is made; an existing one is returned as it is, so a new
// size needs ReleaseTargets first. The lower bound of 1 covers halved sizes: a width of 1 gives 1
// / 2 = 0, raised to 1.
bool VisualEffect::EnsureTarget(eng::RenderTexture*& target, int width, int height) {
    if (target) return true;
    target = eng::RenderTexture::create(std::max(width, 1), std::max(height, 1),
                                        eng::Texture2D::PixelFormat::RGBA8888, 0);
    return target != nullptr;
}

// The switch comes before the draw: it ends the scene target, whose texture the program is about
// to read.
void VisualEffect::ComposeToScreen(Shader* program) {
    SetDefaultRenderTarget();
    RenderQuad(program, m_winSizeInPixels.width, m_winSizeInPixels.height);
}

void VisualEffect::EndPostEffect() {
    if (!m_ready || m_curEffect == EPostEffect_None) return;
    const float W = m_winSizeInPixels.width;
    const float H = m_winSizeInPixels.height;
    // Size of one pixel in texture coordinates: a width of 1000 gives 0.001. A zero size gives 0
    // instead of a division by zero.
    const float inv[2] = {W > 0.f ? 1.f / W : 0.f, H > 0.f ? 1.f / H : 0.f};
    eng::Texture2D* scene = m_sceneTarget->getTexture();

    switch (m_curEffect) {
        case EPostEffect_Compose: {
            Shader* p = BeginCompose(7, scene);
            if (!p) break;
            p->SetUniformData("SceneIntensity", const_cast<float*>(&kOne));
            ComposeToScreen(p);
            eng::DrawPrimitives::drawSolidRect(
                eng::Vec2(0.f, 0.f), eng::Vec2(W, H),
                eng::Color4F(m_dimColor[0], m_dimColor[1], m_dimColor[2], m_dimColor[3]));
            break;
        }
        case EPostEffect_Blur: {
            // The stored values are cleared here and not in ImpApplyGaussianBlur, which only adds
            // the source texture; clearing there would lose the two set below.
            for (int id : {0, 1}) {
                if (Shader* p = GetProgram(id)) {
                    p->ClearUniformData();
                    p->SetUniformData("viewportdimensioninv", const_cast<float*>(inv));
                    p->SetUniformData("PixelOffset", const_cast<float*>(&kPixelOffset));
                }
            }
            ImpApplyGaussianBlur();
            break;
        }
        // Four passes: program 2 takes the scene into B, program 0 takes B into C, program 1 takes
        // C into the half-size D, and program 3 combines the scene with D on the screen.
        case EPostEffect_Bloom: {
            const int w = static_cast<int>(W), h = static_cast<int>(H);
            if (!EnsureTarget(m_targetB, w, h) || !EnsureTarget(m_targetC, w, h) ||
                !EnsureTarget(m_targetD, w / 2, h / 2)) {
                // Without the three targets the screen is given back, but the scene is not drawn
                // to it in this frame.
                SetDefaultRenderTarget();
                break;
            }
            if (Shader* p = GetProgram(2)) {
                p->ClearUniformData();
                p->SetUniformData("SceneSampler", scene);
                p->SetUniformData("Threshold", const_cast<float*>(&kThreshold));
                SwitchRenderTarget(m_targetB, true);
                RenderQuad(p, W, H);
            }
            if (Shader* p = GetProgram(0)) {
                p->ClearUniformData();
                p->SetUniformData("viewportdimensioninv", const_cast<float*>(inv));
                p->SetUniformData("PixelOffset", const_cast<float*>(&kPixelOffset));
                p->SetUniformData("DiffuseSampleMap", m_targetB->getTexture());
                SwitchRenderTarget(m_targetC, true);
                RenderQuad(p, W, H);
            }
            if (Shader* p = GetProgram(1)) {
                // One pixel of the half-size target D: a width of 1000 gives 1 / 500 = 0.002,
                // twice the step in inv.
                const float half[2] = {W > 1.f ? 1.f / (W / 2.f) : 0.f, H > 1.f ? 1.f / (H / 2.f) : 0.f};
                p->ClearUniformData();
                p->SetUniformData("viewportdimensioninv", const_cast<float*>(half));
                p->SetUniformData("PixelOffset", const_cast<float*>(&kPixelOffset));
                p->SetUniformData("DiffuseSampleMap", m_targetC->getTexture());
                SwitchRenderTarget(m_targetD, false);
                RenderQuad(p, W, H);
            }
            Shader* p = BeginCompose(3, scene);
            if (!p) break;
            p->SetUniformData("BloomSampler", m_targetD->getTexture());
            p->SetUniformData("SceneIntensity", const_cast<float*>(&kBloomSceneIntensity));
            p->SetUniformData("BloomIntensity", const_cast<float*>(&kBloomIntensity));
            ComposeToScreen(p);
            break;
        }
        case EPostEffect_LUT: {
            Shader* p = BeginCompose(4, scene);
            if (!p) break;
            // The effect can be set through SetPostEffect without a table; the sampler then gets
            // no texture and RenderQuad skips it.
            if (m_gradingTexture) p->SetUniformData("LUTSampler", m_gradingTexture);
            for (const char* name : {"SceneIntensity", "Saturation", "Contrast", "Brightness"})
                p->SetUniformData(name, const_cast<float*>(&kOne));
            ComposeToScreen(p);
            break;
        }
        case EPostEffect_Filter: {
            // Both programs take the same uniforms, so the flag changes only the program.
            Shader* p = BeginCompose(m_raisedFilter ? 5 : 6, scene);
            if (!p) break;
            p->SetUniformData("viewportdimensioninv", const_cast<float*>(inv));
            p->SetUniformData("factor", const_cast<float*>(&kFilterFactor));
            ComposeToScreen(p);
            break;
        }
        case EPostEffect_Gray: {
            Shader* p = BeginCompose(8, scene);
            if (!p) break;
            p->SetUniformData("SceneIntensity", const_cast<float*>(&kOne));
            ComposeToScreen(p);
            break;
        }
        default:
            // An unknown effect still gives the screen back.
            SetDefaultRenderTarget();
            break;
    }
}

// Program 0 draws the scene into B, then program 1 draws B to the screen. The caller must have
// stored the other uniforms of both. The quad is measured in points here, which works because
// RenderQuad derives its matrix from the same width and height.
void VisualEffect::ImpApplyGaussianBlur() {
    const float w = m_winSize.width, h = m_winSize.height;
    if (!EnsureTarget(m_targetB, static_cast<int>(m_winSizeInPixels.width),
                      static_cast<int>(m_winSizeInPixels.height))) {
        SetDefaultRenderTarget();
        return;
    }
    if (Shader* p = GetProgram(0)) {
        p->SetUniformData("DiffuseSampleMap", m_sceneTarget->getTexture());
        SwitchRenderTarget(m_targetB, true);
        RenderQuad(p, w, h);
    }
    // Ends B before the second pass samples it, since GL leaves reading a texture while rendering
    // into it undefined.
    SetDefaultRenderTarget();
    if (Shader* p = GetProgram(1)) {
        p->SetUniformData("DiffuseSampleMap", m_targetB->getTexture());
        RenderQuad(p, w, h);
    }
}

// The camera looks straight at the middle of the quad: for 800 x 600 it stands at (400, 300,
// zEye). The current model-view matrix takes no part, so node transforms do not move the quad.
eng::Mat4 VisualEffect::GetMVPMat(float width, float height) const {
    const float zEye = eng::Director::getInstance()->getZEye();
    const eng::Mat4 view =
        eng::Mat4::lookAt(width / 2.f, height / 2.f, zEye, width / 2.f, height / 2.f, 0.f, 0.f, 1.f, 0.f);
    return eng::MatrixStack::getInstance()->getProjection() * view;
}

void VisualEffect::RenderQuad(Shader* program, float w, float h) {
    if (!program || !program->GetProgramId()) return;
    // Four corners as x, y, z, w in triangle strip order: bottom-left, bottom-right, top-left,
    // top-right. kTexCoords follows the same order, so the two must change together.
    const GLfloat positions[16] = {0.f, 0.f, 0.f, 1.f, w, 0.f, 0.f, 1.f, 0.f, h, 0.f, 1.f, w, h, 0.f, 1.f};
    static const GLfloat kTexCoords[8] = {0.f, 0.f, 1.f, 0.f, 0.f, 1.f, 1.f, 1.f};

    eng::GLStateCache::disableServerStates();
    program->Use();

    // Each stream the program reads; the vertices are four floats, the coordinates two.
    eng::VertexSubmit::Stream position, texCoords;
    // Component counts are capped at what the arrays hold per vertex. The stride stays at the full
    // vertex, so a program reading only x and y still steps over z and w.
    for (const SShaderVertexAttribute* a : program->GetAttribute()) {
        if (a->location < 0 || a->components <= 0) continue;
        if (a->semantic == shadernames::kAttribPosition)
            position = {positions, std::min(a->components, 4), GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat)};
        else if (a->semantic == shadernames::kAttribTexCoord0)
            texCoords = {kTexCoords, std::min(a->components, 2), GL_FLOAT, GL_FALSE, 2 * sizeof(GLfloat)};
    }

    // The uniforms below go to GL directly: whatever is queued is drawn first.
    eng::VertexSubmit::flushPending();
    for (const SShaderUniformParam* u : program->GetUniform()) {
        if (u->location < 0) continue;
        if (u->semantic == shadernames::kUniformModelViewProjection) {
            const eng::Mat4 mvp = GetMVPMat(w, h);
            glUniformMatrix4fv(u->location, 1, GL_FALSE, mvp.m);
            continue;
        }
        if (u->semantic == shadernames::kUniformSampler) continue;
        if (u->dataType == kDataTypeFloat || u->dataType == kDataTypeVec2) {
            const std::vector<unsigned char>* data = program->GetUniformData(u->location);
            // A uniform with no stored value is skipped, and GL keeps the one the program was last
            // given.
            if (!data || data->empty()) continue;
            // The bytes must hold arraySize floats, or twice as many for a vec2, since GL reads
            // that much from the pointer.
            const auto* v = reinterpret_cast<const GLfloat*>(data->data());
            if (u->dataType == kDataTypeFloat)
                glUniform1fv(u->location, u->arraySize, v);
            else
                glUniform2fv(u->location, u->arraySize, v);
        } else if (u->dataType == kDataTypeSampler2D && u->textureUnit != 255) {
            eng::Texture2D* tex = program->GetTextrueData(u->location);
            if (!tex) continue;
            // The sampler uniform and the binding must name the same unit, or the program would
            // read another texture.
            glUniform1i(u->location, u->textureUnit);
            eng::GLStateCache::bindTexture2DN(u->textureUnit, tex->getName());
        }
    }

    eng::VertexSubmit::drawStreams(GL_TRIANGLE_STRIP, 4, position, {}, texCoords);
    // Comes after the draw, so it sets the blending for what is drawn next, not for this quad.
    eng::GLStateCache::setBlending(eng::kBlendFuncAlphaPremultiplied);
}

void VisualEffect::SetDefaultViewPort() {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    if (view) view->setViewPortInPoints(0.f, 0.f, m_winSize.width, m_winSize.height);
}

// Programs and targets are dropped before rebuilding, because InitShaders would otherwise keep the
// old programs. B, C and D return on their next use, while the window sizes and grading textures
// are kept. Effects stay off until one is set again.
void VisualEffect::ReLoadAll() {
    DeletePrograms();
    ReleaseTargets();
    m_ready = InitRenderTarget() && InitShaders();
    SetPostEffect(EPostEffect_None);
}
