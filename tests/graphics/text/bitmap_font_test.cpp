/*
 * Checks the glyph renderer by its vertices, its counters and its pixels: most tests select a font
 * on one BitmapFont, queue glyph records or characters into one of its numbered layers, then
 * inspect the queued quads or read back the frame. The first two tests need no GL context and feed
 * descriptor text straight to the parser. The rest build on the fixture, which registers the font
 * file and the battle texture before the font is loaded, so SetUp has to come before loadedFont.
 * Layers, the language, the scissor and the texture cache outlive single calls, so tests empty or
 * restore them before relying on counts.
 */
#include <GLES2/gl2.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "TextFixture.h"
#include "common/base/Language.h"
#include "engine/BMFontConfiguration.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/ShaderCache.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/VertexSubmit.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"
#include "support/LanguagePools.h"

using namespace texttest;
using testsupport::RGBA;

namespace {

// A glyph record of w x h points whose quad carries the whole texture, advancing `advance`.
GlyphQuadInfo record(float w, float h, float advance, uint8_t alpha = 255) {
    // The texture runs downwards, v 0 at the top edge and 1 at the bottom, while vertex y runs
    // upwards. The vertex colour 9, 9, 9 is a marker: no test expects it in a drawn quad, so a
    // renderer that copied it instead of setting its own colour would show up. Only the alpha is
    // meant to be used.
    GlyphQuadInfo g;
    g.quad.tl.texCoords = {0.f, 0.f};
    g.quad.bl.texCoords = {0.f, 1.f};
    g.quad.tr.texCoords = {1.f, 0.f};
    g.quad.br.texCoords = {1.f, 1.f};
    for (eng::V3F_C4B_T2F* v : {&g.quad.tl, &g.quad.bl, &g.quad.tr, &g.quad.br}) v->colors = {9, 9, 9, alpha};
    g.size = eng::Size(w, h);
    g.advance = advance;
    return g;
}

// Turns each byte into one 16-bit unit without decoding UTF-8, so it suits ASCII text only. The
// cast to unsigned char keeps a byte above 0x7F from being sign-extended into a wrong unit.
std::vector<uint16_t> units(const char* s) {
    std::vector<uint16_t> out;
    for (; *s; ++s) out.push_back(static_cast<unsigned char>(*s));
    return out;
}

}  // namespace

// The descriptor is encoded from a specification and parsed back, so each field that is set here
// must survive the trip. Glyph B gets a negative x offset and a y offset different from the
// default grid, to catch swapped or unsigned fields.
TEST(FontConfiguration, ReadsGlyphsKerningAndAtlasBesideTheDescriptor) {
    testsupport::FontSpec spec = testsupport::gridFont("AB", 6, 9, 7, 18);
    spec.glyphs[1].xoffset = -2;
    spec.glyphs[1].yoffset = 3;
    spec.kernings.push_back({65, 66, -3});
    eng::BMFontConfiguration* c =
        eng::BMFontConfiguration::createWithData("Font/x.fnt", testsupport::encodeFnt(spec));
    ASSERT_NE(c, nullptr);
    // The line height is the last argument of gridFont, 18, not the glyph height 9.
    EXPECT_EQ(c->getCommonHeight(), 18);
    // The atlas name comes back with the folder of the descriptor's path in front of it.
    EXPECT_EQ(c->getAtlasName(), "Font/font.png");
    ASSERT_NE(c->getCharDef('B'), nullptr);
    EXPECT_EQ(c->getCharDef('B')->rect, eng::Rect(7, 0, 6, 9));
    EXPECT_EQ(c->getCharDef('B')->xOffset, -2);
    EXPECT_EQ(c->getCharDef('B')->yOffset, 3);
    EXPECT_EQ(c->getCharDef('A')->xAdvance, 7);
    // A character without a record gives null, so callers have to test the result before reading
    // it.
    EXPECT_EQ(c->getCharDef('C'), nullptr);
    // Kerning depends on the order of the pair: 65 then 66 gives -3, while the reverse has no
    // entry and gives 0.
    EXPECT_EQ(c->getKerning('A', 'B'), -3);
    EXPECT_EQ(c->getKerning('B', 'A'), 0);
}

