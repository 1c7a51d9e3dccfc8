/*
 * Runs VisualEffect on a real 32 x 16 GL context and judges it mostly by the pixels that reach the
 * screen. The fixture writes tiny shaders into a temporary resource root, and their arithmetic is
 * simple enough for the expected colours to be worked out by hand. A test typically readies the
 * effect object, selects an effect, draws a two-coloured world between BeginPostEffect and
 * EndPostEffect, reads the screen back and samples the middle of each half. The effect object,
 * file utilities, view and director are shared by the whole process, so SetUp points them at the
 * test's context and folder, and TearDown releases the effect object and restores the root.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/DrawPrimitives.h"
#include "engine/FileUtils.h"
#include "engine/GLStateCache.h"
#include "engine/GLView.h"
#include "engine/RenderTexture.h"
#include "engine/TextureCache.h"
#include "graphics/Shader.h"
#include "graphics/VisualEffect.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/TempDir.h"

// Own names: the folder's sources are compiled together.
namespace graphics_visual_effect_test {

using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

// Context, view frame and design resolution all use this size, so one world unit is one pixel and
// the scene target is expected to have the same size.
constexpr int kW = 32, kH = 16;

// Shared by all four shader pairs; only the fragment sources differ. Positions go through the
// matrix and texture coordinates pass unchanged.
const char* kQuadVertex = R"(
attribute vec4 position;
attribute vec2 texcoord;
uniform mat4 worldviewprojection;
varying vec2 v_uv;
void main() {
    gl_Position = worldviewprojection * position;
    v_uv = texcoord;
}
)";

// Compose: scene times intensity; gray; a per-channel lookup strip (256 x 1) followed by
// contrast, brightness and saturation (all 1 leave the colour as it is); bloom adds.
const char* kComposeFragment = R"(
precision mediump float;
varying vec2 v_uv;
uniform sampler2D SceneSampler;
uniform float SceneIntensity;
#ifdef USE_LUT
uniform sampler2D LUTSampler;
uniform float Saturation;
uniform float Contrast;
uniform float Brightness;
#endif
#ifdef USE_BLOOM
uniform sampler2D BloomSampler;
uniform float BloomIntensity;
#endif
void main() {
    vec4 c = texture2D(SceneSampler, v_uv);
    c.rgb *= SceneIntensity;
#ifdef USE_GRAY
    c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#ifdef USE_LUT
    c.r = texture2D(LUTSampler, vec2(c.r, 0.5)).r;
    c.g = texture2D(LUTSampler, vec2(c.g, 0.5)).g;
    c.b = texture2D(LUTSampler, vec2(c.b, 0.5)).b;
    c.rgb = ((c.rgb - 0.5) * Contrast + 0.5) * Brightness;
    c.rgb = mix(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.rgb, Saturation);
#endif
#ifdef USE_BLOOM
    c.rgb += texture2D(BloomSampler, v_uv).rgb * BloomIntensity;
#endif
    gl_FragColor = c;
}
)";

// The blur passes only copy (the test looks at the plumbing, not at the kernel).
const char* kGaussFragment = R"(
precision mediump float;
varying vec2 v_uv;
uniform sampler2D DiffuseSampleMap;
uniform vec2 viewportdimensioninv;
uniform float PixelOffset;
void main() {
    gl_FragColor = texture2D(DiffuseSampleMap, v_uv) + vec4(viewportdimensioninv * 0.0, 0.0, 0.0) * PixelOffset;
}
)";

// The output is a mask, not the scene's colour: step gives 1 for a channel at or above Threshold,
// else 0. At 0.7 the colour (0.8, 0.4, 0.2) becomes (1, 0, 0).
const char* kFilterFragment = R"(
precision mediump float;
varying vec2 v_uv;
uniform sampler2D SceneSampler;
uniform float Threshold;
void main() {
    vec4 c = texture2D(SceneSampler, v_uv);
    gl_FragColor = vec4(step(Threshold, c.rgb), 1.0);
}
)";

// Raised: the scene scaled by the factor; sharpen: inverted. Either way a visible mark.
const char* kBoxFragment = R"(
precision mediump float;
varying vec2 v_uv;
uniform sampler2D SceneSampler;
uniform vec2 viewportdimensioninv;
uniform float factor;
void main() {
    vec4 c = texture2D(SceneSampler, v_uv + viewportdimensioninv * 0.0);
#ifdef USE_FILTER_RAISED
    gl_FragColor = vec4(c.rgb / factor, 1.0);
#endif
#ifdef USE_FILTER_SHARPEN
    gl_FragColor = vec4(1.0 - c.rgb, 1.0);
#endif
}
)";

// Alpha is not compared. The tolerance is inclusive and absorbs the rounding of 8-bit targets,
// which a colour may pass through more than once.
bool near(RGBA a, RGBA b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

class VisualEffectTest : public ::testing::Test {
protected:
    // The context is checked first because everything after it needs working GL.
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        files = eng::FileUtils::getInstance();
        savedRoot = files->getResourceRoot();
        files->setResourceRoot(dir.path());
        // InitPostEffects builds its programs from these files, so they have to exist before the
        // test body runs.
        writeShaders();

        eng::GLView* view = eng::GLView::sharedOpenGLView();
        // Frame and design size are equal, so SHOW_ALL scales by 1 and leaves no borders;
        // otherwise the sampled pixels would not match world coordinates.
        view->setFrameSize(kW, kH);
        view->setDesignResolutionSize(kW, kH, eng::ResolutionPolicy::SHOW_ALL);
        view->setOpenGLReady(true);
        eng::Director* director = eng::Director::getInstance();
        director->setOpenGLView(view);
        director->setProjection(eng::kProjection3D);
    }
    // The effect object goes first, while the GL context, a member of the fixture, is still alive.
    // Releasing it for each test also keeps programs, current effect and history from reaching the
    // next one.
    void TearDown() override {
        VisualEffect::Release();
        eng::GLView::sharedOpenGLView()->setOpenGLReady(false);
        files->setResourceRoot(savedRoot);
    }
    // The fatal assertion leaves only this helper, not its caller. During SetUp the recorded
    // failure still keeps the test body from running.
    void write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(testsupport::writeFile(dir.file(name), bytes));
    }
    // Also called in the middle of a test to put back a shader that was deleted on purpose.
    void writeShaders() {
        for (const char* pair : {"compose", "filter", "boxfilter", "Optimized_gauss_5x5_faked"})
            write(std::string("Shaders/") + pair + "_vp.glsl", kQuadVertex);
        write("Shaders/compose_fp.glsl", kComposeFragment);
        write("Shaders/filter_fp.glsl", kFilterFragment);
        write("Shaders/boxfilter_fp.glsl", kBoxFragment);
        write("Shaders/Optimized_gauss_5x5_faked_fp.glsl", kGaussFragment);
    }
    // A 256 x 1 lookup strip that inverts every channel.
    void writeInvertingLut(int id) {
        // Texel i holds 255 - i, so a channel of 204 looks up 51 and 0 looks up 255.
        std::vector<uint8_t> px(256 * 4);
        for (int i = 0; i < 256; ++i) {
            px[i * 4 + 0] = px[i * 4 + 1] = px[i * 4 + 2] = static_cast<uint8_t>(255 - i);
            px[i * 4 + 3] = 255;
        }
        // The bytes are a PNG under a .pvr.ccz name, so the grading tests hold only if the loader
        // goes by content and not by extension.
        write("Shaders/" + std::to_string(id) + ".pvr.ccz", testsupport::encodePng(256, 1, px));
    }
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    VisualEffect* ready() {
        VisualEffect* fx = VisualEffect::GetInstance();
        fx->InitPostEffects();
        EXPECT_TRUE(fx->IsReady());
        return fx;
    }
    // The world of the test: left half one colour, right half another, under the current
    // (director's) matrices.
    static void drawWorld(eng::Color4F left, eng::Color4F right) {
        eng::DrawPrimitives::drawSolidRect({0.f, 0.f}, {kW / 2.f, float(kH)}, left);
        eng::DrawPrimitives::drawSolidRect({kW / 2.f, 0.f}, {float(kW), float(kH)}, right);
    }
    // One bracketed frame of the world.
    void frame(VisualEffect* fx, eng::Color4F left, eng::Color4F right) {
        // The screen is cleared before the bracket opens, since BeginPostEffect may redirect
        // drawing to the scene target. The read comes after EndPostEffect, when the processed
        // picture is on the screen.
        gl.clear(0.f, 0.f, 0.f, 1.f);
        fx->BeginPostEffect();
        drawWorld(left, right);
        fx->EndPostEffect();
        gl.read();
    }
    // Samples (8, 8) and (24, 8), the centres of the halves and far from the seam at x 16, so
    // filtering there cannot mix the colours. Both return the last gl.read(), not the live
    // framebuffer.
    RGBA left() const { return gl.pixel(kW / 4, kH / 2); }
    RGBA right() const { return gl.pixel(3 * kW / 4, kH / 2); }

    // Declared first so that it is destroyed last, after the other members.
    GLTestContext gl{kW, kH};
    testsupport::TempDir dir;
    eng::FileUtils* files = nullptr;
    std::string savedRoot;
    const eng::Color4F red{1.f, 0.f, 0.f, 1.f};
    const eng::Color4F blue{0.f, 0.f, 1.f, 1.f};
    // Three different channels, 204, 102 and 51 in bytes, so a swapped or dropped channel shows
    // up.
    const eng::Color4F olive{0.8f, 0.4f, 0.2f, 1.f};
};

}  // namespace

TEST_F(VisualEffectTest, WithoutAnEffectTheWorldDrawsStraightToTheScreen) {
    VisualEffect* fx = ready();
    EXPECT_EQ(fx->GetPostEffect(), EPostEffect_None);
    // Starting from program 0 lets the check after the empty bracket show that it leaves no
    // program bound.
    eng::GLStateCache::useProgram(0);
    gl.clear(0.f, 0.f, 0.f, 1.f);
    fx->BeginPostEffect();
    // Starts at -1 so that a query that writes nothing cannot pass for framebuffer 0.
    GLint fbo = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    EXPECT_EQ(fbo, 0);
    EXPECT_EQ(fx->GetCurrentTarget(), nullptr);
    fx->EndPostEffect();
    EXPECT_EQ(eng::GLStateCache::currentProgram(), 0u);
    frame(fx, red, blue);
    EXPECT_EQ(left(), (RGBA{255, 0, 0, 255}));
    EXPECT_EQ(right(), (RGBA{0, 0, 255, 255}));
}

TEST_F(VisualEffectTest, GrayAndDimmedComposeAreDrawnThroughTheSceneTarget) {
    VisualEffect* fx = ready();
    ASSERT_NE(fx->GetSceneTarget(), nullptr);
    EXPECT_EQ(fx->GetSceneTarget()->getWidth(), kW);
    EXPECT_EQ(fx->GetSceneTarget()->getHeight(), kH);

    fx->SetPostEffect(EPostEffect_Gray);
    frame(fx, red, olive);
    // Pure red keeps only its own weight: 0.299 x 255 = 76.2.
    EXPECT_TRUE(near(left(), {76, 76, 76, 255})) << testsupport::toString(left());
    // 0.8 * 0.299 + 0.4 * 0.587 + 0.2 * 0.114 = 0.4974
    EXPECT_TRUE(near(right(), {127, 127, 127, 255})) << testsupport::toString(right());
    EXPECT_EQ(fx->GetCurrentTarget(), nullptr);
    GLint fbo = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    EXPECT_EQ(fbo, 0);

    // The slow-motion pause: the scene as it is, then dimmed to 30 %.
    fx->SetPostEffect(EPostEffect_Compose);
    frame(fx, red, olive);
    // 255 x 0.3 = 76.5 can round either way; olive gives 61.2, 30.6 and 15.3.
    EXPECT_TRUE(near(left(), {77, 0, 0, 255}, 4)) << testsupport::toString(left());
    EXPECT_TRUE(near(right(), {61, 31, 15, 255}, 4)) << testsupport::toString(right());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(VisualEffectTest, WhatIsDrawnAfterTheBracketStaysUnprocessed) {
    VisualEffect* fx = ready();
    fx->SetPostEffect(EPostEffect_Gray);
    gl.clear(0.f, 0.f, 0.f, 1.f);
    // The bracket is written out because frame() reads back right after it, and here something is
    // drawn in between. Had the blue been processed too, it would read as gray 29 (0.114 x 255).
    fx->BeginPostEffect();
    drawWorld(red, red);
    fx->EndPostEffect();
    // A node kept apart from the effect, over the right half.
    eng::DrawPrimitives::drawSolidRect({kW / 2.f, 0.f}, {float(kW), float(kH)}, blue);
    gl.read();
    EXPECT_TRUE(near(left(), {76, 76, 76, 255}));
    EXPECT_EQ(right(), (RGBA{0, 0, 255, 255}));
}

TEST_F(VisualEffectTest, MapsWithAGradingTextureAreColourGraded) {
    writeInvertingLut(34);
    VisualEffect* fx = ready();
    fx->SetColorTextureId(34);
    EXPECT_EQ(fx->GetPostEffect(), EPostEffect_LUT);
    EXPECT_EQ(fx->GetGradingId(), 34);
    ASSERT_NE(fx->GetGradingTexture(), nullptr);
    eng::Texture2D* first = fx->GetGradingTexture();

    frame(fx, red, olive);
    // Each channel becomes 255 minus itself: olive 204, 102, 51 turns into 51, 153, 204. This
    // holds only with saturation, contrast and brightness at 1, where the later steps of the
    // shader change nothing.
    EXPECT_TRUE(near(left(), {0, 255, 255, 255})) << testsupport::toString(left());
    EXPECT_TRUE(near(right(), {51, 153, 204, 255})) << testsupport::toString(right());

    // The second time the texture comes from the map: the file is no longer needed.
    ASSERT_EQ(std::remove(dir.file("Shaders/34.pvr.ccz").c_str()), 0);
    // With the file deleted and unused cache entries purged, getting the same pointer again shows
    // that the effect object itself keeps the texture.
    eng::TextureCache::getInstance()->removeUnusedTextures();
    fx->SetColorTextureId(34);
    EXPECT_EQ(fx->GetGradingTexture(), first);
    EXPECT_EQ(fx->GetPostEffect(), EPostEffect_LUT);

    // An id without a grading texture (not listed, or listed with no file) means no effect.
    for (int id : {36, 35}) {
        // Each round first selects a working grade, so the None and the null texture must come
        // from the second call and not from the round before.
        fx->SetColorTextureId(34);
        fx->SetColorTextureId(id);
        EXPECT_EQ(fx->GetPostEffect(), EPostEffect_None) << id;
        EXPECT_EQ(fx->GetGradingTexture(), nullptr) << id;
    }
    frame(fx, red, olive);
    EXPECT_EQ(left(), (RGBA{255, 0, 0, 255}));
}

TEST_F(VisualEffectTest, InitColorTextureLoadsEveryListedFileThatExists) {
    writeInvertingLut(3202);
    writeInvertingLut(601);
    writeInvertingLut(36);  // not a grading id: never loaded
    VisualEffect* fx = ready();
    fx->InitColorTexture();
    // Deleted after the preload, so selecting 601 can only succeed with the texture already in
    // memory. Id 36 has a file and still gives no effect: the id list decides, not the folder.
    ASSERT_EQ(std::remove(dir.file("Shaders/601.pvr.ccz").c_str()), 0);
    fx->SetColorTextureId(601);
    EXPECT_EQ(fx->GetPostEffect(), EPostEffect_LUT);
    fx->SetColorTextureId(36);
    EXPECT_EQ(fx->GetPostEffect(), EPostEffect_None);
    EXPECT_TRUE(VisualEffect::IsGradingId(3202));
    EXPECT_FALSE(VisualEffect::IsGradingId(3201));
}

// The steps run in sequence on one object, so each depends on those before it. Setting an effect
// remembers the one it replaces, and clearing leaves that memory alone: Compose replaces Gray,
// clear gives None, and restore brings back Gray, not Compose. No shaders are initialised, since
// only the bookkeeping is checked.
TEST_F(VisualEffectTest, EffectHistoryFollowsSetClearAndRestore) {
    VisualEffect* fx = VisualEffect::GetInstance();
    struct Step {
        const char* op;
        int arg;
        EPostEffect current;
    } steps[] = {
        {"set", EPostEffect_Gray, EPostEffect_Gray},
        {"restore", 0, EPostEffect_None},
        {"set", EPostEffect_Gray, EPostEffect_Gray},
        {"set", EPostEffect_LUT, EPostEffect_LUT},
        {"restore", 0, EPostEffect_Gray},  // revived on a graded map: still gray
        {"set", EPostEffect_Compose, EPostEffect_Compose},
        {"clear", 0, EPostEffect_None},
        {"restore", 0, EPostEffect_Gray},
    };
    for (const Step& s : steps) {
        if (std::string(s.op) == "set")
            fx->SetPostEffect(static_cast<EPostEffect>(s.arg));
        else if (std::string(s.op) == "clear")
            fx->ClearPostEffect();
        else
            fx->RestoreLastPostEffect();
        EXPECT_EQ(fx->GetPostEffect(), s.current) << s.op << " " << s.arg;
    }
    EXPECT_EQ(VisualEffect::CreateInstance(), fx);
}

TEST_F(VisualEffectTest, AFailedInitLeavesNoEffectUntilALaterInitSucceeds) {
    ASSERT_EQ(std::remove(dir.file("Shaders/boxfilter_fp.glsl").c_str()), 0);
    VisualEffect* fx = VisualEffect::GetInstance();
    fx->InitPostEffects();
    EXPECT_FALSE(fx->IsReady());
    EXPECT_NE(fx->GetProgram(4), nullptr);  // those before the failure stay
    EXPECT_EQ(fx->GetProgram(5), nullptr);
    fx->SetPostEffect(EPostEffect_Gray);
    frame(fx, red, blue);
    EXPECT_EQ(left(), (RGBA{255, 0, 0, 255}));  // drawn directly

    writeShaders();
    fx->InitPostEffects();
    ASSERT_TRUE(fx->IsReady());
    eng::RenderTexture* target = fx->GetSceneTarget();
    Shader* program = fx->GetProgram(8);
    fx->InitPostEffects();  // ready: nothing changes
    EXPECT_EQ(fx->GetSceneTarget(), target);
    EXPECT_EQ(fx->GetProgram(8), program);
    // Gray was selected while the programs were incomplete and is not selected again; the
    // successful init alone makes it take effect.
    frame(fx, red, blue);
    EXPECT_TRUE(near(left(), {76, 76, 76, 255}));

    fx->ReLoadAll();
    EXPECT_TRUE(fx->IsReady());
    // The reload ends the current effect but keeps it as the last one, unlike ClearPostEffect,
    // which does not record what it clears.
    EXPECT_EQ(fx->GetPostEffect(), EPostEffect_None);
    EXPECT_EQ(fx->GetLastPostEffect(), EPostEffect_Gray);
}

TEST_F(VisualEffectTest, SwitchingToTheCurrentTargetNeitherEndsNorClearsIt) {
    VisualEffect* fx = ready();
    eng::RenderTexture* target = fx->GetSceneTarget();
    fx->SetRenderTarget(target);
    eng::DrawPrimitives::drawSolidRect({0.f, 0.f}, {float(kW), float(kH)}, red);
    // The target is already current, so the request to clear must be ignored and the red just
    // drawn must survive.
    fx->SwitchRenderTarget(target, true);
    EXPECT_TRUE(target->isActive());
    unsigned char p[4] = {0, 0, 0, 0};
    // Reads the framebuffer bound at this moment, the target's own, so it has to come before
    // SetDefaultRenderTarget.
    glReadPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    EXPECT_EQ(p[0], 255);
    fx->SetDefaultRenderTarget();
    EXPECT_FALSE(target->isActive());
    EXPECT_EQ(fx->GetCurrentTarget(), nullptr);
}

TEST_F(VisualEffectTest, BlurBloomAndFilterRunTheirPassesWithoutGLErrors) {
    VisualEffect* fx = ready();
    fx->SetPostEffect(EPostEffect_Blur);  // copies through target B
    frame(fx, red, olive);
    EXPECT_EQ(left(), (RGBA{255, 0, 0, 255}));
    EXPECT_TRUE(near(right(), {204, 102, 51, 255}));

    // Bloom: threshold 0.7 keeps red of the left, red of the right (0.8); a quarter of it is added.
    fx->SetPostEffect(EPostEffect_Bloom);
    frame(fx, red, olive);
    EXPECT_TRUE(near(left(), {255, 0, 0, 255}, 4)) << testsupport::toString(left());
    // The scene enters at 0.9 and the mask, 1 for red only, at 0.25: 204 x 0.9 + 255 x 0.25 = 247,
    // while 102 and 51 just drop to 92 and 46. On the left 0.9 + 0.25 exceeds 1 and clamps to 255.
    EXPECT_TRUE(near(right(), {247, 92, 46, 255}, 4)) << testsupport::toString(right());

    fx->SetPostEffect(EPostEffect_Filter);
    frame(fx, red, olive);  // raised: divided by 1.5
    EXPECT_TRUE(near(left(), {170, 0, 0, 255})) << testsupport::toString(left());
    // The frame before used the raised variant without asking for it, so that is the default.
    fx->SetRaisedFilter(false);
    frame(fx, red, olive);  // sharpen: inverted
    EXPECT_TRUE(near(left(), {0, 255, 255, 255})) << testsupport::toString(left());
    // GL keeps an error flag until it is queried, so this one check covers the passes of all the
    // frames above.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(fx->GetCurrentTarget(), nullptr);
}

}  // namespace graphics_visual_effect_test
