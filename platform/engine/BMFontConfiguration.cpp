/*
 * Turns text bitmap-font descriptors into glyph and kerning tables, and manages one global font
 * with its atlas texture. A load goes through the path-keyed cache. On a miss the file is read and
 * parsed line by line, and the result is either kept under its path or noted as failed until the
 * file generation changes. The global font's name selects both a configuration from that cache and
 * a single-channel texture held in the texture cache under a prefixed key. The name must be set
 * before the texture is asked for, and the upload needs a current GL context.
 */
#include "engine/BMFontConfiguration.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {
namespace {

// A descriptor larger than this is not a font.
constexpr size_t kMaxDescriptorBytes = 8u << 20;
// Atlas sides and glyph values beyond these cannot come from a real font.
constexpr int kMaxAtlasSide = 8192;
// Also keeps offsets and advances well inside a short, so the narrowing casts in parse() lose
// nothing.
constexpr int kMaxMetric = 8192;

// The value of `key=` in a line, or false. Values may be quoted.
bool findValue(std::string_view line, std::string_view key, std::string_view& out) {
    // Walks the line token by token instead of searching for the text, so asking for "x" cannot
    // match inside "xoffset" and a key-like word inside a quoted value is passed over. In `char
    // id=65 x=10`, "char" ends at a space without '=' and is skipped, "id" is stepped over with
    // its value, then "x" yields "10".
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
        size_t nameEnd = pos;
        while (nameEnd < line.size() && line[nameEnd] != '=' && line[nameEnd] != ' ' && line[nameEnd] != '\t')
            ++nameEnd;
        std::string_view name = line.substr(pos, nameEnd - pos);
        if (nameEnd >= line.size() || line[nameEnd] != '=') {
            pos = nameEnd;
            continue;
        }
        size_t v = nameEnd + 1, vEnd;
        if (v < line.size() && line[v] == '"') {
            ++v;
            vEnd = line.find('"', v);
            // An unclosed quote takes the rest of the line as its value. The position then moves
            // past the end, which simply ends the loop.
            if (vEnd == std::string_view::npos) vEnd = line.size();
            if (name == key) {
                out = line.substr(v, vEnd - v);
                return true;
            }
            pos = vEnd + 1;
        } else {
            vEnd = v;
            while (vEnd < line.size() && line[vEnd] != ' ' && line[vEnd] != '\t') ++vEnd;
            if (name == key) {
                out = line.substr(v, vEnd - v);
                return true;
            }
            pos = vEnd;
        }
    }
    return false;
}

// Parses a whole decimal value: an empty one, one longer than 12 characters or one with trailing
// text such as "12x" returns false. An absent key leaves `out` as it was, and parse() relies on
// that for the defaults of its optional keys.
bool intValue(std::string_view line, std::string_view key, long& out) {
    std::string_view v;
    if (!findValue(line, key, v) || v.empty() || v.size() > 12) return false;
    // The view is not zero-terminated, as strtol needs, so it is copied out. The limit of 12
    // characters leaves room for the terminator.
    char buf[16];
    v.copy(buf, v.size());
    buf[v.size()] = 0;
    char* end = nullptr;
    out = std::strtol(buf, &end, 10);
    return end && *end == 0;
}

// Requires a blank after the word, which keeps the count lines "chars" and "kernings" from being
// taken for "char" and "kerning" entries.
bool startsWithWord(std::string_view line, std::string_view word) {
    return line.size() > word.size() && line.substr(0, word.size()) == word &&
           (line[word.size()] == ' ' || line[word.size()] == '\t');
}

// Descriptors are asked for again on every look-up while they fail: each is named once.
void refuse(const std::string& path, const char* why) {
    logErrorOnce(path, "BMFontConfiguration: font %s refused: %s", path.c_str(), why);
}

// Never destroyed: labels keep their configuration to the very end of the run, and a map torn
// down by the exit handlers would leave the retained configurations behind unowned.
std::map<std::string, BMFontConfiguration*>& cache() {
    static auto* c = new std::map<std::string, BMFontConfiguration*>();
    return *c;
}

