#pragma once
// Full-screen post effects of the world view. While an effect is set, the map's draw sends
// everything into an off-screen target the size of the window in pixels (BeginPostEffect)
// and composes it back to the screen through one shader pass (EndPostEffect):
//
//   VisualEffect* fx = VisualEffect::GetInstance();
//   fx->InitPostEffects();                  // once, with a current GL context
//   fx->SetPostEffect(EPostEffect_Gray);
//   fx->BeginPostEffect();  ... draw the world ...  fx->EndPostEffect();
//
// The programs come from the file pairs under "Shaders/" (graphics/Shader.h); the grading
// lookup textures are "Shaders/<map id>.pvr.ccz". Main (GL) thread only.

#include <cstdint>
#include <map>

#include "engine/Geometry.h"

class Shader;

namespace eng {
class RenderTexture;
class Texture2D;
}  // namespace eng

enum EPostEffect : int32_t {
    EPostEffect_None = 0,
    EPostEffect_Compose = 1,  // plain compose, then the screen dimmed (slow-motion pause)
    EPostEffect_Blur = 2,     // two-pass 5x5 Gaussian
    EPostEffect_Bloom = 3,    // threshold, blur, scene plus bloom
    EPostEffect_LUT = 4,      // colour grading through the map's lookup texture
    EPostEffect_Filter = 5,   // raised or sharpen box filter
    EPostEffect_Gray = 6,
};

class VisualEffect {
public:
    static constexpr int kProgramCount = 9;
    // The map ids that have a grading texture.
    static constexpr int kGradingIds[] = {33,   34,   35,   38,   147,  601,  604,  605,  3020, 3030,
                                          3040, 3050, 3070, 3072, 3080, 3090, 3100, 3112, 3120, 3130,
                                          3140, 3150, 3152, 3170, 3180, 3190, 3200, 3202};
    static bool IsGradingId(int id);

    static VisualEffect* GetInstance();
    static VisualEffect* CreateInstance();
    // The instance if one exists (makes none).
    static VisualEffect* Peek() { return Singleton; }
    static void Release();

    // Once: takes the window sizes, makes the scene target and the nine programs. Does
    // nothing while ready; tried again on a later call after a failure.
    void InitPostEffects();
    bool InitRenderTarget();
    bool InitShaders();
    // Loads every grading texture ahead of time.
    void InitColorTexture();
    // The map's grading texture: EPostEffect_LUT when there is one, else EPostEffect_None.
    void SetColorTextureId(int id);

    // The current effect becomes the previous one.
    void SetPostEffect(EPostEffect effect);
    EPostEffect GetPostEffect() const { return m_curEffect; }
    EPostEffect GetLastPostEffect() const { return m_prevEffect; }
    // Current := none; the previous one stays.
    void ClearPostEffect() { m_curEffect = EPostEffect_None; }
    // Current := previous.
    void RestoreLastPostEffect() { m_curEffect = m_prevEffect; }

    void BeginPostEffect();
    void EndPostEffect();

    void SetRenderTarget(eng::RenderTexture* target) { SwitchRenderTarget(target, true); }
    void SetDefaultRenderTarget() { SwitchRenderTarget(nullptr, true); }
    // Ends the current target and begins `target` (cleared to opaque black when asked); null
    // goes back to the screen. Nothing when `target` is already current.
    void SwitchRenderTarget(eng::RenderTexture* target, bool clear);

    void ImpApplyGaussianBlur();
    // One full-screen pass of w x h through the program with its kept uniform values.
    void RenderQuad(Shader* program, float width, float height);
    eng::Mat4 GetMVPMat(float width, float height) const;
    void SetDefaultViewPort();
    // After the GL context was re-created: programs and scene target anew, effect none.
    void ReLoadAll();
    void DrawAll() {}

    bool IsReady() const { return m_ready; }
    Shader* GetProgram(int id) const;
    eng::RenderTexture* GetSceneTarget() const { return m_sceneTarget; }
    eng::RenderTexture* GetCurrentTarget() const { return m_currentTarget; }
    eng::Texture2D* GetGradingTexture() const { return m_gradingTexture; }
    int GetGradingId() const { return m_gradingId; }
    void SetRaisedFilter(bool raised) { m_raisedFilter = raised; }

private:
    VisualEffect();
    ~VisualEffect();
    VisualEffect(const VisualEffect&) = delete;
    VisualEffect& operator=(const VisualEffect&) = delete;

    void DeletePrograms();
    void ReleaseTargets();
    // Makes an intermediate target on first use; false when it cannot be made.
    bool EnsureTarget(eng::RenderTexture*& target, int width, int height);
    eng::Texture2D* LoadGradingTexture(int id);
    void ComposeToScreen(Shader* program);
    // The program of a composing pass with the scene bound; without it drawing goes back to
    // the screen and null is returned.
    Shader* BeginCompose(int id, eng::Texture2D* scene);

    static VisualEffect* Singleton;

    eng::RenderTexture* m_currentTarget = nullptr;
    eng::RenderTexture* m_sceneTarget = nullptr;
    eng::RenderTexture* m_targetB = nullptr;
    eng::RenderTexture* m_targetC = nullptr;
    eng::RenderTexture* m_targetD = nullptr;
    EPostEffect m_curEffect = EPostEffect_None;
    EPostEffect m_prevEffect = EPostEffect_None;
    eng::Size m_winSize;
    eng::Size m_winSizeInPixels;
    bool m_raisedFilter = true;
    float m_dimColor[4] = {0.f, 0.f, 0.f, 0.f};
    std::map<int, Shader*> m_programs;
    std::map<int, eng::Texture2D*> m_gradingTextures;  // one reference each
    int m_gradingId = -1;
    eng::Texture2D* m_gradingTexture = nullptr;
    bool m_ready = false;
};
