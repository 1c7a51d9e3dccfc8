/*
 * Turns text into coloured quads or points, gathers them in batches and draws them through OpenGL
 * ES, for three kinds of font: bitmap fonts of the engine, sprite fonts and pixel fonts. Engine
 * glyphs go through selectFont and placeQuad into a layer's buffer, whose runs are later drawn at
 * once or moved by HoldLayer into a held batch. Text that stays the same between calls can instead
 * be rendered once into an atlas page by DrawCachedText and then cost one quad a draw. Program and
 * texture are chosen when the font changes but used when a batch is drawn, so queued quads have to
 * go out before a switch. The sprite and pixel back ends share m_batchCount, so each load starts
 * it again from zero.
 */
#include "graphics/BitmapFont.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "common/base/Language.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/GLView.h"
#include "engine/MatrixStack.h"
#include "engine/RenderTexture.h"
#include "engine/ShaderCache.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/VertexSubmit.h"
#include "graphics/ASpriteFont.h"
#include "graphics/GlyphPlacement.h"
#include "graphics/QuadIndices.h"

// Made by the first GetInstance and deleted by Release. The static glyph sprite getters test it
// for null and don't create it.
BitmapFont* BitmapFont::Singleton = nullptr;

namespace {

constexpr const char* kNormalFont = "Font/ms_font.fnt";
constexpr const char* kBattleTexture = "Font/BattleFont.pvr.ccz";
constexpr const char* kShaderBmpFont = "ShaderBmpFont";

// Colour from the vertex, alpha from the vertex times the alpha-only font texture; empty
// texels leave the frame (and the depth buffer) untouched.
const char* const kBmpFontFragment = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    lowp float a = v_color.a * texture2D(u_texture, v_texCoord).a;
    if (a <= 0.0) discard;
    gl_FragColor = vec4(v_color.rgb, a);
}
)";

// Looks the program up in the shader cache and builds just the kShaderBmpFont one on demand,
// provided a GL context answers. The result is borrowed: the reference from new is given up once
// the cache has the program, so callers don't release it. A failed build is not stored, and the
// next call tries again.
eng::GLProgram* program(const char* key) {
    eng::ShaderCache* cache = eng::ShaderCache::getInstance();
    eng::GLProgram* p = cache->programForKey(key);
    if (p || std::string_view(key) != kShaderBmpFont || glGetString(GL_VERSION) == nullptr) return p;
    p = new eng::GLProgram();
    if (p->build(eng::ShaderCache::positionTextureColorVertexSource(), kBmpFontFragment)) {
        cache->addProgram(p, key);
        p->release();
        return p;
    }
    p->release();
    return nullptr;
}

// The caller owns the one reference of the returned sprite. The empty rectangle is enough because
// DrawEngineChar sets the texture rectangle anew for each glyph. Gives null without a texture or
// when the sprite can't be set up.
eng::Sprite* makeGlyphSprite(eng::Texture2D* texture) {
    if (!texture) return nullptr;
    auto* s = new eng::Sprite();
    if (!s->initWithTexture(texture, eng::Rect())) {
        s->release();
        return nullptr;
    }
    return s;
}

// Nulls the pointer as well, so releasing the same member twice does nothing the second time.
template <typename T>
void releaseRef(T*& p) {
    if (p) p->release();
    p = nullptr;
}

// Maps a point through the affine transform: a and b are the image of the x axis, c and d that of
// the y axis, tx and ty the shift.
inline eng::Vec2 apply(const eng::AffineTransform& t, float u, float v) {
    return eng::Vec2(t.a * u + t.c * v + t.tx, t.b * u + t.d * v + t.ty);
}

// Makes a black copy of a placed quad, moved by dx, dy. Texture coordinates stay those of q, so a
// clipped glyph casts an equally clipped shadow, while each corner's alpha comes from the same
// corner of alphaOf.
void shadowCopy(eng::V3F_C4B_T2F_Quad& out, const eng::V3F_C4B_T2F_Quad& q,
                const eng::V3F_C4B_T2F_Quad& alphaOf, float dx, float dy) {
    out = q;
    eng::V3F_C4B_T2F* v[4] = {&out.tl, &out.bl, &out.tr, &out.br};
    const eng::V3F_C4B_T2F* a[4] = {&alphaOf.tl, &alphaOf.bl, &alphaOf.tr, &alphaOf.br};
    for (int i = 0; i < 4; ++i) {
        v[i]->vertices.x += dx;
        v[i]->vertices.y += dy;
        v[i]->colors = eng::Color4B(0, 0, 0, a[i]->colors.a);
    }
}

}  // namespace

// Centre of a glyph on its line, with y counted upwards although yOffset counts down from the
// line's top. Scaling goes round the middle of the line, so larger text grows both up and down.
// With lineHeight 30, yOffset 4 and glyph height 16 the centre is at 18, 3 above the middle of 15;
// scale 2 puts it at 15 + 6 = 21. The factor f then turns font pixels into points.
eng::Point GlyphCentre(const eng::BMFontDef& def, float lineHeight, float scale, float f) {
    const float middle = lineHeight * 0.5f;
    const float x = (def.xOffset + def.rect.size.width * 0.5f) * scale;
    const float y = middle + (lineHeight - def.yOffset - def.rect.size.height * 0.5f - middle) * scale;
    return eng::Point(x / f, y / f);
}

BitmapFont* BitmapFont::GetInstance() {
    if (!Singleton) Singleton = new BitmapFont();
    return Singleton;
}

// Pointers got from GetInstance, and the glyph sprites got through it, must not be used after
// this; a later GetInstance starts with a new object.
void BitmapFont::Release() {
    delete Singleton;
    Singleton = nullptr;
}

BitmapFont::BitmapFont() = default;

// The GL version string tells whether a context is still there to delete the atlas textures in.
// m_normalFontTexture is not released since no reference to it is taken here, and
// m_currentGlyphSprite merely points at one of the two sprites released above it.
BitmapFont::~BitmapFont() {
    dropAtlas(glGetString(GL_VERSION) != nullptr);
    releaseRef(m_spriteProgram);
    releaseRef(m_normalGlyphSprite);
    releaseRef(m_battleGlyphSprite);
    releaseRef(m_battleFontTexture);
    releaseRef(m_configuration);
    m_currentGlyphSprite = nullptr;
}

// The localised path is worked out again only when the language differs from the last call.
// selectFont compares names with it for each run of text, so this keeps the comparison cheap.
const std::string& BitmapFont::NormalFontName() {
    const int lang = static_cast<int>(GetCurrentLanguage());
    if (lang != m_normalFontLanguage) {
        m_normalFontName = _fixFontPathByLanguage(kNormalFont);
        m_normalFontLanguage = lang;
    }
    return m_normalFontName;
}

// Takes its own reference before dropping the old one, and returns early for the same object, so
// the configuration in use can't lose its last reference in between. Null just lets the old one
// go.
void BitmapFont::holdConfiguration(eng::BMFontConfiguration* config) {
    if (config == m_configuration) return;
    if (config) config->retain();
    releaseRef(m_configuration);
    m_configuration = config;
}

// Gives the path its language form first. A null path goes on as null, which empties the layers
// and leaves the fonts alone.
int BitmapFont::Load(const char* path) {
    if (!path) return InitEngineFontConfiguration(nullptr);
    const std::string fixed = _fixFontPathByLanguage(path);
    return InitEngineFontConfiguration(fixed.c_str());
}

