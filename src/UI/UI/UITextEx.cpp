/*
 * Turns one marked-up string into lines of text runs, inline pictures and clickable spans, draws
 * them and reports touches on the spans. parseText expands the markup, scans the result once into
 * mLines and hands them to place, which fits the box, gives each node its position and attaches
 * the pictures as children. draw and OnEvent then read mLines only up to mPlacedLines, so they
 * depend on a finished placement. A touch on a span is queued with the parse generation and
 * delivered later by runPendingClick, which drops it if the text has been parsed again. setText
 * removes the old children before parsing, because every placement attaches new ones.
 */
#include "UI/UI/UITextEx.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/UI/RichTextMarkup.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/ColorCfg.h"
#include "common/Session/Session.h"
#include "common/base/Language.h"
#include "engine/BMFontConfiguration.h"
#include "engine/LabelBMFont.h"
#include "engine/Touch.h"

namespace {

constexpr const char* kNormalFont = "Font/ms_font.fnt";
constexpr float kEmoticonWidth = 34.f;
constexpr float kEmoticonHeight = 32.f;
constexpr float kVoiceWidth = 102.f;
constexpr float kVoiceHeight = 35.1f;
// Text nodes sit this far above their line's base.
constexpr float kTextRaise = 5.f;
// Compared with the emoticons counted so far, so the fifth is still handled as usual and the next
// at sign is the first to be swallowed.
constexpr int kMaxCountedEmoticons = 5;

// One set shared by all widgets of this class. While makeEmoticon is unset, emoticon codes stay in
// the text as plain characters.
UITextExHooks g_exHooks;

// Nodes of these kinds carry a child widget of their own, which place positions and attaches; the
// other kinds consist of glyph quads alone and are raised above the line's base.
bool isPictureKind(int kind) {
    return kind == TextNodeKind_Picture || kind == TextNodeKind_Voice;
}

// A character the font lacks counts as zero width, so it neither moves the pen nor brings a line
// break closer.
float advanceOf(const eng::BMFontConfiguration* config, uint32_t c) {
    const eng::BMFontDef* def = richtext::glyphOf(config, c);
    return def ? def->xAdvance * UITextEx::kGlyphScale : 0.f;
}

}  // namespace

// Null fails but an empty string passes, so a caller that needs digits must check the length
// itself. The scan does so by requiring three bytes after the at sign.
bool isDigit(const char* s) {
    if (!s) return false;
    for (; *s; ++s)
        if (*s < '0' || *s > '9') return false;
    return true;
}

// The walk's state over the expanded text.
struct UITextEx::Scan {
    // Points into mExpanded, which therefore must not change until the scan is over.
    const char* s = nullptr;
    size_t n = 0;
    const eng::BMFontConfiguration* config = nullptr;
    eng::Sprite* sprite = nullptr;
    bool fitWidth = true;
    float boxWidth = 0.f;
    // Kind given to the next text node; an opening link tag sets it and the closing one returns it
    // to plain text.
    int kind = TextNodeKind_Text;
    int64_t linkId = 0;
    int64_t linkId2 = 0;
    int mapId = 0, mapX = 0, mapY = 0;
    // Byte index where the run not yet turned into a node begins. Whatever emits or skips bytes
    // must move it on, or the same text would appear twice.
    size_t pending = 0;
    // Advances of the characters met on the line so far, and the widths of its pictures.
    float measure = 0.f;
    float inlineOffset = 0.f;
    // Counts codes that start after the colon, including those for which no picture was made.
    int emoticons = 0;
    // Byte position of the first colon in the text handed to parseText, or -1 without one, in
    // which case every emoticon code counts.
    long colon = -1;

    // The link the scan is inside of, onto a node made now.
    void linkTo(TextLineEx::TextNode& node) const {
        node.mLinkId = linkId;
        node.mLinkId2 = linkId2;
        node.mMapId = mapId;
        node.mMapX = mapX;
        node.mMapY = mapY;
    }
};