// Fonts that did not load (missing or refused), with the file generation they failed under: a
// label asking for one costs a look-up, not a file search and a parse, until files change.
struct FailedFonts {
    // The file generation that `paths` belongs to. Once it differs from the current one, the whole
    // set is out of date.
    unsigned generation = 0;
    std::set<std::string> paths;
};
FailedFonts& failedFonts() {
    static auto* f = new FailedFonts();
    return *f;
}

std::string g_globalFontName;
std::string g_unknownChar;
// Code point decoded from g_unknownChar; 0 when the string is empty or its first character was not
// decoded.
uint32_t g_unknownCode = 0;

// Sets the converted atlas apart from a texture cached under the plain path. The descriptor's path
// follows the prefix, not the atlas name.
const char* const kGlobalTextureKeyPrefix = "BMFontGlobal:";

}  // namespace

BMFontConfiguration* BMFontConfiguration::createWithData(const std::string& path, const std::string& data) {
    auto* config = new BMFontConfiguration();
    if (!config->parse(path, data)) {
        // Nobody else holds the half-filled object yet, so dropping the reference from `new` is
        // enough. On success autorelease hands that reference over, and a caller who keeps the
        // configuration must retain it.
        config->release();
        return nullptr;
    }
    config->autorelease();
    return config;
}

BMFontConfiguration* BMFontConfiguration::create(const std::string& path) {
    FileUtils* fu = FileUtils::getInstance();
    std::string data;
    if (!fu->isFileExist(path)) {
        logErrorOnce(path, "BMFontConfiguration: missing font %s (%s)", path.c_str(),
                     fu->fullPathForFilename(path).c_str());
        return nullptr;
    }
    std::vector<unsigned char> bytes = fu->getFileBytes(path);
    if (bytes.empty()) {
        refuse(path, "empty or unreadable");
        return nullptr;
    }
    data.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return createWithData(path, data);
}

// The pair is packed with the first glyph in the high 32 bits, so order matters: (65, 86) and (86,
// 65) are separate entries. An unlisted pair gives 0. The key must be built just as parse() builds
// it.
int BMFontConfiguration::getKerning(uint32_t first, uint32_t second) const {
    if (m_kernings.empty()) return 0;
    auto it = m_kernings.find((static_cast<uint64_t>(first) << 32) | second);
    return it == m_kernings.end() ? 0 : it->second;
}