// Loads the configuration, rebuilds the glyph sprites and empties the layers and the held batch
// without drawing them. Returns 0 only when a path was given and its configuration didn't load;
// the buffers are set up even then. In that case m_configName keeps its old value, but with
// m_configuration null selectFont looks the font up again anyway.
int BitmapFont::InitEngineFontConfiguration(const char* path) {
    int result = 1;
    if (path) {
        eng::BMFontConfiguration* config = eng::FNTConfigLoadFile(path);
        holdConfiguration(config);
        if (config)
            m_configName = path;
        else
            result = 0;
        // Fetched once and kept; ReloadEngineFontData is what replaces it later.
        if (!m_normalFontTexture) m_normalFontTexture = eng::BMFontGlobal::getGlobalFontTexture();
        releaseRef(m_normalGlyphSprite);
        m_normalGlyphSprite = makeGlyphSprite(m_normalFontTexture);
        // The battle texture of the language now: a font loaded again after a language
        // switch draws its numbers from that language's page.
        if (eng::Texture2D* battle =
                eng::TextureCache::getInstance()->addImage(_fixFontPathByLanguage(kBattleTexture))) {
            // Reached only when the new texture loaded, so a failure keeps the earlier battle
            // texture and its sprite usable.
            releaseRef(m_battleGlyphSprite);
            releaseRef(m_battleFontTexture);
            m_battleFontTexture = battle;
            m_battleGlyphSprite = makeGlyphSprite(battle);
        }
        // The sprite it pointed at may just have been released. Null also makes the next
        // selectFont set texture and program afresh, even if the font name is unchanged.
        m_currentGlyphSprite = nullptr;
    }
    for (int i = 0; i < kLayerCount; ++i) {
        if (!m_layers[i]) m_layers[i] = std::make_unique<eng::V3F_C4B_T2F_Quad[]>(kMaxQuads);
        m_layerCounts[i] = 0;
        m_layerRuns[i].clear();
    }
    // The layers' and held runs are dropped here without passing through drawRuns, which normally
    // counts this down. Left above zero, it would keep renderToAtlas from ever clearing a full
    // atlas.
    m_atlasQuadsQueued = 0;
    m_heldCount = 0;
    m_heldRuns.clear();
    makeIndices();
    m_batchCount = 0;
    return result;
}

// Two triangles, six indices, for each quad, filled once and shared by all the quad draws. Draws
// that start further on move the vertex pointer, not the indices. Sixteen-bit indices reach 65536
// vertices, so kMaxQuads can't go above 16384.
void BitmapFont::makeIndices() {
    if (m_indices) return;
    m_indices = std::make_unique<uint16_t[]>(kMaxQuads * 6);
    fillQuadIndices(m_indices.get(), kMaxQuads);
}

// Takes up the global font texture after it changed. m_currentTexture is a separate copy of the
// pointer that selectFont renews only on a font switch, so it has to follow here when the normal
// font is the current one.
void BitmapFont::ReloadEngineFontData() {
    m_normalFontTexture = eng::BMFontGlobal::getGlobalFontTexture();
    if (m_normalGlyphSprite && m_normalFontTexture) m_normalGlyphSprite->setTexture(m_normalFontTexture);
    if (m_currentGlyphSprite && m_currentGlyphSprite == m_normalGlyphSprite)
        m_currentTexture = m_normalFontTexture;
}

// Borrowed, and null before the first GetInstance or after Release.
eng::Sprite* BitmapFont::GetEngineNormalFontChar() {
    return Singleton ? Singleton->m_normalGlyphSprite : nullptr;
}

eng::Sprite* BitmapFont::GetEngineBattleFontChar() {
    return Singleton ? Singleton->m_battleGlyphSprite : nullptr;
}

int BitmapFont::GetLayerQuadCount(int layer) const {
    return layer >= 0 && layer < kLayerCount ? m_layerCounts[layer] : 0;
}

// Only the first GetLayerQuadCount(layer) quads hold queued data, and they are overwritten once
// the layer has been emptied. Null for a layer out of range.
const eng::V3F_C4B_T2F_Quad* BitmapFont::GetLayerQuads(int layer) const {
    return layer >= 0 && layer < kLayerCount ? m_layers[layer].get() : nullptr;
}

// Makes m_fontFileName the current font: configuration, glyph sprite, texture and program. Only
// the normal font's name picks the normal sprite; other names draw from the battle texture. False
// means that there is nothing to draw with, and callers then leave the text out.
bool BitmapFont::selectFont(int layer) {
    if (m_fontFileName.empty()) return false;
    // The cache answers the same configuration for a name; look it up only on a new name.
    if (!m_configuration || m_fontFileName != m_configName) {
        eng::BMFontConfiguration* config = eng::FNTConfigLoadFile(m_fontFileName);
        holdConfiguration(config);
        m_configName = config ? m_fontFileName : std::string();
    }
    if (!m_configuration) return false;
    eng::Sprite* wanted = m_fontFileName == NormalFontName() ? m_normalGlyphSprite : m_battleGlyphSprite;
    // The layer's waiting quads belong to the old texture and program, which are read only at draw
    // time, so they are drawn before either changes. A missing sprite comes this way each time and
    // leaves m_currentGlyphSprite null.
    if (!wanted || wanted != m_currentGlyphSprite) {
        DrawAll(layer);
        m_currentGlyphSprite = wanted;
        if (wanted && wanted == m_normalGlyphSprite) {
            m_currentTexture = m_normalFontTexture;
            m_currentProgram = program(kShaderBmpFont);
        } else {
            m_currentTexture = m_battleFontTexture;
            m_currentProgram = program(eng::kShader_PositionTextureColor);
        }
    }
    return wanted != nullptr;
}

