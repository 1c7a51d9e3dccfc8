/*
 * Checks sprite fonts and pixel fonts through the numbers they leave behind: advances, quads,
 * points and batch counts. Most tests encode a small sprite, character map or pixel font, write it
 * to the test directory, load it and then inspect what drawing queued. A character map turns a
 * character into a position, that position picks a frame module of frame 0, and the frame module
 * picks an image module, so the map and the sprite must list glyphs in the same order. Sprite
 * quads and pixel points wait in a batch held by BitmapFont, so its count and indices carry over
 * from one draw call to the next within a test.
 */
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "TextFixture.h"
#include "android/log.h"
#include "graphics/ASpriteFont.h"
#include "support/SpriteFontWriter.h"

using namespace texttest;
namespace ts = testsupport;

namespace {

// Kept at namespace scope because the log sink that fills it is a lambda without captures.
std::vector<std::string> g_fontLogLines;

// Glyphs "0" (6 wide), "7" (4 wide), "|" and "A" (8 wide) as image modules of a 64 x 32
// texture, frame 0 holding one frame module per glyph in that order.
ts::BSpriteSpec glyphSprite() {
    // Each module ends in x, y, width and height on the texture, so "A" covers x 24 to 32 and y 0
    // to 10.
    ts::BSpriteSpec s;
    s.modules = {{0, true, 0, 0, 0, 6, 10},
                 {0, false, 0, 8, 0, 4, 10},
                 {0, true, 0, 16, 0, 2, 10},
                 {0, true, 0, 24, 0, 8, 10}};
    // A frame module gives the module, x offset, y offset and flags. The x offset 1 on "0" widens
    // its advance from 6 to 7, and the y offset 2 on "A" lowers its quad without changing its
    // advance.
    s.fmodules = {{0, 1, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 2, 0}};
    s.frames = {{4, 0, 0, {0, 0, 30, 10}}};
    return s;
}

// Adds a white texture page and a default character map to the base fixture. A test that needs
// other glyphs must write its own map before it calls load().
class SpriteFontTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        // Four bytes per RGBA pixel, 8192 bytes for the whole page.
        std::string white(64 * 32 * 4, '\xff');
        page = new eng::Texture2D();
        ASSERT_TRUE(
            page->initWithData(white.data(), white.size(), eng::Texture2D::PixelFormat::RGBA8888, 64, 32));
        // No test here writes a texture file for "Font/sf"; the page is put in the cache under its
        // texture name before a sprite font is loaded.
        eng::TextureCache::getInstance()->addTexture(page, "Font/sf.pvr.ccz");
        // The position in this string is the frame module index, so the order has to match
        // glyphSprite(): "0" is 0, "7" is 1, "|" is 2 and "A" is 3.
        ASSERT_TRUE(ts::writeFile(dir.file("Font/font_CN_map.cod"), ts::encodeCharMap(u"07|A", true)));
    }
    void TearDown() override {
        // Gives up the reference that came from new in SetUp, before the base fixture is taken
        // down.
        eng::safeRelease(page);
        TextTest::TearDown();
    }
    // Writes the sprite and loads the back end; the sprite font.
    ASpriteFont* load(const ts::BSpriteSpec& spec) {
        // These checks are EXPECT because ASSERT needs a function returning void. A failed load
        // therefore still returns, possibly with null, and callers check the pointer before
        // relying on it.
        EXPECT_TRUE(ts::writeFile(dir.file("Font/sf.bsprite"), ts::encodeBSprite(spec)));
        BitmapFont* f = BitmapFont::CreateInstance();
        EXPECT_EQ(f->LoadSpriteFont("Font/sf"), 1);
        return f->GetSpriteFont();
    }
    // Reaches the instance that load() created, so a test calls it only after load().
    static BitmapFont* font() { return BitmapFont::GetInstance(); }
    eng::Texture2D* page = nullptr;
};

}  // namespace

