/*
 * Edits a UTF-8 string from keyboard events and draws it through a bitmap-font label. m_input
 * holds the typed text, m_label what is to be shown, and m_shown the same with missing glyphs
 * replaced; setString() passes a change down this chain and updateContentSize() ends it by
 * measuring the node. Keyboard actions ask the delegate before they change anything. The font
 * configuration is loaded in create() and serves measuring at once, while the label waits for the
 * first draw.
 */
#include "engine/TextField.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/BMFontConfiguration.h"
#include "engine/EngineHooks.h"
#include "engine/IMEDispatcher.h"
#include "engine/LabelBMFont.h"

namespace eng {

TextField::GlyphTest TextField::s_glyphTest;

namespace {

// Next code point of a UTF-8 text; a lead byte takes the continuation bytes that follow it.
unsigned nextCode(const std::string& s, size_t& i) {
    // Moves i on by at least one byte, so the loops over a text end. The bytes E2 82 AC give 0x02,
    // then 0x82, then 0x20AC.
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    unsigned cp = c;
    size_t extra = 0;
    if (c >= 0xF0) {
        cp = c & 0x07;
        extra = 3;
    } else if (c >= 0xE0) {
        cp = c & 0x0F;
        extra = 2;
    } else if (c >= 0xC0) {
        cp = c & 0x1F;
        extra = 1;
    }
    // A text that ends inside a character stops here with the bits read so far.
    for (; extra > 0 && i < s.size(); --extra) cp = cp << 6 | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

}  // namespace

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
    // The field's own font, else the game's global one.
    for (const std::string& name : {fontName, BMFontGlobal::getGlobalFontName()}) {
        if (name.empty()) continue;
        if (BMFontConfiguration* config = FNTConfigLoadFile(name)) {
            // Kept until the destructor, since measuring and drawing both read it.
            config->retain();
            field->m_config = config;
            field->m_drawnFont = name;
            break;
        }
    }
    // Labels place their centre by default.
    field->setAnchorPoint(Point(0.5f, 0.5f));
    // Puts the placeholder into the label text and works out the first size, so the font and
    // dimensions must be set before it.
    field->setString(std::string());
    field->autorelease();
    return field;
}

TextField::~TextField() {
    IMEDispatcher* ime = IMEDispatcher::getInstance();
    // Detaches directly rather than through detachWithIME(), so a delegate cannot refuse and the
    // dispatcher is not left with a dead field.
    if (ime->getCurrent() == this) ime->detach(this);
    if (m_labelNode) m_labelNode->release();
    if (m_config) m_config->release();
}

void TextField::setString(const std::string& text) {
    m_input = text;
    // Overwrites whatever setLabelString() put there; a delegate that masks the text has to set
    // its mask again after each change.
    m_label = m_input.empty() ? m_placeholder : m_input;
    updateContentSize();
}

void TextField::setPlaceHolder(const std::string& text) {
    m_placeholder = text;
    // With input present the placeholder is only stored, and shows once the input becomes empty.
    if (m_input.empty()) setString(m_input);
}

void TextField::setLabelString(const std::string& text) {
    // Changes only what is shown and measured; the input stays as typed.
    m_label = text;
    updateContentSize();
}

int TextField::getCharCount() const {
    return Utf8CharCount(m_input.data(), m_input.size());
}

float TextField::fontScale() const {
    const int height = m_config ? m_config->getCommonHeight() : 0;
    // A font with a common height of 40 drawn at size 20 is scaled by 0.5.
    return height > 0 ? m_fontSize / static_cast<float>(height) : 1.f;
}

float TextField::measure(const std::string& text) const {
    // The widest line; line feeds start the next one.
    float w = 0.f, line = 0.f;
    // Zero stands for no previous character, so a line's first character gets no kerning.
    unsigned prev = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        const unsigned c = nextCode(text, i);
        if (c == '\n') {
            w = std::max(w, line);
            line = 0.f;
            prev = 0;
        } else if (m_config) {
            // As the label lays it out: advances and kerning; characters the font lacks take no room.
            const BMFontDef* def = m_config->getCharDef(c);
            // A missing character leaves prev alone, so kerning is taken between its two
            // neighbours.
            if (!def) continue;
            if (prev) line += static_cast<float>(m_config->getKerning(prev, c));
            prev = c;
            line += def->xAdvance;
        } else {
            line += b < 0x80 ? m_fontSize * 0.5f : m_fontSize;
        }
    }
    w = std::max(w, line);
    // Advances and kerning are in the font's own units and need scaling; the estimate is already
    // built from the field's font size.
    return m_config ? w * fontScale() : w;
}