// Each case spoils the accepted text common + page + glyph in one respect, or is no such text at
// all, and has to yield null as a whole: a descriptor is never taken in part. For example, a glyph
// at x 60 with width 8 ends at 68, beyond the atlas width of 64.
TEST(FontConfiguration, RefusesBrokenDescriptors) {
    const std::string common = "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1\n";
    const std::string page = "page id=0 file=\"a.png\"\n";
    const std::string glyph = "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n";
    struct Case {
        const char* what;
        // The binary case gives its length, 7, because its text contains zero bytes at which a
        // plain C string would end.
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"binary", std::string("BMF\x03\0\0\0", 7)},
        {"no common line", page + glyph},
        {"zero line height", "common lineHeight=0 base=0 scaleW=64 scaleH=64 pages=1\n" + page},
        {"garbled line height", "common lineHeight=2x base=0 scaleW=64 scaleH=64 pages=1\n" + page},
        {"no atlas size", "common lineHeight=20 base=16 pages=1\n" + page},
        {"no page", common + glyph},
        {"second page", common + page + "page id=1 file=\"b.png\"\n"},
        {"two pages declared", "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=2\n" + page},
        {"atlas climbs out", common + "page id=0 file=\"../../etc/a.png\"\n"},
        {"absolute atlas", common + "page id=0 file=\"/tmp/a.png\"\n"},
        {"glyph outside the atlas",
         common + page + "char id=65 x=60 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8\n"},
        {"negative glyph size",
         common + page + "char id=65 x=0 y=0 width=-8 height=8 xoffset=0 yoffset=0 xadvance=8\n"},
        {"incomplete glyph", common + page + "char id=65 x=0 y=0 width=8\n"},
        {"glyph on another page",
         common + page + "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=3\n"},
        {"glyph before common", page + glyph + common},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::BMFontConfiguration::createWithData("Font/x.fnt", c.text), nullptr) << c.what;
    // The unspoilt text has to be accepted, otherwise the refusals above could come from a fault
    // shared by all cases.
    EXPECT_NE(eng::BMFontConfiguration::createWithData("Font/x.fnt", common + page + glyph), nullptr);
}

TEST_F(TextTest, LoadMakesBothGlyphSpritesAndEmptyLayers) {
    BitmapFont* f = loadedFont();
    ASSERT_NE(BitmapFont::GetEngineNormalFontChar(), nullptr);
    ASSERT_NE(BitmapFont::GetEngineBattleFontChar(), nullptr);
    // An A8 texture holds opacity alone, so the colour of a normal glyph has to come from its
    // vertices.
    EXPECT_EQ(BitmapFont::GetEngineNormalFontChar()->getTexture()->getPixelFormat(),
              eng::Texture2D::PixelFormat::A8);
    // The very object the fixture put into the texture cache is expected, which shows that it was
    // found by name and not loaded again.
    EXPECT_EQ(BitmapFont::GetEngineBattleFontChar()->getTexture(), battle);
    for (int l = 0; l < BitmapFont::kLayerCount; ++l) EXPECT_EQ(f->GetLayerQuadCount(l), 0);
}

TEST_F(TextTest, BrokenOrMissingFontIsRefusedAndDrawsNothing) {
    ASSERT_TRUE(testsupport::writeFile(dir.file("Font/bad.fnt"), "common lineHeight=-4\n"));
    BitmapFont* f = BitmapFont::CreateInstance();
    EXPECT_EQ(f->Load("Font/bad.fnt"), 0);
    EXPECT_EQ(f->Load("Font/none.fnt"), 0);
    // Selecting a refused font is allowed; both ways of drawing must then leave the layer empty
    // instead of using a missing configuration.
    f->SetFnt("Font/bad.fnt");
    f->DrawString(units("AB"), 0, 0, eng::AffineTransform::IDENTITY, 0, false);
    f->DrawEngineQuad({record(8, 8, 8)}, 0, 0, eng::AffineTransform::IDENTITY, 0, false, TXT_SHODOW_NONE);
    EXPECT_EQ(f->GetLayerQuadCount(0), 0);
    // A null path sets up the buffers only.
    EXPECT_EQ(f->Load(nullptr), 1);
}

// Every label asks for its font: one that was refused is not read again until a file is written.
TEST_F(TextTest, ARefusedFontIsReadAgainOnlyAfterAFileIsWritten) {
    const std::string file = dir.file("Font/mended.fnt");
    ASSERT_TRUE(testsupport::writeFile(file, "common lineHeight=-4\n"));
    // This first attempt is what makes the refusal known; without it the load after the silent
    // repair would simply succeed.
    EXPECT_EQ(eng::FNTConfigLoadFile("Font/mended.fnt"), nullptr);
    {
        // The inner block closes the stream, so the new text is on disk before the next load and a
        // null there cannot come from an unwritten buffer.
        std::ofstream out(file);  // mended behind the game's back: nobody says so
        out << "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1\npage id=0 file=\"a.png\"\n";
    }
    EXPECT_EQ(eng::FNTConfigLoadFile("Font/mended.fnt"), nullptr);
    // Announcing the write is the only difference between the load that still fails and the one
    // that succeeds.
    eng::FileUtils::noteFileWritten(file);
    EXPECT_NE(eng::FNTConfigLoadFile("Font/mended.fnt"), nullptr);
}