// Sets the corners of q from the pen position, the glyph size and the transform, and cuts them to
// the clip rectangle. Returns false when the glyph lies wholly outside, and q is then not to be
// drawn. The pen is divided by the font scale because the transform multiplies by it again: pen
// 20, scale 2 and width 8 give 10 to 18 before the transform and 20 to 36 after it. A scale of 0
// counts as 1 to avoid dividing by zero.
bool BitmapFont::placeQuad(eng::V3F_C4B_T2F_Quad& q, float x, float y, const eng::Size& size,
                           const eng::AffineTransform& t) const {
    const float s = m_fontScale != 0.f ? m_fontScale : 1.f;
    const float x1 = x / s, y1 = y / s, x2 = x1 + size.width, y2 = y1 + size.height;
    const eng::Vec2 p1 = apply(t, x1, y1), p2 = apply(t, x2, y1), p3 = apply(t, x2, y2),
                    p4 = apply(t, x1, y2);
    eng::Vec2 bl = p1, br = p2, tr = p3, tl = p4;
    // A clip rectangle of four zeros means no clipping; placeText relies on this to switch
    // clipping off.
    const bool clip = m_clipRect.origin.x != 0.f || m_clipRect.origin.y != 0.f ||
                      m_clipRect.size.width != 0.f || m_clipRect.size.height != 0.f;
    if (clip) {
        // The cut takes p1 as the lower left and p3 as the upper right corner, so it suits upright
        // text and not a rotated transform.
        if (!m_clipRect.intersectsRect(eng::Rect(p1.x, p1.y, p3.x - p1.x, p3.y - p1.y))) return false;
        const float minX = m_clipRect.getMinX(), maxX = m_clipRect.getMaxX();
        const float minY = m_clipRect.getMinY(), maxY = m_clipRect.getMaxY();
        bl = eng::Vec2(std::max(p1.x, minX), std::max(p1.y, minY));
        br = eng::Vec2(std::min(p2.x, maxX), std::max(p2.y, minY));
        tr = eng::Vec2(std::min(p3.x, maxX), std::min(p3.y, maxY));
        tl = eng::Vec2(std::max(p4.x, minX), std::min(p4.y, maxY));
        // Texture coordinates follow the cut edges, each step reading what the last left.
        const float dy = p3.y - p1.y, dx = p2.x - p1.x;
        // The bottom edge moves up by its share of the height. For a glyph from y 0 to 10 with v 1
        // at the bottom and 0 at the top, a clip starting at 4 gives v = 1 + 4 * (0 - 1) / 10 =
        // 0.6. Testing dy keeps a flat quad from dividing by zero.
        if (bl.y != p1.y && dy != 0.f) {
            q.bl.texCoords.v += (bl.y - p1.y) * (q.tl.texCoords.v - q.bl.texCoords.v) / dy;
            q.br.texCoords.v = q.bl.texCoords.v;
        }
        if (tl.y != p4.y && dy != 0.f) {
            q.tl.texCoords.v += (tl.y - p4.y) * (q.tl.texCoords.v - q.bl.texCoords.v) / dy;
            q.tr.texCoords.v = q.tl.texCoords.v;
        }
        // The same for the left edge; the minus sign answers the difference being taken left minus
        // right. From x 0 to 20 with u 0 to 0.4, a cut at 5 gives u = 0 - 5 * (0 - 0.4) / 20 =
        // 0.1.
        if (bl.x != p1.x && dx != 0.f) {
            q.bl.texCoords.u -= (bl.x - p1.x) * (q.tl.texCoords.u - q.tr.texCoords.u) / dx;
            q.tl.texCoords.u = q.bl.texCoords.u;
        }
        if (br.x != p2.x && dx != 0.f) {
            q.br.texCoords.u -= (br.x - p2.x) * (q.tl.texCoords.u - q.tr.texCoords.u) / dx;
            q.tr.texCoords.u = q.br.texCoords.u;
        }
    }
    q.bl.vertices = {bl.x, bl.y, m_depth};
    q.br.vertices = {br.x, br.y, m_depth};
    q.tr.vertices = {tr.x, tr.y, m_depth};
    q.tl.vertices = {tl.x, tl.y, m_depth};
    return true;
}

void BitmapFont::DrawEngineQuad(const std::vector<GlyphQuadInfo>& quads, float x, float y,
                                const eng::AffineTransform& t, int layer, bool flush,
                                TXT_SHODOW_TYPE shadow) {
    // The font is chosen first, whatever the layer: a run that draws nothing still makes it current.
    if (!selectFont(layer)) return;
    if (layer < 0 || layer >= kLayerCount || !m_layers[layer]) return;
    const eng::Color4B glyphColor(m_color.r, m_color.g, m_color.b, 255);
    for (const GlyphQuadInfo& g : quads) {
        // Tested once per glyph, before its quads go in: one without a shadow, two with a shadow,
        // five with an outline.
        if (m_layerCounts[layer] > kFlushAbove) DrawAll(layer);
        const eng::AffineTransform combined = eng::AffineTransformConcat(g.transform, t);
        eng::V3F_C4B_T2F_Quad q = g.quad;
        if (placeQuad(q, x, y, g.size, combined)) {
            eng::V3F_C4B_T2F_Quad copy;
            // Shadow copies are queued ahead of the glyph, so the glyph is painted over them. They
            // take their alpha from the glyph's stored quad, whereas the glyph itself gets alpha
            // 255 and the current colour.
            if (shadow == TXT_SHODOW_SHADOW) {
                shadowCopy(copy, q, g.quad, -1.f, -1.f);
                append(layer, copy);
            } else if (shadow == TXT_SHODOW_OUTLINE) {
                static constexpr float kOffsets[4][2] = {{-1.f, 0.f}, {1.f, 0.f}, {0.f, -1.f}, {0.f, 1.f}};
                for (const auto& o : kOffsets) {
                    shadowCopy(copy, q, g.quad, o[0], o[1]);
                    append(layer, copy);
                }
            }
            q.tl.colors = q.bl.colors = q.tr.colors = q.br.colors = glyphColor;
            append(layer, q);
        }
        // Outside the test on purpose of layout: a glyph that the clip rectangle hides still moves
        // the pen, or the visible rest of the line would slide left.
        x += g.advance;
    }
    if (flush) DrawAll(layer);
}

void BitmapFont::DrawString(const std::vector<uint16_t>& chars, float x, float y,
                            const eng::AffineTransform& t, int layer, bool flush) {
    // Must come before the loop, because DrawEngineChar uses the current configuration and glyph
    // sprite without choosing them.
    if (!selectFont(layer)) return;
    for (uint16_t c : chars) x += DrawEngineChar(c, x, y, t, layer);
    if (flush) DrawAll(layer);
}

// Queues one character with a black shadow one unit left and down, and returns how far the pen
// moves. A hidden character, or one with no glyph sprite to draw it, still returns its advance. A
// character missing from the font is replaced by the global unknown character; if that is missing
// too, the result is 0.
float BitmapFont::DrawEngineChar(uint16_t c, float x, float y, const eng::AffineTransform& t, int layer) {
    if (layer < 0 || layer >= kLayerCount || m_fontFileName.empty()) return 0.f;
    if (m_layerCounts[layer] > kFlushAbove) DrawAll(layer);
    if (!m_layers[layer] || !m_configuration) return 0.f;
    const eng::BMFontDef* def = m_configuration->getCharDef(c);
    if (!def) {
        const uint32_t unknown = eng::BMFontGlobal::getUnknownChar();
        if (unknown) def = m_configuration->getCharDef(unknown);
    }
    if (!def) return 0.f;
    const float advance = def->xAdvance * m_fontScale;
    eng::Sprite* sp = m_currentGlyphSprite;
    if (!sp) return advance;
    float f = eng::Director::getInstance()->getContentScaleFactor();
    if (f <= 0.f) f = 1.f;
    const eng::Rect r(def->rect.origin.x / f, def->rect.origin.y / f, def->rect.size.width / f,
                      def->rect.size.height / f);
    // The shared glyph sprite serves as a calculator: rectangle, position and scale are set for
    // this character, then its transform and quad are read back. Of that quad only the texture
    // coordinates last, since placeQuad writes the corners and the colours are set below.
    sp->setTextureRect(r, false, r.size);
    sp->setPosition(
        GlyphCentre(*def, static_cast<float>(m_configuration->getCommonHeight()), m_fontScale, f));
    sp->setColor(m_color);
    sp->setScale(m_fontScale);
    const eng::AffineTransform combined = eng::AffineTransformConcat(sp->nodeToParentTransform(), t);
    eng::V3F_C4B_T2F_Quad q = sp->getQuad();
    if (!placeQuad(q, x, y, r.size, combined)) return advance;
    // Coloured before the shadow is made, because here the shadow takes its alpha from q itself
    // and so becomes fully opaque.
    q.tl.colors = q.bl.colors = q.tr.colors = q.br.colors =
        eng::Color4B(m_color.r, m_color.g, m_color.b, 255);
    eng::V3F_C4B_T2F_Quad copy;
    shadowCopy(copy, q, q, -1.f, -1.f);
    append(layer, copy);
    append(layer, q);
    return advance;
}

