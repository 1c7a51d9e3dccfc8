#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TableWriter.h"
#include "TextFixture.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/Session/Session.h"
#include "engine/ResourceThread.h"
#include "support/SessionHero.h"

// Own names: the folder's sources are compiled together.
namespace graphics_text_ui_text_test {

using namespace texttest;
using testsupport::RGBA;

namespace {

class UITextTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        loadedFont();
        namespace tw = tablewriter;
        tw::Group colors{
            "color", {tw::Table{"color", {"id", "red", "green", "blue"}, {{8, 10, 20, 30}, {5, 1, 2, 3}}}}};
        ASSERT_TRUE(tw::writeGroup(dir.path(), colors));
        ASSERT_TRUE(ColorCfg::instance()->init("color"));
    }
    void TearDown() override {
        ColorCfg::instance()->init(nullptr);
        TextTest::TearDown();
    }

    // A widget holding the parse of `text` in a box (0 x 0: fitted).
    static UIText* parse(const std::string& text, int w = 0, int h = 0, int align = 34, bool breaks = true) {
        return UIText::initUITextWithString(text, 18.f,
                                            eng::Size(static_cast<float>(w), static_cast<float>(h)), align,
                                            "Font/ms_font.fnt", breaks);
    }
};

struct RunSpec {
    int glyphs;
    eng::Color3B color;
};

std::vector<RunSpec> runsOf(const UIText* t, size_t line = 0) {
    std::vector<RunSpec> out;
    if (line >= t->getLines().size()) return out;
    for (const auto& n : t->getLines()[line].mNodes)
        out.push_back({static_cast<int>(n.mQuads.size()), n.mColor});
    return out;
}

const eng::Color3B kWhite{255, 255, 255};

// Every pixel of the last read-back.
std::vector<RGBA> pixelsOf(testsupport::GLTestContext& gl) {
    std::vector<RGBA> out;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) out.push_back(gl.pixel(x, y));
    return out;
}

// How many pixels differ by more than `tol` in a channel, `b` looked up `dx`, `dy` pixels
// right and up of `a`.
int differing(const std::vector<RGBA>& a, const std::vector<RGBA>& b, int tol, int dx = 0, int dy = 0) {
    int n = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const int bx = x + dx, by = y - dy;  // rows are top-down
            if (bx < 0 || bx >= kW || by < 0 || by >= kH) continue;
            const RGBA p = a[static_cast<size_t>(y * kW + x)], q = b[static_cast<size_t>(by * kW + bx)];
            if (std::abs(p.r - q.r) > tol || std::abs(p.g - q.g) > tol || std::abs(p.b - q.b) > tol) ++n;
        }
    }
    return n;
}

}  // namespace

TEST_F(UITextTest, AStillTextBecomesOnePictureOfTheAtlasWithTheGlyphsPixels) {
    UI* root = UI::node();
    root->setLevel(0);
    root->setPosition(10.5f, 20.25f);
    UIText* t = parse("<C=0,255,0>AB</C>C<C=255,0,0>D</C>", 100, 20, 17);
    root->addChild(t);
    BitmapFont* f = BitmapFont::GetInstance();
    auto frame = [&](int& quads) {
        gl.clear(0.f, 0.f, 1.f, 1.f);
        t->draw();
        quads = f->GetLayerQuadCount(0);
        f->DrawAll(0);
        gl.read();
        return pixelsOf(gl);
    };
    const unsigned renders = f->GetCachedTextRenders();
    int quads = 0;
    // First frame: glyphs over their shadows.
    const std::vector<RGBA> glyphs = frame(quads);
    EXPECT_EQ(quads, 8);
    EXPECT_EQ(f->GetCachedTextRenders(), renders);
    // The same again: drawn once into the atlas, then one quad of it.
    const std::vector<RGBA> picture = frame(quads);
    EXPECT_EQ(quads, 1);
    EXPECT_EQ(f->GetCachedTextRenders(), renders + 1);
    EXPECT_EQ(differing(glyphs, picture, 2), 0);
    EXPECT_NE(differing(glyphs, std::vector<RGBA>(glyphs.size(), RGBA{0, 0, 255, 255}), 0), 0)
        << "nothing drawn";
    frame(quads);
    EXPECT_EQ(quads, 1);
    EXPECT_EQ(f->GetCachedTextRenders(), renders + 1);
    // Moved by whole pixels: the same picture, moved.
    root->setPosition(13.5f, 22.25f);
    const std::vector<RGBA> moved = frame(quads);
    EXPECT_EQ(quads, 1);
    EXPECT_EQ(f->GetCachedTextRenders(), renders + 1);
    EXPECT_EQ(differing(glyphs, moved, 2, 3, 2), 0);
    // Moved by a fraction, or with a new text: glyphs in the frame of the change.
    root->setPosition(13.75f, 22.25f);
    frame(quads);
    EXPECT_EQ(quads, 8);
    t->setText("EF");
    frame(quads);
    EXPECT_EQ(quads, 4);
    frame(quads);
    EXPECT_EQ(quads, 1);
    EXPECT_EQ(f->GetCachedTextRenders(), renders + 2);
}