// The type decides how many quads a glyph takes: itself alone, with one shadow, or with four
// outline copies. Three glyphs therefore give 3, 6 and 15 quads. The value 7 stands for a type the
// renderer has no copies for and must behave like none.
TEST_F(TextTest, ShadowTypesAddTheirCopiesUnderEachGlyph) {
    BitmapFont* f = loadedFont();
    f->SetFnt("Font/ms_font.fnt");
    struct {
        int type;
        int perGlyph;
    } cases[] = {{TXT_SHODOW_NONE, 1}, {TXT_SHODOW_SHADOW, 2}, {TXT_SHODOW_OUTLINE, 5}, {7, 1}};
    for (auto c : cases) {
        f->DrawEngineQuad({record(8, 12, 10), record(8, 12, 10), record(8, 12, 10)}, 20, 20,
                          eng::AffineTransform::IDENTITY, 1, false, static_cast<TXT_SHODOW_TYPE>(c.type));
        EXPECT_EQ(f->GetLayerQuadCount(1), 3 * c.perGlyph) << c.type;
        // Drawing empties the layer, so that the next case counts from zero.
        f->DrawAll(1);
        EXPECT_EQ(f->GetLayerQuadCount(1), 0);
    }
    // Outline copies in their order, then the glyph, pen advancing by the records.
    f->DrawEngineQuad({record(8, 12, 10), record(8, 12, 10)}, 20, 30, eng::AffineTransform::IDENTITY, 1,
                      false, TXT_SHODOW_OUTLINE);
    // The ten quads come glyph by glyph, not copy by copy: 0 to 4 belong to the first glyph and 5
    // to 9 to the second, whose pen stands at 20 + 10 = 30. The glyph must be last of its five, as
    // later quads cover earlier ones.
    const eng::V3F_C4B_T2F_Quad* q = f->GetLayerQuads(1);
    // Offsets in drawing order: left, right, down, up, and at index 4 the glyph itself, unmoved.
    const float dx[5] = {-1, 1, 0, 0, 0}, dy[5] = {0, 0, -1, 1, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(q[i].bl.vertices.x, 20 + dx[i]) << i;
        EXPECT_FLOAT_EQ(q[i].bl.vertices.y, 30 + dy[i]) << i;
        EXPECT_FLOAT_EQ(q[5 + i].bl.vertices.x, 30 + dx[i]) << i;
    }
}

// Separates the two sources of colour. The shadow is black with the record's alpha, here 128,
// while the glyph takes the renderer's colour at full alpha and ignores the record's.
TEST_F(TextTest, ShadowCopiesTakeTheRecordAlphaAndTheGlyphTheRendererColour) {
    BitmapFont* f = loadedFont();
    f->SetFnt("Font/ms_font.fnt");
    f->SetColor(eng::Color3B(200, 100, 50));
    f->SetDepth(3.f);
    f->DrawEngineQuad({record(8, 12, 10, 128)}, 10, 10, eng::AffineTransform::IDENTITY, 0, false,
                      TXT_SHODOW_SHADOW);
    ASSERT_EQ(f->GetLayerQuadCount(0), 2);
    const eng::V3F_C4B_T2F_Quad* q = f->GetLayerQuads(0);
    EXPECT_EQ(q[0].tr.colors, eng::Color4B(0, 0, 0, 128));
    EXPECT_EQ(q[1].tr.colors, eng::Color4B(200, 100, 50, 255));
    // The shadow lies one unit left of and below the glyph: x is 10 - 1 = 9, and the top edge is
    // 10 - 1 + 12 = 21.
    EXPECT_FLOAT_EQ(q[0].tl.vertices.x, 9.f);
    EXPECT_FLOAT_EQ(q[0].tl.vertices.y, 21.f);
    EXPECT_FLOAT_EQ(q[1].tl.vertices.z, 3.f);
}

TEST_F(TextTest, ClipCutsTheGlyphAndItsTextureCoordinates) {
    BitmapFont* f = loadedFont();
    f->SetFnt("Font/ms_font.fnt");
    f->SetClipRect(eng::Rect(0, 0, 100, 100));
    // Spans x 90..110 and y 95..105: the right half and the top half are cut off.
    f->DrawEngineQuad({record(20, 10, 20)}, 90, 95, eng::AffineTransform::IDENTITY, 0, false,
                      TXT_SHODOW_NONE);
    // A partly visible glyph stays one quad with its corners moved in, so clipping does not change
    // the count.
    ASSERT_EQ(f->GetLayerQuadCount(0), 1);
    const eng::V3F_C4B_T2F_Quad& q = f->GetLayerQuads(0)[0];
    EXPECT_FLOAT_EQ(q.bl.vertices.x, 90.f);
    EXPECT_FLOAT_EQ(q.br.vertices.x, 100.f);
    // The top edge moves from 105 down to 100, half of the height 10. As v is 1 at the bottom and
    // 0 at the top, the new top edge has v 0.5; leaving v alone would squeeze the whole glyph into
    // the visible half.
    EXPECT_FLOAT_EQ(q.tr.vertices.y, 100.f);
    EXPECT_FLOAT_EQ(q.bl.texCoords.u, 0.f);
    EXPECT_FLOAT_EQ(q.br.texCoords.u, 0.5f);
    EXPECT_FLOAT_EQ(q.tr.texCoords.u, 0.5f);
    EXPECT_FLOAT_EQ(q.tl.texCoords.v, 0.5f);
    EXPECT_FLOAT_EQ(q.tr.texCoords.v, 0.5f);
    EXPECT_FLOAT_EQ(q.bl.texCoords.v, 1.f);

    // Wholly outside: skipped, while the pen still advances to the next glyph.
    f->DrawAll(0);
    f->DrawEngineQuad({record(8, 8, 200), record(8, 8, 8)}, -150, 10, eng::AffineTransform::IDENTITY, 0,
                      false, TXT_SHODOW_NONE);
    // The first glyph covers x -150 to -142 and is dropped, but its advance of 200 still counts,
    // so the second starts at -150 + 200 = 50.
    ASSERT_EQ(f->GetLayerQuadCount(0), 1);
    EXPECT_FLOAT_EQ(f->GetLayerQuads(0)[0].bl.vertices.x, 50.f);

    // An all-zero rectangle does not clip, even at negative coordinates.
    f->DrawAll(0);
    f->SetClipRect(eng::Rect());
    f->DrawEngineQuad({record(8, 8, 8)}, -50, -20, eng::AffineTransform::IDENTITY, 0, false, TXT_SHODOW_NONE);
    ASSERT_EQ(f->GetLayerQuadCount(0), 1);
    EXPECT_FLOAT_EQ(f->GetLayerQuads(0)[0].bl.vertices.x, -50.f);
    EXPECT_FLOAT_EQ(f->GetLayerQuads(0)[0].bl.vertices.y, -20.f);
}

