#pragma once
// The game's text renderer. Laid-out glyphs become textured quads collected in four glyph
// layers (one batch of up to 2048 quads each, drawn with one call when the layer is
// flushed). Two fonts: the normal font ("Font/ms_font.fnt" in the language folder), whose
// glyphs come from the engine's global 8-bit font texture and draw with "ShaderBmpFont",
// and the battle font (every other descriptor), whose glyphs address
// "Font/BattleFont.pvr.ccz" and draw with "ShaderPositionTextureColor".
// Two more back ends share the renderer and its batch count (a renderer uses at most one):
// glyphs painted from a sprite file (ASpriteFont) and 1- or 2-bit pixel fonts drawn as points.
//
// Glyph positions are window coordinates: a flush draws with the current projection times
// a view from above the window's centre, not with the current model-view matrix.
// Main (GL) thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/VertexTypes.h"

namespace eng {
class BMFontConfiguration;
class GLProgram;
struct Mat4;
class RenderTexture;
class Sprite;
class Texture2D;
}  // namespace eng

class ASpriteFont;

// UTF-16 code units to UTF-8 (one byte below U+0080, two below U+0800, else three; no
// surrogate pairing) into `out`, which must hold 3 x count + 1 bytes; zero-terminated.
char* UTF16ToUTF8(const uint16_t* units, size_t count, char* out);

// Extra copies drawn under each glyph.
enum TXT_SHODOW_TYPE {
    TXT_SHODOW_NONE = 0,
    TXT_SHODOW_SHADOW = 1,   // one copy at (-1, -1)
    TXT_SHODOW_OUTLINE = 2,  // four copies at (-1, 0), (+1, 0), (0, -1), (0, +1)
};

// One glyph laid out by a rich-text widget at parse time, handed to DrawEngineQuad.
struct GlyphQuadInfo {
    // Texture coordinates select the glyph; vertex alphas are those of the shadow copies.
    eng::V3F_C4B_T2F_Quad quad;
    // The glyph's source rectangle in points.
    eng::Size size;
    // Pen advance to the next glyph, already scaled.
    float advance = 0.f;
    // The glyph sprite's node-to-parent transform after layout.
    eng::AffineTransform transform;
};

// What a text widget keeps of its picture in the text atlas (see DrawCachedText).
struct CachedTextSlot {
    // What the picture was drawn from; a draw with another key draws glyphs.
    struct Key {
        unsigned version = 0;
        float a = 0.f, b = 0.f, c = 0.f, d = 0.f;  // the transform's linear part
        float fracX = 0.f, fracY = 0.f;            // its translation's fractions
        float offsetX = 0.f, offsetY = 0.f;
        float scale = 0.f;
        int shadow = -1;
        bool operator==(const Key&) const = default;
    };
    Key key;
    // The atlas generation the picture lives in (0: none yet).
    unsigned generation = 0;
    int page = 0;
    // The picture's box in atlas pixels, and the window pixel its lower-left corner goes to
    // for the translation's whole part (floorX, floorY) it was drawn at.
    int x = 0, y = 0, w = 0, h = 0;
    int windowX = 0, windowY = 0;
    float floorX = 0.f, floorY = 0.f;
};

// One coloured run of a text: its prepared glyphs at a pen position.
struct GlyphRun {
    const std::vector<GlyphQuadInfo>* quads = nullptr;
    float x = 0.f, y = 0.f;
    eng::Color3B color{255, 255, 255};
};

class BitmapFont {
public:
    static constexpr int kLayerCount = 4;
    static constexpr int kMaxQuads = 2048;
    // A glyph adds at most five quads, so a layer above this is flushed first.
    static constexpr int kFlushAbove = 2027;

    static BitmapFont* Singleton;

    static BitmapFont* CreateInstance() { return GetInstance(); }
    static BitmapFont* GetInstance();
    static void Release();

    virtual ~BitmapFont();

