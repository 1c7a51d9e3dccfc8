/*
 * Turns marked-up text into drawable glyphs in separate stages. expandMarkup replaces the tags for
 * names, items, maps and the like with text, reading the session and the configuration tables, and
 * may write colour and link tags that remain in its output. toUtf16 turns UTF-8 bytes into
 * zero-terminated 16-bit units, the form buildGlyphQuads takes to produce one quad per character
 * from the font's glyph table. The tagNumbers functions read the numbers inside a tag for whoever
 * interprets it.
 */
#include "UI/UI/RichTextMarkup.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/Session/Session.h"
#include "common/SkillCfg.h"
#include "common/base/Language.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "graphics/GlyphPlacement.h"

namespace richtext {

namespace {

constexpr const char* kNormalFont = "Font/ms_font.fnt";
// Most bytes one formatted expansion takes (longer names are cut).
constexpr size_t kExpansionBytes = 255;

void appendFormatted(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void appendFormatted(std::string& out, const char* fmt, ...) {
    // The extra byte is for the terminator; vsnprintf cuts whatever goes beyond the limit, so a
    // long name cannot overrun the buffer.
    char buf[kExpansionBytes + 1];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    out += buf;
}

}  // namespace

// The output always ends in 0, even for empty input, so its size is one more than the number of
// characters kept. No byte yields more than one unit, so n + 1 is enough room without growing.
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
        // The lead byte's high bits give the sequence length. A stray continuation byte or an
        // invalid lead gives 0 and is skipped alone, so decoding picks up again at the next byte.
        int len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (len == 0) {
            ++i;
            continue;
        }
        // Counts the lead byte and the valid continuation bytes after it, stopping at the first
        // that does not fit. A broken sequence so never swallows its neighbour: E4 B8 41 drops the
        // first two bytes and keeps the 'A'.
        int got = 1;
        while (got < len && i + got < n && (p[i + got] & 0xC0) == 0x80) ++got;
        // Four-byte sequences are consumed but give no output, since their code points do not fit
        // one 16-bit unit.
        if (got == len && len <= 3) {
            // Joins the payload bits, six from each continuation byte: E4 B8 AD gives 0x4000 +
            // 0xE00 + 0x2D = 0x4E2D.
            uint32_t cp = len == 2 ? ((c & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu)
                                   : ((c & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu);
            out.push_back(static_cast<uint16_t>(cp));
        }
        i += static_cast<size_t>(got);
    }
    out.push_back(0);
}

const eng::BMFontDef* glyphOf(const eng::BMFontConfiguration* config, uint32_t c) {
    if (!config) return nullptr;
    const eng::BMFontDef* def = config->getCharDef(c);
    if (def) return def;
    // A character the font lacks falls back to the global replacement character; 0 means none is
    // set, and the result is then null.
    const uint32_t unknown = eng::BMFontGlobal::getUnknownChar();
    return unknown ? config->getCharDef(unknown) : nullptr;
}

// Each number is what follows a separator; text before the first separator is ignored. With "," as
// the separator, "a,7,x" read for three numbers gives 7, then 0 because no digits follow, then
// `missing` because the separators have run out. All count slots are written, so callers need not
// initialise them.
void tagNumbers(const std::string& body, int* out, int count, int missing, const char* seps) {
    size_t pos = body.find_first_of(seps);
    for (int i = 0; i < count; ++i) {
        if (pos == std::string::npos) {
            out[i] = missing;
            continue;
        }
        ++pos;
        // strtol saturates where atoi would overflow.
        const long v = std::strtol(body.c_str() + pos, nullptr, 10);
        // long can be wider than int, so the value is clamped before narrowing: 3000000000 becomes
        // 2147483647 instead of wrapping.
        out[i] = static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
        pos = body.find_first_of(seps, pos);
    }
}

// Walks the separators as tagNumbers does but keeps the 64-bit range, so 3000000000 comes through
// whole. An absent number is written as 0 and cannot be told from a real zero.
void tagNumbers64(const std::string& body, int64_t* out, int count, const char* seps) {
    size_t pos = body.find_first_of(seps);
    for (int i = 0; i < count; ++i) {
        if (pos == std::string::npos) {
            out[i] = 0;
            continue;
        }
        ++pos;
        // Leading digits, 0 without any; strtoll saturates on overflow.
        out[i] = static_cast<int64_t>(std::strtoll(body.c_str() + pos, nullptr, 10));
        pos = body.find_first_of(seps, pos);
    }
}

eng::Color3B qualityColor(int quality) {
    if (const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(quality))
        return eng::Color3B(c->red, c->green, c->blue);
    return eng::Color3B(255, 255, 255);
}

// Makes a single pass and does not scan its own output again, so tags written here stay for a
// later stage. `in` and `out` must be different strings, because `out` is cleared before `in` is
// read.
void expandMarkup(const std::string& in, std::string& out, const ExpandOptions& options) {
    const HeroFacts* hero = Session::get().heroFacts();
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
        // Names typed by players come in escaped, so they add no markup.
        if (tag == "playername") {
            if (hero) out += StringUtil::escapeRichText(hero->name).substr(0, kExpansionBytes);
        } else if (tag == "guildname") {
            if (hero && hero->guildId != 0)
                out += StringUtil::escapeRichText(hero->guildName).substr(0, kExpansionBytes);
        } else if (tag == "factionname" || tag == "matename") {
            // No text for either.
        } else if (tag == "sex") {
            // Without hero facts the value is -1, which matches neither case and adds no text.
            const int sex = hero ? hero->sex : -1;
            if (sex == 0)
                out += CText::GetText(317);
            else if (sex == 1)
                out += CText::GetText(318);
        } else if (tag == "petname") {
            const std::string& pet = Session::get().fightingPetName();
            if (!pet.empty()) {
                const std::string name = StringUtil::escapeRichText(pet);
                appendFormatted(out, options.bracketPetName ? "[%s]" : "%s", name.c_str());
            }
        } else if (!tag.empty() && tag[0] == 'M') {
            // Only the first letter is tested, here and in the other one-letter branches, so the
            // full names above have to be compared exactly. A tag without a number looks up id 0,
            // and an id without a row adds nothing.
            int id;
            tagNumbers(tag, &id, 1, 0);
            if (const MonsterData* m = MonsterCfg::instance()->getMonsterCfgData(id))
                appendFormatted(out, "[%s]", m->name.c_str());
        } else if (!tag.empty() && tag[0] == 'B') {
            int id;
            tagNumbers(tag, &id, 1, 0);
            // A map's name from the map table; nothing for an id without a row.
            if (const MapData* map = MapCfg::instance()->getMapCfgData(id))
                appendFormatted(out, "[%s]", map->name.c_str());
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
                // An icon file name containing "eq" puts the level text in yellow before the name;
                // other items show the name alone. Either way the name takes the colour of the
                // item's own quality.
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
                // The colour comes from the tag's second number, not from the item's row, so one
                // item can be shown in different qualities. A missing second number means quality
                // 0.
                const eng::Color3B c = qualityColor(v[1]);
                appendFormatted(out, "<C=%d,%d,%d>[%s]</C>", c.r, c.g, c.b, item->name.c_str());
            }
        } else if (options.positionLinks && !tag.empty() && tag[0] == 'A') {
            int v[3];
            tagNumbers(tag, v, 3, 0);
            // The numbers are the map id and two coordinates. 5, 10 and 20 become
            // "<O=4>[<D=5,10,20>name,10,20</D>]</O>": the D tag carries all three, while the
            // visible text shows the name and the coordinates.
            if (const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(v[0]))
                appendFormatted(out, "<O=4>[<D=%d,%d,%d>%s,%d,%d</D>]</O>", v[0], v[1], v[2],
                                map->name.c_str(), v[1], v[2]);
        } else if (!tag.empty() && tag[0] == 'L') {
            out += '\n';
        } else {
            // Unrecognised tags are put back unchanged, which lets colour tags and closing tags
            // already in the input survive. An A tag also ends here when position links are off.
            out += '<';
            out += tag;
            out += '>';
        }
    }
}

