// Engine bitmap-font labels among the children of the rich text widgets: whether one lacks a
// character of its text, and what a recolouring gives them; and the text forms with a size and
// an alignment on the rich text itself. The fixture font has "a" to "f".
#include <memory>

#include "UI/UI/UIText.h"
#include "UI/UI/UITextEx.h"
#include "UITestEnv.h"
#include "engine/BMFontConfiguration.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "support/FontWriter.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

using namespace uitest;

namespace {

class TextLabels : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // A label uploads its font's atlas.
        gl = std::make_unique<testsupport::GLTestContext>(16, 16);
        ASSERT_TRUE(gl->ok()) << gl->error();
        useCurrentContext();
        testsupport::FontSpec spec = testsupport::gridFont("abcdef", 8, 12, 10, 20);
        spec.atlasFile = "labels.png";
        ASSERT_TRUE(testsupport::writeFont(dir.file("Font/labels.fnt"), spec));
        eng::FNTConfigRemoveCache();
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    }
    void TearDown() override {
        UITest::TearDown();
        eng::FNTConfigRemoveCache();
    }
    static eng::LabelBMFont* label(const std::string& text) {
        eng::LabelBMFont* l = eng::LabelBMFont::create(text, "Font/labels.fnt");
        EXPECT_NE(l, nullptr);
        return l;
    }
    testsupport::TempDir dir;
    std::unique_ptr<testsupport::GLTestContext> gl;
};

// Both widgets answer alike: false without children or with widget children only, true once a
// label's text holds a character its font lacks (a line feed is no character of the font).
TEST_F(TextLabels, AnUnknownCharacterIsALabelChildsTextMissingFromItsFont) {
    UI* texts[] = {UIText::initUITextWithString("", false), UITextEx::initUITextWithString("")};
    auto unknown = [&](int i) {
        return i == 0 ? static_cast<UIText*>(texts[0])->isHaveUnKnowChar()
                      : static_cast<UITextEx*>(texts[1])->isHaveUnKnowChar();
    };
    for (int i = 0; i < 2; ++i) {
        UI* t = texts[i];
        t->removeAllChildrenWithCleanup(true);
        EXPECT_FALSE(unknown(i)) << i;
        t->addChild(widget("w", 0, 0, 10, 10));
        EXPECT_FALSE(unknown(i)) << i;
        eng::LabelBMFont* known = label("abc\nfed");
        ASSERT_NE(known, nullptr);
        t->addChild(known);
        EXPECT_FALSE(unknown(i)) << i;
        eng::LabelBMFont* other = label("abz");
        ASSERT_NE(other, nullptr);
        t->addChild(other);
        EXPECT_TRUE(unknown(i)) << i;
        other->setString("ab");
        EXPECT_FALSE(unknown(i)) << i;
        other->setString("\xE4\xB8\xAD");  // one character of three bytes
        EXPECT_TRUE(unknown(i)) << i;
    }
}

// The plain rich text: visible widget children take the colour, hidden ones keep theirs, and a
// label takes only the alpha, as its opacity.
TEST_F(TextLabels, ThePlainTextGivesALabelOnlyTheAlpha) {
    UIText* t = UIText::initUITextWithString("", false);
    t->removeAllChildrenWithCleanup(true);
    UI* shown = widget("shown", 0, 0, 10, 10);
    UI* hidden = widget("hidden", 0, 0, 10, 10);
    hidden->setVisible(false);
    eng::LabelBMFont* l = label("abc");
    ASSERT_NE(l, nullptr);
    l->setColor(eng::Color3B(1, 2, 3));
    t->addChild(shown);
    t->addChild(hidden);
    t->addChild(l);
    const eng::Color4B before = hidden->getColor4B();
    t->setColor(eng::Color4B(10, 20, 30, 40));
    EXPECT_EQ(shown->getColor4B(), eng::Color4B(10, 20, 30, 40));
    EXPECT_EQ(hidden->getColor4B(), before);
    EXPECT_EQ(l->getOpacity(), 40);
    EXPECT_EQ(l->getColor(), eng::Color3B(1, 2, 3));
}

// The extended rich text: a label takes the alpha as its opacity, and its colour only when the
// flag asks for it.
TEST_F(TextLabels, TheExtendedTextGivesALabelItsColourOnlyWhenAsked) {
    UITextEx* t = UITextEx::initUITextWithString("");
    t->removeAllChildrenWithCleanup(true);
    eng::LabelBMFont* l = label("abc");
    ASSERT_NE(l, nullptr);
    l->setColor(eng::Color3B(1, 2, 3));
    t->addChild(l);
    t->setColor(eng::Color4B(10, 20, 30, 40), false);
    EXPECT_EQ(l->getOpacity(), 40);
    EXPECT_EQ(l->getColor(), eng::Color3B(1, 2, 3));
    t->setColor(eng::Color4B(50, 60, 70, 80), true);
    EXPECT_EQ(l->getOpacity(), 80);
    EXPECT_EQ(l->getColor(), eng::Color3B(50, 60, 70));
}

// The forms with a size and an alignment lay the text out in the rich text itself, in the
// alignment asked for: whichever form set the text before, only the new one is drawn, and no
// second text widget is put over it.
TEST_F(TextLabels, TheSizedFormsLayTheTextOutInTheTextWidgetItself) {
    UIText* t = UIText::initUITextWithString("abc", 20.f, eng::Size(200, 40), 17, "Font/labels.fnt", true);
    const auto width = [&] {
        float w = 0.f;
        for (const TextLine& line : t->getLines()) w += line.mWidth;
        return w;
    };
    const auto firstX = [&] {
        for (const TextLine& line : t->getLines())
            if (!line.mNodes.empty()) return line.mNodes.front().mPos.x;
        return -1.f;
    };
    const float three = width();
    ASSERT_GT(three, 0.f);
    const float leftX = firstX();

    // A widget hung on the text stays where it was.
    UI* badge = widget("badge", 0, 0, 8, 8);
    t->addChild(badge);
    t->setText("ab", 20, 17);
    EXPECT_EQ(t->getText(), "ab");
    EXPECT_GT(width(), 0.f);
    EXPECT_LT(width(), three);
    ASSERT_EQ(t->getChildrenCount(), 1u);
    EXPECT_EQ(t->getChildren().front(), badge);
    EXPECT_EQ(t->getUIText(), t);

    t->setText("", 20, 33);
    EXPECT_EQ(t->getText(), "");
    EXPECT_EQ(width(), 0.f);
    EXPECT_EQ(t->getChildrenCount(), 1u);

    t->setText("abc");
    EXPECT_FLOAT_EQ(width(), three);
    // The same text in another alignment is laid out again: right-aligned it starts further right.
    t->setText("abc", 20, 20);
    EXPECT_EQ(t->getTextAlignType(), 20);
    EXPECT_FLOAT_EQ(width(), three);
    EXPECT_GT(firstX(), leftX);
}

}  // namespace