TEST_F(SpriteFontTest, CharacterMapsWithAndWithoutTheMark) {
    // One object serves all the cases, so each load also has to replace the previous map
    // completely.
    ASpriteFont sf("x");
    // The bytes are little-endian 16-bit units, given with explicit lengths because they contain
    // zeros. A leading FF FE takes no position, so "A" after it is 0; the same unit later in the
    // file is an ordinary character, found here at position 1. A character that is not in the map
    // gives -1.
    struct Case {
        std::string bytes;
        uint16_t c;
        int expected;
    } cases[] = {
        {std::string("\xFF\xFE\x41\x00\x42\x00", 6), 'A', 0},
        {std::string("\xFF\xFE\x41\x00\x42\x00", 6), 'B', 1},
        {std::string("\x41\x00\x42\x00", 4), 'B', 1},
        {std::string("\x41\x00\xFF\xFE", 4), 0xFEFF, 1},
        {std::string("\x41\x00\x41\x00\x42", 5), 'A', 1},  // last position wins; odd byte ignored
        {std::string("\x41\x00\x41\x00\x42", 5), 'B', -1},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ts::writeFile(dir.file("m.cod"), c.bytes));
        sf.LoadCharMap("m.cod");
        EXPECT_EQ(sf.GetCharFModule(c.c), c.expected) << c.c;
    }
    // The map still holds the last case's characters here, so a size of 0 shows that a failed load
    // empties it.
    sf.LoadCharMap("missing.cod");
    EXPECT_EQ(sf.GetCharMapSize(), 0u);
}

TEST_F(SpriteFontTest, GlyphsAdvanceByTheirModulesAndDigitsAllLikeZero) {
    ASpriteFont* sf = load(glyphSprite());
    ASSERT_NE(sf, nullptr);
    EXPECT_FLOAT_EQ(sf->GetCharWidth('A', 1.f, false), 8.f);
    EXPECT_FLOAT_EQ(sf->GetCharWidth('0', 2.f, false), 14.f);  // (6 + x offset 1) x 2
    EXPECT_FLOAT_EQ(sf->GetCharWidth('7', 1.f, false), 4.f);
    // With the last argument true a digit takes the advance of "0", (6 + 1) x 1 = 7, in place of
    // its own 4. This keeps numbers from shifting as their digits change.
    EXPECT_FLOAT_EQ(sf->GetCharWidth('7', 1.f, true), 7.f);
    EXPECT_FLOAT_EQ(sf->DrawChar('7', 0, 0, 1.f, 255), 7.f);
    EXPECT_EQ(font()->GetBatchCount(), 1);
    // "|" has a glyph in the map and "Z" has none, yet both advance by 0 and queue no quad.
    EXPECT_FLOAT_EQ(sf->DrawChar('|', 0, 0, 1.f, 255), 0.f);
    EXPECT_FLOAT_EQ(sf->DrawChar('Z', 0, 0, 1.f, 255), 0.f);
    EXPECT_EQ(font()->GetBatchCount(), 1);
    // "A" sits 2 below the pen; corners become vertices with y negated.
    EXPECT_FLOAT_EQ(sf->DrawChar('A', 10, 5, 1.f, 128), 8.f);
    // Index 1, because the "7" drawn above is quad 0. The pen at y 5 plus the offset 2 puts the
    // top at 7, stored as -7, and the 10 high glyph ends at -17.
    const eng::V3F_C4B_T2F_Quad& q = font()->GetSpriteQuads()[1];
    EXPECT_FLOAT_EQ(q.tl.vertices.x, 10.f);
    EXPECT_FLOAT_EQ(q.tl.vertices.y, -7.f);
    EXPECT_FLOAT_EQ(q.br.vertices.x, 18.f);
    EXPECT_FLOAT_EQ(q.br.vertices.y, -17.f);
    EXPECT_FLOAT_EQ(q.tl.vertices.z, 1.f);
    EXPECT_EQ(q.tl.colors, eng::Color4B(255, 255, 255, 128));
    // Texture coordinates are the module's edges divided by the page size, 64 across and 32 down.
    EXPECT_FLOAT_EQ(q.tl.texCoords.u, 24.f / 64);
    EXPECT_FLOAT_EQ(q.br.texCoords.u, 32.f / 64);
    EXPECT_FLOAT_EQ(q.br.texCoords.v, 10.f / 32);
}