    // ---- state for glyphs appended afterwards ----
    void SetFontScale(float scale) { m_fontScale = scale; }
    void SetDepth(float depth) { m_depth = depth; }
    void SetColor(const eng::Color3B& color) { m_color = color; }
    // All zero: no clipping.
    void SetClipRect(const eng::Rect& rect) { m_clipRect = rect; }
    void SetFnt(const std::string& path) { m_fontFileName = path; }
    void SetTexture(eng::Texture2D* texture) { m_currentTexture = texture; }
    float GetFontScale() const { return m_fontScale; }
    const std::string& GetFnt() const { return m_fontFileName; }

    // ---- loading ----
    // InitEngineFontConfiguration of the path with the language folder inserted.
    int Load(const char* path);
    // Loads the descriptor (null: buffers only), takes the global font texture and the battle
    // texture and makes the glyph sprites on them; always sets up the layer buffers. 1, or 0
    // when a descriptor was named and could not be loaded (nothing will draw in it).
    int InitEngineFontConfiguration(const char* path);
    // Takes the engine's current global font texture again.
    void ReloadEngineFontData();

    // ---- drawing (layers 0..3) ----
    void DrawEngineQuad(const std::vector<GlyphQuadInfo>& quads, float x, float y,
                        const eng::AffineTransform& t, int layer, bool flush, TXT_SHODOW_TYPE shadow);
    // A whole text of the normal font at depth 0 whose glyphs the clip leaves whole: drawn
    // once into the text atlas (glyphs and shadows, premultiplied) and from then on one quad
    // of the layer, while `version` (the text's content), the transform's linear part and
    // fractions, the offset, the scale and the shadow stay as they were. A text drawn with
    // other values than in its last frame draws its glyphs (false), so texts that move or
    // pulse never render into the atlas; false as well when the atlas is full while pictures
    // of it wait in a layer. The pixels are those the glyphs give.
    bool DrawCachedText(CachedTextSlot& slot, unsigned version, const GlyphRun* runs, size_t count,
                        float offsetX, float offsetY, const eng::AffineTransform& t, int layer,
                        TXT_SHODOW_TYPE shadow);
    // Pictures drawn into the atlas since the start of the run.
    unsigned GetCachedTextRenders() const { return m_atlasRenders; }
    // After the GL context was re-created: the atlas belonged to the old one.
    void OnContextLost();
    // Plain characters, each with a drop shadow (the debug statistics line).
    void DrawString(const std::vector<uint16_t>& chars, float x, float y, const eng::AffineTransform& t,
                    int layer, bool flush);
    // One character of DrawString; the pen advance.
    float DrawEngineChar(uint16_t c, float x, float y, const eng::AffineTransform& t, int layer);
    // Flushes one glyph layer; a negative layer does nothing. Held text goes first.
    void DrawAll(int layer) { DrawEngineFontAll(layer); }
    void DrawEngineFontAll(int layer);

    // ---- text that waits for what could cover it ----
    // While holding is on, HoldLayer(layer) moves the layer's glyphs aside instead of drawing
    // them, with the font set now; they are drawn, in the order they were held, with no scissor,
    // by DrawHeldText(), which the UI batch calls before a picture that could cover them and
    // at its flush, and which any glyph layer drawn meanwhile calls first. Pictures that cannot
    // touch the held glyphs may so go out before them in one draw: the frame is the same.
    // Holding off (the default), or a scissor on, draws the layer at once.
    void SetHolding(bool on);
    void HoldLayer(int layer);
    bool HasHeldText() const { return m_heldCount > 0; }
    // Whether a quad with these corners (world space, drawn under `projection`) could touch a
    // held glyph's pixels.
    bool HeldTextTouches(const eng::Mat4& projection, const eng::Vertex3F* corners, int count) const;
    void DrawHeldText();

    // The glyph sprites layout runs on; null before Load (the battle one also without its texture).
    static eng::Sprite* GetEngineNormalFontChar();
    static eng::Sprite* GetEngineBattleFontChar();