TEST_F(UITextTest, AClipThatCutsAStillTextKeepsItsGlyphs) {
    UI* root = UI::node();
    root->setLevel(0);
    UI* panel = UI::node();
    panel->setPosition(10, 20);
    panel->setSize(30, 40);
    panel->SetClip(eng::Rect(0, 0, 30, 40));
    root->addChild(panel);
    UIText* t = parse("ABCDEFGH", 200, 20, 17);
    panel->addChild(t);
    BitmapFont* f = BitmapFont::GetInstance();
    for (int frame = 0; frame < 3; ++frame) {
        t->draw();
        EXPECT_EQ(f->GetLayerQuadCount(0), 6) << frame;
        f->DrawAll(0);
    }
    // Wholly inside the clip, the still text is its picture.
    panel->setSize(300, 40);
    panel->SetClip(eng::Rect(0, 0, 300, 40));
    t->setPosition(0, 5);
    t->draw();
    f->DrawAll(0);
    t->draw();
    EXPECT_EQ(f->GetLayerQuadCount(0), 1);
    f->DrawAll(0);
}

TEST_F(UITextTest, ColourTagsCutTheTextIntoRuns) {
    struct Case {
        const char* text;
        std::vector<RunSpec> runs;
    } cases[] = {
        {"<C=255,0,0>red</C> plain", {{3, {255, 0, 0}}, {6, kWhite}}},
        {"a<C=0,255,0>b<C=0,0,255>c</C>d</C>e",
         {{1, kWhite}, {1, {0, 255, 0}}, {1, {0, 0, 255}}, {1, {0, 255, 0}}, {1, kWhite}}},
        {"</C>x", {{1, kWhite}}},
        {"<C=10>x", {{1, {10, 255, 255}}}},
        {"<C>x", {{1, kWhite}}},
        {"<Q>x", {{1, kWhite}}},
        {"ab<cd", {{2, kWhite}}},
        {"a>b", {{3, kWhite}}},
        {"<O=8>x</O>y", {{1, {10, 20, 30}}, {1, kWhite}}},
        {"<O=5><C=9,9,9>x</O>y</C>z", {{1, {9, 9, 9}}, {1, {1, 2, 3}}, {1, kWhite}}},
        {"<O=999>x", {{1, kWhite}}},
        {"<matename><factionname>x", {{1, kWhite}}},
    };
    for (const Case& c : cases) {
        UIText* t = parse(c.text, 400, 100);
        ASSERT_EQ(t->getLines().size(), 1u) << c.text;
        std::vector<RunSpec> got = runsOf(t);
        ASSERT_EQ(got.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].glyphs, c.runs[i].glyphs) << c.text << " run " << i;
            EXPECT_EQ(got[i].color, c.runs[i].color) << c.text << " run " << i;
        }
    }
}

TEST_F(UITextTest, LineFeedsAndLineTagsStartLines) {
    for (const char* text : {"one<L>two", "one\ntwo"}) {
        UIText* t = parse(text, 400, 100);
        ASSERT_EQ(t->getLines().size(), 2u) << text;
        EXPECT_EQ(runsOf(t, 0)[0].glyphs, 3);
        EXPECT_EQ(runsOf(t, 1)[0].glyphs, 3);
    }
    // Colours carry across lines.
    UIText* t = parse("<C=1,2,3>a\nb</C>c", 400, 100);
    ASSERT_EQ(t->getLines().size(), 2u);
    EXPECT_EQ(runsOf(t, 1)[0].color, eng::Color3B(1, 2, 3));
    EXPECT_EQ(runsOf(t, 1)[1].color, kWhite);
}