// Looks straight at the centre of the window from the director's eye distance. The model-view
// stack plays no part, so the transforms passed to the drawing methods have to bring the glyphs
// all the way into window space.
eng::Mat4 BitmapFont::textMVP() const {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size win = director->getWinSizeInPixels();
    const float zeye = director->getZEye();
    const eng::Mat4 view = eng::Mat4::lookAt(win.width / 2, win.height / 2, zeye, win.width / 2,
                                             win.height / 2, 0.f, 0.f, 1.f, 0.f);
    return eng::MatrixStack::getInstance()->getProjection() * view;
}

void BitmapFont::DrawEngineFontAll(int layer) {
    if (layer < 0 || layer >= kLayerCount || m_layerCounts[layer] == 0 || !m_layers[layer]) return;
    // What was held came before this layer's glyphs.
    DrawHeldText();
    const int count = m_layerCounts[layer];
    // The layer counts as empty from here on, whether or not its program and texture turn out to
    // be drawable.
    m_layerCounts[layer] = 0;
    drawRuns(m_layers[layer].get(), count, m_layerRuns[layer], m_currentProgram, m_currentTexture, textMVP());
    m_layerRuns[layer].clear();
}

// Draws quads in the order they were queued, split into runs of plain glyphs (negative page) and
// atlas pictures. A run ends where the next starts, the last one at count: starts 0, 12 and 13
// with count 20 give quads 0 to 11, 12 alone, and 13 to 19. Keeping this order matters where texts
// overlap.
void BitmapFont::drawRuns(const eng::V3F_C4B_T2F_Quad* quads, int count, const std::vector<LayerRun>& runs,
                          eng::GLProgram* program, eng::Texture2D* texture, const eng::Mat4& mvp) {
    const bool glyphsDrawable = program && program->isLinked() && texture && texture->getName();
    for (size_t i = 0; i < runs.size(); ++i) {
        const int from = runs[i].start;
        const int to = i + 1 < runs.size() ? runs[i + 1].start : count;
        if (runs[i].page >= 0) {
            // Counted down before the draw, and even if drawAtlasRun finds nothing to draw,
            // because these quads no longer need their page.
            m_atlasQuadsQueued -= to - from;
            drawAtlasRun(quads, from, to, runs[i].page, mvp);
            continue;
        }
        if (!glyphsDrawable) continue;
        // Blending, program and texture are set again for each glyph run, since an atlas run in
        // between changes all three.
        eng::GLStateCache::setBlending(eng::kBlendFuncAlphaNonPremultiplied);
        program->use();
        program->setUniformMVP(mvp.m);
        program->setUniformLocationWith1i(program->uniformSamplerLocation(), 0);
        eng::GLStateCache::bindTexture2DN(0, texture->getName());
        eng::VertexSubmit::drawTexturedIndexed(quads + from, m_indices.get(), (to - from) * 6);
    }
}

// ---- held text ----

void BitmapFont::SetHolding(bool on) {
    // Whatever is held goes out before holding ends, so no text is left waiting for a draw that
    // might come much later.
    if (!on) DrawHeldText();
    m_holding = on;
}

// Moves a layer's quads into the held batch, so that several texts with equal state become one
// draw, and widens the batch's window box for HeldTextTouches. Text joins the batch only with the
// same program, texture and matrix and with room for it; otherwise the held text is drawn first
// and a new batch begins. When holding is off, or the scissor is on or unknown, the layer is drawn
// directly.
void BitmapFont::HoldLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount || m_layerCounts[layer] == 0 || !m_layers[layer]) return;
    bool on = false;
    GLint box[4];
    const int count = m_layerCounts[layer];
    // Text under a scissor is drawn at once: held, it cost a scrolled list its pictures.
    if (!m_holding || !eng::GLStateCache::scissorState(false, on, box) || on) {
        DrawEngineFontAll(layer);
        return;
    }
    const eng::Mat4 mvp = textMVP();
    if (m_heldCount > 0 &&
        (m_heldProgram != m_currentProgram || m_heldTexture != m_currentTexture ||
         m_heldCount + count > kMaxQuads || std::memcmp(mvp.m, m_heldMVP, sizeof m_heldMVP) != 0))
        DrawHeldText();
    if (!m_held) m_held = std::make_unique<eng::V3F_C4B_T2F_Quad[]>(kMaxQuads);
    // The glyphs' window pixels, as the draw will place them.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    float b[4] = {0.f, 0.f, 0.f, 0.f};
    bool first = true;
    const eng::V3F_C4B_T2F_Quad* quads = m_layers[layer].get();
    for (int i = 0; i < count; ++i) {
        for (const eng::V3F_C4B_T2F* v : {&quads[i].tl, &quads[i].bl, &quads[i].tr, &quads[i].br}) {
            const eng::Vertex3F& p = v->vertices;
            const float* m = mvp.m;
            const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
            // A corner at or behind the eye has no window position, so no box could be given. The
            // negated test catches NaN too. The layer is then drawn at once, after the held text
            // to keep the order.
            if (!(w > 0.f)) {
                DrawHeldText();
                DrawEngineFontAll(layer);
                return;
            }
            // From clip space to window pixels: divide by w, then map -1 to 1 onto the viewport.
            // With a viewport at 0 and 800 wide, x / w = 0.5 lands at 1.5 * 0.5 * 800 = 600.
            const float x =
                static_cast<float>(viewport[0]) + ((m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]) / w + 1.f) *
                                                      0.5f * static_cast<float>(viewport[2]);
            const float y =
                static_cast<float>(viewport[1]) + ((m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]) / w + 1.f) *
                                                      0.5f * static_cast<float>(viewport[3]);
            if (first) {
                b[0] = b[2] = x;
                b[1] = b[3] = y;
                first = false;
            }
            b[0] = std::min(b[0], x), b[1] = std::min(b[1], y);
            b[2] = std::max(b[2], x), b[3] = std::max(b[3], y);
        }
    }
    // The first text of a batch fixes the state that the whole batch will be drawn with; later
    // ones only widen the box.
    if (m_heldCount == 0) {
        m_heldProgram = m_currentProgram;
        m_heldTexture = m_currentTexture;
        std::memcpy(m_heldMVP, mvp.m, sizeof m_heldMVP);
        std::copy(viewport, viewport + 4, m_heldViewport);
        std::copy(b, b + 4, m_heldBox);
    } else {
        m_heldBox[0] = std::min(m_heldBox[0], b[0]), m_heldBox[1] = std::min(m_heldBox[1], b[1]);
        m_heldBox[2] = std::max(m_heldBox[2], b[2]), m_heldBox[3] = std::max(m_heldBox[3], b[3]);
    }
    // Run starts are moved behind the quads already held, so m_heldCount may grow only after this
    // loop. With 10 glyph quads held, layer runs starting at 0 (glyphs) and 4 (page 0) add just
    // one run, at 14, as the first carries on the last held one. Atlas pictures stay counted in
    // m_atlasQuadsQueued while they are held.
    for (const LayerRun& r : m_layerRuns[layer]) {
        const int start = r.start + m_heldCount;
        if (!m_heldRuns.empty() && m_heldRuns.back().page == r.page) continue;  // the same run goes on
        m_heldRuns.push_back({start, r.page});
    }
    std::memcpy(m_held.get() + m_heldCount, quads,
                sizeof(eng::V3F_C4B_T2F_Quad) * static_cast<size_t>(count));
    m_heldCount += count;
    m_layerCounts[layer] = 0;
    m_layerRuns[layer].clear();
}