// Shows the order of the steps: the pen is divided by the font scale, then the glyph's transform
// applies, then the caller's. The pen 10, 20 becomes 5, 10, then 14, 26, and finally 114, 76.
// Swapping any two steps gives other numbers.
TEST_F(TextTest, GlyphAndCallerTransformsCombineWithTheScale) {
    BitmapFont* f = loadedFont();
    f->SetFnt("Font/ms_font.fnt");
    f->SetFontScale(2.f);
    GlyphQuadInfo g = record(8, 12, 20);
    g.transform = eng::AffineTransformMake(2, 0, 0, 2, 4, 6);  // the glyph sprite: scale 2, centre offset
    const eng::AffineTransform caller = eng::AffineTransformMake(1, 0, 0, 1, 100, 50);
    f->DrawEngineQuad({g}, 10, 20, caller, 2, false, TXT_SHODOW_NONE);
    const eng::V3F_C4B_T2F_Quad& q = f->GetLayerQuads(2)[0];
    // pen / scale, through the glyph's transform, then the caller's.
    EXPECT_FLOAT_EQ(q.bl.vertices.x, 2 * 5 + 4 + 100);
    EXPECT_FLOAT_EQ(q.bl.vertices.y, 2 * 10 + 6 + 50);
    // The glyph's size is added before the transforms and is not divided by the scale: 5 + 8 = 13
    // across and 10 + 12 = 22 up.
    EXPECT_FLOAT_EQ(q.tr.vertices.x, 2 * 13 + 4 + 100);
    EXPECT_FLOAT_EQ(q.tr.vertices.y, 2 * 22 + 6 + 50);
}

TEST_F(TextTest, DrawStringLaysCharactersOutWithAShadowAndReplacesMissingOnes) {
    BitmapFont* f = loadedFont();
    f->SetFnt("Font/ms_font.fnt");
    f->SetColor(eng::Color3B(255, 0, 0));
    f->DrawString({'A', 0xE9, '*'}, 10, 10, eng::AffineTransform::IDENTITY, 0, false);
    // Three characters give six quads, each shadow directly before its glyph, so the glyphs
    // themselves are at the odd indices 1, 3 and 5.
    ASSERT_EQ(f->GetLayerQuadCount(0), 6);
    const eng::V3F_C4B_T2F_Quad* q = f->GetLayerQuads(0);
    // Glyph A: 8 x 12 at the top of a 20-point line (y offset 8), pen at 10.
    EXPECT_FLOAT_EQ(q[1].bl.vertices.x, 10.f);
    EXPECT_FLOAT_EQ(q[1].bl.vertices.y, 10.f);
    EXPECT_FLOAT_EQ(q[1].tr.vertices.x, 18.f);
    EXPECT_FLOAT_EQ(q[1].tr.vertices.y, 22.f);
    EXPECT_EQ(q[0].bl.colors, eng::Color4B(0, 0, 0, 255));
    EXPECT_FLOAT_EQ(q[0].bl.vertices.x, 9.f);
    // The e with acute accent is drawn as "*": same texture coordinates, one advance later.
    EXPECT_FLOAT_EQ(q[3].bl.vertices.x, 20.f);
    EXPECT_FLOAT_EQ(q[5].bl.vertices.x, 30.f);
    EXPECT_FLOAT_EQ(q[3].tl.texCoords.u, q[5].tl.texCoords.u);
    EXPECT_FLOAT_EQ(q[3].tl.texCoords.v, q[5].tl.texCoords.v);
    // Guards the two comparisons above: they would also hold if every glyph had the same texture
    // coordinates.
    EXPECT_NE(q[1].tl.texCoords.u, q[3].tl.texCoords.u);
    // Valid layers run from 0 to 3. For the numbers on either side of that range the call returns
    // an advance of 0.
    EXPECT_FLOAT_EQ(f->DrawEngineChar('A', 0, 0, eng::AffineTransform::IDENTITY, 4), 0.f);
    EXPECT_FLOAT_EQ(f->DrawEngineChar('A', 0, 0, eng::AffineTransform::IDENTITY, -1), 0.f);
}