TEST_F(UITextTest, AutomaticBreaksComeWhenTheLineReachesTheBox) {
    // Line height 20, scale 1.2, advance 10: 20 + 7 x 12 = 104 >= 100 before the eighth.
    UIText* t = parse("abcdefgh", 100, 100);
    ASSERT_EQ(t->getLines().size(), 2u);
    EXPECT_EQ(runsOf(t, 0)[0].glyphs, 7);
    EXPECT_EQ(runsOf(t, 1)[0].glyphs, 1);
    EXPECT_FLOAT_EQ(t->getLines()[0].mWidth, 84.f);
    // Reaching the width breaks: 104 before the eighth in a 104 box, not in a 105 box.
    for (const auto& [box, first] : {std::pair{104, 7}, {105, 8}}) {
        UIText* edge = parse("abcdefgh", box, 100);
        EXPECT_EQ(edge->getLines().size(), first == 8 ? 1u : 2u) << box;
        EXPECT_EQ(runsOf(edge, 0)[0].glyphs, first) << box;
    }
    // Without automatic breaks one line, and the box takes its width.
    UIText* off = parse("abcdefgh", 100, 100, 34, false);
    ASSERT_EQ(off->getLines().size(), 1u);
    EXPECT_EQ(off->getWidth(), 96);
    // A box no wider than the line height: an empty first line, then one character a line.
    UIText* narrow = parse("abc", 20, 100);
    ASSERT_EQ(narrow->getLines().size(), 4u);
    EXPECT_TRUE(narrow->getLines()[0].mNodes.empty());
    for (size_t l = 1; l < 4; ++l) EXPECT_EQ(runsOf(narrow, l)[0].glyphs, 1);
    // A break inside a coloured run keeps the colour on the new line.
    UIText* coloured = parse("ab<C=5,5,5>cdefghij</C>", 100, 100);
    ASSERT_EQ(coloured->getLines().size(), 2u);
    EXPECT_EQ(runsOf(coloured, 1)[0].color, eng::Color3B(5, 5, 5));
}

// Automatic breaks fall between words: after the line's last blank, which stays at the line's
// end as on a line that breaks right after one, or at a blank that reaches the box, which goes;
// a word longer than the line still breaks inside it.
TEST_F(UITextTest, AutomaticBreaksFallBetweenWords) {
    struct Case {
        const char* text;
        std::vector<float> widths;  // of each line, 12 a character
    } cases[] = {
        {"ab cdefg", {36.f, 60.f}},            // "ab " / "cdefg", not "ab cdef" / "g"
        {"abcdefg hij", {84.f, 36.f}},         // the blank at the box goes, no blank starts a line
        {"a bcdefghijk", {24.f, 84.f, 36.f}},  // "a " / "bcdefgh" / "ijk"
        {"ab cd", {60.f}},                     // a text that fits stays one line
        {"abcdef gh", {84.f, 24.f}},           // a break right after a blank, as before
        {"abcdefgh", {84.f, 12.f}},            // no blank: before the character, as before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UIText* t = parse(c.text, 100, 100);
        ASSERT_EQ(t->getLines().size(), c.widths.size());
        for (size_t l = 0; l < c.widths.size(); ++l)
            EXPECT_FLOAT_EQ(t->getLines()[l].mWidth, c.widths[l]) << l;
    }
    // Text without blanks (the CJK pool texts) breaks as before.
    std::string cjk;
    for (int k = 0; k < 5; ++k) cjk += kCjk;
    UIText* t = parse(cjk, 100, 100);
    ASSERT_EQ(t->getLines().size(), 2u);
    EXPECT_FLOAT_EQ(t->getLines()[0].mWidth, 84.f);
}

TEST_F(UITextTest, AnUnboxedTextIsFittedAndTheFitLimitsLaterParses) {
    UIText* t = UIText::initUITextWithString("abcdefghij", 18.f);
    EXPECT_FLOAT_EQ(t->getTextSize(), 20.f);  // the font's line height replaces the size given
    ASSERT_EQ(t->getLines().size(), 1u);
    EXPECT_EQ(t->getWidth(), 120);
    EXPECT_EQ(t->getHeight(), 23);
    // A reload lays the same text out as before: the fitted width does not break it (a cell's
    // count "10" came apart so).
    t->onReLoadResource();
    ASSERT_EQ(t->getLines().size(), 1u);
    EXPECT_EQ(t->getWidth(), 120);
    // A new text is limited by the fitted width.
    t->setText("abcdefghijk");
    ASSERT_EQ(t->getLines().size(), 2u);  // 120 <= 20 + 9 x 12
    EXPECT_EQ(runsOf(t, 1)[0].glyphs, 2);
}