    // ---- sprite-font back end (glyphs painted from a sprite file) ----
    // Loads "<name>.bsprite" with the character map "Font/font_CN_map.cod" and the texture
    // "<name>.pvr.ccz"; 1, or 0 when the sprite file is missing or broken.
    int LoadSpriteFont(const char* name);
    ASpriteFont* GetSpriteFont() const { return m_spriteFont.get(); }
    // Appends one quad (corners y down, as sprites paint); flushes first when the batch is
    // full or the texture changes.
    void DrawQuad(eng::Texture2D* texture, const eng::Vec2& tl, const eng::Vec2& tr, const eng::Vec2& br,
                  const eng::Vec2& bl, const eng::Tex2F& uvTL, const eng::Tex2F& uvTR, const eng::Tex2F& uvBR,
                  const eng::Tex2F& uvBL, const eng::Color4B& color);
    void DrawSpriteFontAll();
    const eng::V3F_C4B_T2F_Quad* GetSpriteQuads() const { return m_spriteQuads.get(); }

    // ---- pixel-font back end (1- or 2-bit glyphs drawn as points) ----
    // 1, or 0 when the file is missing or does not hold the glyphs it announces.
    int LoadFont(const char* path);
    // Position of the first glyph with the code, or -1.
    int MapChar(uint16_t c) const;
    // 6 for the space; 0 for a character the font lacks.
    int GetFontWidth(uint16_t c) const;
    // Appends the character's set pixels as points; its width.
    int DrawCharPixel(uint16_t c, int x, int y);
    void DrawPixelAll();
    int GetBatchCount() const { return m_batchCount; }
    int GetPixelGlyphCount() const { return m_pixelGlyphCount; }
    // The point buffer: x, y, z, w, red, green, blue, alpha per point.
    const float* GetPoints() const { return m_points.get(); }

    // ---- inspection ----
    int GetLayerQuadCount(int layer) const;
    const eng::V3F_C4B_T2F_Quad* GetLayerQuads(int layer) const;
    eng::GLProgram* GetCurrentProgram() const { return m_currentProgram; }
    eng::Texture2D* GetCurrentTexture() const { return m_currentTexture; }
    eng::Sprite* GetCurrentGlyphSprite() const { return m_currentGlyphSprite; }
    eng::BMFontConfiguration* GetFontConfiguration() const { return m_configuration; }
    // The normal font's descriptor name in the current language.
    const std::string& NormalFontName();

private:
    BitmapFont();
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    // Loads the configuration of the font file name and makes its glyph sprite, texture and
    // program current (flushing `layer` on a switch); false when nothing can be drawn.
    bool selectFont(int layer);
    void holdConfiguration(eng::BMFontConfiguration* config);
    // Corners of a glyph at the pen, clipped; false when it lies wholly outside the clip.
    bool placeQuad(eng::V3F_C4B_T2F_Quad& q, float x, float y, const eng::Size& size,
                   const eng::AffineTransform& t) const;
    void append(int layer, const eng::V3F_C4B_T2F_Quad& q) {
        if (m_layerRuns[layer].empty() || m_layerRuns[layer].back().page >= 0)
            m_layerRuns[layer].push_back({m_layerCounts[layer], -1});
        m_layers[layer][m_layerCounts[layer]++] = q;
    }
    // Glyph quads of a text with its shadow copies, unclipped, into `out`.
    void placeText(const GlyphRun* runs, size_t count, float offsetX, float offsetY,
                   const eng::AffineTransform& t, TXT_SHODOW_TYPE shadow,
                   std::vector<eng::V3F_C4B_T2F_Quad>& out);
    // Draws the glyph quads into the atlas; false when there is no room or no atlas.
    bool renderToAtlas(CachedTextSlot& slot, const std::vector<eng::V3F_C4B_T2F_Quad>& quads);
    // Quads [from, to) with the atlas page's texture.
    void drawAtlasRun(const eng::V3F_C4B_T2F_Quad* quads, int from, int to, int page, const eng::Mat4& mvp);
    // Glyph and atlas runs of `quads` with the glyph program and texture given.
    struct LayerRun;
    void drawRuns(const eng::V3F_C4B_T2F_Quad* quads, int count, const std::vector<LayerRun>& runs,
                  eng::GLProgram* program, eng::Texture2D* texture, const eng::Mat4& mvp);
    eng::Mat4 textMVP() const;
    void dropAtlas(bool deleteInGL);
    void makeIndices();