UITextEx::UITextEx() : mTextFont(kNormalFont) {}

UITextEx::~UITextEx() = default;

void UITextEx::setHooks(const UITextExHooks& hooks) {
    g_exHooks = hooks;
}

const UITextExHooks& UITextEx::hooks() {
    return g_exHooks;
}

UITextEx* UITextEx::initUITextWithString(const std::string& text, float size, const eng::Size& box,
                                         int alignType, int maxLines, int lineSpan,
                                         const std::string& fontName) {
    auto* t = new UITextEx();
    // The new widget belongs to the release pool, so a caller keeps it by attaching or retaining
    // it.
    t->autorelease();
    t->mTextAlignType = alignType;
    t->setTextSize(size);
    // The fraction is cut off, and a result of zero or less asks the parse to fit that side to the
    // text: a width of 0.9 becomes 0 and is fitted.
    t->m_nWidth = static_cast<int>(box.width);
    t->m_nHeight = static_cast<int>(box.height);
    t->setContentSize(box);
    t->m_strText = text;
    t->mMaxLines = maxLines;
    t->mLineSpan = lineSpan;
    t->mTextFont = _fixFontPathByLanguage(fontName);
    // An empty text is not parsed, so mLines stays empty and draw stops right after the base class
    // has drawn.
    if (!text.empty()) t->parseText(text);
    return t;
}

UITextEx* UITextEx::initUITextWithString(const std::string& text, float size, const eng::Size& box,
                                         int alignType, int maxLines, int lineSpan) {
    return initUITextWithString(text, size, box, alignType, maxLines, lineSpan, kNormalFont);
}

UITextEx* UITextEx::initUITextWithString(const std::string& text) {
    return initUITextWithString(text, 18.f);
}

UITextEx* UITextEx::initUITextWithString(const std::string& text, float size) {
    return initUITextWithString(text, size, eng::Size(0.f, 0.f), 34, 0, 0, kNormalFont);
}

void UITextEx::update(float dt) {
    UI::update(dt);
}

void UITextEx::setText(const std::string& text) {
    // The same text is not laid out again, even if the box, alignment or font has changed since;
    // such a change needs a call of parseText.
    if (text == m_strText) return;
    m_strText = text;
    // Must come before the parse: the pictures of the old lines are children, and place would add
    // the new ones beside them. Children added from elsewhere go as well.
    removeAllChildrenWithCleanup(true);
    mLines.clear();
    parseText(text);
}

void UITextEx::onReleaseResource() {}

void UITextEx::onReLoadResource() {}

UI* UITextEx::getTouchUI(int x, int y, eng::Touch* touch) {
    return UI::getTouchUI(x, y, touch);
}

// ---- measuring ----

float UITextEx::getTextWidth(const std::string& text) {
    if (text.empty()) return 0.f;
    const eng::BMFontConfiguration* config = eng::FNTConfigLoadFile(mTextFont);
    if (!config) return 0.f;
    // The text is measured as it stands: markup is not expanded, so a tag counts with the width of
    // its characters, and a line feed does not start a new sum.
    richtext::toUtf16(text.data(), text.size(), mUtf16);
    float width = 0.f;
    for (const uint16_t* c = mUtf16.data(); *c; ++c) width += advanceOf(config, *c);
    return width;
}

void UITextEx::getUITextFontQuad(const unsigned short* text, std::vector<GlyphQuadInfo>& out,
                                 eng::BMFontConfiguration* config, const eng::Color3B& color, float scale) {
    richtext::buildGlyphQuads(text, out, config, richtext::glyphSpriteFor(mTextFont), color, scale);
}

// ---- the scan ----

void UITextEx::newLine(Scan& st) {
    // Only the measures used for breaking are reset. Colour and link state carry over, so a span
    // broken across lines becomes one node per line, each with the same link.
    mLines.emplace_back();
    st.measure = 0.f;
    st.inlineOffset = 0.f;
}