TEST_F(UITextTest, AlignmentCodesPlaceTheLines) {
    // Box 200 x 100; "ab" is 24 wide; lines of 20, 23 apart.
    struct Case {
        int align;
        const char* text;
        float x, y;     // first run of the first line
        float secondY;  // of the second line, when there is one
    } cases[] = {
        {34, "ab", 100 - 12, 50 + 10 - 20, 0},
        {17, "ab", 5, 80, 0},
        {68, "ab", 176, 0, 0},
        {0, "ab", 100, 50 - 10, 0},
        {0, "ab\nab", 100, 50 + 20 - 20, 50 - 23},
        {34, "ab\nab", 88, 50, 27},
        {66, "ab\nab\nab", 88, 40, 17},
    };
    for (const Case& c : cases) {
        UIText* t = parse(c.text, 200, 100, c.align);
        ASSERT_FALSE(t->getLines().empty());
        const auto& first = t->getLines()[0].mNodes.at(0);
        EXPECT_FLOAT_EQ(first.mPos.x, c.x) << c.align << " " << c.text;
        EXPECT_FLOAT_EQ(first.mPos.y, c.y) << c.align << " " << c.text;
        if (t->getLines().size() > 1) {
            EXPECT_FLOAT_EQ(t->getLines()[1].mNodes.at(0).mPos.y, c.secondY) << c.align;
        }
    }
    // Runs of a line follow each other.
    UIText* t = parse("a<C=1,1,1>bc", 200, 100, 17);
    EXPECT_FLOAT_EQ(t->getLines()[0].mNodes[1].mPos.x, 5 + 12);
}

TEST_F(UITextTest, GarbledMarkupIsConsumedWithoutReadingPastTheText) {
    const char* fixed[] = {"<",
                           "<<<>>>",
                           "<C=1,2",
                           "<C=99999999999999999999,-5>x",
                           "<O=>x</O></O>",
                           "\xE4\xB8",
                           "\xE4<C>\xB8\xAD",
                           "\xC3",
                           "\xF0\x9F\x98\x80x",
                           "\x80\x80\x80",
                           "<L",
                           "<X=",
                           "<E=1>",
                           "<M=1>",
                           "<S=1>"};
    for (const char* s : fixed) {
        UIText* t = parse(s, 60, 40);
        EXPECT_FALSE(t->getLines().empty()) << s;
    }
    // Random texts over the markup's own bytes and cut UTF-8 sequences.
    const char alphabet[] = {'<', '>', '=', ',',    'C',    'O',    'L',    '/',    '\n',   '1',
                             '9', 'a', ' ', '\xE4', '\xB8', '\xAD', '\xC3', '\xA9', '\x80', '\xF0'};
    std::mt19937 rng(7);
    for (int i = 0; i < 1500; ++i) {
        std::string s;
        const int len = static_cast<int>(rng() % 40);
        for (int k = 0; k < len; ++k) s += alphabet[rng() % sizeof alphabet];
        UIText* t = parse(s, static_cast<int>(rng() % 80), 0);
        size_t glyphs = 0;
        for (const auto& l : t->getLines())
            for (const auto& n : l.mNodes) glyphs += n.mQuads.size();
        EXPECT_LE(glyphs, s.size()) << s;
    }
}

TEST_F(UITextTest, LayoutTextsInGbkBecomeUtf8RichText) {
    UIData rec;
    rec.name = "title";
    rec.type = UIType_Text;
    rec.width = 200;
    rec.height = 40;
    rec.text =
        "\xD6\xD0"
        "a";  // GBK
    UI* ui = rec.createUI();
    ASSERT_EQ(ui->getType(), UIType_Text);
    auto* t = static_cast<UIText*>(ui);
    EXPECT_EQ(t->getText(),
              "\xE4\xB8\xAD"
              "a");
    ASSERT_EQ(t->getLines().size(), 1u);
    EXPECT_EQ(runsOf(t)[0].glyphs, 2);
    EXPECT_FLOAT_EQ(t->getLines()[0].mWidth, 24.f);
}

