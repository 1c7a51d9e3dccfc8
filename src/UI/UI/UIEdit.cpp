/*
 * Text input node around a single text field, which Create() makes and may replace. Create() also
 * enters the node by itself, which registers it for touches and keyboard notices. A tap then opens
 * or closes the keyboard depending on whether it hits the field, and a keyboard that would cover
 * the field pushes the children up. Before Create() there is no field, so reads give an empty
 * string and writes are dropped.
 */
#include "UI/UI/UIEdit.h"

#include <cstdlib>

#include "UI/UI/UI.h"
#include "common/base/Language.h"
#include "engine/Director.h"
#include "engine/Touch.h"

namespace {

constexpr int kTapSlop = 5;  // pixels a tap may move

// Values other than 1 and 2 fall back to left.
eng::TextAlignment toAlignment(int a) {
    if (a == 1) return eng::TextAlignment::Center;
    if (a == 2) return eng::TextAlignment::Right;
    return eng::TextAlignment::Left;
}

}  // namespace

UIEdit::~UIEdit() {
    // Clearing the delegate keeps the field from calling back into a destroyed object.
    if (textField) {
        textField->detachWithIME();
        textField->setDelegate(nullptr);
    }
    if (eng::TouchDispatcher* d = eng::Director::getInstance()->getTouchDispatcher()) d->removeDelegate(this);
}

UIEdit* UIEdit::node() {
    UIEdit* edit = new UIEdit();
    edit->autorelease();
    return edit;
}

void UIEdit::Create(int w, int h) {
    Create(w, h, 36.f, "<click here for input>", 1);
}

void UIEdit::Create(int w, int h, float fontSize, const char* placeholder, int alignment) {
    // Registers at once, without waiting for a parent to enter this node; the running check in
    // onEnter() covers the repeated call.
    onEnter();
    if (textField) {
        textField->setDelegate(nullptr);
        removeChild(textField, true);
    }
    textField = eng::TextField::create(
        placeholder ? placeholder : "", eng::Size(static_cast<float>(w), static_cast<float>(h)),
        toAlignment(alignment), _fixFontPathByLanguage(UI::m_strTextFontName[0]), fontSize);
    textField->setDelegate(this);
    addChild(textField);
    eng::Size win = eng::Director::getInstance()->getWinSize();
    // Default place, 50 above the window's centre: (480, 370) in a 960 x 640 window.
    // SetTextInputPosition() overrides it.
    textField->setPosition(eng::Point(win.width / 2.f, win.height / 2.f + 50.f));
}

std::string UIEdit::GetText() const {
    return textField ? textField->getString() : std::string();
}

void UIEdit::setText(std::string& text) {
    if (textField) textField->setString(text);
}

void UIEdit::SetTextInputPosition(int x, int y) {
    if (textField) textField->setPosition(eng::Point(static_cast<float>(x), static_cast<float>(y)));
}

void UIEdit::registerWithTouchDispatcher() {
    if (eng::TouchDispatcher* d = eng::Director::getInstance()->getTouchDispatcher())
        d->addTargetedDelegate(this, 0, false);
}

void UIEdit::onEnter() {
    // A second pass would register the touch delegate and the keyboard listener again.
    if (isRunning()) return;
    eng::Node::onEnter();
    registerWithTouchDispatcher();
    eng::IMEDispatcher::getInstance()->addKeyboardListener(this);
}

void UIEdit::onExit() {
    if (eng::TouchDispatcher* d = eng::Director::getInstance()->getTouchDispatcher()) d->removeDelegate(this);
    eng::IMEDispatcher::getInstance()->removeKeyboardListener(this);
    eng::Node::onExit();
}

// Takes the field's position as its centre: a 200 x 40 field at (480, 370) starts at (380, 350).
// Without a field the rectangle is empty.
eng::Rect UIEdit::fieldRect() const {
    if (!textField) return eng::Rect();
    const eng::Size& s = textField->getContentSize();
    const eng::Point& p = textField->getPosition();
    return eng::Rect(p.x - s.width / 2.f, p.y - s.height / 2.f, s.width, s.height);
}

bool UIEdit::ccTouchBegan(eng::Touch* touch, eng::Event*) {
    if (touch) beginPos = touch->getLocation();
    return true;
}

void UIEdit::ccTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!touch || !textField) return;
    eng::Point end = touch->getLocation();
    // Differences are cut to whole pixels, so 5.9 still counts as a tap and 6 does not. A longer
    // move on either axis leaves the keyboard as it is.
    if (std::abs(static_cast<int>(end.x - beginPos.x)) > kTapSlop ||
        std::abs(static_cast<int>(end.y - beginPos.y)) > kTapSlop) {
        beginPos = eng::Point(-1.f, -1.f);
        return;
    }
    if (fieldRect().containsPoint(convertTouchToNodeSpace(touch)))
        textField->attachWithIME();
    else
        textField->detachWithIME();
}

void UIEdit::keyboardWillShow(const eng::IMEKeyboardNotificationInfo& info) {
    if (!textField) return;
    eng::Rect field = fieldRect();
    if (!field.intersectsRect(info.end)) return;
    // Lifts the field's bottom edge to the keyboard's top: with the top at 260 and the bottom at
    // 100, each child rises by 160.
    float up = info.end.getMaxY() - field.getMinY();
    for (eng::Node* child : getChildren()) {
        if (child) child->setPosition(child->getPosition() + eng::Point(0.f, up));
    }
}