TEST_F(SpriteFontTest, EveryDigitAdvancesLikeZeroAndTheZeroWidthSpacePaintsNothing) {
    // Glyphs "0" to "9" of widths 3 to 12, then "|" and U+200B with glyphs of their own.
    ASSERT_TRUE(
        ts::writeFile(dir.file("Font/font_CN_map.cod"), ts::encodeCharMap(u"0123456789|\u200B", true)));
    ts::BSpriteSpec s;
    for (int i = 0; i < 12; ++i) {
        // Module i is 3 + i wide, so each digit can be told apart by its width. The modules
        // overlap on the page, which does not matter as only sizes and counts are checked.
        s.modules.push_back({0, true, 0, i * 5, 0, 3 + i, 10});
        s.fmodules.push_back({i, 0, 0, 0});
    }
    s.frames = {{12, 0, 0, {0, 0, 60, 10}}};
    ASpriteFont* sf = load(s);
    ASSERT_NE(sf, nullptr);
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        // Without the digit rule "9" measures 3 + 9 = 12; with it every digit takes the 3 of "0",
        // doubled to 6 by the scale.
        EXPECT_FLOAT_EQ(sf->GetCharWidth(d, 1.f, false), 3.f + (d - u'0')) << char(d);
        EXPECT_FLOAT_EQ(sf->GetCharWidth(d, 2.f, true), 6.f) << char(d);
        const int before = font()->GetBatchCount();
        EXPECT_FLOAT_EQ(sf->DrawChar(d, 0, 0, 2.f, 255), 6.f) << char(d);
        EXPECT_EQ(font()->GetBatchCount(), before + 1) << char(d);  // painted with its own glyph
    }
    // The nine digits before it filled quads 0 to 8. "9" advances by 6 but is painted at its full
    // width, 12 x 2 = 24.
    const eng::V3F_C4B_T2F_Quad& nine = font()->GetSpriteQuads()[9];
    EXPECT_FLOAT_EQ(nine.br.vertices.x - nine.tl.vertices.x, 24.f);
    for (char16_t c : {u'|', u'\u200B'}) {
        const int before = font()->GetBatchCount();
        EXPECT_FLOAT_EQ(sf->DrawChar(c, 0, 0, 1.f, 255), 0.f) << int(c);
        EXPECT_EQ(font()->GetBatchCount(), before) << int(c);
    }
    EXPECT_GT(sf->GetCharWidth(0x200B, 1.f, true), 0.f);  // it has a glyph; only drawing skips it
}

TEST_F(SpriteFontTest, QuarterTurnsAndMirrorsChangeSizeOrTextureCoordinates) {
    ts::BSpriteSpec s;
    s.modules = {{0, true, 0, 16, 0, 10, 20}};
    s.fmodules = {{0, 0, 0, 0}};
    s.frames = {{1, 0, 0, {}}};
    ASpriteFont* sf = load(s);
    ASSERT_NE(sf, nullptr);
    // Transform 4 is a quarter turn, which makes the 10 x 20 module 20 x 10. The scales apply
    // after the turn: 20 x 2 = 40 across and 10 x 1 = 10 down.
    sf->PaintModule(0, 0, 0, 4, 2.f, 1.f, 255);
    const eng::V3F_C4B_T2F_Quad& q = font()->GetSpriteQuads()[0];
    EXPECT_FLOAT_EQ(q.br.vertices.x, 40.f);  // 20 x 2 wide, 10 high
    EXPECT_FLOAT_EQ(q.br.vertices.y, -10.f);
    // The module spans x 16 to 26 on the 64 wide page: 16 / 64 = 0.25 and 26 / 64 = 0.40625.
    EXPECT_FLOAT_EQ(q.tl.texCoords.u, 0.25f);
    EXPECT_FLOAT_EQ(q.br.texCoords.u, 0.40625f);
    sf->PaintModule(0, 0, 0, 2, 1.f, 1.f, 255);
    const eng::V3F_C4B_T2F_Quad& m = font()->GetSpriteQuads()[1];
    EXPECT_FLOAT_EQ(m.tl.texCoords.u, 0.25f);
    EXPECT_FLOAT_EQ(m.tr.texCoords.u, 0.40625f);
    // Transform 2 flips top and bottom through the texture coordinates alone: the upper corner
    // reads the module's lower edge, 20 / 32, while u stays as it was.
    EXPECT_FLOAT_EQ(m.tl.texCoords.v, 20.f / 32);
    EXPECT_FLOAT_EQ(m.bl.texCoords.v, 0.f);
}