TEST_F(UITextTest, WidgetTextsGoThroughOneTextChild) {
    UI* w = UI::node();
    w->setSize(200, 40);
    w->scaleTx(2.f);
    w->setText("hello", 24, 17);
    UIText* child = w->getUIText();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->getParent(), w);
    EXPECT_EQ(child->getText(), "hello");
    EXPECT_FLOAT_EQ(child->getTextScale(), 2.4f);
    EXPECT_EQ(child->getTextAlignType(), 17);
    EXPECT_EQ(child->getWidth(), 200);
    w->setText("world", 24, 68);
    EXPECT_EQ(w->getUIText(), child);
    EXPECT_EQ(child->getText(), "world");
    EXPECT_EQ(child->getTextAlignType(), 68);
    w->setText(7);
    EXPECT_EQ(child->getText(), "7");
    w->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(w->getUIText(), nullptr);
    w->setText("again");
    ASSERT_NE(w->getUIText(), nullptr);
    EXPECT_NE(w->getUIText(), child);
}

TEST_F(UITextTest, ColourOfTheWidgetLeavesParsedRunsAlone) {
    UIText* t = parse("<C=1,2,3>a</C>b", 200, 40);
    t->setColor(eng::Color4B(9, 9, 9, 100));
    EXPECT_EQ(runsOf(t)[0].color, eng::Color3B(1, 2, 3));
    EXPECT_EQ(runsOf(t)[1].color, kWhite);
    EXPECT_EQ(t->getLines()[0].mNodes[0].mQuads[0].quad.tl.colors, eng::Color4B(1, 2, 3, 255));
}

TEST_F(UITextTest, ReleaseDropsTheLayoutAndReloadRebuildsIt) {
    UIText* t = parse("abc", 200, 40);
    t->onReleaseResource();
    EXPECT_TRUE(t->getLines().empty());
    t->onReLoadResource();
    ASSERT_EQ(t->getLines().size(), 1u);
    EXPECT_EQ(runsOf(t)[0].glyphs, 3);
}

TEST_F(UITextTest, AMissingFontLeavesOneEmptyLine) {
    UIText* t = UIText::initUITextWithString("abc", 18.f, eng::Size(100, 40), 34, "Font/none.fnt", true);
    ASSERT_EQ(t->getLines().size(), 1u);
    EXPECT_TRUE(t->getLines()[0].mNodes.empty());
    EXPECT_FALSE(t->parseText("abc"));
    EXPECT_FLOAT_EQ(t->getTextWidth("abc"), 0.f);
}

TEST_F(UITextTest, HeroVariablesComeFromTheSession) {
    // The map names are the map table's rows (map 5 has none, map 6 an empty name).
    MapSettingData harbour;
    harbour.name = "Harbour";
    const std::map<int, MapSettingData> maps{{4, harbour}, {6, MapSettingData()}};
    ASSERT_TRUE(MapCfg::instance()->init(&maps));
    auto hero = std::make_unique<testsupport::SessionHero>();
    hero->facts().name = "Ayla";
    hero->facts().guildName = "Oak";  // no guild id: no guild name
    Session::get().setFightingPetName("Tuft");
    UIText* t = parse("<playername>:<petname><B=4><B=5><guildname>", 400, 40);
    ASSERT_EQ(t->getLines().size(), 1u);
    // "Ayla:[Tuft][Harbour]"
    EXPECT_EQ(runsOf(t)[0].glyphs, 20);
    // A row with an empty name still gives its brackets.
    EXPECT_EQ(runsOf(parse("<B=6>", 400, 40))[0].glyphs, 2);
    // The guild shows once it has an id; a typed name adds no markup (no line feed here).
    hero->facts().guildId = 9;
    EXPECT_EQ(runsOf(parse("<playername><guildname>", 400, 40))[0].glyphs, 7);  // "AylaOak"
    hero->facts().name = "A<L>l";
    EXPECT_EQ(parse("<playername>", 400, 40)->getLines().size(), 1u);
    // The hero gone, nothing of it is read.
    hero.reset();
    Session::get().setFightingPetName("");
    UIText* none = parse("<playername><guildname><petname><sex>x", 400, 40);
    EXPECT_EQ(runsOf(none)[0].glyphs, 1);
}

