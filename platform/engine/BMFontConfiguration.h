#pragma once
// Bitmap-font descriptors: the text form of ".fnt" files (lines "info", "common", "page",
// "chars", "char", "kernings", "kerning" of key=value pairs) with one atlas page beside the
// descriptor. Configurations are cached by name for the whole run, so every text in a font
// shares one. Also the engine's font-wide settings: the global font (whose atlas becomes
// the 8-bit alpha texture that normal text draws from) and the string drawn for characters
// a font lacks.
//
// A descriptor is refused as a whole (null, one log line) when it is not text, lacks the
// "common" line or a positive line height, has no page 0 or more than one page, names its
// atlas with an absolute path or "..", or holds a glyph whose rectangle has a negative size
// or leaves the atlas declared by scaleW/scaleH.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {

class Texture2D;

struct BMFontDef {
    uint32_t charID = 0;
    Rect rect;  // source rectangle in atlas pixels, origin at the top left
    short xOffset = 0;
    short yOffset = 0;
    short xAdvance = 0;
};

class BMFontConfiguration : public Ref {
public:
    // Parses the descriptor's bytes; `path` names it (for the atlas next to it).
    static BMFontConfiguration* createWithData(const std::string& path, const std::string& data);
    // Autoreleased; null when the file is missing or refused.
    static BMFontConfiguration* create(const std::string& path);

    // The glyph of a code point, or null.
    const BMFontDef* getCharDef(uint32_t code) const {
        auto it = m_defs.find(code);
        return it == m_defs.end() ? nullptr : &it->second;
    }
    size_t getCharCount() const { return m_defs.size(); }
    int getCommonHeight() const { return m_commonHeight; }
    int getBase() const { return m_base; }
    int getScaleW() const { return m_scaleW; }
    int getScaleH() const { return m_scaleH; }
    // The atlas path, the descriptor's folder joined to the page file name.
    const std::string& getAtlasName() const { return m_atlasName; }
    // Kerning amount of the pair, 0 when the descriptor gives none.
    int getKerning(uint32_t first, uint32_t second) const;
    size_t getKerningCount() const { return m_kernings.size(); }

private:
    bool parse(const std::string& path, const std::string& data);

    std::unordered_map<uint32_t, BMFontDef> m_defs;
    std::unordered_map<uint64_t, int> m_kernings;
    int m_commonHeight = 0;
    int m_base = 0;
    int m_scaleW = 0;
    int m_scaleH = 0;
    std::string m_atlasName;
};

// The run-long cache: the configuration of a descriptor, loaded on its first call (the cache
// keeps its reference; callers that hold one retain it). Null when the file is missing or
// refused; such a name is tried again once FileUtils::generation() moves (a file written, the
// resource root or the package changed).
BMFontConfiguration* FNTConfigLoadFile(const std::string& path);
// Releases every cached configuration.
void FNTConfigRemoveCache();

class BMFontGlobal {
public:
    // The global font's descriptor; a new name drops the texture built for the old one.
    static void setGlobalFontName(const std::string& path);
    static const std::string& getGlobalFontName();
    // The 8-bit alpha texture made from the first colour channel of the global font's atlas,
    // built on the first call with a current GL context and kept in the texture cache (so it
    // goes with the cache). Null without a global font, a context or a readable atlas.
    static Texture2D* getGlobalFontTexture();
    // After the GL context was re-created: uploads the texture again into the same object, so
    // whoever holds it keeps a working texture. False when none was built or it cannot be.
    static bool reloadGlobalFontTexture();
    // The UTF-8 string drawn in place of characters a font lacks.
    static void setUnknownCharString(const std::string& text);
    static const std::string& getUnknownCharString();
    // The first code point of that string, or 0 when it is empty.
    static uint32_t getUnknownChar();
};

}  // namespace eng
