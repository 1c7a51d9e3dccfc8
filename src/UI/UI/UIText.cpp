#include "UI/UI/UIText.h"

#include "UI/UI/UIScrollView.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/UIBatchRenderer/UIBatchRenderer.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/MonsterCfg.h"
#include "common/SkillCfg.h"
#include "common/base/Language.h"
#include "common/base/SafeFormat.h"
#include "common/base/Util.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

namespace {

constexpr const char* kNormalFont = "Font/ms_font.fnt";
// Most bytes one formatted expansion takes (longer names are cut).
constexpr size_t kExpansionBytes = 255;
constexpr size_t kAddItemBytes = 2047;

UITextHooks g_hooks;

// UTF-8 to UTF-16 code units, zero-terminated. Sequences of one to three bytes are taken;
// stray continuation bytes, four-byte sequences and cut sequences are dropped.
void toUtf16(const char* s, size_t n, std::vector<uint16_t>& out) {
    out.clear();
    out.reserve(n + 1);
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        int len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (len == 0) {
            ++i;
            continue;
        }
        int got = 1;
        while (got < len && i + got < n && (p[i + got] & 0xC0) == 0x80) ++got;
        if (got == len && len <= 3) {
            uint32_t cp = len == 2 ? ((c & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu)
                                   : ((c & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu);
            out.push_back(static_cast<uint16_t>(cp));
        }
        i += static_cast<size_t>(got);
    }
    out.push_back(0);
}

// The glyph of a code unit, else of the replacement character, else null.
const eng::BMFontDef* glyphOf(const eng::BMFontConfiguration* config, uint32_t c) {
    const eng::BMFontDef* def = config->getCharDef(c);
    if (def) return def;
    const uint32_t unknown = eng::BMFontGlobal::getUnknownChar();
    return unknown ? config->getCharDef(unknown) : nullptr;
}

// The numbers after the tag's first "=" or ",", split at "=" and ","; parts that are absent
// read `missing`.
void tagNumbers(const std::string& tag, int* out, int count, int missing) {
    size_t pos = tag.find_first_of("=,");
    for (int i = 0; i < count; ++i) {
        if (pos == std::string::npos) {
            out[i] = missing;
            continue;
        }
        ++pos;
        // strtol saturates where atoi would overflow.
        const long v = std::strtol(tag.c_str() + pos, nullptr, 10);
        out[i] = static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
        pos = tag.find_first_of("=,", pos);
    }
}

void appendFormatted(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void appendFormatted(std::string& out, const char* fmt, ...) {
    char buf[kExpansionBytes + 1];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    out += buf;
}

eng::Color3B qualityColor(int quality) {
    if (const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(quality))
        return eng::Color3B(c->red, c->green, c->blue);
    return eng::Color3B(255, 255, 255);
}

}  // namespace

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

void UIText::setHooks(const UITextHooks& hooks) {
    g_hooks = hooks;
}

const UITextHooks& UIText::hooks() {
    return g_hooks;
}

UIText* UIText::initUITextWithString(const std::string& text, float size, const eng::Size& box, int align,
                                     const std::string& font, bool autoNewLine) {
    auto* t = new UIText();
    t->autorelease();
    t->setIgnoreTouch(true);
    t->mTextAlignType = align;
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
    if (text == m_strText) return;
    m_strText = text;
    removeAllChildrenWithCleanup(true);
    setIgnoreTouch(true);
    parseText(text);
}

void UIText::setColor(const eng::Color4B& color) {
    m_Color = color;
    for (eng::Node* child : m_children) {
        UI* w = asUI(child);
        if (w && w->isVisible()) w->setColor(color);
    }
}

void UIText::onReleaseResource() {
    if (!m_bAutoRelease) return;
    removeAllChildrenWithCleanup(true);
    mLines.clear();
    m_pUIText = nullptr;
}

void UIText::onReLoadResource() {
    if (m_bAutoRelease) parseText(m_strText);
}

void UIText::addStrItemToString(std::string& out, const std::string& text, const eng::Color3B& color,
                                bool newLine) {
    if (newLine) out += '\n';
    char buf[kAddItemBytes + 1];
    std::snprintf(buf, sizeof buf, "<C=%d,%d,%d>%s</C>", color.r, color.g, color.b, text.c_str());
    out += buf;
}

// ---- pass 1: variables and link macros ----

void UIText::expand(const std::string& in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    size_t pos = 0;
    std::string tag;
    while (pos < in.size()) {
        const size_t lt = in.find('<', pos);
        if (lt == std::string::npos) {
            out.append(in, pos, std::string::npos);
            break;
        }
        out.append(in, pos, lt - pos);
        const size_t gt = in.find('>', lt + 1);
        if (gt == std::string::npos) break;  // an unclosed tag drops the rest
        tag.assign(in, lt + 1, gt - lt - 1);
        pos = gt + 1;
        if (tag == "playername") {
            if (g_hooks.heroName) out += g_hooks.heroName().substr(0, kExpansionBytes);
        } else if (tag == "guildname") {
            if (g_hooks.guildName) out += g_hooks.guildName().substr(0, kExpansionBytes);
        } else if (tag == "factionname" || tag == "matename") {
            // No text for either.
        } else if (tag == "sex") {
            const int sex = g_hooks.heroSex ? g_hooks.heroSex() : -1;
            if (sex == 0)
                out += CText::GetText(317);
            else if (sex == 1)
                out += CText::GetText(318);
        } else if (tag == "petname") {
            if (g_hooks.petName) {
                const std::string name = g_hooks.petName();
                if (!name.empty()) appendFormatted(out, "[%s]", name.c_str());
            }
        } else if (!tag.empty() && tag[0] == 'M') {
            int id;
            tagNumbers(tag, &id, 1, 0);
            if (const MonsterData* m = MonsterCfg::instance()->getMonsterCfgData(id))
                appendFormatted(out, "[%s]", m->name.c_str());
        } else if (!tag.empty() && tag[0] == 'B') {
            int id;
            tagNumbers(tag, &id, 1, 0);
            if (g_hooks.mapName) {
                const std::string name = g_hooks.mapName(id);
                if (!name.empty()) appendFormatted(out, "[%s]", name.c_str());
            }
        } else if (!tag.empty() && tag[0] == 'S') {
            int id;
            tagNumbers(tag, &id, 1, 0);
            SkillCfg* skills = SkillCfg::instance();
            if (const SkillInfo* s = skills->getSkillCfgData(id))
                appendFormatted(out, "[%s]", skills->getName(s).c_str());
        } else if (!tag.empty() && tag[0] == 'X') {
            int id;
            tagNumbers(tag, &id, 1, 0);
            if (const ItemData* item = ItemCfg::instance()->findItemDataByID(id)) {
                const eng::Color3B c = qualityColor(item->quality);
                if (item->iconFile.find("eq") != std::string::npos) {
                    // The level text is a pool text with one integer: formatted safely.
                    const std::string level = SafeFormat(CText::GetText(3002).c_str(), item->level);
                    appendFormatted(out, "<C=255,255,0>%s</C><C=%d,%d,%d>[%s]</C>", level.c_str(), c.r, c.g,
                                    c.b, item->name.c_str());
                } else {
                    appendFormatted(out, "<C=%d,%d,%d>[%s]</C>", c.r, c.g, c.b, item->name.c_str());
                }
            }
        } else if (!tag.empty() && tag[0] == 'E') {
            int v[2];
            tagNumbers(tag, v, 2, 0);
            if (const ItemData* item = ItemCfg::instance()->findItemDataByID(v[0])) {
                const eng::Color3B c = qualityColor(v[1]);
                appendFormatted(out, "<C=%d,%d,%d>[%s]</C>", c.r, c.g, c.b, item->name.c_str());
            }
        } else if (!tag.empty() && tag[0] == 'L') {
            out += '\n';
        } else {
            out += '<';
            out += tag;
            out += '>';
        }
    }
}

// ---- pass 2 and placement ----

void UIText::emitRun(ParseState& st, const char* begin, size_t len) {
    if (len == 0) return;
    TextLine::TextNode node;
    node.mColor = st.colors.empty() ? eng::Color3B(255, 255, 255) : st.colors.back();
    toUtf16(begin, len, mUtf16);
    float width = 0.f;
    for (const uint16_t* c = mUtf16.data(); *c; ++c) {
        if (const eng::BMFontDef* def = glyphOf(st.config, *c)) width += def->xAdvance * mTextScale;
    }
    node.mWidth = width;
    getUITextFontQuad(mUtf16.data(), node.mQuads, st.config, node.mColor, mTextScale);
    TextLine& line = mLines.back();
    line.mWidth += node.mWidth;
    line.mNodes.push_back(std::move(node));
}

bool UIText::parseText(const std::string& text) {
    mLines.clear();
    mLines.emplace_back();
    const int boxW = m_nWidth;
    const bool noWidth = m_nWidth <= 0, noHeight = m_nHeight <= 0;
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
    size_t i = 0;
    std::string tag;
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '<') {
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
                if (!st.colors.empty()) st.colors.pop_back();
            } else if (!tag.empty() && tag[0] == 'C') {
                int v[3];
                tagNumbers(tag, v, 3, 255);
                st.colors.emplace_back(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]),
                                       static_cast<uint8_t>(v[2]));
            } else if (!tag.empty() && tag[0] == 'O') {
                int id;
                tagNumbers(tag, &id, 1, 0);
                if (const ColorData* row = ColorCfg::instance()->getColorCfgData(id))
                    st.colors.emplace_back(row->red, row->green, row->blue);
                else
                    st.colors.emplace_back(255, 255, 255);
            }
            continue;
        }
        if (c == '\n') {
            emitRun(st, s + runStart, i - runStart);
            mLines.emplace_back();
            measure = mTextSize;
            runStart = ++i;
            continue;
        }
        if (!noWidth && mAutoNewLine && static_cast<float>(boxW) <= measure) {
            emitRun(st, s + runStart, i - runStart);
            mLines.emplace_back();
            measure = mTextSize;
            runStart = i;
        }
        // The character joins the line's measure; its continuation bytes are passed over.
        size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 0;
        if (len == 0) {
            ++i;
            continue;
        }
        uint32_t cp = c < 0x80 ? c : (c & 0xE0) == 0xC0 ? (c & 0x1Fu) : (c & 0x0Fu);
        size_t got = 1;
        while (got < len && i + got < n && (static_cast<unsigned char>(s[i + got]) & 0xC0) == 0x80) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + got]) & 0x3Fu);
            ++got;
        }
        if (got == len) {
            if (const eng::BMFontDef* def = glyphOf(st.config, cp)) measure += def->xAdvance * mTextScale;
        }
        i += got;
    }
    emitRun(st, s + runStart, n - runStart);

    // Placement.
    const float T = static_cast<float>(mLines.size()) * mTextSize;
    if (noHeight) m_nHeight = static_cast<int>(T) + 3;
    const int H = m_nHeight;
    float y;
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
        y -= mTextSize + 3.f;
    }
    return true;
}