// Makes a node of one run in the current colour and link and adds it to the last line. mUtf16 is
// filled once and read twice, for the width and for the quads, so nothing may refill it in
// between.
void UITextEx::appendTextNode(Scan& st, const char* text, size_t len) {
    TextLineEx::TextNode node;
    node.mText.assign(text, len);
    richtext::toUtf16(text, len, mUtf16);
    float width = 0.f;
    for (const uint16_t* c = mUtf16.data(); *c; ++c) width += advanceOf(st.config, *c);
    node.mWidth = width;
    node.mHeight = mTextSize;
    node.mKind = st.kind;
    st.linkTo(node);
    // The innermost open colour tag wins; with none open the run is white.
    node.mColor = mColors.empty() ? eng::Color3B(255, 255, 255) : mColors.back();
    richtext::buildGlyphQuads(mUtf16.data(), node.mQuads, st.config, st.sprite, node.mColor, kGlyphScale);
    node.mWidget = this;
    TextLineEx& line = mLines.back();
    line.mWidth += node.mWidth;
    line.mHeight = std::max(line.mHeight, mTextSize);
    line.mNodes.push_back(std::move(node));
}

void UITextEx::emitText(Scan& st, size_t end) {
    // An empty run makes no node, so adjacent tags such as a closing and an opening one leave
    // nothing between them.
    if (end > st.pending) appendTextNode(st, st.s + st.pending, end - st.pending);
}

// Turns the text between the voice tags into one node of fixed width: an icon widget with the text
// drawn over it. The content 12 becomes six spaces, 12 and an apostrophe.
void UITextEx::emitVoice(Scan& st, size_t end) {
    if (end <= st.pending) return;
    mScratch.assign(st.s + st.pending, end - st.pending);
    UI* icon = UI::node();
    // Text that does not start with a number reads as 0, so the node then keeps its width but its
    // icon gets no image.
    if (std::strtoll(mScratch.c_str(), nullptr, 10) >= 1) icon->setImage("speak_green.png", true);
    icon->setIgnoreTouch(true);

    TextLineEx::TextNode node;
    node.mKind = TextNodeKind_Voice;
    st.linkTo(node);
    node.mWidth = kVoiceWidth;
    node.mHeight = kVoiceHeight;
    // Room for the icon, then the message's length and an apostrophe.
    mScratch.insert(0, "      ");
    mScratch += '\'';
    richtext::toUtf16(mScratch.data(), mScratch.size(), mUtf16);
    richtext::buildGlyphQuads(mUtf16.data(), node.mQuads, st.config, st.sprite, node.mColor, kGlyphScale);
    node.mWidget = icon;
    TextLineEx& line = mLines.back();
    line.mWidth += kVoiceWidth;
    line.mHeight = std::max(line.mHeight, mTextSize);
    line.mNodes.push_back(std::move(node));
}

