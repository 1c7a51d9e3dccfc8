// The text input: what typed or pasted text the field takes (length limit in UTF-8
// characters, digits only, automatic line breaks, panel filters), deletion, masking, the
// return key, and the soft keyboard following touches through the UI manager.
#include <cstring>

#include "UI/UI/UIEdit.h"
#include "UI/UI/UIEditNew.h"
#include "UITestEnv.h"
#include "engine/IMEDispatcher.h"

// Own names: the folder's sources are compiled together.
namespace UI_edit_test {

using namespace uitest;

namespace {

eng::IMEDispatcher* ime() {
    return eng::IMEDispatcher::getInstance();
}

void type(const std::string& text) {
    ime()->dispatchInsertText(text.data(), text.size());
}

int g_filterCalls = 0;
bool refuseAll(eng::TextField*, const char*, int) {
    ++g_filterCalls;
    return true;
}
bool refuseX(eng::TextField*, const char* text, int length) {
    ++g_filterCalls;
    return std::memchr(text, 'x', static_cast<size_t>(length)) != nullptr;
}

}  // namespace

class Edit : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        g_filterCalls = 0;
        shown.clear();
        ime()->setKeyboardHandler([this](bool show) { shown.push_back(show); });
    }
    void TearDown() override {
        ime()->setKeyboardHandler(nullptr);
        UITest::TearDown();
    }
    UIEditNew* makeEdit() {
        UIEditNew* edit = UIEditNew::node();
        edit->setSize(200, 40);
        edit->init();
        edit->attachWithIME();
        return edit;
    }
    std::vector<bool> shown;
};