TEST_F(SpriteFontTest, MeasuringAFrameGathersItsImageModules) {
    ts::BSpriteSpec s;
    s.modules = {{0, true, 0, 0, 0, 10, 10}, {0, true, 0, 0, 0, 5, 5}};
    s.fmodules = {{0, 0, 0, 0}, {1, 20, 5, 0}};
    s.frames = {{2, 0, 0, {}}};
    ASpriteFont* sf = load(s);
    // Filled with -1 so that a value the call does not write shows up. The second module lies at
    // 20, 5 and is 5 x 5, so the union reaches 25 across and 10 down.
    int r[4] = {-1, -1, -1, -1};
    sf->GetFrameRect(r, 0, 0.f, 0.f, 0);
    EXPECT_EQ((std::vector<int>(r, r + 4)), (std::vector<int>{0, 0, 25, 10}));
    EXPECT_EQ(font()->GetBatchCount(), 0);  // measuring paints nothing
}

// A one-byte frame-module count is unsigned: a frame of 150 glyphs keeps them all.
TEST_F(SpriteFontTest, AOneByteFrameModuleCountReachesPast127) {
    // Taken as a signed byte, 150 would read as -106.
    ts::BSpriteSpec s;
    s.modules = {{0, true, 0, 0, 0, 2, 2}};
    s.fmodules.assign(150, ts::BSpriteFModule{});
    s.frames = {{150, 0, 0, {}}};
    ASpriteFont* sf = load(s);
    ASSERT_NE(sf, nullptr);
    EXPECT_EQ(sf->GetFModules(0), 150);
    EXPECT_EQ(sf->GetFrameModule(0, 149), 0);
}

TEST_F(SpriteFontTest, AnimationFramesMarkersAndRectangles) {
    ts::BSpriteSpec s;
    s.flags |= ts::kBSpriteRects | ts::kBSpriteAFrame16;
    s.modules = {{0, true, 0, 0, 0, 4, 4},
                 {5, true, 0, 0, 0, 0, 0},
                 {5, true, 0, 0, 0, 0, 0},
                 {1, true, 0x11223344u, 0, 0, 1, 1}};
    // Modules 1 and 2 are of kind 5, which the marker calls report. The image at index 1 is passed
    // over, and the last entry, with flag 0x10, is not counted although it names module 1.
    s.fmodules = {{1, 3, 4, 0}, {0, 0, 0, 0}, {2, 7, 8, 0}, {1, 9, 9, 0x10}};
    s.rects = {{{1, 2, 3, 4}}, {{5, 6, 7, 8}}};
    s.frames = {{4, 0, 2, {}}};
    s.aframes = {{0, 3, -2, 5, 4}};
    s.anims = {{1, 0}};
    ASpriteFont* sf = load(s);
    ASSERT_EQ(sf->GetFrameCount(), 1);
    // The stored transform 4 and the caller's 1 give 6, not 5. Turning first and mirroring left to
    // right afterwards equals flipping top to bottom first and then turning, which is 2 with 4.
    EXPECT_EQ(sf->GetAFrameFlags(0, 0, 1), 6);
    EXPECT_EQ(sf->GetAFrameTime(0, -1), 3);
    EXPECT_EQ(sf->GetNumFrameMarkers(0, -1), 2);
    EXPECT_EQ(sf->GetNumFrameMarkers(0, 2), 1);
    // The caller owns the returned array and frees it with delete[]. It starts with the number of
    // markers, then has four values for each: x, y, module and index in the frame, so two markers
    // fill 1 + 2 x 4 = 9 values.
    std::unique_ptr<int[]> m(sf->GetFrameMarkers(0, nullptr, 3, -1));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ((std::vector<int>(m.get(), m.get() + 9)), (std::vector<int>{2, 3, 4, 1, 0, 7, 8, 2, 2}));
    EXPECT_EQ(sf->GetFrameMarkers(0, nullptr, 0, 0), nullptr);
    EXPECT_EQ(sf->GetFrameRectCount(0), 2);
    int r[4];
    sf->GetFrameRect(0, 1, r, 1);
    // Mirroring left to right turns x into -(x + width), here -(5 + 7) = -12; y and the size stay.
    EXPECT_EQ((std::vector<int>(r, r + 4)), (std::vector<int>{-12, 6, 7, 8}));
    // The frame has rectangles 0 and 1 only. Index 2 overwrites the array with zeros, so no values
    // of the previous call remain in it.
    sf->GetFrameRect(0, 2, r, 0);
    EXPECT_EQ((std::vector<int>(r, r + 4)), (std::vector<int>{0, 0, 0, 0}));
    // The animation frame's transform (4) joins the caller's (1) and its offset is added.
    sf->GetAFrameRect(0, 0, 0, r, 1, true);
    // Rectangle 0 mirrors to x = -(1 + 3) = -4. The offset -2, 5 is then added as it stands,
    // giving -6 and 2 + 5 = 7, and the size stays 3 x 4.
    EXPECT_EQ((std::vector<int>(r, r + 4)), (std::vector<int>{-6, 7, 3, 4}));
    // The colour word holds red in its top byte and alpha in its lowest.
    EXPECT_EQ(sf->GetModuleColor(3), eng::Color4B(0x11, 0x22, 0x33, 0x44));
    EXPECT_EQ(sf->GetModuleType(1), 5);
}

