/*
 * Breaks marked-up text into lines of coloured runs, places them in a box and draws their glyphs.
 * parseText does this in one go: expand resolves the markup, a byte scan follows colour tags and
 * line breaks and hands each finished run to emitRun, and a last step positions the runs by the
 * alignment. draw only reads the result in mLines, so a change of text, font, scale or box shows
 * only after another parseText. Each parse raises mVersion, which draw passes to the text cache.
 */
#include "UI/UI/UIText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/UI/RichTextMarkup.h"
#include "UI/UI/UIScrollView.h"
#include "common/ColorCfg.h"
#include "common/base/Language.h"
#include "common/base/Util.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/Sprite.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"

namespace {

constexpr const char* kNormalFont = "Font/ms_font.fnt";
constexpr size_t kAddItemBytes = 2047;

using richtext::glyphOf;
using richtext::tagNumbers;
using richtext::toUtf16;

}  // namespace

// Lives for one parse. The colours form a stack: the innermost open tag is at the back, and an
// empty stack means white.
struct UIText::ParseState {
    eng::BMFontConfiguration* config = nullptr;
    std::vector<eng::Color3B> colors;
};

UIText::UIText() {
    m_nType = kTypeCode;
    m_bAutoRelease = true;
    mTextFont = _fixFontPathByLanguage(kNormalFont);
}

UIText::~UIText() = default;

UIText* UIText::initUITextWithString(const std::string& text, float size, const eng::Size& box, int align,
                                     const std::string& font, bool autoNewLine) {
    auto* t = new UIText();
    t->autorelease();
    t->setIgnoreTouch(true);
    t->mTextAlignType = align;
    // Scale, box, alignment, wrapping and font all have to be set before parseText reads them. A
    // box side of 0 is fitted to the text. Empty text is not parsed at all.
    t->setTextSize(size);
    t->m_nWidth = static_cast<int>(box.width);
    t->m_nHeight = static_cast<int>(box.height);
    t->setContentSize(box);
    t->m_strText = text;
    t->mAutoNewLine = autoNewLine;
    t->mTextFont = _fixFontPathByLanguage(font);
    if (!text.empty()) t->parseText(text);
    return t;
}

UIText* UIText::initUITextWithString(const std::string& text, float size, const eng::Size& box, int align,
                                     bool autoNewLine) {
    return initUITextWithString(text, size, box, align, kNormalFont, autoNewLine);
}

UIText* UIText::initUITextWithString(const std::string& text, bool autoNewLine) {
    // The alignment 34 is 32 + 2: centred vertically by the high four bits and horizontally by the
    // low four.
    return initUITextWithString(text, 18.f, eng::Size(0.f, 0.f), 34, autoNewLine);
}

UIText* UIText::initUITextWithString(const std::string& text) {
    return initUITextWithString(text, 18.f, eng::Size(0.f, 0.f), 34, true);
}

UIText* UIText::initUITextWithString(const std::string& text, float size) {
    return initUITextWithString(text, size, eng::Size(0.f, 0.f), 34, true);
}

void UIText::update(float) {}

void UIText::setText(const std::string& text) {
    // An unchanged string costs nothing, so callers may set it repeatedly without a new parse.
    if (text == m_strText) return;
    m_strText = text;
    removeAllChildrenWithCleanup(true);
    setIgnoreTouch(true);
    parseText(text);
}

void UIText::setText(const std::string& text, int, const eng::Size&, int align, const std::string&,
                     bool autoLineBreak) {
    // The scale is worked out afresh, so a text that fitWidth has shrunk counts as changed and is
    // parsed again even when its string is the same.
    const float scale = kDefaultTextScale * UI::getTextScale();
    const bool relaid = align != mTextAlignType || autoLineBreak != mAutoNewLine || scale != mTextScale;
    mTextAlignType = align;
    mAutoNewLine = autoLineBreak;
    mTextScale = scale;
    if (text == m_strText && !relaid) return;
    m_strText = text;
    // The widget's children and touch setting stay: these forms used to leave both alone.
    parseText(text);
}