float UIText::getTextWidth(const std::string& text) {
    if (text.empty()) return 0.f;
    eng::BMFontConfiguration* config = eng::FNTConfigLoadFile(mTextFont);
    if (!config) return 0.f;
    toUtf16(text.data(), text.size(), mUtf16);
    float width = 0.f;
    for (const uint16_t* c = mUtf16.data(); *c; ++c) {
        if (const eng::BMFontDef* def = glyphOf(config, *c)) width += def->xAdvance * mTextScale;
    }
    return width;
}

void UIText::getUITextFontQuad(const uint16_t* text, std::vector<GlyphQuadInfo>& out,
                               eng::BMFontConfiguration* config, const eng::Color3B& color, float scale) {
    if (!config || !text) return;
    eng::Sprite* sp = mTextFont == _fixFontPathByLanguage(kNormalFont)
                          ? BitmapFont::GetEngineNormalFontChar()
                          : BitmapFont::GetEngineBattleFontChar();
    float f = eng::Director::getInstance()->getContentScaleFactor();
    if (f <= 0.f) f = 1.f;
    size_t count = 0;
    while (text[count]) ++count;
    out.reserve(out.size() + count);
    const float lineHeight = static_cast<float>(config->getCommonHeight());
    for (const uint16_t* c = text; *c; ++c) {
        const eng::BMFontDef* def = glyphOf(config, *c);
        if (!def) break;  // neither the character nor the replacement: the rest gets no quads
        if (!sp) continue;
        const eng::Rect r(def->rect.origin.x / f, def->rect.origin.y / f, def->rect.size.width / f,
                          def->rect.size.height / f);
        sp->setTextureRect(r, false, r.size);
        sp->setPosition(eng::Point((def->xOffset + def->rect.size.width / 2) / f,
                                   (lineHeight - def->yOffset - def->rect.size.height / 2) / f));
        sp->setColor(color);
        sp->setOpacity(255);
        sp->setScale(scale);
        GlyphQuadInfo g;
        g.quad = sp->getQuad();
        g.size = r.size;
        g.advance = def->xAdvance * scale;
        g.transform = sp->nodeToParentTransform();
        out.push_back(g);
    }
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
                offset.x += view->getStartPos().x / scale;
                offset.y += view->getStartPos().y / scale;
            }
            if (!clipped) {
                const eng::Point p = view->getRealPos();
                clip = eng::Rect(p.x + 5, p.y + 5, static_cast<float>(view->getWidth() - 10),
                                 static_cast<float>(view->getHeight() - 10));
                clipped = true;
            }
        }
    }

    BitmapFont* font = BitmapFont::GetInstance();
    const eng::AffineTransform world = nodeToWorldTransform();
    for (const TextLine& line : mLines) {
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
        UIBatchRenderer::instance()->flush();
        myGLDisableScissorTest();
        font->DrawAll(layer);
        if (scissor) myGLEnableScissorTest();
    }
}