// Fills a layer to its last place. Each character takes two quads, shadow and glyph, so 1014
// characters make 2028; the next one finds no room, the layer is drawn first, and only its own 2
// quads remain.
TEST_F(TextTest, AFullLayerIsFlushedBeforeTheNextGlyph) {
    BitmapFont* f = loadedFont();
    f->SetFnt("Font/ms_font.fnt");
    f->DrawString(units("A"), 10, 10, eng::AffineTransform::IDENTITY, 0, false);
    // Counts from 1 because DrawString has already placed the first character.
    for (int i = 1; i < 1014; ++i) f->DrawEngineChar('A', 10, 10, eng::AffineTransform::IDENTITY, 0);
    EXPECT_EQ(f->GetLayerQuadCount(0), 2028);
    f->DrawEngineChar('A', 10, 10, eng::AffineTransform::IDENTITY, 0);
    EXPECT_EQ(f->GetLayerQuadCount(0), 2);
    // Layer numbers out of range must be ignored, leaving the queued quads of layer 0 untouched.
    f->DrawAll(-1);
    f->DrawAll(4);
    EXPECT_EQ(f->GetLayerQuadCount(0), 2);
}

// A layer's quads share one texture and one program, so a run in another font cannot join those
// waiting there. They have to be drawn with the old font's state before the new quad is stored.
TEST_F(TextTest, SwitchingFontsFlushesTheLayerWithTheProgramOfTheFirst) {
    ASSERT_TRUE(testsupport::writeFont(dir.file("Font/3.fnt"), testsupport::gridFont("0123", 8, 8, 8, 10)));
    BitmapFont* f = loadedFont();
    eng::ShaderCache* shaders = eng::ShaderCache::getInstance();
    f->SetFnt("Font/ms_font.fnt");
    f->DrawEngineQuad({record(8, 8, 8), record(8, 8, 8)}, 10, 10, eng::AffineTransform::IDENTITY, 0, false,
                      TXT_SHODOW_NONE);
    ASSERT_NE(shaders->programForKey("ShaderBmpFont"), nullptr);
    EXPECT_EQ(f->GetCurrentProgram(), shaders->programForKey("ShaderBmpFont"));
    EXPECT_EQ(f->GetCurrentGlyphSprite(), BitmapFont::GetEngineNormalFontChar());
    // Puts a normal glyph into a second layer, to show below that the switch concerns only the
    // layer being written.
    f->DrawEngineQuad({record(8, 8, 8)}, 10, 40, eng::AffineTransform::IDENTITY, 1, false, TXT_SHODOW_NONE);
    EXPECT_EQ(f->GetLayerQuadCount(1), 1);

    f->SetFnt("Font/3.fnt");
    f->DrawEngineQuad({record(8, 8, 8)}, 10, 10, eng::AffineTransform::IDENTITY, 0, false, TXT_SHODOW_NONE);
    EXPECT_EQ(f->GetLayerQuadCount(0), 1);  // the two normal glyphs went out first
    EXPECT_EQ(f->GetLayerQuadCount(1), 1);  // other layers keep theirs
    // Every font other than the normal one uses the battle texture, and with it the general
    // textured shader instead of the font's own.
    EXPECT_EQ(f->GetCurrentProgram(), shaders->programForKey(eng::kShader_PositionTextureColor));
    EXPECT_EQ(f->GetCurrentTexture(), battle);
    EXPECT_EQ(f->GetCurrentGlyphSprite(), BitmapFont::GetEngineBattleFontChar());
}

// A run for a layer outside the four draws nothing, but its font is the current one after it.
TEST_F(TextTest, ARunOutsideTheLayersStillMakesItsFontCurrent) {
    ASSERT_TRUE(testsupport::writeFont(dir.file("Font/3.fnt"), testsupport::gridFont("0123", 8, 8, 8, 10)));
    BitmapFont* f = loadedFont();
    f->SetFnt("Font/ms_font.fnt");
    // Leaves one normal glyph waiting in layer 0 and makes the normal sprite current, so that both
    // the change of font and an unwanted flush can be seen.
    f->DrawEngineQuad({record(8, 8, 8)}, 10, 10, eng::AffineTransform::IDENTITY, 0, false, TXT_SHODOW_NONE);
    ASSERT_EQ(f->GetCurrentGlyphSprite(), BitmapFont::GetEngineNormalFontChar());
    f->SetFnt("Font/3.fnt");
    for (int layer : {-1, BitmapFont::kLayerCount}) {
        f->DrawEngineQuad({record(8, 8, 8)}, 10, 10, eng::AffineTransform::IDENTITY, layer, true,
                          TXT_SHODOW_NONE);
        EXPECT_EQ(f->GetCurrentGlyphSprite(), BitmapFont::GetEngineBattleFontChar()) << layer;
        EXPECT_EQ(f->GetCurrentTexture(), battle) << layer;
    }
    EXPECT_EQ(f->GetLayerQuadCount(0), 1);  // only the layer of a run is flushed on a switch
}