void UIText::setColor(const eng::Color4B& color) {
    // The parsed runs keep the colours they got from their tags; the loop changes child nodes
    // only, skips hidden widgets and gives labels just the alpha.
    m_Color = color;
    for (eng::Node* child : m_children) {
        if (UI* w = asUI(child)) {
            if (w->isVisible()) w->setColor(color);
        } else if (auto* label = dynamic_cast<eng::LabelBMFont*>(child)) {
            label->setOpacity(color.a);
        }
    }
}

bool UIText::isHaveUnKnowChar() const {
    for (eng::Node* child : m_children)
        if (auto* label = dynamic_cast<eng::LabelBMFont*>(child); label && label->isHaveUnKnowChar())
            return true;
    return false;
}

void UIText::onReleaseResource() {
    if (!m_bAutoRelease) return;
    removeAllChildrenWithCleanup(true);
    mLines.clear();
    // The lines are gone, so the version has to change with them, as draw hands it to the text
    // cache.
    ++mVersion;
    m_pUIText = nullptr;
}

void UIText::onReLoadResource() {
    if (!m_bAutoRelease) return;
    // A width that came from fitting goes back to 0 so that it is measured again. Left in place it
    // would act as a fixed box and could wrap the text.
    if (mWidthFitted) m_nWidth = 0;
    parseText(m_strText);
}

void UIText::addStrItemToString(std::string& out, const std::string& text, const eng::Color3B& color,
                                bool newLine) {
    if (newLine) out += '\n';
    char buf[kAddItemBytes + 1];
    // snprintf keeps at most 2047 bytes of one item, colour tags included, and cuts the rest.
    std::snprintf(buf, sizeof buf, "<C=%d,%d,%d>%s</C>", color.r, color.g, color.b, text.c_str());
    out += buf;
}

// ---- pass 1: variables and link macros ----

void UIText::expand(const std::string& in, std::string& out) {
    richtext::ExpandOptions options;
    options.bracketPetName = true;
    options.positionLinks = false;
    richtext::expandMarkup(in, out, options);
}

// ---- pass 2 and placement ----

void UIText::emitRun(ParseState& st, const char* begin, size_t len) {
    if (len == 0) return;
    TextLine::TextNode node;
    // The colour is read when the run is emitted, so parseText must emit the text before a tag
    // changes the stack.
    node.mColor = st.colors.empty() ? eng::Color3B(255, 255, 255) : st.colors.back();
    // mUtf16 is a shared buffer that the next conversion overwrites; the loop below relies on its
    // closing zero.
    toUtf16(begin, len, mUtf16);
    float width = 0.f;
    for (const uint16_t* c = mUtf16.data(); *c; ++c) {
        // A character without a glyph adds no width.
        if (const eng::BMFontDef* def = glyphOf(st.config, *c)) width += def->xAdvance * mTextScale;
    }
    node.mWidth = width;
    getUITextFontQuad(mUtf16.data(), node.mQuads, st.config, node.mColor, mTextScale);
    TextLine& line = mLines.back();
    line.mWidth += node.mWidth;
    line.mNodes.push_back(std::move(node));
}