// Tells whether a shape would cover pixels of the held text. Held text is drawn later than it was
// queued, so something drawn across it meanwhile would end up underneath. The answer is true as
// well when a corner is at or behind the eye, as no box can be worked out. The margins make near
// misses count: held text ending at x 100 is touched by a shape starting at 101.5 (100.5 < 101),
// but not by one starting at 102.
bool BitmapFont::HeldTextTouches(const eng::Mat4& projection, const eng::Vertex3F* corners, int count) const {
    if (m_heldCount == 0) return false;
    const float* m = projection.m;
    const int* vp = m_heldViewport;
    float b[4] = {0.f, 0.f, 0.f, 0.f};
    for (int i = 0; i < count; ++i) {
        const eng::Vertex3F& p = corners[i];
        const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        if (!(w > 0.f)) return true;
        const float x =
            static_cast<float>(vp[0]) +
            ((m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]) / w + 1.f) * 0.5f * static_cast<float>(vp[2]);
        const float y =
            static_cast<float>(vp[1]) +
            ((m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]) / w + 1.f) * 0.5f * static_cast<float>(vp[3]);
        if (i == 0) {
            b[0] = b[2] = x;
            b[1] = b[3] = y;
        }
        b[0] = std::min(b[0], x), b[1] = std::min(b[1], y);
        b[2] = std::max(b[2], x), b[3] = std::max(b[3], y);
    }
    // A pixel of margin either side: filtering reaches the pixel next to a corner.
    return b[0] - 1.f < m_heldBox[2] + 1.f && m_heldBox[0] - 1.f < b[2] + 1.f &&
           b[1] - 1.f < m_heldBox[3] + 1.f && m_heldBox[1] - 1.f < b[3] + 1.f;
}

void BitmapFont::DrawHeldText() {
    if (m_heldCount == 0) return;
    const int count = m_heldCount;
    m_heldCount = 0;
    // Text is held only with no scissor on; a scissor set since comes back after.
    bool on = false;
    GLint box[4] = {0, 0, 0, 0};
    const bool known = eng::GLStateCache::scissorState(false, on, box);
    eng::GLStateCache::enableScissorTest(false);
    eng::Mat4 mvp;
    // The matrix saved when the batch began is used, since the projection may have changed by the
    // time the text is drawn.
    std::memcpy(mvp.m, m_heldMVP, sizeof m_heldMVP);
    drawRuns(m_held.get(), count, m_heldRuns, m_heldProgram, m_heldTexture, mvp);
    m_heldRuns.clear();
    if (known && on) eng::GLStateCache::enableScissorTest(true);
}

// ---- the text atlas ----

void BitmapFont::drawAtlasRun(const eng::V3F_C4B_T2F_Quad* quads, int from, int to, int page,
                              const eng::Mat4& mvp) {
    // The page is looked up at draw time. If it is gone, or its program isn't linked, the run
    // draws nothing.
    eng::RenderTexture* target = page < kAtlasPages ? m_atlas[page] : nullptr;
    eng::GLProgram* p = program(eng::kShader_PositionTextureColor);
    if (!target || !target->getTexture() || !p || !p->isLinked()) return;
    // The pictures hold premultiplied colour: laid over the frame they give what the glyphs
    // and their shadows drawn one by one give.
    eng::GLStateCache::setBlending(eng::kBlendFuncAlphaPremultiplied);
    p->use();
    p->setUniformMVP(mvp.m);
    p->setUniformLocationWith1i(p->uniformSamplerLocation(), 0);
    eng::GLStateCache::bindTexture2DN(0, target->getTexture()->getName());
    eng::VertexSubmit::drawTexturedIndexed(quads + from, m_indices.get(), (to - from) * 6);
}

// Lets go of the pages and starts packing again from the first one. Pass false when the context
// that owned the textures is gone, so that no GL deletion is tried in another. Raising the
// generation makes each CachedTextSlot filled before stale, and its text is rendered again when
// next drawn.
void BitmapFont::dropAtlas(bool deleteInGL) {
    for (eng::RenderTexture*& page : m_atlas) {
        if (!page) continue;
        if (!deleteInGL) page->releaseGL(false);
        page->release();
        page = nullptr;
    }
    ++m_atlasGeneration;
    m_atlasPage = m_shelfX = m_shelfY = m_shelfH = 0;
}

void BitmapFont::OnContextLost() {
    dropAtlas(false);
    // Quads waiting in the layers point into the old pages: they draw nothing.
    for (int i = 0; i < kLayerCount; ++i) {
        m_layerCounts[i] = 0;
        m_layerRuns[i].clear();
    }
    m_atlasQuadsQueued = 0;
    m_heldCount = 0;
    m_heldRuns.clear();
}

// Lays out several runs, each with its own start and colour, as DrawEngineQuad would, but into a
// list and not a layer. The result replaces the contents of out.
void BitmapFont::placeText(const GlyphRun* runs, size_t count, float offsetX, float offsetY,
                           const eng::AffineTransform& t, TXT_SHODOW_TYPE shadow,
                           std::vector<eng::V3F_C4B_T2F_Quad>& out) {
    out.clear();
    const eng::Rect clip = m_clipRect;
    // The whole text is placed regardless of clipping, so that its atlas picture stays usable when
    // the clip rectangle moves. With no clip placeQuad can't refuse a quad, which is why its
    // result isn't tested below; the rectangle is put back at the end.
    m_clipRect = eng::Rect();
    for (size_t r = 0; r < count; ++r) {
        const eng::Color4B glyphColor(runs[r].color.r, runs[r].color.g, runs[r].color.b, 255);
        float x = runs[r].x + offsetX;
        const float y = runs[r].y + offsetY;
        for (const GlyphQuadInfo& g : *runs[r].quads) {
            eng::V3F_C4B_T2F_Quad q = g.quad;
            placeQuad(q, x, y, g.size, eng::AffineTransformConcat(g.transform, t));
            eng::V3F_C4B_T2F_Quad copy;
            if (shadow == TXT_SHODOW_SHADOW) {
                shadowCopy(copy, q, g.quad, -1.f, -1.f);
                out.push_back(copy);
            } else if (shadow == TXT_SHODOW_OUTLINE) {
                static constexpr float kOffsets[4][2] = {{-1.f, 0.f}, {1.f, 0.f}, {0.f, -1.f}, {0.f, 1.f}};
                for (const auto& o : kOffsets) {
                    shadowCopy(copy, q, g.quad, o[0], o[1]);
                    out.push_back(copy);
                }
            }
            q.tl.colors = q.bl.colors = q.tr.colors = q.br.colors = glyphColor;
            out.push_back(q);
            x += g.advance;
        }
    }
    m_clipRect = clip;
}