bool BMFontConfiguration::parse(const std::string& path, const std::string& data) {
    if (data.size() > kMaxDescriptorBytes) {
        refuse(path, "too large");
        return false;
    }
    // The text form only: a zero byte means a binary descriptor or something else.
    if (data.find('\0') != std::string::npos) {
        refuse(path, "not a text descriptor");
        return false;
    }
    bool haveCommon = false;
    // Stays -1 when the common line gives no page count, which passes the check for more than one
    // page at the end.
    long pages = -1;
    std::string pageFile;
    std::string_view all(data);
    size_t pos = 0;
    while (pos < all.size()) {
        size_t end = all.find('\n', pos);
        if (end == std::string_view::npos) end = all.size();
        std::string_view line = all.substr(pos, end - pos);
        // For a last line without a newline this lands one past the end and stops the loop.
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (startsWithWord(line, "common")) {
            long lh = 0, base = 0, sw = 0, sh = 0;
            if (!intValue(line, "lineHeight", lh) || lh <= 0 || lh > kMaxMetric) {
                refuse(path, "bad line height");
                return false;
            }
            intValue(line, "base", base);
            if (!intValue(line, "scaleW", sw) || !intValue(line, "scaleH", sh) || sw <= 0 || sh <= 0 ||
                sw > kMaxAtlasSide || sh > kMaxAtlasSide) {
                refuse(path, "bad atlas size");
                return false;
            }
            intValue(line, "pages", pages);
            m_commonHeight = static_cast<int>(lh);
            m_base = static_cast<int>(base);
            m_scaleW = static_cast<int>(sw);
            m_scaleH = static_cast<int>(sh);
            haveCommon = true;
        } else if (startsWithWord(line, "page")) {
            long id = -1;
            std::string_view file;
            if (!intValue(line, "id", id) || !findValue(line, "file", file)) {
                refuse(path, "bad page line");
                return false;
            }
            if (id != 0) {
                refuse(path, "more than one page");
                return false;
            }
            pageFile.assign(file);
        } else if (startsWithWord(line, "char")) {
            // The glyph checks below compare against m_scaleW and m_scaleH, which have no meaning
            // until the common line has been read.
            if (!haveCommon) {
                refuse(path, "glyph before the common line");
                return false;
            }
            long id, x, y, w, h, xo, yo, xa, page = 0;
            if (!intValue(line, "id", id) || !intValue(line, "x", x) || !intValue(line, "y", y) ||
                !intValue(line, "width", w) || !intValue(line, "height", h) ||
                !intValue(line, "xoffset", xo) || !intValue(line, "yoffset", yo) ||
                !intValue(line, "xadvance", xa)) {
                refuse(path, "incomplete glyph line");
                return false;
            }
            intValue(line, "page", page);
            // A glyph may touch the atlas edge but not cross it: with scaleW 256, x=250 and
            // width=6 pass, while width=7 refuses the whole font. Offsets and advances may be
            // negative; positions and sizes may not.
            if (id < 0 || id > 0x10FFFF || page != 0 || x < 0 || y < 0 || w < 0 || h < 0 ||
                x + w > m_scaleW || y + h > m_scaleH || xo < -kMaxMetric || xo > kMaxMetric ||
                yo < -kMaxMetric || yo > kMaxMetric || xa < -kMaxMetric || xa > kMaxMetric) {
                refuse(path, "glyph outside the atlas or its limits");
                return false;
            }
            BMFontDef def;
            def.charID = static_cast<uint32_t>(id);
            def.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                            static_cast<float>(h));
            def.xOffset = static_cast<short>(xo);
            def.yOffset = static_cast<short>(yo);
            def.xAdvance = static_cast<short>(xa);
            // A repeated character id replaces the earlier glyph.
            m_defs[def.charID] = def;
        } else if (startsWithWord(line, "kerning")) {
            // Unlike a glyph line, an incomplete or out-of-range kerning line is just dropped and
            // the font still loads.
            long first, second, amount;
            if (intValue(line, "first", first) && intValue(line, "second", second) &&
                intValue(line, "amount", amount) && first >= 0 && second >= 0 && first <= 0x10FFFF &&
                second <= 0x10FFFF) {
                m_kernings[(static_cast<uint64_t>(first) << 32) | static_cast<uint64_t>(second)] =
                    static_cast<int>(amount);
            }
        }
    }
    if (!haveCommon) {
        refuse(path, "no common line");
        return false;
    }
    if (pages > 1) {
        refuse(path, "more than one page");
        return false;
    }
    if (pageFile.empty()) {
        refuse(path, "no atlas page");
        return false;
    }
    // The atlas lies next to the descriptor; a name that climbs out of that folder is refused.
    if (pageFile[0] == '/' || pageFile == ".." || pageFile.find("../") != std::string::npos ||
        pageFile.find("/..") != std::string::npos || pageFile.find('\\') != std::string::npos) {
        refuse(path, "atlas name leaves the font folder");
        return false;
    }
    // Keeps the folder part with its slash: "fonts/a.fnt" with page "a.png" gives "fonts/a.png". A
    // descriptor path without a slash leaves the page name as it is.
    size_t slash = path.rfind('/');
    m_atlasName = slash == std::string::npos ? pageFile : path.substr(0, slash + 1) + pageFile;
    return true;
}

// Returns a pointer the cache owns, or null. A caller that needs it beyond FNTConfigRemoveCache()
// must hold its own reference.
BMFontConfiguration* FNTConfigLoadFile(const std::string& path) {
    if (path.empty()) return nullptr;
    auto& c = cache();
    auto it = c.find(path);
    // Looked up before the generation is compared, so a change of files gives failed fonts another
    // try but does not reload those already loaded.
    if (it != c.end()) return it->second;
    FailedFonts& failed = failedFonts();
    const unsigned generation = FileUtils::generation();
    if (failed.generation != generation) {
        failed.paths.clear();
        failed.generation = generation;
    }
    if (failed.paths.count(path)) return nullptr;
    BMFontConfiguration* config = BMFontConfiguration::create(path);
    if (!config) {
        failed.paths.insert(path);
        return nullptr;
    }
    // The object arrives autoreleased; this reference is the cache's own and is given back in
    // FNTConfigRemoveCache().
    config->retain();
    c[path] = config;
    return config;
}

