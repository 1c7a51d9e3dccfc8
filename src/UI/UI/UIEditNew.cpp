/*
 * Guards one engine text field on behalf of the widget that holds it. init and userDefinedInit
 * both go through makeField, which builds the field in the widget's colour and font and makes the
 * widget its delegate. From then on the field asks this class before it inserts or deletes; true
 * refuses the change and false lets it proceed. Typed input lives in the field and is not copied
 * to m_strText, so getText reads it from there. Before a field exists the calls that need one do
 * nothing, or return an empty or zero value.
 */
#include "UI/UI/UIEditNew.h"

#include <algorithm>

#include "UI/UI/UIData.h"
#include "common/base/Language.h"

namespace {

constexpr float kDefaultFontSize = 24.f;

// Byte offset of character `index` (UTF-8) within the first `length` bytes, or `length`.
size_t charOffset(const char* text, size_t length, int index) {
    // Bytes of the form 10xxxxxx continue a character, so the other bytes mark the starts. In the
    // bytes 61 C3 A9 62, which are three characters, index 2 gives offset 3 and index 3 gives the
    // length, 4.
    int n = 0;
    for (size_t i = 0; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (n == index) return i;
            ++n;
        }
    }
    return length;
}

eng::TextAlignment toAlignment(int a) {
    if (a == 1) return eng::TextAlignment::Center;
    if (a == 2) return eng::TextAlignment::Right;
    return eng::TextAlignment::Left;
}

}  // namespace

UIEditNew::UIEditNew() {
    m_nType = UIType_EditNew;
}

UIEditNew::~UIEditNew() {
    // The field may outlive the widget for a moment (the release pool); it must not call back.
    if (textField) {
        textField->detachWithIME();
        textField->setDelegate(nullptr);
    }
}

UIEditNew* UIEditNew::node() {
    UIEditNew* edit = new UIEditNew();
    edit->autorelease();
    return edit;
}

void UIEditNew::makeField(const eng::Size& size, float fontSize, const std::string& placeholder, int align) {
    // A rebuild silences the old field first: it lets go of the keyboard and loses its delegate
    // before it is removed. Input typed into it is not carried over; the new field starts from the
    // placeholder.
    if (textField) {
        textField->detachWithIME();
        textField->setDelegate(nullptr);
        removeChild(textField, true);
        textField = nullptr;
    }
    alignment = align;
    textField = eng::TextField::create(placeholder, size, toAlignment(align),
                                       _fixFontPathByLanguage(m_strTextFontName[0]), fontSize);
    // Alignment 0 hangs the field by its left middle at x 0, the position that update later
    // shifts; other values place it at the widget's centre.
    if (align == 0) {
        textField->setPosition(eng::Point(0.f, static_cast<float>(m_nHeight / 2)));
        textField->setAnchorPoint(eng::Point(0.f, 0.5f));
    } else {
        textField->setPosition(
            eng::Point(static_cast<float>(m_nWidth / 2), static_cast<float>(m_nHeight / 2)));
    }
    // The widget's colour, set before the field existed, is the text's.
    textField->setColor(eng::Color3B(m_Color.r, m_Color.g, m_Color.b));
    textField->setOpacity(m_Color.a);
    textField->setDelegate(this);
    addChild(textField);
    SetClip(eng::Rect(0.f, 0.f, static_cast<float>(m_nWidth), static_cast<float>(m_nHeight)));
}

bool UIEditNew::init() {
    makeField(eng::Size(static_cast<float>(m_nWidth), static_cast<float>(m_nHeight)), kDefaultFontSize,
              m_strText, 0);
    return true;
}

void UIEditNew::userDefinedInit(int w, int h, float fontSize, const char* placeholder, int align, bool) {
    makeField(eng::Size(static_cast<float>(w), static_cast<float>(h)), fontSize,
              placeholder ? placeholder : "", align);
}

void UIEditNew::setText(const std::string& text) {
    // m_strText also serves as the placeholder when init builds a new field.
    m_strText = text;
    if (textField) textField->setString(text);
}

void UIEditNew::setColor(const eng::Color4B& color) {
    m_Color = color;
    if (!textField) return;
    textField->setColor(eng::Color3B(color.r, color.g, color.b));
    textField->setOpacity(color.a);
}

std::string UIEditNew::getText() const {
    return textField ? textField->getString() : std::string();
}