    static constexpr int kMaxSpriteQuads = 2047;
    static constexpr int kMaxPoints = 4095;
    static constexpr int kPixelBytesPerGlyph = 200;
    // The glyph that stands for characters a pixel font lacks.
    static constexpr int kPixelMissingGlyph = 300;

    int m_batchCount = 0;
    float m_fontScale = 1.f;
    float m_depth = 0.f;
    eng::GLProgram* m_currentProgram = nullptr;
    eng::Texture2D* m_currentTexture = nullptr;
    eng::Rect m_clipRect;
    eng::Color3B m_color{255, 255, 255};
    std::unique_ptr<uint16_t[]> m_indices;
    std::unique_ptr<eng::V3F_C4B_T2F_Quad[]> m_spriteQuads;
    // The sprite-font batch keeps its own program and texture, so that it never changes what
    // the glyph layers draw with.
    eng::GLProgram* m_spriteProgram = nullptr;
    eng::Texture2D* m_spriteTexture = nullptr;
    // Pixel font.
    int m_pixelHeight = 0;
    int m_pixelGlyphCount = 0;
    int m_bitsPerPixel = 1;
    int m_byteShift = 3;
    int m_pixelMask = 7;
    int m_valueMask = 1;
    int m_bitShift = 0;
    bool m_secondColorEnabled = false;
    eng::Color3B m_secondColor{0, 0, 0};
    std::vector<uint8_t> m_pixelWidths;
    std::vector<uint8_t> m_pixelBitmaps;
    std::vector<int32_t> m_pixelOffsets;
    std::vector<uint16_t> m_pixelCodes;
    std::unique_ptr<float[]> m_points;
    std::unique_ptr<ASpriteFont> m_spriteFont;
    eng::Sprite* m_currentGlyphSprite = nullptr;
    eng::Sprite* m_normalGlyphSprite = nullptr;
    eng::Sprite* m_battleGlyphSprite = nullptr;
    eng::Texture2D* m_normalFontTexture = nullptr;
    eng::Texture2D* m_battleFontTexture = nullptr;
    eng::BMFontConfiguration* m_configuration = nullptr;
    std::unique_ptr<eng::V3F_C4B_T2F_Quad[]> m_layers[kLayerCount];
    int m_layerCounts[kLayerCount] = {0, 0, 0, 0};
    // Where each layer switches between glyphs (page -1) and atlas pictures (their page).
    struct LayerRun {
        int start;
        int page;
    };
    std::vector<LayerRun> m_layerRuns[kLayerCount];
    // Held text (HoldLayer): its quads and runs, what it draws with, and its window box.
    bool m_holding = false;
    std::unique_ptr<eng::V3F_C4B_T2F_Quad[]> m_held;
    int m_heldCount = 0;
    std::vector<LayerRun> m_heldRuns;
    eng::GLProgram* m_heldProgram = nullptr;
    eng::Texture2D* m_heldTexture = nullptr;
    float m_heldMVP[16] = {};
    int m_heldViewport[4] = {0, 0, 0, 0};
    float m_heldBox[4] = {0.f, 0.f, 0.f, 0.f};
    // The text atlas: pages made on demand, filled shelf by shelf, cleared all at once when
    // full (its generation changes, so every slot knows it is gone).
    static constexpr int kAtlasSize = 1024;
    static constexpr int kAtlasPages = 4;
    eng::RenderTexture* m_atlas[kAtlasPages] = {};
    unsigned m_atlasGeneration = 1;
    int m_atlasPage = 0, m_shelfX = 0, m_shelfY = 0, m_shelfH = 0;
    // Atlas quads waiting in the layers: the atlas is not cleared under them.
    int m_atlasQuadsQueued = 0;
    unsigned m_atlasRenders = 0;
    std::vector<eng::V3F_C4B_T2F_Quad> m_textScratch;
    std::string m_fontFileName;
    // The descriptor name the configuration was last loaded for.
    std::string m_configName;
    std::string m_normalFontName;
    int m_normalFontLanguage = -2;
};
