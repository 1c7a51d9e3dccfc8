/*
 * Lays out a UTF-8 text as glyph sprites cut from a font's atlas. initWithString loads the
 * descriptor and texture, and both it and setString store the text and call rebuild, which
 * discards the old sprites and places new ones. The descriptor supplies each glyph's rectangle,
 * offsets, advance and kerning.
 */
#include "engine/LabelBMFont.h"

#include <algorithm>

#include "engine/BMFontConfiguration.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

namespace {

// Next code point of a UTF-8 text; malformed bytes read as themselves.
uint32_t nextCode(const std::string& s, size_t& i) {
    // The lead byte tells how many continuation bytes follow, and each adds six bits: E2 82 AC
    // starts from 2 and ends as 20AC, the euro sign. A byte that is no continuation stays unread
    // and begins the next character. i must be below the text's length on entry.
    const auto b = static_cast<unsigned char>(s[i++]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    uint32_t c = extra == 3 ? (b & 0x07u) : extra == 2 ? (b & 0x0Fu) : extra == 1 ? (b & 0x1Fu) : b;
    for (; extra > 0 && i < s.size(); --extra) {
        const auto n = static_cast<unsigned char>(s[i]);
        if ((n & 0xC0) != 0x80) break;
        c = (c << 6) | (n & 0x3Fu);
        ++i;
    }
    return c;
}

}  // namespace

LabelBMFont::LabelBMFont() {
    setAnchorPoint(Point(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

LabelBMFont::~LabelBMFont() {
    if (m_texture) m_texture->release();
    if (m_config) m_config->release();
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    auto* label = new LabelBMFont();
    if (!label->initWithString(text, fntFile)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float, Alignment,
                                 const Point&) {
    // Both lookups come before any member changes, so a failed call on a label already in use
    // keeps its old font and text.
    BMFontConfiguration* config = FNTConfigLoadFile(fntFile);
    if (!config) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(config->getAtlasName());
    if (!texture) return false;
    // Retained before the old one is released, since loading the same font again may yield the
    // same object.
    config->retain();
    if (m_config) m_config->release();
    m_config = config;
    if (m_texture) m_texture->release();
    m_texture = texture;
    m_text = text;
    rebuild();
    return true;
}

bool LabelBMFont::isHaveUnKnowChar() const {
    if (!m_config) return false;
    for (size_t i = 0; i < m_text.size();) {
        const uint32_t c = nextCode(m_text, i);
        if (c != '\n' && !m_config->getCharDef(c)) return true;
    }
    return false;
}

void LabelBMFont::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    rebuild();
}

// Positions are worked out with y upwards from the bottom left. With a line height of 20 and two
// lines, top starts at 40 and drops to 20; a glyph 10 high with yOffset 4 on the first line is
// centred at 40 - 4 - 5 = 31. Empty text still gets the height of one line, with zero width.
void LabelBMFont::rebuild() {
    removeAllChildrenWithCleanup(true);
    m_glyphs = 0;
    if (!m_config || !m_texture) return;
    const float height = static_cast<float>(m_config->getCommonHeight());
    // A line feed starts the next line below; the first line is the top one.
    const int lines = 1 + static_cast<int>(std::count(m_text.begin(), m_text.end(), '\n'));
    float top = height * static_cast<float>(lines);
    float pen = 0.f, width = 0.f;
    uint32_t prev = 0;
    for (size_t i = 0; i < m_text.size();) {
        const uint32_t c = nextCode(m_text, i);
        if (c == '\n') {
            width = std::max(width, pen);
            pen = 0.f;
            // No kerning applies across a line break.
            prev = 0;
            top -= height;
            continue;
        }
        const BMFontDef* def = m_config->getCharDef(c);
        // prev stays as it was, so the glyphs on either side of a skipped character are kerned as
        // neighbours.
        if (!def) continue;
        if (prev) pen += static_cast<float>(m_config->getKerning(prev, c));
        prev = c;
        // A glyph without area, as a space may be, gets no sprite but still moves the pen.
        if (def->rect.size.width > 0 && def->rect.size.height > 0) {
            Sprite* glyph = Sprite::createWithTexture(m_texture, def->rect);
            if (glyph) {
                // Descriptor offsets are from the line's top, y down.
                glyph->setPosition(Point(pen + def->xOffset + def->rect.size.width / 2.f,
                                         top - def->yOffset - def->rect.size.height / 2.f));
                addChild(glyph);
                ++m_glyphs;
            }
        }
        pen += def->xAdvance;
    }
    // The last line has no line feed to record its width, so pen is compared once more.
    setContentSize(Size(std::max(width, pen), height * static_cast<float>(lines)));
}

}  // namespace eng
