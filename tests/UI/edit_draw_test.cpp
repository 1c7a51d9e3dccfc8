// What a text input shows on screen: typed text in the widget's colour, the placeholder once
// every character is deleted, long text cut at the widget's edges, the mask of a password
// field, and the text over widget images queued before it. Glyphs of the fixture font are
// solid boxes, so the test counts pixels of the text colour.
#include <memory>

#include "UI/UI/UIEdit.h"
#include "UI/UI/UIEditNew.h"
#include "UITestEnv.h"
#include "common/GameScene.h"
#include "engine/BMFontConfiguration.h"
#include "engine/FileUtils.h"
#include "engine/IMEDispatcher.h"
#include "engine/LabelBMFont.h"
#include "engine/Texture2D.h"
#include "support/FontWriter.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

using namespace uitest;

namespace {

constexpr int kW = 200, kH = 60;

void type(const std::string& text) {
    eng::IMEDispatcher::getInstance()->dispatchInsertText(text.data(), text.size());
}
void backspace(int n) {
    for (int i = 0; i < n; ++i) eng::IMEDispatcher::getInstance()->dispatchDeleteBackward();
}

// Red pixels inside and outside the box [x0, x1) x [y0, y1) (GL coordinates, y up).
struct Count {
    int inside = 0, outside = 0;
};

class EditDraw : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // After the game has started, which sets up the drawing caches without a context.
        gl = std::make_unique<testsupport::GLTestContext>(kW, kH);
        ASSERT_TRUE(gl->ok()) << gl->error();
        useCurrentContext();
        std::string chars;
        for (char c = 0x20; c < 0x7F; ++c) chars += c;
        testsupport::FontSpec spec = testsupport::gridFont(chars, 8, 12, 10, 20);
        spec.atlasFile = "ms_font.png";
        ASSERT_TRUE(testsupport::writeFont(dir.file("Font/ms_font.fnt"), spec));
        eng::FNTConfigRemoveCache();
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    }
    void TearDown() override {
        eng::IMEDispatcher::getInstance()->detach(eng::IMEDispatcher::getInstance()->getCurrent());
        UITest::TearDown();
        eng::FNTConfigRemoveCache();
        gl.reset();
    }
    // A red-text input at (x, 10) of the given width, 40 high, holding the keyboard.
    UIEditNew* edit(int x, int w, const std::string& placeholder = "") {
        UIEditNew* e = UIEditNew::node();
        e->setSize(w, 40);
        e->setPosition(x, 10);
        e->setText(placeholder);  // the widget's text becomes the placeholder
        e->setColor(eng::Color4B(255, 0, 0, 255));
        e->init();
        e->attachWithIME();
        return e;
    }
    Count frame(int x0, int y0, int x1, int y1) {
        gl->clear(0, 0, 0, 1);
        GameScene::GetScene()->visit();
        gl->read();
        Count n;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const testsupport::RGBA p = gl->pixel(x, kH - 1 - y);
                if (p.r < 200 || p.g > 60 || p.b > 60) continue;
                (x >= x0 && x < x1 && y >= y0 && y < y1 ? n.inside : n.outside)++;
            }
        return n;
    }
    std::unique_ptr<testsupport::GLTestContext> gl;
    testsupport::TempDir dir;
};

TEST_F(EditDraw, TypedTextIsDrawnAndDeletingShowsThePlaceholderOrNothing) {
    struct Case {
        const char* placeholder;
        bool placeholderShows;
    };
    for (const Case& c : {Case{"", false}, Case{"name", true}}) {
        UIEditNew* e = edit(20, 150, c.placeholder);
        layer()->addChild(e);
        const Count empty = frame(20, 10, 170, 50);
        EXPECT_EQ(empty.outside, 0) << c.placeholder;
        EXPECT_EQ(empty.inside > 0, c.placeholderShows) << c.placeholder;

        type("ab");
        const Count two = frame(20, 10, 170, 50);
        EXPECT_GT(two.inside, 0) << c.placeholder;
        EXPECT_EQ(two.outside, 0) << c.placeholder;
        type("cd");
        // Two more solid glyphs: twice the coloured area.
        EXPECT_EQ(frame(20, 10, 170, 50).inside, 2 * two.inside) << c.placeholder;

        backspace(4);
        EXPECT_EQ(e->getText(), "");
        EXPECT_EQ(frame(20, 10, 170, 50).inside, empty.inside) << c.placeholder;
        layer()->removeChild(e, true);
    }
}