bool UIText::parseText(const std::string& text) {
    ++mVersion;
    mLines.clear();
    // One line must exist from the start because emitRun appends to the last one. If the font
    // fails to load, this empty line is all that remains.
    mLines.emplace_back();
    const int boxW = m_nWidth;
    // Noted before placement, which writes fitted sizes into the same two members.
    const bool noWidth = m_nWidth <= 0, noHeight = m_nHeight <= 0;
    mWidthFitted = noWidth;
    ParseState st;
    st.config = eng::FNTConfigLoadFile(mTextFont);
    if (!st.config) return false;
    mTextSize = static_cast<float>(st.config->getCommonHeight());

    std::string expanded;
    expand(text, expanded);

    const char* s = expanded.data();
    const size_t n = expanded.size();
    size_t runStart = 0;
    float measure = mTextSize;  // line height plus the advances of the line's characters
    // Automatic breaks fall between words: after the line's last blank in the current run, the
    // characters after it starting the next line; a blank that reaches the box ends the line
    // unseen; a line without a blank breaks before the character that reaches the box.
    constexpr size_t kNoBlank = static_cast<size_t>(-1);
    size_t lineStart = 0;
    size_t lastBlank = kNoBlank;
    float afterBlank = 0.f;
    // Starts a line at byte next, with width being the advances of characters already scanned that
    // move down with it. The finished run must be emitted before the call, since runStart changes
    // here.
    const auto newLine = [&](size_t next, float width) {
        mLines.emplace_back();
        measure = mTextSize + width;
        runStart = lineStart = next;
        lastBlank = kNoBlank;
        afterBlank = 0.f;
    };
    size_t i = 0;
    std::string tag;
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '<') {
            // The text before the tag goes out first, in the colour that was valid for it.
            emitRun(st, s + runStart, i - runStart);
            const char* gt = static_cast<const char*>(std::memchr(s + i + 1, '>', n - i - 1));
            if (!gt) {  // cannot happen after pass 1, which drops unclosed tags
                runStart = i = n;
                break;
            }
            tag.assign(s + i + 1, gt);
            i = static_cast<size_t>(gt - s) + 1;
            runStart = i;
            if (tag == "/C" || tag == "/O") {
                // A closing tag with no open colour is ignored.
                if (!st.colors.empty()) st.colors.pop_back();
            } else if (!tag.empty() && tag[0] == 'C') {
                int v[3];
                tagNumbers(tag, v, 3, 255);
                st.colors.emplace_back(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]),
                                       static_cast<uint8_t>(v[2]));
            } else if (!tag.empty() && tag[0] == 'O') {
                int id;
                tagNumbers(tag, &id, 1, 0);
                // An unknown id still pushes white, so its closing tag removes this entry and not
                // an outer colour.
                if (const ColorData* row = ColorCfg::instance()->getColorCfgData(id))
                    st.colors.emplace_back(row->red, row->green, row->blue);
                else
                    st.colors.emplace_back(255, 255, 255);
            }
            continue;
        }
        if (c == '\n') {
            // The newline itself is in neither run, and two in a row leave an empty line between
            // them.
            emitRun(st, s + runStart, i - runStart);
            newLine(++i, 0.f);
            continue;
        }
        // The measure starts at the line height, so a line ends early by that much: with line
        // height 20, advances of 10 and a box of 100, the ninth character finds the measure at 100
        // and triggers the break.
        if (!noWidth && mAutoNewLine && static_cast<float>(boxW) <= measure) {
            if (c == ' ' && i > lineStart) {
                // The blank that reaches the box ends the line.
                emitRun(st, s + runStart, i - runStart);
                newLine(++i, 0.f);
                continue;
            }
            // Only a blank in the current run can serve, as earlier runs of the line are already
            // emitted. A blank that opens the line does not count, or it would be left on a line
            // by itself.
            if (lastBlank != kNoBlank && lastBlank >= runStart && lastBlank > lineStart) {
                // The blank stays at the line's end, as on a line that breaks right after one.
                emitRun(st, s + runStart, lastBlank + 1 - runStart);
                // In the same box, four letters, a blank and a long word break at the word's
                // fourth letter: the first line keeps five characters, and the new one starts with
                // three letters and a measure of 20 + 30 = 50.
                newLine(lastBlank + 1, afterBlank);
            }
            // A word longer than the line still breaks inside.
            if (static_cast<float>(boxW) <= measure) {
                // The character at i is still measured below, so the scan moves on even if the box
                // is no wider than the line height.
                emitRun(st, s + runStart, i - runStart);
                newLine(i, 0.f);
            }
        }
        // The character joins the line's measure; its continuation bytes are passed over.
        size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 0;
        // Stray continuation bytes and four-byte characters stay in the run but add nothing to the
        // measure.
        if (len == 0) {
            ++i;
            continue;
        }
        uint32_t cp = c < 0x80 ? c : (c & 0xE0) == 0xC0 ? (c & 0x1Fu) : (c & 0x0Fu);
        size_t got = 1;
        // Each continuation byte adds six bits: E4 BD A0 gives 4, then 4 and 3D, then 20 (hex),
        // which is 4F60. A sequence cut short is passed over unmeasured.
        while (got < len && i + got < n && (static_cast<unsigned char>(s[i + got]) & 0xC0) == 0x80) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + got]) & 0x3Fu);
            ++got;
        }
        if (got == len) {
            const eng::BMFontDef* def = glyphOf(st.config, cp);
            const float advance = def ? def->xAdvance * mTextScale : 0.f;
            measure += advance;
            if (cp == ' ') {
                // The blank's own advance is left out of afterBlank because the blank stays on the
                // old line.
                lastBlank = i;
                afterBlank = 0.f;
            } else {
                afterBlank += advance;
            }
        }
        i += got;
    }
    emitRun(st, s + runStart, n - runStart);

    // Placement.
    const float T = static_cast<float>(mLines.size()) * mTextSize;
    if (noHeight) m_nHeight = static_cast<int>(T) + 3;
    const int H = m_nHeight;
    float y;
    // y runs upward, so the first line gets the highest value. With height 100 and two lines of
    // 20, case 32 starts at 50 + 20 - 20 = 50 and puts the second line at 27.
    switch (mTextAlignType & 0xF0) {
        case 32:
            y = static_cast<float>(H / 2) + T / 2 - mTextSize;
            break;
        case 16:
            y = static_cast<float>(H) - mTextSize;
            break;
        case 64:
            y = T - mTextSize;
            break;
        default:
            y = mLines.size() % 2 == 0 ? static_cast<float>(H / 2) + T / 2 - mTextSize
                                       : static_cast<float>(H / 2) - T / 2;
            break;
    }
    // Without wrapping the box takes the width of its widest line, even if a width was given.
    if (noWidth || !mAutoNewLine) {
        float widest = 0.f;
        for (const TextLine& l : mLines) widest = std::max(widest, l.mWidth);
        m_nWidth = static_cast<int>(widest);
    }
    const int W = m_nWidth;
    for (TextLine& line : mLines) {
        float x;
        switch (mTextAlignType & 0x0F) {
            case 2:
                x = static_cast<float>(W / 2) - line.mWidth / 2;
                break;
            case 4:
                x = static_cast<float>(W) - line.mWidth;
                break;
            case 1:
                x = 5.f;
                break;
            default:
                x = static_cast<float>(W / 2);
                break;
        }
        for (TextLine::TextNode& node : line.mNodes) {
            node.mPos = eng::Point(x, y);
            x += node.mWidth;
        }
        // Lines step down by their height plus 3.
        y -= mTextSize + 3.f;
    }
    return true;
}