TEST(SpriteFontPixels, TransformRGBTurnsAndMirrorsBlocks) {
    // Rows 1 2 and 3 4. Transform 4 turns them clockwise into 3 1 and 4 2, and 6 flips top to
    // bottom before that turn, giving 1 3 and 2 4.
    const uint32_t block[4] = {1, 2, 3, 4};
    struct Case {
        int t;
        std::vector<uint32_t> out;
    } cases[] = {
        {1, {2, 1, 4, 3}}, {2, {3, 4, 1, 2}}, {3, {4, 3, 2, 1}}, {4, {3, 1, 4, 2}}, {6, {1, 3, 2, 4}}};
    for (const Case& c : cases) {
        const uint32_t* o = ASpriteFont::TransformRGB(block, 2, 2, c.t);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ((std::vector<uint32_t>(o, o + 4)), c.out) << c.t;
    }
    // A caller has three results to tell apart: a transformed block, the input pointer itself when
    // the transform changes nothing, and null for a block that is too large, such as these 10100
    // pixels.
    EXPECT_EQ(ASpriteFont::TransformRGB(block, 2, 2, 8), block);
    std::vector<uint32_t> big(101 * 100);
    EXPECT_EQ(ASpriteFont::TransformRGB(big.data(), 101, 100, 1), nullptr);
}

TEST_F(SpriteFontTest, BrokenSpriteFilesLoadNothing) {
    const std::string good = ts::encodeBSprite(glyphSprite());
    ASpriteFont sf("Font/sf.bsprite");
    ASSERT_TRUE(sf.Load(reinterpret_cast<const unsigned char*>(good.data()), good.size()));
    EXPECT_EQ(sf.GetModuleNum(), 4);
    // Every shorter file ends inside a section.
    for (size_t n = 1; n < good.size(); ++n) {
        // The copy holds exactly n bytes, so a read past the given size would also leave the
        // vector's contents. The first round starts from a loaded sprite, which shows that a
        // failed load discards the old data too.
        std::vector<unsigned char> cut(good.begin(), good.begin() + static_cast<long>(n));
        EXPECT_FALSE(sf.Load(cut.data(), cut.size())) << n;
        EXPECT_EQ(sf.GetModuleNum(), 0) << n;
        EXPECT_EQ(sf.GetFrameCount(), 0) << n;
        sf.PaintFrame(0, 0, 0, 0);
    }
    ts::BSpriteSpec old = glyphSprite();
    old.version = 0x05DE;
    const std::string v = ts::encodeBSprite(old);
    g_fontLogLines.clear();
    android_log::setSink([](int prio, const char* tag, const char* text) {
        if (prio == ANDROID_LOG_ERROR && std::string(tag) == "ASpriteFont") g_fontLogLines.push_back(text);
    });
    EXPECT_FALSE(sf.Load(reinterpret_cast<const unsigned char*>(v.data()), v.size()));
    EXPECT_FALSE(sf.Load(reinterpret_cast<const unsigned char*>(good.data()), good.size() - 1));
    // Removed before the ASSERT below, which returns from the test when it fails and would leave
    // the sink in place for later tests.
    android_log::setSink(nullptr);
    // Both reasons reach the device's error log.
    ASSERT_EQ(g_fontLogLines.size(), 2u);
    EXPECT_EQ(
        g_fontLogLines[0],
        "ASpriteFont::Load(Font/sf.bsprite) failed: Invalid BSprite version! Needs to be v[0x5df], sprite "
        "uses[0x5de]\n");
    EXPECT_EQ(g_fontLogLines[1], "ASpriteFont::Load(Font/sf.bsprite) failed: the file ends inside a section");
    EXPECT_FALSE(sf.Load(nullptr, 0));
    // Frame modules that point past the modules paint nothing.
    ts::BSpriteSpec wild = glyphSprite();
    // The frame now asks for frame modules 2 to 10, of which only 2 and 3 exist, hence two quads.
    // The module of "|" is painted here, as leaving it out is a rule of DrawChar and not of
    // PaintFrame.
    wild.fmodules[0].module = 200;
    wild.frames[0].firstFModule = 2;
    wild.frames[0].fmoduleCount = 9;
    ASpriteFont* loaded = load(wild);
    ASSERT_NE(loaded, nullptr);
    loaded->PaintFrame(0, 0, 0, 0);
    EXPECT_EQ(font()->GetBatchCount(), 2);
    EXPECT_EQ(BitmapFont::GetInstance()->LoadSpriteFont("Font/none"), 0);
}