TEST_F(TextTest, TheNormalFontIsTheOneInTheLanguageFolder) {
    // The hooks must answer for the Korean pools before the language is set up, and the assertion
    // makes sure that it really took effect. The font and the battle texture are then provided
    // under the Korean folder, where loading looks for them.
    testsupport::answerPoolsPresent(LT_KOR);
    ResetLanguage();
    SetupLanguage(LT_KOR);
    ASSERT_EQ(GetCurrentLanguage(), LT_KOR);
    ASSERT_TRUE(testsupport::writeFont(dir.file("Font/kor/ms_font.fnt"), fixtureFont()));
    eng::TextureCache::getInstance()->addTexture(battle, "Font/kor/BattleFont.pvr.ccz");
    BitmapFont* f = loadedFont();
    f->SetFnt("Font/kor/ms_font.fnt");
    f->DrawString(units("A"), 0, 0, eng::AffineTransform::IDENTITY, 0, false);
    EXPECT_EQ(f->GetCurrentGlyphSprite(), BitmapFont::GetEngineNormalFontChar());
    // The normal font is recognised by its full path for the current language. With Korean set,
    // the path without the language folder counts as another font and gets the battle sprite,
    // although the file exists and was normal before.
    f->SetFnt("Font/ms_font.fnt");
    f->DrawString(units("A"), 0, 0, eng::AffineTransform::IDENTITY, 0, false);
    ASSERT_NE(BitmapFont::GetEngineBattleFontChar(), nullptr);
    EXPECT_EQ(f->GetCurrentGlyphSprite(), BitmapFont::GetEngineBattleFontChar());
    // Language and hooks are global, so they are put back for the tests that follow.
    ResetLanguage();
    language::setHooks(LanguageHooks());
}

// Each load of a descriptor takes the battle page of the language of that moment and starts
// the shared batch empty.
TEST_F(TextTest, EveryLoadTakesTheBattleTextureOfTheLanguageAndEmptiesTheBatch) {
    BitmapFont* f = loadedFont();
    ASSERT_NE(BitmapFont::GetEngineBattleFontChar(), nullptr);
    EXPECT_EQ(BitmapFont::GetEngineBattleFontChar()->getTexture(), battle);

    testsupport::answerPoolsPresent(LT_KOR);
    ResetLanguage();
    SetupLanguage(LT_KOR);
    ASSERT_EQ(GetCurrentLanguage(), LT_KOR);
    ASSERT_TRUE(testsupport::writeFont(dir.file("Font/kor/ms_font.fnt"), fixtureFont()));
    // A second texture object of its own, so that comparing pointers tells which page the reload
    // took.
    std::string grey(16 * 16 * 4, '\x80');
    auto* korean = new eng::Texture2D();
    ASSERT_TRUE(
        korean->initWithData(grey.data(), grey.size(), eng::Texture2D::PixelFormat::RGBA8888, 16, 16));
    eng::TextureCache::getInstance()->addTexture(korean, "Font/kor/BattleFont.pvr.ccz");
    // Taken while the sprite of the first load still holds the old page; the drop in the count
    // after the reload shows that this reference was given back.
    const unsigned before = battle->getReferenceCount();

    // The length is given because the data contains zero bytes.
    ASSERT_TRUE(
        testsupport::writeFile(dir.file("p.fon"), std::string("\x01\x00\x02\x01\x41\x00\x03\x2D", 8)));
    ASSERT_EQ(f->LoadFont("p.fon"), 1);
    f->DrawCharPixel('A', 0, 0);
    // The batch has to hold something before the reload, otherwise the zero count afterwards would
    // prove nothing.
    ASSERT_GT(f->GetBatchCount(), 0);

    EXPECT_EQ(f->Load("Font/ms_font.fnt"), 1);
    ASSERT_NE(BitmapFont::GetEngineBattleFontChar(), nullptr);
    EXPECT_EQ(BitmapFont::GetEngineBattleFontChar()->getTexture(), korean);
    EXPECT_LT(battle->getReferenceCount(), before);  // the old page was let go
    EXPECT_EQ(f->GetBatchCount(), 0);
    BitmapFont::Release();
    eng::safeRelease(korean);
    ResetLanguage();
    language::setHooks(LanguageHooks());
}