void UIText::fitWidth(float room) {
    float widest = 0.f;
    for (const TextLine& line : mLines) widest = std::max(widest, line.mWidth);
    // The text is only ever shrunk. Past this check widest is above zero, so the division is
    // defined: widest 250 in a room of 200 multiplies the scale by 0.8. The parse must follow
    // because run widths and quads already contain the scale.
    if (room <= 0.f || widest <= room) return;
    mTextScale *= room / widest;
    parseText(getText());
}

float UIText::getTextWidth(const std::string& text) {
    if (text.empty()) return 0.f;
    eng::BMFontConfiguration* config = eng::FNTConfigLoadFile(mTextFont);
    if (!config) return 0.f;
    // The string is measured as it stands, without reading tags or line breaks, and this
    // overwrites the buffer that emitRun uses.
    toUtf16(text.data(), text.size(), mUtf16);
    float width = 0.f;
    for (const uint16_t* c = mUtf16.data(); *c; ++c) {
        if (const eng::BMFontDef* def = glyphOf(config, *c)) width += def->xAdvance * mTextScale;
    }
    return width;
}

void UIText::getUITextFontQuad(const uint16_t* text, std::vector<GlyphQuadInfo>& out,
                               eng::BMFontConfiguration* config, const eng::Color3B& color, float scale) {
    richtext::buildGlyphQuads(text, out, config, richtext::glyphSpriteFor(mTextFont), color, scale);
}