TEST_F(UITextTest, ARunIsDrawnInTheLayerOfItsBaseWidget) {
    UI* root = UI::node();
    root->setLevel(0);
    root->setPosition(10, 20);
    UIText* t = parse("<C=0,255,0>AB</C>", 100, 20, 17);
    root->addChild(t);
    gl.clear(0.f, 0.f, 1.f, 1.f);
    t->draw();
    BitmapFont* f = BitmapFont::GetInstance();
    // Two glyphs, each over its shadow, wait in layer 0 until the base widget draws it.
    EXPECT_EQ(f->GetLayerQuadCount(0), 4);
    f->DrawAll(0);
    gl.read();
    auto at = [&](int x, int y) { return gl.pixel(x, kH - 1 - y); };
    // Left alignment puts the pen at x 5 on the line at y 0 (box top 20 minus the line height).
    // The glyph (8 x 12 at (0, 8) of its line) is scaled 1.2 with its offsets from the pen, and
    // about the line's middle upright: it covers x 5..14.6 and y -2..12.4 of the widget, which
    // sits at (10, 20).
    EXPECT_EQ(at(19, 26), (RGBA{0, 255, 0, 255})) << testsupport::toString(at(19, 26));
    // Its shadow shows in the one-pixel strip left of the glyph (filtered at the edge).
    EXPECT_EQ(at(14, 26).g, 0) << testsupport::toString(at(14, 26));
    EXPECT_LT(at(14, 26).b, 128) << testsupport::toString(at(14, 26));
    EXPECT_EQ(at(60, 26), (RGBA{0, 0, 255, 255}));
}

TEST_F(UITextTest, ItemMacrosShowNamesInTheirQualityColour) {
    namespace tw = tablewriter;
    tw::Group items{"item",
                    {tw::Table{"item",
                               {"id", "itemType", "level", "quality", "iconPath", "name"},
                               {{1001, 16, 10, 1, 305, "Sword"}, {2000, 1, 3, 0, 305, "Potion"}}}}};
    ASSERT_TRUE(tw::writeGroup(dir.path(), items));
    std::vector<std::string> texts(3003, "t");
    texts[3002] = "Lv%d";
    ASSERT_TRUE(tw::writeTextPool(dir.path(), "", texts));
    ASSERT_TRUE(CText::Instance()->Init());
    ItemCfg* table = ItemCfg::instance();
    eng::ResourceThread::getInstance()->waitCallbackIdle();
    ASSERT_TRUE(table->init("item"));

    // Equipment (icon "eq305.png"): the level in yellow, then "[Sword]" in quality 1's row 4.
    UIText* eq = parse("<X=1001>", 400, 40);
    std::vector<RunSpec> runs = runsOf(eq);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].glyphs, 4);
    EXPECT_EQ(runs[0].color, eng::Color3B(255, 255, 0));
    EXPECT_EQ(runs[1].glyphs, 7);
    EXPECT_EQ(runs[1].color, kWhite);  // the colour table has no row 4
    // Another item: the name alone; with a quality given, that quality's colour (row 5).
    runs = runsOf(parse("<X=2000>", 400, 40));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].glyphs, 8);
    runs = runsOf(parse("<E=2000,2>", 400, 40));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].color, eng::Color3B(1, 2, 3));
    // Ids without a row expand to nothing.
    EXPECT_TRUE(parse("<X=5><E=6,1>", 400, 40)->getLines()[0].mNodes.empty());

    CText::Instance()->Uninit();
    eng::ResourceThread::destroyInstance();
}

TEST_F(UITextTest, AParentClipRectangleCutsTheGlyphs) {
    UI* root = UI::node();
    root->setLevel(0);
    UI* panel = UI::node();
    panel->setPosition(10, 20);
    panel->setSize(30, 40);
    panel->SetClip(eng::Rect(0, 0, 30, 40));
    root->addChild(panel);
    UIText* t = parse("ABCDEFGH", 200, 20, 17);
    panel->addChild(t);
    t->draw();
    BitmapFont* f = BitmapFont::GetInstance();
    // Glyphs start at x 15, 27, 39, 51 (12 apart): the fourth lies past x 40.
    ASSERT_EQ(f->GetLayerQuadCount(0), 6);
    for (int i = 0; i < 6; ++i) EXPECT_LE(f->GetLayerQuads(0)[i].br.vertices.x, 40.f) << i;
    EXPECT_FLOAT_EQ(f->GetLayerQuads(0)[5].br.vertices.x, 40.f);
    f->DrawAll(0);
}