// Each section reads from the offset it is given and gives the offset behind it; reading a
// section again replaces what it held.
TEST_F(SpriteFontTest, SectionsParseOneByOneFromTheirOffsets) {
    ts::BSpriteSpec spec = glyphSprite();
    spec.modules.push_back({3, true, 0x01020304u, 0, 0, 1, 1, 5, 6});
    spec.aframes = {{0, 2, 1, 1, 0}};
    spec.anims = {{1, 0}};
    const std::string file = ts::encodeBSprite(spec);
    const auto* data = reinterpret_cast<const unsigned char*>(file.data());
    ASpriteFont whole("a");
    ASSERT_TRUE(whole.Load(data, file.size()));

    ts::BSpriteSpec one;
    one.modules = {{0, true, 0, 4, 2, 3, 7}};
    const std::string other = ts::encodeBSprite(one);
    const auto* otherData = reinterpret_cast<const unsigned char*>(other.data());
    // Version and flags take 6 bytes when there are no extra flags.
    const long afterModules = whole.LoadModules(6, otherData, other.size());
    EXPECT_EQ(afterModules, 6 + 2 + 9);  // count, then kind byte, 16-bit x, y, w, h
    // The five modules that Load had read are gone, not added to.
    EXPECT_EQ(whole.GetModuleNum(), 1);
    EXPECT_EQ(whole.GetModuleWidthOrg(0), 3);
    EXPECT_EQ(whole.GetModuleType(0), 0);

    // Load reads the flags word; the sections parsed again by hand, in file order, end at the
    // file's end and hold what Load read.
    ASpriteFont parts("b");
    ASSERT_TRUE(parts.Load(data, file.size()));
    long offset = 6;
    using Section = long (ASpriteFont::*)(long, const unsigned char*, size_t);
    for (Section section : {&ASpriteFont::LoadModules, &ASpriteFont::LoadFModules, &ASpriteFont::LoadFrames,
                            &ASpriteFont::LoadAFrames, &ASpriteFont::LoadAnims}) {
        // A section that fails returns -1, which must not be passed on as the next offset.
        ASSERT_GT(offset, 0);
        offset = (parts.*section)(offset, data, file.size());
    }
    EXPECT_EQ(offset, static_cast<long>(file.size()));
    EXPECT_EQ(parts.GetModuleNum(), 5);
    EXPECT_EQ(parts.GetFModules(0), 4);
    EXPECT_EQ(parts.GetAFrameTime(0, 0), 2);
    EXPECT_EQ(parts.GetAFrames(0), 1);

    // A section that runs past the bytes gives -1 and leaves that section empty.
    // The last animation record (1, 0, 0, 0) read as one module that has no bytes left.
    EXPECT_EQ(parts.LoadModules(static_cast<long>(file.size()) - 4, data, file.size()), -1);
    // The count takes two of the four bytes, and the two left fall short of the nine that an image
    // module needs.
    EXPECT_EQ(parts.GetModuleNum(), 0);
    EXPECT_EQ(parts.LoadAnims(static_cast<long>(file.size()) + 1, data, file.size()), -1);
    EXPECT_EQ(parts.GetAFrames(0), 0);
    // A failed section clears only its own data; the frame modules read earlier stay usable.
    EXPECT_EQ(parts.GetFModules(0), 4);
}