void UIText::draw() {
    UI::draw();
    if (mLines.empty()) return;
    UI* base = GetBaseUI();
    if (!base) return;
    const int layer = m_nLevel == 3 ? 3 : base->getLevel();

    eng::Rect clip;
    eng::Point offset;
    UI* parent = asUI(getParent());
    if (parent && parent->getClip()) {
        // Only the size comes from the parent's clip; the corner is the parent's real position.
        const eng::Point p = parent->getRealPos();
        clip = eng::Rect(p.x, p.y, parent->getClip()->size.width, parent->getClip()->size.height);
    } else {
        // Every scroll view above shifts the text by its start position; the nearest one clips.
        float scale = 1.f;
        bool clipped = false;
        for (UI* a = parent; a; a = asUI(a->getParent())) {
            scale *= a->getScaleX();
            auto* view = dynamic_cast<UIScrollView*>(a);
            if (!view) continue;
            if (scale != 0.f) {
                // The offset is added before the world transform scales it, so it is divided by
                // the scale collected so far: 30 under a scale of 0.5 becomes 60 here and 30 again
                // on screen.
                offset.x += view->getStartPos().x / scale;
                offset.y += view->getStartPos().y / scale;
            }
            if (!clipped) {
                const eng::Point p = view->getRealPos();
                // The clip lies 5 inside the view on each side, so a view 200 wide clips to 190.
                clip = eng::Rect(p.x + 5, p.y + 5, static_cast<float>(view->getWidth() - 10),
                                 static_cast<float>(view->getHeight() - 10));
                clipped = true;
            }
        }
    }

    BitmapFont* font = BitmapFont::GetInstance();
    const eng::AffineTransform world = nodeToWorldTransform();
    // BitmapFont is one shared instance, so font, clip, depth and scale have to be set before this
    // text uses it.
    font->SetFnt(mTextFont);
    font->SetClipRect(clip);
    font->SetDepth(getVertexZ());
    font->SetFontScale(mTextScale);
    // A text that stays as it was is one picture of the text atlas; one that changes
    // draws its glyphs.
    static std::vector<GlyphRun> runs;
    // The list is kept between draws to reuse its memory. Its entries point into mLines and are
    // valid only until the next parse, so it is filled anew each time.
    runs.clear();
    for (const TextLine& line : mLines) {
        for (const TextLine::TextNode& node : line.mNodes)
            runs.push_back({&node.mQuads, node.mPos.x, node.mPos.y, node.mColor});
    }
    const bool cached = font->DrawCachedText(mCachedSlot, mVersion, runs.data(), runs.size(), offset.x,
                                             offset.y, world, layer, mTxShadowType);
    for (const TextLine& line : mLines) {
        // The cached picture already shows the whole text; drawing the glyphs as well would double
        // it.
        if (cached) break;
        for (const TextLine::TextNode& node : line.mNodes) {
            font->SetFnt(mTextFont);
            font->SetClipRect(clip);
            font->SetDepth(getVertexZ());
            font->SetFontScale(mTextScale);
            font->SetColor(node.mColor);
            font->DrawEngineQuad(node.mQuads, node.mPos.x + offset.x, node.mPos.y + offset.y, world, layer,
                                 false, mTxShadowType);
        }
    }
    if (mTextFont != kNormalFont || m_nLevel == 3 || m_bIgnoreLevel) {
        const bool scissor = myIsScissorTestEnabled();
        // Pending quads are flushed while the scissor test is still on, since they were queued
        // under it. The test is switched back on only if it was on before.
        UIBatchRenderer::instance()->flush();
        myGLDisableScissorTest();
        font->DrawAll(layer);
        if (scissor) myGLEnableScissorTest();
    }
}