int UITextEx::parseText(const std::string& text) {
    // Makes clicks queued before this parse stale, since their line and node indices refer to
    // lines that are about to be cleared.
    ++mGeneration;
    // Replaces any size set before, including the one given to the factory, so each parse lays out
    // with the same line height.
    mTextSize = kLineHeight;
    mLines.clear();
    // The emit functions append to the last line without checking, so there must be one before the
    // scan starts.
    mLines.emplace_back();
    mEmoticons.clear();
    // A colour tag left open in the previous text must not tint this one.
    mColors.clear();
    mPlacedLines = 0;

    Scan st;
    const size_t colon = text.find(':');
    st.colon = colon == std::string::npos ? -1 : static_cast<long>(colon);
    st.fitWidth = m_nWidth <= 0;
    st.boxWidth = static_cast<float>(m_nWidth);
    const bool fitHeight = m_nHeight <= 0;
    st.config = eng::FNTConfigLoadFile(mTextFont);
    st.sprite = richtext::glyphSpriteFor(mTextFont);

    richtext::ExpandOptions options;
    options.bracketPetName = false;
    options.positionLinks = true;
    richtext::expandMarkup(text, mExpanded, options);
    // The text ends at its first NUL, as the scan's terminator.
    st.s = mExpanded.c_str();
    st.n = std::strlen(st.s);
    const char* s = st.s;
    const size_t n = st.n;

    size_t i = 0;
    // The index may reach n because the terminator found there is what emits the last run.
    while (i <= n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == 0) {
            emitText(st, i);
            break;
        }
        if (c == '<') {
            if (st.kind == TextNodeKind_Voice)
                emitVoice(st, i);
            else
                emitText(st, i);
            const char* gt = static_cast<const char*>(std::memchr(s + i + 1, '>', n - i - 1));
            // The run before the unclosed tag has already been emitted; the bytes from the tag on
            // are dropped.
            if (!gt) break;
            // The buffer is shared with emitVoice, so the run before the tag has to be emitted
            // first. body refers to this buffer, so the tag tests below must not write to it.
            mScratch.assign(s + i + 1, gt);
            i = static_cast<size_t>(gt - s) + 1;
            st.pending = i;
            const std::string& body = mScratch;
            const char first = body.empty() ? '\0' : body[0];
            // There is one link state and no stack, so links do not nest. With an item span a, a
            // pet span b opened inside it and closed, and then c, the nodes are item, pet and
            // plain text: the first closing tag ends both.
            auto endLink = [&st] {
                st.kind = TextNodeKind_Text;
                st.linkId = 0;
                st.mapId = st.mapX = st.mapY = 0;
            };
            if (first == 'C') {
                int v[3];
                richtext::tagNumbers(body, v, 3, 255);
                mColors.emplace_back(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]),
                                     static_cast<uint8_t>(v[2]));
            }
            // Both kinds of colour tag share one stack. Red text holding a colour-row span turns
            // red again after that span closes, and a closing tag too many is ignored.
            if (body == "/C" && !mColors.empty()) mColors.pop_back();
            if (first == 'O') {
                int id;
                richtext::tagNumbers(body, &id, 1, 0);
                if (const ColorData* row = ColorCfg::instance()->getColorCfgData(id))
                    mColors.emplace_back(row->red, row->green, row->blue);
                else
                    mColors.emplace_back(255, 255, 255);
            }
            if (body == "/O" && !mColors.empty()) mColors.pop_back();
            if (first == 'N') {
                int64_t ids[2];
                richtext::tagNumbers64(body, ids, 2, "=");
                st.linkId = ids[0];
                st.linkId2 = ids[1];
                st.kind = TextNodeKind_Name;
            }
            if (body == "/N") endLink();
            if (first == 'G') {
                richtext::tagNumbers64(body, &st.linkId2, 1, "=");
                st.kind = TextNodeKind_NameId;
            }
            if (body == "/G") {
                endLink();
                st.linkId2 = 0;
            }
            // Matches the word anywhere in the tag, so the closing tag has to be excluded by name.
            if (body.find("voice") != std::string::npos && body != "/voice") {
                richtext::tagNumbers64(body, &st.linkId, 1, "=");
                st.kind = TextNodeKind_Voice;
            }
            if (body == "/voice") endLink();
            if (first == 'I') {
                richtext::tagNumbers64(body, &st.linkId, 1, "=");
                st.kind = TextNodeKind_Item;
            }
            if (body == "/I") endLink();
            if (first == 'P') {
                richtext::tagNumbers64(body, &st.linkId, 1, "=");
                st.kind = TextNodeKind_Pet;
            }
            if (body == "/P") endLink();
            if (first == 'D') {
                int v[3];
                richtext::tagNumbers(body, v, 3, 0);
                st.mapId = v[0];
                st.mapX = v[1];
                st.mapY = v[2];
                st.kind = TextNodeKind_Position;
            }
            if (body == "/D") endLink();
            continue;
        }
        // A line feed breaks the line even when the width is being fitted. The run goes out first
        // because nodes join the last line.
        if (c == '\n') {
            emitText(st, i);
            newLine(st);
            st.pending = ++i;
            continue;
        }
        if (c == '@') {
            if (st.emoticons >= kMaxCountedEmoticons) {
                // Past the limit an at sign and the three characters after it vanish.
                emitText(st, i);
                i = std::min(i + 4, n);
                st.pending = i;
                continue;
            }
            // With fewer than three bytes left there can be no code, so the at sign stays in the
            // pending run and is shown: a text ending in @12 keeps it.
            if (n - i - 1 < 3) {
                ++i;
                continue;
            }
            const char digits[4] = {s[i + 1], s[i + 2], s[i + 3], '\0'};
            if (isDigit(digits)) {
                const int number = (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
                // Counted before the picture is requested, so a code that ends up as plain text
                // still uses up one of the five.
                if (static_cast<long>(i + 1) > st.colon) ++st.emoticons;
                UI* picture = nullptr;
                // Numbers 31 to 80 get no picture once a code has been counted. After the colon,
                // @035 raises the count to 1 and so stays text, while @030 still asks the hook.
                if (!(st.emoticons >= 1 && number >= 31 && number <= 80) && g_exHooks.makeEmoticon)
                    picture = g_exHooks.makeEmoticon(number);
                if (!picture) {
                    // Only the at sign is stepped over and pending stays put, so the whole code
                    // remains in the run as ordinary characters.
                    ++i;
                    continue;
                }
                picture->setIgnoreTouch(true);
                emitText(st, i);
                TextLineEx::TextNode node;
                node.mKind = TextNodeKind_Picture;
                node.mWidth = kEmoticonWidth;
                node.mHeight = kEmoticonHeight;
                node.mLinkId = number;
                node.mWidget = picture;
                TextLineEx& line = mLines.back();
                line.mNodes.push_back(std::move(node));
                line.mWidth += kEmoticonWidth;
                line.mHeight = kEmoticonHeight;
                st.inlineOffset += kEmoticonWidth;
                mEmoticons.push_back(picture);
                i += 4;
                st.pending = i;
                // Unlike text, a picture is placed first and the line is broken after it. In a box
                // of 100, three pictures sum to 102, so whatever follows the third starts a new
                // line.
                if (!st.fitWidth && st.boxWidth <= st.inlineOffset + st.measure) newLine(st);
                continue;
            }
            // At least three bytes follow the at sign here, so skipping four cannot pass the
            // terminator. The code takes up the at sign, the V and two more characters, whatever
            // the last one is.
            if (s[i + 1] == 'V') {
                const int level = s[i + 2] >= '0' && s[i + 2] <= '9' ? s[i + 2] - '0' : 0;
                emitText(st, i);
                if (level >= 0 && level <= 15) {
                    UIData rec;
                    rec.type = UIType_Plain;
                    rec.width = 28;
                    rec.height = 24;
                    rec.align = 4;
                    UI* icon = rec.createUI();
                    // Without a hero the icon shows no image.
                    const HeroFacts* hero = Session::get().heroFacts();
                    const int vip = hero ? hero->vipLevel : -1;
                    if (vip >= 0) {
                        // The longest path, with a ten-digit number, is 29 characters and fits
                        // with its terminator.
                        char path[48];
                        std::snprintf(path, sizeof path, "UI/LRes/VIP%dicon.png", vip);
                        icon->setImageByFullPath(path, false);
                    }
                    TextLineEx::TextNode node;
                    node.mKind = TextNodeKind_Picture;
                    node.mWidth = static_cast<float>(icon->getWidth());
                    node.mHeight = static_cast<float>(icon->getHeight());
                    node.mLinkId = level;
                    node.mWidget = icon;
                    TextLineEx& line = mLines.back();
                    line.mWidth += node.mWidth;
                    line.mHeight = std::max(line.mHeight, mTextSize);
                    st.inlineOffset += node.mWidth;
                    line.mNodes.push_back(std::move(node));
                }
                i += 4;
                st.pending = i;
                continue;
            }
            ++i;
            continue;
        }

        // An ordinary character: a new line first when it would not fit.
        if (!st.fitWidth && st.boxWidth <= mTextSize + st.inlineOffset + st.measure) {
            // The run must be emitted before the new line exists, or it would land on the line
            // after its own.
            emitText(st, i);
            st.pending = i;
            newLine(st);
        }
        const size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 0;
        if (len == 0) {
            ++i;  // a stray continuation byte or a four-byte lead: not measured
            continue;
        }
        // The lead byte gives the top bits and each continuation byte adds six more: E4 B8 AD goes
        // from 4 to 138 to 4E2D, all in hexadecimal.
        uint32_t cp = c < 0x80 ? c : (c & 0xE0) == 0xC0 ? (c & 0x1Fu) : (c & 0x0Fu);
        size_t got = 1;
        // Stops at the first byte that is not a continuation, so a cut-off sequence goes
        // unmeasured and does not swallow the character after it.
        while (got < len && i + got < n && (static_cast<unsigned char>(s[i + got]) & 0xC0) == 0x80) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + got]) & 0x3Fu);
            ++got;
        }
        if (got == len) st.measure += advanceOf(st.config, cp);
        i += got;
    }

    place(st.fitWidth, fitHeight);
    return 1;
}

