// The text field's drawing: its label in the field's font (or the global one), scaled to the
// font size, placed by the alignment, in the field's colour, after the pre-draw hook; its width
// never below its text. Fixture glyphs are solid 8 x 12 boxes advancing 10 on 20 px lines.
#include <gtest/gtest.h>

#include <string>

#include "engine/BMFontConfiguration.h"
#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/TextField.h"
#include "support/FontWriter.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

// Own names: the folder's sources are compiled together.
namespace platform_render_text_field_test {

namespace {

// Sets one entry of the engine's hooks, keeping the other.
template <class Entry, class Fn>
void setEngineEntry(Entry eng::EngineHooks::*entry, Fn fn) {
    eng::EngineHooks h = eng::hooks();
    h.*entry = fn;
    eng::setHooks(h);
}

constexpr int kW = 128, kH = 32;

int s_hookRuns = 0;
void countingHook() {
    ++s_hookRuns;
}

class TextFieldDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        testsupport::FontSpec spec = testsupport::gridFont("abcdefghij*", 8, 12, 10, 20);
        ASSERT_TRUE(testsupport::writeFont(dir.file("Font/grid.fnt"), spec));
        eng::FNTConfigRemoveCache();
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
        s_hookRuns = 0;
    }
    void TearDown() override {
        setEngineEntry(&eng::EngineHooks::preDraw, nullptr);
        eng::BMFontGlobal::setGlobalFontName("");
        eng::FNTConfigRemoveCache();
        eng::FileUtils::destroyInstance();
    }
    static eng::TextField* field(const std::string& font, float size, float width, eng::TextAlignment align) {
        eng::TextField* f = eng::TextField::create("", eng::Size(width, 20.f), align, font, size);
        f->setAnchorPoint(eng::Point(0.f, 0.f));
        f->setColor(eng::Color3B(255, 0, 0));
        return f;
    }
    // First and one past the last red column of pixel row y (from the bottom); {-1, -1} for none.
    std::pair<int, int> redSpan(eng::TextField* f, int y) {
        gl.clear(0, 0, 0, 1);
        f->visit();
        gl.read();
        std::pair<int, int> span{-1, -1};
        for (int x = 0; x < kW; ++x) {
            const testsupport::RGBA p = gl.pixel(x, kH - 1 - y);
            if (p.r < 200 || p.g > 60) continue;
            if (span.first < 0) span.first = x;
            span.second = x + 1;
        }
        return span;
    }
    testsupport::GLTestContext gl{kW, kH};
    testsupport::TempDir dir;
};

TEST_F(TextFieldDraw, TheAlignmentPlacesTheTextInTheField) {
    struct Case {
        eng::TextAlignment align;
        int first, end;
    };
    // "ab": 20 px of advance, the last glyph 8 px wide, in a 100 px field.
    const Case cases[] = {{eng::TextAlignment::Left, 0, 18},
                          {eng::TextAlignment::Center, 40, 58},
                          {eng::TextAlignment::Right, 80, 98}};
    setEngineEntry(&eng::EngineHooks::preDraw, &countingHook);
    for (const Case& c : cases) {
        eng::TextField* f = field("Font/grid.fnt", 20.f, 100.f, c.align);
        f->setString("ab");
        s_hookRuns = 0;
        EXPECT_EQ(redSpan(f, 5), std::make_pair(c.first, c.end)) << static_cast<int>(c.align);
        EXPECT_GE(s_hookRuns, 1);
        // The glyphs sit on the bottom of the 20 px line, centred in the 20 px field.
        EXPECT_EQ(redSpan(f, 15), std::make_pair(-1, -1));
    }
}

TEST_F(TextFieldDraw, WithoutItsOwnFontTheGlobalOneDrawsAtTheFontSize) {
    eng::BMFontGlobal::setGlobalFontName("Font/grid.fnt");
    eng::TextField* f = field("Font/missing.fnt", 40.f, 0.f, eng::TextAlignment::Left);
    EXPECT_EQ(f->getDrawnFontName(), "Font/grid.fnt");
    f->setString("a");
    // Scale 2: one 16 px glyph (its last column half filtered into the gap), 20 px of advance.
    EXPECT_FLOAT_EQ(f->getContentSize().width, 20.f);
    const std::pair<int, int> span = redSpan(f, 5);
    EXPECT_EQ(span.first, 0);
    EXPECT_NEAR(span.second, 16, 1);
    // A 40 px line centred on the 20 px field: the 24 px glyph ends 14 px up.
    EXPECT_EQ(redSpan(f, 12).first, 0);
    EXPECT_EQ(redSpan(f, 16).first, -1);
}

TEST_F(TextFieldDraw, TheFieldIsNeverNarrowerThanItsText) {
    eng::TextField* f = field("Font/grid.fnt", 20.f, 30.f, eng::TextAlignment::Left);
    f->setString("ab");
    EXPECT_FLOAT_EQ(f->getContentSize().width, 30.f);
    f->setString("abcdef");
    EXPECT_FLOAT_EQ(f->getContentSize().width, 60.f);
    f->setString("");
    EXPECT_FLOAT_EQ(f->getContentSize().width, 30.f);
}

// Line breaks of multi-line inputs: the last line stays centred in a one-line field and the
// earlier ones stack above it.
TEST_F(TextFieldDraw, ALineFeedStartsANewLineAbove) {
    eng::TextField* f = field("Font/grid.fnt", 20.f, 100.f, eng::TextAlignment::Left);
    f->setString("abc\nd");
    EXPECT_EQ(redSpan(f, 5), std::make_pair(0, 8));    // "d"
    EXPECT_EQ(redSpan(f, 25), std::make_pair(0, 28));  // "abc"
    ASSERT_NE(f->getLabel(), nullptr);
    EXPECT_EQ(f->getLabel()->getContentSize(), eng::Size(30, 40));

    eng::TextField* fit =
        eng::TextField::create("", eng::Size(), eng::TextAlignment::Left, "Font/grid.fnt", 20.f);
    fit->setString("a\nbcd\ne");
    EXPECT_EQ(fit->getContentSize(), eng::Size(30, 60));
}

TEST_F(TextFieldDraw, WithoutAnyFontNothingIsDrawn) {
    eng::TextField* f = field("Font/missing.fnt", 20.f, 100.f, eng::TextAlignment::Left);
    f->setString("ab");
    EXPECT_EQ(f->getDrawnFontName(), "");
    EXPECT_EQ(redSpan(f, 5), std::make_pair(-1, -1));
    EXPECT_EQ(f->getLabel(), nullptr);
    EXPECT_FALSE(f->isHaveUnKnowChar());
}

}  // namespace

}  // namespace platform_render_text_field_test