TEST_F(Edit, InsertionRules) {
    struct Case {
        const char* what;
        int maxChars;  // 0: no limit
        bool onlyNumber, multiline;
        int maxLine;
        const char* initial;
        std::vector<std::string> typed;
        const char* expected;
    } cases[] = {
        {"typing stops at the limit",
         6,
         false,
         false,
         0,
         "",
         {"a", "b", "c", "d", "e", "f", "g", "h"},
         "abcdef"},
        {"a paste into an empty field is cut one short of the limit",
         6,
         false,
         false,
         0,
         "",
         {"abcdefgh"},
         "abcde"},
        {"a paste never takes the field past the limit", 6, false, false, 0, "abc", {"defgh"}, "abcdef"},
        {"a full field takes nothing", 6, false, false, 0, "abcdef", {"g"}, "abcdef"},
        {"a Chinese character counts once",
         3,
         false,
         false,
         0,
         "",
         {"\u4e2d", "\u6587", "\u5b57", "\u6d4b"},
         "\u4e2d\u6587\u5b57"},
        {"a cut never splits a character",
         3,
         false,
         false,
         0,
         "",
         {"\u4e2d\u6587\u5b57\u6d4b"},
         "\u4e2d\u6587"},
        {"digits pass", 0, true, false, 0, "", {"0", "9", "42"}, "0942"},
        {"a text with a letter is refused whole", 0, true, false, 0, "1", {"12a"}, "1"},
        {"multi-line: a break once the line is long enough", 0, false, true, 4, "abcd", {"e"}, "abcd\ne"},
        {"multi-line: no break below the length", 0, false, true, 4, "abc", {"d"}, "abcd"},
        {"multi-line counts bytes", 0, false, true, 4, "\u4e2d\u6587", {"a"}, "\u4e2d\u6587\na"},
        {"multi-line: a recent break stops the scan", 0, false, true, 4, "abcdef\nx", {"y"}, "abcdef\nxy"},
        {"no limit", 0, false, false, 0, "", {"abcdefghijklmnop"}, "abcdefghijklmnop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIEditNew* edit = makeEdit();
        if (c.maxChars) edit->setMaxCharCount(c.maxChars);
        edit->setOnlyNumber(c.onlyNumber);
        edit->setIsMultiline(c.multiline);
        edit->setMaxLineNum(c.maxLine);
        edit->setText(c.initial);
        for (const std::string& t : c.typed) type(t);
        EXPECT_EQ(edit->getText(), c.expected);
        edit->detachWithIME();
    }
}

TEST_F(Edit, PanelFiltersComeAfterTheLimit) {
    UIEditNew* edit = makeEdit();
    edit->setInsertTextCallBack(refuseX);
    type("ab");
    type("axb");  // refused by the filter though every rule lets it pass
    EXPECT_EQ(edit->getText(), "ab");
    EXPECT_EQ(g_filterCalls, 2);

    // A full field refuses before the filter is asked.
    edit->setMaxCharCount(2);
    g_filterCalls = 0;
    type("c");
    EXPECT_EQ(edit->getText(), "ab");
    EXPECT_EQ(g_filterCalls, 0);

    // The deletion filter.
    edit->setDelTextCallBack(refuseAll);
    ime()->dispatchDeleteBackward();
    EXPECT_EQ(edit->getText(), "ab");
    EXPECT_EQ(g_filterCalls, 1);
}

TEST_F(Edit, DeletionTakesOneCharacterAndADigitsFieldNeverEmpties) {
    UIEditNew* edit = makeEdit();
    edit->setText("a\u4e2d");
    ime()->dispatchDeleteBackward();  // the three bytes of the Chinese character go together
    EXPECT_EQ(edit->getText(), "a");
    ime()->dispatchDeleteBackward();
    EXPECT_EQ(edit->getText(), "");
    ime()->dispatchDeleteBackward();  // nothing left: nothing happens
    EXPECT_EQ(edit->getText(), "");

    edit->setOnlyNumber(true);
    edit->setText("75");
    ime()->dispatchDeleteBackward();
    EXPECT_EQ(edit->getText(), "7");
    ime()->dispatchDeleteBackward();
    EXPECT_EQ(edit->getText(), "0");
    ime()->dispatchDeleteBackward();
    EXPECT_EQ(edit->getText(), "0");
}

TEST_F(Edit, MaskingShowsOneStarPerByte) {
    UIEditNew* edit = makeEdit();
    eng::TextField* field = edit->getTextField();
    edit->setHideChar(true);
    // An empty input shows the placeholder unmasked.
    edit->setText("");
    field->setPlaceHolder("password");
    field->draw();
    EXPECT_EQ(field->getLabelString(), "password");
    type("a\u4e2d");
    field->draw();
    EXPECT_EQ(field->getLabelString(), "****");
    EXPECT_EQ(edit->getText(), "a\u4e2d");  // the input itself is unchanged
    edit->setHideChar(false);
    type("b");
    field->draw();
    EXPECT_EQ(field->getLabelString(),
              "a\u4e2d"
              "b");
}

TEST_F(Edit, TheReturnKeyClosesTheKeyboardWhenTheRulesAcceptIt) {
    UIEditNew* edit = makeEdit();
    type("hi");
    ASSERT_EQ(ime()->getCurrent(), edit->getTextField());
    type("\n");
    EXPECT_EQ(ime()->getCurrent(), nullptr);
    EXPECT_FALSE(ime()->isKeyboardShown());
    EXPECT_EQ(edit->getText(), "hi");  // the line break is not added
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));

    // A digits-only field, and a full one, refuse it and keep the keyboard open.
    edit->attachWithIME();
    edit->setOnlyNumber(true);
    type("\n");
    EXPECT_TRUE(ime()->isKeyboardShown());
    edit->setOnlyNumber(false);
    edit->setMaxCharCount(2);
    type("\n");
    EXPECT_TRUE(ime()->isKeyboardShown());
}

TEST_F(Edit, AWidgetWithoutItsFieldAnswersEmpty) {
    UIEditNew* edit = UIEditNew::node();
    edit->setText("kept");
    EXPECT_EQ(edit->getText(), "");
    EXPECT_EQ(edit->getCharCount(), 0);
    EXPECT_FALSE(edit->isHaveUnKnowChar());
    edit->attachWithIME();  // nothing to attach
    EXPECT_EQ(ime()->getCurrent(), nullptr);
    edit->init();
    EXPECT_EQ(edit->getTextField()->getPlaceHolder(), "kept");
    ASSERT_NE(edit->getClip(), nullptr);
    EXPECT_EQ(*edit->getClip(), eng::Rect(0, 0, 0, 0));  // clipped to its own (empty) box
}