// ---- placement ----

void UITextEx::place(bool fitWidth, bool fitHeight) {
    float total = 0.f;
    float widest = 0.f;
    for (const TextLineEx& line : mLines) {
        total += line.mHeight + static_cast<float>(mLineSpan);
        widest = std::max(widest, line.mWidth);
    }
    // Fitted sides lose their fraction: a widest line of 120.7 gives a width of 120.
    if (fitWidth) m_nWidth = static_cast<int>(widest);
    if (fitHeight) m_nHeight = static_cast<int>(total);

    const int h = m_nHeight;
    const auto half = static_cast<float>(h / 2);
    float y;
    switch (mTextAlignType & 0xF0) {
        case 0x20:
            // y grows upwards and is the base of the first line. With a box height of 100, two
            // lines of 20 and no line span, total is 40 and y starts at 50; the second line gets
            // 30, so the block fills 30 to 70 around the middle.
            y = half - total / 2 + total - mTextSize;
            break;
        case 0x40:
            // Puts the base of the last line at the bottom edge when the lines are one text height
            // tall and have no span: two lines of 20 start at 20 and end at 0.
            y = total - mTextSize;
            break;
        case 0x10:
            y = static_cast<float>(h) - 2 * mTextSize;
            break;
        default:
            y = mLines.size() % 2 == 1 ? half - total / 2 : half + total / 2 - mTextSize;
            break;
    }

    const auto w = static_cast<float>(m_nWidth);
    size_t placed = 0;
    for (; placed < mLines.size(); ++placed) {
        // A limit of zero or less means no limit.
        if (mMaxLines > 0 && placed >= static_cast<size_t>(mMaxLines)) break;
        TextLineEx& line = mLines[placed];
        float x;
        switch (mTextAlignType & 0x0F) {
            case 2:
                x = w / 2 - line.mWidth / 2;
                break;
            case 4:
                x = w - line.mWidth;
                break;
            case 1:
                x = 0.f;
                break;
            default:
                x = w / 2;
                break;
        }
        for (TextLineEx::TextNode& node : line.mNodes) {
            if (isPictureKind(node.mKind)) {
                node.mPos = eng::Point(x, y);
                if (node.mWidget) {
                    node.mWidget->setPosition(x, y);
                    addChild(node.mWidget);
                    // A picture node without a widget takes up no room, so the next node moves
                    // into its place.
                    x += node.mWidth;
                }
            } else {
                node.mPos = eng::Point(x, y + kTextRaise);
                x += node.mWidth;
            }
        }
        y -= line.mHeight + static_cast<float>(mLineSpan);
    }
    mPlacedLines = placed;
    // Pictures of lines past the limit were never attached: the release pool takes them.
    for (size_t l = placed; l < mLines.size(); ++l) {
        for (TextLineEx::TextNode& node : mLines[l].mNodes) {
            if (isPictureKind(node.mKind) && node.mWidget) {
                // setColor looks children up in this list, so a picture that is not attached must
                // not stay in it.
                mEmoticons.erase(std::remove(mEmoticons.begin(), mEmoticons.end(), node.mWidget),
                                 mEmoticons.end());
                node.mWidget = nullptr;
            }
        }
    }
}