TEST_F(EditDraw, TextLongerThanTheWidgetIsCutAtItsEdges) {
    UIEditNew* e = edit(30, 45);
    layer()->addChild(e);
    type("abcdefghijklmn");  // 140 px of glyphs in a 45 px box
    e->update(0.025f);       // the end, where typing happens, stays in view
    const Count n = frame(30, 10, 75, 50);
    EXPECT_GT(n.inside, 0);
    EXPECT_EQ(n.outside, 0);
    // The last glyph (8 px wide, 10 px advance) ends 2 px short of the right edge.
    gl->read();
    EXPECT_EQ(gl->pixel(70, kH - 1 - 25), (testsupport::RGBA{255, 0, 0, 255}))
        << toString(gl->pixel(70, kH - 1 - 25));
}

TEST_F(EditDraw, APasswordFieldDrawsOneStarPerByte) {
    UIEditNew* e = edit(20, 150);
    e->setHideChar(true);
    layer()->addChild(e);
    type("abc");
    const Count n = frame(20, 10, 170, 50);
    EXPECT_GT(n.inside, 0);
    ASSERT_NE(e->getTextField()->getLabel(), nullptr);
    EXPECT_EQ(e->getTextField()->getLabel()->getString(), "***");
    EXPECT_EQ(e->getText(), "abc");
}

// The fixture font has only ASCII: a character beyond it is drawn as the unknown-character mark
// and reported, so the name checks can refuse it.
TEST_F(EditDraw, CharactersTheFontLacksShowAsTheUnknownMarkAndAreReported) {
    UIEditNew* e = edit(20, 150);
    layer()->addChild(e);
    type("ab");
    EXPECT_FALSE(e->isHaveUnKnowChar());
    const int two = frame(20, 10, 170, 50).inside;
    type("\xE4\xB8\xAD");  // one CJK character
    EXPECT_TRUE(e->isHaveUnKnowChar());
    EXPECT_EQ(e->getText(), "ab\xE4\xB8\xAD");
    EXPECT_GT(frame(20, 10, 170, 50).inside, two);
    ASSERT_NE(e->getTextField()->getLabel(), nullptr);
    EXPECT_EQ(e->getTextField()->getLabel()->getString(), "ab" + eng::BMFontGlobal::getUnknownCharString());
    backspace(1);
    EXPECT_FALSE(e->isHaveUnKnowChar());
}

// A widget image queued before the text (the panel below the input, or the widget a bare field
// sits on) is drawn before it, not over it.
TEST_F(EditDraw, TheTextLandsOverWidgetImagesQueuedBeforeIt) {
    const uint8_t px[4] = {0, 0, 255, 255};
    auto* blue = new eng::Texture2D();
    ASSERT_TRUE(blue->initWithData(px, sizeof px, eng::Texture2D::PixelFormat::RGBA8888, 1, 1));
    struct Case {
        const char* what;
        eng::Node* (*make)();
    };
    const Case cases[] = {
        {"input on a panel",
         []() -> eng::Node* {
             UIEditNew* e = UIEditNew::node();
             e->setSize(150, 40);
             e->setPosition(20, 10);
             e->setColor(eng::Color4B(255, 0, 0, 255));
             e->init();
             e->setText("abc");
             return e;
         }},
        {"bare field on a panel",
         []() -> eng::Node* {
             eng::TextField* f = eng::TextField::create("", eng::Size(150, 40), eng::TextAlignment::Left,
                                                        "Font/ms_font.fnt", 20.f);
             f->setAnchorPoint(eng::Point(0.f, 0.f));
             f->setPosition(eng::Point(20.f, 10.f));
             f->setColor(eng::Color3B(255, 0, 0));
             f->setString("abc");
             return f;
         }},
        {"older input on a panel",
         []() -> eng::Node* {
             UIEdit* e = UIEdit::node();
             e->Create(150, 40, 20.f, "", 0);
             e->getTextField()->setColor(eng::Color3B(255, 0, 0));
             std::string text = "abc";
             e->setText(text);
             e->SetTextInputPosition(95, 30);
             return e;
         }},
    };
    for (const Case& c : cases) {
        UI* panel = widget("panel", 0, 0, kW, kH);
        panel->setIconTex(blue, false);
        panel->addChild(c.make());
        layer()->addChild(panel);
        const Count n = frame(0, 0, kW, kH);
        EXPECT_GT(n.inside, 0) << c.what;
        EXPECT_EQ(gl->pixel(5, 5), (testsupport::RGBA{0, 0, 254, 255}))
            << c.what << " " << toString(gl->pixel(5, 5));
        layer()->removeChild(panel, true);
    }
    blue->release();
}

}  // namespace