TEST_F(SpriteFontTest, TheBatchIsDrawnWhenFullOrWhenTheTextureChanges) {
    ASpriteFont* sf = load(glyphSprite());
    for (int i = 0; i < 2047; ++i) sf->DrawChar('A', 0, 0, 1.f, 255);
    // 2047 quads may wait. The next one draws the batch first and is then queued as its only quad.
    EXPECT_EQ(font()->GetBatchCount(), 2047);
    sf->DrawChar('A', 0, 0, 1.f, 255);
    EXPECT_EQ(font()->GetBatchCount(), 1);
    font()->DrawQuad(battle, {}, {}, {}, {}, {}, {}, {}, {}, eng::Color4B(255, 255, 255, 255));
    // Still 1 and not 2: the waiting "A" uses another texture, so it was drawn before this quad
    // was queued.
    EXPECT_EQ(font()->GetBatchCount(), 1);
    font()->DrawSpriteFontAll();
    EXPECT_EQ(font()->GetBatchCount(), 0);
}

// ---- pixel fonts ----

TEST_F(TextTest, PixelFontGlyphsBecomePointsRowByRow) {
    // The bytes are a 16-bit glyph count, the height 2, one bit a pixel, then the character, its
    // width 3 and its pixels. 0x2D is 00101101, read from the lowest bit on: 1 0 1 for the first
    // row and 1 0 1 for the second, with no padding between rows.
    ASSERT_TRUE(ts::writeFile(dir.file("p.fon"), std::string("\x01\x00\x02\x01\x41\x00\x03\x2D", 8)));
    BitmapFont* f = BitmapFont::CreateInstance();
    ASSERT_EQ(f->LoadFont("p.fon"), 1);
    EXPECT_EQ(f->MapChar('A'), 0);
    EXPECT_EQ(f->GetFontWidth('A'), 3);
    // The space has a width although the font holds no glyph for it; other missing characters
    // measure 0.
    EXPECT_EQ(f->GetFontWidth(' '), 6);
    EXPECT_EQ(f->GetFontWidth('B'), 0);
    f->SetColor(eng::Color3B(255, 0, 0));
    EXPECT_EQ(f->DrawCharPixel('A', 10, 20), 3);
    ASSERT_EQ(f->GetBatchCount(), 4);
    const float expected[4][2] = {{10, -20}, {12, -20}, {10, -21}, {12, -21}};
    // A point takes eight floats, with x and y first and the colour from index 4 on, as values
    // from 0 to 1.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(f->GetPoints()[i * 8], expected[i][0]) << i;
        EXPECT_FLOAT_EQ(f->GetPoints()[i * 8 + 1], expected[i][1]) << i;
        EXPECT_FLOAT_EQ(f->GetPoints()[i * 8 + 4], 1.f);
        EXPECT_FLOAT_EQ(f->GetPoints()[i * 8 + 7], 1.f);
    }
    // A missing character in a font of fewer than 301 glyphs draws nothing.
    EXPECT_EQ(f->DrawCharPixel('Q', 0, 0), 0);
    EXPECT_EQ(f->GetBatchCount(), 4);
    f->DrawPixelAll();
    EXPECT_EQ(f->GetBatchCount(), 0);
}