TEST_F(Edit, TheFieldShiftsLeftToKeepItsEndInView) {
    UIEditNew* edit = UIEditNew::node();
    edit->setSize(100, 40);
    edit->userDefinedInit(0, 0, 20.f, "", 0, false);  // as wide as its text
    eng::TextField* field = edit->getTextField();
    EXPECT_EQ(field->getPosition(), eng::Point(0, 20));
    edit->setText("abcd");  // 4 x 10 = 40 px
    edit->update(0.025f);
    EXPECT_FLOAT_EQ(field->getPositionX(), 0.f);
    edit->setText("abcdefghijklmn");  // 140 px
    edit->update(0.025f);
    EXPECT_FLOAT_EQ(field->getPositionX(), -40.f);

    // Centred fields stay where they are.
    UIEditNew* centred = UIEditNew::node();
    centred->setSize(100, 40);
    centred->userDefinedInit(0, 0, 36.f, "amount", 1, false);
    EXPECT_EQ(centred->getTextField()->getPosition(), eng::Point(50, 20));
    centred->setText("abcdefghijklmn");
    centred->update(0.025f);
    EXPECT_FLOAT_EQ(centred->getTextField()->getPositionX(), 50.f);
}

TEST_F(Edit, ATouchOnTheInputOpensTheKeyboardAndTheNextOneOnlyClosesIt) {
    UI* root = manager().loadUI("Widgets.ui", true, 0);
    auto* edit = dynamic_cast<UIEditNew*>(root->findUI("edit"));  // view x 400..600, y 50..90
    ASSERT_NE(edit, nullptr);
    UI* plain = root->findUI("plain");  // view x 700..710, y 500..510
    plain->setEvent(TEventType_TouchBegan, record, nullptr);
    plain->setEvent(TEventType_TouchEnded, record, nullptr);

    tap(500, 70);
    EXPECT_EQ(manager().getIMEEdit(), edit);
    EXPECT_EQ(ime()->getCurrent(), edit->getTextField());
    type("Kael");
    EXPECT_EQ(edit->getText(), "Kael");

    // The next touch closes the keyboard and reaches nothing else.
    tap(705, 505);
    step();
    EXPECT_EQ(manager().getIMEEdit(), nullptr);
    EXPECT_EQ(ime()->getCurrent(), nullptr);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    type("more");  // no field takes keys now
    EXPECT_EQ(edit->getText(), "Kael");

    // The input going away while it holds the keyboard leaves nothing behind.
    tap(500, 70);
    ASSERT_EQ(ime()->getCurrent(), edit->getTextField());
    root->removeChild(edit, true);
    drain();
    EXPECT_EQ(manager().getIMEEdit(), nullptr);
    EXPECT_EQ(ime()->getCurrent(), nullptr);
    type("x");  // must not reach the destroyed input
}

TEST_F(Edit, TheOlderInputAttachesOnATapOnItsFieldAndMovesAboveTheKeyboard) {
    UIEdit* edit = UIEdit::node();
    edit->Create(200, 40);
    eng::TextField* field = edit->getTextField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getPlaceHolder(), "<click here for input>");
    EXPECT_EQ(field->getFontSize(), 36.f);
    // At the window's centre, 50 up: GL (568, 370), view (568, 270); the field spans 200 x 40.
    EXPECT_EQ(field->getPosition(), eng::Point(kWinW / 2, kWinH / 2 + 50));

    tap(600, 280);
    EXPECT_EQ(ime()->getCurrent(), field);
    type("/give 1");
    EXPECT_EQ(edit->GetText(), "/give 1");  // every insertion is taken
    // A touch that moves more than 5 px is no tap: nothing changes.
    down(100, 100);
    up(120, 100);
    pause();
    EXPECT_EQ(ime()->getCurrent(), field);
    EXPECT_EQ(edit->getBeginPos(), eng::Point(-1, -1));
    // A tap outside the field detaches.
    tap(100, 100);
    EXPECT_EQ(ime()->getCurrent(), nullptr);

    // A keyboard that would cover the field pushes it up to the keyboard's top.
    eng::IMEKeyboardNotificationInfo low;
    low.end = eng::Rect(0, 0, kWinW, 300);
    ime()->dispatchKeyboardWillShow(low);
    EXPECT_FLOAT_EQ(field->getPositionY(), 370.f);
    eng::IMEKeyboardNotificationInfo high;
    high.end = eng::Rect(0, 0, kWinW, 360);  // the field's bottom is at 350
    ime()->dispatchKeyboardWillShow(high);
    EXPECT_FLOAT_EQ(field->getPositionY(), 380.f);
    EXPECT_EQ(ime()->getKeyboardRect(), high.end);
}

}  // namespace UI_edit_test
