#include "engine/TextField.h"

#include <cstring>
#include <vector>

#include "engine/IMEDispatcher.h"

namespace eng {

TextField::GlyphTest TextField::s_glyphTest;

int Utf8CharCount(const char* text, size_t length) {
    int n = 0;
    for (size_t i = 0; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++n;
    return n;
}

TextField* TextField::create(const std::string& placeholder, const Size& dimensions, TextAlignment alignment,
                             const std::string& fontName, float fontSize) {
    TextField* field = new TextField();
    field->m_placeholder = placeholder;
    field->m_dimensions = dimensions;
    field->m_alignment = alignment;
    field->m_fontName = fontName;
    field->m_fontSize = fontSize;
    // Labels place their centre by default.
    field->setAnchorPoint(Point(0.5f, 0.5f));
    field->setString(std::string());
    field->autorelease();
    return field;
}

TextField::~TextField() {
    IMEDispatcher* ime = IMEDispatcher::getInstance();
    if (ime->getCurrent() == this) ime->detach(this);
}

void TextField::setString(const std::string& text) {
    m_input = text;
    m_label = m_input.empty() ? m_placeholder : m_input;
    updateContentSize();
}

void TextField::setPlaceHolder(const std::string& text) {
    m_placeholder = text;
    if (m_input.empty()) setString(m_input);
}

void TextField::setLabelString(const std::string& text) {
    m_label = text;
    updateContentSize();
}

int TextField::getCharCount() const { return Utf8CharCount(m_input.data(), m_input.size()); }

void TextField::updateContentSize() {
    float w = m_dimensions.width, h = m_dimensions.height;
    if (w <= 0.f) {
        w = 0.f;
        for (size_t i = 0; i < m_label.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(m_label[i]);
            if (c < 0x80)
                w += m_fontSize * 0.5f;
            else if ((c & 0xC0) != 0x80)
                w += m_fontSize;
        }
    }
    if (h <= 0.f) h = m_fontSize;
    setContentSize(Size(w, h));
}

bool TextField::isAttached() const { return IMEDispatcher::getInstance()->getCurrent() == this; }

bool TextField::attachWithIME() {
    if (isAttached()) return true;
    if (m_delegate && m_delegate->onTextFieldAttachWithIME(this)) return false;
    IMEDispatcher::getInstance()->attach(this);
    return true;
}

bool TextField::detachWithIME() {
    if (!isAttached()) return false;
    if (m_delegate && m_delegate->onTextFieldDetachWithIME(this)) return false;
    IMEDispatcher::getInstance()->detach(this);
    return true;
}

void TextField::insertText(const char* text, size_t length) {
    if (!text || length == 0) return;
    // The delegate may shorten the text in place; give it a copy with a closing zero.
    std::vector<char> buf(text, text + length);
    buf.push_back('\0');
    if (m_delegate && m_delegate->onTextFieldInsertText(this, buf.data(), static_cast<int>(length))) return;
    size_t n = strnlen(buf.data(), length);
    const char* nl = static_cast<const char*>(std::memchr(buf.data(), '\n', n));
    if (nl) n = static_cast<size_t>(nl - buf.data());
    if (n > 0) setString(m_input + std::string(buf.data(), n));
    // The return key closes the keyboard.
    if (nl) detachWithIME();
}

void TextField::deleteBackward() {
    if (m_input.empty()) return;
    size_t start = m_input.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(m_input[start]) & 0xC0) == 0x80) --start;
    std::string last = m_input.substr(start);
    if (m_delegate && m_delegate->onTextFieldDeleteBackward(this, last.data(), static_cast<int>(last.size())))
        return;
    setString(m_input.substr(0, start));
}

bool TextField::isHaveUnKnowChar() const {
    if (!s_glyphTest) return false;
    const std::string& s = m_label;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned cp = c;
        size_t len = 1;
        if (c >= 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else if (c >= 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if (c >= 0xC0) {
            cp = c & 0x1F;
            len = 2;
        }
        for (size_t k = 1; k < len && i + k < s.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        if (!s_glyphTest(m_fontName, cp)) return true;
        i += len;
    }
    return false;
}

void TextField::draw() {
    if (m_delegate && m_delegate->onDraw(this)) return;
    // Glyph drawing belongs to the bitmap-font label.
}

}  // namespace eng