// Letters of different widths, offsets and heights on lines of 20, every one standing on the
// baseline 16 below the line's top.
struct ShapeGlyph {
    char c;
    int width, height, xoffset, yoffset, advance;
};
constexpr ShapeGlyph kShapes[] = {{'i', 2, 10, 1, 6, 4}, {'m', 14, 8, 1, 8, 16}, {'W', 18, 12, -1, 4, 16}};

TEST_F(UITextTest, LettersKeepTheirSpacingAtEveryScale) {
    testsupport::FontSpec spec;
    spec.atlasFile = "shapes.png";
    int atlasX = 0;
    for (const ShapeGlyph& g : kShapes) {
        spec.glyphs.push_back(
            {static_cast<uint32_t>(g.c), atlasX, 0, g.width, g.height, g.xoffset, g.yoffset, g.advance});
        atlasX += g.width + 1;
    }
    ASSERT_TRUE(testsupport::writeFont(dir.file("Font/shapes.fnt"), spec));
    const std::string text = "imWmiim";
    auto shape = [](char c) {
        for (const ShapeGlyph& g : kShapes)
            if (g.c == c) return g;
        return ShapeGlyph{};
    };
    BitmapFont* f = BitmapFont::GetInstance();
    for (float scale : {0.5f, 0.84f, 1.f, 1.2f}) {
        UIText* t = UIText::initUITextWithString("", 18.f, eng::Size(400, 40), 17, "Font/shapes.fnt", true);
        t->setTextScale(scale);
        t->setText(text);
        ASSERT_EQ(t->getLines().size(), 1u);
        ASSERT_EQ(t->getLines()[0].mNodes.size(), 1u);
        f->SetFnt("Font/shapes.fnt");
        f->SetFontScale(scale);
        f->DrawEngineQuad(t->getLines()[0].mNodes[0].mQuads, 0, 0, eng::AffineTransform::IDENTITY, 0, false,
                          TXT_SHODOW_NONE);
        ASSERT_EQ(f->GetLayerQuadCount(0), static_cast<int>(text.size())) << scale;
        const eng::V3F_C4B_T2F_Quad* q = f->GetLayerQuads(0);
        // The whole line is the unscaled one times the scale: each letter where the pen and its
        // offset put it, every bottom on one baseline.
        float pen = 0.f;
        for (size_t i = 0; i < text.size(); ++i) {
            const ShapeGlyph g = shape(text[i]);
            EXPECT_NEAR(q[i].bl.vertices.x, scale * (pen + g.xoffset), 1e-3) << scale << " letter " << i;
            EXPECT_NEAR(q[i].br.vertices.x - q[i].bl.vertices.x, scale * g.width, 1e-3) << scale << " " << i;
            EXPECT_NEAR(q[i].bl.vertices.y, q[0].bl.vertices.y, 1e-3) << scale << " letter " << i;
            if (i > 0) {
                // No overlap, and no gap wider than the letter's own advance.
                EXPECT_GE(q[i].bl.vertices.x, q[i - 1].br.vertices.x - 1e-3) << scale << " " << i;
                EXPECT_LE(q[i].bl.vertices.x - q[i - 1].br.vertices.x, scale * g.advance)
                    << scale << " " << i;
            }
            pen += static_cast<float>(g.advance);
        }
        // Vertically the glyphs scale about the line's middle.
        EXPECT_NEAR(q[0].bl.vertices.y, 10.f + (20.f - 16.f - 10.f) * scale, 1e-3) << scale;
        const float baseline = q[0].bl.vertices.y;
        f->DrawAll(0);

        // Plain strings place their characters the same way (each glyph after its shadow).
        const std::vector<uint16_t> units(text.begin(), text.end());
        f->DrawString(units, 0, 0, eng::AffineTransform::IDENTITY, 0, false);
        ASSERT_EQ(f->GetLayerQuadCount(0), static_cast<int>(2 * text.size())) << scale;
        const eng::V3F_C4B_T2F_Quad* s = f->GetLayerQuads(0);
        pen = 0.f;
        for (size_t i = 0; i < text.size(); ++i) {
            const ShapeGlyph g = shape(text[i]);
            EXPECT_NEAR(s[2 * i + 1].bl.vertices.x, scale * (pen + g.xoffset), 1e-3) << scale << " " << i;
            EXPECT_NEAR(s[2 * i + 1].bl.vertices.y, baseline, 1e-3) << scale << " " << i;
            pen += static_cast<float>(g.advance);
        }
        f->DrawAll(0);
    }
}

}  // namespace graphics_text_ui_text_test