eng::Sprite* glyphSpriteFor(const std::string& font) {
    // The comparison is with the path after language mapping, so `font` must be in that mapped
    // form; any other path gets the battle font's sprite.
    return font == _fixFontPathByLanguage(kNormalFont) ? BitmapFont::GetEngineNormalFontChar()
                                                       : BitmapFont::GetEngineBattleFontChar();
}

// Appends to `out` without clearing it, so several runs can collect in one list. The sprite serves
// as a calculator: it is set up for each glyph, its quad and transform are copied out, and it is
// left in the last glyph's state.
void buildGlyphQuads(const uint16_t* text, std::vector<GlyphQuadInfo>& out,
                     const eng::BMFontConfiguration* config, eng::Sprite* sp, const eng::Color3B& color,
                     float scale) {
    if (!config || !text) return;
    float f = eng::Director::getInstance()->getContentScaleFactor();
    // The factor divides the glyph rectangles below, turning pixels into points: 64 pixels at
    // factor 2 give 32. A zero or negative factor is replaced by 1 so the division stays valid.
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
        // No running position goes in, so each glyph is placed as if it stood first on the line;
        // the stored advance lets the line be laid out afterwards.
        sp->setPosition(GlyphCentre(*def, lineHeight, scale, f));
        sp->setColor(color);
        sp->setOpacity(255);
        sp->setScale(scale);
        GlyphQuadInfo g;
        // Read only after all the setters, since the quad and the transform reflect the sprite's
        // state at this moment. The stored size is unscaled, while the advance includes the scale:
        // 20 at scale 0.5 is kept as 10.
        g.quad = sp->getQuad();
        g.size = r.size;
        g.advance = def->xAdvance * scale;
        g.transform = sp->nodeToParentTransform();
        out.push_back(g);
    }
}

}  // namespace richtext