// Finds room for a text on the atlas, draws its glyphs there and records the place in the slot.
// Needs the font already selected, as it draws with the current program and texture. False means
// that the slot holds no new picture and the caller must fall back on glyphs.
bool BitmapFont::renderToAtlas(CachedTextSlot& slot, const std::vector<eng::V3F_C4B_T2F_Quad>& quads) {
    if (quads.empty() || !m_currentProgram || !m_currentProgram->isLinked() || !m_currentTexture ||
        !m_currentTexture->getName())
        return false;
    float minX = quads[0].tl.vertices.x, maxX = minX, minY = quads[0].tl.vertices.y, maxY = minY;
    for (const eng::V3F_C4B_T2F_Quad& q : quads) {
        for (const eng::V3F_C4B_T2F* v : {&q.tl, &q.bl, &q.tr, &q.br}) {
            minX = std::min(minX, v->vertices.x), maxX = std::max(maxX, v->vertices.x);
            minY = std::min(minY, v->vertices.y), maxY = std::max(maxY, v->vertices.y);
        }
    }
    // A pixel of margin round the glyphs' pixels.
    const int x0 = static_cast<int>(std::floor(minX)) - 1, y0 = static_cast<int>(std::floor(minY)) - 1;
    // Glyphs from x 10.3 to 50.2 give x0 = 10 - 1 = 9 and w = 51 + 1 - 9 = 43. The margin also
    // keeps neighbouring pictures apart.
    const int w = static_cast<int>(std::ceil(maxX)) + 1 - x0, h = static_cast<int>(std::ceil(maxY)) + 1 - y0;
    if (w <= 0 || h <= 0 || w > kAtlasSize || h > kAtlasSize) return false;
    // Pictures are packed on shelves, left to right. A picture too wide for the rest of the shelf
    // opens a new one above it, as far up as the tallest picture of the old shelf; one too high
    // for the rest of the page moves on to the next page.
    if (m_shelfX + w > kAtlasSize) {
        m_shelfX = 0;
        m_shelfY += m_shelfH;
        m_shelfH = 0;
    }
    if (m_shelfY + h > kAtlasSize) {
        ++m_atlasPage;
        m_shelfX = m_shelfY = m_shelfH = 0;
    }
    // While queued quads still refer to the pages, wiping them would change text not yet drawn.
    // m_atlasPage then stays at kAtlasPages, so later calls come back here until those quads are
    // drawn.
    if (m_atlasPage >= kAtlasPages) {
        // Full: cleared only when no picture of it waits to be drawn.
        if (m_atlasQuadsQueued > 0) return false;
        ++m_atlasGeneration;
        m_atlasPage = 0;
        for (eng::RenderTexture* page : m_atlas)
            if (page) page->clear(0.f, 0.f, 0.f, 0.f);
    }
    // A reference into the array, so the new page is stored in place; a page is created when first
    // needed. If that fails, the slot and the shelf are untouched.
    eng::RenderTexture*& target = m_atlas[m_atlasPage];
    if (!target) {
        target = new eng::RenderTexture();
        if (!target->initWithWidthAndHeight(kAtlasSize, kAtlasSize, eng::Texture2D::PixelFormat::RGBA8888)) {
            target->release();
            target = nullptr;
            return false;
        }
        target->clear(0.f, 0.f, 0.f, 0.f);
        // Pictures are laid on whole pixels: each window pixel takes one texel.
        target->getTexture()->setAliasTexParameters();
    }
    slot.generation = m_atlasGeneration;
    slot.page = m_atlasPage;
    slot.x = m_shelfX, slot.y = m_shelfY, slot.w = w, slot.h = h;
    slot.windowX = x0, slot.windowY = y0;
    m_shelfX += w;
    m_shelfH = std::max(m_shelfH, h);

    // The glyphs go to the slot as they would go to the window, moved by whole pixels.
    std::vector<eng::V3F_C4B_T2F_Quad>& moved = m_textScratch;
    // DrawCachedText passes m_textScratch itself, which is then shifted in place without a copy;
    // another list is copied first and stays as it was.
    if (&moved != &quads) moved = quads;
    // A whole-pixel shift keeps each glyph's fraction of a pixel: with x0 = 9 and the slot at 100,
    // a corner at 10.3 goes to 101.3, so filtering gives the same picture as in the window.
    const float dx = static_cast<float>(slot.x - x0), dy = static_cast<float>(slot.y - y0);
    for (eng::V3F_C4B_T2F_Quad& q : moved) {
        for (eng::V3F_C4B_T2F* v : {&q.tl, &q.bl, &q.tr, &q.br}) {
            v->vertices.x += dx;
            v->vertices.y += dy;
        }
    }
    // A scissor box set for the window would cut the atlas page, so it is off while drawing here
    // and back on afterwards.
    const bool scissor = eng::GLStateCache::isScissorTestEnabled();
    target->begin();
    if (scissor) eng::GLStateCache::enableScissorTest(false);
    // Goes through the cache to put blending in a known state before the factors are changed
    // directly. White at alpha 0.5 over transparent black then leaves colour 0.5 and alpha 0.5;
    // blending alpha with GL_SRC_ALPHA too would leave 0.25 and make the text too faint.
    eng::GLStateCache::setBlending(eng::kBlendFuncAlphaNonPremultiplied);
    // Colour blends as on the screen; alpha adds up as coverage, so the slot holds
    // premultiplied colour over transparent black.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_currentProgram->use();
    // One unit is one texel of the page, matching the slot coordinates the corners were moved to.
    const eng::Mat4 ortho = eng::Mat4::orthographic(0.f, static_cast<float>(kAtlasSize), 0.f,
                                                    static_cast<float>(kAtlasSize), -1024.f, 1024.f);
    m_currentProgram->setUniformMVP(ortho.m);
    m_currentProgram->setUniformLocationWith1i(m_currentProgram->uniformSamplerLocation(), 0);
    eng::GLStateCache::bindTexture2DN(0, m_currentTexture->getName());
    // The index buffer covers kMaxQuads quads, so a longer text is drawn in several parts.
    for (size_t at = 0; at < moved.size(); at += kMaxQuads) {
        const size_t n = std::min(moved.size() - at, static_cast<size_t>(kMaxQuads));
        eng::VertexSubmit::drawTexturedIndexed(moved.data() + at, m_indices.get(),
                                               static_cast<GLsizei>(n * 6));
    }
    // The glyphs have to be submitted while the page is still the target and the separate alpha
    // factors are set. blendResetToCache then brings GL back to what the state cache believes.
    eng::VertexSubmit::flush();
    eng::GLStateCache::blendResetToCache();
    if (scissor) eng::GLStateCache::enableScissorTest(true);
    target->end();
    ++m_atlasRenders;
    return true;
}