// ---- drawing, touches, colour ----

eng::Point UITextEx::scrollOffset(eng::Node* start, eng::Rect* clip) {
    // Adds up the start positions of all scroll views from the given node to the root, each
    // divided by the horizontal scale gathered on the way: a start position of 40 under a total
    // scale of 2 adds 20. The clip comes from the nearest view only and is left untouched if there
    // is none.
    eng::Point offset;
    float scale = 1.f;
    bool clipped = false;
    for (eng::Node* n = start; n; n = n->getParent()) {
        scale *= n->getScaleX();
        UI* w = asUI(n);
        if (!w || w->getType() != UIType_ScrollView) continue;
        auto* view = dynamic_cast<UIScrollView*>(w);
        if (!view) continue;
        if (scale != 0.f) {
            offset.x += view->getStartPos().x / scale;
            offset.y += view->getStartPos().y / scale;
        }
        if (clip && !clipped) {
            const eng::Point p = view->getRealPos();
            *clip = eng::Rect(p.x, p.y, static_cast<float>(view->getWidth()),
                              static_cast<float>(view->getHeight()));
            clipped = true;
        }
    }
    return offset;
}

void UITextEx::draw() {
    UI::draw();
    if (mLines.empty()) return;
    UI* base = GetBaseUI();
    if (!base) return;

    eng::Rect clip;
    eng::Point offset;
    UI* parent = asUI(getParent());
    // A parent with a clip of its own decides the clip alone, and no scroll offset is applied
    // then.
    if (parent && parent->getClip()) {
        const eng::Point p = parent->getRealPos();
        clip = eng::Rect(p.x, p.y, parent->getClip()->size.width, parent->getClip()->size.height);
    } else if (parent) {
        offset = scrollOffset(parent, &clip);
    }

    BitmapFont* font = BitmapFont::GetInstance();
    const eng::AffineTransform world = nodeToWorldTransform();
    const int layer = base->getLevel();
    // The font object is shared by everything that draws text, so its state is set here in full
    // before the first quad.
    font->SetFnt(getFontName());
    font->SetClipRect(clip);
    font->SetDepth(getVertexZ());
    // Has to be the scale used for the quads and the advances, or the glyphs would no longer match
    // the computed positions.
    font->SetFontScale(kGlyphScale);
    for (size_t l = 0; l < mPlacedLines && l < mLines.size(); ++l) {
        for (const TextLineEx::TextNode& node : mLines[l].mNodes) {
            if (node.mQuads.empty()) continue;
            font->SetColor(node.mColor);
            font->DrawEngineQuad(node.mQuads, node.mPos.x + offset.x, node.mPos.y + offset.y, world, layer,
                                 false, TXT_SHODOW_SHADOW);
        }
    }
}