void TextField::updateContentSize() {
    // Characters the font lacks are drawn as the engine's unknown-character string.
    m_shown.clear();
    const std::string& unknown = BMFontGlobal::getUnknownCharString();
    for (size_t i = 0; i < m_label.size();) {
        // Known characters are copied as the bytes from start to i, so nothing has to be encoded
        // again.
        const size_t start = i;
        const unsigned c = nextCode(m_label, i);
        if (m_config && !m_config->getCharDef(c) && c != '\n')
            m_shown += unknown;
        else
            m_shown.append(m_label, start, i - start);
    }
    // Measures the replaced text, as the unknown string may differ in width from what it stands
    // for. Dimensions 100 wide with text 140 wide give 140.
    const float w = std::max({m_dimensions.width, 0.f, measure(m_shown)});
    const float lines = 1.f + static_cast<float>(std::count(m_shown.begin(), m_shown.end(), '\n'));
    // A line is the font size high, so two lines at size 20 take 40 unless the dimensions fix the
    // height.
    const float h = m_dimensions.height > 0.f ? m_dimensions.height : m_fontSize * lines;
    setContentSize(Size(w, h));
}

bool TextField::isAttached() const {
    return IMEDispatcher::getInstance()->getCurrent() == this;
}

bool TextField::attachWithIME() {
    // An attached field answers true without asking the delegate again.
    if (isAttached()) return true;
    if (m_delegate && m_delegate->onTextFieldAttachWithIME(this)) return false;
    IMEDispatcher::getInstance()->attach(this);
    return true;
}

bool TextField::detachWithIME() {
    // False means either that the field was not attached or that the delegate refused.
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
    // Finds a zero the delegate wrote to shorten the text; length bounds the search.
    size_t n = strnlen(buf.data(), length);
    // Only the part before the first line feed is inserted and the rest is dropped: "ab\ncd" adds
    // "ab" and then closes the keyboard.
    const char* nl = static_cast<const char*>(std::memchr(buf.data(), '\n', n));
    if (nl) n = static_cast<size_t>(nl - buf.data());
    if (n > 0) setString(m_input + std::string(buf.data(), n));
    // The return key closes the keyboard.
    if (nl) detachWithIME();
}

void TextField::deleteBackward() {
    if (m_input.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a whole character goes. With bytes
    // 61 C3 A9, start moves from 2 to 1 and 61 remains.
    size_t start = m_input.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(m_input[start]) & 0xC0) == 0x80) --start;
    std::string last = m_input.substr(start);
    if (m_delegate && m_delegate->onTextFieldDeleteBackward(this, last.data(), static_cast<int>(last.size())))
        return;
    setString(m_input.substr(0, start));
}

bool TextField::isHaveUnKnowChar() const {
    if (!s_glyphTest && !m_config) return false;
    // Reads m_label, since in m_shown the missing characters are already replaced.
    for (size_t i = 0; i < m_label.size();) {
        const unsigned c = nextCode(m_label, i);
        // An installed test takes precedence and is asked about the requested font name, which may
        // differ from the one drawn.
        if (s_glyphTest ? !s_glyphTest(m_fontName, c) : !m_config->getCharDef(c)) return true;
    }
    return false;
}

void TextField::onDisplayedColorChanged() {
    // Colours set before the label exists are not lost: ensureLabel() calls this once it has made
    // one.
    if (!m_labelNode) return;
    m_labelNode->setColor(getDisplayedColor());
    m_labelNode->setOpacity(getDisplayedOpacity());
}

bool TextField::ensureLabel() {
    if (m_labelNode) return true;
    if (m_labelFailed || !m_config) return false;
    // Once: an atlas that cannot be read stays unreadable for the run.
    m_labelNode = LabelBMFont::create(std::string(), m_drawnFont);
    if (!m_labelNode) {
        m_labelFailed = true;
        return false;
    }
    // The label is no child of the field, so this reference keeps it alive between frames.
    m_labelNode->retain();
    onDisplayedColorChanged();
    return true;
}

void TextField::draw() {
    if (m_delegate && m_delegate->onDraw(this)) return;
    if (m_shown.empty() || !ensureLabel()) return;
    m_labelNode->setString(m_shown);
    // Serves as the label's anchor and as the fraction of the box width it is placed at, so right
    // alignment puts right edge on right edge.
    const float ax = m_alignment == TextAlignment::Left     ? 0.f
                     : m_alignment == TextAlignment::Center ? 0.5f
                                                            : 1.f;
    const Size& box = getContentSize();
    // Centred in the field; lines that do not fit go above it, so the last one, where typing
    // happens, stays centred.
    const float scale = fontScale();
    // In a box 40 high, one line of 20 starts at y = 10. Three lines make 60 and do not fit, so
    // the single line height is used: the last line again starts at 10 and the others rise above
    // it.
    const float textHeight = m_labelNode->getContentSize().height * scale;
    const float lineHeight = static_cast<float>(m_config->getCommonHeight()) * scale;
    m_labelNode->setAnchorPoint(Point(ax, 0.f));
    m_labelNode->setScale(scale);
    m_labelNode->setPosition(
        Point(box.width * ax, (box.height - (textHeight <= box.height ? textHeight : lineHeight)) / 2.f));
    // Whatever the game queued before this field goes first, so the text lands over it.
    runPreDrawHook();
    m_labelNode->visit();
}

}  // namespace eng
