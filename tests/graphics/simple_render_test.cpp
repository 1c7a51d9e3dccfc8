/*
 * Draws textured quads through the shared SimpleRender batcher onto a small off-screen surface and
 * checks the pixels together with the number of GL draw calls. A test hands a lambda to frame(),
 * which runs it as the draw of a node in a real director frame and returns that frame's draw-call
 * count. Inside the lambda the order is material, quads, DrawAll, then gl.read, because the pixel
 * helpers look at the last read-back. The batcher, the director and the view are reached through
 * static accessors and outlive a single test, so the fixture sets them up afresh and tears them
 * down each time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/GLView.h"
#include "engine/MatrixStack.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ShaderCache.h"
#include "engine/Texture2D.h"
#include "graphics/SimpleRender.h"
#include "support/GLTestContext.h"

// Own names: the folder's sources are compiled together.
namespace graphics_simple_render_test {

using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

// Side of the surface, the frame and the design resolution alike, so one world unit is one pixel
// and quad coordinates can be compared with pixels directly.
constexpr int kSize = 32;
constexpr RGBA kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

// A sprite program of the usual kind: colour from unit 0, alpha from the red channel of the
// companion on unit 1, both times the vertex colour; a positive intensity mixes the colour
// toward the add colour.
const char* kSpriteFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_alphaTexture;
uniform vec4 u_addColor;
uniform float u_addColorIntensity;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord);
    c.a = texture2D(u_alphaTexture, v_texCoord).r;
    c *= v_color;
    if (u_addColorIntensity > 0.0)
        c.rgb = clamp(mix(c.rgb, u_addColor.rgb, u_addColorIntensity), 0.0, 1.0);
    gl_FragColor = c;
}
)";

// The caller owns the reference that comes from new and must release it. With a single texel the
// texture coordinates do not matter: the whole quad gets one colour.
eng::Texture2D* solidTexture(RGBA c) {
    const uint8_t px[4] = {c.r, c.g, c.b, c.a};
    auto* tex = new eng::Texture2D();
    EXPECT_TRUE(tex->initWithData(px, sizeof px, eng::Texture2D::PixelFormat::RGBA8888, 1, 1));
    tex->setAliasTexParameters();
    return tex;
}

// Runs its body as the draw of a node in a real director frame, so that the frame's draw-call
// counter sees what the body drew.
class BodyNode : public eng::Node {
public:
    // Set for the length of one frame(). The check in draw() matters for loops run at other times,
    // such as the one in TearDown, because calling an empty std::function throws.
    std::function<void()> body;
    void draw() override {
        if (body) body();
    }
};

// Compares channel by channel, for results that rounding may shift: half of 255 is 127.5 and may
// be stored as 127 or 128. The channels are promoted to int before the subtraction, so a
// difference cannot wrap around.
bool near(RGBA a, RGBA b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

class SimpleRenderTest : public ::testing::Test {
protected:
    // A failing ASSERT leaves SetUp at once; gtest then skips the test body but still runs
    // TearDown, which is why the pointers start as null.
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        red = solidTexture(kRed);
        green = solidTexture(kGreen);
        white = solidTexture(kWhite);
        sprite = new eng::GLProgram();
        ASSERT_TRUE(sprite->build(eng::ShaderCache::positionTextureColorVertexSource(), kSpriteFragment))
            << sprite->fragmentShaderLog() << sprite->programLog();
        plain = eng::ShaderCache::getInstance()->programForKey(eng::kShader_PositionTextureColor);
        ASSERT_NE(plain, nullptr);
        batcher = SimpleRender::GetInstance();
        // The common starting point for the tests: nearest filtering, so a texel keeps its pure
        // colour and can be compared exactly.
        batcher->SetAntiAlias(false);

        eng::GLView* view = eng::GLView::sharedOpenGLView();
        view->setFrameSize(kSize, kSize);
        view->setDesignResolutionSize(kSize, kSize, eng::ResolutionPolicy::SHOW_ALL);
        view->setOpenGLReady(true);
        eng::Director* director = eng::Director::getInstance();
        director->setOpenGLView(view);
        director->setProjection(eng::kProjection2D);
        // Opaque black, so a pixel that nothing has drawn on equals kBlack in all four channels.
        director->setClearColor(eng::Color4F(0.f, 0.f, 0.f, 1.f));
        // The fixture keeps the reference from new besides whatever the scene holds, so the node
        // stays usable by frame() until TearDown releases it.
        node = new BodyNode();
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(node);
        director->runWithScene(scene);
    }
    // The batcher goes first, while the textures and programs it was given still exist. The
    // director gets one more loop after end() before the node and the textures are released.
    void TearDown() override {
        SimpleRender::Release();
        eng::Director* director = eng::Director::getInstance();
        director->end();
        director->mainLoop(0.f);
        eng::GLView::sharedOpenGLView()->setOpenGLReady(false);
        eng::safeRelease(node);
        eng::safeRelease(red);
        eng::safeRelease(green);
        eng::safeRelease(white);
        eng::safeRelease(sprite);
    }

    // One director frame that runs `body` while the scene draws; the frame's draw calls.
    unsigned frame(std::function<void()> body) {
        node->body = std::move(body);
        // Runs the body to its end before returning. An ASSERT that fails in the body leaves the
        // lambda and not the test, so the checks after frame() still run.
        eng::Director::getInstance()->mainLoop(0.025f);
        // The bodies capture locals of the test by reference; a loop run after the test has
        // returned must not find them here.
        node->body = nullptr;
        return eng::Director::getInstance()->getDrawCalls();
    }

    // A null program stands for the fixture's sprite program, so a test that needs a missing one
    // has to call SetMaterial itself. The program comes before the alpha texture here, the other
    // way round than in SetMaterial.
    void material(eng::Texture2D* tex, eng::GLProgram* program = nullptr, eng::Texture2D* alpha = nullptr,
                  eng::Color4F mix = eng::Color4F(0.f, 0.f, 0.f, 0.f), float intensity = 0.f) {
        batcher->SetMaterial(tex, alpha, mix, intensity, program ? program : sprite);
    }
    // A w x h rectangle with its lower-left corner at (x, y), y up; the whole texture on it.
    void quad(float x, float y, float w, float h, eng::Color4B c = eng::Color4B(255, 255, 255, 255)) {
        // Corners go in as top left, top right, bottom right, bottom left, with texture
        // coordinates in the same order. World y grows upward while v grows downward, so the top
        // left corner (x, y + h) gets (0, 0).
        batcher->Draw({x, y + h, 0.f}, {x + w, y + h, 0.f}, {x + w, y, 0.f}, {x, y, 0.f}, {0.f, 0.f},
                      {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}, c);
    }
    // The pixel in the middle of the rectangle quad(x, y, w, h) covers (read-back is top-down).
    RGBA at(float x, float y, float w = 1.f, float h = 1.f) {
        // at(2, 2, 4, 4) reads column 2 + 2 = 4 and row 31 - 4 = 27. The defaults of 1 x 1 give
        // the pixel at (x, y) itself, since the added half is cut off.
        return gl.pixel(static_cast<int>(x + w / 2), kSize - 1 - static_cast<int>(y + h / 2));
    }

    // Constructed with the fixture and destroyed after TearDown, so a GL context is there for as
    // long as textures and programs are created and released.
    GLTestContext gl{kSize, kSize};
    eng::Texture2D *red = nullptr, *green = nullptr, *white = nullptr;
    eng::GLProgram* sprite = nullptr;
    eng::GLProgram* plain = nullptr;
    SimpleRender* batcher = nullptr;
    BodyNode* node = nullptr;
};

}  // namespace

// The first read-back is taken with three quads queued and must still be black, so Draw only fills
// the queue. The same pixel turns red after DrawAll. A total of 1 also shows that the frame itself
// adds no draw call to the count.
TEST_F(SimpleRenderTest, QuadsOfOneMaterialWaitAndThenGoOutInOneDraw) {
    unsigned calls = frame([&] {
        material(red);
        quad(2, 2, 4, 4);
        quad(20, 4, 6, 6);
        quad(10, 24, 4, 4);
        EXPECT_EQ(batcher->GetQuadCount(), 3);
        gl.read();
        EXPECT_EQ(at(2, 2, 4, 4), kBlack) << "drawn before the flush";
        batcher->DrawAll();
        EXPECT_EQ(batcher->GetQuadCount(), 0);
        gl.read();
        EXPECT_EQ(at(2, 2, 4, 4), kRed);
        EXPECT_EQ(at(20, 4, 6, 6), kRed);
        EXPECT_EQ(at(10, 24, 4, 4), kRed);
        EXPECT_EQ(at(15, 15), kBlack);
    });
    EXPECT_EQ(calls, 1u);
}

TEST_F(SimpleRenderTest, EachQuadKeepsTheModelViewItWasQueuedUnder) {
    // Two "actors" under their own translations, each drawing its frame at once, as bodies
    // do: one GL draw, each quad at its own place, whatever the model-view at the flush.
    eng::MatrixStack* ms = eng::MatrixStack::getInstance();
    unsigned calls = frame([&] {
        for (int actor = 0; actor < 2; ++actor) {
            ms->push(eng::MatrixMode::ModelView);
            // Both actors queue the same local rectangle, and the translation alone separates
            // them: its corner (0, 0) belongs at (2, 4) for the first and at (20, 4) for the
            // second.
            ms->translate(actor == 0 ? 2.f : 20.f, 4.f, 0.f);
            // The choice flips while the batch is queued; the last one is the same each time.
            batcher->SetAntiAlias(true);
            material(red);
            batcher->SetAntiAlias(false);
            material(red);
            quad(0, 0, 6, 6);
            batcher->DrawAll();
            ms->pop(eng::MatrixMode::ModelView);
        }
        ms->push(eng::MatrixMode::ModelView);
        ms->translate(9.f, 9.f, 0.f);
        gl.read();
        ms->pop(eng::MatrixMode::ModelView);
        EXPECT_EQ(at(2, 4, 6, 6), kRed);
        EXPECT_EQ(at(20, 4, 6, 6), kRed);
        // The first actor's place moved by the extra translation: 2 + 9 = 11 and 4 + 9 = 13. Red
        // here would mean that (9, 9) had been added to an already placed quad; red at (0, 0)
        // below would mean that no translation was applied.
        EXPECT_EQ(at(11, 13, 6, 6), kBlack);
        EXPECT_EQ(at(0, 0, 1, 1), kBlack);
    });
    EXPECT_EQ(calls, 1u);
}

TEST_F(SimpleRenderTest, CornersLandWhereTheyAreNamed) {
    // 2x2 picture, rows top-down: red green / blue white.
    const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto* tex = new eng::Texture2D();
    ASSERT_TRUE(tex->initWithData(px, sizeof px, eng::Texture2D::PixelFormat::RGBA8888, 2, 2));
    frame([&] {
        material(tex);
        // Spans 8 to 24 on both axes, so with nearest filtering a texel becomes an 8 x 8 block.
        // The checks read the middle of the blocks, for example pixel (12, 20) for the top left
        // one, and two points outside the quad.
        quad(8, 8, 16, 16);
        batcher->DrawAll();
        gl.read();
        EXPECT_EQ(at(8, 16, 8, 8), kRed) << "top left";
        EXPECT_EQ(at(16, 16, 8, 8), kGreen) << "top right";
        EXPECT_EQ(at(8, 8, 8, 8), kBlue) << "bottom left";
        EXPECT_EQ(at(16, 8, 8, 8), kWhite) << "bottom right";
        EXPECT_EQ(at(4, 4), kBlack);
        EXPECT_EQ(at(27, 27), kBlack);
    });
    tex->release();
}

TEST_F(SimpleRenderTest, OnlyAChangeOfTextureProgramOrMixFlushes) {
    struct Case {
        const char* what;
        std::function<void()> second;
        bool flushes;
    };
    const eng::Color4F none(0.f, 0.f, 0.f, 0.f);
    // What counts is a change of value, not of the picture: the red mix has intensity 0, and the
    // shader does not read the alpha of the add colour, yet both must flush. A new alpha texture
    // alone keeps the batch open, so both quads then go out in one draw.
    const Case cases[] = {
        {"same material", [&] { material(red); }, false},
        {"other texture", [&] { material(green); }, true},
        {"other program", [&] { material(red, plain); }, true},
        {"mix red", [&] { material(red, sprite, nullptr, eng::Color4F(0.5f, 0.f, 0.f, 0.f)); }, true},
        {"mix alpha", [&] { material(red, sprite, nullptr, eng::Color4F(0.f, 0.f, 0.f, 1.f)); }, true},
        {"intensity", [&] { material(red, sprite, nullptr, none, 0.25f); }, true},
        {"alpha texture only", [&] { material(red, sprite, white); }, false},
        {"anti-alias flag",
         [&] {
             batcher->SetAntiAlias(true);
             material(red);
         },
         false},
    };
    for (const Case& c : cases) {
        // The flag stays in the batcher between frames, and the anti-alias row leaves it on.
        batcher->SetAntiAlias(false);
        unsigned calls = frame([&] {
            material(red);
            quad(2, 2, 8, 8);
            c.second();
            // Read straight after the second material: 0 means the switch itself has drawn the
            // first quad, 1 means it is still waiting. The read-back that follows checks the same
            // on the surface.
            EXPECT_EQ(batcher->GetQuadCount(), c.flushes ? 0 : 1) << c.what;
            gl.read();
            EXPECT_EQ(at(2, 2, 8, 8), c.flushes ? kRed : kBlack) << c.what;
            quad(20, 20, 8, 8);
            batcher->DrawAll();
            gl.read();
            EXPECT_EQ(at(2, 2, 8, 8), kRed) << c.what;
        });
        // The closing DrawAll accounts for one draw, and a flush caused by the switch for another.
        // Rows start with an empty queue because the previous one ended in DrawAll, so setting red
        // again costs nothing.
        EXPECT_EQ(calls, c.flushes ? 2u : 1u) << c.what;
    }
}

TEST_F(SimpleRenderTest, FlushDrawsTheQueueInOrder) {
    const eng::Color4B r(255, 0, 0, 255), g(0, 255, 0, 255);
    struct Case {
        eng::Color4B first, second;
        RGBA overlap;
    } cases[] = {{r, g, kGreen}, {g, r, kRed}};
    // The first quad covers 4 to 20, the second 12 to 28, and pixel (16, 16) lies in both. Running
    // the colours in both orders shows that the later quad wins whatever its colour; (6, 6) and
    // (24, 24) belong to one quad each.
    for (const Case& c : cases) {
        frame([&] {
            material(white);
            quad(4, 4, 16, 16, c.first);
            quad(12, 12, 16, 16, c.second);
            batcher->DrawAll();
            gl.read();
            EXPECT_EQ(at(14, 14, 4, 4), c.overlap);
            EXPECT_EQ(at(6, 6), c.first == r ? kRed : kGreen);
            EXPECT_EQ(at(24, 24), c.second == r ? kRed : kGreen);
        });
    }
}

TEST_F(SimpleRenderTest, AFullBatchFlushesBeforeTheNextQuad) {
    unsigned calls = frame([&] {
        material(red);
        // Lays the batch out as one-pixel quads, 16 to a row: quad 17 sits at (1, 1). The columns
        // end at 15, clear of the quad at 24, and the rows fit the surface as long as kMaxQuads is
        // at most 16 x 32 = 512.
        for (int i = 0; i < SimpleRender::kMaxQuads; ++i) quad(float(i % 16), float(i / 16), 1, 1);
        EXPECT_EQ(batcher->GetQuadCount(), SimpleRender::kMaxQuads);
        gl.read();
        EXPECT_EQ(at(0, 0), kBlack);

        quad(24, 24, 2, 2);
        // Draw found the queue full, sent it out and put the new quad into the next batch, so the
        // count is 1 and not 0.
        EXPECT_EQ(batcher->GetQuadCount(), 1);
        gl.read();
        // ASSERT, so a broken batch reports its first bad quad and not hundreds.
        for (int i = 0; i < SimpleRender::kMaxQuads; ++i)
            ASSERT_EQ(at(float(i % 16), float(i / 16)), kRed) << "quad " << i;
        EXPECT_EQ(at(24, 24, 2, 2), kBlack);
        batcher->DrawAll();
        gl.read();
        EXPECT_EQ(at(24, 24, 2, 2), kRed);
        EXPECT_EQ(at(20, 20), kBlack);
    });
    EXPECT_EQ(calls, 2u);
}

TEST_F(SimpleRenderTest, NothingQueuedDrawsNothingAndTouchesNoState) {
    unsigned calls = frame([&] {
        batcher->DrawAll();  // before any material
        material(red);
        // Marker values, set after material() so that nothing but the next DrawAll could change
        // them. If it prepared its state before looking at the queue, the program or the blending
        // would differ afterwards.
        eng::GLStateCache::useProgram(0);
        eng::GLStateCache::enableBlend(false);
        batcher->DrawAll();
        EXPECT_EQ(eng::GLStateCache::currentProgram(), 0u);
        EXPECT_FALSE(eng::GLStateCache::isBlendEnabled());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

        // A flush empties the queue: a second one draws nothing more.
        quad(2, 2, 4, 4);
        batcher->DrawAll();
        batcher->DrawAll();
    });
    // The one quad accounts for this call; the three flushes with an empty queue add none.
    EXPECT_EQ(calls, 1u);
}

TEST_F(SimpleRenderTest, MixColourAndAlphaCompanionReachTheProgram) {
    eng::Texture2D* clear = solidTexture(kBlack);  // red channel 0: fully transparent
    const eng::Color4F blue(0.f, 0.f, 1.f, 1.f);
    struct Case {
        const char* what;
        eng::Texture2D* alpha;
        float intensity;
        RGBA expected;
    } cases[] = {
        {"no companion is opaque", nullptr, 0.f, kRed},
        {"white companion", white, 0.f, kRed},
        {"black companion", clear, 0.f, kBlack},
        {"full mix", nullptr, 1.f, kBlue},
        {"half mix", nullptr, 0.5f, RGBA{128, 0, 128, 255}},
    };
    for (const Case& c : cases) {
        frame([&] {
            // The shader samples unit 1 in any case, so for a null companion the batcher has to
            // provide a red channel of 1 there. With the black companion alpha becomes 0 and the
            // black background stays. The half mix gives 255 x 0.5 = 127.5 in red and blue, hence
            // the tolerance of 2.
            material(red, sprite, c.alpha, blue, c.intensity);
            quad(4, 4, 24, 24);
            batcher->DrawAll();
            gl.read();
            EXPECT_TRUE(near(at(4, 4, 24, 24), c.expected, 2))
                << c.what << ": " << toString(at(4, 4, 24, 24));
        });
    }
    clear->release();
}

TEST_F(SimpleRenderTest, FilteringFollowsTheFlagAndTheLastChoiceWinsForQueuedQuads) {
    // 2x1 red | green stretched over the surface: nearest filtering keeps the left half pure
    // red, linear filtering blends toward green near the middle.
    const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255};
    auto* tex = new eng::Texture2D();
    ASSERT_TRUE(tex->initWithData(px, sizeof px, eng::Texture2D::PixelFormat::RGBA8888, 2, 1));
    tex->setAliasTexParameters();
    // Pixel 14 is at 14.5 / 32 x 2 = 0.91 texels: nearest filtering picks the red texel, linear
    // filtering takes about 41 percent of the green one, roughly 104.
    auto probe = [&] { return gl.pixel(14, 16); };
    unsigned calls = frame([&] {
        // A draw with an alpha companion first, so unit 1 was the last one bound.
        material(tex, sprite, white);
        quad(0, 0, kSize, kSize);
        batcher->DrawAll();
        gl.read();
        EXPECT_EQ(probe(), kRed);

        batcher->SetAntiAlias(true);
        material(tex);
        quad(0, 0, kSize, kSize);
        batcher->DrawAll();
        EXPECT_FALSE(tex->isAliasTexParameters());
        gl.read();
        EXPECT_GT(probe().g, 0) << toString(probe());

        // Full opacity then less: both queued in one batch, drawn with the nearest filtering
        // chosen last.
        batcher->SetAntiAlias(true);
        material(tex);
        quad(0, 0, kSize, kSize);
        // Filtering belongs to the texture object and not to a queued quad, so one draw can have
        // just one setting, and the flag changes without a flush.
        batcher->SetAntiAlias(false);
        material(tex);
        quad(0, 0, kSize, kSize, eng::Color4B(255, 255, 255, 128));
        EXPECT_EQ(batcher->GetQuadCount(), 2);
        batcher->DrawAll();
        EXPECT_TRUE(tex->isAliasTexParameters());
        gl.read();
        // The half-transparent quad blends red over red (the stored alpha is not 255).
        EXPECT_EQ(probe().r, 255) << toString(probe());
        // Green would show if the first quad had been drawn linearly: about half of its 104 would
        // come through the half-transparent quad on top.
        EXPECT_EQ(probe().g, 0) << toString(probe());
    });
    EXPECT_EQ(calls, 3u);
    tex->release();
}

TEST_F(SimpleRenderTest, AMaterialWithoutTextureOrProgramDropsItsQuads) {
    struct Case {
        const char* what;
        eng::Texture2D* tex;
        eng::GLProgram* program;
    } cases[] = {{"no texture", nullptr, sprite}, {"no program", red, nullptr}};
    auto* unlinked = new eng::GLProgram();
    for (const Case& c : cases) {
        unsigned calls = frame([&] {
            // Called directly, because the material() helper would put the sprite program in place
            // of the null one.
            batcher->SetMaterial(c.tex, nullptr, eng::Color4F(0.f, 0.f, 0.f, 0.f), 0.f, c.program);
            quad(2, 2, 8, 8);
            batcher->DrawAll();
            EXPECT_EQ(batcher->GetQuadCount(), 0) << c.what;
            // The next good material draws only its own quads.
            material(green);
            quad(20, 20, 8, 8);
            batcher->DrawAll();
            gl.read();
            EXPECT_EQ(at(2, 2, 8, 8), kBlack) << c.what;
            EXPECT_EQ(at(20, 20, 8, 8), kGreen) << c.what;
        });
        // The one call is the green quad's; the dropped quad must neither draw nor be carried over
        // into the next batch.
        EXPECT_EQ(calls, 1u) << c.what;
    }
    // This program was created but never built, so it is not null and has to be turned down for
    // another reason than the rows above.
    unsigned calls = frame([&] {
        batcher->SetMaterial(red, nullptr, eng::Color4F(0.f, 0.f, 0.f, 0.f), 0.f, unlinked);
        quad(2, 2, 8, 8);
        batcher->DrawAll();
    });
    EXPECT_EQ(calls, 0u) << "unlinked program";
    // Replaces the batcher's current material before the program it names is released.
    batcher->SetMaterial(nullptr, nullptr, eng::Color4F(0.f, 0.f, 0.f, 0.f), 0.f, nullptr);
    unlinked->release();
}

TEST_F(SimpleRenderTest, ReleaseDropsTheInstanceAndTheNextOneStartsEmpty) {
    // With an instance in place CreateInstance hands back the same one. The material and the quad
    // that follow give the old instance something to lose, so the empty values checked on the next
    // one mean something.
    EXPECT_EQ(SimpleRender::CreateInstance(), batcher);
    material(red);
    quad(0, 0, 1, 1);
    SimpleRender::Release();
    EXPECT_FALSE(SimpleRender::HasInstance());
    SimpleRender* next = SimpleRender::GetInstance();
    EXPECT_TRUE(SimpleRender::HasInstance());
    EXPECT_EQ(next->GetQuadCount(), 0);
    EXPECT_EQ(next->GetTexture(), nullptr);
    EXPECT_EQ(next->GetProgram(), nullptr);
    EXPECT_FALSE(next->GetAntiAlias());
    // The old pointer names a released object; the fixture moves on to the live one, which
    // TearDown releases.
    batcher = next;
}

}  // namespace graphics_simple_render_test