TEST_F(TextTest, AStringIsDrawnInItsColourOverItsShadow) {
    BitmapFont* f = loadedFont();
    // Grey sets the background apart from both the black shadow and the red glyph; 0.5 reads back
    // as 128.
    gl.clear(0.5f, 0.5f, 0.5f, 1.f);
    f->SetFnt("Font/ms_font.fnt");
    f->SetColor(eng::Color3B(255, 0, 0));
    // The last argument asks for the layer to be drawn at once, which is why the pixels can be
    // read without DrawAll and the layer is empty at the end.
    f->DrawString(units("AB"), 20, 30, eng::AffineTransform::IDENTITY, 0, true);
    gl.read();
    // Window y counts up from the bottom; read-back rows from the top.
    auto at = [&](int x, int y) { return gl.pixel(x, kH - 1 - y); };
    // "A" covers x 20..28, y 30..42; "B" x 30..38.
    EXPECT_EQ(at(24, 36), (RGBA{255, 0, 0, 255})) << testsupport::toString(at(24, 36));
    EXPECT_EQ(at(34, 36), (RGBA{255, 0, 0, 255}));
    // Its shadow shows one pixel left of and below the glyph.
    EXPECT_EQ(at(19, 35), (RGBA{0, 0, 0, 255})) << testsupport::toString(at(19, 35));
    EXPECT_EQ(at(24, 29), (RGBA{0, 0, 0, 255}));
    // Between the glyphs and around them the frame is untouched.
    EXPECT_EQ(at(28, 36), (RGBA{128, 128, 128, 255})) << testsupport::toString(at(28, 36));
    EXPECT_EQ(at(60, 36), (RGBA{128, 128, 128, 255}));
    EXPECT_EQ(f->GetLayerQuadCount(0), 0);
}

TEST_F(TextTest, TextIsDrawnAgainOnANewContextWithTheSameFontTexture) {
    BitmapFont* f = loadedFont();
    f->SetFnt("Font/ms_font.fnt");
    f->SetColor(eng::Color3B(255, 0, 0));
    eng::Texture2D* font = eng::BMFontGlobal::getGlobalFontTexture();
    ASSERT_NE(font, nullptr);
    // Clears and draws afresh on each call, so every sample shows what the present context can
    // draw and not what an earlier call left in the frame.
    auto drawnAt = [&](int x, int y) {
        gl.clear(0.5f, 0.5f, 0.5f, 1.f);
        f->DrawString(units("AB"), 20, 30, eng::AffineTransform::IDENTITY, 0, true);
        gl.read();
        return gl.pixel(x, kH - 1 - y);
    };
    ASSERT_EQ(drawnAt(24, 36), (RGBA{255, 0, 0, 255}));

    // The platform loses the context and makes a new one: every GL object is gone.
    gl.context().destroy();
    ASSERT_TRUE(gl.context().create(kW, kH)) << gl.context().error();
    // Must follow the creation of the new context and come before any drawing, since the GL names
    // held until then belong to the destroyed one. The font itself is not loaded again.
    eng::Director::getInstance()->onGLContextRecreated();
    // The objects the font holds are the same ones, built again.
    EXPECT_EQ(eng::BMFontGlobal::getGlobalFontTexture(), font);
    EXPECT_NE(font->getName(), 0u);
    EXPECT_EQ(drawnAt(24, 36), (RGBA{255, 0, 0, 255})) << testsupport::toString(drawnAt(24, 36));
    EXPECT_EQ(drawnAt(19, 35), (RGBA{0, 0, 0, 255}));
    EXPECT_EQ(drawnAt(28, 36), (RGBA{128, 128, 128, 255}));
}