void UITextEx::OnEvent(TEventType type, eng::Touch* touch) {
    UI::OnEvent(type, touch);
    if (type != TEventType_TouchEnded || !touch) return;
    // Uses the same offset source as drawing, without asking for a clip, since only the shift
    // matters for the hit test.
    const eng::Point offset = scrollOffset(getParent(), nullptr);
    const eng::AffineTransform world = nodeToWorldTransform();
    const eng::Point at = touch->getLocation();
    const eng::AffineTransform* glyph = nullptr;
    for (size_t l = 0; l < mPlacedLines && l < mLines.size(); ++l) {
        const std::vector<TextLineEx::TextNode>& nodes = mLines[l].mNodes;
        for (size_t k = 0; k < nodes.size(); ++k) {
            const TextLineEx::TextNode& node = nodes[k];
            // Noted before plain text is skipped, so a plain run in front of a link already
            // supplies the transform for that link's box.
            if (!node.mQuads.empty()) glyph = &node.mQuads.front().transform;
            if (node.mKind == TextNodeKind_Text) continue;
            // The box is mapped as the renderer maps the glyphs: through the first glyph's
            // transform at the unscaled pen. Before any glyph, the box stands in the widget.
            eng::Rect box;
            if (glyph) {
                const eng::Rect r(node.mPos.x / kGlyphScale, node.mPos.y / kGlyphScale,
                                  node.mWidth / kGlyphScale, node.mHeight / kGlyphScale);
                box = eng::RectApplyAffineTransform(r, eng::AffineTransformConcat(*glyph, world));
            } else {
                box = eng::RectApplyAffineTransform(
                    eng::Rect(node.mPos.x, node.mPos.y, node.mWidth, node.mHeight), world);
            }
            box.origin.x += offset.x;
            box.origin.y += offset.y;
            if (!box.containsPoint(at)) continue;
            // Stores indices instead of a pointer, because a new text may replace the nodes before
            // the event runs. One entry is stored per pushed event, and the first node hit ends
            // the search.
            mPendingClicks.push_back(PendingClick{l, k, mGeneration});
            EventFunData fn;
            fn.fun = &UITextEx::runPendingClick;
            UIManager::PushEvent(this, fn);
            return;
        }
    }
}