void FNTConfigRemoveCache() {
    for (auto& [name, config] : cache()) config->release();
    cache().clear();
    // Failures are forgotten too, so the next request for such a font tries the file again.
    failedFonts().paths.clear();
}

void BMFontGlobal::setGlobalFontName(const std::string& path) {
    // Setting the same name again keeps the texture already built. For a new name the old texture
    // must go first, since its key is made from the old name.
    if (path == g_globalFontName) return;
    if (!g_globalFontName.empty())
        TextureCache::getInstance()->removeTextureForKey(kGlobalTextureKeyPrefix + g_globalFontName);
    g_globalFontName = path;
}

const std::string& BMFontGlobal::getGlobalFontName() {
    return g_globalFontName;
}

namespace {

// Uploads the global font's atlas, first channel only, into `texture`.
bool uploadGlobalFont(Texture2D* texture) {
    BMFontConfiguration* config = FNTConfigLoadFile(g_globalFontName);
    if (!config) return false;
    Image image;
    if (!image.initWithImageFile(config->getAtlasName())) {
        logErrorOnce(config->getAtlasName(), "BMFontGlobal: font atlas %s: %s",
                     config->getAtlasName().c_str(), image.error().c_str());
        return false;
    }
    const int w = image.getWidth(), h = image.getHeight();
    const unsigned char* rgba = image.getData();
    if (!rgba || w <= 0 || h <= 0) return false;
    // One byte per pixel. The image has four, so pixel i is read at offset i * 4: a 2x2 atlas
    // reads bytes 0, 4, 8 and 12.
    std::vector<unsigned char> alpha(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = rgba[i * 4];
    if (!texture->initWithData(alpha.data(), alpha.size(), Texture2D::PixelFormat::A8, w, h)) return false;
    texture->setAntiAliasTexParameters();
    return true;
}

}  // namespace

Texture2D* BMFontGlobal::getGlobalFontTexture() {
    if (g_globalFontName.empty()) return nullptr;
    const std::string key = kGlobalTextureKeyPrefix + g_globalFontName;
    TextureCache* tc = TextureCache::getInstance();
    if (Texture2D* t = tc->textureForKey(key)) return t;
    // glGetString returns null without a current context. Leaving here caches nothing, so a later
    // call can still build the texture.
    if (glGetString(GL_VERSION) == nullptr) return nullptr;
    auto* texture = new Texture2D();
    if (!uploadGlobalFont(texture)) {
        texture->release();
        return nullptr;
    }
    tc->addTexture(texture, key);
    texture->release();  // the cache keeps it
    return texture;
}

bool BMFontGlobal::reloadGlobalFontTexture() {
    if (g_globalFontName.empty()) return false;
    // Refills the existing texture object in place, so pointers to it stay valid. If the texture
    // was never built there is nothing to restore, and the result is false.
    Texture2D* texture =
        TextureCache::getInstance()->textureForKey(kGlobalTextureKeyPrefix + g_globalFontName);
    if (!texture) return false;
    // The GL texture died with the old context.
    texture->releaseGLTexture(false);
    return uploadGlobalFont(texture);
}

// Keeps the whole string but decodes just its first UTF-8 character, of up to three bytes. E2 82
// AC gives 0x2000 | 0x80 | 0x2C = 0x20AC. A four-byte or cut-off sequence leaves the code at 0.
void BMFontGlobal::setUnknownCharString(const std::string& text) {
    g_unknownChar = text;
    g_unknownCode = 0;
    if (text.empty()) return;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    if (s[0] < 0x80) {
        g_unknownCode = s[0];
    } else if ((s[0] & 0xE0) == 0xC0 && n >= 2) {
        g_unknownCode = ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu);
    } else if ((s[0] & 0xF0) == 0xE0 && n >= 3) {
        g_unknownCode = ((s[0] & 0x0Fu) << 12) | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu);
    }
}

const std::string& BMFontGlobal::getUnknownCharString() {
    return g_unknownChar;
}

uint32_t BMFontGlobal::getUnknownChar() {
    return g_unknownCode;
}

}  // namespace eng