TEST_F(TextTest, TwoBitPixelsDrawTheSecondColourInBlack) {
    // One glyph 4 x 1, two bits a pixel: values 1, 2, 3, 0 -> byte 0b00111001.
    ASSERT_TRUE(ts::writeFile(dir.file("p2.fon"), std::string("\x01\x00\x01\x02\x42\x00\x04\x39\x00", 9)));
    BitmapFont* f = BitmapFont::CreateInstance();
    ASSERT_EQ(f->LoadFont("p2.fon"), 1);
    f->SetColor(eng::Color3B(0, 255, 0));
    EXPECT_EQ(f->DrawCharPixel('B', 0, 0), 4);
    ASSERT_EQ(f->GetBatchCount(), 3);
    const float* p = f->GetPoints();
    // Only value 1 takes the set colour. Values 2 and 3 have no green here, and value 0 adds no
    // point, so the glyph advances by 4 with three points.
    EXPECT_FLOAT_EQ(p[5], 1.f);  // value 1: green
    EXPECT_FLOAT_EQ(p[8 + 4], 0.f);
    EXPECT_FLOAT_EQ(p[8 + 5], 0.f);
    EXPECT_FLOAT_EQ(p[16 + 5], 0.f);
    EXPECT_FLOAT_EQ(p[16], 2.f);

    // Three points a glyph: 1365 glyphs fill 4095 points, and the check before the next pixel
    // (the glyph's empty fourth) flushes them; the glyph after that starts a new batch.
    f->DrawPixelAll();
    struct Step {
        int glyphs, points;
    } steps[] = {{1364, 4092}, {1, 0}, {1, 3}};
    // The steps share one running batch: 1364 x 3 = 4092, then the 1365th glyph reaches 4095 and
    // is flushed at its last pixel.
    for (const Step& st : steps) {
        for (int i = 0; i < st.glyphs; ++i) f->DrawCharPixel('B', 0, 0);
        EXPECT_EQ(f->GetBatchCount(), st.points) << st.glyphs;
    }
}

TEST_F(TextTest, BrokenPixelFontsAreRefused) {
    // Each case breaks one rule. In "glyph cut short" the first of two glyphs is complete, yet no
    // glyph may remain. The last case has enough data for 255 x 255 bits, about 8129 bytes, so it
    // is refused for its size and not for missing bytes.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"short header", std::string("\x01\x00\x02", 3)},
        {"three bits a pixel", std::string("\x01\x00\x02\x03\x41\x00\x03\x2D", 8)},
        {"glyph cut short", std::string("\x02\x00\x02\x01\x41\x00\x03\x2D\x42\x00", 10)},
        {"pixels cut short", std::string("\x01\x00\x08\x01\x41\x00\x08\x2D", 8)},
        {"glyph over 200 bytes", std::string("\x01\x00\xFF\x01\x41\x00\xFF", 7) + std::string(8200, '\x01')},
    };
    BitmapFont* f = BitmapFont::CreateInstance();
    for (const Case& c : cases) {
        ASSERT_TRUE(ts::writeFile(dir.file("bad.fon"), c.bytes));
        EXPECT_EQ(f->LoadFont("bad.fon"), 0) << c.what;
        EXPECT_EQ(f->GetPixelGlyphCount(), 0) << c.what;
    }
    EXPECT_EQ(f->LoadFont("none.fon"), 0);
}

TEST(Utf16ToUtf8, OneTwoOrThreeBytesPerUnit) {
    // 0xE9 splits into 3 and 0x29, giving C3 A9; 0x4E2D needs three bytes, E4 B8 AD.
    const uint16_t units[] = {'A', 0xE9, 0x4E2D};
    char out[16];
    EXPECT_STREQ(UTF16ToUTF8(units, 3, out), "A\xC3\xA9\xE4\xB8\xAD");

    // The edges of each length; a surrogate pair stays two units of three bytes each.
    struct Case {
        std::vector<uint16_t> units;
        const char* utf8;
    } cases[] = {
        {{}, ""},
        {{0x7F, 0x80}, "\x7F\xC2\x80"},
        {{0x7FF, 0x800}, "\xDF\xBF\xE0\xA0\x80"},
        {{0xFFFF}, "\xEF\xBF\xBF"},
        {{0xD83D, 0xDE00}, "\xED\xA0\xBD\xED\xB8\x80"},
    };
    for (const Case& c : cases) {
        // The output needs up to three bytes a unit and one for the terminator, at most 7 here.
        // With no units only the terminator is written.
        char buf[16];
        EXPECT_STREQ(UTF16ToUTF8(c.units.data(), c.units.size(), buf), c.utf8) << c.units.size();
    }
}