// Draws a text as a single picture from the atlas. On false nothing was queued for it and the
// caller has to draw the glyphs. The first call with a new key only remembers the key, and a
// picture is made when the same key comes again, so text that changes each frame costs no atlas
// rendering. The key doesn't look into the runs: the caller must pass another version whenever
// their glyphs, colours or positions change.
bool BitmapFont::DrawCachedText(CachedTextSlot& slot, unsigned version, const GlyphRun* runs, size_t count,
                                float offsetX, float offsetY, const eng::AffineTransform& t, int layer,
                                TXT_SHODOW_TYPE shadow) {
    if (layer < 0 || layer >= kLayerCount || !m_layers[layer] || count == 0 || m_depth != 0.f) return false;
    // Pictures are drawn a texel a window point: only where a point is a pixel.
    const eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    if (!view || view->getScaleX() != 1.f || view->getScaleY() != 1.f) return false;
    if (m_fontFileName != NormalFontName() || !selectFont(layer) ||
        m_currentGlyphSprite != m_normalGlyphSprite)
        return false;
    CachedTextSlot::Key key;
    key.version = version;
    key.a = t.a, key.b = t.b, key.c = t.c, key.d = t.d;
    // Only the fraction of the position belongs to the key. Moving from 10.25 to 13.25 keeps the
    // fraction 0.25, so the picture can be reused 3 pixels further on; -0.25 splits into -1 and
    // 0.75.
    const float floorX = std::floor(t.tx), floorY = std::floor(t.ty);
    key.fracX = t.tx - floorX, key.fracY = t.ty - floorY;
    key.offsetX = offsetX, key.offsetY = offsetY;
    key.scale = m_fontScale;
    key.shadow = shadow;
    if (!(key == slot.key)) {
        // New or changed since the last frame: glyphs this time.
        slot.key = key;
        slot.generation = 0;
        return false;
    }
    const bool clip = m_clipRect.origin.x != 0.f || m_clipRect.origin.y != 0.f ||
                      m_clipRect.size.width != 0.f || m_clipRect.size.height != 0.f;
    // Generation 0 marks a slot without a picture, so m_atlasGeneration itself must not be 0. A
    // slot from before the atlas was cleared or dropped fails this test too.
    if (slot.generation != m_atlasGeneration) {
        placeText(runs, count, offsetX, offsetY, t, shadow, m_textScratch);
        if (!renderToAtlas(slot, m_textScratch)) {
            slot.generation = 0;
            return false;
        }
        slot.floorX = floorX, slot.floorY = floorY;
    }
    // Where the picture was first placed, moved by the whole pixels the text has travelled since.
    const float wx = static_cast<float>(slot.windowX) + (floorX - slot.floorX);
    const float wy = static_cast<float>(slot.windowY) + (floorY - slot.floorY);
    const float ww = static_cast<float>(slot.w), wh = static_cast<float>(slot.h);
    if (clip) {
        // A clip that could cut a glyph cuts glyphs and shadows apart: glyphs then.
        const float minX = m_clipRect.getMinX(), maxX = m_clipRect.getMaxX();
        const float minY = m_clipRect.getMinY(), maxY = m_clipRect.getMaxY();
        if (wx < minX || wy < minY || wx + ww > maxX || wy + wh > maxY) return false;
    }
    // One free place is enough, as a picture is a single quad. Drawing also empties the layer's
    // runs, so this has to come before the run list is examined below.
    if (m_layerCounts[layer] >= kMaxQuads) DrawAll(layer);
    const float inv = 1.f / static_cast<float>(kAtlasSize);
    const float u0 = static_cast<float>(slot.x) * inv, u1 = static_cast<float>(slot.x + slot.w) * inv;
    const float v0 = static_cast<float>(slot.y) * inv, v1 = static_cast<float>(slot.y + slot.h) * inv;
    const eng::Color4B white(255, 255, 255, 255);
    eng::V3F_C4B_T2F_Quad q;
    q.bl = {{wx, wy, 0.f}, white, {u0, v0}};
    q.br = {{wx + ww, wy, 0.f}, white, {u1, v0}};
    q.tl = {{wx, wy + wh, 0.f}, white, {u0, v1}};
    q.tr = {{wx + ww, wy + wh, 0.f}, white, {u1, v1}};
    std::vector<LayerRun>& layerRuns = m_layerRuns[layer];
    if (layerRuns.empty() || layerRuns.back().page != slot.page)
        layerRuns.push_back({m_layerCounts[layer], slot.page});
    m_layers[layer][m_layerCounts[layer]++] = q;
    // Keeps the page from being cleared until drawRuns has dealt with this quad.
    ++m_atlasQuadsQueued;
    return true;
}

// ---- sprite-font back end ----