// While holding, a text layer waits for a picture that could cover it: pictures beside it share
// one draw across it, one laid over it sends the text first, and the frame is the one of the
// text drawn in its place.
TEST_F(TextTest, HeldTextWaitsForAPictureThatCouldCoverIt) {
    BitmapFont* f = loadedFont();
    UIBatchRenderer* batch = UIBatchRenderer::instance();
    batch->initilize();
    // A single opaque texel makes a picture one flat colour wherever it is sampled.
    auto solidTexture = [](uint8_t r, uint8_t g, uint8_t b) {
        const uint8_t px[4] = {r, g, b, 255};
        auto* t = new eng::Texture2D();
        EXPECT_TRUE(t->initWithData(px, sizeof px, eng::Texture2D::PixelFormat::RGBA8888, 1, 1));
        return t;
    };
    eng::Texture2D* blue = solidTexture(0, 0, 255);
    eng::Texture2D* green = solidTexture(0, 255, 0);
    const eng::Color4B opaque(255, 255, 255, 255);
    auto at = [&](int x, int y) { return gl.pixel(x, kH - 1 - y); };
    // Queues the text without drawing it, as the last argument of DrawString is false, so that
    // HoldLayer can decide: with holding on the layer may wait, with holding off it is drawn at
    // once.
    auto text = [&](const char* s, float x, float y) {
        f->SetFnt("Font/ms_font.fnt");
        f->SetColor(eng::Color3B(255, 0, 0));
        f->DrawString(units(s), x, y, eng::AffineTransform::IDENTITY, 0, false);
        batch->flushQuads();
        f->HoldLayer(0);
    };
    gl.clear(0.5f, 0.5f, 0.5f, 1.f);
    eng::GLStateCache::enableScissorTest(false);  // text is held with no scissor only
    f->SetHolding(true);
    // The counter runs on across draws, so the test compares differences.
    const unsigned before = eng::VertexSubmit::submittedDraws();
    batch->setTexture(blue);
    batch->drawImage(0, 0, 1, 1, 1, 1, 100, 30, 20, 20, opaque, 0.f);
    text("AB", 20, 30);
    EXPECT_TRUE(f->HasHeldText());
    // This picture covers x 140 to 160, while the text ends at 38, so the text may go on waiting.
    batch->drawImage(0, 0, 1, 1, 1, 1, 140, 30, 20, 20, opaque, 0.f);  // beside it
    text("CD", 20, 70);
    batch->drawImage(0, 0, 1, 1, 1, 1, 180, 30, 20, 20, opaque, 0.f);
    EXPECT_TRUE(f->HasHeldText());
    batch->flush();
    EXPECT_FALSE(f->HasHeldText());
    // Draws still queued are not yet counted, so they have to be submitted before the counter is
    // read.
    eng::VertexSubmit::flush();
    // The three pictures in one draw, both texts in one.
    EXPECT_EQ(eng::VertexSubmit::submittedDraws() - before, 2u);
    gl.read();
    EXPECT_EQ(at(24, 36), (RGBA{255, 0, 0, 255})) << testsupport::toString(at(24, 36));
    EXPECT_EQ(at(24, 76), (RGBA{255, 0, 0, 255}));
    EXPECT_EQ(at(19, 35), (RGBA{0, 0, 0, 255}));
    // The batch's colours are premultiplied as (c x a) >> 8.
    for (int x : {110, 150, 190}) EXPECT_EQ(at(x, 40), (RGBA{0, 0, 254, 255})) << x;

    // A picture over a held text: the text goes out first and lies under it.
    gl.clear(0.5f, 0.5f, 0.5f, 1.f);
    text("AB", 20, 30);
    batch->setTexture(green);
    // Covers x 22 to 26 and y 32 to 36, inside the letter A, which is enough to send the held text
    // out.
    batch->drawImage(0, 0, 1, 1, 1, 1, 22, 32, 4, 4, opaque, 0.f);
    EXPECT_FALSE(f->HasHeldText());
    batch->flush();
    gl.read();
    // Opaque green comes out as 254 because 255 x 255 = 65025, and shifted right by 8 that is 254.
    EXPECT_EQ(at(24, 34), (RGBA{0, 254, 0, 255})) << testsupport::toString(at(24, 34));
    // This point lies in the letter but outside the picture, so it shows the text was drawn and
    // not dropped.
    EXPECT_EQ(at(27, 38), (RGBA{255, 0, 0, 255})) << testsupport::toString(at(27, 38));

    // Held with no scissor, a text is drawn whole when a clipped text below a scissor set later
    // sends it first; the scissor set then stays.
    gl.clear(0.5f, 0.5f, 0.5f, 1.f);
    text("AB", 20, 30);
    EXPECT_TRUE(f->HasHeldText());
    // The box spans x 100 to 160 and y 0 to 80: the new text at 110 lies inside it, the held one
    // at 20 outside.
    eng::GLStateCache::pushScissor(100, 0, 60, 80);
    text("CD", 110, 30);
    EXPECT_FALSE(f->HasHeldText());
    EXPECT_EQ(f->GetLayerQuadCount(0), 0);
    bool clipOn = false;
    GLint clipBox[4] = {0, 0, 0, 0};
    // Drawing the held text needs the scissor off for a moment; the state read here must be the
    // pushed box again.
    ASSERT_TRUE(eng::GLStateCache::scissorState(false, clipOn, clipBox));
    EXPECT_TRUE(clipOn);
    EXPECT_EQ(clipBox[0], 100);
    EXPECT_EQ(clipBox[2], 60);
    eng::VertexSubmit::flush();
    gl.read();
    // Outside the scissor box, so red here means the held text was drawn under the state it was
    // held with.
    EXPECT_EQ(at(24, 36), (RGBA{255, 0, 0, 255})) << testsupport::toString(at(24, 36));
    EXPECT_EQ(at(114, 36), (RGBA{255, 0, 0, 255})) << testsupport::toString(at(114, 36));
    // Balances the push, as the scissor state is shared beyond this test.
    eng::GLStateCache::popScissor();

    // Holding off draws a layer at once.
    f->SetHolding(false);
    text("AB", 60, 30);
    EXPECT_FALSE(f->HasHeldText());
    EXPECT_EQ(f->GetLayerQuadCount(0), 0);
    // The batch is a shared instance and still has the green texture set, so it lets go of it
    // before the test gives up its own references.
    batch->setTexture(nullptr);
    batch->unintilize();
    eng::safeRelease(blue);
    eng::safeRelease(green);
}