void UIEditNew::attachWithIME() {
    if (textField) textField->attachWithIME();
}

void UIEditNew::detachWithIME() {
    if (textField) textField->detachWithIME();
}

int UIEditNew::getCharCount() const {
    return textField ? textField->getCharCount() : 0;
}

void UIEditNew::SetFileScale(float scale) {
    if (textField) textField->setScale(scale);
}

bool UIEditNew::isHaveUnKnowChar() const {
    return textField && textField->isHaveUnKnowChar();
}

void UIEditNew::update(float) {
    // Centred text stays where makeField put it. With the left anchor, a field narrower than the
    // widget sits at 0 and a wider one moves left by the excess: widget 200 and field 260 give x =
    // -60, so the right end meets the clip edge.
    if (!textField || alignment == 1) return;
    // Keep the end of the text, where typing happens, inside the clip.
    float fieldWidth = textField->getContentSize().width;
    float x = fieldWidth < m_nWidth ? 0.f : m_nWidth - fieldWidth;
    textField->setPosition(eng::Point(x, textField->getPositionY()));
}

// ---- delegate ----

bool UIEditNew::onTextFieldAttachWithIME(eng::TextField*) {
    return false;
}

bool UIEditNew::onTextFieldDetachWithIME(eng::TextField*) {
    return false;
}

bool UIEditNew::onTextFieldInsertText(eng::TextField* field, char* text, int length) {
    if (!text || length <= 0) return false;
    size_t len = static_cast<size_t>(length);
    int current = field ? field->getCharCount() : 0;
    // setMaxCharCount(10) stores 9, so a field that holds 10 characters refuses here. With 7 held,
    // the room below is 3 and a paste of 5 characters is cut to 3.
    if (maxCharCount > 0 && current > maxCharCount) return true;
    if (insertTextCallBack && insertTextCallBack(field, text, length)) return true;
    // A single byte outside 0 to 9 refuses the whole insertion, so 12a adds nothing at all.
    if (onlyNumber) {
        for (size_t i = 0; i < len; ++i)
            if (text[i] < '0' || text[i] > '9') return true;
    }
    int count = eng::Utf8CharCount(text, len);
    if (maxCharCount > 0) {
        // At most maxCharCount characters per insertion, and never past the limit as a whole
        // (a paste into a field that already holds text).
        int room = maxCharCount + 1 - current;
        int keep = std::min(maxCharCount, room);
        if (count > keep) {
            // The cut writes a terminator into the caller's own buffer at a character start, so no
            // UTF-8 sequence is split. Returning false then lets the shortened text through,
            // without the line break step below.
            text[charOffset(text, len, keep)] = '\0';
            return false;
        }
    }
    // The string held before this insertion is measured from its end back to the last break, in
    // bytes. With maxLineNum 110, a string of 110 bytes without a break gets one appended and a
    // string of 109 does not.
    if (isMultiline && field) {
        const std::string& s = field->getString();
        const int n = static_cast<int>(s.size());
        bool addBreak = false;
        // Distance d looks at byte n - d + 1: distance 1 is just past the end; byte 0 is never looked at.
        for (int d = 1; n - d + 1 >= 1; ++d) {
            int i = n - d + 1;
            bool isBreak = i < n && s[static_cast<size_t>(i)] == '\n';
            if (d == maxLineNum) {
                addBreak = true;
                break;
            }
            if (isBreak) break;
        }
        if (addBreak) field->setString(s + "\n");
    }
    return false;
}

bool UIEditNew::onTextFieldDeleteBackward(eng::TextField* field, const char* text, int length) {
    // The panel's filter is asked first and can refuse before the digits rule applies.
    if (delTextCallBack && delTextCallBack(field, text, length)) return true;
    if (onlyNumber && field && field->getString().size() == 1) {
        // A digits-only field never becomes empty by deletion.
        field->setString("0");
        return true;
    }
    return false;
}

bool UIEditNew::onDraw(eng::TextField* field) {
    // The mask goes to the label while getString keeps the real input. Comparing first avoids
    // setting an unchanged label on every draw.
    if (hideChar && field && !field->getString().empty()) {
        std::string stars(field->getString().size(), '*');
        if (field->getLabelString() != stars) field->setLabelString(stars);
    }
    return false;
}