char* UTF16ToUTF8(const uint16_t* units, size_t count, char* out) {
    // Encodes each unit by itself in one to three bytes, so out needs room for 3 * count + 1 bytes
    // with the closing zero. For example 0x4E2D becomes E4 B8 AD.
    char* w = out;
    for (size_t i = 0; i < count; ++i) {
        const uint16_t c = units[i];
        if (c < 0x80) {
            *w++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *w++ = static_cast<char>(0xC0 | (c >> 6));
            *w++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *w++ = static_cast<char>(0xE0 | (c >> 12));
            *w++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *w++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    *w = 0;
    return out;
}

// Loads the font into a local object first, so that a failure returns 0 and keeps the earlier
// sprite font. Both colours are already back to black by then, even for a null name.
int BitmapFont::LoadSpriteFont(const char* name) {
    m_color = m_secondColor = eng::Color3B(0, 0, 0);
    if (!name) return 0;
    const std::string file = std::string(name) + ".bsprite";
    std::vector<unsigned char> bytes = eng::FileUtils::getInstance()->getFileBytes(file);
    if (bytes.empty()) return 0;
    auto sprite = std::make_unique<ASpriteFont>(file);
    if (!sprite->Load(bytes.data(), bytes.size())) return 0;
    sprite->LoadCharMap("Font/font_CN_map.cod");
    sprite->LoadTexture(name);
    m_spriteFont = std::move(sprite);
    if (!m_spriteQuads) m_spriteQuads = std::make_unique<eng::V3F_C4B_T2F_Quad[]>(kMaxQuads);
    makeIndices();
    // The engine keeps no program under "ShaderBMPFont", so the back end builds its own of
    // the position-texture-colour kind.
    if (!m_spriteProgram) {
        // Either way the member ends up owning one reference: a cached program is retained, a new
        // one comes with its own. After a failed build, or without a context, it stays null and
        // the next load tries again.
        m_spriteProgram = eng::ShaderCache::getInstance()->programForKey("ShaderBMPFont");
        if (m_spriteProgram) {
            m_spriteProgram->retain();
        } else if (glGetString(GL_VERSION) != nullptr) {
            m_spriteProgram = new eng::GLProgram();
            if (!m_spriteProgram->build(eng::ShaderCache::positionTextureColorVertexSource(),
                                        eng::ShaderCache::positionTextureColorFragmentSource()))
                releaseRef(m_spriteProgram);
        }
    }
    m_batchCount = 0;
    return 1;
}

void BitmapFont::DrawQuad(eng::Texture2D* texture, const eng::Vec2& tl, const eng::Vec2& tr,
                          const eng::Vec2& br, const eng::Vec2& bl, const eng::Tex2F& uvTL,
                          const eng::Tex2F& uvTR, const eng::Tex2F& uvBR, const eng::Tex2F& uvBL,
                          const eng::Color4B& color) {
    // Queues one quad of the sprite font. A batch has a single texture, so another texture, or a
    // full batch, draws what is waiting first. No reference to the texture is taken: it has to
    // live until DrawSpriteFontAll. Callers count y downwards, hence the sign change.
    if (!m_spriteQuads) return;
    if (m_batchCount >= kMaxSpriteQuads || texture != m_spriteTexture) DrawSpriteFontAll();
    m_spriteTexture = texture;
    eng::V3F_C4B_T2F_Quad& q = m_spriteQuads[m_batchCount++];
    q.tl = {{tl.x, -tl.y, 1.f}, color, uvTL};
    q.tr = {{tr.x, -tr.y, 1.f}, color, uvTR};
    q.br = {{br.x, -br.y, 1.f}, color, uvBR};
    q.bl = {{bl.x, -bl.y, 1.f}, color, uvBL};
}

void BitmapFont::DrawSpriteFontAll() {
    if (m_batchCount <= 0 || !m_spriteQuads) return;
    const int count = m_batchCount;
    // Emptied before the checks, so a batch that can't be drawn is dropped and DrawQuad finds room
    // again.
    m_batchCount = 0;
    eng::GLProgram* p = m_spriteProgram;
    if (!p || !p->isLinked() || !m_spriteTexture || !m_spriteTexture->getName()) return;
    eng::GLStateCache::setBlending(eng::kBlendFuncAlphaNonPremultiplied);
    p->use();
    p->setUniformsForBuiltins();
    p->setUniformLocationWith1i(p->uniformSamplerLocation(), 0);
    eng::GLStateCache::bindTexture2DN(0, m_spriteTexture->getName());
    eng::VertexSubmit::drawTexturedIndexed(m_spriteQuads.get(), m_indices.get(), count * 6);
}

// ---- pixel-font back end ----

int BitmapFont::LoadFont(const char* path) {
    // Reads a pixel font: glyph count (two bytes, low byte first), height and bits per pixel, then
    // for each glyph its code, width and packed bitmap. Everything is parsed into local tables and
    // moved into the members at the end, so a cut-off or malformed file returns 0 with the earlier
    // glyph tables in place.
    m_color = m_secondColor = eng::Color3B(0, 0, 0);
    m_secondColorEnabled = true;
    m_bitsPerPixel = 1;
    if (!path) return 0;
    std::vector<unsigned char> bytes = eng::FileUtils::getInstance()->getFileBytes(path);
    if (bytes.size() < 4) return 0;
    const int count = bytes[0] | (bytes[1] << 8);
    const int height = bytes[2];
    const int bits = bytes[3];
    if (bits != 1 && bits != 2) return 0;
    std::vector<uint8_t> widths(count), bitmaps(static_cast<size_t>(count) * kPixelBytesPerGlyph);
    std::vector<int32_t> offsets(static_cast<size_t>(count) + 1, 0);
    std::vector<uint16_t> codes(count);
    const int byteShift = 4 - bits;
    size_t pos = 4;
    for (int g = 0; g < count; ++g) {
        // pos never passes the end, because each step is checked before it is taken, so the
        // unsigned subtraction can't wrap.
        if (bytes.size() - pos < 3) return 0;
        codes[g] = static_cast<uint16_t>(bytes[pos] | (bytes[pos + 1] << 8));
        widths[g] = bytes[pos + 2];
        pos += 3;
        // One byte holds 8 pixels at 1 bit (shift 3) or 4 pixels at 2 bits (shift 2), and one more
        // byte is counted in each case: 12 by 12 pixels at 1 bit take (144 >> 3) + 1 = 19 bytes.
        // The limit per glyph is what keeps the copy inside bitmaps.
        const size_t len = (static_cast<size_t>(widths[g]) * height >> byteShift) + 1;
        if (len > static_cast<size_t>(kPixelBytesPerGlyph) || bytes.size() - pos < len) return 0;
        std::memcpy(bitmaps.data() + offsets[g], bytes.data() + pos, len);
        offsets[g + 1] = offsets[g] + static_cast<int32_t>(len);
        pos += len;
    }
    if (!m_points) m_points = std::make_unique<float[]>((kMaxPoints + 1) * 8);
    m_batchCount = 0;
    m_pixelGlyphCount = count;
    m_pixelHeight = height;
    m_bitsPerPixel = bits;
    m_byteShift = byteShift;
    // These masks and shifts let DrawCharPixel read both depths with the same expression.
    m_pixelMask = bits == 1 ? 7 : 3;
    m_valueMask = bits == 1 ? 1 : 3;
    m_bitShift = bits == 1 ? 0 : 1;
    m_pixelWidths = std::move(widths);
    m_pixelBitmaps = std::move(bitmaps);
    m_pixelOffsets = std::move(offsets);
    m_pixelCodes = std::move(codes);
    return 1;
}

// A linear search over the codes; if a code occurs twice, the first glyph wins. -1 when it is
// absent.
int BitmapFont::MapChar(uint16_t c) const {
    for (size_t i = 0; i < m_pixelCodes.size(); ++i)
        if (m_pixelCodes[i] == c) return static_cast<int>(i);
    return -1;
}

int BitmapFont::GetFontWidth(uint16_t c) const {
    // A space is 6 wide whatever the font says; a character without a glyph measures 0.
    if (c == 0x20) return 6;
    const int g = MapChar(c);
    return g < 0 ? 0 : m_pixelWidths[g];
}

// Queues a point for each coloured pixel of the glyph, with x, y as its top left corner and y
// counted downwards, and returns the glyph's width. A batch that fills up in mid-glyph is drawn
// and the glyph goes on in the next.
int BitmapFont::DrawCharPixel(uint16_t c, int x, int y) {
    int g = MapChar(c);
    if (g < 0) g = kPixelMissingGlyph;
    // A font of 300 glyphs or fewer has no stand-in: the character draws nothing.
    if (g >= m_pixelGlyphCount || !m_points) return 0;
    const int w = m_pixelWidths[g];
    const uint8_t* bits = m_pixelBitmaps.data() + m_pixelOffsets[g];
    int col = x, row = y;
    for (int i = 0; i < w * m_pixelHeight; ++i) {
        if (m_batchCount >= kMaxPoints) DrawPixelAll();
        // Pixels are packed lowest bits first, with no padding between rows. At 2 bits pixel 6 is
        // in byte 6 >> 2 = 1, shifted by (6 & 3) << 1 = 4; at 1 bit pixel 10 is bit 2 of byte 1.
        // Value 0 draws nothing, 1 the main colour, 2 and 3 the second colour if enabled.
        const int byte = bits[i >> m_byteShift];
        const int value = (byte >> ((i & m_pixelMask) << m_bitShift)) & m_valueMask;
        const eng::Color3B* color =
            value == 1 ? &m_color : (value >= 2 && m_secondColorEnabled ? &m_secondColor : nullptr);
        if (color) {
            float* p = m_points.get() + static_cast<size_t>(m_batchCount++) * 8;
            p[0] = static_cast<float>(col);
            p[1] = static_cast<float>(-row);
            p[2] = 0.f;
            p[3] = 1.f;
            p[4] = color->r / 255.f;
            p[5] = color->g / 255.f;
            p[6] = color->b / 255.f;
            p[7] = 1.f;
        }
        if (++col == x + w) {
            col = x;
            ++row;
        }
    }
    return w;
}

// Draws the waiting points, each eight floats: four of position, then four of colour, read as two
// interleaved streams. As with the sprite batch, the count is cleared first, so points that can't
// be drawn are discarded.
void BitmapFont::DrawPixelAll() {
    if (m_batchCount <= 0 || !m_points) return;
    const int count = m_batchCount;
    m_batchCount = 0;
    eng::GLProgram* p = program(eng::kShader_PositionColor);
    if (!p || !p->isLinked()) return;
    eng::GLStateCache::setBlending(eng::kBlendFuncAlphaNonPremultiplied);
    p->use();
    p->setUniformsForBuiltins();
    constexpr GLsizei stride = 8 * sizeof(float);
    eng::VertexSubmit::drawStreams(GL_POINTS, count, {m_points.get(), 4, GL_FLOAT, GL_FALSE, stride},
                                   {m_points.get() + 4, 4, GL_FLOAT, GL_FALSE, stride}, {});
}