void UITextEx::runPendingClick(UI* widget, void*) {
    auto* self = static_cast<UITextEx*>(widget);
    if (self->mPendingClicks.empty()) return;
    const PendingClick click = self->mPendingClicks.front();
    // Removed before the checks below: each event has to use up its own entry even when it is
    // stale, or the next event would read the wrong click.
    self->mPendingClicks.erase(self->mPendingClicks.begin());
    // A parse since the touch has replaced the node that was touched.
    if (click.generation != self->mGeneration || !self->mNodeFunc) return;
    if (click.line >= self->mLines.size() || click.node >= self->mLines[click.line].mNodes.size()) return;
    // A copy: the callback may set a new text (and so drop the lines) while it runs.
    TextLineEx::TextNode node = self->mLines[click.line].mNodes[click.node];
    self->mNodeFunc(&node, self->mNodeFuncData);
}

void UITextEx::setColor(const eng::Color4B& color, bool labelsToo) {
    m_Color = color;
    const eng::Color3B rgb(color.r, color.g, color.b);
    // Replaces the colours set by tags in every node, and only a new parse brings them back. The
    // text runs take no alpha.
    for (TextLineEx& line : mLines)
        for (TextLineEx::TextNode& node : line.mNodes) node.mColor = rgb;
    // Visible widgets take the colour; bitmap-font labels the alpha as opacity (and the colour
    // when asked); emoticons the colour even while hidden.
    for (eng::Node* child : m_children) {
        if (!child) break;
        UI* w = asUI(child);
        if (w && w->isVisible()) {
            w->setColor(color);
        } else if (auto* label = dynamic_cast<eng::LabelBMFont*>(child)) {
            label->setOpacity(color.a);
            if (labelsToo) label->setColor(rgb);
        } else if (w && std::find(mEmoticons.begin(), mEmoticons.end(), w) != mEmoticons.end()) {
            // Only emoticons are on this list, so hidden voice and VIP icons keep their colour.
            w->setColor(color);
        }
    }
}

bool UITextEx::isHaveUnKnowChar() const {
    for (eng::Node* child : m_children)
        if (auto* label = dynamic_cast<eng::LabelBMFont*>(child); label && label->isHaveUnKnowChar())
            return true;
    return false;
}
